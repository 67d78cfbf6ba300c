// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture: its size, its pixels and the mark that makes it draw transparently.
// Pictures are loaded once and never changed after, so a sprite's size is fixed for its life.
// The pixels are kept in the canvas's own memory form (0xFFRRGGBB, rows top-down and
// contiguous), so drawing a row is a plain copy.

#include "platform/BmpReader.h"
#include "platform/TColor.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

class RegularFile;

class TBitmap {
public:
    TBitmap() = default; // empty: 0 by 0

    // Loads a Windows bitmap; the name is looked up without regard to letter case.
    // A missing or unreadable file raises EFOpenError "Cannot open file <FileName>".
    void LoadFromFile(const std::string& FileName);
    // The same, refusing a picture of more than MaxPixels pixels from its header, before its
    // pixels are read (EInvalidGraphic, the picture is too large).
    void LoadFromFile(const std::string& FileName, std::int64_t MaxPixels);
    // Loads the Windows bitmap File, already opened from FileName (which a failure names), so
    // that what is read is the file that was opened, whatever happens to the name meanwhile.
    void LoadFromFile(RegularFile& File, const std::string& FileName);
    void LoadFromBytes(std::span<const std::uint8_t> Bytes);
    // The same, refusing a picture of more than MaxPixels pixels.
    void LoadFromBytes(std::span<const std::uint8_t> Bytes, std::int64_t MaxPixels);
    // A picture made in memory (tests, tools); Colors holds Width * Height $00BBGGRR values,
    // top row first. A negative size or a wrong number of colours is refused
    // (std::invalid_argument).
    static TBitmap FromColors(int Width, int Height, const std::vector<TColor>& Colors);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Picture coordinates, y downwards; outside the picture, OutsideColor.
    TColor Pixels(int X, int Y) const;
    TColor TransparentColor() const; // bottom-left pixel; white for 1 bit per pixel

    // One row of pixels in memory form, Width() of them; Y must lie inside the picture.
    const Pixel* Scanline(int Y) const {
        return pixels_.data() + std::size_t(Y) * std::size_t(width_);
    }
    Pixel TransparentPixel() const { return ToPixel(TransparentColor()); }
    // The same for a picture and its copies, new whenever pixels are loaded or made: two
    // pictures with the same serial have the same size and pixels. 0 for one never loaded.
    std::uint64_t Serial() const { return serial_; }

    bool Transparent = false; // the mark

    // What Pixels gives outside the picture: no $00BBGGRR colour has a high byte.
    static constexpr TColor OutsideColor = 0xFFFFFFFFu;

private:
    void Take(DecodedBmp Decoded);

    int width_ = 0;
    int height_ = 0;
    bool monochrome_ = false;
    std::vector<Pixel> pixels_;
    std::uint64_t serial_ = 0;
};
