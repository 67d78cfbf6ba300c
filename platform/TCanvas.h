// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface of the playing field. It owns its pixels and keeps them in the form the
// window shows without a copy: 32-bit 0xFFRRGGBB pixels, rows one after another with no gap
// (a QImage of Format_RGB32 over Bits() with BytesPerLine()). Every operation draws at once.

#include "platform/TBitmap.h"
#include "platform/TColor.h"

#include <functional>
#include <vector>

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

    // Fills left <= x < right, top <= y < bottom with the brush colour, clipped to the surface.
    void FillRect(int Left, int Top, int Right, int Bottom);
    // Copies the picture with its top-left corner at (X, Y), clipped on every side; a picture
    // marked Transparent leaves the surface alone where it has its transparent colour (same
    // red, green and blue), at every pixel of the picture.
    void Draw(int X, int Y, const TBitmap& Picture);
    // The colour at (X, Y); outside the surface, OutsideColor.
    TColor Pixels(int X, int Y) const;

    // The pixels, rows top-down. The pointer stays the same for the surface's life, so a view
    // kept over the memory (the window's image) always shows the latest drawing.
    const Pixel* Bits() const { return pixels_.data(); }
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    std::function<void()> OnChange; // called after every drawing operation

    // What Pixels gives outside the surface, the same as outside a picture.
    static constexpr TColor OutsideColor = TBitmap::OutsideColor;

private:
    void Changed();

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};
