// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The asset maker's own file writers and arithmetic, checked against independent readers and
// published check values rather than against themselves.

#include "tools/assets/DetMath.h"
#include "tools/assets/FileFormats.h"
#include "platform/BmpReader.h"
#include "platform/TColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using art::Bytes;

// Reads the four bytes at at as one big-endian value, the order PNG uses for its chunk lengths,
// sizes and CRCs: the bytes 00 00 00 0D give 13. Nothing checks that at + 3 lies within b.
std::uint32_t BigEndian32(const Bytes& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Reads size bytes (1 to 4) at at as one little-endian value, starting from the highest byte and
// shifting the value left by 8 at each step: the bytes 44 AC 00 00 with size 4 give 0xAC44, which
// is 44100.
std::uint32_t Little(const Bytes& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) {
        v = (v << 8) | b[at + std::size_t(i)];
    }
    return v;
}

TEST(Checksums, MatchPublishedCheckValues) {
    const std::string digits = "123456789";
    const std::string word = "Wikipedia";
    EXPECT_EQ(art::Crc32(reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()),
              0xCBF43926u);
    EXPECT_EQ(art::Adler32(reinterpret_cast<const std::uint8_t*>(word.data()), word.size()),
              0x11E60398u);
    // A chunk's CRC covers its type and its data. IEND has no data, so its CRC is a fixed value,
    // and this one checks the CRC over the type bytes alone.
    const std::string iend = "IEND";
    EXPECT_EQ(art::Crc32(reinterpret_cast<const std::uint8_t*>(iend.data()), iend.size()),
              0xAE426082u);
}

// Widths 1 to 5 cover every amount of row padding a 24-bit row can need.
TEST(BmpWriter, GameReaderReadsBackEveryPixel) {
    // A row holds 3 * width bytes and is padded up to a multiple of four: width 3 gives 9 bytes,
    // padded by 3 to 12.
    for (int width = 1; width <= 5; ++width) {
        const int height = 3;
        std::vector<art::Rgb8> pixels;
        for (int i = 0; i < width * height; ++i) {
            // Each channel changes with i, so swapped channels or shifted rows show up. The
            // uint8_t cast wraps the value: i = 7 gives 280, stored as 24.
            pixels.push_back({std::uint8_t(i * 40), std::uint8_t(255 - i), std::uint8_t(i * 7)});
        }
        const Bytes file = art::EncodeBmp(width, height, pixels);
        // The game's reader decodes the file, not the writer's own code. Index i of the decoded
        // pixels must equal index i of the input.
        const DecodedBmp decoded = DecodeBmp(file);
        ASSERT_EQ(decoded.Width, width);
        ASSERT_EQ(decoded.Height, height);
        EXPECT_EQ(decoded.BitsPerPixel, 24);
        for (int i = 0; i < width * height; ++i) {
            const art::Rgb8 p = pixels[std::size_t(i)];
            EXPECT_EQ(decoded.Pixels[std::size_t(i)], RgbPixel(p.R, p.G, p.B))
                << "width " << width << " pixel " << i;
        }
    }
}

// Walks the chunks checking each CRC, then unpacks the stored deflate blocks of the IDAT
// stream and returns the filtered rows they hold.
Bytes UnpackPng(const Bytes& png, std::uint32_t& width, std::uint32_t& height) {
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    Bytes zlib;
    std::size_t at = 8;
    std::string last;
    // A chunk is a 4-byte length, a 4-byte type, its data and a 4-byte CRC, hence the 12 bytes
    // beyond length. The loop stops once fewer than 12 bytes remain.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4),
                               png.begin() + std::ptrdiff_t(at + 8));
        // The CRC covers the type and the data (length + 4 bytes from at + 4) but not the length
        // field.
        EXPECT_EQ(art::Crc32(png.data() + at + 4, length + 4), BigEndian32(png, at + 8 + length))
            << type;
        if (type == "IHDR") {
            width = BigEndian32(png, at + 8);
            height = BigEndian32(png, at + 12);
            // The IHDR data bytes 8 and 9 are the bit depth and the colour type: 8 bits per
            // channel, and type 6, which is RGBA.
            EXPECT_EQ(png[at + 16], 8);
            EXPECT_EQ(png[at + 17], 6);
        } else if (type == "IDAT") {
            // The data of every IDAT chunk is joined, since the zlib stream may be split across
            // several chunks.
            zlib.insert(zlib.end(), png.begin() + std::ptrdiff_t(at + 8),
                        png.begin() + std::ptrdiff_t(at + 8 + length));
        }
        last = type;
        at += 12 + length;
    }
    // Landing exactly on the end shows that no chunk overran the file and that nothing follows the
    // last one.
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(last, "IEND");
    // Read as one big-endian number, the two zlib header bytes must be a multiple of 31: 0x78 0x01
    // gives 30721, which is 31 * 991.
    EXPECT_EQ((zlib[0] * 256 + zlib[1]) % 31, 0) << "zlib header check bits";
    Bytes raw;
    std::size_t p = 2;
    bool final = false;
    while (!final) {
        // Bit 0 of a block's header byte marks the final block, and bits 1 and 2 give the block
        // type, which is 0 for a stored block.
        final = (zlib[p] & 1) != 0;
        EXPECT_EQ(zlib[p] & 6, 0) << "not a stored block";
        // After the header byte come LEN and its one's complement NLEN, each 16-bit little-endian
        // (LEN 5 pairs with NLEN 0xFFFA). The data starts at p + 5.
        const std::uint32_t length = Little(zlib, p + 1, 2);
        EXPECT_EQ(length ^ 0xFFFFu, Little(zlib, p + 3, 2));
        raw.insert(raw.end(), zlib.begin() + std::ptrdiff_t(p + 5),
                   zlib.begin() + std::ptrdiff_t(p + 5 + length));
        p += 5 + length;
    }
    // The Adler-32 of the unpacked bytes follows the last block, big-endian, and nothing may come
    // after it.
    EXPECT_EQ(BigEndian32(zlib, p), art::Adler32(raw.data(), raw.size()));
    EXPECT_EQ(p + 4, zlib.size());
    return raw;
}

