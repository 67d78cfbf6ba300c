// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "engine/LevelSet.h"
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

constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();
constexpr TColor clGreen = 0x0000FF00;
constexpr TColor clBlue = 0x00FF0000;

// A game record playing a set in a folder of its own. The standard level has three 20 by 20
// foods, told apart by their values: A (1) at (0, 0), B (10) at (40, 0) and C (100) at (0, 40).
class PlayerMove : public ::testing::Test {
protected:
    PlayerMove() {
        for (const char* name : {"blank.bmp", "cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
            dir.Put(name, "");
        }
        game.Levels = std::make_shared<const LevelSet>(dir.Path().string());
        canvas.OnChange = [this] { ++drawings; };
    }

    TFood& AddFood(std::int32_t X, std::int32_t Y, std::int32_t Value, int Width = 20,
                   int Height = 20) {
        auto food = std::make_unique<TFood>(X, Y, blank);
        food->Bitmap = Picture(Width, Height, clGreen);
        food->Value = Value;
        game.Foods.push_back(std::move(food));
        return *game.Foods.back();
    }

    void AddFoodsABC() {
        AddFood(0, 0, 1);
        AddFood(40, 0, 10);
        AddFood(0, 40, 100);
    }

    THrac& SetPlayer(int Width = 20, int Height = 20) {
        game.Player = std::make_unique<THrac>(200, 200, blank);
        game.Player->Bitmap = Picture(Width, Height, clBlue);
        return *game.Player;
    }

    // The values of the foods still on the field, in array order.
    std::vector<std::int32_t> FoodValues() const {
        std::vector<std::int32_t> values;
        for (const auto& food : game.Foods) {
            values.push_back(food ? food->Value : -1);
        }
        return values;
    }

    TempDir dir{TempDir::Aside{}};
    const std::string blank = (dir.Path() / "blank.bmp").string();
    TCanvas canvas{400, 400};
    THra game{3, 5, &canvas};
    int drawings = 0;
};

using Values = std::vector<std::int32_t>;

TEST_F(PlayerMove, EatsInScanOrderAndMovesTheLastFoodIntoTheGap) {
    struct EatCase {
        const char* what;
        std::int32_t x, y;
        int size;
        Values left;
        std::int32_t points;
        bool cleared;
    };
    const EatCase cases[] = {
        {"touching nothing", 200, 200, 20, {1, 10, 100}, 5, false},
        // A goes, C takes its slot; B at index 1 is still tested and goes too.
        {"touching A and B", 20, 0, 20, {100}, 5 + 1 + 10, false},
        // A goes, C takes its slot and is passed over in this call.
        {"touching A and C", 0, 20, 20, {100, 10}, 5 + 1, false},
        {"touching C alone", 0, 60, 20, {1, 10}, 5 + 100, false},
        // Touching all three still leaves C, moved into A's slot, for the next call.
        {"touching all three", 0, 0, 60, {100}, 5 + 1 + 10, false},
    };
    for (const EatCase& c : cases) {
        game.Foods.clear();
        game.Points = 5;
        game.Phase = phase::Play;
        AddFoodsABC();
        SetPlayer(c.size, c.size);
        bool cleared = false;
        game.MovePlayer(c.x, c.y, cleared);
        EXPECT_EQ(game.Player->X, c.x) << c.what;
        EXPECT_EQ(game.Player->Y, c.y) << c.what;
        EXPECT_EQ(FoodValues(), c.left) << c.what;
        EXPECT_EQ(game.Points, c.points) << c.what;
        EXPECT_EQ(cleared, c.cleared) << c.what;
    }
}

TEST_F(PlayerMove, FoodPassedOverIsEatenByTheNextMoveAndClearsTheLevel) {
    game.Phase = phase::Play;
    AddFoodsABC();
    SetPlayer();
    bool cleared = false;
    game.MovePlayer(0, 20, cleared); // A and C touch; C is left over
    ASSERT_EQ(FoodValues(), (Values{100, 10}));
    game.MovePlayer(0, 20, cleared);
    EXPECT_EQ(FoodValues(), (Values{10}));
    EXPECT_EQ(game.Points, 5 + 1 + 100);
    EXPECT_FALSE(cleared);
    game.MovePlayer(40, 20, cleared); // B, the last food
    EXPECT_TRUE(game.Foods.empty());
    EXPECT_EQ(game.Points, 5 + 1 + 100 + 10);
    EXPECT_TRUE(cleared);
}

// Play and the grace after a lost life eat and report; the countdown and the intro do not.
// The player follows the mouse and the scene is drawn in every phase.
TEST_F(PlayerMove, EatsAndReportsOnlyInPlayAndGrace) {
    struct PhaseCase {
        std::int32_t phase;
        bool eats;
    };
    const PhaseCase cases[] = {{phase::Play, true}, {phase::Grace, true}, {1, false},
                               {2, false},          {3, false},           {phase::Intro, false}};
    for (const PhaseCase& c : cases) {
        for (bool withFood : {true, false}) {
            game.Foods.clear();
            game.Points = 5;
            game.Phase = c.phase;
            if (withFood) {
                AddFood(50, 50, 7);
            }
            SetPlayer();
            drawings = 0;
            bool cleared = false;
            game.MovePlayer(55, 45, cleared);
            EXPECT_EQ(game.Player->X, 55) << "phase " << c.phase;
            EXPECT_EQ(game.Player->Y, 45) << "phase " << c.phase;
            EXPECT_EQ(game.Foods.empty(), withFood ? c.eats : true) << "phase " << c.phase;
            EXPECT_EQ(game.Points, withFood && c.eats ? 12 : 5) << "phase " << c.phase;
            EXPECT_EQ(cleared, c.eats) << "phase " << c.phase << (withFood ? "" : ", no food");
            EXPECT_GT(drawings, 0) << "phase " << c.phase;
        }
    }
}

TEST_F(PlayerMove, AFlagAlreadyTrueStaysTrue) {
    for (std::int32_t phaseValue : {phase::Play, phase::Intro}) {
        game.Foods.clear();
        game.Phase = phaseValue;
        AddFoodsABC();
        SetPlayer();
        bool cleared = true;
        game.MovePlayer(300, 300, cleared);
        EXPECT_TRUE(cleared) << "phase " << phaseValue;
    }
}

TEST_F(PlayerMove, PointsWrapAroundTheIntegerRange) {
    struct WrapCase {
        std::int32_t points, value, after;
    };
    const WrapCase cases[] = {{MaxInt, 1, MinInt}, {MinInt, -1, MaxInt}, {MaxInt, MaxInt, -2}};
    for (const WrapCase& c : cases) {
        game.Foods.clear();
        game.Phase = phase::Play;
        game.Points = c.points;
        AddFood(0, 0, c.value);
        SetPlayer();
        bool cleared = false;
        game.MovePlayer(0, 0, cleared);
        EXPECT_EQ(game.Points, c.after) << c.points << " + " << c.value;
    }
}

// Positions outside the field are used unchanged: the whole box takes part in the test.
TEST_F(PlayerMove, WorksOutsideTheField) {
    game.Phase = phase::Play;
    AddFood(-30, 405, 3);
    AddFood(390, 390, 4);
    SetPlayer();
    bool cleared = false;
    game.MovePlayer(-15, 395, cleared);
    EXPECT_EQ(game.Player->X, -15);
    EXPECT_EQ(game.Player->Y, 395);
    EXPECT_EQ(FoodValues(), (Values{4}));
}

TEST_F(PlayerMove, DrawsThePlayerAtItsNewPlace) {
    SetPlayer();
    bool cleared = false;
    game.MovePlayer(300, 100, cleared);
    EXPECT_EQ(canvas.Pixels(305, 105), clBlue);
    EXPECT_EQ(canvas.Pixels(205, 205), clWhite);
}

// A level that failed to load can leave a record without a player, or slots without food.
TEST_F(PlayerMove, WithoutAPlayerNothingIsEatenOrReported) {
    game.Phase = phase::Play;
    AddFood(0, 0, 1);
    bool cleared = false;
    game.MovePlayer(0, 0, cleared);
    EXPECT_EQ(FoodValues(), (Values{1}));
    EXPECT_EQ(game.Points, 5);
    EXPECT_GT(drawings, 0);

    game.Foods.clear();
    game.MovePlayer(0, 0, cleared);
    EXPECT_FALSE(cleared);
}

TEST_F(PlayerMove, EmptySlotsAreSkippedAndHoldNoFood) {
    game.Phase = phase::Play;
    game.Foods.push_back(nullptr);
    AddFood(0, 0, 1);
    game.Foods.push_back(nullptr);
    AddFood(200, 200, 2);
    SetPlayer();
    bool cleared = false;
    game.MovePlayer(0, 0, cleared);
    EXPECT_EQ(FoodValues(), (Values{-1, 2, -1}));
    EXPECT_EQ(game.Points, 6);
    EXPECT_FALSE(cleared);

    game.MovePlayer(200, 200, cleared);
    EXPECT_EQ(FoodValues(), (Values{-1, -1}));
    EXPECT_EQ(game.Points, 8);
    EXPECT_TRUE(cleared) << "only empty slots are left";
}

} // namespace
