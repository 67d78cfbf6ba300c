// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro's flight, for comparing builds: where the enemies of the intro of the set Levels
// are after Ticks game ticks, as "x y" lines. The intro eats nothing and hits no one,
// so the flight depends on the level file and the motion alone, and every build of the game
// must fly it the same.

#include "engine/GameEngine.h"

#include <memory>
#include <string>

inline std::string IntroFlight(int Ticks, std::shared_ptr<const LevelSet> Levels) {
    THra game(0, 0, nullptr);
    game.Levels = std::move(Levels);
    game.StartLevel(LevelSet::Intro);
    game.Phase = phase::Intro;
    for (int tick = 0; tick < Ticks; ++tick) {
        bool hit = false;
        game.MoveEnemies(hit);
    }
    std::string flight;
    for (const auto& enemy : game.Enemies) {
        flight += std::to_string(enemy->X) + " " + std::to_string(enemy->Y) + "\n";
    }
    return flight;
}
