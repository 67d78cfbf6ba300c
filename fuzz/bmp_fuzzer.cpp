// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds raw bytes to the bitmap reader, the way a picture file that a player shares reaches
// it, then draws the picture the way a sprite is drawn. Errors the reader raises are fine;
// crashes, leaks, undefined behaviour, hangs and huge allocations are not, and neither is a
// decoded picture that breaks the reader's own promises.

#include "fuzz/FuzzCheck.h"
#include "platform/BmpReader.h"
#include "platform/Errors.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

constexpr std::size_t FileHeaderSize = 14;

void CheckDecoded(const DecodedBmp& Picture) {
    Require(Picture.Width >= 0 && Picture.Height >= 0, "size is never negative");
    Require(Picture.Width <= MaxBmpSide && Picture.Height <= MaxBmpSide, "side within the cap");
    Require(static_cast<long long>(Picture.Width) * Picture.Height <= MaxBmpPixels,
            "pixel count within the cap");
    Require(Picture.Pixels.size() ==
                static_cast<std::size_t>(Picture.Width) * static_cast<std::size_t>(Picture.Height),
            "one pixel for every place of the picture");
    for (const Pixel pixel : Picture.Pixels) {
        Require((pixel >> 24) == 0xFF, "pixels keep their top byte at 0xFF");
    }
}

void CheckFailure(const Exception& Failure, std::size_t Size, bool Signature) {
    const std::string_view message = Failure.what();
    Require(!message.empty(), "a failure says what is wrong");
    if (Size < FileHeaderSize) {
        Require(dynamic_cast<const EReadError*>(&Failure) != nullptr &&
                    message == "Stream read error",
                "a file shorter than its header is a stream read error");
    } else if (!Signature) {
        Require(dynamic_cast<const EInvalidGraphic*>(&Failure) != nullptr &&
                    message == "Bitmap image is not valid",
                "a file without the signature is not a valid bitmap");
    }
}

// Drawing reads rows straight from the picture's memory: place it so that it is cut off on
// different sides of a small surface, transparent and not.
void DrawClipped(TBitmap& Picture) {
    TCanvas canvas(24, 24);
    canvas.Draw(-3, 5, Picture);
    Picture.Transparent = true;
    canvas.Draw(20, -2, Picture);
    canvas.Draw(0, 0, Picture);
    (void)Picture.TransparentColor();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::span<const std::uint8_t> bytes(Data, Size);
    const bool signature = Size >= 2 && Data[0] == 'B' && Data[1] == 'M';
    try {
        const DecodedBmp picture = DecodeBmp(bytes);
        Require(Size == 0 || (Size >= FileHeaderSize && signature),
                "only a signed, whole header decodes");
        CheckDecoded(picture);
    } catch (const Exception& failure) {
        Require(Size != 0, "zero bytes are an empty picture, not a failure");
        CheckFailure(failure, Size, signature);
        return 0;
    }
    TBitmap picture;
    picture.LoadFromBytes(bytes); // decoded once already, so it must load
    DrawClipped(picture);
    return 0;
}
