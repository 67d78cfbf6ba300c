// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

constexpr TColor Red = 0x000000FF;
constexpr TColor Green = 0x0000FF00;
constexpr TColor Blue = 0x00FF0000;
constexpr TColor Dirt = 0x00123456;
constexpr TColor BackgroundCorner = 0x00000099;

// A block of one colour whose bottom-left pixel is the white key.
std::vector<TColor> BlockColours(int Width, int Height, TColor Colour) {
    return KeyedColours(Width, Height, Colour, clWhite);
}

TBitmap Block(int Width, int Height, TColor Colour) {
    return TBitmap::FromColors(Width, Height, BlockColours(Width, Height, Colour));
}

// A picture whose every pixel has a colour of its own, so that where each one lands shows
// exactly where the picture was put. None of them is white.
TColor Gradient(int X, int Y) {
    return TColor(X) | (TColor(Y) << 12);
}

class SceneDrawing : public ::testing::Test {
protected:
    SceneDrawing() {
        TempDir::Write("empty.bmp", "");
        Dirty();
    }

    // Sprites get their pictures from memory: each is made from an empty file first.
    template <class Sprite> std::unique_ptr<Sprite> Make(int X, int Y, TBitmap Picture) {
        std::unique_ptr<Sprite> sprite;
        if constexpr (std::is_same_v<Sprite, TEnemi>) {
            sprite = std::make_unique<TEnemi>(X, Y, 45, 3, "empty.bmp");
        } else {
            sprite = std::make_unique<Sprite>(X, Y, "empty.bmp");
        }
        Picture.Transparent = true;
        *sprite->Bitmap = std::move(Picture);
        return sprite;
    }

    // Leaves something other than white everywhere, so that the ground has to be painted.
    void Dirty() {
        canvas.Brush.Color = Dirt;
        canvas.FillRect(0, 0, FieldSize, FieldSize);
    }

    std::vector<Pixel> Snapshot() const {
        return {canvas.Bits(), canvas.Bits() + FieldSize * FieldSize};
    }

    // A scene with every kind of thing in it, overlapping around (120, 120).
    void BuildScene() {
        // Its bottom-left colour is drawn like any other: the background is not transparent.
        std::vector<TColor> ground = BlockColours(300, 200, Green);
        ground[199 * 300] = BackgroundCorner;
        game.Background = std::make_unique<TBitmap>(TBitmap::FromColors(300, 200, ground));
        game.Player = Make<THrac>(100, 100, Block(30, 30, Red));
        game.Enemies.push_back(Make<TEnemi>(110, 110, Block(30, 30, 0x00000011)));
        game.Enemies.push_back(Make<TEnemi>(120, 120, Block(30, 30, 0x00000022)));
        game.Foods.push_back(Make<TFood>(125, 125, Block(30, 30, 0x00000033)));
        game.Foods.push_back(Make<TFood>(130, 130, Block(100, 100, 0x00000044)));
    }

    TempDir dir;
    TCanvas canvas{FieldSize, FieldSize};
    THra game{3, 0, &canvas};
};

} // namespace

TEST_F(SceneDrawing, StacksGroundBackgroundPlayerEnemiesFoodAndCountdown) {
    BuildScene();
    TempDir::Write("cas3.bmp", Bmp24(10, 10, BlockColours(10, 10, Blue)));
    game.Phase = 3;
    game.Draw();

    struct Sample {
        int x, y;
        TColor expected;
        const char* what;
    };
    const Sample samples[] = {
        {350, 350, clWhite, "ground outside the 300 by 200 background"},
        {310, 10, clWhite, "ground right of the background"},
        {10, 10, Green, "background"},
        {0, 199, BackgroundCorner, "background's bottom-left pixel"},
        {105, 105, Red, "player"},
        {100, 129, Green, "player's key pixel shows the background"},
        {115, 115, 0x00000011, "first enemy over the player"},
        {122, 122, 0x00000022, "second enemy over the first"},
        {127, 127, 0x00000033, "first food over the enemies"},
        {135, 135, 0x00000044, "second food over the first"},
        {190, 190, 0x00000044, "second food beside the countdown"},
        {200, 200, Blue, "countdown on top of everything"},
        {195, 195, Blue, "countdown's top-left corner"},
        {195, 204, 0x00000044, "countdown's key pixel shows the food"},
        {205, 205, 0x00000044, "just past the countdown"},
    };
    for (const Sample& s : samples) {
        EXPECT_EQ(canvas.Pixels(s.x, s.y), s.expected) << s.what;
    }
}

