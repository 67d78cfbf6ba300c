#include "TextReader.h"

#include "Errors.h"
#include "FileLookup.h"
#include "StrToInt.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

EInOutError SystemError(int Error) {
    return EInOutError(FormatMessage("I/O error %d", std::to_string(Error)));
}

// A missing file and a missing folder give the same system error; the game tells them
// apart, so the folder is looked up the same case-blind way as the file.
bool FolderExists(const std::string& Path) {
    const std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    if (folder.empty()) {
        return true;
    }
    std::error_code ignored;
    return std::filesystem::is_directory(ResolveFileName(folder.string()), ignored);
}

EInOutError OpenError(int Error, const std::string& Path) {
    switch (Error) {
    case ENOENT:
        return EInOutError(FolderExists(Path) ? "File not found" : "Invalid filename");
    case ENOTDIR:
        return EInOutError("Invalid filename");
    case EMFILE:
    case ENFILE:
        return EInOutError("Too many open files");
    case EACCES:
    case EPERM:
        return EInOutError("File access denied");
    default:
        return SystemError(Error);
    }
}

} // namespace

std::size_t MemorySource::Read(std::span<char> Buffer) {
    const std::size_t count = std::min(Buffer.size(), bytes_.size() - position_);
    std::memcpy(Buffer.data(), bytes_.data() + position_, count);
    position_ += count;
    return count;
}

TextFile::TextFile(const std::string& FileName) {
    const std::string path = ResolveFileName(FileName);
    if (path.find('\0') != std::string::npos) {
        // The system would open the name cut short at the zero: another file.
        throw EInOutError("Invalid filename");
    }
    do {
        descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor_ < 0 && errno == EINTR);
    if (descriptor_ < 0) {
        throw OpenError(errno, path);
    }
}

TextFile::~TextFile() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::size_t TextFile::Read(std::span<char> Buffer) {
    ssize_t count = 0;
    do {
        count = ::read(descriptor_, Buffer.data(), Buffer.size());
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        throw SystemError(errno);
    }
    return static_cast<std::size_t>(count);
}

void TextFile::Close() {
    const int descriptor = std::exchange(descriptor_, -1);
    // After EINTR the descriptor is gone all the same on Linux: nothing is left to report.
    if (descriptor >= 0 && ::close(descriptor) != 0 && errno != EINTR) {
        throw SystemError(errno);
    }
}

bool TextReader::HasByte() {
    if (position_ < filled_) {
        return true;
    }
    if (sourceDone_) {
        return false;
    }
    position_ = 0;
    filled_ = source_.Read(buffer_);
    sourceDone_ = filled_ == 0;
    return !sourceDone_;
}

std::string TextReader::ReadLine() {
    if (!HasByte()) {
        const bool first = !std::exchange(endMet_, true);
        return first ? std::string() : std::string(1, EndMark);
    }
    std::string line;
    while (HasByte()) {
        const char c = buffer_[position_++];
        if (c == '\n') {
            return line;
        }
        if (c != '\r') {
            line.push_back(c);
        }
    }
    endMet_ = true;
    return line;
}

std::optional<std::int32_t> TextReader::ReadNumber() {
    for (;; ++position_) {
        if (!HasByte()) {
            endMet_ = true;
            return 0;
        }
        if (Peek() == EndMark) {
            return 0;
        }
        if (Peek() > ' ') {
            break;
        }
    }
    std::array<char, MaxNumberLength> run{};
    std::size_t length = 0;
    while (length < run.size()) {
        if (!HasByte()) {
            endMet_ = true;
            break;
        }
        if (Peek() <= ' ') {
            break;
        }
        run[length++] = buffer_[position_++];
    }
    return ParseNumber(std::string_view(run.data(), length));
}

void TextReader::SkipRestOfLine() {
    while (true) {
        if (!HasByte()) {
            endMet_ = true;
            return;
        }
        if (Peek() == EndMark) {
            return;
        }
        if (buffer_[position_++] == '\n') {
            return;
        }
    }
}

void TextReader::ReadIntegerLine(std::span<std::int32_t> Values) {
    for (std::int32_t& value : Values) {
        const std::optional<std::int32_t> number = ReadNumber();
        if (!number) {
            SkipRestOfLine();
            throw EInOutError("Invalid numeric input");
        }
        value = *number;
    }
    SkipRestOfLine();
}

std::int32_t TextReader::ReadCount() {
    std::int32_t count = 0;
    ReadIntegerLine(std::span(&count, 1));
    return count;
}
