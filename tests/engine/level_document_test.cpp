// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelDocument.h"

#include "platform/Errors.h"
#include "platform/TextReader.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Wraps the text in a MemorySource for ReadLevel; Past defaults to Ignore, and with Ignore
// TextAfterLine stays 0, as the last check of ReadsEachItemWithItsLine shows.
LevelReading Read(const std::string& Text, PastTheEnemies Past = PastTheEnemies::Ignore) {
    MemorySource source(Text);
    return ReadLevel(source, Past);
}

// The worked example, as our levels are written.
LevelDocument Example() {
    // Built field by field so that tests can compare read or written documents against it; enemy
    // braces are X, Y, Angle, Speed, the order EqualWhenTheySayTheSameLevelWhereverItStood changes
    // them in.
    LevelDocument level;
    level.Background = "back.bmp";
    level.FoodCount = 3;
    level.Food = "food.bmp";
    level.Player = "player.bmp";
    level.Enemy = "enemy.bmp";
    level.Enemies = {{10, 20, 45, 3}, {300, 50, 200, 5}};
    return level;
}

// One item per line in the order background, food count, food, player, enemy, enemy count, then
// one line of four numbers per enemy; WriteLevel must give these exact bytes.
const std::string ExampleText = "back.bmp\n3\nfood.bmp\nplayer.bmp\nenemy.bmp\n2\n"
                                "10 20 45 3\n300 50 200 5\n";

} // namespace

TEST(LevelDocument, ReadsEachItemWithItsLine) {
    // Line by line: 1 background, 2 blank and skipped before the count, 3 count with text after
    // it, 4 food, 5 player with its spaces kept, 6 enemy with CR LF, 7 enemy count, 8 first enemy
    // plus a note, 9 blank, 10 and 11 the second enemy split across two lines, 12 blank, 13 text
    // past the enemies.
    const std::string text = "back.bmp\n\n3 food items\nfood.bmp\n player.bmp \nenemy.bmp\r\n"
                             "2\n10 20 45 3 a note\n\n300 50\n200 5\n\n  more\n";
    const LevelReading reading = Read(text, PastTheEnemies::Look);
    ASSERT_FALSE(reading.Failure);
    const LevelDocument& level = reading.Document;
    EXPECT_EQ(level.Background, "back.bmp");
    EXPECT_EQ(level.FoodCount, 3);
    EXPECT_EQ(level.Food, "food.bmp");
    EXPECT_EQ(level.Player, " player.bmp ");
    EXPECT_EQ(level.Enemy, "enemy.bmp");
    EXPECT_EQ(level.Enemies, Example().Enemies);
    const LevelLines& lines = level.Lines;
    // Each item's line is where its text stood, so the food count is 3, not 2, because of the
    // blank line before it.
    EXPECT_EQ(std::vector({lines.Background, lines.FoodCount, lines.Food, lines.Player, lines.Enemy,
                           lines.EnemyCount}),
              std::vector({1, 3, 4, 5, 6, 7}));
    // An enemy's Line is where its first number stood: 10 for the split one, not 11.
    EXPECT_EQ(level.Enemies[0].Line, 8);
    EXPECT_EQ(level.Enemies[1].Line, 10);
    EXPECT_EQ(reading.EnemyCount, 2);
    EXPECT_EQ(reading.EnemyNumberLines,
              (std::vector<std::array<int, 4>>{{8, 8, 8, 8}, {10, 10, 11, 11}}));
    EXPECT_EQ(reading.TextAfterLine, 13);
    EXPECT_EQ(Read(text).TextAfterLine, 0) << "looked past the enemies unasked";
}

