#pragma once
// The drawing surface of the playing field. It owns its pixels and keeps them in the form the
// window shows without a copy: 32-bit 0xFFRRGGBB pixels, rows one after another with no gap
// (a QImage of Format_RGB32 over Bits() with BytesPerLine()).
//
// The scene is redrawn whole on every game tick and mouse move: a white ground, a background
// that covers the field, and a few small sprites. Drawn naively that is a fill and a copy of
// the whole field each time, most of it the same pixels as before. So the surface remembers
// which opaque picture covers it and which rectangles have been drawn over since; drawing that
// picture again restores only those rectangles. Inside a Scene, a fill of the whole surface
// waits for the next operation, which drops it when it covers the surface anyway. Every
// operation's result, as read through Pixels or Bits, is the same as if each had been done in
// full.

#include "TBitmap.h"
#include "TColor.h"

#include <cstdint>
#include <functional>
#include <optional>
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

    // The pixels, complete up to the last operation. Outside a Scene the memory is always
    // complete, so a view kept over it (the window's image) shows the right pixels; inside
    // one, asking for the pointer finishes a fill that the Scene still holds back.
    const Pixel* Bits() const;
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    std::function<void()> OnChange; // called after every drawing operation

    // What Pixels gives outside the surface, the same as outside a picture.
    static constexpr TColor OutsideColor = TBitmap::OutsideColor;

    // Marks the operations that paint one scene, for as long as it lives. Inside it, a fill
    // of the whole surface is held back until an operation needs it, and dropped when the
    // next operation is an opaque picture that covers the surface. Scenes may nest.
    class Scene {
    public:
        explicit Scene(TCanvas& Canvas) : canvas_(Canvas) { ++canvas_.sceneDepth_; }
        ~Scene() {
            if (--canvas_.sceneDepth_ == 0) {
                canvas_.FinishFill();
            }
        }
        Scene(const Scene&) = delete;
        Scene& operator=(const Scene&) = delete;

    private:
        TCanvas& canvas_;
    };

private:
    struct Rect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
    };

    // An opaque picture drawn over the whole surface, at (X, Y): outside the dirty
    // rectangles the surface holds its pixels.
    struct Cover {
        TBitmap::PixelStore Store;
        int X = 0, Y = 0;
    };

    void Changed() const;
    // Writes a held-back fill, if any. Reading needs it, so it is allowed on a const surface.
    void FinishFill() const;
    void Fill(const Rect& Area, Pixel Colour) const;
    void Copy(const Rect& Area, const TBitmap& Picture, int X, int Y);
    void CopyKeyed(const Rect& Area, const TBitmap& Picture, int X, int Y);
    void MarkDrawnOver(const Rect& Area);

    int width_ = 0;
    int height_ = 0;
    // Mutable only so that reading can finish a held-back fill.
    mutable std::vector<Pixel> pixels_;
    mutable std::optional<Pixel> heldFill_;
    mutable std::optional<Cover> cover_;
    mutable std::vector<Rect> drawnOver_; // since the cover was drawn
    mutable std::int64_t drawnOverArea_ = 0;
    int sceneDepth_ = 0;
};
