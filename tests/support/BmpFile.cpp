// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/BmpFile.h"

#include "platform/TColor.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <utility>

namespace {

// Appends Value in little-endian order, low byte first. Bytes higher than Bytes are dropped:
// Put(Out, 0x1234, 2) appends 0x34, 0x12.
void Put(ByteVector& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(std::uint8_t(Value >> (8 * i)));
    }
}

// Rows are padded to whole 32-bit words.
std::size_t Stride(int Width, int Bits) {
    // A width of 3 at 24 bits gives 72 bits; (72 + 31) / 32 = 3 words, which is 12 bytes.
    return (std::size_t(Width) * std::size_t(Bits) + 31) / 32 * 4;
}

} // namespace

// The info block is assembled first: header fields, masks, colour space, palette and gap. The
// 14-byte file header comes last, because its size and offset depend on the info block's length.
ByteVector BmpFile::Build() const {
    ByteVector info;
    Put(info, HeaderSize, 4);
    // The 12-byte header has only 16-bit width, height, planes and bits, with no compression
    // fields.
    if (HeaderSize == 12) {
        Put(info, std::uint32_t(Width), 2);
        Put(info, std::uint32_t(Height), 2);
        Put(info, Planes, 2);
        Put(info, Bits, 2);
    } else {
        Put(info, std::uint32_t(Width), 4);
        Put(info, std::uint32_t(Height), 4);
        Put(info, Planes, 2);
        Put(info, Bits, 2);
        if (HeaderSize >= 40) {
            Put(info, Compression, 4);
            // An ImageSize of -1 writes the real size of Data.
            Put(info, std::uint32_t(ImageSize >= 0 ? std::size_t(ImageSize) : Data.size()), 4);
            Put(info, 2835, 4); // 72 dots per inch, in dots per metre
            Put(info, 2835, 4);
            Put(info, ColorsUsed, 4);
            // No important colours are named; 0 means all of them.
            Put(info, 0, 4);
        }
    }
    // The 64-byte OS/2 header has no masks of its own: they follow it, as after 40 bytes.
    const bool masksInside = HeaderSize >= 52 && HeaderSize != 64;
    if (masksInside) {
        for (std::uint32_t mask : Masks) {
            Put(info, mask, 4);
        }
    }
    // Pads with zeros up to HeaderSize, so declared but unset fields read 0, and never truncates
    // fields already written.
    info.resize(std::max<std::size_t>(info.size(), HeaderSize), 0);
    // Offset 56 is after the 40 basic bytes and four 4-byte masks. Padding has already made that
    // index exist, because HeaderSize is at least 108.
    if (HeaderSize >= 108 && ColorSpace != 0) {
        for (int i = 0; i < 4; ++i) {
            info[56 + std::size_t(i)] = std::uint8_t(ColorSpace >> (8 * i));
        }
    }
    // For headers under 52 bytes, or exactly 64, the masks are written straight after the header.
    if (!masksInside) {
        for (std::uint32_t mask : Masks) {
            Put(info, mask, 4);
        }
    }
    // OS/2 palette entries have three bytes; the others have a fourth, reserved byte.
    const int entry = HeaderSize == 12 ? 3 : 4;
    for (std::uint32_t color : Palette) {
        Put(info, color, entry); // blue, green, red (, 0)
    }
    // The gap is filled with 0xEE rather than zeros.
    info.resize(info.size() + Gap, 0xEE);

    // 14 bytes of file header: "BM", the 4-byte size, 4 reserved bytes and the 4-byte data offset.
    const std::size_t trueSize = 14 + info.size() + Data.size();
    const std::size_t offset = DataOffset >= 0 ? std::size_t(DataOffset) : 14 + info.size();
    ByteVector file = {'B', 'M'};
    // A FileSize or DataOffset of -1 writes the true value; any other value is written as given,
    // so damaged headers can be built.
    Put(file, std::uint32_t(FileSize >= 0 ? std::size_t(FileSize) : trueSize), 4);
    Put(file, 0, 4);
    Put(file, std::uint32_t(offset), 4);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), Data.begin(), Data.end());
    return file;
}

// The same bytes as Build, copied into a string.
std::string BmpFile::Contents() const {
    const ByteVector bytes = Build();
    return {bytes.begin(), bytes.end()};
}

// Keeps only the low 24 bits, so the fourth, reserved byte of the entry is always zero.
std::uint32_t PaletteEntry(TColor Color) {
    return ToPixel(Color) & 0x00FFFFFFu;
}

