// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TCanvas.h"

#include "platform/Serial.h"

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

// The part of [Start, Start + Length) that lies inside [Low, High). Sprites may sit anywhere an
// int reaches, so the end is worked out in 64 bits where Start + Length cannot overflow.
Range ClipRun(int Start, std::int64_t Length, int Low, int High) {
    const std::int64_t begin = std::max<std::int64_t>(Start, Low);
    const std::int64_t end = std::min<std::int64_t>(std::int64_t{Start} + Length, High);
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

// Sets Count pixels from To on to Colour. White, the ground's colour, has four equal bytes,
// so memset can do it: the C library's memset uses the widest stores the processor has, where
// a loop of our own gets only those of the oldest processors the program is built for.
void FillRun(Pixel* To, std::size_t Count, Pixel Colour) {
    const auto byte = std::uint8_t(Colour);
    if (Colour == Pixel{byte} * 0x01010101u) {
        std::memset(To, byte, Count * sizeof(Pixel));
    } else {
        std::fill(To, To + Count, Colour);
    }
}

} // namespace

TRect TRect::operator&(const TRect& Other) const {
    const TRect both{std::max(Left, Other.Left), std::max(Top, Other.Top),
                     std::min(Right, Other.Right), std::min(Bottom, Other.Bottom)};
    return both.Empty() ? TRect{} : both;
}

TCanvas::TCanvas(int Width, int Height) {
    if (Width < 0 || Height < 0) {
        throw std::invalid_argument("A canvas cannot have a negative size");
    }
    width_ = Width;
    height_ = Height;
    pixels_.assign(std::size_t(Width) * std::size_t(Height), ToPixel(clWhite));
    serial_ = NextSerial();
}

void TCanvas::FillRect(int Left, int Top, int Right, int Bottom) {
    const Range columns = ClipRun(Left, std::int64_t{Right} - Left, 0, width_);
    const Range rows = ClipRun(Top, std::int64_t{Bottom} - Top, 0, height_);
    const bool any = !columns.Empty() && !rows.Empty();
    if (any) {
        const Pixel colour = ToPixel(Brush.Color);
        Pixel* const first = pixels_.data() + std::size_t(rows.Begin) * std::size_t(width_);
        if (columns.Begin == 0 && columns.End == width_) {
            // Whole rows lie one after another in memory: one fill covers them all.
            FillRun(first, std::size_t(rows.End - rows.Begin) * std::size_t(width_), colour);
        } else {
            for (int y = rows.Begin; y < rows.End; ++y) {
                Pixel* const row = first + std::size_t(y - rows.Begin) * std::size_t(width_);
                FillRun(row + columns.Begin, std::size_t(columns.End - columns.Begin), colour);
            }
        }
    }
    Changed(any ? TRect{columns.Begin, rows.Begin, columns.End, rows.End} : TRect{});
}

void TCanvas::Draw(int X, int Y, const TBitmap& Picture) {
    Draw(X, Y, Picture, ClientRect());
}

void TCanvas::Draw(int X, int Y, const TBitmap& Picture, const TRect& Within) {
    const TRect area = Within & ClientRect();
    const Range columns = ClipRun(X, Picture.Width(), area.Left, area.Right);
    const Range rows = ClipRun(Y, Picture.Height(), area.Top, area.Bottom);
    const bool any = !columns.Empty() && !rows.Empty();
    if (any) {
        // The clipped part lies inside the picture, so its offsets into it fit in an int.
        const int fromX = int(std::int64_t{columns.Begin} - X);
        const int count = columns.End - columns.Begin;
        const int fromY = int(std::int64_t{rows.Begin} - Y);
        const int rowCount = rows.End - rows.Begin;
        Pixel* const to = pixels_.data() + std::size_t(rows.Begin) * std::size_t(width_);
        if (!Picture.Transparent && count == width_ && count == Picture.Width()) {
            // Rows as wide as the surface lie one after another on both sides: one copy.
            std::memcpy(to, Picture.Scanline(fromY),
                        std::size_t(rowCount) * std::size_t(count) * sizeof(Pixel));
        } else {
            const Pixel key = Picture.TransparentPixel();
            for (int row = 0; row < rowCount; ++row) {
                const Pixel* from = Picture.Scanline(fromY + row) + fromX;
                Pixel* into = to + std::size_t(row) * std::size_t(width_) + columns.Begin;
                if (Picture.Transparent) {
                    CopyRowKeyed(from, into, count, key);
                } else {
                    std::memcpy(into, from, std::size_t(count) * sizeof(Pixel));
                }
            }
        }
    }
    Changed(any ? TRect{columns.Begin, rows.Begin, columns.End, rows.End} : TRect{});
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        return OutsideColor;
    }
    return ToColor(pixels_[std::size_t(Y) * std::size_t(width_) + std::size_t(X)]);
}

void TCanvas::Changed(const TRect& Area) {
    changedRect_ = Area;
    serial_ = NextSerial();
    if (OnChange) {
        OnChange();
    }
}
