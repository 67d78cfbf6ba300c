// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

RegularFile::RegularFile(const std::string& Path) {
    // The system would open a name cut short at a zero byte: another file.
    if (Path.find('\0') != std::string::npos) {
        error_ = ENOENT;
        return;
    }
    // Without O_NONBLOCK, opening a named pipe waits for a writer. Reading a regular file
    // ignores it.
    do {
        descriptor_ = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        error_ = errno;
        return;
    }
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        error_ = errno;
    } else if (!S_ISREG(status.st_mode)) {
        error_ = NotRegular;
    } else {
        size_ = std::uint64_t(status.st_size);
        return;
    }
    ::close(std::exchange(descriptor_, -1));
}

RegularFile::~RegularFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t RegularFile::Read(std::span<char> Buffer) {
    ssize_t count = 0;
    do {
        count = ::read(descriptor_, Buffer.data(), Buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return std::size_t(count);
}

std::size_t RegularFile::ReadAt(std::uint64_t Offset, std::span<char> Buffer) {
    std::size_t done = 0;
    while (done < Buffer.size()) {
        const ssize_t count =
            ::pread(descriptor_, Buffer.data() + done, Buffer.size() - done, off_t(Offset + done));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        done += std::size_t(count);
    }
    return done;
}

int RegularFile::Close() {
    const int descriptor = std::exchange(descriptor_, -1);
    // After EINTR the descriptor is gone all the same on Linux: nothing is left to report.
    if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR) {
        return errno;
    }
    return 0;
}
