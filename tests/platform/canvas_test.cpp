// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Small pictures and surfaces are written as rows of letters: '.' is white, '#' black, and
// every other letter a colour of its own, so an expected surface reads like the picture.
TColor Colour(char Letter) {
    // Maps a letter to the colour that stands for it, so test tables can be written as small
    // pictures.
    switch (Letter) {
    case '.':
        return clWhite;
    case '#':
        return clBlack;
    default:
        // Every other letter puts its own code into the two low bytes, under a fixed third byte,
        // so two different letters never give the same colour; for 'A' (0x41) this gives
        // 0x00404141.
        return 0x00400000u | (TColor(Letter) << 8) | TColor(Letter);
    }
}

char Letter(TColor Color) {
    // Turns a colour back into a letter by trying each letter a test uses, in turn, through
    // Colour; lowercase letters and digits are not in the list.
    for (char c : std::string(".#ABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
        if (Colour(c) == Color) {
            return c;
        }
    }
    // Any colour that Colour does not make, such as one read off a wrong pixel, shows as '?', so
    // the comparison with the expected rows fails visibly.
    return '?';
}

using Rows = std::vector<std::string>;

// The picture's width is taken from the first row, so every row must be as long as that one; an
// empty list of rows makes at() throw std::out_of_range.
TBitmap Picture(const Rows& Lines, bool Transparent = false) {
    std::vector<TColor> colours;
    for (const std::string& line : Lines) {
        for (char c : line) {
            colours.push_back(Colour(c));
        }
    }
    // The colours are added row by row, top to bottom, so the vector is in row-major order, the
    // order FromColors is given here.
    TBitmap picture = TBitmap::FromColors(int(Lines.at(0).size()), int(Lines.size()), colours);
    picture.Transparent = Transparent;
    return picture;
}

// Reads the canvas back only through Pixels, one letter per pixel and one string per row, so it
// matches the layout of a Rows literal.
Rows Surface(const TCanvas& Canvas) {
    Rows lines;
    for (int y = 0; y < Canvas.Height(); ++y) {
        std::string line;
        for (int x = 0; x < Canvas.Width(); ++x) {
            line.push_back(Letter(Canvas.Pixels(x, y)));
        }
        lines.push_back(line);
    }
    return lines;
}

// Covers the whole surface with one colour through FillRect, so tests can see exactly which pixels
// a later operation changed.
TCanvas Filled(int Width, int Height, char Letter) {
    TCanvas canvas(Width, Height);
    canvas.Brush.Color = Colour(Letter);
    canvas.FillRect(0, 0, Width, Height);
    return canvas;
}

} // namespace

TEST(Canvas, StartsWhiteAndReadsWhiteOutsideAsNoColour) {
    TCanvas canvas(3, 2);
    EXPECT_EQ(Surface(canvas), (Rows{"...", "..."}));
    // Coordinates just past each edge, and the int extremes, must all read as OutsideColor, never
    // as a pixel found by an index that wrapped around.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {INT_MIN, INT_MAX}}) {
        EXPECT_EQ(canvas.Pixels(x, y), TCanvas::OutsideColor) << x << "," << y;
    }
}

TEST(Canvas, RefusesANegativeSizeAndAcceptsAnEmptyOne) {
    EXPECT_THROW(TCanvas(-1, 4), std::invalid_argument);
    EXPECT_THROW(TCanvas(4, -1), std::invalid_argument);
    TCanvas empty(0, 0);
    // On a 0 by 0 surface, neither the widest fill nor a picture may write anything, and neither
    // may fail.
    empty.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    empty.Draw(0, 0, Picture({"AB"}));
    EXPECT_EQ(empty.Pixels(0, 0), TCanvas::OutsideColor);
}

