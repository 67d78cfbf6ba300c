// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelCheck.h"

#include "engine/GameEngine.h"

#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr TColor Magenta = 0x00FF00FF;
constexpr TColor Green = 0x0000FF00;
constexpr TColor Blue = 0x00FF0000;

// A sprite as an author draws one: a figure on a ground of the transparent colour.
std::string Sprite(int Side) {
    // Every pixel starts magenta, and the inner square from 2 to Side-3 is filled green. This
    // leaves a magenta border two pixels wide, so the bottom-left pixel, which the check takes as
    // transparent, recurs along the whole border.
    std::vector<TColor> pixels(std::size_t(Side) * Side, Magenta);
    for (int y = 2; y < Side - 2; ++y) {
        for (int x = 2; x < Side - 2; ++x) {
            pixels[std::size_t(y) * Side + x] = Green;
        }
    }
    return Bmp24(Side, Side, pixels);
}

// A picture whose transparent colour is its bottom-left pixel alone: drawn, it is a box.
std::string Box(int Side) {
    return KeyedBmp24(Side, Side, Blue, Magenta);
}

void WritePictures() {
    // back.bmp is 400 by 400, the size the background check asks for, while small.bmp at 320 by
    // 200 draws its warning.
    WriteBmp24("back.bmp", 400, 400, Blue);
    WriteBmp24("small.bmp", 320, 200, Blue);
    TempDir::Write("food.bmp", Sprite(10));
    TempDir::Write("player.bmp", Sprite(10));
    TempDir::Write("enemy.bmp", Sprite(10));
    TempDir::Write("box.bmp", Box(10));
    // blank.bmp is wholly the transparent colour, which draws the warning that nothing of the
    // picture shows.
    WriteBmp24("blank.bmp", 10, 10, Magenta);
    TempDir::Write("food.bmp ", Sprite(10)); // a name with a blank, which loads all the same
    // The file begins with BM but holds no valid header, so the loader rejects it while reading
    // the header size.
    TempDir::Write("broken.bmp", "BM not a picture at all");
    TempDir::Write("big.bmp", SolidRle8Bmp(2048, Green)); // a quarter of what a level may hold
    // All three countdown pictures must exist for any check to pass, so each case gets them.
    for (const char* countdown : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        TempDir::Write(countdown, Sprite(10));
    }
}

// Text as a UTF-16 editor saves it, low byte first, with its byte order mark.
std::string Utf16(const std::string& Text) {
    // The bytes FF FE are the little-endian byte order mark. Each char then becomes that byte
    // followed by a zero, which gives UTF-16LE for the ASCII text used here.
    std::string out = "\xFF\xFE";
    for (char c : Text) {
        out += {c, '\0'};
    }
    return out;
}

// The level in play: two food items, two enemies well away from the player's start.
std::string Level(const std::string& Background = "back.bmp", const std::string& Food = "2",
                  const std::string& FoodPicture = "food.bmp",
                  const std::string& Player = "player.bmp", const std::string& Enemy = "enemy.bmp",
                  const std::string& Enemies = "2\n20 30 45 3\n300 40 200 2") {
    return Background + "\n" + Food + "\n" + FoodPicture + "\n" + Player + "\n" + Enemy + "\n" +
           Enemies + "\n";
}

// The result as lines: "OK" or "failed <line>: <message>", then "<line>: <warning>".
std::vector<std::string> Describe(const LevelCheckResult& Result) {
    std::vector<std::string> lines{Result.Loaded ? "OK"
                                                 : "failed " + std::to_string(Result.Failure.Line) +
                                                       ": " + Result.Failure.Text.Composed()};
    // Warnings are listed even after a failure, as the cases with a byte order mark or UTF-16
    // show.
    for (const LevelFinding& warning : Result.Warnings) {
        lines.push_back(std::to_string(warning.Line) + ": " + warning.Text.Composed());
    }
    return lines;
}

struct Case {
    const char* Name;
    std::string File; // the level file's name
    std::string Text; // its contents
    std::vector<std::string> Expected;
};

class LevelCheckTest : public ::testing::TestWithParam<Case> {};

// Each case runs in a fresh TempDir, into which the pictures and the level are written by relative
// name, so only the level's name and text differ between cases.
TEST_P(LevelCheckTest, GivesTheVerdictAndTheLine) {
    TempDir folder;
    WritePictures();
    TempDir::Write(GetParam().File, GetParam().Text);
    EXPECT_EQ(Describe(CheckLevel(GetParam().File)), GetParam().Expected);
}

