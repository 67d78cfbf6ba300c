// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LevelText.h"

#include "engine/LevelDocument.h"
#include "tests/support/TempDir.h"

// Copies the description into the engine's LevelDocument, each EnemyLine as x, y, angle and speed.
// It returns the text of the engine's WriteLevel, not the same-named test helper.
std::string LevelText::Contents() const {
    LevelDocument level;
    level.Background = Background;
    level.FoodCount = Foods;
    level.Food = Food;
    level.Player = Player;
    level.Enemy = Enemy;
    for (const EnemyLine& e : Enemies) {
        level.Enemies.push_back({e.x, e.y, e.angle, e.speed});
    }
    return WriteLevel(level);
}

// Writes the same text that Contents returns, through TempDir::Write.
void LevelText::Write(const std::string& Path) const {
    TempDir::Write(Path, Contents());
}
