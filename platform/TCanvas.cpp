#include "TCanvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

// The colour part of a pixel: transparency compares red, green and blue only.
constexpr Pixel RgbMask = 0x00FFFFFFu;

// Past this many changed places, restoring them one by one from the cover costs about as much
// as copying the whole cover again.
constexpr std::size_t MaxDamage = 256;

// Past this many changed places, a window repaints the whole surface instead.
constexpr std::size_t MaxChanges = 64;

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
    changes_.push_back({0, 0, width_, height_});
}

std::vector<TCanvas::Rect> TCanvas::TakeChanges() {
    DrawWaiting();
    std::vector<Rect> changes;
    changes.swap(changes_);
    return changes;
}

void TCanvas::MarkChanged(const Rect& Area) const {
    if (changes_.size() == 1 && Whole(changes_.front())) {
        return;
    }
    if (Whole(Area) || changes_.size() >= MaxChanges) {
        changes_.assign(1, {0, 0, width_, height_});
        return;
    }
    changes_.push_back(Area);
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

bool TCanvas::Operation::SameAs(const Operation& Other) const {
    const bool sameArea = Area.Left == Other.Area.Left && Area.Top == Other.Area.Top &&
                          Area.Right == Other.Area.Right && Area.Bottom == Other.Area.Bottom;
    if (!sameArea || Picture.has_value() != Other.Picture.has_value()) {
        return false;
    }
    if (!Picture) {
        return Colour == Other.Colour;
    }
    // Pixels are never changed once made: the same store is the same picture.
    return Picture->Store() == Other.Picture->Store() &&
           Picture->Transparent == Other.Picture->Transparent && X == Other.X && Y == Other.Y;
}

void TCanvas::Wait(Operation Next, bool CoversAll) {
    if (CoversAll) {
        waiting_.clear(); // nothing drawn before it can show
    } else if (waiting_.size() >= MaxWaiting) {
        DrawWaiting();
    }
    waiting_.push_back(std::move(Next));
}

void TCanvas::DrawWaiting() const {
    if (waiting_.empty()) {
        return;
    }
    // Only the first operation can cover the whole surface: one that does empties the queue.
    const Operation& first = waiting_.front();
    if (cover_ && first.Picture && cover_->SameAs(first)) {
        RedrawChanges(first, std::span(waiting_).subspan(1));
    } else {
        for (const Operation& next : waiting_) {
            DrawInFull(next);
        }
    }
    waiting_.clear();
}

void TCanvas::RedrawChanges(const Operation& Cover, std::span<const Operation> Scene) const {
    // Each operation either writes a pixel or leaves it, so a pixel shows the last operation
    // that writes it, or the cover. Outside every step where the scene differs from the one
    // shown, a pixel sees the same operations as before and keeps its colour. Where none of
    // the shown operations of such steps lies, the operations that were there before are all
    // still in the scene, in the same order, so drawing the scene's operations over the pixel
    // again gives the right colour; where one does, the cover must come back first. A moved
    // sprite's old and new places, which mostly overlap, are taken as one.
    const std::size_t steps = std::max(Scene.size(), overCover_.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < steps; ++i) {
        changed += i >= Scene.size() || i >= overCover_.size() || !Scene[i].SameAs(overCover_[i]);
    }
    const TBitmap& cover = *Cover.Picture;
    // When most of the scene changed (every sprite moving), finding where each operation meets
    // each changed place costs more than it saves: the cover comes back wherever the shown
    // operations lie, and the scene is drawn whole over it.
    if (4 * changed > 3 * steps) {
        for (const Operation& shown : overCover_) {
            Copy(shown.Area, cover, Cover.X, Cover.Y);
            MarkChanged(shown.Area);
        }
        for (const Operation& next : Scene) {
            DrawPart(next, next.Area);
            MarkChanged(next.Area);
        }
        overCover_.assign(Scene.begin(), Scene.end());
        return;
    }
    damage_.clear();
    std::int64_t restoredArea = 0;
    const auto add = [&](const Rect& Area, bool Restore) {
        damage_.push_back({Area, Restore});
        if (Restore) {
            restoredArea += std::int64_t{Area.Right - Area.Left} * (Area.Bottom - Area.Top);
        }
    };
    for (std::size_t i = 0; i < steps; ++i) {
        const Operation* shown = i < overCover_.size() ? &overCover_[i] : nullptr;
        const Operation* now = i < Scene.size() ? &Scene[i] : nullptr;
        if (shown && now && now->SameAs(*shown)) {
            continue;
        }
        if (shown && now) {
            const Rect& a = shown->Area;
            const Rect& b = now->Area;
            const Rect both{std::min(a.Left, b.Left), std::min(a.Top, b.Top),
                            std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
            if (Size(both) <= Size(a) + Size(b)) {
                add(both, true);
                continue;
            }
        }
        if (shown) {
            add(shown->Area, true);
        }
        if (now) {
            add(now->Area, false);
        }
    }
    // Past this many places, or half the surface, copying the whole cover costs about the same.
    if (damage_.size() > MaxDamage || 2 * restoredArea > Size(Cover.Area)) {
        damage_.assign(1, {Cover.Area, true});
    }
    for (const Damage& damage : damage_) {
        if (damage.Restore) {
            Copy(damage.Area, cover, Cover.X, Cover.Y);
        }
        MarkChanged(damage.Area);
    }
    // Drawing an operation twice over the same pixels in a row leaves what drawing it once
    // does, so overlapping places are simply drawn over again.
    for (const Operation& next : Scene) {
        for (const Damage& damage : damage_) {
            const Rect& area = damage.Area;
            const Rect part{std::max(area.Left, next.Area.Left), std::max(area.Top, next.Area.Top),
                            std::min(area.Right, next.Area.Right),
                            std::min(area.Bottom, next.Area.Bottom)};
            if (part.Left < part.Right && part.Top < part.Bottom) {
                DrawPart(next, part);
            }
        }
    }
    overCover_.assign(Scene.begin(), Scene.end());
}

void TCanvas::DrawInFull(const Operation& Next) const {
    DrawPart(Next, Next.Area);
    MarkChanged(Next.Area);
    if (Whole(Next.Area) && !(Next.Picture && Next.Picture->Transparent)) {
        ForgetCover();
        if (Next.Picture) {
            cover_ = Next;
        }
    } else if (cover_) {
        overCover_.push_back(Next);
        if (overCover_.size() > MaxWaiting) {
            ForgetCover(); // the next scene is drawn in full, and the list starts again
        }
    }
}

void TCanvas::DrawPart(const Operation& Next, const Rect& Area) const {
    if (!Next.Picture) {
        Fill(Area, Next.Colour);
    } else if (Next.Picture->Transparent) {
        CopyKeyed(Area, *Next.Picture, Next.X, Next.Y);
    } else {
        Copy(Area, *Next.Picture, Next.X, Next.Y);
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

void TCanvas::ForgetCover() const {
    cover_.reset();
    overCover_.clear();
}
