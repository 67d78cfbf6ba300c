// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checking a level file for its author: read once and built into a game record the way the
// game does it, its pictures and the countdown's looked up beside the file, and then looked
// over for what loads but plays badly.

#include "engine/LevelLoader.h"
#include "platform/GameText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class LevelSet;
struct LevelDocument;
struct LevelEnemy;
struct LevelReadFailure;
class Exception;

// Something the check has to say about one line of a level file.
struct LevelFinding {
    int Line = 0;          // from 1; 0 when it belongs to no line (the file itself, its name)
    GameText Text;         // the check's words, for the player's language; Composed() as written
    std::size_t Enemy = 0; // the enemy it is about, from 1 as the text counts them; 0 for none
};

struct LevelCheckResult {
    bool Loaded = false;
    // When the level cannot be played: the game's error, as its box says it but with what
    // the file holds made visible (see VisibleText), and the line of the item that failed.
    LevelFinding Failure;
    // What plays badly or misleads, in the order of the file's lines. When the level does
    // not load, only what explains a failure: the file's encoding, its name.
    std::vector<LevelFinding> Warnings;
};

// A level starts with a countdown of three seconds, 150 game ticks, in which nothing hits; an
// enemy that reaches the player's start in the first two seconds of play after it costs a
// player who has not moved yet a life, and is warned of.
constexpr int CountdownTicks = 150;
constexpr int EarlyPlayTicks = 100;

// The tick of play, from 1, at which Enemy (its picture Width by Height), flown by the game's
// own tick from the level's start through the countdown, first covers the player standing at
// the start (its picture PlayerWidth by PlayerHeight), within EarlyPlayTicks; 0 when it does
// not.
int EarlyHit(const LevelEnemy& Enemy, const TBitmap& Picture, int PlayerWidth, int PlayerHeight);

// What the check of a level being edited keeps from one call to the next, so that an edit
// costs what it changes: the pictures, read once, and each enemy's early hit.
struct CheckMemory {
    PictureCache Pictures;
    // Those of the call before, by enemy: what the flight depends on, and its early hit.
    std::vector<std::pair<std::array<std::int32_t, 8>, int>> EarlyHits;
};

// Checks FileName without changing the working folder or the game's random sequence. The
// food's value comes from the file's bare name, as in the game, which plays the level from
// its own folder.
LevelCheckResult CheckLevel(const std::string& FileName);

// Checks the level Name of the set Files, leaving out the countdown's pictures, which a set's
// check looks at once for all its levels.
LevelCheckResult CheckLevelOfSet(const LevelSet& Files, const std::string& Name);

// Checks Level as the file that WriteLevel makes of it would be checked, were it saved as
// FileName in Folder (the working folder when empty), without writing anything: the lines
// are that file's. Memory, when given, spares reading the pictures and flying the enemies
// again.
LevelCheckResult CheckLevel(const LevelDocument& Level, const std::string& Folder,
                            const std::string& FileName, CheckMemory* Memory = nullptr);

// What the check says of a level file that could not be read: its line and the reason.
LevelFinding ReadingFailure(const LevelReadFailure& Failure);

// A failure of the game as the check quotes it: as its box would say it, with what it quotes
// from the file made visible (see VisibleText).
GameText QuotedFailure(const Exception& Failure);

// Text as the check shows it: control bytes, bytes that are not UTF-8, characters that show
// nothing (a byte order mark, a no-break or zero-width space) and blanks at either end are
// written as \xHH, each byte in hexadecimal.
std::string VisibleText(std::string_view Text);
