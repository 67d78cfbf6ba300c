// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextReader.h"

#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// Builds the message "I/O error <n>" from a system error number. It serves read and close
// failures, and any open failure that OpenError has no message of its own for.
EInOutError SystemError(int Error) {
    return EInOutError(ErrorText(GameWords("Errors", "I/O error %1"), {std::to_string(Error)}));
}

// A missing file and a missing folder give the same system error; the game tells them
// apart, so the folder is looked up the same case-blind way as the file.
bool FolderExists(const std::string& Path) {
    const std::filesystem::path folder = std::filesystem::path(Path).parent_path();
    // A bare name has an empty parent path and stands in the current folder, which counts as
    // present, so ENOENT then gives "File not found".
    if (folder.empty()) {
        return true;
    }
    std::error_code ignored;
    // A failure to check the folder is ignored and counts as a missing folder, so the message
    // becomes "Invalid filename".
    return std::filesystem::is_directory(ResolveFileName(folder.string()), ignored);
}

// Example: opening "levels/a.txt" gives ENOENT. If "levels" does not exist, case-blind, the
// message is "Invalid filename"; if only the file is missing, it is "File not found".
EInOutError OpenError(int Error, const std::string& Path) {
    switch (Error) {
    case ENOENT:
        return EInOutError(FolderExists(Path) ? ErrorText(GameWords("Errors", "File not found"))
                                              : ErrorText(GameWords("Errors", "Invalid filename")));
    case ENOTDIR:
        return EInOutError(ErrorText(GameWords("Errors", "Invalid filename")));
    case EMFILE:
    case ENFILE:
        return EInOutError(ErrorText(GameWords("Errors", "Too many open files")));
    case EACCES:
    case EPERM:
    case ENXIO: // a socket, or a device with nothing behind it
        return EInOutError(ErrorText(GameWords("Errors", "File access denied")));
    default:
        return SystemError(Error);
    }
}

} // namespace

std::size_t MemorySource::Read(std::span<char> Buffer) {
    // The count is clamped to the bytes still unread. Once all are read, size minus position is 0,
    // so Read returns 0, the end signal ByteSource expects.
    const std::size_t count = std::min(Buffer.size(), bytes_.size() - position_);
    std::memcpy(Buffer.data(), bytes_.data() + position_, count);
    position_ += count;
    return count;
}

TextFile::TextFile(const std::string& FileName) {
    const std::string path = ResolveFileName(FileName);
    if (path.find('\0') != std::string::npos) {
        // The system would open the name cut short at the zero: another file.
        throw EInOutError(ErrorText(GameWords("Errors", "Invalid filename")));
    }
    file_.emplace(path);
    // NotRegular is tested before IsOpen, so a folder, pipe or device always gives "File access
    // denied", whatever error number the open left.
    if (file_->Error() == RegularFile::NotRegular) {
        throw EInOutError(ErrorText(GameWords("Errors", "File access denied")));
    }
    if (!file_->IsOpen()) {
        throw OpenError(file_->Error(), path);
    }
}

TextFile::~TextFile() = default;

std::size_t TextFile::Read(std::span<char> Buffer) {
    try {
        // A std::system_error from RegularFile is raised again as the game's I/O error, carrying
        // the same number.
        return file_->Read(Buffer);
    } catch (const std::system_error& error) {
        throw SystemError(error.code().value());
    }
}

void TextFile::Close() {
    if (const int error = file_->Close(); error != 0) {
        throw SystemError(error);
    }
}