// Whatever the background's size, no pixel of the last scene is left: the ground is white
// wherever the background does not reach.
TEST_F(SceneDrawing, TheGroundShowsWhereverTheBackgroundLeavesTheFieldOpen) {
    struct Case {
        int width, height;
    };
    const Case cases[] = {{400, 400}, {420, 410}, {400, 399}, {399, 400}, {1, 1}, {0, 0}};
    for (const Case& c : cases) {
        Dirty();
        game.Background = std::make_unique<TBitmap>(
            TBitmap::FromColors(c.width, c.height, std::vector<TColor>(c.width * c.height, Green)));
        game.Draw();
        const std::vector<Pixel> scene = Snapshot();
        EXPECT_EQ(std::count(scene.begin(), scene.end(), ToPixel(Dirt)), 0)
            << c.width << " by " << c.height;
        const bool covers = c.width >= FieldSize && c.height >= FieldSize;
        EXPECT_EQ(canvas.Pixels(FieldSize - 1, FieldSize - 1), covers ? Green : clWhite)
            << c.width << " by " << c.height;
    }
}

// The countdown picture is centred on (200, 200) with division that drops the remainder.
TEST_F(SceneDrawing, CentresTheCountdownPicture) {
    struct Case {
        int width, height;
        int left, top;
    };
    const Case cases[] = {
        {101, 51, 150, 175},
        {100, 50, 150, 175},
        {500, 500, -50, -50},
        {1, 2, 200, 199},
    };
    for (const Case& c : cases) {
        std::vector<TColor> pixels;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                pixels.push_back(Gradient(x, y));
            }
        }
        TempDir::Write("cas2.bmp", Bmp24(c.width, c.height, pixels));
        game.Phase = 2;
        game.Draw();

        int wrong = 0;
        for (int y = 0; y < FieldSize; ++y) {
            for (int x = 0; x < FieldSize; ++x) {
                const int px = x - c.left;
                const int py = y - c.top;
                const bool covered = px >= 0 && px < c.width && py >= 0 && py < c.height &&
                                     !(px == 0 && py == c.height - 1);
                const TColor expected = covered ? Gradient(px, py) : clWhite;
                if (canvas.Pixels(x, y) != expected && ++wrong <= 3) {
                    ADD_FAILURE() << c.width << " by " << c.height << ": pixel " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << c.width << " by " << c.height;
    }
}

TEST_F(SceneDrawing, ReadsTheCountdownFileAnewAtEveryDrawing) {
    game.Phase = 3;
    TempDir::Write("cas3.bmp", Bmp24(4, 4, BlockColours(4, 4, Red)));
    game.Draw();
    EXPECT_EQ(canvas.Pixels(200, 200), Red);

    TempDir::Write("cas3.bmp", Bmp24(4, 4, BlockColours(4, 4, Blue)));
    game.Draw();
    EXPECT_EQ(canvas.Pixels(200, 200), Blue);

    TempDir::Write("cas3.bmp", "");
    game.Draw();
    EXPECT_EQ(canvas.Pixels(200, 200), clWhite) << "an empty file draws nothing";

    TempDir::Write("Cas1.BMP", Bmp24(4, 4, BlockColours(4, 4, Green)));
    game.Phase = 1;
    game.Draw();
    EXPECT_EQ(canvas.Pixels(200, 200), Green) << "the phase picks the file, found by any case";
}

// Once its file has settled, the countdown picture is not unpacked again at every drawing;
// a change to the file shows at the next drawing all the same.
TEST_F(SceneDrawing, ASettledCountdownFileStillShowsEveryChange) {
    game.Phase = 3;
    TempDir::Write("cas3.bmp", Bmp24(4, 4, BlockColours(4, 4, Red)));
    TempDir::WaitUntilSettled("cas3.bmp");
    for (int drawing = 0; drawing < 2; ++drawing) {
        game.Draw();
        EXPECT_EQ(canvas.Pixels(200, 200), Red);
    }
    TempDir::Write("cas3.bmp", Bmp24(4, 4, BlockColours(4, 4, Blue))); // in place, same size
    game.Draw();
    EXPECT_EQ(canvas.Pixels(200, 200), Blue);
    std::filesystem::remove("cas3.bmp");
    EXPECT_THROW(game.Draw(), EFOpenError);
}

// Only phases 1 to 4 open a countdown file; when it fails, the scene below it is on the canvas
// and the failure passes on, at every drawing.
TEST_F(SceneDrawing, CountdownFailuresComeOnlyInPhasesOneToFour) {
    struct Case {
        std::int32_t phase;
        std::optional<std::string> file; // the content of "cas<phase>.bmp", none when absent
        std::string message;             // empty when drawing succeeds
    };
    const Case cases[] = {
        {-1, std::nullopt, ""},
        {0, std::nullopt, ""},
        {1, std::nullopt, "Cannot open file cas1.bmp"},
        {2, std::nullopt, "Cannot open file cas2.bmp"},
        {3, std::nullopt, "Cannot open file cas3.bmp"},
        {4, std::nullopt, "Cannot open file cas4.bmp"},
        {5, std::nullopt, ""},
        {6, std::nullopt, ""},
        {3, "GIF89a, not a bitmap", "Bitmap image is not valid"},
        {3, "BM", "Stream read error"},
        // 64 bytes that unpack to 5792 by 5792: refused before they are unpacked, by the
        // limit of a level's pictures.
        {3, Rle8Bmp(5792, 5792, {0}, {0, 1}).Contents(),
         "Bitmap image is not valid: the picture is too large (5792 by 5792 pixels)"},
    };
    BuildScene();
    for (const Case& c : cases) {
        TempDir caseDir; // a folder of its own, without any "cas" file
        if (c.file) {
            TempDir::Write("cas" + std::to_string(c.phase) + ".bmp", *c.file);
        }
        game.Phase = c.phase;
        for (int drawing = 0; drawing < 2; ++drawing) {
            Dirty();
            std::string message;
            try {
                game.Draw();
            } catch (const Exception& error) {
                message = error.what();
            }
            EXPECT_EQ(message, c.message) << "phase " << c.phase << ", drawing " << drawing;
            EXPECT_EQ(canvas.Pixels(350, 350), clWhite) << "ground, phase " << c.phase;
            EXPECT_EQ(canvas.Pixels(200, 200), 0x00000044u) << "food, phase " << c.phase;
        }
    }
}

TEST_F(SceneDrawing, SkipsWhatTheRecordDoesNotHold) {
    game.Enemies.push_back(nullptr);
    game.Enemies.push_back(Make<TEnemi>(10, 10, Block(5, 5, Red)));
    game.Foods.push_back(Make<TFood>(20, 20, Block(5, 5, Blue)));
    game.Foods.push_back(nullptr);
    game.Foods.push_back(Make<TFood>(30, 30, TBitmap()));
    game.Phase = 0;
    game.Draw(); // no player, no background

    EXPECT_EQ(canvas.Pixels(12, 12), Red);
    EXPECT_EQ(canvas.Pixels(22, 22), Blue);
    EXPECT_EQ(canvas.Pixels(0, 0), clWhite);
    EXPECT_EQ(canvas.Pixels(32, 32), clWhite);
    EXPECT_EQ(canvas.Pixels(399, 399), clWhite);
}

TEST_F(SceneDrawing, DrawingTwiceGivesTheSamePixels) {
    BuildScene();
    game.Foods.push_back(Make<TFood>(-15, 390, Block(30, 30, Blue))); // cut off at two edges
    TempDir::Write("cas3.bmp", Bmp24(50, 20, BlockColours(50, 20, Red)));
    game.Phase = 3;
    game.Draw();
    const std::vector<Pixel> first = Snapshot();
    Dirty();
    game.Draw();
    EXPECT_EQ(Snapshot(), first);
    EXPECT_EQ(canvas.Pixels(0, 390), Blue);
}

// The surface repaints only what changed since the last scene; a sprite that moved, or
// was eaten, must leave no trace behind, just as on a surface that never saw the old scene.
TEST_F(SceneDrawing, ASceneAfterChangesLooksAsIfDrawnAfresh) {
    BuildScene();
    game.Background = std::make_unique<TBitmap>(Block(FieldSize, FieldSize, Green));
    game.Phase = 0;
    game.Draw();

    game.Player->X += 7;
    game.Enemies[0]->Y -= 30;
    game.Foods.erase(game.Foods.begin());
    TempDir::Write("cas1.bmp", Bmp24(40, 40, BlockColours(40, 40, Red)));
    game.Phase = 1;
    game.Draw();
    game.Phase = 0; // the countdown picture has to go again
    game.Draw();
    const std::vector<Pixel> repainted = Snapshot();

    TCanvas fresh(FieldSize, FieldSize);
    game.Canvas = &fresh;
    game.Draw();
    EXPECT_EQ(repainted, std::vector<Pixel>(fresh.Bits(), fresh.Bits() + FieldSize * FieldSize));
}

namespace {

// The scene drawn whole on a white surface of the canvas's size, in the scene's own order,
// with nothing remembered from any scene before.
std::vector<Pixel> Afresh(const THra& Game) {
    TCanvas fresh(Game.Canvas->Width(), Game.Canvas->Height());
    if (Game.Background) {
        fresh.Draw(0, 0, *Game.Background);
    }
    std::vector<const THrac*> sprites = {Game.Player.get()};
    for (const auto& enemy : Game.Enemies) {
        sprites.push_back(enemy.get());
    }
    for (const auto& food : Game.Foods) {
        sprites.push_back(food.get());
    }
    for (const THrac* sprite : sprites) {
        if (sprite && sprite->Bitmap) {
            fresh.Draw(sprite->X, sprite->Y, *sprite->Bitmap);
        }
    }
    if (Game.Phase >= 1 && Game.Phase <= 4) {
        TBitmap countdown;
        countdown.LoadFromFile(LevelSet::CountdownPicture(Game.Phase));
        countdown.Transparent = true;
        fresh.Draw(200 - countdown.Width() / 2, 200 - countdown.Height() / 2, countdown);
    }
    return {fresh.Bits(), fresh.Bits() + std::size_t(fresh.Width()) * fresh.Height()};
}

std::vector<Pixel> PixelsOf(const TCanvas& Canvas) {
    return {Canvas.Bits(), Canvas.Bits() + std::size_t(Canvas.Width()) * Canvas.Height()};
}

} // namespace

// A scene repainted only where it changed has, after any change to the record, the pixels of
// the whole scene drawn afresh: moves short and long, partly or wholly off the surface, food
// eaten and added, pictures replaced or marked anew, a background replaced (perhaps at the
// same address), taken away or too small, another drawing over the surface, the countdown.
TEST_F(SceneDrawing, EveryChangeLooksAsIfTheSceneWereDrawnAfresh) {
    // A surface smaller than the field, so that sprites meet its edges often; the countdown
    // picture, centred on the field, lies over its bottom-right corner.
    TCanvas small(210, 200);
    game.Canvas = &small;
    const std::vector<TBitmap> pictures = {
        Block(12, 12, Red),        Block(12, 12, Red), // the same pixels, made apart
        Block(12, 12, Blue),       Block(7, 20, 0x00000055),
        Block(40, 30, 0x00000066), Block(230, 220, 0x00000077), // larger than the surface
    };
    std::vector<TBitmap> backgrounds;
    for (const auto& [width, height] : {std::pair{210, 200}, {230, 205}, {90, 60}}) {
        std::vector<TColor> colours;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                colours.push_back(Gradient(x, y));
            }
        }
        backgrounds.push_back(TBitmap::FromColors(width, height, colours));
    }
    TempDir::Write("cas2.bmp", Bmp24(30, 20, BlockColours(30, 20, Green)));

    std::mt19937 random(20261217);
    auto pick = [&](int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(random);
    };
    auto picture = [&] { return pictures[std::size_t(pick(0, int(pictures.size()) - 1))]; };
    game.Background = std::make_unique<TBitmap>(backgrounds[0]);
    game.Player = Make<THrac>(50, 40, picture());
    for (int i = 0; i < 3; ++i) {
        game.Enemies.push_back(Make<TEnemi>(pick(-20, 210), pick(-20, 200), picture()));
    }
    for (int i = 0; i < 6; ++i) {
        game.Foods.push_back(Make<TFood>(pick(-20, 210), pick(-20, 200), picture()));
    }
    // Any sprite of the record; none for an empty slot.
    auto anySprite = [&]() -> THrac* {
        const int which = pick(0, int(game.Enemies.size() + game.Foods.size()));
        if (which == 0) {
            return game.Player.get();
        }
        if (std::size_t(which) <= game.Enemies.size()) {
            return game.Enemies[std::size_t(which - 1)].get();
        }
        return game.Foods[std::size_t(which - 1) - game.Enemies.size()].get();
    };

    game.Phase = 0;
    for (int step = 0; step < 400; ++step) {
        const int kind = pick(0, 99);
        THrac* const slot = anySprite();
        if (kind < 40 && slot) { // a step, as in play
            slot->X += pick(-6, 6);
            slot->Y += pick(-6, 6);
        } else if (kind < 50 && slot) { // a jump, as under a fast mouse, anywhere or far away
            slot->X = pick(0, 9) == 0 ? pick(-100000, 100000) : pick(-30, 220);
            slot->Y = pick(-30, 210);
        } else if (kind < 56 && !game.Foods.empty()) { // eaten
            game.Foods.erase(game.Foods.begin() + pick(0, int(game.Foods.size()) - 1));
        } else if (kind < 62) { // a new one
            game.Foods.push_back(Make<TFood>(pick(-20, 210), pick(-20, 200), picture()));
        } else if (kind < 70 && slot && slot->Bitmap) {
            const bool transparent = slot->Bitmap->Transparent;
            *slot->Bitmap = picture();
            slot->Bitmap->Transparent = transparent;
        } else if (kind < 74 && slot && slot->Bitmap) {
            slot->Bitmap->Transparent = !slot->Bitmap->Transparent;
        } else if (kind < 76 && slot) {
            slot->Bitmap.reset();
        } else if (kind < 78 && !game.Foods.empty()) {
            game.Foods[std::size_t(pick(0, int(game.Foods.size()) - 1))].reset();
        } else if (kind < 84) { // the old one goes first, so the new one may take its place
            game.Background.reset();
            if (pick(0, 5) != 0) {
                game.Background = std::make_unique<TBitmap>(backgrounds[std::size_t(pick(0, 2))]);
                game.Background->Transparent = pick(0, 3) == 0;
            }
        } else if (kind < 90) { // somebody else draws on the surface
            small.Brush.Color = Dirt;
            small.FillRect(pick(0, 209), pick(0, 199), pick(0, 210), pick(0, 200));
        } else if (kind < 96) {
            game.Phase = std::array{-1, 0, 0, 2, 6}[std::size_t(pick(0, 4))];
        }
        game.Draw();
        ASSERT_EQ(PixelsOf(small), Afresh(game)) << "step " << step << ", change " << kind;
    }
}

// The saving itself: after a scene, a move of the player changes only the places it left and
// took, and a scene with nothing changed changes no pixel.
TEST_F(SceneDrawing, AMoveRepaintsOnlyWhereThePlayerWasAndIs) {
    BuildScene();
    game.Background = std::make_unique<TBitmap>(Block(FieldSize, FieldSize, Green));
    game.Phase = 0;
    game.Draw();

    std::vector<TRect> changed;
    canvas.OnChange = [&] {
        if (!canvas.ChangedRect().Empty()) {
            changed.push_back(canvas.ChangedRect());
        }
    };
    game.Draw();
    EXPECT_TRUE(changed.empty());

    game.Player->X = 300; // from (100, 100), 30 by 30
    game.Player->Y = 20;
    game.Draw();
    const TRect left{100, 100, 130, 130};
    const TRect taken{300, 20, 330, 50};
    ASSERT_FALSE(changed.empty());
    for (const TRect& rect : changed) {
        EXPECT_TRUE((rect & left) == rect || (rect & taken) == rect)
            << rect.Left << "," << rect.Top << " to " << rect.Right << "," << rect.Bottom;
    }
}
