#pragma once
// Pictures made in memory for sprites in tests: one colour with a white bottom-left pixel, so
// that the sprite draws in its colour and lets the scene through where it is white.

#include "engine/GameEngine.h"

#include <memory>
#include <vector>

inline std::unique_ptr<TBitmap> Picture(int Width, int Height, TColor Color) {
    std::vector<TColor> colors(std::size_t(Width) * std::size_t(Height), Color);
    if (!colors.empty()) {
        colors[std::size_t(Height - 1) * std::size_t(Width)] = clWhite;
    }
    auto picture = std::make_unique<TBitmap>(TBitmap::FromColors(Width, Height, colors));
    picture->Transparent = true;
    return picture;
}