TEST(LevelDocument, EnemiesPastTheEndOfTheFileAreZeros) {
    const LevelReading reading = Read("back.bmp\n0\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n5 6");
    ASSERT_FALSE(reading.Failure);
    EXPECT_EQ(reading.Document.Enemies,
              (std::vector<LevelEnemy>{{5, 6, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(reading.EnemyNumberLines,
              (std::vector<std::array<int, 4>>{{7, 7, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
    // The enemy that had no text takes the line the reader had reached, the last line of the file.
    EXPECT_EQ(reading.Document.Enemies[2].Line, 7); // where the reader stood
}

// Reading stops at the first failure, at the item that was being read; what was read
// before it is kept.
TEST(LevelDocument, StopsAtTheFirstFailure) {
    // One character over the limit, to trigger the too-long failure.
    const std::string longLine(TextReader::MaxLineLength + 1, 'x');
    struct Case {
        const char* what;
        std::string text;
        LevelItem item;
        int line;
        std::string message;
        std::string invalidNumber;
        std::string food; // the food picture's name as read
        std::size_t enemies;
    };
    const std::string range = "Range check error";
    const std::string tooMany = "Too many sprites in the level file: at most 10000 of a kind";
    const std::string tooLong = "Level file line too long: at most 65536 characters";
    const std::string bad = "Invalid numeric input";
    // The third and fourth cases fix the order of reading: the food's name is read before a
    // negative count is judged, so the failure is on the count's line with the food kept, unless
    // the name's own line fails first.
    const Case cases[] = {
        {"a line too long", longLine + "\n3\n", LevelItem::Background, 1, tooLong, "", "", 0},
        {"a food count not a number", "back.bmp\n\nthree\nfood.bmp\n", LevelItem::FoodCount, 3, bad,
         "three", "", 0},
        {"a negative food count, judged after the food's name", "back.bmp\n-1\nfood.bmp\n",
         LevelItem::FoodCount, 2, range, "", "food.bmp", 0},
        {"the food's name read before the count is judged", "back.bmp\n-1\n" + longLine + "\n",
         LevelItem::Food, 3, tooLong, "", "", 0},
        {"too many enemies", "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n10001\n",
         LevelItem::EnemyCount, 6, tooMany, "", "food.bmp", 0},
        {"too much food", "back.bmp\n$2711\nfood.bmp\n", LevelItem::FoodCount, 2, tooMany, "",
         "food.bmp", 0},
        {"an enemy value not a number",
         "back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n1 2 3 4\n5 6x 7 8\n", LevelItem::Enemies,
         8, bad, "6x", "food.bmp", 1},
    };
    // Each case checks the failing item, line, message, offending text and how much of the
    // document was kept before the failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LevelReading reading = Read(c.text);
        ASSERT_TRUE(reading.Failure);
        const LevelReadFailure& failure = *reading.Failure;
        EXPECT_EQ(failure.Item, c.item);
        EXPECT_EQ(failure.Line, c.line);
        EXPECT_EQ(failure.Text.Composed(), c.message);
        EXPECT_EQ(failure.InvalidNumber, c.invalidNumber);
        EXPECT_EQ(reading.Document.Food, c.food);
        EXPECT_EQ(reading.Document.Enemies.size(), c.enemies);
        // Raise rethrows the failure as an exception with the same message; only range and
        // too-many failures are ERangeError.
        try {
            failure.Raise();
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), c.message);
            EXPECT_EQ(dynamic_cast<const ERangeError*>(&error) != nullptr,
                      c.message == range || c.message == tooMany);
        }
    }
    // The announced enemy count is reported even when reading stopped at the second enemy.
    EXPECT_EQ(
        Read("back.bmp\n1\nfood.bmp\nplayer.bmp\nenemy.bmp\n3\n1 2 3 4\n5 6x 7 8\n").EnemyCount, 3);
}

TEST(LevelDocument, AFileThatCannotBeOpenedFailsAsTheFile) {
    const TempDir folder(TempDir::Aside{});
    const std::string file = (folder.Path() / "level1.txt").string();
    const LevelReading reading = ReadLevelFile(file);
    ASSERT_TRUE(reading.Failure);
    EXPECT_EQ(reading.Failure->Item, LevelItem::File);
    EXPECT_EQ(reading.Failure->Line, 0);
    EXPECT_EQ(reading.Failure->Text.Composed(), "File not found");

    // Written in capitals, yet found under the lower-case path: the file name is matched without
    // regard to case.
    folder.Put("LEVEL1.TXT", ExampleText);
    const LevelReading found = ReadLevelFile(file);
    EXPECT_FALSE(found.Failure);
    EXPECT_EQ(found.Document, Example());
}

TEST(LevelDocument, WritesTheFormatTheGameReads) {
    EXPECT_EQ(WriteLevel(Example()), ExampleText);

    LevelDocument level = Example();
    // Extreme 32-bit values and a name with spaces and a tab must survive a write and a read.
    level.Enemies.push_back({INT32_MIN, -1, 720, INT32_MAX});
    level.Player = " spaced\tname.bmp ";
    const LevelReading reading = Read(WriteLevel(level));
    ASSERT_FALSE(reading.Failure);
    EXPECT_EQ(reading.Document, level);
    const LevelLines& lines = reading.Document.Lines;
    EXPECT_EQ(std::vector({lines.Background, lines.FoodCount, lines.Food, lines.Player, lines.Enemy,
                           lines.EnemyCount, reading.Document.Enemies[2].Line}),
              std::vector({1, 2, 3, 4, 5, 6, 9}));
}

// Whatever a level file says, once read, is written so that it reads back the same, and
// written again the same bytes.
TEST(LevelDocument, WhatIsReadIsWrittenSoThatItReadsTheSame) {
    // Stability rather than bytes is checked here: the first write may differ from the input, but
    // after that, read and write repeat exactly.
    const std::string texts[] = {
        ExampleText,
        "back.bmp\r\n$10 food\r\nfood.bmp\r\nplayer.bmp\r\nenemy.bmp\r\n1\r\n1\n2\n3\n4",
        "back.bmp\n", // the rest is the end mark and zeros
        "",           //
        "\xEF\xBB\xBF"
        "a\0b\x1A.bmp\n0\n\n\n\n2\n-0 +7 x10 $FFFFFFFF\n"s, // odd bytes in names
        "a\rb\n1\nc\n\n\n0\n",                              // a lone CR is dropped
        "b\n0\nf\np\ne\n4\n1 2 3\n",                        // enemies short of numbers
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const LevelReading first = Read(text);
        ASSERT_FALSE(first.Failure);
        const std::string written = WriteLevel(first.Document);
        const LevelReading again = Read(written);
        ASSERT_FALSE(again.Failure);
        EXPECT_EQ(again.Document, first.Document);
        EXPECT_EQ(WriteLevel(again.Document), written);
    }
}

TEST(LevelDocument, RefusesToWriteWhatWouldNotReadBack) {
    struct Case {
        const char* what;
        void (*change)(LevelDocument&);
    };
    // Each change makes text that would read back differently or fail, so WriteLevel throws
    // EUnwritableLevel instead of writing.
    const Case cases[] = {
        {"a line end in a name", [](LevelDocument& L) { L.Food = "food\n.bmp"; }},
        {"a CR in a name", [](LevelDocument& L) { L.Background = "back.bmp\r"; }},
        {"a name longer than a line",
         [](LevelDocument& L) { L.Enemy = std::string(TextReader::MaxLineLength + 1, 'e'); }},
        {"a negative food count", [](LevelDocument& L) { L.FoodCount = -1; }},
        {"too much food", [](LevelDocument& L) { L.FoodCount = MaxSprites + 1; }},
        {"too many enemies",
         [](LevelDocument& L) { L.Enemies.resize(std::size_t(MaxSprites) + 1); }},
    };
    for (const Case& c : cases) {
        LevelDocument level = Example();
        c.change(level);
        EXPECT_THROW(WriteLevel(level), EUnwritableLevel) << c.what;
    }
    // The limits themselves (MaxSprites food and enemies, a name of exactly MaxLineLength) must
    // still write and read back.
    LevelDocument largest = Example();
    largest.FoodCount = MaxSprites;
    largest.Enemies.resize(std::size_t(MaxSprites));
    largest.Player = std::string(TextReader::MaxLineLength, 'p');
    const LevelReading reading = Read(WriteLevel(largest));
    ASSERT_FALSE(reading.Failure);
    EXPECT_EQ(reading.Document, largest);
}

TEST(LevelDocument, EqualWhenTheySayTheSameLevelWhereverItStood) {
    // Equality ignores where items stood: changed Lines and enemy Line values still compare equal.
    LevelDocument moved = Example();
    moved.Lines.Food = 12;
    moved.Enemies[1].Line = 40;
    EXPECT_EQ(moved, Example());

    // Each of these ten changes alters one item of the level, and each alone must make the
    // documents unequal.
    const std::vector<void (*)(LevelDocument&)> changes = {
        [](LevelDocument& L) { L.Background = "other.bmp"; },
        [](LevelDocument& L) { L.FoodCount = 4; },
        [](LevelDocument& L) { L.Food = "other.bmp"; },
        [](LevelDocument& L) { L.Player = "other.bmp"; },
        [](LevelDocument& L) { L.Enemy = "other.bmp"; },
        [](LevelDocument& L) { L.Enemies.pop_back(); },
        [](LevelDocument& L) { L.Enemies[0].X = 11; },
        [](LevelDocument& L) { L.Enemies[0].Y = 21; },
        [](LevelDocument& L) { L.Enemies[1].Angle = 201; },
        [](LevelDocument& L) { L.Enemies[1].Speed = 6; },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        LevelDocument changed = Example();
        changes[i](changed);
        EXPECT_NE(changed, Example()) << "change " << i;
    }
}
