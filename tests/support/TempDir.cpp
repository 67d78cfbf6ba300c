// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TempDir.h"

#include "platform/FileLookup.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <unistd.h>

// mkdtemp turns the trailing six X's into a unique name and creates that folder in place; pattern
// is a separate buffer because mkdtemp rewrites it.
TempDir::TempDir(Aside) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kryolana-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind without notice.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempDir::Write(const std::string& Path, const std::string& Bytes) {
    // The stream is a temporary, so the file is truncated, written and closed within this one
    // statement; a relative Path resolves against the working folder.
    std::ofstream(Path, std::ios::binary) << Bytes;
}

std::string TempDir::Put(const std::string& Name, const std::string& Bytes) const {
    const std::string path = (path_ / Name).string();
    std::ofstream(path, std::ios::binary) << Bytes;
    return path;
}

std::optional<std::string> TempDir::Read(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Reads to end of file; an empty file gives an empty string, not nullopt.
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    // Reaching the end sets only eof, so bad() alone marks a read that failed partway.
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

void TempDir::WaitUntilSettled(const std::string& Path) {
    // A file time far in the future never settles: that is no test's doing.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Polls StampOf every 100 ms until it reports Settled or two minutes pass; a missing path
    // throws at once rather than waiting.
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<FileStamp> stamp = StampOf(Path);
        if (!stamp) {
            throw std::runtime_error("nothing to wait for at " + Path);
        }
        if (stamp->Settled) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error(Path + " never settled");
}
