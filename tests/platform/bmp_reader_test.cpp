// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BmpReader.h"
#include "platform/Errors.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Views the string's characters as unsigned bytes without copying them, so the span is good only
// while Text lives and stays unchanged.
std::span<const std::uint8_t> AsBytes(const std::string& Text) {
    return {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()};
}

// Pixels hold 0xFF in the top byte and then red, green and blue, while the TColor values given to
// Bmp24 keep red in the lowest byte: 0x123456 passed to Bmp24 comes back as 0xFF563412, red 0x56,
// green 0x34, blue 0x12.
constexpr Pixel Red = 0xFFFF0000;
constexpr Pixel Green = 0xFF00FF00;
constexpr Pixel Blue = 0xFF0000FF;
constexpr Pixel White = 0xFFFFFFFF;
constexpr Pixel Black = 0xFF000000;

// ---- the common case ---------------------------------------------------------------------

TEST(BmpReader, Reads24BitBottomUpWithRowPadding) {
    // 3 by 2: rows of 9 bytes padded to 12, the bottom row stored first.
    const std::string file = Bmp24(3, 2,
                                   {0x0000FF, 0x00FF00, 0xFF0000, //
                                    0x123456, 0xFFFFFF, 0x000000});
    // The expected pixels are listed top row first, though Bmp24 stores the bottom row first, so
    // this also checks that the rows are flipped.
    const DecodedBmp picture = DecodeBmp(AsBytes(file));
    EXPECT_EQ(picture.Width, 3);
    EXPECT_EQ(picture.Height, 2);
    EXPECT_EQ(picture.BitsPerPixel, 24);
    EXPECT_EQ(picture.Pixels, (std::vector<Pixel>{Red, Green, Blue, 0xFF563412, White, Black}));
}

// ---- the three messages the game names ---------------------------------------------------

TEST(BmpReader, ZeroBytesGiveAnEmptyPicture) {
    // An empty span is not an error: it gives a 0 by 0 picture, unlike the short inputs below,
    // which fail.
    const DecodedBmp picture = DecodeBmp({});
    EXPECT_EQ(picture.Width, 0);
    EXPECT_EQ(picture.Height, 0);
    EXPECT_TRUE(picture.Pixels.empty());
}

TEST(BmpReader, ShorterThanTheFileHeaderIsAReadError) {
    // Each size is below the 14-byte file header. Zero is left out because zero bytes decode to an
    // empty picture.
    for (std::size_t size : {1, 2, 13}) {
        // Cutting a valid file keeps the bytes that are present exactly as a real header starts.
        const std::string file = SolidBmp24(2, 2, clWhite).substr(0, size);
        try {
            DecodeBmp(AsBytes(file));
            FAIL() << size << " bytes were accepted";
        } catch (const EReadError& error) {
            EXPECT_STREQ(error.what(), "Stream read error");
        }
    }
}

TEST(BmpReader, WithoutTheSignatureIsNotValid) {
    // The count of 2 passed to replace copies the embedded NUL of "B\0" as well, so that case
    // writes 'B' followed by a zero byte. "MB" and "bm" show that both bytes and their case are
    // checked.
    for (const char* start : {"MB", "bm", "B\0", "XX"}) {
        std::string file = SolidBmp24(2, 2, clWhite);
        file.replace(0, 2, start, 2);
        try {
            DecodeBmp(AsBytes(file));
            FAIL() << "accepted a file starting with " << start;
        } catch (const EInvalidGraphic& error) {
            // A bad signature gives the bare message, with none of the ": ..." detail that the
            // damage table expects.
            EXPECT_STREQ(error.what(), "Bitmap image is not valid");
        }
    }
}

// ---- header variants and depths ----------------------------------------------------------

// 2 by 2, 8 bits: indices 0 1 over 2 3, rows padded to 4 bytes, bottom row first.
BmpFile Indexed2x2(std::uint32_t HeaderSize) {
    // Palette entries are written as 0xRRGGBB. The data holds the bottom row 2 3 first, then the
    // top row 0 1, each padded to 4 bytes, so the picture decodes top row first as Red Green over
    // Blue White.
    BmpFile file;
    file.HeaderSize = HeaderSize;
    file.Width = 2;
    file.Height = 2;
    file.Bits = 8;
    file.Palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    file.Data = {2, 3, 0, 0, 0, 1, 0, 0};
    return file;
}

// The parameter is the size of the info header written by Build; each size must give the same four
// pixels.
class BmpHeaderVariant : public testing::TestWithParam<std::uint32_t> {};

