// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's pictures, drawn from code: backgrounds, the player, food, enemies, the
// countdown digits and the icons for installing the game. One look throughout: cold and
// bright, every figure with a dark navy outline so it reads on light ice and dark sky alike.

#include "tools/assets/Raster.h"

#include <string>
#include <vector>

namespace art {

struct Picture {
    std::string Name; // file name, e.g. "penguin.bmp"
    int Width = 0;
    int Height = 0;
    std::vector<Rgb8> Pixels; // rows top-down
    bool Keyed = false;       // a sprite or countdown digit: its bottom-left pixel is Key
};

struct Icon {
    int Size = 0;
    std::vector<Rgba8> Pixels;
};

std::vector<Picture> MakePictures();
std::vector<Icon> MakeIcons();

} // namespace art