const std::string Bad = "Invalid numeric input";
// big.bmp, at 2048 by 2048 or 4194304 pixels, is a quarter of this limit, so five copies pass it
// whatever the rest adds.
const std::string TooLarge = "The level's pictures are too large: at most 16777216 pixels in all.";
const std::string NoLevelNumber =
    "the name has no level number: the game finds its levels by names of the form level<N>.txt";

// The lambda at the end turns each Case's Name into the test's name, so every Name must be unique
// and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckTest,
    ::testing::Values(
        Case{"Good", "level1.txt", Level(), {"OK"}},
        Case{"NoFoodNeedsNoFoodPicture", "level1.txt", Level("back.bmp", "0", "nope.bmp"), {"OK"}},
        // Failures: the loader's message, at the line of the item it was reading or making.
        Case{"MissingBackground",
             "level1.txt",
             Level("nope.bmp"),
             {"failed 1: Cannot open file nope.bmp."}},
        Case{"BrokenBackground",
             "level1.txt",
             Level("broken.bmp"),
             {"failed 1: Bitmap image is not valid: unknown header size 1629513074."}},
        Case{"CountNotANumber",
             "level1.txt",
             Level("back.bmp", "three"),
             {"failed 2: " + Bad + ": \"three\"."}},
        Case{"NegativeCount",
             "level1.txt",
             Level("back.bmp", "-1"),
             {"failed 2: Range check error: the food count is below 0; it must be from 0 to "
              "10000."}},
        Case{"MissingFoodPicture",
             "level1.txt",
             Level("back.bmp", "2", "nope.bmp"),
             {"failed 3: Cannot open file nope.bmp."}},
        Case{"MissingPlayer",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "nope.bmp"),
             {"failed 4: Cannot open file nope.bmp."}},
        Case{"MissingEnemyPicture",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "nope.bmp"),
             {"failed 5: Cannot open file nope.bmp."}},
        Case{"NegativeEnemyCount",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "-3"),
             {"failed 6: Range check error: the enemy count is below 0; it must be from 0 to "
              "10000."}},
        Case{"EnemyValueNotANumber",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "2\n1 2 3 4\n5 x 7 8"),
             {"failed 8: " + Bad + ": \"x\"."}},
        // Blank lines before a count are passed over, and the lines after them count on.
        Case{"LinesCountPastBlankLines",
             "level1.txt",
             Level("back.bmp", "\n\n2", "food.bmp", "player.bmp", "enemy.bmp", "1\n\n5 6 7 $Z"),
             {"failed 10: " + Bad + ": \"$Z\"."}},
        Case{"TooManySprites",
             "level1.txt",
             Level("back.bmp", "20000"),
             {"failed 2: Too many sprites in the level file: at most 10000 of a kind."}},
        Case{
            "LevelNumberFromTheName", "levelxy.txt", Level(), {"failed 0: " + NoLevelNumber + "."}},
        // Warnings.
        Case{"HeadingsAlongAnEdge",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "4\n20 30 90 3\n300 40 -180 2\n40 300 450 1\n300 300 0 0"),
             {"OK",
              "7: enemy 1 flies straight (heading 90): it only ever goes back and forth along "
              "its row, bouncing between two edges of the field",
              "8: enemy 2 flies straight (heading -180): it only ever goes back and forth along "
              "its column, bouncing between two edges of the field",
              "9: enemy 3 flies straight (heading 450): it only ever goes back and forth along "
              "its row, bouncing between two edges of the field"}},
        Case{"EnemyOnThePlayer",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "3\n191 200 45 1\n189 200 45 1\n206 206 45 1"),
             {"OK", "7: enemy 1 starts on the player, who starts at 200,200",
              "9: enemy 3 starts on the player, who starts at 200,200"}},
        Case{"BackgroundSize",
             "level1.txt",
             Level("small.bmp"),
             {"OK", "1: the background is 320 by 200 pixels, not 400 by 400"}},
        Case{"TransparentColour",
             "level1.txt",
             Level("back.bmp", "2", "box.bmp", "blank.bmp", "box.bmp"),
             {"OK",
              "3: the food picture box.bmp shows as a box: its transparent colour (its "
              "bottom-left pixel's) is nowhere else on its border",
              "4: the player's picture blank.bmp is all its transparent colour (its bottom-left "
              "pixel's): nothing of it shows",
              "5: the enemy picture box.bmp shows as a box: its transparent colour (its "
              "bottom-left pixel's) is nowhere else on its border"}},
        Case{"SpeedAboveTheShorterSide",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "3\n20 30 45 10\n300 40 45 11\n40 300 45 -12"),
             {"OK",
              "8: enemy 2 moves 11 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player",
              "9: enemy 3 moves 12 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player"}},
        Case{"BlankInAName",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp "),
             {"OK", "3: the picture name \"food.bmp\\x20\" has a blank at its start or end"}},
        // Several findings on one line keep the order of the list above.
        Case{"FindingsInLineOrder",
             "level1.txt",
             Level("small.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "1\n200 200 180 20"),
             {"OK", "1: the background is 320 by 200 pixels, not 400 by 400",
              "7: enemy 1 flies straight (heading 180): it only ever goes back and forth along "
              "its column, bouncing between two edges of the field",
              "7: enemy 1 starts on the player, who starts at 200,200",
              "7: enemy 1 reaches the player's start (200,200) 0.12 s into play, right after "
              "the countdown: a player who has not moved yet loses a life",
              "7: enemy 1 moves 20 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player"}},
        // Too many pixels in all: the line of the picture that passed the limit.
        Case{"PixelsOfTheFood",
             "level1.txt",
             Level("back.bmp", "5", "big.bmp"),
             {"failed 3: " + TooLarge}},
        Case{"PixelsOfTheEnemies",
             "level1.txt",
             Level("back.bmp", "0", "food.bmp", "player.bmp", "big.bmp",
                   "5\n1 1 45 1\n2 2 45 1\n3 3 45 1\n4 4 45 1\n5 5 45 1"),
             {"failed 5: " + TooLarge}},
        // What cannot be seen is shown.
        Case{"EmptyPictureLine",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", ""),
             {"failed 4: Cannot open file: the line is empty."}},
        Case{"FileEndsBeforeAName",
             "level1.txt",
             "back.bmp\n",
             {"failed 2: Cannot open file: the level file ends before this picture's name."}},
        Case{"ControlBytesAndBlanksInAName",
             "level1.txt",
             Level("back.bmp", "2", std::string(" fo\0o\x1B.bmp\t ", 12)),
             {"failed 3: Cannot open file \\x20fo\\x00o\\x1B.bmp\\x09\\x20."}},
        Case{"ByteOrderMark",
             "level1.txt",
             "\xEF\xBB\xBF" + Level(),
             {"failed 1: Cannot open file \\xEF\\xBB\\xBFback.bmp.",
              "1: the file starts with a UTF-8 byte order mark (\\xEF\\xBB\\xBF), which the "
              "game reads as part of the background picture's name: save the file without one"}},
        Case{"Utf16",
             "level1.txt",
             Utf16(Level()),
             {"failed 1: Cannot open file \\xFF\\xFEb\\x00a\\x00c\\x00k\\x00.\\x00b\\x00m"
              "\\x00p\\x00.",
              "1: the file is UTF-16 text, which the game reads one byte at a time: save it as "
              "plain text (UTF-8 without a byte order mark)"}},
        Case{"Utf16WithoutAMark",
             "level1.txt",
             Utf16(Level()).substr(2),
             {"failed 1: Cannot open file b\\x00a\\x00c\\x00k\\x00.\\x00b\\x00m\\x00p\\x00.",
              "1: the file is UTF-16 text, which the game reads one byte at a time: save it as "
              "plain text (UTF-8 without a byte order mark)"}},
        Case{"InvalidNumberQuoted",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "1\n5 6\x7F 7 8"),
             {"failed 7: " + Bad + ": \"6\\x7F\"."}},
        // How the enemy lines stand in the file.
        Case{"EnemyCountBeyondTheLines",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "4\n20 30 45 1\n300 40 200 1"),
             {"OK", "6: the enemy count is 4, but the file ends after 2 enemies: enemies 3 to 4 "
                    "stand still at 0,0"}},
        Case{"OneEnemyBeyondTheLines",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "1\n\n"),
             {"OK", "6: the enemy count is 1, but the file ends after 0 enemies: enemy 1 stands "
                    "still at 0,0"}},
        Case{"EnemyLineShortOfNumbers",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "2\n20 30 45\n300 40 200 1\n100 40 200 1"),
             {"OK",
              "7: enemy 1's line holds 3 of its 4 numbers (X, Y, heading, speed): the game "
              "takes the rest from line 8 and skips what follows them there",
              "7: enemy 1 moves 300 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player"}},
        Case{"EnemyNumbersOverSeveralLines",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "1\n20\n30\n\n45\n1"),
             {"OK", "7: enemy 1's line holds 1 of its 4 numbers (X, Y, heading, speed): the game "
                    "takes the rest from the lines after it, up to line 11, and skips what "
                    "follows them there"}},
        Case{"EnemyLineShortAtTheEnd",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "2\n20 30 45 1\n300 40"),
             {"OK", "8: enemy 2's line holds 2 of its 4 numbers (X, Y, heading, speed) before the "
                    "file ends: the rest are 0"}},
        Case{"TextAfterTheLastEnemy",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "1\n20 30 45 1 a note\n \t\n\n  300 40 200 1\n"),
             {"OK", "10: text after the 1 enemy that the count on line 6 asks for: the game never "
                    "reads it"}},
        Case{"NothingAfterTheEndMark", "level1.txt", Level() + "\x1A" + "300 40 200 1\n", {"OK"}},
        Case{"EnemiesOutsideTheField",
             "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "4\n0 390 45 1\n-1 30 45 1\n30 391 45 1\n400 400 45 1"),
             {"OK",
              "7: enemy 1 reaches the player's start (200,200) 0.80 s into play, right after "
              "the countdown: a player who has not moved yet loses a life",
              "8: enemy 2 starts at -1,30, not wholly on the field: its picture of 10 by 10 "
              "fits from 0 to 390 across and 0 to 390 down",
              "9: enemy 3 starts at 30,391, not wholly on the field: its picture of 10 by 10 "
              "fits from 0 to 390 across and 0 to 390 down",
              "10: enemy 4 starts at 400,400, not wholly on the field: its picture of 10 by 10 "
              "fits from 0 to 390 across and 0 to 390 down"}},
        // A name without a level number fails where the game works it out; without food the
        // level loads, but the game never finds it.
        Case{"NoLevelNumberAndNoFood",
             "mylevel.txt",
             Level("back.bmp", "0"),
             {"OK", "0: " + NoLevelNumber}},
        Case{"NoLevelNumberAndAMissingPicture",
             "mylevel.txt",
             Level("nope.bmp"),
             {"failed 1: Cannot open file nope.bmp.", "0: " + NoLevelNumber}}),
    [](const ::testing::TestParamInfo<Case>& Info) { return std::string(Info.param.Name); });

