#pragma once
// Writes small 24-bit Windows bitmaps for tests: a picture given as rows of $00BBGGRR colours,
// top row first, becomes the bytes of a bottom-up BMP file.

#include "TempDir.h"
#include "platform/TColor.h"

#include <cstdint>
#include <string>
#include <vector>

inline void PutLE(std::string& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(char((Value >> (8 * i)) & 0xFF));
    }
}

inline std::string Bmp24(int Width, int Height, const std::vector<TColor>& TopDown) {
    const int stride = (Width * 3 + 3) & ~3;
    std::string out = "BM";
    PutLE(out, 54 + stride * Height, 4);
    PutLE(out, 0, 4);
    PutLE(out, 54, 4);
    PutLE(out, 40, 4);
    PutLE(out, std::uint32_t(Width), 4);
    PutLE(out, std::uint32_t(Height), 4);
    PutLE(out, 1, 2);
    PutLE(out, 24, 2);
    PutLE(out, 0, 4);
    PutLE(out, std::uint32_t(stride * Height), 4);
    PutLE(out, 2835, 4);
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4);
    PutLE(out, 0, 4);
    for (int y = Height - 1; y >= 0; --y) {
        for (int x = 0; x < Width; ++x) {
            const TColor c = TopDown[std::size_t(y) * Width + x];
            out.push_back(char((c >> 16) & 0xFF)); // blue
            out.push_back(char((c >> 8) & 0xFF));  // green
            out.push_back(char(c & 0xFF));         // red
        }
        out.append(std::size_t(stride - Width * 3), '\0');
    }
    return out;
}

// A picture of one colour.
inline std::string SolidBmp24(int Width, int Height, TColor Color) {
    return Bmp24(Width, Height, std::vector<TColor>(std::size_t(Width) * Height, Color));
}

inline void WriteBmp24(const std::string& Name, int Width, int Height, TColor Color) {
    TempDir::Write(Name, SolidBmp24(Width, Height, Color));
}