// The window shows the memory as a Qt RGB32 image: 0xFFRRGGBB, rows back to back.
TEST(Canvas, KeepsPixelsInTheFormTheWindowShows) {
    TCanvas canvas(3, 2);
    canvas.Brush.Color = 0x00332211; // $00BBGGRR: red 11, green 22, blue 33
    // Because the rectangle is half-open, (2, 1)–(3, 2) covers only the pixel at column 2, row 1.
    canvas.FillRect(2, 1, 3, 2);
    // Three pixels of four bytes each, with no padding at the end of a row.
    EXPECT_EQ(canvas.BytesPerLine(), 12);
    // Index row 1 × width 3 + column 2 = 5; the untouched first pixel stays white, 0xFFFFFFFF.
    EXPECT_EQ(canvas.Bits()[1 * 3 + 2], 0xFF112233u);
    EXPECT_EQ(canvas.Bits()[0], 0xFFFFFFFFu);
}

TEST(Canvas, FillRectIsHalfOpenAndClipped) {
    struct Case {
        const char* what;
        int left, top, right, bottom;
        Rows expected;
    };
    const Case cases[] = {
        {"inside, right and bottom excluded", 1, 0, 3, 2, {".AA.", ".AA.", "...."}},
        {"one pixel", 3, 2, 4, 3, {"....", "....", "...A"}},
        {"whole rows", 0, 1, 4, 3, {"....", "AAAA", "AAAA"}},
        {"beyond every edge", -5, -5, 100, 100, {"AAAA", "AAAA", "AAAA"}},
        {"the ground rectangle", 0, 0, 800, 600, {"AAAA", "AAAA", "AAAA"}},
        {"over the left and top edges", -2, -2, 1, 1, {"A...", "....", "...."}},
        {"over the right and bottom edges", 3, 2, 9, 9, {"....", "....", "...A"}},
        {"empty: left equals right", 2, 0, 2, 3, {"....", "....", "...."}},
        {"empty: right before left", 3, 0, 1, 3, {"....", "....", "...."}},
        {"empty: bottom before top", 0, 2, 4, 1, {"....", "....", "...."}},
        {"wholly outside", 4, 0, 8, 3, {"....", "....", "...."}},
        {"wholly above", 0, -3, 4, 0, {"....", "....", "...."}},
        {"the int range", INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"AAAA", "AAAA", "AAAA"}},
        {"inverted int range", INT_MAX, INT_MAX, INT_MIN, INT_MIN, {"....", "....", "...."}},
    };
    // Each case runs twice; the second run fills white over a surface first made all A, because a
    // white fill on a white ground would change nothing you could see.
    for (const Case& c : cases) {
        // White, the ground's colour, is filled another way: over a coloured surface.
        for (bool white : {false, true}) {
            TCanvas canvas(4, 3);
            canvas.Brush.Color = Colour('A');
            if (white) {
                canvas.FillRect(0, 0, 4, 3);
                canvas.Brush.Color = clWhite;
            }
            // Left, top, right and bottom are all passed as given; the canvas itself must clip
            // them and treat inverted or empty ranges as filling nothing.
            canvas.FillRect(c.left, c.top, c.right, c.bottom);
            Rows expected = c.expected;
            if (white) {
                for (std::string& line : expected) {
                    for (char& pixel : line) {
                        // For the white run, the expected picture has A and white swapped, since
                        // the ground is now A and the fill is white.
                        pixel = pixel == 'A' ? '.' : 'A';
                    }
                }
            }
            EXPECT_EQ(Surface(canvas), expected) << c.what << (white ? ", white" : "");
        }
    }
}

