// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a level file as the game reads it, from a short description: the background
// picture, the number of food items, the enemies, and the food, player and enemy pictures.
// It is written by the game's own level writer (engine/LevelDocument.h).

#include <string>
#include <vector>

struct EnemyLine {
    int x, y, angle, speed;
};

struct LevelText {
    std::string Background = "back.bmp";
    int Foods = 0;
    std::vector<EnemyLine> Enemies = {};
    std::string Food = "food.bmp";
    std::string Player = "player.bmp";
    std::string Enemy = "enemy.bmp";

    std::string Contents() const;
    // Writes the contents into the file at Path.
    void Write(const std::string& Path) const;
};
