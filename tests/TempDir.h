#pragma once
// A fresh, empty working directory for one test: the game reads its files from the working
// directory, so each test that writes files runs in a folder of its own.

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

class TempDir {
public:
    TempDir() : previous_(std::filesystem::current_path()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "kryolana-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes Bytes into the file Name inside this folder.
    static void Write(const std::string& Name, const std::string& Bytes) {
        std::ofstream(Name, std::ios::binary) << Bytes;
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};
