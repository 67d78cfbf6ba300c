// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level files are read the way the game has always read its text files: whole lines, and
// integers that may stand anywhere after any amount of blank space. The reader works on a
// stream of bytes so that tests can feed it text directly; TextFile is the thin wrapper
// that opens a file on disk and turns the system's failures into the game's messages.

#include "platform/RegularFile.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Where the reader's bytes come from.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills Buffer from its start and says how many bytes it put there; 0 at the end.
    // Failures are raised as the game's exceptions.
    virtual std::size_t Read(std::span<char> Buffer) = 0;
};

// Bytes held in memory.
class MemorySource : public ByteSource {
public:
    explicit MemorySource(std::string Bytes) : bytes_(std::move(Bytes)) {}
    std::size_t Read(std::span<char> Buffer) override;

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

// A file opened for reading, found on disk without regard to letter case. Opening raises
// EInOutError "File not found", "Invalid filename" (its folder is missing), "Too many open
// files", "File access denied" (also for anything that is not a regular file: a folder, a
// pipe, a device or a socket, which could block or never end) or "I/O error <n>" with the
// system's error number; reading and closing raise "I/O error <n>". The file is closed at
// the latest when the object goes.
class TextFile : public ByteSource {
public:
    explicit TextFile(const std::string& FileName);
    ~TextFile() override;
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    std::size_t Read(std::span<char> Buffer) override;
    // Closes the file now, so that a failure to close is reported.
    void Close();

private:
    std::optional<RegularFile> file_;
};

// Reads whole lines and lines of integers from a ByteSource.
//
// Reading past the end is never a failure in itself. The first read that meets the end
// marks it: a whole line read there is empty, and every whole line read after that is the
// single end mark, the character 26 (Ctrl-Z). An integer read at the end is 0. Where an
// integer is sought, or the rest of a line is skipped, a byte 26 counts as the end too.
//
// A shared file may be endless, so reading is bounded: a whole line longer than
// MaxLineLength, or reading past the first MaxFileSize bytes, raises EInOutError. What lies
// beyond the last item read is never read, so it may be as long as it likes.
class TextReader {
public:
    static constexpr char EndMark = 26;
    // The most characters one number may have; a longer run goes on as the next item.
    static constexpr std::size_t MaxNumberLength = 32;
    // Far beyond any level: a picture name is a path of at most 4095 characters, and a level
    // of 10000 enemies, each a line of four 32-character numbers, is about 1.3 MB.
    static constexpr std::size_t MaxLineLength = 65536;
    static constexpr std::size_t MaxFileSize = std::size_t{4} << 20;

    explicit TextReader(ByteSource& Source) : source_(Source) {}

    // The text up to the line end, exactly as written except that CRs are dropped; the line
    // end (LF or CR LF) is consumed. A lone CR does not end a line.
    std::string ReadLine();

    // Reads one integer for each entry of Values, each after any characters of code 32 or
    // less (line ends included), then skips the rest of the line that holds the last one.
    // A number that is not valid raises EInOutError "Invalid numeric input" once the rest of
    // its line has been skipped; the numbers after it are not read. Lines, when given, is as
    // long as Values and receives the line each value stood on, or 0 for a value that the
    // end of the file gave.
    void ReadIntegerLine(std::span<std::int32_t> Values, std::span<int> Lines = {});

    // A count standing alone on its line: ReadIntegerLine for a single value.
    std::int32_t ReadCount();

    // The line (from 1) on which the item read last began: a whole line, or the number read
    // last (the invalid one, after a failure). After a failure on reading too much, the line
    // the reader had reached.
    int Line() const { return itemLine_; }

    // The text of the number that ReadIntegerLine found not valid; empty after a good read.
    const std::string& InvalidNumber() const { return invalidNumber_; }

    // Looks past the last item, which the game itself never does: skips what an integer
    // read skips and gives the line of the next other character, or 0 when the end comes
    // first. Reading stays within MaxFileSize, as for any item.
    int FindText();

private:
    bool HasByte();
    unsigned char Peek() const { return static_cast<unsigned char>(buffer_[position_]); }
    // The next number, 0 at the end; no value when its text is not a number.
    std::optional<std::int32_t> ReadNumber();
    void SkipRestOfLine();

    ByteSource& source_;
    std::array<char, 4096> buffer_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    bool sourceDone_ = false;
    bool endMet_ = false;
    bool numberFound_ = false; // whether the number read last stood in the file
    std::string invalidNumber_;
    std::size_t taken_ = 0; // bytes had from the source so far
    int line_ = 1;          // the line of the next byte
    int itemLine_ = 1;
};
