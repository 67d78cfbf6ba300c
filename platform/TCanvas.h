#pragma once
// The drawing surface of the playing field: pixels of its own, kept in the form the window
// shows without a copy (32-bit pixels, rows contiguous, 0xFFRRGGBB).

#include "TBitmap.h"
#include "TColor.h"

#include <functional>
#include <vector>

class TCanvas {
public:
    TCanvas(int Width, int Height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    struct {
        TColor Color = clWhite;
    } Brush;

    // Fills left <= x < right, top <= y < bottom with the brush colour, clipped to the surface.
    void FillRect(int Left, int Top, int Right, int Bottom);
    // Copies the picture with its top-left corner at (X, Y), clipped on every side; a picture
    // marked Transparent leaves the surface alone where it has its transparent colour.
    void Draw(int X, int Y, const TBitmap& Picture);
    TColor Pixels(int X, int Y) const;

    const Pixel* Bits() const { return pixels_.data(); }
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    std::function<void()> OnChange; // called after every drawing operation

private:
    void Changed() const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};
