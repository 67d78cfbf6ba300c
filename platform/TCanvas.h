#pragma once
// The drawing surface of the playing field. It owns its pixels and keeps them in the form the
// window shows without a copy: 32-bit 0xFFRRGGBB pixels, rows one after another with no gap
// (a QImage of Format_RGB32 over Bits() with BytesPerLine()).
//
// The scene is redrawn whole on every game tick and on every mouse move, though the window
// shows it only once per tick: a white ground, a background that covers the field, and the
// sprites. So drawing is put off until someone reads the pixels, and an operation that covers
// the whole surface with opaque pixels drops everything still waiting: of the scenes drawn
// between two frames, only the last is ever painted. When it is, the surface compares it with
// the scene it shows: under the same covering picture, only the places where an operation
// differs from the one shown at the same step are drawn again, from the cover up; most
// sprites stand still between two frames. Every operation's result, as read through Pixels
// or Bits, is the same as if each had been done in full at once.

#include "TBitmap.h"
#include "TColor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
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

    // The pixels, complete up to the last operation: asking for them draws whatever waits.
    // The pointer stays the same for the surface's life, so a view kept over the memory (the
    // window's image) shows the right pixels once Bits has been asked again since the last
    // operation.
    const Pixel* Bits() const;
    int BytesPerLine() const { return width_ * int(sizeof(Pixel)); }

    std::function<void()> OnChange; // called after every drawing operation

    // What Pixels gives outside the surface, the same as outside a picture.
    static constexpr TColor OutsideColor = TBitmap::OutsideColor;

    // A rectangle of the surface: Left <= x < Right, Top <= y < Bottom.
    struct Rect {
        int Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    // Where the pixels may have changed since the last call (the whole surface at first),
    // drawing whatever waits first: a window that shows the surface repaints just these.
    // Past a few dozen places, the one rectangle of the whole surface stands for them.
    std::vector<Rect> TakeChanges();

private:
    // An operation: a fill of Area with Colour, or Picture put at (X, Y) and clipped to Area.
    // The picture is a copy, sharing the pixels: its owner may load another meanwhile.
    struct Operation {
        Rect Area;
        Pixel Colour = 0;
        std::optional<TBitmap> Picture;
        int X = 0, Y = 0;

        // Whether it leaves the same pixels as Other wherever it is drawn over the same ones.
        bool SameAs(const Operation& Other) const;
    };

    static std::int64_t Size(const Rect& Area) {
        return std::int64_t{Area.Right - Area.Left} * (Area.Bottom - Area.Top);
    }
    bool Whole(const Rect& Area) const {
        return Area.Left == 0 && Area.Top == 0 && Area.Right == width_ && Area.Bottom == height_;
    }
    void Changed() const;
    // Queues an operation; one that covers the whole surface replaces the queue.
    void Wait(Operation Next, bool CoversAll);
    // Draws the waiting operations. Reading needs it, so it is allowed on a const surface.
    void DrawWaiting() const;
    // Draws the cover and Scene over it, where they differ from the cover and the scene shown.
    void RedrawChanges(const Operation& Cover, std::span<const Operation> Scene) const;
    // Draws Next in full, and keeps it among the operations over the cover.
    void DrawInFull(const Operation& Next) const;
    // Draws the part of Next that lies in Area.
    void DrawPart(const Operation& Next, const Rect& Area) const;
    void Fill(const Rect& Area, Pixel Colour) const;
    void Copy(const Rect& Area, const TBitmap& Picture, int X, int Y) const;
    void CopyKeyed(const Rect& Area, const TBitmap& Picture, int X, int Y) const;
    void ForgetCover() const;
    void MarkChanged(const Rect& Area) const;

    int width_ = 0;
    int height_ = 0;
    // Mutable only so that reading can draw what waits.
    mutable std::vector<Pixel> pixels_;
    mutable std::vector<Operation> waiting_;
    // The opaque picture that covers the whole surface, when one does, and every operation
    // drawn over it since, in order: together they make the pixels.
    mutable std::optional<Operation> cover_;
    mutable std::vector<Operation> overCover_;
    // A place where the scene changed, to draw again: from the cover up when Restore is set,
    // else over the pixels it holds.
    struct Damage {
        Rect Area;
        bool Restore = false;
    };
    mutable std::vector<Damage> damage_; // scratch, kept for its memory
    mutable std::vector<Rect> changes_;  // since TakeChanges; the whole surface stands for many
};
