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
    WriteBmp24("back.bmp", 400, 400, Blue);
    WriteBmp24("small.bmp", 320, 200, Blue);
    TempDir::Write("food.bmp", Sprite(10));
    TempDir::Write("player.bmp", Sprite(10));
    TempDir::Write("enemy.bmp", Sprite(10));
    TempDir::Write("box.bmp", Box(10));
    WriteBmp24("blank.bmp", 10, 10, Magenta);
    TempDir::Write("food.bmp ", Sprite(10)); // a name with a blank, which loads all the same
    TempDir::Write("broken.bmp", "BM not a picture at all");
}

// The level in play: two food items, two enemies well away from the player's start.
std::string Level(const std::string& Background = "back.bmp", const std::string& Food = "2",
                  const std::string& FoodPicture = "food.bmp",
                  const std::string& Player = "player.bmp",
                  const std::string& Enemy = "enemy.bmp",
                  const std::string& Enemies = "2\n20 30 45 3\n300 40 200 2") {
    return Background + "\n" + Food + "\n" + FoodPicture + "\n" + Player + "\n" + Enemy + "\n" +
           Enemies + "\n";
}

// The result as lines: "OK" and "<line>: <warning>", or "failed <line>: <message>".
std::vector<std::string> Describe(const LevelCheckResult& Result) {
    if (!Result.Loaded) {
        return {"failed " + std::to_string(Result.Failure.Line) + ": " + Result.Failure.Text};
    }
    std::vector<std::string> lines{"OK"};
    for (const LevelFinding& warning : Result.Warnings) {
        lines.push_back(std::to_string(warning.Line) + ": " + warning.Text);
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

TEST_P(LevelCheckTest, GivesTheVerdictAndTheLine) {
    TempDir folder;
    WritePictures();
    TempDir::Write(GetParam().File, GetParam().Text);
    EXPECT_EQ(Describe(CheckLevel(GetParam().File)), GetParam().Expected);
}

const std::string Bad = "Invalid numeric input";

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCheckTest,
    ::testing::Values(
        Case{"Good", "level1.txt", Level(), {"OK"}},
        Case{"NoFoodNeedsNoFoodPicture", "level1.txt", Level("back.bmp", "0", "nope.bmp"), {"OK"}},
        // Failures: the loader's message, at the line of the item it was reading or making.
        Case{"MissingBackground", "level1.txt", Level("nope.bmp"),
             {"failed 1: Cannot open file nope.bmp"}},
        Case{"BrokenBackground", "level1.txt", Level("broken.bmp"),
             {"failed 1: Bitmap image is not valid: unknown header size 1629513074"}},
        Case{"CountNotANumber", "level1.txt", Level("back.bmp", "three"), {"failed 2: " + Bad}},
        Case{"NegativeCount", "level1.txt", Level("back.bmp", "-1"),
             {"failed 2: Range check error"}},
        Case{"MissingFoodPicture", "level1.txt", Level("back.bmp", "2", "nope.bmp"),
             {"failed 3: Cannot open file nope.bmp"}},
        Case{"MissingPlayer", "level1.txt", Level("back.bmp", "2", "food.bmp", "nope.bmp"),
             {"failed 4: Cannot open file nope.bmp"}},
        Case{"MissingEnemyPicture", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "nope.bmp"),
             {"failed 5: Cannot open file nope.bmp"}},
        Case{"NegativeEnemyCount", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "-3"),
             {"failed 6: Range check error"}},
        Case{"EnemyValueNotANumber", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "2\n1 2 3 4\n5 x 7 8"),
             {"failed 8: " + Bad}},
        // Blank lines before a count are passed over, and the lines after them count on.
        Case{"LinesCountPastBlankLines", "level1.txt",
             Level("back.bmp", "\n\n2", "food.bmp", "player.bmp", "enemy.bmp", "1\n\n5 6 7 $Z"),
             {"failed 10: " + Bad}},
        Case{"TooManySprites", "level1.txt", Level("back.bmp", "20000"),
             {"failed 2: Too many sprites in the level file: at most 10000 of a kind"}},
        Case{"LevelNumberFromTheName", "levelxy.txt", Level(),
             {"failed 0: 'xy' is not a valid integer value"}},
        // Warnings.
        Case{"HeadingsAlongAnEdge", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "4\n20 30 90 3\n300 40 -180 2\n40 300 450 1\n300 300 0 0"),
             {"OK", "7: enemy 1 flies straight along an edge (heading 90)",
              "8: enemy 2 flies straight along an edge (heading -180)",
              "9: enemy 3 flies straight along an edge (heading 450)"}},
        Case{"EnemyOnThePlayer", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "3\n191 200 45 1\n189 200 45 1\n206 206 45 1"),
             {"OK", "7: enemy 1 starts on the player, who starts at 200,200",
              "9: enemy 3 starts on the player, who starts at 200,200"}},
        Case{"BackgroundSize", "level1.txt", Level("small.bmp"),
             {"OK", "1: the background is 320 by 200 pixels, not 400 by 400"}},
        Case{"TransparentColour", "level1.txt",
             Level("back.bmp", "2", "box.bmp", "blank.bmp", "box.bmp"),
             {"OK",
              "3: the food picture box.bmp shows as a box: its transparent colour (its "
              "bottom-left pixel's) is nowhere else on its border",
              "4: the player's picture blank.bmp is all its transparent colour (its bottom-left "
              "pixel's): nothing of it shows",
              "5: the enemy picture box.bmp shows as a box: its transparent colour (its "
              "bottom-left pixel's) is nowhere else on its border"}},
        Case{"SpeedAboveTheShorterSide", "level1.txt",
             Level("back.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp",
                   "3\n20 30 45 10\n300 40 45 11\n40 300 45 -12"),
             {"OK",
              "8: enemy 2 moves 11 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player",
              "9: enemy 3 moves 12 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player"}},
        Case{"BlankInAName", "level1.txt", Level("back.bmp", "2", "food.bmp "),
             {"OK", "3: the picture name \"food.bmp \" has a blank at its start or end"}},
        // Several findings on one line keep the order of the list above.
        Case{"FindingsInLineOrder", "level1.txt",
             Level("small.bmp", "2", "food.bmp", "player.bmp", "enemy.bmp", "1\n200 200 180 20"),
             {"OK", "1: the background is 320 by 200 pixels, not 400 by 400",
              "7: enemy 1 flies straight along an edge (heading 180)",
              "7: enemy 1 starts on the player, who starts at 200,200",
              "7: enemy 1 moves 20 pixels a tick, more than its picture's shorter side (10): "
              "it can pass through the player"}}),
    [](const ::testing::TestParamInfo<Case>& Info) { return std::string(Info.param.Name); });

TEST(LevelCheck, FindsTheLevelAndItsPicturesFromAnotherFolder) {
    TempDir folder;
    std::filesystem::create_directory("Levels");
    std::filesystem::current_path("Levels");
    WritePictures();
    TempDir::Write("level1.txt", Level());
    std::filesystem::current_path("..");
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
              std::vector<std::string>{"failed 0: File not found"});
    EXPECT_EQ(Describe(CheckLevel("nowhere/level1.txt")),
              std::vector<std::string>{"failed 0: Invalid filename"});
    EXPECT_EQ(std::filesystem::current_path(), folder.Path());
}

} // namespace
