// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh, empty working directory for one test: the game reads its files from the working
// directory, so each test that writes files runs in a folder of its own.

#include <filesystem>
#include <optional>
#include <string>

class TempDir {
public:
    TempDir();
    // A fresh folder that does not become the working directory: its files are named from
    // Path() (or written by Put).
    struct Aside {};
    explicit TempDir(Aside);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    // Writes Bytes into the file Name, relative to the working directory.
    static void Write(const std::string& Name, const std::string& Bytes);
    // Writes Bytes into the file Name in this folder; the path written.
    std::string Put(const std::string& Name, const std::string& Bytes) const;
    // The whole of the file at Path, or nothing when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& Path);
    // Waits, a few seconds, until the file or folder at Path has settled: until any change
    // made to it from now on shows in its FileStamp.
    static void WaitUntilSettled(const std::string& Path);

private:
    std::optional<std::filesystem::path> previous_; // the working directory left, if any
    std::filesystem::path path_;
};
