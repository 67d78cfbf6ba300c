#include "TCanvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The colour part of a pixel: transparency compares red, green and blue only.
constexpr Pixel RgbMask = 0x00FFFFFFu;

// Past this many rectangles drawn over the cover, or half its area, copying the whole cover
// again costs about as much as restoring them one by one.
constexpr std::size_t MaxDrawnOver = 256;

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

// The rows of a transparent picture. Written without branches on the pixel so that the
// compiler turns it into a vector compare-and-select; the surface pixel is read and written
// back unchanged where the picture has its key colour. Sprites are drawn dozens of times a
// frame, so the loop is also built for AVX2 and the processor picks the build it can run.
// clang-format off
#if defined(__x86_64__)
[[gnu::target_clones("avx2", "default")]]
#endif
void CopyRowsKeyed(const Pixel* From, std::size_t FromStride, Pixel* To, std::size_t ToStride,
                   int Count, int Rows, Pixel Key) {
    // clang-format on
    for (int y = 0; y < Rows; ++y, From += FromStride, To += ToStride) {
        const Pixel* __restrict from = From;
        Pixel* __restrict to = To;
        for (int i = 0; i < Count; ++i) {
            const Pixel source = from[i];
            to[i] = ((source ^ Key) & RgbMask) != 0 ? source : to[i];
        }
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
        const Rect area{columns.Begin, rows.Begin, columns.End, rows.End};
        const Pixel colour = ToPixel(Brush.Color);
        const bool whole =
            area.Left == 0 && area.Top == 0 && area.Right == width_ && area.Bottom == height_;
        if (whole && sceneDepth_ > 0) {
            heldFill_ = colour; // the memory keeps what it holds until something needs the fill
        } else if (whole) {
            heldFill_.reset();
            Fill(area, colour);
            cover_.reset();
            drawnOver_.clear();
            drawnOverArea_ = 0;
        } else {
            FinishFill();
            Fill(area, colour);
            MarkDrawnOver(area);
        }
    }
    Changed();
}

void TCanvas::Draw(int X, int Y, const TBitmap& Picture) {
    const Range columns = ClipRun(X, Picture.Width(), width_);
    const Range rows = ClipRun(Y, Picture.Height(), height_);
    if (!columns.Empty() && !rows.Empty()) {
        const Rect area{columns.Begin, rows.Begin, columns.End, rows.End};
        const bool whole =
            area.Left == 0 && area.Top == 0 && area.Right == width_ && area.Bottom == height_;
        if (whole && !Picture.Transparent) {
            // Every pixel is replaced, a held-back fill included.
            heldFill_.reset();
            if (cover_ && cover_->Store == Picture.Store() && cover_->X == X && cover_->Y == Y) {
                for (const Rect& drawn : drawnOver_) {
                    Copy(drawn, Picture, X, Y);
                }
            } else {
                Copy(area, Picture, X, Y);
                cover_ = Cover{Picture.Store(), X, Y};
            }
            drawnOver_.clear();
            drawnOverArea_ = 0;
        } else {
            FinishFill();
            if (Picture.Transparent) {
                CopyKeyed(area, Picture, X, Y);
            } else {
                Copy(area, Picture, X, Y);
            }
            MarkDrawnOver(area);
        }
    }
    Changed();
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        return OutsideColor;
    }
    FinishFill();
    return ToColor(pixels_[std::size_t(Y) * std::size_t(width_) + std::size_t(X)]);
}

const Pixel* TCanvas::Bits() const {
    FinishFill();
    return pixels_.data();
}

void TCanvas::Changed() const {
    if (OnChange) {
        OnChange();
    }
}

void TCanvas::FinishFill() const {
    if (heldFill_) {
        Fill({0, 0, width_, height_}, *heldFill_);
        heldFill_.reset();
        cover_.reset();
        drawnOver_.clear();
        drawnOverArea_ = 0;
    }
}

void TCanvas::Fill(const Rect& Area, Pixel Colour) const {
    Pixel* const first = pixels_.data() + std::size_t(Area.Top) * std::size_t(width_);
    if (Area.Left == 0 && Area.Right == width_) {
        // Whole rows lie next to each other in memory: one run.
        std::fill_n(first, std::size_t(Area.Bottom - Area.Top) * std::size_t(width_), Colour);
        return;
    }
    for (int y = Area.Top; y < Area.Bottom; ++y) {
        Pixel* const row = first + std::size_t(y - Area.Top) * std::size_t(width_);
        std::fill(row + Area.Left, row + Area.Right, Colour);
    }
}

// Area lies inside both the surface and the picture put at (X, Y), so the offsets into the
// picture are below its size and fit in an int.
void TCanvas::Copy(const Rect& Area, const TBitmap& Picture, int X, int Y) {
    const std::size_t bytes = std::size_t(Area.Right - Area.Left) * sizeof(Pixel);
    const int fromX = int(std::int64_t{Area.Left} - X);
    Pixel* to = pixels_.data() + std::size_t(Area.Top) * std::size_t(width_) + Area.Left;
    for (int y = Area.Top; y < Area.Bottom; ++y, to += width_) {
        std::memcpy(to, Picture.Scanline(int(std::int64_t{y} - Y)) + fromX, bytes);
    }
}

void TCanvas::CopyKeyed(const Rect& Area, const TBitmap& Picture, int X, int Y) {
    const int fromX = int(std::int64_t{Area.Left} - X);
    const int fromY = int(std::int64_t{Area.Top} - Y);
    CopyRowsKeyed(Picture.Scanline(fromY) + fromX, std::size_t(Picture.Width()),
                  pixels_.data() + std::size_t(Area.Top) * std::size_t(width_) + Area.Left,
                  std::size_t(width_), Area.Right - Area.Left, Area.Bottom - Area.Top,
                  Picture.TransparentPixel());
}

void TCanvas::MarkDrawnOver(const Rect& Area) {
    if (!cover_) {
        return;
    }
    drawnOver_.push_back(Area);
    drawnOverArea_ += std::int64_t{Area.Right - Area.Left} * (Area.Bottom - Area.Top);
    if (drawnOver_.size() > MaxDrawnOver ||
        2 * drawnOverArea_ > std::int64_t{width_} * std::int64_t{height_}) {
        cover_.reset();
        drawnOver_.clear();
        drawnOverArea_ = 0;
    }
}
