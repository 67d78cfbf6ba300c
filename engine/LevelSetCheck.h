// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a whole set of levels for its author, in one go: what the set needs to start and
// to draw its countdowns, the chain of levels a game plays and where it stops, the level
// files a game never reaches, the sound cues, and then each level as its own check finds it.

#include "engine/LevelCheck.h"
#include "engine/LevelSet.h"

#include <string>
#include <vector>

struct LevelSetCheck {
    // What is wrong with the set as a whole, or plays badly, each told once.
    std::vector<LevelFinding> Errors;
    std::vector<LevelFinding> Warnings;
    struct Level {
        std::string Name; // as the set holds it
        LevelCheckResult Result;
    };
    // The intro, the levels of the chain in the order a game plays them, then the level files
    // the chain never reaches.
    std::vector<Level> Levels;
    int Chain = 0;    // the levels a new game plays, one after the other, until one is missing
    int Playable = 0; // of those, the levels that load

    // Every error and warning, the levels' included.
    int ErrorCount() const;
    int WarningCount() const;
};

LevelSetCheck CheckLevelSet(const LevelSet& Files);
