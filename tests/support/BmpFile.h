// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows bitmaps written for tests, fuzzers, benchmarks and tools. BmpFile lays a file out
// field by field, so that a test can write exactly the file it needs, a damaged one too; the
// functions below it make the common pictures from colours.

#include "platform/TColor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using ByteVector = std::vector<std::uint8_t>;

struct BmpFile {
    std::uint32_t HeaderSize = 40;      // 12 is the OS/2 header, with 16-bit sizes
    std::int32_t Width = 1;
    std::int32_t Height = 1;            // negative: rows stored top-down
    std::uint16_t Planes = 1;
    std::uint16_t Bits = 24;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    std::int64_t ImageSize = -1;        // -1: the pixel data's size; 0 is allowed uncompressed
    std::vector<std::uint32_t> Masks;   // inside a header of 52 or more bytes, else after it
    std::uint32_t ColorSpace = 0;       // after the four masks of a 108-byte or longer header
    std::vector<std::uint32_t> Palette; // 0x00RRGGBB, as stored: see PaletteEntry
    std::size_t Gap = 0;                // bytes between the palette and the pixel data
    ByteVector Data;                    // pixel data as stored
    std::int64_t DataOffset = -1;       // -1: right after the palette and the gap
    std::int64_t FileSize = -1;         // -1: the file's true size

    ByteVector Build() const;
    // The same bytes, as a file's contents or a fuzzer's input.
    std::string Contents() const;
};

// A palette entry for the colour $00BBGGRR.
std::uint32_t PaletteEntry(TColor Color);

// A 24-bit bottom-up picture from its colours ($00BBGGRR), top row first.
std::string Bmp24(int Width, int Height, const std::vector<TColor>& TopDown);
// A 24-bit picture of one colour.
std::string SolidBmp24(int Width, int Height, TColor Color);
// Writes a 24-bit picture of one colour into the file Name.
void WriteBmp24(const std::string& Name, int Width, int Height, TColor Color);

// The colours of a sprite: one colour, its bottom-left pixel the transparent Key.
std::vector<TColor> KeyedColours(int Width, int Height, TColor Color, TColor Key);
// A 24-bit sprite of one colour whose bottom-left pixel holds the transparent Key.
std::string KeyedBmp24(int Width, int Height, TColor Color, TColor Key);

// An 8-bit run-length encoded picture: Stream is its pixel data as stored, Palette as in
// BmpFile, a colour for each index the stream uses.
BmpFile Rle8Bmp(int Width, int Height, std::vector<std::uint32_t> Palette, ByteVector Stream);
// A square picture of one colour, Side pixels a side, in a file of a few bytes a row: large
// in pixels, small on disk.
std::string SolidRle8Bmp(int Side, TColor Color);

// A bottom-up picture of 1, 4 or 8 bits a pixel: Indexes, top row first, point into Palette.
BmpFile IndexedBmp(int Width, int Height, std::uint16_t Bits, const std::vector<TColor>& Palette,
                   const std::vector<std::uint32_t>& TopDown);
