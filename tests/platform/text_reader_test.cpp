// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"
#include "platform/TextReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string Mark(1, TextReader::EndMark);

// Hands out its bytes one at a time, so that every item crosses a refill of the reader.
class TrickleSource : public ByteSource {
public:
    explicit TrickleSource(std::string Bytes) : bytes_(std::move(Bytes)) {}
    std::size_t Read(std::span<char> Buffer) override {
        if (position_ == bytes_.size() || Buffer.empty()) {
            return 0;
        }
        Buffer[0] = bytes_[position_++];
        return 1;
    }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};

// Runs Check on a reader over Bytes, once fed whole and once a byte at a time.
template <class Check> void ForBothFeeds(const std::string& Bytes, Check check) {
    {
        MemorySource source(Bytes);
        TextReader reader(source);
        check(reader, "whole");
    }
    {
        TrickleSource source(Bytes);
        TextReader reader(source);
        check(reader, "trickled");
    }
}

std::string Escaped(const std::string& Text) {
    std::string out;
    for (unsigned char c : Text) {
        if (c < 32) {
            out += "\\x" + std::to_string(c);
        } else {
            out.push_back(char(c));
        }
    }
    return out;
}

} // namespace

TEST(TextReader, ReadsWholeLinesAndMarksTheEnd) {
    const std::string longName(10000, 'n');
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"back.bmp\nfood.bmp\r\n", {"back.bmp", "food.bmp", "", Mark, Mark}},
        {" \tname with blanks \t\n", {" \tname with blanks \t", "", Mark}},
        {"\n\r\n", {"", "", "", Mark}},
        {"a\rb\r\n", {"ab", "", Mark}},       // a lone CR is dropped, the line goes on
        {"last", {"last", Mark, Mark}},       // reading it met the end
        {"last\r", {"last", Mark}},           //
        {"", {"", Mark, Mark}},               //
        {"x\x1Ay\nz\n", {"x\x1Ay", "z", ""}}, // a byte 26 inside a line is text
        {longName + "\r\nshort", {longName, "short", Mark}},
    };
    for (const Case& c : cases) {
        ForBothFeeds(c.bytes, [&](TextReader& reader, const char* feed) {
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                EXPECT_EQ(reader.ReadLine(), c.lines[i])
                    << feed << " \"" << Escaped(c.bytes.substr(0, 40)) << "\" line " << i;
            }
        });
    }
}

TEST(TextReader, ReadsIntegersThenSkipsTheRestOfTheLine) {
    const std::string zeros31(31, '0');
    struct Case {
        std::string bytes;
        std::vector<std::int32_t> values; // how many are read, and what they are
        std::string nextLine;             // what a whole-line read gives afterwards
    };
    const Case cases[] = {
        {"3\nfood.bmp\n", {3}, "food.bmp"},
        {"3 food items\nfood.bmp\n", {3}, "food.bmp"},
        {"\n\r\n \t 3\nfood.bmp\n", {3}, "food.bmp"},
        {"10\t20\t45\t3\nnext\n", {10, 20, 45, 3}, "next"},
        {"10 20 45 3\r\nnext\r\n", {10, 20, 45, 3}, "next"},
        {"10 20 45 3 99\nnext\n", {10, 20, 45, 3}, "next"},
        {"10 20 45\n3 rest of it\nnext\n", {10, 20, 45, 3}, "next"},
        {"10\n\n20\r\n\t45 \n 3\nnext\n", {10, 20, 45, 3}, "next"},
        {"5\rsame line\nnext\n", {5}, "next"}, // a lone CR does not end the line
        {"$10\nnext\n", {16}, "next"},
        {"$FFFFFFFF\nnext\n", {-1}, "next"},
        {"-1\nnext\n", {-1}, "next"},
        {"-2147483648 x\nnext\n", {INT32_MIN}, "next"},
        // a run of more than 32 characters: the rest is the next item, or skipped
        {zeros31 + "12345 6 7\nnext\n", {1, 2345, 6, 7}, "next"},
        {zeros31 + "19999999 junk\nnext\n", {1}, "next"},
        // the end of the file
        {"7", {7}, Mark},
        {"7\n", {7}, ""},
        {"", {0}, Mark},
        {" \n\t\r\n ", {0}, Mark},
        {"1 2", {1, 2, 0, 0}, Mark},
        {"\x1A"
         "5\nnext\n",
         {0},
         "\x1A"
         "5"},                                     // byte 26 where a number is sought
        {"5 \x1A rest\nnext\n", {5}, "\x1A rest"}, // byte 26 while skipping the line
        {"1 2\x1A"
         "3 4\n",
         {1, 2, 0, 0},
         "\x1A"
         "3 4"}, // byte 26 ends a run
    };
    for (const Case& c : cases) {
        ForBothFeeds(c.bytes, [&](TextReader& reader, const char* feed) {
            std::vector<std::int32_t> values(c.values.size(), 12345);
            reader.ReadIntegerLine(values);
            EXPECT_EQ(values, c.values) << feed << " \"" << Escaped(c.bytes) << '"';
            EXPECT_EQ(reader.ReadLine(), c.nextLine) << feed << " \"" << Escaped(c.bytes) << '"';
        });
    }
}

