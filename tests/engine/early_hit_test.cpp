// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// An enemy that reaches the player's start right after the countdown costs a life before the
// player has moved: the check flies each enemy by the game's own tick to find it, and the
// editor never gives a new enemy such a heading.

#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "engine/LevelEditor.h"
#include "engine/LevelLoader.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TColor Key = 0x00FF00FF;

// A figure on a ground of the transparent colour, as an author draws a sprite.
std::string Sprite() {
    std::vector<TColor> pixels(20 * 20, Key);
    for (std::size_t y = 2; y < 18; ++y) {
        for (std::size_t x = 2; x < 18; ++x) {
            pixels[y * 20 + x] = 0x000000FF;
        }
    }
    return Bmp24(20, 20, pixels);
}

void WritePictures(const TempDir& Dir) {
    WriteBmp24((Dir.Path() / "ice.bmp").string(), 400, 400, 0x00FF0000);
    for (const char* name :
         {"food.bmp", "player.bmp", "enemy.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        Dir.Put(name, Sprite());
    }
}

} // namespace

// Sprites of 20 by 20 hit when their centres are 20 apart or less: with the player at
// 200,200, an enemy level with it touches from x 180 to 220.
TEST(EarlyHit, FlownThroughTheCountdownIntoPlay) {
    const TempDir dir(TempDir::Aside{});
    WritePictures(dir);
    const TBitmap enemy = LevelSet(dir.Path().string()).Picture("enemy.bmp");
    struct Case {
        LevelEnemy enemy;
        int tick; // of play, 0 for none within two seconds
    };
    for (const Case& c : {
             Case{{0, 200, 90, 1}, 30},   // at x 180 after 180 ticks
             Case{{200, 0, 180, 1}, 30},  // the same, downwards
             Case{{360, 200, 270, 1}, 1}, // arrives at tick 140 and is still there at 151
             Case{{40, 40, 135, 2}, 1},   // from the corner: 1 pixel a tick each way
             Case{{300, 200, 270, 1}, 0}, // passes during the countdown, far when play starts
             Case{{0, 200, 90, 2}, 0},    // likewise, and back only after 270 ticks
             Case{{0, 200, 0, 1}, 0},     // never comes near
             Case{{200, 200, 0, 0}, 1},   // never moves off the start
         }) {
        EXPECT_EQ(EarlyHit(c.enemy, enemy, 20, 20), c.tick)
            << c.enemy.X << "," << c.enemy.Y << " heading " << c.enemy.Angle << " speed "
            << c.enemy.Speed;
    }
}

// The check says it on the enemy's line, in seconds of play: --check of the file, and the
// editor's check the same whether it flies the enemies afresh or remembers them from the check
// before.
TEST(EarlyHit, CheckWarnsOnTheEnemysLine) {
    const TempDir dir(TempDir::Aside{});
    WritePictures(dir);
    const std::string file = dir.Put(
        "level1.txt", LevelText{"ice.bmp", 1, {{0, 300, 45, 1}, {40, 40, 135, 2}}}.Contents());
    const std::string folder = dir.Path().string();
    const LevelDocument document = ReadLevelFile(file).Document;
    CheckMemory memory;
    for (const LevelCheckResult& check :
         {CheckLevel(file), CheckLevel(document, folder, "level1.txt", &memory),
          CheckLevel(document, folder, "level1.txt", &memory)}) {
        ASSERT_TRUE(check.Loaded) << check.Failure.Text.Composed();
        std::string all;
        for (const LevelFinding& warning : check.Warnings) {
            all += warning.Text.Composed() + "\n";
        }
        ASSERT_EQ(check.Warnings.size(), 1u) << all;
        EXPECT_EQ(check.Warnings[0].Line, 8);
        EXPECT_EQ(check.Warnings[0].Enemy, 2u);
        EXPECT_EQ(check.Warnings[0].Text.Composed(),
                  "enemy 2 reaches the player's start (200,200) 0.02 s into play, right after "
                  "the countdown: a player who has not moved yet loses a life");
    }
}

// Enemies put down anywhere get a heading that keeps them off the start, with none selected
// and with one selected whose heading would aim them at it; the plain default, and the
// selected one's heading copied as it is, would send many straight at it.
TEST(EarlyHit, NewEnemiesNeverAimAtTheStart) {
    const TempDir dir(TempDir::Aside{});
    WritePictures(dir);
    const TBitmap picture = LevelSet(dir.Path().string()).Picture("enemy.bmp");
    const auto hitsEarly = [&](const LevelEnemy& E) { return EarlyHit(E, picture, 20, 20) > 0; };
    LevelEditor editor((dir.Path() / "level1.txt").string());
    const std::size_t model = editor.AddEnemy(0, 0);
    editor.TurnEnemy(model, 45);
    editor.SetSpeed(model, 3);
    int aimed = 0;
    int copiedAimed = 0;
    for (int y = 0; y <= 380; y += 20) {
        for (int x = 0; x <= 380; x += 20) {
            editor.Select(std::nullopt);
            std::size_t added = editor.AddEnemy(x, y, hitsEarly);
            aimed += hitsEarly({x, y, NewEnemyAngle, NewEnemySpeed});
            EXPECT_FALSE(hitsEarly(editor.Document().Enemies[added])) << x << "," << y;

            editor.Select(model);
            added = editor.AddEnemy(x, y, hitsEarly);
            const bool copied = hitsEarly({x, y, 45, 3});
            copiedAimed += copied;
            EXPECT_FALSE(hitsEarly(editor.Document().Enemies[added])) << x << "," << y;
            EXPECT_EQ(editor.Document().Enemies[added].Speed, 3);
            if (!copied) {
                EXPECT_EQ(editor.Document().Enemies[added].Angle, 45) << x << "," << y;
            }
        }
    }
    // The test places enemies where the old ways would hit.
    EXPECT_GT(aimed, 4);
    EXPECT_GT(copiedAimed, 4);
}
