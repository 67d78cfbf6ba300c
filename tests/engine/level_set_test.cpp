// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A set of levels: the rule that names its files, and its files found in its own folder
// whatever their letter case, whatever the working folder is.

#include "engine/GameFlow.h"
#include "engine/LevelSet.h"
#include "platform/Errors.h"
#include "tests/support/BmpFile.h"
#include "tests/support/FlowStandIns.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

TEST(LevelSetNames, TheGameNamesItsFilesSo) {
    EXPECT_EQ(LevelSet::Intro, "level0.txt");
    EXPECT_EQ(LevelSet::FirstLevel, "level1.txt");
    struct Case {
        std::string got, expected;
    };
    const Case cases[] = {
        // A chosen level is named as typed, blanks and leading zeros included.
        {LevelSet::ChosenLevel("7"), "level7.txt"},
        {LevelSet::ChosenLevel("02"), "level02.txt"},
        {LevelSet::ChosenLevel(" 3"), "level 3.txt"},
        {LevelSet::ChosenLevel(""), "level.txt"},
        // The next level has a capital L, and its number wraps past the largest.
        {LevelSet::LevelAfter(0), "Level1.txt"},
        {LevelSet::LevelAfter(41), "Level42.txt"},
        {LevelSet::LevelAfter(-2), "Level-1.txt"},
        {LevelSet::LevelAfter(INT_MAX), "Level-2147483648.txt"},
        {LevelSet::CountdownPicture(3), "cas3.bmp"},
        {LevelSet::CountdownPicture(1), "cas1.bmp"},
        {LevelSet::TypedNumberOf("level02.txt"), "02"},
        {LevelSet::TypedNumberOf("level.txt"), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
    EXPECT_TRUE(LevelSet::IsCountdownPicture("CAS2.bmp"));
    EXPECT_FALSE(LevelSet::IsCountdownPicture("cas4.bmp"));
    EXPECT_EQ(LevelSet::Cues().size(), 6u);
}

TEST(LevelSetNames, TheNumberIsTheNameWithoutItsFirstFiveAndLastFourCharacters) {
    EXPECT_EQ(LevelSet::NumberOf("level1.txt"), 1);
    EXPECT_EQ(LevelSet::NumberOf("level0.txt"), 0);
    EXPECT_EQ(LevelSet::NumberOf("Level12.txt"), 12);
    EXPECT_EQ(LevelSet::NumberOf("abcde  7wxyz"), 7);
    struct Case {
        const char* name;
        const char* text;
    };
    const Case failures[] = {
        {"levelxyz.txt", "xyz"},
        {"level.txt", ""},
        {"lvl.txt", ""},
        {"", ""},
        {"level1.txt ", "1."},
        {"level 1 .txt", " 1 "},
        {"levels/level1.txt", "s/level1"},
    };
    for (const Case& c : failures) {
        try {
            LevelSet::NumberOf(c.name);
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.what(), "'" + std::string(c.text) + "' is not a valid integer value");
        }
    }
}

TEST(LevelSetNames, OnlyLevelNamesHaveANumberTheGameReaches) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> number;
    };
    const Case cases[] = {
        {"level3.txt", 3},
        {"LEVEL3.TXT", 3},
        {"level03.txt", 3},
        {"level0.txt", 0},
        {"level.txt", std::nullopt},
        {"levelx.txt", std::nullopt},
        {"lvl3.txt", std::nullopt},
        {"level3.bmp", std::nullopt},
        {"stage3.txt", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelSet::NumberIfLevelName(c.name), c.number) << c.name;
    }
}

TEST(LevelSetFiles, AreFoundInTheSetsFolderWhateverTheirCase) {
    const TempDir folder{TempDir::Aside{}};
    const LevelSet set(folder.Path().string());
    folder.Put("LEVEL0.TXT", LevelText{"Back.BMP"}.Contents());
    folder.Put("back.bmp", SolidBmp24(4, 4, 0x00FFFFFF));
    std::filesystem::create_directory(folder.Path() / "level1.txt");

    EXPECT_TRUE(set.Has("level0.txt"));
    EXPECT_FALSE(set.Has("level1.txt")); // a folder is no level
    EXPECT_FALSE(set.Has("level2.txt"));
    EXPECT_FALSE(set.Has(""));
    EXPECT_EQ(set.ReadLevel("level0.txt").Document.Background, "Back.BMP");
    EXPECT_EQ(set.Picture("Back.BMP").Width(), 4);
    // A failure names the picture as the level names it, not as the path tried.
    try {
        set.Picture("cas3.bmp");
        ADD_FAILURE() << "loaded a missing picture";
    } catch (const EFOpenError& error) {
        EXPECT_STREQ(error.what(), "Cannot open file cas3.bmp");
    }
    // An absolute name is taken as it stands.
    EXPECT_EQ(set.PathOf("/elsewhere/x.bmp"), "/elsewhere/x.bmp");
}

// A game on a set in a folder of its own, with the working folder somewhere else entirely:
// the next level is found whatever its case, named with its capital L, up to the last one.
TEST(LevelSetFiles, AGamePlaysItsSetFromAnyWorkingFolder) {
    const TempDir folder{TempDir::Aside{}};
    for (const char* name :
         {"back.bmp", "food.bmp", "player.bmp", "enemy.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        folder.Put(name, SolidBmp24(10, 10, 0x00123456));
    }
    folder.Put("level0.txt", LevelText{}.Contents());
    folder.Put("level1.txt", LevelText{"back.bmp", 1}.Contents());
    folder.Put("level2.txt", LevelText{"back.bmp", 1}.Contents());
    ASSERT_FALSE(std::filesystem::exists("level0.txt"));

    long long now = 0;
    SimulatedTimer timer1{GameTickMs, now};
    SimulatedTimer start{CountdownTickMs, now};
    RecordingWindow window;
    ScriptedBoxes boxes;
    RecordingSounds sounds;
    std::unique_ptr<THra> game;
    GameFlow flow(game, {window, window, timer1, start, boxes, sounds, nullptr,
                         std::make_shared<const LevelSet>(folder.Path().string())});
    flow.FormCreate();
    ASSERT_TRUE(boxes.shown.empty());
    flow.NewGameClick();
    for (const char* next : {"Level2.txt", "Level3.txt"}) {
        for (int second = 0; second < 3; ++second) {
            flow.StartTimer();
        }
        game->Foods[0]->X = 300;
        game->Foods[0]->Y = 300;
        flow.plochaMouseMove(300, 300);
        ASSERT_FALSE(window.memo.empty());
        EXPECT_EQ(window.memo.back(), next);
    }
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Level Completed!!!");
    EXPECT_FALSE(boxes.shown[1].error);
    EXPECT_EQ(game->Phase, phase::Intro);
}
