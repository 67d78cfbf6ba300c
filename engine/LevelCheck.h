// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a level file for its author: loaded exactly as the game loads it, without a field
// to draw on, and then looked over for what loads but plays badly.

#include <string>
#include <vector>

// Something the check has to say about one line of a level file.
struct LevelFinding {
    int Line = 0; // from 1; 0 when it belongs to no line (the file itself, its name)
    std::string Text;
};

struct LevelCheckResult {
    bool Loaded = false;
    // When the level does not load: the loader's message, exactly as raised, and the line
    // of the item that was being read or made.
    LevelFinding Failure;
    // When it loads: what plays badly, in the order of the file's lines.
    std::vector<LevelFinding> Warnings;
};

// Loads FileName with THra::StartLevel on a record that has no field, inside the level
// file's own folder, so that its pictures are found beside it and the food's value comes
// from its bare name, as in the game. The working folder and the random generator's seed
// are as before afterwards; food is placed from a fixed seed, so each check is the same.
LevelCheckResult CheckLevel(const std::string& FileName);
