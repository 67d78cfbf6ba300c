// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own reader of Windows bitmap files. It works on bytes so that tests and the fuzzer can
// feed it directly; opening the file is TBitmap's business.

#include "platform/TColor.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct DecodedBmp {
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0;
    std::vector<Pixel> Pixels; // Width * Height, rows top-down
};

// The largest picture the reader accepts, checked before anything is allocated.
constexpr int MaxBmpSide = 32768;
constexpr long long MaxBmpPixels = 1LL << 25;

// Reads Count bytes of a bitmap file from Offset on; fewer only where the file ends.
using BmpSource = std::function<std::vector<std::uint8_t>(std::uint64_t Offset, std::size_t Count)>;

// Decodes a bitmap file of FileSize bytes, reading only the parts that its headers say hold
// the picture: the headers and palette at its start, then its pixel data, never the rest of
// the file. Zero bytes give an empty picture (0 by 0). Fewer bytes than the 14-byte file
// header raise EReadError "Stream read error"; a file without the "BM" signature raises
// EInvalidGraphic "Bitmap image is not valid"; any other damage raises EInvalidGraphic with a
// message saying what is wrong.
// Two choices where files in the wild differ: an index that a short palette does not cover is
// black, as are the pixels a run-length stream skips; a run or delta leaving the picture is
// damage. Alpha is never read: every pixel comes out opaque. A run-length stream is read up
// to four bytes a pixel and a row, more than any writer needs: a stream that has not ended
// there is truncated. A picture of more than MaxPixels pixels (or than MaxBmpPixels) is
// refused from its header, as too large, before anything is allocated.
DecodedBmp DecodeBmp(std::uint64_t FileSize, const BmpSource& Read,
                     long long MaxPixels = MaxBmpPixels);
// The same for a whole file in memory.
DecodedBmp DecodeBmp(std::span<const std::uint8_t> Bytes);
