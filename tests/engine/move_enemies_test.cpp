// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "engine/LevelSet.h"
#include "platform/Errors.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/engine/KeyedPicture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The ends of the 32-bit range, used to show that folds and mirrors wrap while a move that leaves
// the range fails.
constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();
// Enemies are drawn in this colour and the player in clBlue, so a pixel read back from the canvas
// tells which sprite covers it.
constexpr TColor clRed = 0x000000FF;
constexpr TColor clBlue = 0x00FF0000;

// A game record playing a set in a folder of its own, with enemies and a player of any size.
// Sprites load an empty picture file and then get a picture made in memory.
class EnemyFlight : public ::testing::Test {
protected:
    // Writes zero-byte files so every sprite can be built from blank.bmp before its bitmap is
    // replaced.
    EnemyFlight() {
        for (const char* name : {"blank.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
            dir.Put(name, "");
        }
        game.Levels = std::make_shared<const LevelSet>(dir.Path().string());
        // Every change to the canvas bumps drawings, so a test that resets it to 0 can tell
        // whether MoveEnemies drew the scene at all.
        canvas.OnChange = [this] { ++drawings; };
    }

    // Builds an enemy from the empty file, swaps in a Width by Height picture and hands ownership
    // to game.Enemies; the 20 by 20 default gives the band 0..380.
    TEnemi& AddEnemy(std::int32_t X, std::int32_t Y, std::int32_t Angle, std::int32_t Speed,
                     int Width = 20, int Height = 20, TColor Color = clRed) {
        auto enemy = std::make_unique<TEnemi>(X, Y, Angle, Speed, blank);
        enemy->Bitmap = Picture(Width, Height, Color);
        game.Enemies.push_back(std::move(enemy));
        // The reference points at the heap object owned by the unique_ptr, so it survives later
        // push_backs but dies with game.Enemies.clear(); loops therefore take a new one per case.
        return *game.Enemies.back();
    }

    THrac& SetPlayer(std::int32_t X, std::int32_t Y, int Width = 20, int Height = 20) {
        // Replaces any earlier player; as the hit cases show, its 20 by 20 picture acts as a
        // circle of radius 10.
        game.Player = std::make_unique<THrac>(X, Y, blank);
        game.Player->Bitmap = Picture(Width, Height, clBlue);
        return *game.Player;
    }

    // Members are built in declaration order: blank reads dir's path and game keeps &canvas, so
    // dir and canvas must stay above them.
    TempDir dir{TempDir::Aside{}};
    const std::string blank = (dir.Path() / "blank.bmp").string();
    TCanvas canvas{400, 400};
    THra game{3, 0, &canvas};
    int drawings = 0;
};

struct Place {
    std::int32_t X, Y, Angle;
};

struct FlightCase {
    const char* what;
    std::int32_t x, y, angle, speed;
    int width, height;
    std::vector<Place> ticks; // where the enemy is after each tick
};

// Pictures are 20 by 20 (band 0..380 on both axes) unless a case says otherwise.
// clang-format off
const FlightCase flightCases[] = {
    {"heading 90",  100, 100,  90, 5, 20, 20, {{105, 100,  90}}},
    {"heading 0",   100, 100,   0, 5, 20, 20, {{100,  95,   0}}},
    {"heading 180", 100, 100, 180, 5, 20, 20, {{100, 105, 180}}},
    {"heading 270", 100, 100, 270, 5, 20, 20, {{ 95, 100, 270}}},
    {"right edge",  378, 100,  90, 5, 20, 20, {{377, 100, 270}}},
    {"left edge",     3, 100, 270, 5, 20, 20, {{  2, 100,  90}}},
    {"top edge",    100,   3,   0, 5, 20, 20, {{100,   2, 180}}},
    {"bottom edge", 100, 378, 180, 5, 20, 20, {{100, 377,   0}}},
    {"corner: right then top", 375, 5, 45, 10, 20, 20, {{378, 2, 225}}},
    {"halves go to even, 100.5 -> 100", 100, 200, 30, 1, 20, 20,
     {{100, 199, 30}, {100, 198, 30}, {100, 197, 30}}},
    {"halves go to even, 101.5 -> 102", 101, 200, 30, 1, 20, 20,
     {{102, 199, 30}, {102, 198, 30}, {102, 197, 30}}},
    // sin 30 degrees times the largest speed is 1073741823.5 only in extended precision;
    // in double precision it falls just short of the half and rounds down.
    {"extended precision keeps the half", 0, 0, 30, MaxInt, 20, 20,
     {{760 - 1073741824, 760 - 1859775393, 210}}},
    {"fractions are not carried over", 100, 200, 10, 1, 20, 20,
     {{100, 199, 10}, {100, 198, 10}, {100, 197, 10}}},
    {"on the right end of the band",       380, 100,  0, 5, 20, 20, {{380,  95,  0}}},
    {"on the bottom end of the band",      100, 380, 90, 5, 20, 20, {{105, 380, 90}}},
    {"on the top-left corner of the band",   0,   0,  0, 0, 20, 20, {{  0,   0,  0}}},
    {"speed 0 outside the band", -10, 100, 90, 0, 20, 20, {{10, 100, 270}, {10, 100, 270}}},
    {"negative speed",           100, 100, 90, -5, 20, 20, {{95, 100, 90}}},
    {"negative speed bounces",     3, 100, 90, -5, 20, 20, {{2, 100, 270}, {7, 100, 270}}},
    {"heading -90 flies like 270", 100, 100, -90, 5, 20, 20, {{ 95, 100, -90}}},
    {"heading 450 flies like 90",  100, 100, 450, 5, 20, 20, {{105, 100, 450}}},
    {"a side bounce keeps the heading out of range", 3, 100, -90, 5, 20, 20, {{2, 100, 450}}},
    {"a top bounce brings it into range",          100,   3, -360, 5, 20, 20, {{100, 2, 180}}},
    {"wider than the field", 0, 100, 90, 5, 500, 20,
     {{-205, 100, 270}, {-410, 100, 90}, {-605, 100, 270}, {-810, 100, 90}}},
    {"taller than the field", 100, 0, 180, 5, 20, 500,
     {{100, -205, 0}, {100, -410, 180}, {100, -605, 0}}},
    {"overshoot folds once per end", 10, 100, 90, 1000, 20, 20,
     {{-250, 100, 270}, {-490, 100, 90}}},
    {"empty picture: band 0..400", 400, 400, 135, 0, 0, 0, {{400, 400, 135}}},
};
// clang-format on

TEST_F(EnemyFlight, MovesBouncesAndFoldsTickByTick) {
    // Each case starts from an empty enemy list. As the cases show, a tick adds sin(angle) * speed
    // to X and subtracts cos(angle) * speed from Y, rounding the sum half to even: from 101 at
    // heading 30 and speed 1, X becomes 101.5 and then 102, while from 100 it stays 100; no
    // fraction is kept for the next tick.
    for (const FlightCase& c : flightCases) {
        game.Enemies.clear();
        TEnemi& enemy = AddEnemy(c.x, c.y, c.angle, c.speed, c.width, c.height);
        int tick = 0;
        for (const Place& expected : c.ticks) {
            ++tick;
            bool hit = false;
            game.MoveEnemies(hit);
            // Below 0 a coordinate becomes -x, above 400 minus the picture size it becomes 2 *
            // (400 - W) - x, and both can happen in one tick: 10 + 1000 = 1010 folds to 760 - 1010
            // = -250, and on the next tick -1250 folds to 1250 and then to -490.
            EXPECT_EQ(enemy.X, expected.X) << c.what << ", tick " << tick;
            EXPECT_EQ(enemy.Y, expected.Y) << c.what << ", tick " << tick;
            // Each axis mirrors the heading once even when its coordinate folds at both ends:
            // going from -1250 to -490 leaves heading 270 at 90.
            EXPECT_EQ(enemy.Angle, expected.Angle) << c.what << ", tick " << tick;
            EXPECT_EQ(enemy.Speed, c.speed) << c.what;
        }
    }
}

// With speed 0 an enemy outside its band only turns and folds, which shows each mirror alone.
TEST_F(EnemyFlight, MirrorsTheHeadingAtEachEdge) {
    struct Turn {
        std::int32_t from, to;
    };
    // A side fold turns heading a into 360 - a, left unreduced and wrapping in 32 bits: 360 -
    // MinInt is 2147484008, which wraps to -2147483288.
    const Turn sideways[] = {{0, 360},
                             {90, 270},
                             {300, 60},
                             {-100, 460},
                             {360, 0},
                             {MinInt, -2147483288},
                             {MaxInt, -2147483287},
                             {-2147483289, -2147483647}};
    // A top or bottom fold turns a into 180 - a, brought into 0..359: 180 - 1000 = -820, plus 1080
    // gives 260.
    const Turn upDown[] = {{0, 180},      {45, 135},     {90, 90},         {180, 0},
                           {270, 270},    {300, 240},    {-100, 280},      {1000, 260},
                           {MaxInt, 309}, {MinInt, 308}, {2147483348, 352}};
    for (const Turn& t : sideways) {
        game.Enemies.clear();
        // Speed 0 at X = -10 moves nothing, so only the left fold acts: X becomes 10 and the
        // heading is mirrored once.
        TEnemi& enemy = AddEnemy(-10, 100, t.from, 0);
        bool hit = false;
        game.MoveEnemies(hit);
        EXPECT_EQ(enemy.Angle, t.to) << "left edge, heading " << t.from;
        EXPECT_EQ(enemy.X, 10) << "heading " << t.from;
    }
    for (const Turn& t : upDown) {
        game.Enemies.clear();
        // Y = 390 lies past the band's end at 380, so Y folds to 2 * 380 - 390 = 370 with only the
        // bottom mirror applied.
        TEnemi& enemy = AddEnemy(100, 390, t.from, 0);
        bool hit = false;
        game.MoveEnemies(hit);
        EXPECT_EQ(enemy.Angle, t.to) << "bottom edge, heading " << t.from;
        EXPECT_EQ(enemy.Y, 370) << "heading " << t.from;
    }
}

// Integer steps at the ends of the 32-bit range wrap as 32-bit arithmetic does.
TEST_F(EnemyFlight, FoldsAtTheEndsOfTheIntegerRangeWrap) {
    // The lowest coordinate has no positive mirror: it stays where it is.
    TEnemi& lowest = AddEnemy(MinInt + 5, 100, 90, -5);
    // The largest coordinate still fits and folds back far to the left.
    TEnemi& highest = AddEnemy(MaxInt - 5, 100, 90, 5);
    // 2 * (400 - W) leaves the 32-bit range for a picture this wide.
    TEnemi& widest = AddEnemy(0, 100, 90, 0, MaxInt, 0);
    // The lowest coordinate reached from above by a move that still fits.
    TEnemi& top = AddEnemy(100, MinInt + 5, 0, 5);
    bool hit = false;
    game.MoveEnemies(hit);
    // MinInt + 5 - 5 = MinInt folds to -MinInt, which wraps back to MinInt; it is not above 380,
    // so no second fold follows.
    EXPECT_EQ(lowest.X, MinInt);
    EXPECT_EQ(lowest.Angle, 270);
    EXPECT_EQ(highest.X, 760 - MaxInt);
    EXPECT_EQ(highest.Angle, 270);
    // The band ends at 400 - MaxInt, and 2 * (400 - MaxInt) = -4294966494 wraps to 802; X = 0 lies
    // above that end and folds to 802 - 0.
    EXPECT_EQ(widest.X, 802);
    EXPECT_EQ(widest.Angle, 270);
    // MinInt + 5 - 5 reaches MinInt, whose fold wraps to itself; the top mirror turns heading 0
    // into 180.
    EXPECT_EQ(top.Y, MinInt);
    EXPECT_EQ(top.Angle, 180);
}

TEST_F(EnemyFlight, HitsThePlayerOnlyInPlay) {
    struct PhaseCase {
        std::int32_t phase;
        bool hit;
    };
    // Only phase::Play reports a hit; the grace phase, the raw values 1 to 3 and the intro still
    // move the enemies without testing the player.
    const PhaseCase cases[] = {{phase::Play, true}, {phase::Grace, false}, {1, false}, {2, false},
                               {3, false},          {phase::Intro, false}};
    for (const PhaseCase& c : cases) {
        game.Enemies.clear();
        game.Phase = c.phase;
        SetPlayer(100, 100);
        TEnemi& enemy = AddEnemy(100, 100, 90, 5);
        // An enemy at 3 heading 270 folds to 2 and turns to 90 in every phase, so folding does not
        // depend on the phase.
        TEnemi& bouncing = AddEnemy(3, 100, 270, 5);
        bool hit = false;
        game.MoveEnemies(hit);
        EXPECT_EQ(hit, c.hit) << "phase " << c.phase;
        EXPECT_EQ(enemy.X, 105) << "phase " << c.phase;
        EXPECT_EQ(bouncing.X, 2) << "phase " << c.phase;
        EXPECT_EQ(bouncing.Angle, 90) << "phase " << c.phase;
    }
}

// The test uses the place after this tick's move and fold, with both circles' sizes.
TEST_F(EnemyFlight, HitTestUsesThePositionAfterTheMove) {
    struct HitCase {
        const char* what;
        std::int32_t playerX;
        std::int32_t x, y, angle, speed;
        int width, height;
        bool hit;
    };
    // The 20 by 20 player has centre playerX + 10 and radius 10. A move from 225 to 220 puts the
    // centres 20 apart, touching; 220 to 225 leaves them 25 apart. 395 folds to 365, 20 from 345;
    // -15 folds to 15, 35 from -20, though -15 itself would touch. The 40 by 10 picture at 215 has
    // centre 235, 25 from 210, beyond 10 + 5.
    const HitCase cases[] = {
        {"moves into contact", 200, 225, 100, 270, 5, 20, 20, true},
        {"moves out of contact", 200, 220, 100, 90, 5, 20, 20, false},
        {"folds into contact", 345, 195, 100, 90, 200, 20, 20, true},   // 395 folds to 365
        {"folds out of contact", -20, -10, 100, 270, 5, 20, 20, false}, // -15 folds to 15
        {"a 40 by 10 picture counts as a circle of radius 5", 200, 215, 105, 0, 0, 40, 10, false},
        {"a 10 by 10 picture, just touching", 200, 220, 105, 0, 0, 10, 10, true},
    };
    game.Phase = phase::Play;
    for (const HitCase& c : cases) {
        game.Enemies.clear();
        SetPlayer(c.playerX, 100);
        AddEnemy(c.x, c.y, c.angle, c.speed, c.width, c.height);
        bool hit = false;
        game.MoveEnemies(hit);
        EXPECT_EQ(hit, c.hit) << c.what;
    }
}

// Both enemies reach X = 100 on the player: the first hit does not stop the rest of the list from
// moving.
TEST_F(EnemyFlight, TwoHitsInOneTickMoveBothEnemies) {
    game.Phase = phase::Play;
    SetPlayer(100, 100);
    TEnemi& first = AddEnemy(95, 100, 90, 5);
    TEnemi& second = AddEnemy(105, 100, 270, 5);
    bool hit = false;
    game.MoveEnemies(hit);
    EXPECT_TRUE(hit);
    EXPECT_EQ(first.X, 100);
    EXPECT_EQ(second.X, 100);
}

// A true flag passed in stays true when no enemy touches: the call sets it on a hit but does not
// reset it.
TEST_F(EnemyFlight, NeverClearsTheFlag) {
    game.Phase = phase::Play;
    SetPlayer(300, 300);
    AddEnemy(100, 100, 90, 5);
    bool hit = true;
    game.MoveEnemies(hit);
    EXPECT_TRUE(hit);
}

TEST_F(EnemyFlight, DrawsTheSceneWithTheNewPositions) {
    game.Phase = phase::Play;
    AddEnemy(100, 100, 90, 50);
    bool hit = false;
    game.MoveEnemies(hit);
    // The enemy moved to 100 + 50 = 150, so (155, 105) lies inside its new picture and (105, 105),
    // in its old place, shows the background.
    EXPECT_EQ(canvas.Pixels(155, 105), clRed);
    EXPECT_EQ(canvas.Pixels(105, 105), clWhite);
}

TEST_F(EnemyFlight, WithoutEnemiesOnlyDraws) {
    // Run with the flag false and then true: with no enemies it comes back untouched, yet the
    // scene and the player are still drawn.
    for (bool before : {false, true}) {
        drawings = 0;
        game.Phase = phase::Play;
        SetPlayer(100, 100);
        bool hit = before;
        game.MoveEnemies(hit);
        EXPECT_EQ(hit, before);
        EXPECT_GT(drawings, 0);
        EXPECT_EQ(canvas.Pixels(105, 105), clBlue);
    }
}

// With no player set the enemy still moves and the scene is drawn, but no hit is reported even in
// play.
TEST_F(EnemyFlight, WithoutAPlayerMovesButNeverHits) {
    game.Phase = phase::Play;
    TEnemi& enemy = AddEnemy(100, 100, 90, 5);
    bool hit = false;
    game.MoveEnemies(hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(enemy.X, 105);
    EXPECT_GT(drawings, 0);
}

TEST_F(EnemyFlight, SkipsEmptySlots) {
    game.Phase = phase::Play;
    SetPlayer(100, 100);
    // Null slots in game.Enemies are passed over, and the enemy between them still moves.
    game.Enemies.push_back(nullptr);
    TEnemi& enemy = AddEnemy(200, 100, 90, 5);
    game.Enemies.push_back(nullptr);
    bool hit = false;
    game.MoveEnemies(hit);
    EXPECT_FALSE(hit);
    EXPECT_EQ(enemy.X, 205);
    EXPECT_GT(drawings, 0);
}

// A coordinate that leaves the 32-bit range stops the tick: that coordinate keeps its old
// value, nothing after it moves, and the scene is not drawn.
TEST_F(EnemyFlight, RangeFailureAbandonsTheRestOfTheTick) {
    struct RangeCase {
        const char* what;
        std::int32_t x, y, angle, speed;
        Place after;
    };
    // Each case overflows one coordinate: MaxInt - 2 + 7 (sin 45 * 10 rounds to 7), MinInt + 2 -
    // 5, MinInt + 3 - 7 after X has already gone from 100 to 107, MaxInt + 1 on Y at heading 180,
    // and 100 + sin 270 * MinInt = 100 + 2147483648.
    const RangeCase cases[] = {
        {"x past the top", MaxInt - 2, 100, 45, 10, {MaxInt - 2, 100, 45}},
        {"x past the bottom", MinInt + 2, 100, 270, 5, {MinInt + 2, 100, 270}},
        {"y past the bottom after x moved", 100, MinInt + 3, 45, 10, {107, MinInt + 3, 45}},
        {"y past the top", 100, MaxInt, 180, 1, {100, MaxInt, 180}},
        {"speed at its lowest", 100, 100, 270, MinInt, {100, 100, 270}},
    };
    for (const RangeCase& c : cases) {
        game.Enemies.clear();
        game.Phase = phase::Play;
        SetPlayer(100, 300);
        // This enemy moves from 95 to 100 onto the player at (100, 300) before the failing one, so
        // its move and its hit must survive the failure.
        TEnemi& earlier = AddEnemy(95, 300, 90, 5);
        TEnemi& failing = AddEnemy(c.x, c.y, c.angle, c.speed);
        // Listed after the failing enemy, so it must still be at X = 200 once the tick is
        // abandoned.
        TEnemi& later = AddEnemy(200, 200, 90, 5);
        drawings = 0;
        bool hit = false;
        try {
            game.MoveEnemies(hit);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const ERangeError& error) {
            EXPECT_STREQ(error.what(), "Range check error") << c.what;
        }
        EXPECT_EQ(failing.X, c.after.X) << c.what;
        EXPECT_EQ(failing.Y, c.after.Y) << c.what;
        EXPECT_EQ(failing.Angle, c.after.Angle) << c.what;
        EXPECT_EQ(earlier.X, 100) << c.what;
        EXPECT_TRUE(hit) << c.what << ": the earlier enemy's hit stays";
        EXPECT_EQ(later.X, 200) << c.what;
        EXPECT_EQ(drawings, 0) << c.what;
    }
}

} // namespace