TEST(TextReader, ReportsAnInvalidNumberAfterSkippingItsLine) {
    struct Case {
        std::string bytes;
        std::size_t count;
    };
    const Case cases[] = {
        {"three\nnext\n", 1},
        {"3x food\nnext\n", 1},
        {"2147483648\nnext\n", 1},
        {"-$10\nnext\n", 1},
        {"10 x 45 3 tail\nnext\n", 4},
        {"1 2 3 4x\nnext\n", 4},
        {"1\n2\nbad 3 4\nnext\n", 4},
        {"0000000000000000000000000000000x1 2\nnext\n", 2},
        {"12345678901234567890123456789012345\nnext\n", 1},
    };
    for (const Case& c : cases) {
        ForBothFeeds(c.bytes, [&](TextReader& reader, const char* feed) {
            std::vector<std::int32_t> values(c.count);
            try {
                reader.ReadIntegerLine(values);
                ADD_FAILURE() << feed << " accepted \"" << Escaped(c.bytes) << '"';
            } catch (const EInOutError& error) {
                EXPECT_STREQ(error.what(), "Invalid numeric input");
            }
            EXPECT_EQ(reader.ReadLine(), "next") << feed << " \"" << Escaped(c.bytes) << '"';
        });
    }
}

TEST(TextReader, AnIntegerReadAtTheEndMakesLaterLinesTheEndMark) {
    ForBothFeeds("back.bmp\n", [](TextReader& reader, const char* feed) {
        EXPECT_EQ(reader.ReadLine(), "back.bmp") << feed;
        EXPECT_EQ(reader.ReadCount(), 0) << feed;
        EXPECT_EQ(reader.ReadLine(), Mark) << feed;
        EXPECT_EQ(reader.ReadLine(), Mark) << feed;
        EXPECT_EQ(reader.ReadCount(), 0) << feed; // the mark counts as the end
    });
}

TEST(TextReader, KnowsTheLineOfTheItemReadLast) {
    // Line 1 "back.bmp", 2 blank, 3 "3 food", 4 "food.bmp", 5 " 10 20", 6 blank,
    // 7 "45<CR>3 rest", 8 "bad", 9 "next"; then the end.
    const std::string text = "back.bmp\r\n\n3 food\nfood.bmp\n 10 20\n\n45\r3 rest\nbad\nnext";
    ForBothFeeds(text, [](TextReader& reader, const char* feed) {
        EXPECT_EQ(reader.Line(), 1) << feed; // nothing read yet
        reader.ReadLine();
        EXPECT_EQ(reader.Line(), 1) << feed;
        EXPECT_EQ(reader.ReadCount(), 3);
        EXPECT_EQ(reader.Line(), 3) << feed; // blank lines passed over
        reader.ReadLine();
        EXPECT_EQ(reader.Line(), 4) << feed;
        std::int32_t values[4] = {};
        reader.ReadIntegerLine(values);
        EXPECT_EQ(reader.Line(), 7) << feed; // the last value, after a lone CR
        EXPECT_THROW(reader.ReadCount(), EInOutError);
        EXPECT_EQ(reader.Line(), 8) << feed; // the invalid number's line
        EXPECT_EQ(reader.ReadLine(), "next") << feed;
        EXPECT_EQ(reader.Line(), 9) << feed;
        EXPECT_EQ(reader.ReadLine(), Mark) << feed;
        EXPECT_EQ(reader.Line(), 9) << feed; // the end is on the last line
    });
}