// TopDown needs Width * Height colours. Rows are written from the bottom up, as an uncompressed
// bitmap with positive height stores them.
std::string Bmp24(int Width, int Height, const std::vector<TColor>& TopDown) {
    BmpFile file;
    file.Width = Width;
    file.Height = Height;
    const std::size_t stride = Stride(Width, 24);
    for (int y = Height - 1; y >= 0; --y) {
        const std::size_t rowStart = file.Data.size();
        for (int x = 0; x < Width; ++x) {
            const TColor c = TopDown[std::size_t(y) * std::size_t(Width) + std::size_t(x)];
            // TColor is $00BBGGRR, so blue is bits 16 to 23 and red is the low byte; the file
            // stores blue first.
            file.Data.push_back(std::uint8_t(c >> 16)); // blue
            file.Data.push_back(std::uint8_t(c >> 8));  // green
            file.Data.push_back(std::uint8_t(c));       // red
        }
        // Zero-pads the row to the stride: one 24-bit pixel (3 bytes) becomes 4.
        file.Data.resize(rowStart + stride, 0);
    }
    return file.Contents();
}

std::string SolidBmp24(int Width, int Height, TColor Color) {
    return Bmp24(Width, Height, std::vector<TColor>(std::size_t(Width) * std::size_t(Height), Color));
}

void WriteBmp24(const std::string& Name, int Width, int Height, TColor Color) {
    TempDir::Write(Name, SolidBmp24(Width, Height, Color));
}

// Index (Height - 1) * Width is the first pixel of the last row in top-down order, the
// bottom-left. The check skips pictures with no pixels.
std::vector<TColor> KeyedColours(int Width, int Height, TColor Color, TColor Key) {
    std::vector<TColor> colors(std::size_t(Width) * std::size_t(Height), Color);
    if (!colors.empty()) {
        colors[std::size_t(Height - 1) * std::size_t(Width)] = Key;
    }
    return colors;
}

std::string KeyedBmp24(int Width, int Height, TColor Color, TColor Key) {
    return Bmp24(Width, Height, KeyedColours(Width, Height, Color, Key));
}

// Compression 1 is the format's 8-bit run-length encoding; ColorsUsed declares exactly the
// palette's entries.
BmpFile Rle8Bmp(int Width, int Height, std::vector<std::uint32_t> Palette, ByteVector Stream) {
    BmpFile file;
    file.Width = Width;
    file.Height = Height;
    file.Bits = 8;
    file.Compression = 1;
    file.ColorsUsed = std::uint32_t(Palette.size());
    file.Palette = std::move(Palette);
    file.Data = std::move(Stream);
    return file;
}

// Each row is a sequence of (count, index 0) runs of at most 255 pixels, then 0,0 to end the line;
// 0,1 ends the picture. With Side 600, a row is 255, 255 and 90, which is 8 bytes with its line
// end.
std::string SolidRle8Bmp(int Side, TColor Color) {
    ByteVector pixels;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; x += 255) {
            pixels.insert(pixels.end(), {std::uint8_t(std::min(255, Side - x)), 0});
        }
        pixels.insert(pixels.end(), {0, 0}); // end of line
    }
    pixels.insert(pixels.end(), {0, 1}); // end of picture
    return Rle8Bmp(Side, Side, {PaletteEntry(Color)}, std::move(pixels)).Contents();
}

BmpFile IndexedBmp(int Width, int Height, std::uint16_t Bits, const std::vector<TColor>& Palette,
                   const std::vector<std::uint32_t>& TopDown) {
    BmpFile file;
    file.Width = Width;
    file.Height = Height;
    file.Bits = Bits;
    file.ColorsUsed = std::uint32_t(Palette.size());
    for (TColor color : Palette) {
        file.Palette.push_back(PaletteEntry(color));
    }
    // Rows pad to 32-bit words: 5 pixels at 4 bits are 20 bits, padded to 4 bytes.
    const std::size_t stride = Stride(Width, Bits);
    for (int y = Height - 1; y >= 0; --y) {
        ByteVector row(stride, 0);
        for (int x = 0; x < Width; ++x) {
            // The leftmost pixel lies in a byte's most significant bits.
            const int bit = x * Bits;
            // With 4 bits, x = 0 gives shift 4, the high nibble, and x = 1 gives shift 0. With 1
            // bit, x = 3 gives shift 4.
            const int shift = 8 - Bits - bit % 8;
            // The row starts zeroed, so OR places each index beside its neighbours in the same
            // byte.
            row[std::size_t(bit / 8)] |=
                std::uint8_t(TopDown[std::size_t(y) * std::size_t(Width) + std::size_t(x)] << shift);
        }
        file.Data.insert(file.Data.end(), row.begin(), row.end());
    }
    return file;
}