// The 12 and 16-byte headers have no colour count: the palette runs up to the pixel data.
TEST_P(BmpHeaderVariant, ReadsTheSamePicture) {
    // Only HeaderSize changes between runs, so any difference in output comes from where the
    // header puts its fields and how it bounds the palette.
    const ByteVector file = Indexed2x2(GetParam()).Build();
    const DecodedBmp picture = DecodeBmp(file);
    EXPECT_EQ(picture.Width, 2);
    EXPECT_EQ(picture.Height, 2);
    EXPECT_EQ(picture.BitsPerPixel, 8);
    EXPECT_EQ(picture.Pixels, (std::vector<Pixel>{Red, Green, Blue, White}));
}

INSTANTIATE_TEST_SUITE_P(EverySize, BmpHeaderVariant,
                         testing::Values(12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u));

// Name labels the case in test names and printouts; Expected lists pixels top row first.
struct DepthCase {
    const char* Name;
    BmpFile File;
    std::vector<Pixel> Expected;
};

// Data is the raw pixel area written as given, row padding included. Every field not set here
// keeps BmpFile's default.
BmpFile Plain(std::int32_t Width, std::int32_t Height, std::uint16_t Bits, ByteVector Data,
              std::vector<std::uint32_t> Palette = {}) {
    BmpFile file;
    file.Width = Width;
    file.Height = Height;
    file.Bits = Bits;
    file.Data = std::move(Data);
    file.Palette = std::move(Palette);
    return file;
}

// Worked examples. For 1 bit, 0b10110011 then 0b1 give 1 0 1 1 0 0 1 1 1 0, which map to Blue or
// Red. For 4 bits, 0x21 0x00 give 2 1 0. For 16 bits, the little-endian words are 0xFC00, 0x0210
// and 0x0001: red 31 of 31 with the unused bit set, then green and blue 16 of 31 (read as 132),
// then blue 1 (read as 8). For 32 bits, 11 22 33 read as B G R, and the fourth byte, 0x80 or 0x00,
// never shows.
const DepthCase DepthCases[] = {
    // 10 pixels cross a byte boundary; the most significant bit is the leftmost pixel.
    {"OneBit",
     Plain(10, 1, 1, {0b1011'0011, 0b1000'0000, 0, 0}, {0xFF0000, 0x0000FF}),
     {Blue, Red, Blue, Blue, Red, Red, Blue, Blue, Blue, Red}},
    // The high nibble is the left pixel.
    {"FourBit",
     Plain(3, 1, 4, {0x21, 0x00, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}),
     {Blue, Green, Red}},
    // Default 5-5-5; the top bit is unused.
    {"SixteenBitDefault",
     Plain(3, 1, 16, {0x00, 0xFC, 0x10, 0x02, 0x01, 0x00, 0, 0}),
     {Red, RgbPixel(0, 132, 132), RgbPixel(0, 0, 8)}},
    // Default 8-8-8; the fourth byte is ignored, pictures are opaque.
    {"ThirtyTwoBitDefault",
     Plain(2, 1, 32, {0x11, 0x22, 0x33, 0x80, 0xFF, 0xFF, 0xFF, 0x00}),
     {0xFF332211, White}},
};

