// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures made in memory for sprites in tests: one colour with a white bottom-left pixel, so
// that the sprite draws in its colour and lets the scene through where it is white.

#include "platform/TBitmap.h"
#include "platform/TColor.h"
#include "tests/support/BmpFile.h"

#include <memory>

inline std::unique_ptr<TBitmap> Picture(int Width, int Height, TColor Color) {
    auto picture = std::make_unique<TBitmap>(
        TBitmap::FromColors(Width, Height, KeyedColours(Width, Height, Color, clWhite)));
    picture->Transparent = true;
    return picture;
}
