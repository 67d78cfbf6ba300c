// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TBitmap.h"

#include "platform/BmpReader.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

namespace {

// Far above any picture the reader accepts (2^25 pixels of 32 bits, plus headers), so a
// larger file is refused before it is read into memory.
constexpr std::uintmax_t MaxFileBytes = 256u << 20;

std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName) {
    const auto fail = [&] { return EFOpenError(FormatMessage("Cannot open file %s", FileName)); };
    if (FileName.empty()) {
        throw fail();
    }
    const std::string path = ResolveFileName(FileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        throw fail();
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw fail();
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw fail();
    }
    if (size > MaxFileBytes) {
        throw EInvalidGraphic("Bitmap file is too large");
    }
    std::vector<std::uint8_t> bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size));
    bytes.resize(std::size_t(in.gcount()));
    return bytes;
}

} // namespace

void TBitmap::LoadFromFile(const std::string& FileName) {
    LoadFromBytes(ReadWholeFile(FileName));
}

void TBitmap::LoadFromBytes(std::span<const std::uint8_t> Bytes) {
    DecodedBmp decoded = DecodeBmp(Bytes);
    // Drawing reads whole rows straight from memory: a reader slip here must not become a
    // read past the end of the pixels.
    if (decoded.Width < 0 || decoded.Height < 0 ||
        decoded.Pixels.size() != std::size_t(decoded.Width) * std::size_t(decoded.Height)) {
        throw EInvalidGraphic("Bitmap reader gave pixels that do not match the picture's size");
    }
    width_ = decoded.Width;
    height_ = decoded.Height;
    monochrome_ = decoded.BitsPerPixel == 1;
    pixels_ = std::move(decoded.Pixels);
}

TBitmap TBitmap::FromColors(int Width, int Height, const std::vector<TColor>& Colors) {
    if (Width < 0 || Height < 0 || Colors.size() != std::size_t(Width) * std::size_t(Height)) {
        throw std::invalid_argument("FromColors needs Width * Height colours");
    }
    TBitmap picture;
    picture.width_ = Width;
    picture.height_ = Height;
    picture.pixels_.reserve(Colors.size());
    for (TColor color : Colors) {
        picture.pixels_.push_back(ToPixel(color));
    }
    return picture;
}

TColor TBitmap::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= width_ || Y >= height_) {
        return OutsideColor;
    }
    return ToColor(Scanline(Y)[X]);
}

TColor TBitmap::TransparentColor() const {
    if (monochrome_ || width_ == 0 || height_ == 0) {
        return clWhite;
    }
    return Pixels(0, height_ - 1);
}
