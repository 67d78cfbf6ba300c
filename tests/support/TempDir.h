// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty folder for one test, removed afterwards. The working folder is left alone:
// the test writes into the folder by Put (or Path() / name) and hands the code under test the
// folder (a LevelSet of it) or whole paths, as the game itself is handed a set, so tests never
// depend on where they are run from, nor on one another.

#include <filesystem>
#include <optional>
#include <string>

class TempDir {
public:
    // Made TempDir(TempDir::Aside{}), to say at each use that the folder is beside the working
    // one, not it.
    struct Aside {};
    explicit TempDir(Aside);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes Bytes into the file at Path (a name alone is in the working folder, for programs
    // that make files where they are run).
    static void Write(const std::string& Path, const std::string& Bytes);
    // Writes Bytes into the file Name in this folder; the path written.
    std::string Put(const std::string& Name, const std::string& Bytes) const;
    // The whole of the file at Path, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& Path);
    // Waits, a few seconds, until the file or folder at Path has settled: until any change
    // made to it from now on shows in its FileStamp.
    static void WaitUntilSettled(const std::string& Path);

private:
    std::filesystem::path path_;
};
