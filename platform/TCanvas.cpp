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

// Past this many operations waiting, they are drawn: a level may hold thousands of sprites,
// and the queue must not grow without end on a surface that nobody reads.
constexpr std::size_t MaxWaiting = 4096;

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
        Wait({area, ToPixel(Brush.Color), std::nullopt}, Whole(area));
    }
    Changed();
}

void TCanvas::Draw(int X, int Y, const TBitmap& Picture) {
    const Range columns = ClipRun(X, Picture.Width(), width_);
    const Range rows = ClipRun(Y, Picture.Height(), height_);
    if (!columns.Empty() && !rows.Empty()) {
        const Rect area{columns.Begin, rows.Begin, columns.End, rows.End};
        Wait({area, 0, Picture, X, Y}, Whole(area) && !Picture.Transparent);
    }
    Changed();
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        return OutsideColor;
    }
    DrawWaiting();
    return ToColor(pixels_[std::size_t(Y) * std::size_t(width_) + std::size_t(X)]);
}

const Pixel* TCanvas::Bits() const {
    DrawWaiting();
    return pixels_.data();
}

void TCanvas::Changed() const {
    if (OnChange) {
        OnChange();
    }
}

void TCanvas::Wait(Waiting Operation, bool CoversAll) {
    if (CoversAll) {
        waiting_.clear(); // nothing drawn before it can show
    } else if (waiting_.size() >= MaxWaiting) {
        DrawWaiting();
    }
    waiting_.push_back(std::move(Operation));
}

void TCanvas::DrawWaiting() const {
    for (const Waiting& operation : waiting_) {
        const Rect& area = operation.Area;
        if (!operation.Picture) {
            Fill(area, operation.Colour);
            if (Whole(area)) {
                ForgetCover();
            } else {
                MarkDrawnOver(area);
            }
            continue;
        }
        const TBitmap& picture = *operation.Picture;
        const int x = operation.X;
        const int y = operation.Y;
        if (Whole(area) && !picture.Transparent) {
            if (cover_ && cover_->Store == picture.Store() && cover_->X == x && cover_->Y == y) {
                for (const Rect& drawn : drawnOver_) {
                    Copy(drawn, picture, x, y);
                }
            } else {
                Copy(area, picture, x, y);
                cover_ = Cover{picture.Store(), x, y};
            }
            drawnOver_.clear();
            drawnOverArea_ = 0;
        } else {
            if (picture.Transparent) {
                CopyKeyed(area, picture, x, y);
            } else {
                Copy(area, picture, x, y);
            }
            MarkDrawnOver(area);
        }
    }
    waiting_.clear();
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
void TCanvas::Copy(const Rect& Area, const TBitmap& Picture, int X, int Y) const {
    const std::size_t bytes = std::size_t(Area.Right - Area.Left) * sizeof(Pixel);
    const int fromX = int(std::int64_t{Area.Left} - X);
    Pixel* to = pixels_.data() + std::size_t(Area.Top) * std::size_t(width_) + Area.Left;
    for (int y = Area.Top; y < Area.Bottom; ++y, to += width_) {
        std::memcpy(to, Picture.Scanline(int(std::int64_t{y} - Y)) + fromX, bytes);
    }
}

void TCanvas::CopyKeyed(const Rect& Area, const TBitmap& Picture, int X, int Y) const {
    const int fromX = int(std::int64_t{Area.Left} - X);
    const int fromY = int(std::int64_t{Area.Top} - Y);
    CopyRowsKeyed(Picture.Scanline(fromY) + fromX, std::size_t(Picture.Width()),
                  pixels_.data() + std::size_t(Area.Top) * std::size_t(width_) + Area.Left,
                  std::size_t(width_), Area.Right - Area.Left, Area.Bottom - Area.Top,
                  Picture.TransparentPixel());
}

void TCanvas::MarkDrawnOver(const Rect& Area) const {
    if (!cover_) {
        return;
    }
    drawnOver_.push_back(Area);
    drawnOverArea_ += std::int64_t{Area.Right - Area.Left} * (Area.Bottom - Area.Top);
    if (drawnOver_.size() > MaxDrawnOver ||
        2 * drawnOverArea_ > std::int64_t{width_} * std::int64_t{height_}) {
        ForgetCover();
    }
}

void TCanvas::ForgetCover() const {
    cover_.reset();
    drawnOver_.clear();
    drawnOverArea_ = 0;
}
