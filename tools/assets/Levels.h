// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's levels: the intro scene and the levels of a game, written from a short plan of
// each (pictures, amount of food, how many enemies and how fast). Enemies are placed by a
// fixed rule, never near the player's start, so the plan alone decides how hard a level is.

#include "tools/assets/Artwork.h"

#include <string>
#include <vector>

namespace art {

struct EnemyStart {
    int X = 0;
    int Y = 0;
    int Angle = 0; // compass degrees, 0 up, 90 right
    int Speed = 0; // pixels per game tick
};

struct LevelPlan {
    int Number = 0;
    std::string Background;
    std::string Food;
    int FoodCount = 0;
    std::string Enemy;
    int EnemyCount = 0;
    int MinSpeed = 1;
    int MaxSpeed = 1;
};

std::vector<LevelPlan> Plans();
std::vector<EnemyStart> PlaceEnemies(const LevelPlan& plan);
// The level file's text, as the game's level writer writes it; pictures are the game's, whose
// sizes decide where the enemies fly.
std::string LevelText(const LevelPlan& plan, const std::vector<Picture>& pictures);

} // namespace art
