// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the game names them ($00BBGGRR), and the pixel form that pictures and the
// canvas keep in memory (0xFFRRGGBB, what Qt's RGB32 images read without a copy).

#include <cstdint>

using TColor = std::uint32_t; // $00BBGGRR
constexpr TColor clWhite = 0x00FFFFFF;
constexpr TColor clBlack = 0x00000000;

using Pixel = std::uint32_t; // 0xFFRRGGBB

constexpr Pixel ToPixel(TColor Color) {
    return 0xFF000000u | ((Color & 0xFFu) << 16) | (Color & 0xFF00u) | ((Color >> 16) & 0xFFu);
}

constexpr TColor ToColor(Pixel Value) {
    return ((Value >> 16) & 0xFFu) | (Value & 0xFF00u) | ((Value & 0xFFu) << 16);
}

constexpr Pixel RgbPixel(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue) {
    return 0xFF000000u | (std::uint32_t{Red} << 16) | (std::uint32_t{Green} << 8) | Blue;
}