// 2 by 2 fits one deflate block; 180 by 100 needs two (a block holds at most 65535 bytes).
TEST(PngWriter, ChunksAndStoredBlocksHoldThePixels) {
    // 180 by 100 gives 100 * (1 + 720) = 72100 raw bytes, which is more than one block's 65535.
    for (const auto& [w, h] : {std::pair{2, 2}, std::pair{180, 100}}) {
        std::vector<art::Rgba8> pixels;
        for (int i = 0; i < w * h; ++i) {
            // R and G hold the low and high bytes of i, so pixels in different rows still differ.
            pixels.push_back(
                {std::uint8_t(i), std::uint8_t(i >> 8), 7, std::uint8_t(255 - i % 256)});
        }
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        const Bytes raw = UnpackPng(art::EncodePng(w, h, pixels), width, height);
        ASSERT_EQ(width, std::uint32_t(w));
        ASSERT_EQ(height, std::uint32_t(h));
        // Each row is one filter byte followed by four bytes per pixel: 2 by 2 gives 2 * 9 = 18
        // bytes.
        ASSERT_EQ(raw.size(), std::size_t(h) * (1 + 4 * w));
        for (int y = 0; y < h; ++y) {
            const std::size_t row = std::size_t(y) * (1 + 4 * w);
            // Filter 0 stores the row unchanged, so the bytes can be compared directly with the
            // pixels.
            EXPECT_EQ(raw[row], 0) << "filter of row " << y;
            const art::Rgba8 p = pixels[std::size_t(y) * w + (w - 1)];
            // Only the last pixel of each row is checked, with its R at offset 0 and its A at
            // offset 3. For w = 2, row 0's last pixel starts at 1 + 4 = 5.
            const std::size_t last = row + 1 + 4 * std::size_t(w - 1);
            EXPECT_EQ(raw[last], p.R);
            EXPECT_EQ(raw[last + 3], p.A);
        }
    }
}

TEST(WavWriter, PlainPcmMonoHeader) {
    // Three 16-bit samples make 6 data bytes after the 44-byte header.
    const Bytes wav = art::EncodeWav(44100, {0, -1, 32767});
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // The RIFF size counts everything after its own first 8 bytes: 50 - 8 = 42.
    EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Little(wav, 16, 4), 16u);
    EXPECT_EQ(Little(wav, 20, 2), 1u); // plain PCM, not "extensible"
    EXPECT_EQ(Little(wav, 22, 2), 1u);
    EXPECT_EQ(Little(wav, 24, 4), 44100u);
    // The byte rate is the sample rate times the block align: 44100 * 2, with one channel of 2
    // bytes.
    EXPECT_EQ(Little(wav, 28, 4), 88200u);
    EXPECT_EQ(Little(wav, 32, 2), 2u);
    EXPECT_EQ(Little(wav, 34, 2), 16u);
    EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
    EXPECT_EQ(Little(wav, 40, 4), 6u);
    EXPECT_EQ(Little(wav, 44, 2), 0u);
    // -1 is stored in two's complement, as 0xFFFF.
    EXPECT_EQ(Little(wav, 46, 2), 0xFFFFu);
    EXPECT_EQ(Little(wav, 48, 2), 32767u);
}

// The home-made sine and exponential stand in for the C library's; they must agree with it
// far below what a 16-bit sample or an 8-bit colour can show.
TEST(DetMath, AgreesWithTheLibrary) {
    // The inputs lie both inside and well outside [-π, π].
    for (const double x : {0.0, 0.3, -1.2, 1.5707963, 3.14159, -3.0, 7.5, 100.25, -250.0}) {
        EXPECT_NEAR(detmath::Sin(x), std::sin(x), 1e-9) << x;
        EXPECT_NEAR(detmath::Cos(x), std::cos(x), 1e-9) << x;
    }
    for (const double x : {0.0, -0.001, -0.7, -3.3, -12.0, -40.0, 2.5}) {
        // Exp is compared by ratio, which bounds the relative error. exp(-40) is about 4e-18, and
        // a fixed absolute bound would pass almost anything that small.
        EXPECT_NEAR(detmath::Exp(x) / std::exp(x), 1.0, 1e-12) << x;
    }
    // exp(-800) is below the smallest double, so the library also gives 0, and Exp must give
    // exactly 0.
    EXPECT_EQ(detmath::Exp(-800.0), 0.0);
}

} // namespace