TEST(Canvas, DrawClipsOnEverySide) {
    const TBitmap picture = Picture({"AB", "CD"});
    struct Case {
        const char* what;
        int x, y;
        Rows expected;
    };
    const Case cases[] = {
        {"inside", 1, 1, {"....", ".AB.", ".CD."}},
        {"over the left edge", -1, 0, {"B...", "D...", "...."}},
        {"over the right edge", 3, 1, {"....", "...A", "...C"}},
        {"over the top edge", 2, -1, {"..CD", "....", "...."}},
        {"over the bottom edge", 0, 2, {"....", "....", "AB.."}},
        {"over the top-left corner", -1, -1, {"D...", "....", "...."}},
        {"over the bottom-right corner", 3, 2, {"....", "....", "...A"}},
        {"just left of the surface", -2, 0, {"....", "....", "...."}},
        {"just right of the surface", 4, 0, {"....", "....", "...."}},
        {"just above the surface", 0, -2, {"....", "....", "...."}},
        {"just below the surface", 0, 3, {"....", "....", "...."}},
        {"where x + width overflows", INT_MAX, 0, {"....", "....", "...."}},
        {"where y + height overflows", 0, INT_MAX - 1, {"....", "....", "...."}},
        {"at the lowest int", INT_MIN, INT_MIN, {"....", "....", "...."}},
    };
    for (const Case& c : cases) {
        for (bool transparent : {false, true}) {
            TCanvas canvas(4, 3);
            TBitmap drawn = picture;
            // In "AB" over "CD", C is the bottom-left pixel, which is the key colour when the
            // picture is transparent.
            drawn.Transparent = transparent; // key C: it must not show where C is drawn
            canvas.Draw(c.x, c.y, drawn);
            Rows expected = c.expected;
            if (transparent) {
                for (std::string& line : expected) {
                    // With transparency on, every C pixel that the case expects becomes white
                    // ground instead.
                    std::replace(line.begin(), line.end(), 'C', '.');
                }
            }
            EXPECT_EQ(Surface(canvas), expected) << c.what << (transparent ? ", transparent" : "");
        }
    }
}

TEST(Canvas, DrawsAPictureLargerThanTheSurfaceCutOnAllFourSides) {
    const TBitmap picture = Picture({"ABCDEF", "GHIJKL", "MNOPQR", "STUVWX", "YZABCD"});
    TCanvas canvas(4, 3);
    canvas.Draw(-1, -1, picture);
    // The 6 by 5 picture drawn at (-1, -1) loses its first row and column; the 4 by 3 surface
    // shows picture columns 1 to 4 of rows 1 to 3.
    EXPECT_EQ(Surface(canvas), (Rows{"HIJK", "NOPQ", "TUVW"}));
}

// A picture exactly as wide as the surface is tested as full rows, with vertical shifts and then a
// shift of one column.
TEST(Canvas, DrawsAPictureAsWideAsTheSurfaceWholeRowsAtATime) {
    const TBitmap picture = Picture({"ABCD", "EFGH", "IJKL"});
    struct Case {
        const char* what;
        int x, y;
        Rows expected;
    };
    const Case cases[] = {
        {"exactly over it", 0, 0, {"ABCD", "EFGH", "IJKL"}},
        {"over the top edge", 0, -1, {"EFGH", "IJKL", "...."}},
        {"over the bottom edge", 0, 2, {"....", "....", "ABCD"}},
        {"a column to the right", 1, 0, {".ABC", ".EFG", ".IJK"}},
    };
    for (const Case& c : cases) {
        TCanvas canvas(4, 3);
        canvas.Draw(c.x, c.y, picture);
        EXPECT_EQ(Surface(canvas), c.expected) << c.what;
    }
}

TEST(Canvas, TransparentDrawingLeavesOutTheBottomLeftColourEverywhere) {
    struct Case {
        const char* what;
        Rows picture;
        Rows expected; // drawn at (0, 0) onto a surface of Z
    };
    const Case cases[] = {
        {"white key", {"A.A", ".A.", ".AA"}, {"AZA", "ZAZ", "ZAA"}},
        {"black key", {"#A#", "A#A", "#AA"}, {"ZAZ", "AZA", "ZAA"}},
        {"key found only once", {"ABC", "DEF", "GHI"}, {"ABC", "DEF", "ZHI"}},
        {"key inside the figure", {"AAA", "ABA", "BAA"}, {"AAA", "AZA", "ZAA"}},
        {"a picture all of the key", {"BB", "BB"}, {"ZZ", "ZZ"}},
    };
    for (const Case& c : cases) {
        // The surface has the picture's own size and is filled with Z, so each pixel that is left
        // out shows as Z.
        TCanvas canvas = Filled(int(c.picture[0].size()), int(c.picture.size()), 'Z');
        // The second argument marks the picture transparent, so its bottom-left pixel chooses the
        // colour that is left out.
        canvas.Draw(0, 0, Picture(c.picture, true));
        EXPECT_EQ(Surface(canvas), c.expected) << c.what;
    }
}

