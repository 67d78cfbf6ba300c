// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr TColor Red = 0x000000FF;
constexpr TColor Green = 0x0000FF00;
constexpr TColor Blue = 0x00FF0000;

// A 3 by 2 picture of one bit per pixel with the two palette colours given; pixels, top row
// first, are palette indexes.
std::string Bmp1(TColor Colour0, TColor Colour1, const std::vector<std::uint32_t>& TopDown) {
    return IndexedBmp(3, 2, 1, {Colour0, Colour1}, TopDown).Contents();
}

} // namespace

TEST(Bitmap, StartsEmpty) {
    TBitmap picture;
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
    EXPECT_FALSE(picture.Transparent);
}

TEST(Bitmap, FromColorsKeepsRowsTopDownAndTakesTheKeyFromTheBottomLeft) {
    const TBitmap picture = TBitmap::FromColors(2, 3, {Red, Green, Blue, Red, Green, clBlack});
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Height(), 3);
    EXPECT_EQ(picture.Pixels(1, 0), Green);
    EXPECT_EQ(picture.Pixels(0, 1), Blue);
    EXPECT_EQ(picture.Pixels(1, 2), clBlack);
    EXPECT_EQ(picture.TransparentColor(), Green);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 3}}) {
        EXPECT_EQ(picture.Pixels(x, y), TBitmap::OutsideColor) << x << "," << y;
    }
}

TEST(Bitmap, FromColorsRefusesAWrongNumberOfColours) {
    EXPECT_THROW(TBitmap::FromColors(2, 2, {Red, Red, Red}), std::invalid_argument);
    EXPECT_THROW(TBitmap::FromColors(-1, -1, {Red}), std::invalid_argument);
    EXPECT_EQ(TBitmap::FromColors(0, 5, {}).Width(), 0);
}

TEST(Bitmap, LoadsA24BitFileByNameWithoutRegardToCase) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    dir.Put("Pic.BMP", Bmp24(2, 2, {Red, Green, Blue, clWhite}));
    TBitmap picture;
    picture.LoadFromFile(in("pic.bmp"));
    EXPECT_EQ(picture.Width(), 2);
    EXPECT_EQ(picture.Height(), 2);
    EXPECT_EQ(picture.Pixels(0, 0), Red);
    EXPECT_EQ(picture.Pixels(1, 1), clWhite);
    EXPECT_EQ(picture.TransparentColor(), Blue);
}

// A picture of a few pixels in a file padded far beyond it, even past what any picture could
// take (sparse files: they cost nothing on disk), loads like the picture alone.
TEST(Bitmap, APaddedFileLoadsAsItsPicture) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    dir.Put("padded.bmp", Bmp24(2, 1, {Red, Green}));
    for (const std::uintmax_t size : {std::uintmax_t{100} << 20, std::uintmax_t{300} << 20}) {
        std::filesystem::resize_file(in("padded.bmp"), size);
        TBitmap picture;
        picture.LoadFromFile(in("padded.bmp"));
        EXPECT_EQ(picture.Width(), 2);
        EXPECT_EQ(picture.Pixels(0, 0), Red);
        EXPECT_EQ(picture.Pixels(1, 0), Green);
    }
}

TEST(Bitmap, AFileMayBeLoadedWithALimitOnItsPixels) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    dir.Put("pic.bmp", SolidBmp24(20, 10, Red));
    TBitmap picture;
    picture.LoadFromFile(in("pic.bmp"), 200);
    EXPECT_EQ(picture.Width(), 20);
    try {
        picture.LoadFromFile(in("pic.bmp"), 199);
        ADD_FAILURE() << "a picture over the limit loaded";
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(),
                     "Bitmap image is not valid: the picture is too large (20 by 10 pixels)");
    }
}

TEST(Bitmap, AZeroByteFileIsAnEmptyPicture) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    dir.Put("empty.bmp", "");
    TBitmap picture = TBitmap::FromColors(1, 1, {Red});
    picture.LoadFromFile(in("empty.bmp"));
    EXPECT_EQ(picture.Width(), 0);
    EXPECT_EQ(picture.Height(), 0);
}

TEST(Bitmap, AFileThatCannotBeOpenedNamesItselfAsPassed) {
    const TempDir dir(TempDir::Aside{});
    std::filesystem::create_directory(dir.Path() / "folder.bmp");
    for (const std::string entry : {"missing.bmp", "sub/Missing.BMP", "", "folder.bmp"}) {
        const std::string name = entry.empty() ? entry : (dir.Path() / entry).string();
        TBitmap picture;
        try {
            picture.LoadFromFile(name);
            ADD_FAILURE() << "no failure for '" << name << "'";
        } catch (const EFOpenError& error) {
            EXPECT_EQ(std::string(error.what()), "Cannot open file " + name);
        }
    }
}

// A one-bit picture leaves out white whatever its bottom-left pixel is, and nothing at all when
// its palette has no white.
TEST(Bitmap, OneBitPictureTakesWhiteAsItsKey) {
    struct Case {
        const char* what;
        TColor colour0, colour1;
        std::vector<TColor> expected; // drawn over red, top row first
    };
    const std::vector<std::uint32_t> indexes = {1, 0, 1, 0, 1, 0}; // bottom-left is index 0
    const Case cases[] = {
        {"black and white", clBlack, clWhite, {Red, clBlack, Red, clBlack, Red, clBlack}},
        {"no white in the palette", Blue, Green, {Green, Blue, Green, Blue, Green, Blue}},
    };
    for (const Case& c : cases) {
        const TempDir dir(TempDir::Aside{});
        const std::string mono = dir.Put("mono.bmp", Bmp1(c.colour0, c.colour1, indexes));
        TBitmap picture;
        picture.LoadFromFile(mono);
        picture.Transparent = true;
        EXPECT_EQ(picture.TransparentColor(), clWhite) << c.what;

        TCanvas canvas(3, 2);
        canvas.Brush.Color = Red;
        canvas.FillRect(0, 0, 3, 2);
        canvas.Draw(0, 0, picture);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(canvas.Pixels(i % 3, i / 3), c.expected[std::size_t(i)])
                << c.what << ", pixel " << i;
        }
    }
}

// The serial stands for the pixels: a copy shares it, pictures made apart never do, even
// with the same colours, and loading into a picture gives it a new one.
TEST(Bitmap, TheSerialStandsForThePixels) {
    const std::vector<TColor> colours(4, Red);
    const TBitmap first = TBitmap::FromColors(2, 2, colours);
    TBitmap copy = first;
    EXPECT_EQ(copy.Serial(), first.Serial());
    EXPECT_NE(TBitmap::FromColors(2, 2, colours).Serial(), first.Serial());
    EXPECT_EQ(TBitmap().Serial(), 0u);

    const std::string file = Bmp24(2, 2, colours);
    copy.LoadFromBytes({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
    EXPECT_NE(copy.Serial(), first.Serial());
    EXPECT_NE(copy.Serial(), 0u);
}
