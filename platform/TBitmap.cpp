// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TBitmap.h"

#include "platform/BmpReader.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/RegularFile.h"
#include "platform/Serial.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Reads only what the picture's headers say it needs, so a file padded far beyond its
// picture costs no more than the picture.
EFOpenError CannotOpen(const std::string& FileName) {
    return EFOpenError(ErrorText(GameWords("Errors", "Cannot open file %1"), {FileName}));
}

// A file that failed to open, for whatever reason RegularFile recorded, raises the same
// EFOpenError as an empty name; its error number is not passed on.
DecodedBmp ReadBitmap(RegularFile& File, const std::string& FileName, long long MaxPixels) {
    if (!File.IsOpen()) {
        throw CannotOpen(FileName);
    }
    const auto read = [&File](std::uint64_t Offset, std::size_t Count) {
        std::vector<std::uint8_t> bytes(Count);
        // ReadAt stops at the file's end or at a failed read, so the vector is cut to what came
        // back and a short read shows as a shorter vector, not as zero bytes.
        bytes.resize(File.ReadAt(Offset, std::span(reinterpret_cast<char*>(bytes.data()), Count)));
        return bytes;
    };
    return DecodeBmp(File.Size(), read, MaxPixels);
}

DecodedBmp ReadBitmapFile(const std::string& FileName, long long MaxPixels) {
    if (FileName.empty()) {
        throw CannotOpen(FileName);
    }
    // The name is resolved first and opened through RegularFile, so a pipe or a device is refused
    // instead of being waited on.
    RegularFile file(ResolveFileName(FileName));
    return ReadBitmap(file, FileName, MaxPixels);
}

} // namespace

void TBitmap::LoadFromFile(const std::string& FileName) {
    // A file load that gives no limit of its own is held to MaxBmpPixels.
    LoadFromFile(FileName, MaxBmpPixels);
}

void TBitmap::LoadFromFile(const std::string& FileName, std::int64_t MaxPixels) {
    Take(ReadBitmapFile(FileName, MaxPixels));
}

void TBitmap::LoadFromFile(RegularFile& File, const std::string& FileName) {
    Take(ReadBitmap(File, FileName, MaxBmpPixels));
}

// This overload hands the bytes whole to DecodeBmp, with no MaxPixels of its own.
void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    Take(DecodeBmp(Bytes));
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes, std::int64_t MaxPixels) {
    const auto read = [Bytes](std::uint64_t Offset, std::size_t Count) {
        // An offset at or past the end reads nothing, and a count running past the end is cut to
        // what is left: with 100 bytes, Offset 90 and Count 20 give 10 bytes, as a file's ReadAt
        // would.
        if (Offset >= Bytes.size()) {
            return std::vector<std::uint8_t>();
        }
        const auto from = Bytes.begin() + std::ptrdiff_t(Offset);
        const std::size_t left = std::size_t(Bytes.size() - Offset);
        return std::vector<std::uint8_t>(from, from + std::ptrdiff_t(std::min(Count, left)));
    };
    Take(DecodeBmp(Bytes.size(), read, MaxPixels));
}

void TBitmap::Take(DecodedBmp Decoded) {
    // Drawing reads whole rows straight from memory: a reader slip here must not become a
    // read past the end of the pixels.
    if (Decoded.Width < 0 || Decoded.Height < 0 ||
        Decoded.Pixels.size() != std::size_t(Decoded.Width) * std::size_t(Decoded.Height)) {
        throw EInvalidGraphic("Bitmap reader gave pixels that do not match the picture's size");
    }
    width_ = Decoded.Width;
    height_ = Decoded.Height;
    // Only a 1-bit source counts as monochrome, and for such a picture TransparentColor answers
    // white.
    monochrome_ = Decoded.BitsPerPixel == 1;
    pixels_ = std::move(Decoded.Pixels);
    // Each load takes a new serial, so a holder of the old one can tell that the pixels changed.
    serial_ = NextSerial();
}

TBitmap TBitmap::FromColors(int Width, int Height, const std::vector<TColor>& Colors) {
    // The same size rule as Take keeps every row of Width pixels inside the vector.
    if (Width < 0 || Height < 0 || Colors.size() != std::size_t(Width) * std::size_t(Height)) {
        throw std::invalid_argument("FromColors needs Width * Height colours");
    }
    TBitmap picture;
    picture.width_ = Width;
    picture.height_ = Height;
    picture.pixels_.reserve(Colors.size());
    for (TColor color : Colors) {
        // Each colour is stored in pixel form by ToPixel; Pixels turns it back with ToColor.
        picture.pixels_.push_back(ToPixel(color));
    }
    picture.serial_ = NextSerial();
    return picture;
}

TColor TBitmap::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        // Any point off the picture, negative coordinates included, gives OutsideColor instead of
        // a read from memory.
        return OutsideColor;
    }
    return ToColor(Scanline(Y)[X]);
}

TColor TBitmap::TransparentColor() const {
    // With no pixels, or a 1-bit picture, white is taken; otherwise the first pixel of the last
    // row, read through Pixels, decides.
    if (monochrome_ || width_ == 0 || height_ == 0) {
        return clWhite;
    }
    return Pixels(0, height_ - 1);
}