// Only an exact match of red, green and blue is left out: a colour one step away in any
// channel is part of the figure.
TEST(Canvas, TransparentDrawingComparesEveryChannelExactly) {
    // Each neighbour differs from the key by one step in a single channel, up or down.
    const TColor key = 0x00405060;
    const std::vector<TColor> colours = {key + 0x000001,
                                         key + 0x000100,
                                         key + 0x010000,
                                         key - 0x000001,
                                         key - 0x000100,
                                         key - 0x010000,
                                         key};
    // The second row is all key, so the bottom-left pixel sets it.
    std::vector<TColor> pixels = colours;
    // The second row is all key, so it is the bottom-left pixel that makes the key; the first row
    // ends with the key itself.
    pixels.insert(pixels.end(), colours.size(), key);
    TBitmap picture = TBitmap::FromColors(int(colours.size()), 2, pixels);
    picture.Transparent = true;
    ASSERT_EQ(picture.TransparentColor(), key);

    TCanvas canvas(int(colours.size()), 2);
    canvas.Brush.Color = clBlack;
    canvas.FillRect(0, 0, canvas.Width(), 2);
    canvas.Draw(0, 0, picture);
    // Only the first six pixels differ from the key, so they must show; the loop stops before the
    // last column.
    for (int x = 0; x + 1 < int(colours.size()); ++x) {
        EXPECT_EQ(canvas.Pixels(x, 0), colours[std::size_t(x)]) << "pixel " << x;
    }
    // The last pixel of row 0 equals the key exactly, so the black ground shows through there.
    EXPECT_EQ(canvas.Pixels(int(colours.size()) - 1, 0), clBlack);
    EXPECT_EQ(canvas.Pixels(0, 1), clBlack);
}

TEST(Canvas, UnmarkedPictureIsCopiedWholeKeyIncluded) {
    TCanvas canvas = Filled(3, 2, 'Z');
    // The picture is not transparent, so its white pixels cover the Z ground like any other
    // colour.
    canvas.Draw(0, 0, Picture({"A.A", ".AA"}, false));
    EXPECT_EQ(Surface(canvas), (Rows{"A.A", ".AA"}));
}

// A wide transparent picture runs through the fast path of whole vectors and its leftover
// pixels; every one of them must obey the rule.
TEST(Canvas, TransparentDrawingOfAWideRowKeepsTheRuleAtEveryPixel) {
    std::string top, bottom;
    for (int x = 0; x < 37; ++x) {
        // Every third column of the top row is white, and the rest cycle through A to G.
        top.push_back(x % 3 == 0 ? '.' : char('A' + x % 7));
        // Column 0 of the bottom row is white, which makes white the key, so every white pixel in
        // both rows must be left out.
        bottom.push_back(x % 5 == 0 ? '.' : 'B');
    }
    TCanvas canvas = Filled(40, 2, 'Z');
    // Drawn at x = 2 on a surface 40 wide, the picture covers columns 2 to 38; columns 0, 1 and 39
    // must stay Z.
    canvas.Draw(2, 0, Picture({top, bottom}, true));
    for (int x = 0; x < 40; ++x) {
        const int px = x - 2;
        const bool inside = px >= 0 && px < 37;
        // The expected letter for each column is worked out from the source rows, rather than
        // written as a literal.
        const char want0 = inside && top[std::size_t(px)] != '.' ? top[std::size_t(px)] : 'Z';
        const char want1 = inside && bottom[std::size_t(px)] != '.' ? bottom[std::size_t(px)] : 'Z';
        EXPECT_EQ(Letter(canvas.Pixels(x, 0)), want0) << x;
        EXPECT_EQ(Letter(canvas.Pixels(x, 1)), want1) << x;
    }
}