// gtest finds this overload by argument lookup and prints a case by its name instead of dumping
// the BmpFile bytes.
void PrintTo(const DepthCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class BmpDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(BmpDepth, DecodesEveryPixel) {
    const DepthCase& c = GetParam();
    // Width, height and depth are checked against the values the file was built with, so the
    // decoder must report the header's own numbers.
    const DecodedBmp picture = DecodeBmp(c.File.Build());
    EXPECT_EQ(picture.Width, c.File.Width);
    EXPECT_EQ(picture.Height, c.File.Height);
    EXPECT_EQ(picture.BitsPerPixel, c.File.Bits);
    EXPECT_EQ(picture.Pixels, c.Expected);
}

// Case names become the suffixes of the test names, so they must stay unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryDepth, BmpDepth, testing::ValuesIn(DepthCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---- bit fields --------------------------------------------------------------------------

BmpFile Fields(std::uint32_t HeaderSize, std::uint16_t Bits, std::vector<std::uint32_t> Masks,
               ByteVector Data, std::uint32_t Compression = 3) {
    // The picture is one row as wide as the data holds: 8 bytes at 16 bits make 4 pixels, and at
    // 32 bits make 2. Every caller passes 16 or 32 bits.
    const auto width = std::int32_t(Data.size() / (Bits / 8));
    BmpFile file = Plain(width, 1, Bits, std::move(Data));
    file.HeaderSize = HeaderSize;
    // Compression 3 is the three-mask form. Callers pass 6 for the form that adds a fourth, alpha
    // mask.
    file.Compression = Compression;
    file.Masks = std::move(Masks);
    return file;
}

TEST(BmpReader, BitFields565ScaleEachChannelByItsWidth) {
    // white, full green, green 32 of 63, blue 1 of 31
    const ByteVector data = {0xFF, 0xFF, 0xE0, 0x07, 0x00, 0x04, 0x01, 0x00};
    // The words are 0xFFFF, 0x07E0, 0x0400 and 0x0001. Green 0x0400 >> 5 is 32 of 63, read as 130,
    // and blue 1 of 31 is read as 8, so each channel is scaled by its own mask width.
    const std::vector<Pixel> expected = {White, Green, RgbPixel(0, 130, 0), RgbPixel(0, 0, 8)};
    // With a 40-byte header the masks follow the header. In the 108 and 124-byte headers they are
    // part of it, and all three layouts must decode alike.
    for (std::uint32_t header : {40u, 108u, 124u}) {
        const BmpFile file = Fields(header, 16, {0xF800, 0x07E0, 0x001F}, data);
        EXPECT_EQ(DecodeBmp(file.Build()).Pixels, expected) << header << "-byte header";
    }
}

TEST(BmpReader, BitFields32WithTenBitChannels) {
    // 10-10-10 masks: red 1023, green 512, blue 0; then blue 1023 and the two unused bits set
    const ByteVector data = {0x00, 0x00, 0xF8, 0x3F, 0xFF, 0x03, 0x00, 0xC0};
    // The first word, 0x3FF80000, gives red 0x3FF (1023) and green (0x3FF80000 >> 10) & 0x3FF =
    // 512, read as 255 and 128. The second word, 0xC00003FF, has blue 1023 and its top two bits
    // outside every mask.
    const BmpFile file = Fields(40, 32, {0x3FF00000, 0x000FFC00, 0x000003FF}, data);
    EXPECT_EQ(DecodeBmp(file.Build()).Pixels,
              (std::vector<Pixel>{RgbPixel(255, 128, 0), RgbPixel(0, 0, 255)}));
}

TEST(BmpReader, AlphaBitFieldsIgnoreTheAlpha) {
    // Four masks follow a 40-byte header; the pixel data comes after all four.
    const ByteVector data = {0x33, 0x22, 0x11, 0x00}; // A B G R from the top byte down
    // Word 0x00112233 gives red 0x33, green 0x22 and blue 0x11. The alpha byte is 0, yet the
    // result is opaque. A 56-byte header holds all four masks itself.
    for (std::uint32_t header : {40u, 56u}) {
        const BmpFile file =
            Fields(header, 32, {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, data, 6);
        EXPECT_EQ(DecodeBmp(file.Build()).Pixels, (std::vector<Pixel>{0xFF332211}))
            << header << "-byte header";
    }
}

// ---- run-length encoding -----------------------------------------------------------------

BmpFile Rle(std::uint32_t Compression, std::int32_t Width, std::int32_t Height, ByteVector Data) {
    // Compression 1 is paired with 8 bits and compression 2 with 4 bits. The shared palette is 0
    // red, 1 green, 2 blue, 3 white.
    BmpFile file = Plain(Width, Height, Compression == 1 ? 8 : 4, std::move(Data),
                         {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    file.Compression = Compression;
    return file;
}

// 4 by 3, every escape: a run, a delta across a row, an end of line, an odd absolute run
// with its padding byte, the end of the bitmap. Skipped pixels stay black.
const ByteVector Rle8Stream = {
    0x02, 0x01,                         // bottom row: two of 1
    0x00, 0x02, 0x01, 0x01,             // delta: right 1, up 1, to (3, 1)
    0x01, 0x03,                         // one of 3
    0x00, 0x00,                         // end of line
    0x00, 0x03, 0x02, 0x00, 0x01, 0x00, // absolute 2 0 1 and a padding byte
    0x00, 0x01,                         // end of bitmap
};

TEST(BmpReader, Rle8EveryEscape) {
    // Trace: Green Green at the bottom-left; the delta moves from (2, 0) to (3, 1); White at (3,
    // 1); the end of line moves to row 2; the absolute run writes Blue Red Green on the top row.
    // Listed top row first, this gives the expected rows, and the skipped pixels are opaque black.
    const DecodedBmp picture = DecodeBmp(Rle(1, 4, 3, Rle8Stream).Build());
    EXPECT_EQ(picture.Pixels, (std::vector<Pixel>{Blue, Red, Green, Black,    //
                                                  Black, Black, Black, White, //
                                                  Green, Green, Black, Black}));
}

// 5 by 2: a run alternates the byte's two nibbles; an absolute run of 5 nibbles fills 3
// bytes and a padding byte.
const ByteVector Rle4Stream = {
    0x03, 0x12,                         // bottom row: 1 2 1
    0x00, 0x02, 0x01, 0x00,             // delta: right 1
    0x01, 0x30,                         // 3
    0x00, 0x00,                         // end of line
    0x00, 0x05, 0x30, 0x21, 0x30, 0x00, // absolute 3 0 2 1 3, padded
    0x00, 0x01,                         // end of bitmap
};

TEST(BmpReader, Rle4EveryEscape) {
    // Trace: 0x12 over three pixels gives 1 2 1 (Green Blue Green); the delta skips x 3; 0x30 puts
    // 3 (White) at x 4; the absolute run fills the top row with 3 0 2 1 3.
    const DecodedBmp picture = DecodeBmp(Rle(2, 5, 2, Rle4Stream).Build());
    EXPECT_EQ(picture.BitsPerPixel, 4);
    EXPECT_EQ(picture.Pixels, (std::vector<Pixel>{White, Red, Blue, Green, White, //
                                                  Green, Blue, Green, Black, White}));
}

TEST(BmpReader, RleWithoutEndMarkIsReadWhenEveryRowIsClosed) {
    // Two of 1 on the bottom row, end of line, two of 2 on the top row, end of line. The last end
    // of line closes the top row, so no end mark is needed.
    const ByteVector stream = {0x02, 0x01, 0x00, 0x00, 0x02, 0x02, 0x00, 0x00};
    EXPECT_EQ(DecodeBmp(Rle(1, 2, 2, stream).Build()).Pixels,
              (std::vector<Pixel>{Blue, Blue, Green, Green}));
}

// ---- rows, palettes and offsets ----------------------------------------------------------

TEST(BmpReader, NegativeHeightMeansTopDown) {
    // Bytes are in B G R order: 0 0 255 is red. Each row of 6 bytes is padded to 8.
    const ByteVector rows = {0,   0, 255, 0,   255, 0,   0, 0,  // red green + padding
                             255, 0, 0,   255, 255, 255, 0, 0}; // blue white + padding
    EXPECT_EQ(DecodeBmp(Plain(2, -2, 24, rows).Build()).Pixels,
              (std::vector<Pixel>{Red, Green, Blue, White}));
    // With a positive height, the first stored row is the bottom one, so the same bytes come out
    // as Blue White over Red Green.
    EXPECT_EQ(DecodeBmp(Plain(2, 2, 24, rows).Build()).Pixels,
              (std::vector<Pixel>{Blue, White, Red, Green}));
}

TEST(BmpReader, IndicesPastAShortPaletteAreBlack) {
    // Indexes 2 and 255 lie past the two colours declared, and the test expects opaque black for
    // them instead of an error.
    BmpFile file = Plain(4, 1, 8, {0, 1, 2, 255}, {0xFF0000, 0x00FF00});
    file.ColorsUsed = 2;
    EXPECT_EQ(DecodeBmp(file.Build()).Pixels, (std::vector<Pixel>{Red, Green, Black, Black}));
}

TEST(BmpReader, PaletteLargerThanTheDepthUsesItsFirstEntries) {
    // 0b0100'0000 gives pixels 0 and 1. A 1-bit picture can use only two entries, so the third
    // entry and a count of 0xFFFFFFFF must both decode the same two colours.
    BmpFile file = Plain(2, 1, 1, {0b0100'0000, 0, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF});
    file.ColorsUsed = 3;
    EXPECT_EQ(DecodeBmp(file.Build()).Pixels, (std::vector<Pixel>{Red, Green}));
    file.ColorsUsed = 0xFFFFFFFF;
    EXPECT_EQ(DecodeBmp(file.Build()).Pixels, (std::vector<Pixel>{Red, Green}));
}

TEST(BmpReader, PixelDataIsReadAtTheOffsetTheFileHeaderGives) {
    BmpFile file = Plain(1, 1, 24, {0, 0, 255, 0});
    // Gap puts extra bytes before the pixel data, so the pixel is found only by following the
    // offset in the file header.
    file.Gap = 7;
    EXPECT_EQ(DecodeBmp(file.Build()).Pixels, (std::vector<Pixel>{Red}));
    // No colour count declares 256 colours; the palette ends where the pixel data begins.
    const BmpFile indexed = Plain(2, 1, 8, {1, 0, 0, 0}, {0xFF0000});
    // The data 1 0 gives Black for index 1 and Red for index 0, because only one palette entry
    // fits before the pixel data.
    EXPECT_EQ(DecodeBmp(indexed.Build()).Pixels, (std::vector<Pixel>{Black, Red}));
}

TEST(BmpReader, LastRowMayLackItsPadding) {
    // Rows of 1 pixel have a 4-byte stride. The bottom row has red and its pad byte, and the top
    // row has green and nothing more: 7 bytes instead of 8.
    const ByteVector data = {0, 0, 255, 0, 0, 255, 0}; // red, padded; green, not padded
    EXPECT_EQ(DecodeBmp(Plain(1, 2, 24, data).Build()).Pixels, (std::vector<Pixel>{Green, Red}));
}

// ---- reading from a file -----------------------------------------------------------------

// A file of Size bytes that holds Start at its beginning, Pixels at PixelsAt and zeros
// everywhere else, as a padded file reads; it counts the bytes the reader asks for.
struct PaddedFile {
    // Size is the length reported to the reader; bytes past it are never returned.
    std::uint64_t Size;
    ByteVector Start;
    std::uint64_t PixelsAt = 0;
    ByteVector Pixels = {};
    // Asked totals the Count of every request, including bytes past Size that were not returned.
    std::uint64_t Asked = 0;

    // The returned callable captures this, so the PaddedFile must stay alive and in place for as
    // long as the source is used.
    BmpSource Source() {
        return [this](std::uint64_t Offset, std::size_t Count) {
            Asked += Count;
            ByteVector bytes;
            // The loop stops at Size, so a request reaching past the end returns fewer bytes than
            // Count.
            for (std::uint64_t at = Offset; at < Offset + Count && at < Size; ++at) {
                // Start wins over Pixels where the two overlap, and every other byte reads as
                // zero.
                if (at < Start.size()) {
                    bytes.push_back(Start[at]);
                } else if (at >= PixelsAt && at - PixelsAt < Pixels.size()) {
                    bytes.push_back(Pixels[at - PixelsAt]);
                } else {
                    bytes.push_back(0);
                }
            }
            return bytes;
        };
    }
};

// A picture of one pixel padded to 100 MB, after its pixels or between its headers and its
// pixels, costs the reading of its headers and its pixels alone; so does a run-length
// picture, whose stream cannot run longer than its pixels need.
TEST(BmpReader, ReadsWhatTheHeadersSayThePictureNeedsAndNoMore) {
    // 100 << 20 is 100 MiB, far more than any of these pictures needs.
    constexpr std::uint64_t Padded = 100u << 20;
    PaddedFile after{Padded, Plain(1, 1, 24, {0, 0, 255, 0}).Build()};
    EXPECT_EQ(DecodeBmp(after.Size, after.Source()).Pixels, (std::vector<Pixel>{Red}));
    // All requests together must stay under 2 KiB, so the zeros after the picture are never read.
    EXPECT_LT(after.Asked, 2048u);

    BmpFile far = Plain(1, 1, 24, {});
    // The pixel data lies 90 MiB in, and the bytes between are zeros that must be skipped rather
    // than read.
    far.DataOffset = 90 << 20;
    // The bytes 0 255 0 in B G R order give green, which is placed at the offset the header names.
    PaddedFile between{Padded, far.Build(), 90 << 20, {0, 255, 0, 0}};
    EXPECT_EQ(DecodeBmp(between.Size, between.Source()).Pixels, (std::vector<Pixel>{Green}));
    EXPECT_LT(between.Asked, 2048u);

    // Two of 2 then the end mark: a 2 by 1 picture of Blue Blue whose stream ends long before the
    // padding.
    PaddedFile rle{Padded, Rle(1, 2, 1, {0x02, 0x02, 0x00, 0x01}).Build()};
    EXPECT_EQ(DecodeBmp(rle.Size, rle.Source()).Pixels, (std::vector<Pixel>{Blue, Blue}));
    EXPECT_LT(rle.Asked, 2048u);
}

// Deltas of 0, 0 draw nothing and are legal: a stream padded with many of them, far past what
// drawing the picture takes, still loads; one that only idles on is damaged, not read on.
TEST(BmpReader, ARunLengthStreamIsBoundedByWhatItDrawsNotByItsBytes) {
    // Each idling stream starts with Deltas moves of 0, 0, then eight rows each holding eight of 2
    // (Blue) and an end of line, and then an optional end mark.
    const auto idling = [](std::size_t Deltas, bool EndMark) {
        ByteVector stream;
        for (std::size_t i = 0; i < Deltas; ++i) {
            stream.insert(stream.end(), {0x00, 0x02, 0x00, 0x00}); // a delta of 0, 0
        }
        for (int row = 0; row < 8; ++row) {
            stream.insert(stream.end(), {0x08, 0x02, 0x00, 0x00}); // a row of 8, its end
        }
        if (EndMark) {
            stream.insert(stream.end(), {0x00, 0x01});
        }
        return Rle(1, 8, 8, stream).Build();
    };
    for (const bool endMark : {true, false}) {
        SCOPED_TRACE(endMark ? "with its end mark" : "without");
        // 200 idle deltas, 800 bytes, are read through, and the picture is whole with or without
        // the end mark.
        const DecodedBmp picture = DecodeBmp(idling(200, endMark));
        EXPECT_EQ(picture.Pixels, std::vector<Pixel>(64, Blue));
    }
    try {
        // 65537 idle deltas must be refused with the message below rather than read to the end.
        DecodeBmp(idling((1 << 16) + 1, true));
        ADD_FAILURE() << "read on";
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(), "Bitmap image is not valid: the pixel data runs on without "
                                   "drawing");
    }
}

// An absolute run that crosses the end of what drawing can take (4 by 1: 22 bytes) is read on
// past it, its padding byte too, and the next command is where it was.
TEST(BmpReader, AnAbsoluteRunAcrossTheFirstReadKeepsItsPlace) {
    ByteVector stream;
    for (int i = 0; i < 4; ++i) {
        stream.insert(stream.end(), {0x00, 0x02, 0x00, 0x00}); // a delta of 0, 0
    }
    // The four idle deltas take 16 bytes and "one of 2" takes 2 more. The absolute run then spans
    // bytes 18 to 23, across the 22-byte point. The result, one Blue and then three Blue, shows
    // the end mark was read from where the run ended.
    stream.insert(stream.end(), {0x01, 0x02,                         // one of 2
                                 0x00, 0x03, 0x02, 0x02, 0x02, 0x00, // absolute 2 2 2, padding
                                 0x00, 0x01});
    EXPECT_EQ(DecodeBmp(Rle(1, 4, 1, stream).Build()).Pixels, std::vector<Pixel>(4, Blue));
}

TEST(BmpReader, ACallersPixelLimitRefusesThePictureFromItsHeader) {
    // 5792 by 5792 is 33,547,264 pixels from a stream that is only an end mark. The Size of 64 is
    // replaced on the next line by the real length.
    PaddedFile huge{64, Rle(1, 5792, 5792, {0x00, 0x01}).Build()};
    huge.Size = huge.Start.size();
    EXPECT_EQ(DecodeBmp(huge.Size, huge.Source()).Width, 5792) << "within the reader's own limit";
    try {
        // 1 << 24 is 16,777,216 pixels, below 33,547,264, so the header alone is enough to refuse
        // the picture.
        DecodeBmp(huge.Size, huge.Source(), 1 << 24);
        ADD_FAILURE() << "a picture over the caller's limit was read";
    } catch (const EInvalidGraphic& error) {
        EXPECT_STREQ(error.what(),
                     "Bitmap image is not valid: the picture is too large (5792 by 5792 pixels)");
    }
    // A limit equal to the pixel count is accepted, so the limit includes its own value.
    EXPECT_EQ(DecodeBmp(huge.Size, huge.Source(), 5792 * 5792).Height, 5792);
}

// ---- damage ------------------------------------------------------------------------------

struct DamageCase {
    const char* Name;
    ByteVector File;
    // Only the detail is stored; the check adds the common prefix.
    const char* Message; // the reader's words after "Bitmap image is not valid: "
};

// File is taken by value, so editing it never changes a shared picture such as Small24.
template <typename Change> ByteVector Changed(BmpFile File, Change Edit) {
    Edit(File);
    return File.Build();
}

// Writes the low Bytes bytes of Value little-endian from At. Callers keep At + Bytes within the
// file.
ByteVector Patched(ByteVector File, std::size_t At, std::uint32_t Value, int Bytes = 4) {
    for (int i = 0; i < Bytes; ++i) {
        File[At + std::size_t(i)] = std::uint8_t(Value >> (8 * i));
    }
    return File;
}

// resize cuts the file, and would pad it with zeros if Size were larger. Every call here shrinks
// it.
ByteVector Cut(ByteVector File, std::size_t Size) {
    File.resize(Size);
    return File;
}

// A 2 by 2, 24-bit picture has rows of 6 bytes padded to 8, 16 bytes in all, so the whole file is
// 14 + 40 + 16 = 70 bytes.
const BmpFile Small24 = Plain(2, 2, 24, ByteVector(16, 0x80));
// These are offsets into the standard 14-byte file header and the 40-byte info header: the header
// size right after the file header, compression 16 bytes into it, and the data offset at 10.
constexpr std::size_t HeaderSizeAt = 14;
constexpr std::size_t CompressionAt = 30;
constexpr std::size_t DataOffsetAt = 10;

std::vector<DamageCase> DamageCases() {
    // Each size case changes only the header's dimensions and keeps the 16 data bytes.
    const auto size = [](std::int32_t W, std::int32_t H) {
        return Changed(Small24, [=](BmpFile& F) {
            F.Width = W;
            F.Height = H;
        });
    };
    const auto rle8 = [](ByteVector Stream) { return Rle(1, 4, 3, std::move(Stream)).Build(); };
    const auto rle4 = [](ByteVector Stream) { return Rle(2, 5, 2, std::move(Stream)).Build(); };
    // Each mask case is one pixel of zero bytes, so only the masks decide the outcome.
    const auto masks = [](std::uint16_t Bits, std::vector<std::uint32_t> M) {
        return Fields(40, Bits, std::move(M), ByteVector(Bits / 8, 0));
    };
    // Worked limits: 8192 by 4097 is 33,562,624 pixels and is refused, while the 5792 square of
    // 33,547,264 is accepted. INT32_MIN is reported as 2147483648, its size as a count. MasksCut
    // keeps 14 + 40 + 8 bytes, two of the three masks. PixelsCut stops 13 bytes into the data,
    // inside the top row's pixels and not just its padding. RleEndsEarly leaves two rows open,
    // unlike a stream whose every row is closed.
    return {
        {"NoInfoHeaderSize", Cut(Small24.Build(), 16), "the header is truncated"},
        {"InfoHeaderCut", Cut(Small24.Build(), 40), "the header is truncated"},
        {"UnknownHeaderSize", Patched(Small24.Build(), HeaderSizeAt, 41), "unknown header size 41"},
        {"HugeHeaderSize", Patched(Small24.Build(), HeaderSizeAt, 0xFFFFFFF0),
         "unknown header size 4294967280"},
        {"ZeroWidth", size(0, 2), "the width is 0"},
        {"NegativeWidth", size(-2, 2), "the width is -2"},
        {"ZeroHeight", size(2, 0), "the height is 0"},
        {"TooWide", size(32769, 1), "the picture is too large (32769 by 1 pixels)"},
        {"TooTall", size(1, -32769), "the picture is too large (1 by 32769 pixels)"},
        {"TooManyPixels", size(8192, 4097), "the picture is too large (8192 by 4097 pixels)"},
        {"LowestHeight", size(1, INT32_MIN), "the picture is too large (1 by 2147483648 pixels)"},
        {"LargestWidth", size(INT32_MAX, 1), "the picture is too large (2147483647 by 1 pixels)"},
        {"BitCountZero", Changed(Small24, [](BmpFile& F) { F.Bits = 0; }),
         "unsupported bit count 0"},
        {"BitCountTwo", Changed(Small24, [](BmpFile& F) { F.Bits = 2; }),
         "unsupported bit count 2"},
        {"BitCount64", Changed(Small24, [](BmpFile& F) { F.Bits = 64; }),
         "unsupported bit count 64"},
        {"Jpeg", Patched(Small24.Build(), CompressionAt, 4), "unsupported compression 4"},
        {"Png", Patched(Small24.Build(), CompressionAt, 5), "unsupported compression 5"},
        {"UnknownCompression", Patched(Small24.Build(), CompressionAt, 0x80000001),
         "unsupported compression 2147483649"},
        {"Os2Huffman",
         Changed(Indexed2x2(64),
                 [](BmpFile& F) {
                     // With the 64-byte header, compression 3 on a 1-bit picture is reported as
                     // unsupported rather than as bit fields unfit for the depth.
                     F.Compression = 3;
                     F.Bits = 1;
                 }),
         "unsupported compression 3"},
        {"Rle8WithFourBits",
         Changed(Small24,
                 [](BmpFile& F) {
                     // Compression 1 on a 4-bit picture is refused with a message that names the
                     // depth given.
                     F.Compression = 1;
                     F.Bits = 4;
                 }),
         "the compression does not suit 4 bits per pixel"},
        {"Rle4WithEightBits",
         Changed(Small24,
                 [](BmpFile& F) {
                     // Compression 2 on an 8-bit picture is the mirror case of the one above.
                     F.Compression = 2;
                     F.Bits = 8;
                 }),
         "the compression does not suit 8 bits per pixel"},
        {"BitFieldsWith24Bits", Patched(Small24.Build(), CompressionAt, 3),
         "the compression does not suit 24 bits per pixel"},
        {"RleTopDown", Rle(1, 4, -3, Rle8Stream).Build(),
         "a compressed picture cannot be top-down"},
        {"MasksCut", Cut(masks(16, {0xF800, 0x07E0, 0x001F}).Build(), 14 + 40 + 8),
         "the colour masks are truncated"},
        {"EmptyMask", masks(32, {0xFF0000, 0, 0xFF}).Build(), "a colour mask is empty"},
        {"SplitMask", masks(32, {0xFF0000, 0xF0F0, 0x0F}).Build(),
         "a colour mask is not contiguous"},
        {"MaskOutside16Bits", masks(16, {0x1F0000, 0x07E0, 0x001F}).Build(),
         "a colour mask lies outside the pixel"},
        {"MasksOverlap", masks(16, {0xF800, 0x0FE0, 0x001F}).Build(), "the colour masks overlap"},
        {"OffsetIntoHeader", Patched(Small24.Build(), DataOffsetAt, 20),
         "the pixel data offset points into the header"},
        {"OffsetIntoMasks",
         Changed(masks(16, {0xF800, 0x07E0, 0x001F}), [](BmpFile& F) { F.DataOffset = 54; }),
         "the pixel data offset points into the header"},
        {"OffsetIntoAlphaMask",
         Changed(Fields(40, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, ByteVector(4, 0), 6),
                 [](BmpFile& F) { F.DataOffset = 14 + 40 + 12; }),
         "the pixel data offset points into the header"},
        {"OffsetPastEnd", Patched(Small24.Build(), DataOffsetAt, 1000),
         "the pixel data offset is past the end of the file"},
        {"PixelsCut", Cut(Small24.Build(), 54 + 13), "the pixel data is truncated"},
        {"NoPixels", Cut(Small24.Build(), 54), "the pixel data is truncated"},
        {"RunPastRowEnd", rle8({0x05, 0x01, 0x00, 0x01}), "a run goes outside the picture"},
        {"RunAfterEndOfLineOnTop",
         rle8({0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x01, 0x01, 0x00, 0x01}),
         "a run goes outside the picture"},
        {"AbsolutePastRowEnd", rle8({0x01, 0x00, 0x00, 0x04, 1, 2, 3, 0, 0x00, 0x01}),
         "a run goes outside the picture"},
        {"Rle4RunPastRowEnd", rle4({0x06, 0x12, 0x00, 0x01}), "a run goes outside the picture"},
        {"DeltaPastRight", rle8({0x00, 0x02, 0x05, 0x00, 0x00, 0x01}),
         "a delta goes outside the picture"},
        {"DeltaPastTop", rle8({0x00, 0x02, 0x00, 0x04, 0x00, 0x01}),
         "a delta goes outside the picture"},
        {"RleCutInARun", rle8({0x02}), "the pixel data is truncated"},
        {"RleCutInADelta", rle8({0x00, 0x02, 0x01}), "the pixel data is truncated"},
        {"RleAbsoluteCut", rle8({0x00, 0x04, 1, 2}), "the pixel data is truncated"},
        {"Rle4AbsoluteCut", rle4({0x00, 0x05, 0x12, 0x12}), "the pixel data is truncated"},
        {"RleEndsEarly", rle8({0x02, 0x01, 0x00, 0x00}), "the pixel data is truncated"},
        {"RleEmpty", rle8({}), "the pixel data is truncated"},
    };
}

// Prints a damage case by its name, so gtest does not dump the whole file.
void PrintTo(const DamageCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class BmpDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(BmpDamage, FailsWithTheReadersOwnWords) {
    try {
        DecodeBmp(GetParam().File);
        FAIL() << "damaged file was accepted";
    } catch (const EInvalidGraphic& error) {
        // Message() is compared as a whole string, prefix included, so any change to the wording
        // shows up here.
        EXPECT_EQ(error.Message(), std::string("Bitmap image is not valid: ") + GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BmpDamage, testing::ValuesIn(DamageCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Every prefix of a good file, and every header byte set to extreme values, must either
// decode or fail with one of the reader's own errors: the sanitizers catch the rest.
std::vector<ByteVector> GoodFiles() {
    // One file for each decoding path: 24-bit, indexed with the 12 and 40-byte headers, both
    // run-length forms, 16-bit masks in a 124-byte header, and 32-bit with an alpha mask.
    return {
        Small24.Build(),
        Indexed2x2(12).Build(),
        Indexed2x2(40).Build(),
        Rle(1, 4, 3, Rle8Stream).Build(),
        Rle(2, 5, 2, Rle4Stream).Build(),
        Fields(124, 16, {0xF800, 0x07E0, 0x001F}, ByteVector(8, 0xA5)).Build(),
        Fields(40, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, ByteVector(8, 0xA5), 6).Build(),
    };
}

// A decoded result must have exactly Width * Height pixels, each opaque. EInvalidGraphic is
// accepted as it is. Any other exception escapes and fails the test.
void ExpectCleanOutcome(const ByteVector& File) {
    try {
        const DecodedBmp picture = DecodeBmp(File);
        EXPECT_EQ(picture.Pixels.size(), std::size_t(picture.Width) * std::size_t(picture.Height));
        for (Pixel value : picture.Pixels) {
            // ASSERT stops at the first bad pixel but returns only from this helper, so the caller
            // goes on to the next file.
            ASSERT_EQ(value >> 24, 0xFFu);
        }
    } catch (const EInvalidGraphic&) {
    } catch (const EReadError&) {
        // A read error is allowed only while the file is still shorter than the 14-byte file
        // header.
        EXPECT_LT(File.size(), 14u);
    }
}

TEST(BmpReader, EveryPrefixFailsCleanly) {
    for (const ByteVector& good : GoodFiles()) {
        // Every proper prefix from 0 bytes up is tried, and the empty one must decode as an empty
        // picture.
        for (std::size_t size = 0; size < good.size(); ++size) {
            SCOPED_TRACE(size);
            ExpectCleanOutcome(Cut(good, size));
        }
    }
}

TEST(BmpReader, EveryByteOverwrittenFailsCleanly) {
    for (const ByteVector& good : GoodFiles()) {
        for (std::size_t at = 0; at < good.size(); ++at) {
            // Five values are tried at each byte: zero, one, both sides of the sign bit, and all
            // ones.
            for (std::uint8_t value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
                SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int(value));
                ByteVector file = good;
                file[at] = value;
                ExpectCleanOutcome(file);
            }
        }
    }
}

} // namespace