TEST(TextReader, TellsTheLineOfEachNumberAndTheTextOfAnInvalidOne) {
    // Line 1 "1 2", 2 blank, 3 " 3", 4 "4 5 6 7", 5 "8 $X 9", 6 "10"; then the end.
    ForBothFeeds("1 2\n\n 3\n4 5 6 7\n8 $X 9\n10", [](TextReader& reader, const char* feed) {
        std::int32_t values[4] = {};
        int lines[4] = {};
        reader.ReadIntegerLine(values, lines);
        EXPECT_EQ(std::vector(lines, lines + 4), std::vector({1, 1, 3, 4})) << feed;
        EXPECT_EQ(reader.InvalidNumber(), "") << feed;
        EXPECT_THROW(reader.ReadIntegerLine(values, lines), EInOutError);
        EXPECT_EQ(reader.InvalidNumber(), "$X") << feed;
        reader.ReadIntegerLine(values, lines); // 10, then the end gives zeros on no line
        EXPECT_EQ(std::vector(values, values + 4), std::vector({10, 0, 0, 0})) << feed;
        EXPECT_EQ(std::vector(lines, lines + 4), std::vector({6, 0, 0, 0})) << feed;
        EXPECT_EQ(reader.InvalidNumber(), "") << feed;
    });
    ForBothFeeds("1 2\x1A 3 4\n", [](TextReader& reader, const char* feed) {
        std::int32_t values[4] = {};
        int lines[4] = {};
        reader.ReadIntegerLine(values, lines); // byte 26 is the end for a number
        EXPECT_EQ(std::vector(lines, lines + 4), std::vector({1, 1, 0, 0})) << feed;
    });
}

TEST(TextReader, FindsTextPastTheLastItem) {
    struct Case {
        std::string bytes;
        int line; // of the text after the first line, or 0
    };
    const Case cases[] = {
        {"1 note\n", 0},
        {"1\n \t\r\n\n", 0},
        {"1\n\n  x\n", 3},
        {std::string("1\n\0\0\n\x01y", 7), 3},
        {"1\n\n\x1A more\n", 0}, // byte 26 is the end
        {"1", 0},
    };
    for (const Case& c : cases) {
        ForBothFeeds(c.bytes, [&](TextReader& reader, const char* feed) {
            reader.ReadCount();
            EXPECT_EQ(reader.FindText(), c.line) << feed << " \"" << Escaped(c.bytes) << '"';
        });
    }
}

namespace {

// A source that never ends, counting what it hands out.
class EndlessSource : public ByteSource {
public:
    explicit EndlessSource(char Byte) : byte_(Byte) {}
    std::size_t Read(std::span<char> Buffer) override {
        std::fill(Buffer.begin(), Buffer.end(), byte_);
        given += Buffer.size();
        return Buffer.size();
    }
    std::size_t given = 0;

private:
    char byte_;
};

std::string Failure(const std::function<void()>& Read) {
    try {
        Read();
    } catch (const EInOutError& error) {
        return error.what();
    }
    return "";
}

} // namespace

TEST(TextReader, StopsAtALineOrAFileFarLongerThanALevelNeeds) {
    constexpr std::size_t longest = TextReader::MaxLineLength;
    constexpr std::size_t largest = TextReader::MaxFileSize;
    const std::string tooLong = "Level file line too long: at most 65536 characters";
    const std::string tooLarge = "Level file too large: at most 4194304 bytes";

    // The longest line is read; CRs do not count, one character more does.
    MemorySource longLines(std::string(longest, 'n') + "\r\n" + std::string(longest, 'm') +
                           "\r\r\n" + "x" + std::string(longest, 'y') + "\nnext\n");
    TextReader reader(longLines);
    EXPECT_EQ(reader.ReadLine().size(), longest);
    EXPECT_EQ(reader.ReadLine().size(), longest);
    EXPECT_EQ(Failure([&] { reader.ReadLine(); }), tooLong);
    EXPECT_EQ(reader.Line(), 3);

    // A file of exactly the limit is read to its end; of one byte more, only once that byte
    // is needed.
    {
        MemorySource file("5" + std::string(largest - 2, '\n') + "7");
        TextReader counts(file);
        EXPECT_EQ(counts.ReadCount(), 5);
        EXPECT_EQ(counts.ReadCount(), 7);
        EXPECT_EQ(counts.ReadLine(), Mark);
    }
    {
        MemorySource file("5" + std::string(largest - 3, '\n') + "7\nnever needed");
        TextReader counts(file);
        EXPECT_EQ(counts.ReadCount(), 5);
        EXPECT_EQ(counts.ReadCount(), 7);
    }
    {
        MemorySource file("5" + std::string(largest - 2, '\n') + "78");
        TextReader counts(file);
        EXPECT_EQ(counts.ReadCount(), 5);
        EXPECT_EQ(Failure([&] { counts.ReadCount(); }), tooLarge);
    }

    // Endless sources: a line without end, and blanks without end where a number is sought.
    EndlessSource zeros('\0');
    TextReader endlessLine(zeros);
    EXPECT_EQ(Failure([&] { endlessLine.ReadLine(); }), tooLong);
    EXPECT_LE(zeros.given, longest + 4096);

    EndlessSource lineEnds('\n');
    TextReader endlessBlanks(lineEnds);
    EXPECT_EQ(Failure([&] { endlessBlanks.ReadCount(); }), tooLarge);
    EXPECT_EQ(lineEnds.given, largest + 1);
    EXPECT_EQ(endlessBlanks.Line(), int(largest) + 1);
}