TEST(Canvas, EmptyPictureDrawsNothing) {
    TCanvas canvas = Filled(2, 2, 'Z');
    for (bool transparent : {false, true}) {
        TBitmap empty;
        // A default TBitmap has no pixels; with or without transparency, drawing it must leave the
        // surface as it was.
        empty.Transparent = transparent;
        canvas.Draw(0, 0, empty);
        EXPECT_EQ(Surface(canvas), (Rows{"ZZ", "ZZ"}));
    }
}

TEST(Canvas, OnChangeFollowsEveryDrawingOperationWithThePixelsAlreadyChanged) {
    TCanvas canvas(2, 2);
    std::vector<char> seen;
    // The handler records pixel (0, 0) at each call, so the log shows both how many times it was
    // called and what was already drawn by then.
    canvas.OnChange = [&] { seen.push_back(Letter(canvas.Pixels(0, 0))); };

    canvas.Brush.Color = Colour('A');
    canvas.FillRect(0, 0, 1, 1);
    canvas.Draw(0, 0, Picture({"B"}));
    // The picture lies wholly off the surface, yet OnChange is still expected once, just as for
    // the empty picture and the empty fill after it.
    canvas.Draw(50, 50, Picture({"C"})); // cut off entirely: still a drawing operation
    canvas.Draw(0, 0, TBitmap());
    canvas.FillRect(1, 1, 1, 1);
    (void)canvas.Pixels(0, 0);

    // There are five drawing calls, so five entries: the A fill, then B for the draw and for each
    // of the three calls that change nothing; reading through Pixels adds no entry.
    EXPECT_EQ(seen, (std::vector<char>{'A', 'B', 'B', 'B', 'B'}));
}

namespace {

// The plain meaning of each operation, pixel by pixel, to hold the surface to.
struct ModelSurface {
    int width = 0, height = 0;
    std::vector<TColor> pixels;

    // The model starts all white, the same as a new TCanvas.
    ModelSurface(int Width, int Height)
        : width(Width), height(Height), pixels(std::size_t(Width) * Height, clWhite) {}

    void Fill(int Left, int Top, int Right, int Bottom, TColor Colour) {
        // Clamps each range to the surface and fills nothing when the range is empty or inverted,
        // which matches the half-open rule of FillRect.
        for (int y = std::max(Top, 0); y < std::min(Bottom, height); ++y) {
            for (int x = std::max(Left, 0); x < std::min(Right, width); ++x) {
                pixels[std::size_t(y) * width + x] = Colour;
            }
        }
    }
    // Visits every picture pixel and writes it only where it lands on the surface and inside
    // Within, skipping pixels of the key colour when the picture is transparent.
    void Draw(int X, int Y, const TBitmap& Picture, const TRect& Within) {
        for (int py = 0; py < Picture.Height(); ++py) {
            for (int px = 0; px < Picture.Width(); ++px) {
                const int x = X + px;
                const int y = Y + py;
                const TColor colour = Picture.Pixels(px, py);
                // The key is looked up again for each pixel through TransparentColor, so the model
                // keeps no state of its own about it.
                const bool left = Picture.Transparent && colour == Picture.TransparentColor();
                const bool inside =
                    x >= Within.Left && y >= Within.Top && x < Within.Right && y < Within.Bottom;
                if (x >= 0 && y >= 0 && x < width && y < height && inside && !left) {
                    pixels[std::size_t(y) * width + x] = colour;
                }
            }
        }
    }
};

// After a scene, the surface's memory holds the model's pixels: the window keeps a view over
// that memory, so they must be in that same memory.
::testing::AssertionResult ShowsTheModel(const TCanvas& Canvas, const Pixel* Memory,
                                         const ModelSurface& Model) {
    // The window keeps a view over the memory, so a surface whose pixel buffer has moved fails
    // here before any pixel is compared.
    if (Canvas.Bits() != Memory) {
        return ::testing::AssertionFailure() << "the pixels moved in memory";
    }
    for (std::size_t i = 0; i < Model.pixels.size(); ++i) {
        const char wanted = Letter(Model.pixels[i]);
        // Raw memory is turned back into a TColor by ToColor, so both sides are compared as
        // letters.
        if (Letter(ToColor(Memory[i])) != wanted) {
            return ::testing::AssertionFailure()
                   << "pixel " << i << ": " << wanted << " wanted, " << Letter(ToColor(Memory[i]));
        }
    }
    return ::testing::AssertionSuccess();
}

// Whether every pixel that differs between two states of the model lies in Area.
::testing::AssertionResult ChangesLieIn(const ModelSurface& Before, const ModelSurface& After,
                                        const TRect& Area) {
    // Only pixels where the two model states differ are tested, so an operation that changed
    // nothing passes with any Area.
    for (int y = 0; y < After.height; ++y) {
        for (int x = 0; x < After.width; ++x) {
            const std::size_t i = std::size_t(y) * After.width + x;
            const bool inside =
                x >= Area.Left && y >= Area.Top && x < Area.Right && y < Area.Bottom;
            if (Before.pixels[i] != After.pixels[i] && !inside) {
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " changed outside the changed rect";
            }
        }
    }
    return ::testing::AssertionSuccess();
}
} // namespace