// The level is written into a Levels subfolder and checked from its parent, once by a path in
// other letter case and once by an absolute path. Both load, and the check leaves the working
// folder and RandSeed as it found them.
TEST(LevelCheck, FindsTheLevelAndItsPicturesFromAnotherFolder) {
    TempDir folder;
    std::filesystem::create_directory("Levels");
    std::filesystem::current_path("Levels");
    WritePictures();
    TempDir::Write("level1.txt", Level());
    std::filesystem::current_path("..");
    // The seed is set to a known value, so that any change the check leaves behind would show.
    RandSeed = 1234;

    EXPECT_EQ(Describe(CheckLevel("levels/LEVEL1.TXT")), std::vector<std::string>{"OK"});
    EXPECT_EQ(Describe(CheckLevel((folder.Path() / "Levels" / "level1.txt").string())),
              std::vector<std::string>{"OK"});
    // The working folder and the seed are as they were.
    EXPECT_EQ(std::filesystem::current_path(), folder.Path());
    EXPECT_EQ(RandSeed, 1234u);
}

TEST(LevelCheck, MissingFileAndFolderFailOnNoLine) {
    TempDir folder;
    EXPECT_EQ(Describe(CheckLevel("level1.txt")),
              std::vector<std::string>{"failed 0: File not found."});
    EXPECT_EQ(Describe(CheckLevel("nowhere/level1.txt")),
              std::vector<std::string>{"failed 0: Invalid filename."});
    std::filesystem::create_directory("level2.txt");
    EXPECT_EQ(Describe(CheckLevel("level2.txt")),
              std::vector<std::string>{"failed 0: is a folder, not a level file"});
    EXPECT_EQ(Describe(CheckLevel("/dev/null")),
              std::vector<std::string>{"failed 0: is not a regular file, so not a level file"});
    EXPECT_EQ(std::filesystem::current_path(), folder.Path());
}

