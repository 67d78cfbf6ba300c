// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the game record from a level that has been read: what THra::LoadLevel does, open
// to the level check, which looks the pictures up beside the level file, places the food
// from a seed of its own and wants to know which step failed.

#include "engine/GameEngine.h"
#include "engine/LevelDocument.h"

#include <cstdint>
#include <string>

// What the loading was doing when it stopped: raising the reading's own failure, loading one
// of the four pictures, or working out the food's value from the level file's name.
enum class LevelLoadStep { Reading, Background, Food, LevelNumber, Player, Enemy };

// Makes Record play the level of Reading, step by step as the game always has: the
// background, the food (a place drawn from Seed for each, Y first, then its picture and
// its value from Record.LevelFile), the player, the enemies. A failure of the reading is
// raised when the loading reaches its item; what was replaced before a failure stays new
// and the rest stays as it was. Each picture name is loaded once and copied to every sprite
// that shows it. Pictures are asked of Pictures. Step tells, after a failure, what was being
// done.
void BuildLevel(THra& Record, const LevelReading& Reading, const LevelSet& Pictures,
                std::uint32_t& Seed, LevelLoadStep& Step);