// Long random runs of fills and pictures, partly off the surface or drawn within a part of
// it, over and under each other, leave exactly the pixels of the plain pixel-by-pixel meaning
// of each operation, whether read through Pixels between operations or straight from the
// memory; each operation says a rectangle that holds every pixel it changed, and gives the
// surface a new serial.
TEST(Canvas, RandomScenesGiveThePixelsOfEachOperationDonePixelByPixel) {
    // A small surface keeps every off-edge case and every full-row case within the narrow ranges
    // of pick.
    constexpr int width = 7;
    constexpr int height = 5;
    auto cover = [](int Width, int Height, char First) {
        Rows lines;
        for (int y = 0; y < Height; ++y) {
            std::string line;
            for (int x = 0; x < Width; ++x) {
                // Letters repeat every six steps and shift by two from row to row, so shifted or
                // cut-off drawing shows up as wrong letters.
                line.push_back(char(First + (x + 2 * y) % 6));
            }
            lines.push_back(line);
        }
        return Picture(lines);
    };
    // There are two covers, one the surface's size and one larger on every side, small pictures
    // with white holes, one pixel, an empty picture, and two pictures with the same pixels.
    std::vector<TBitmap> pictures = {
        cover(width, height, 'A'),
        cover(width + 2, height + 1, 'H'),
        Picture({"B.", "..", ".C"}),
        Picture({"DDD", "D.D", "EDD"}),
        Picture({"F"}),
        TBitmap(),
        cover(width, height, 'A'), // the same pixels as the first, but a picture of its own
    };
    const TBitmap copyOfFirst = pictures[0]; // shares the first picture's pixels
    pictures.push_back(copyOfFirst);

    // The seed is fixed, so every run draws the same sequence of operations and a failure repeats.
    std::mt19937 random(20240611);
    auto pick = [&](int Low, int High) {
        return std::uniform_int_distribution<int>(Low, High)(random);
    };
    const std::string colours = ".#ABCDEFG";

    std::uint64_t lastSerial = 0;
    for (int run = 0; run < 40; ++run) {
        TCanvas canvas(width, height);
        // Each new canvas must report a serial different from the one the previous canvas ended
        // with.
        ASSERT_NE(canvas.Serial(), lastSerial) << "a new surface is not taken for the last one";
        ModelSurface model(width, height);
        // Kept so that ShowsTheModel can check that the pixels never move in memory.
        const Pixel* memory = canvas.Bits();
        for (int scene = 0; scene < 30; ++scene) {
            {
                const int operations = pick(1, 8);
                for (int op = 0; op < operations; ++op) {
                    const ModelSurface before = model;
                    const std::uint64_t serial = canvas.Serial();
                    // Fills and whole-surface draws keep within as the client rect; only draws
                    // limited to a part change it.
                    TRect within = canvas.ClientRect();
                    // Kinds 0 and 1 fill the whole ground, kind 2 fills a part, kinds 3 to 8 draw,
                    // and kind 9 only reads.
                    const int kind = pick(0, 9);
                    if (kind < 3) {
                        // Mostly the whole ground, sometimes a part of it.
                        const bool whole = kind < 2;
                        const int left = whole ? pick(-3, 0) : pick(-2, width);
                        const int top = whole ? pick(-3, 0) : pick(-2, height);
                        // The whole-ground fill reaches from a little above and left of the
                        // surface out to as far as 800 by 600.
                        const int right = whole ? pick(width, 800) : pick(-1, width + 2);
                        const int bottom = whole ? pick(height, 600) : pick(-1, height + 2);
                        const char colour = colours[std::size_t(pick(0, 8))];
                        canvas.Brush.Color = Colour(colour);
                        canvas.FillRect(left, top, right, bottom);
                        model.Fill(left, top, right, bottom, Colour(colour));
                    } else if (kind < 9) {
                        TBitmap picture = pictures[std::size_t(pick(0, 7))];
                        // About one draw in three is transparent.
                        picture.Transparent = pick(0, 2) == 0;
                        const bool atCorner = pick(0, 1) == 0;
                        // At a corner, x lies in [-2, 0] and y in [-1, 0], so the larger cover,
                        // two wider and one taller, can cover the whole surface.
                        const int x = atCorner ? pick(-2, 0) : pick(-3, width);
                        const int y = atCorner ? pick(-1, 0) : pick(-3, height);
                        if (pick(0, 1) == 0) {
                            canvas.Draw(x, y, picture);
                        } else {
                            // Random bounds may be empty, inverted, or partly off the surface; the
                            // model clips to them just as the canvas is expected to.
                            within = {pick(-2, width), pick(-2, height), pick(-1, width + 2),
                                      pick(-1, height + 2)};
                            canvas.Draw(x, y, picture, within);
                        }
                        model.Draw(x, y, picture, within);
                        // Its owner may change or replace the picture at once: what was drawn
                        // stays drawn.
                        picture.Transparent = !picture.Transparent;
                        // Replacing the picture after the draw checks that the pixels already
                        // drawn do not depend on it; the model is compared only later.
                        picture = TBitmap();
                    } else {
                        const int x = pick(0, width - 1);
                        const int y = pick(0, height - 1);
                        ASSERT_EQ(Letter(canvas.Pixels(x, y)),
                                  Letter(model.pixels[std::size_t(y) * width + x]))
                            << "run " << run << ", scene " << scene << ", read at " << x << ","
                            << y;
                        // A read is not a drawing operation, so the checks of the changed rect and
                        // the serial are skipped.
                        continue;
                    }
                    // The changed rect must cover every pixel the model says changed.
                    const TRect changed = canvas.ChangedRect();
                    ASSERT_TRUE(ChangesLieIn(before, model, changed))
                        << "run " << run << ", scene " << scene << ", operation " << op;
                    // Intersecting the changed rect with what the operation may reach must leave
                    // it as it was, so it never reaches outside within or the surface.
                    ASSERT_EQ(changed & (within & canvas.ClientRect()), changed)
                        << "the changed rect lies within what the operation may touch";
                    // Every drawing operation gives a new serial, even one that changed no pixel.
                    ASSERT_NE(canvas.Serial(), serial);
                }
            }
            ASSERT_TRUE(ShowsTheModel(canvas, memory, model))
                << "run " << run << ", after scene " << scene;
        }
        // Saved so that the next run's new canvas can be checked against it.
        lastSerial = canvas.Serial();
    }
}