// A set shared with such names plays only where it was made.
TEST(LevelCheck, PictureNamesThatLeadOutOfTheFolderAreWarnedOf) {
    TempDir folder;
    WritePictures();
    // This path climbs out of the temp folder and back in by the folder's own name, so the picture
    // is found even though the name leads out.
    const std::string up = "../" + folder.Path().filename().string() + "/player.bmp";
    const std::string absolute = (folder.Path() / "player.bmp").string();
    for (const std::string& name : {up, absolute}) {
        SCOPED_TRACE(name);
        TempDir::Write("level1.txt", Level("back.bmp", "2", "food.bmp", name));
        EXPECT_EQ(Describe(CheckLevel("level1.txt")),
                  (std::vector<std::string>{
                      "OK", "4: the picture name \"" + name +
                                "\" leads out of the level's folder: the levels will not play "
                                "from another folder or on another computer"}));
    }
    // Names that stay within the folder, even by way of "..", load with no warning.
    std::filesystem::create_directory("pictures");
    std::filesystem::copy_file("player.bmp", "pictures/player.bmp");
    for (const char* within : {"pictures/player.bmp", "pictures/../player.bmp"}) {
        TempDir::Write("level1.txt", Level("back.bmp", "2", "food.bmp", within));
        EXPECT_EQ(Describe(CheckLevel("level1.txt")), std::vector<std::string>{"OK"}) << within;
    }
}

