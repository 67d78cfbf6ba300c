// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/LevelText.h"

#include "tests/support/TempDir.h"

std::string LevelText::Contents() const {
    std::string text = Background + "\n" + std::to_string(Foods) + "\n" + Food + "\n" + Player +
                       "\n" + Enemy + "\n" + std::to_string(Enemies.size()) + "\n";
    for (const EnemyLine& e : Enemies) {
        text += std::to_string(e.x) + " " + std::to_string(e.y) + " " + std::to_string(e.angle) +
                " " + std::to_string(e.speed) + "\n";
    }
    return text;
}

void LevelText::Write(const std::string& Name) const {
    TempDir::Write(Name, Contents());
}
