// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

// A file on disk opened for reading only when it is a regular file. A named pipe with no
// writer, a terminal or a device would keep a plain open or read waiting for ever, or never
// end: opening never waits, and the kind of file is taken from the file opened, not looked
// up beforehand, so nothing can be swapped in between. Every file a player or an author hands
// the game is read through one.
class RegularFile {
public:
    // The failure when what Path names is there but is not a regular file.
    static constexpr int NotRegular = -1;

    explicit RegularFile(const std::string& Path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    // Why it is not open: the system's error number from opening (ENOENT, EACCES, ...), or
    // NotRegular. 0 when it is open.
    int Error() const { return error_; }
    // The size of the file when it was opened.
    std::uint64_t Size() const { return size_; }

    // Fills Buffer from where the last read ended; how many bytes it took, 0 at the end. The
    // system's error number is raised as std::system_error.
    std::size_t Read(std::span<char> Buffer);
    // Fills Buffer from Offset on, as far as the file goes; how many bytes it took. A failure
    // to read ends it where it happened, as the end of the file would.
    std::size_t ReadAt(std::uint64_t Offset, std::span<char> Buffer);
    // Closes it now; the system's error number from closing, 0 when it closed cleanly.
    int Close();
    // Hands the open file over to a reader of its own (a library that takes a descriptor),
    // which closes it from then on; -1 when it is not open.
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};
