// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCanvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The colour part of a pixel: transparency compares red, green and blue only.
constexpr Pixel RgbMask = 0x00FFFFFFu;

// A half-open range [Begin, End) of surface coordinates; empty when Begin >= End.
struct Range {
    int Begin = 0;
    int End = 0;
    bool Empty() const { return Begin >= End; }
};

// The part of [Start, Start + Length) that lies inside [0, Limit). Sprites may sit anywhere an
// int reaches, so the end is worked out in 64 bits where Start + Length cannot overflow.
Range ClipRun(int Start, std::int64_t Length, int Limit) {
    const std::int64_t begin = std::max<std::int64_t>(Start, 0);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{Start} + Length, Limit);
    if (begin >= end) {
        return {};
    }
    return {int(begin), int(end)};
}

// One row of a transparent picture. Written without a branch on the pixel so that the
// compiler turns it into a vector compare-and-select: where the picture has its key colour,
// the surface pixel is read and written back unchanged.
void CopyRowKeyed(const Pixel* __restrict From, Pixel* __restrict To, int Count, Pixel Key) {
    for (int i = 0; i < Count; ++i) {
        const Pixel source = From[i];
        To[i] = ((source ^ Key) & RgbMask) != 0 ? source : To[i];
    }
}

} // namespace

TCanvas::TCanvas(int Width, int Height) {
    if (Width < 0 || Height < 0) {
        throw std::invalid_argument("A canvas cannot have a negative size");
    }
    width_ = Width;
    height_ = Height;
    pixels_.assign(std::size_t(Width) * std::size_t(Height), ToPixel(clWhite));
}

void TCanvas::FillRect(int Left, int Top, int Right, int Bottom) {
    const Range columns = ClipRun(Left, std::int64_t{Right} - Left, width_);
    const Range rows = ClipRun(Top, std::int64_t{Bottom} - Top, height_);
    if (!columns.Empty() && !rows.Empty()) {
        const Pixel colour = ToPixel(Brush.Color);
        for (int y = rows.Begin; y < rows.End; ++y) {
            Pixel* const row = pixels_.data() + std::size_t(y) * std::size_t(width_);
            std::fill(row + columns.Begin, row + columns.End, colour);
        }
    }
    Changed();
}

void TCanvas::Draw(int X, int Y, const TBitmap& Picture) {
    const Range columns = ClipRun(X, Picture.Width(), width_);
    const Range rows = ClipRun(Y, Picture.Height(), height_);
    if (!columns.Empty() && !rows.Empty()) {
        // The clipped part lies inside the picture, so its offsets into it fit in an int.
        const int fromX = int(std::int64_t{columns.Begin} - X);
        const int count = columns.End - columns.Begin;
        const Pixel key = Picture.TransparentPixel();
        for (int y = rows.Begin; y < rows.End; ++y) {
            const Pixel* from = Picture.Scanline(int(std::int64_t{y} - Y)) + fromX;
            Pixel* to = pixels_.data() + std::size_t(y) * std::size_t(width_) + columns.Begin;
            if (Picture.Transparent) {
                CopyRowKeyed(from, to, count, key);
            } else {
                std::memcpy(to, from, std::size_t(count) * sizeof(Pixel));
            }
        }
    }
    Changed();
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        return OutsideColor;
    }
    return ToColor(pixels_[std::size_t(Y) * std::size_t(width_) + std::size_t(X)]);
}

void TCanvas::Changed() {
    if (OnChange) {
        OnChange();
    }
}
