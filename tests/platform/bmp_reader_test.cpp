#include "BmpFile.h"
#include "platform/BmpReader.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using ByteVector = std::vector<std::uint8_t>;

std::span<const std::uint8_t> AsBytes(const std::string& Text) {
    return {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()};
}

void Put(ByteVector& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(std::uint8_t(Value >> (8 * i)));
    }
}

// A bitmap file laid out field by field, so a test can write exactly the file it needs.
struct BmpFile {
    std::uint32_t HeaderSize = 40;
    std::int32_t Width = 1;
    std::int32_t Height = 1;
    std::uint16_t Bits = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    std::vector<std::uint32_t> Masks;   // inside a header of 52 or more bytes, else after it
    std::vector<std::uint32_t> Palette; // 0x00RRGGBB
    std::size_t Gap = 0;                // bytes between the palette and the pixel data
    ByteVector Data;                    // pixel data as stored
    std::int64_t DataOffset = -1;       // -1: right after the palette and the gap

    ByteVector Build() const {
        ByteVector info;
        Put(info, HeaderSize, 4);
        if (HeaderSize == 12) {
            Put(info, std::uint32_t(Width), 2);
            Put(info, std::uint32_t(Height), 2);
            Put(info, 1, 2);
            Put(info, Bits, 2);
        } else {
            Put(info, std::uint32_t(Width), 4);
            Put(info, std::uint32_t(Height), 4);
            Put(info, 1, 2);
            Put(info, Bits, 2);
            if (HeaderSize >= 40) {
                Put(info, Compression, 4);
                Put(info, std::uint32_t(Data.size()), 4);
                Put(info, 2835, 4);
                Put(info, 2835, 4);
                Put(info, ColorsUsed, 4);
                Put(info, 0, 4);
            }
        }
        const bool masksInside = HeaderSize >= 52 && HeaderSize != 64;
        if (masksInside) {
            for (std::uint32_t mask : Masks) {
                Put(info, mask, 4);
            }
        }
        info.resize(std::max<std::size_t>(info.size(), HeaderSize), 0);
        if (!masksInside) {
            for (std::uint32_t mask : Masks) {
                Put(info, mask, 4);
            }
        }
        const std::size_t entry = HeaderSize == 12 ? 3 : 4;
        for (std::uint32_t color : Palette) {
            Put(info, color, int(entry)); // blue, green, red (, 0)
        }
        info.resize(info.size() + Gap, 0xEE);

        const std::size_t offset = DataOffset >= 0 ? std::size_t(DataOffset) : 14 + info.size();
        ByteVector file = {'B', 'M'};
        Put(file, std::uint32_t(14 + info.size() + Data.size()), 4);
        Put(file, 0, 4);
        Put(file, std::uint32_t(offset), 4);
        file.insert(file.end(), info.begin(), info.end());
        file.insert(file.end(), Data.begin(), Data.end());
        return file;
    }
};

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
    const DecodedBmp picture = DecodeBmp(AsBytes(file));
    EXPECT_EQ(picture.Width, 3);
    EXPECT_EQ(picture.Height, 2);
    EXPECT_EQ(picture.BitsPerPixel, 24);
    EXPECT_EQ(picture.Pixels, (std::vector<Pixel>{Red, Green, Blue, 0xFF563412, White, Black}));
}

// ---- the three messages the game names ---------------------------------------------------

TEST(BmpReader, ZeroBytesGiveAnEmptyPicture) {
    const DecodedBmp picture = DecodeBmp({});
    EXPECT_EQ(picture.Width, 0);
    EXPECT_EQ(picture.Height, 0);
    EXPECT_TRUE(picture.Pixels.empty());
}

TEST(BmpReader, ShorterThanTheFileHeaderIsAReadError) {
    for (std::size_t size : {1, 2, 13}) {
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
    for (const char* start : {"MB", "bm", "B\0", "XX"}) {
        std::string file = SolidBmp24(2, 2, clWhite);
        file.replace(0, 2, start, 2);
        try {
            DecodeBmp(AsBytes(file));
            FAIL() << "accepted a file starting with " << start;
        } catch (const EInvalidGraphic& error) {
            EXPECT_STREQ(error.what(), "Bitmap image is not valid");
        }
    }
}

} // namespace