// HasByte refills the buffer only once every byte in it is used. Each read is capped at
// MaxFileSize minus taken_, so taken_ never passes the limit. Example: with taken_ at 4194300, at
// most 4 bytes are asked for, and the next refill reaches the limit branch.
bool TextReader::HasByte() {
    if (position_ < filled_) {
        return true;
    }
    if (sourceDone_) {
        return false;
    }
    position_ = 0;
    filled_ = 0;
    if (taken_ == MaxFileSize) {
        // One byte more tells a file of exactly the limit from a longer one.
        if (source_.Read(std::span(buffer_.data(), 1)) != 0) {
            // Line() then reports the line the reader had reached when the limit was passed.
            itemLine_ = line_;
            throw EInOutError(
                ErrorText(GameWords("Errors", "Level file too large: at most %1 bytes"),
                          {std::to_string(MaxFileSize)}));
        }
        sourceDone_ = true;
        return false;
    }
    filled_ =
        source_.Read(std::span(buffer_.data(), std::min(buffer_.size(), MaxFileSize - taken_)));
    taken_ += filled_;
    sourceDone_ = filled_ == 0;
    return !sourceDone_;
}

std::string TextReader::ReadLine() {
    itemLine_ = line_;
    if (!HasByte()) {
        // std::exchange returns the old mark. For "a\n", the reads give "a", then "" and then the
        // end mark. For "a" with no line end, the first read sets endMet_, so the second read
        // already gives the end mark.
        const bool first = !std::exchange(endMet_, true);
        return first ? std::string() : std::string(1, EndMark);
    }
    std::string line;
    while (HasByte()) {
        const char c = buffer_[position_++];
        if (c == '\n') {
            ++line_;
            return line;
        }
        // A CR is dropped wherever it stands. Only kept characters count toward MaxLineLength, so
        // the 65537th kept character raises the error.
        if (c != '\r') {
            if (line.size() == MaxLineLength) {
                throw EInOutError(ErrorText(
                    GameWords("Errors", "Level file line too long: at most %1 characters"),
                    {std::to_string(MaxLineLength)}));
            }
            line.push_back(c);
        }
    }
    endMet_ = true;
    return line;
}

std::optional<std::int32_t> TextReader::ReadNumber() {
    numberFound_ = false;
    // Each skipped blank is passed by the loop's ++position_. itemLine_ follows line_, so it ends
    // on the line where the number begins. Peek is unsigned, so bytes of 0x80 and above are number
    // text.
    for (;; ++position_) {
        itemLine_ = line_;
        if (!HasByte()) {
            endMet_ = true;
            return 0;
        }
        // The end mark is below ' ', so it must be tested before the blank test. It is left
        // unread, so every later read stops at it too.
        if (Peek() == EndMark) {
            return 0;
        }
        if (Peek() > ' ') {
            break;
        }
        line_ += Peek() == '\n' ? 1 : 0;
    }
    numberFound_ = true;
    std::array<char, MaxNumberLength> run{};
    std::size_t length = 0;
    // A run longer than MaxNumberLength is cut here, and the rest becomes the next item.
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
    const std::string_view text(run.data(), length);
    const std::optional<std::int32_t> number = ParseNumber(text);
    if (!number) {
        invalidNumber_ = text;
    }
    return number;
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
            ++line_;
            return;
        }
    }
}

void TextReader::ReadIntegerLine(std::span<std::int32_t> Values, std::span<int> Lines) {
    invalidNumber_.clear();
    for (std::size_t i = 0; i < Values.size(); ++i) {
        const std::optional<std::int32_t> number = ReadNumber();
        if (!number) {
            // The rest of the bad number's line is skipped before the throw, so a caller that
            // carries on starts on the following line.
            SkipRestOfLine();
            throw EInOutError(ErrorText(GameWords("Errors", "Invalid numeric input")));
        }
        Values[i] = *number;
        if (i < Lines.size()) {
            Lines[i] = numberFound_ ? itemLine_ : 0;
        }
    }
    SkipRestOfLine();
}

int TextReader::FindText() {
    for (;; ++position_) {
        // Only skipped blanks are consumed; the character that is found stays for the next read.
        if (!HasByte() || Peek() == EndMark) {
            return 0;
        }
        if (Peek() > ' ') {
            return line_;
        }
        line_ += Peek() == '\n' ? 1 : 0;
    }
}

std::int32_t TextReader::ReadCount() {
    std::int32_t count = 0;
    ReadIntegerLine(std::span(&count, 1));
    return count;
}
