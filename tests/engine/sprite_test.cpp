// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr TColor Red = 0x000000FF;
constexpr TColor Blue = 0x00FF0000;

// A Width by Height figure of Colour on a white key: the bottom-left pixel is white.
std::string Figure(int Width, int Height, TColor Colour) {
    return KeyedBmp24(Width, Height, Colour, clWhite);
}

} // namespace

TEST(Sprite, LoadsItsPictureMarkedTransparentAtItsPosition) {
    const TempDir dir(TempDir::Aside{});
    const std::string hrac = dir.Put("hrac.bmp", Figure(3, 2, Red));
    // Negative coordinates are kept as given; the sprite is not clamped to the field.
    const THrac player(-7, 12, hrac);
    EXPECT_EQ(player.X, -7);
    EXPECT_EQ(player.Y, 12);
    ASSERT_TRUE(player.Bitmap);
    EXPECT_EQ(player.Bitmap->Width(), 3);
    EXPECT_EQ(player.Bitmap->Height(), 2);
    // The loaded bitmap is already marked transparent, with no further call after construction.
    EXPECT_TRUE(player.Bitmap->Transparent);

    // Heading 370 and speed -4 are stored unchanged: nothing is reduced or checked when an enemy
    // is built.
    const TEnemi enemy(1, 2, 370, -4, hrac);
    EXPECT_EQ(enemy.X, 1);
    EXPECT_EQ(enemy.Y, 2);
    EXPECT_EQ(enemy.Angle, 370);
    EXPECT_EQ(enemy.Speed, -4);
    EXPECT_TRUE(enemy.Bitmap->Transparent);
}

TEST(Sprite, FoodFromOneFileHasAPictureEachAndNoValueYet) {
    const TempDir dir(TempDir::Aside{});
    const std::string food = dir.Put("food.bmp", Figure(4, 5, Blue));
    std::vector<std::unique_ptr<TFood>> foods;
    for (int i = 0; i < 3; ++i) {
        // Three foods come from one file, yet each loads its own bitmap, which the pointer
        // comparison below checks.
        foods.push_back(std::make_unique<TFood>(i, i, food));
    }
    for (std::size_t i = 0; i < foods.size(); ++i) {
        // Value starts at 0 until something assigns it.
        EXPECT_EQ(foods[i]->Value, 0);
        EXPECT_EQ(foods[i]->Bitmap->Width(), 4);
        EXPECT_EQ(foods[i]->Bitmap->Height(), 5);
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(foods[i]->Bitmap.get(), foods[j]->Bitmap.get());
        }
    }
}

TEST(Sprite, ZeroByteFileGivesAnEmptySpriteThatDrawsNothing) {
    const TempDir dir(TempDir::Aside{});
    const std::string empty = dir.Put("empty.bmp", "");
    // A zero-byte file loads without failure, as a 0 by 0 bitmap.
    const TFood food(0, 0, empty);
    EXPECT_EQ(food.Bitmap->Width(), 0);
    EXPECT_EQ(food.Bitmap->Height(), 0);
    TCanvas canvas(4, 4);
    food.Draw(canvas);
    // All 16 pixels of the 4 by 4 canvas stay white after the draw.
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(canvas.Pixels(i % 4, i / 4), clWhite);
    }
}

TEST(Sprite, FailsWhenItsPictureCannotBeLoaded) {
    struct Case {
        std::string name;
        std::string bytes;   // no file is written when empty
        std::string message; // empty: the file cannot be opened, named as it was given
    };
    const Case cases[] = {
        {"missing.bmp", "", ""},
        {"pics/Missing.bmp", "", ""},
        {"", "", ""},
        {"text.bmp", "not a picture at all", "Bitmap image is not valid"},
        {"short.bmp", "BM", "Stream read error"},
    };
    for (const Case& c : cases) {
        const TempDir dir(TempDir::Aside{});
        // An empty name is passed as it is, so its message reads "Cannot open file " with nothing
        // after it; any other name becomes a path in the folder.
        const std::string file = c.name.empty() ? c.name : (dir.Path() / c.name).string();
        // The missing cases write no file, so opening fails and the message names the path as it
        // was given.
        if (!c.bytes.empty()) {
            dir.Put(c.name, c.bytes);
        }
        try {
            THrac sprite(0, 0, file);
            ADD_FAILURE() << "no failure for '" << c.name << "'";
        } catch (const Exception& error) {
            // Other failures carry the loader's own text instead of the file name: text bytes fail
            // as not valid, and two bytes fail as a short read.
            EXPECT_EQ(std::string(error.what()),
                      c.message.empty() ? "Cannot open file " + file : c.message);
        }
    }
}

// The player at (-10, 390) with a 20 by 20 figure: only its top-right quarter lands on the field.
TEST(Sprite, DrawsOnlyItsPartInsideTheCanvas) {
    const TempDir dir(TempDir::Aside{});
    const std::string hrac = dir.Put("hrac.bmp", Figure(20, 20, Red));
    const THrac player(-10, 390, hrac);
    // A canvas of FieldSize on each side clips the part of the sprite left of 0 and below its last
    // row.
    TCanvas canvas(FieldSize, FieldSize);
    player.Draw(canvas);
    for (int y = 385; y < FieldSize; ++y) {
        for (int x = 0; x < 15; ++x) {
            // Columns 0..9 from row 390 down are the figure's visible quarter; rows 385..389 above
            // it stay white.
            const bool inside = x < 10 && y >= 390;
            EXPECT_EQ(canvas.Pixels(x, y), inside ? Red : clWhite) << x << "," << y;
        }
    }
}
