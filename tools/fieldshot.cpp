// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the playing field as the game draws it, a given number of ticks into a level that the
// play-test bot is playing: the README's picture of a level in play comes from here.
//
//   fieldshot <level> <ticks> <picture.png> [data folder] [seed]
//
// The level is given as in the window's level box: "5" plays level5.txt.

#include "engine/GameEngine.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tools/PlaySession.h"
#include "tools/assets/FileFormats.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: fieldshot <level> <ticks> <picture.png> [data folder] [seed]\n");
        return 2;
    }
    const std::string level = argv[1];
    const int ticks = std::atoi(argv[2]);
    const std::filesystem::path out = std::filesystem::absolute(argv[3]);
    const std::string folder = argc > 4 ? argv[4] : "data";
    const auto seed = std::uint32_t(argc > 5 ? std::strtoul(argv[5], nullptr, 10) : 1);
    try {
        TCanvas canvas(FieldSize, FieldSize);
        playbot::PlaySession session(&canvas, std::make_shared<const LevelSet>(folder));
        session.Begin(level, seed);
        for (int i = 0; i < ticks && session.Step(); ++i) {
        }
        std::vector<art::Rgba8> pixels;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const TColor c = canvas.Pixels(x, y);
                pixels.push_back({std::uint8_t(c & 0xFF), std::uint8_t((c >> 8) & 0xFF),
                                  std::uint8_t((c >> 16) & 0xFF), 255});
            }
        }
        art::WriteFile(out, art::EncodePng(canvas.Width(), canvas.Height(), pixels));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fieldshot: %s\n", e.what());
        return 1;
    }
    return 0;
}
