// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the intro's enemies are after a number of game ticks, for comparing this build
// with another (the web page's).
//
//   flight TICKS [data folder]

#include "tools/Flight.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: flight TICKS [data folder]\n");
        return 2;
    }
    try {
        const auto levels = std::make_shared<const LevelSet>(argc > 2 ? argv[2] : "data");
        std::fputs(IntroFlight(std::atoi(argv[1]), levels).c_str(), stdout);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "flight: %s\n", failure.what());
        return 1;
    }
    return 0;
}