// The first scene draws cas3.bmp and the countdown cas2.bmp and cas1.bmp: without one the
// level fails in the game, so it fails the check.
TEST(LevelCheck, TheCountdownPicturesMustBeThere) {
    TempDir folder;
    WritePictures();
    TempDir::Write("level1.txt", Level());
    std::filesystem::remove("cas2.bmp");
    EXPECT_EQ(Describe(CheckLevel("level1.txt")),
              std::vector<std::string>{"failed 0: the countdown picture cas2.bmp, drawn at the "
                                       "start of every level: Cannot open file cas2.bmp."});
    // A file holding only "BM" is cut short and fails with a stream read error.
    TempDir::Write("cas2.bmp", "BM");
    EXPECT_EQ(Describe(CheckLevel("level1.txt")),
              std::vector<std::string>{"failed 0: the countdown picture cas2.bmp, drawn at the "
                                       "start of every level: Stream read error."});
    std::filesystem::rename("cas3.bmp", "CAS3.BMP"); // found without regard to case
    TempDir::Write("cas2.bmp", Sprite(10));
    EXPECT_EQ(Describe(CheckLevel("level1.txt")), std::vector<std::string>{"OK"});
}

// Nothing of the check depends on the working folder, so one that has gone is no matter.
TEST(LevelCheck, WorksFromAWorkingFolderThatHasBeenDeleted) {
    TempDir folder;
    WritePictures();
    TempDir::Write("level1.txt", Level());
    // The working folder is made, entered and then removed, so that relative names no longer
    // resolve against it.
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(folder.Path() / "gone");

    // An absolute path still loads, because nothing in the check relies on the working folder.
    EXPECT_EQ(Describe(CheckLevel((folder.Path() / "level1.txt").string())),
              std::vector<std::string>{"OK"});
    EXPECT_EQ(Describe(CheckLevel("level1.txt")),
              std::vector<std::string>{"failed 0: File not found."});
    // Move back into the temp folder so that a working folder exists again.
    std::filesystem::current_path(folder.Path());
}

// Bytes that are invalid UTF-8 or that cannot be seen show as \xHH in upper-case hex; blanks
// become \x20 only at the ends of a name. Valid visible UTF-8 such as é passes through, while
// no-break and zero-width characters are escaped.
TEST(VisibleText, ShowsWhatCannotBeSeen) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {"back.bmp", "back.bmp"},
        {"pics\\my back.bmp", "pics\\my back.bmp"}, // blanks inside a name show
        {"  back.bmp ", "\\x20\\x20back.bmp\\x20"},
        {" ", "\\x20"},
        {"", ""},
        {std::string("a\0b\tc\rd\x1A\x7F", 9), "a\\x00b\\x09c\\x0Dd\\x1A\\x7F"},
        {"caf\xC3\xA9 \xE2\x9D\x84.bmp", "caf\xC3\xA9 \xE2\x9D\x84.bmp"}, // UTF-8 shows
        {"\xEF\xBB\xBF"
         "back",
         "\\xEF\\xBB\\xBFback"}, // byte order mark
        {"a\xC2\xA0"
         "b\xE2\x80\x8B"
         "c",
         "a\\xC2\\xA0b\\xE2\\x80\\x8Bc"},                      // no-break, zero-width
        {"caf\xE9", "caf\\xE9"},                               // Latin-1, not UTF-8
        {"\xC0\xAF\xED\xA0\x80", "\\xC0\\xAF\\xED\\xA0\\x80"}, // overlong, surrogate
        {"\xE2\x9D", "\\xE2\\x9D"},                            // cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisibleText(c.text), c.shown);
    }
}

} // namespace
