// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our own writers of the three file formats the game's content uses: Windows bitmaps
// (24 bits, uncompressed), PNG (RGBA, stored deflate blocks, so no compressor is needed and
// the bytes never depend on a library's version) and WAVE (16-bit PCM, the plain format
// tag 1 that every reader takes).

#include "tools/assets/Raster.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace art {

using Bytes = std::vector<std::uint8_t>;

Bytes EncodeBmp(int width, int height, const std::vector<Rgb8>& pixels); // rows top-down
Bytes EncodePng(int width, int height, const std::vector<Rgba8>& pixels);
Bytes EncodeWav(int sampleRate, const std::vector<std::int16_t>& samples);

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);

// Writes the bytes, replacing the file; throws std::runtime_error when it cannot.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes);

} // namespace art
