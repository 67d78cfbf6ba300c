// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of the playing field. It owns its pixels and keeps them in the form the
// window shows without a copy: 32-bit 0xFFRRGGBB pixels, rows one after another with no gap
// (a QImage of Format_RGB32 over Bits() with BytesPerLine()). Every operation draws at once.

#include "platform/TBitmap.h"
#include "platform/TColor.h"

#include <cstdint>
#include <functional>
#include <vector>

// A rectangle of surface pixels: Left <= x < Right, Top <= y < Bottom; empty when either
// side has no length.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
    // The part both share (empty when they do not meet).
    TRect operator&(const TRect& Other) const;
    bool operator==(const TRect&) const = default;
};

class TCanvas {
public:
    // A surface of Width by Height white pixels; a negative size is refused
    // (std::invalid_argument).
    TCanvas(int Width, int Height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    struct {
        TColor Color = clWhite;
    } Brush;

    // The whole surface.
    TRect ClientRect() const { return {0, 0, width_, height_}; }

    // Fills left <= x < right, top <= y < bottom with the brush colour, clipped to the surface.
    void FillRect(int Left, int Top, int Right, int Bottom);
    // Copies the picture with its top-left corner at (X, Y), clipped on every side; a picture
    // marked Transparent leaves the surface alone where it has its transparent colour (same
    // red, green and blue), at every pixel of the picture.
    void Draw(int X, int Y, const TBitmap& Picture);
    // The same, changing no pixel outside Within: redraws a part of a scene exactly as the
    // whole scene would have drawn it there.
    void Draw(int X, int Y, const TBitmap& Picture, const TRect& Within);
    // The colour at (X, Y); outside the surface, OutsideColor.
    TColor Pixels(int X, int Y) const;

    // The pixels, rows top-down. The pointer stays the same for the surface's life, so a view
    // kept over the memory (the window's image) always shows the latest drawing.
    const Pixel* Bits() const { return pixels_.data(); }
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    std::function<void()> OnChange; // called after every drawing operation
    // The part of the surface the last drawing operation may have changed (empty for none),
    // for OnChange to show no more than that.
    const TRect& ChangedRect() const { return changedRect_; }
    // A number that changes at every drawing operation and that no other canvas has had, so
    // that whoever drew last can tell that the surface still holds its drawing.
    std::uint64_t Serial() const { return serial_; }

    // What Pixels gives outside the surface, the same as outside a picture.
    static constexpr TColor OutsideColor = TBitmap::OutsideColor;

private:
    void Changed(const TRect& Area);

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
    TRect changedRect_;
    std::uint64_t serial_ = 0;
};
