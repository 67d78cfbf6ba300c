// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The ten best games played with one folder of levels, best first. An entry with as many
// points as one already there ranks below it: the older result keeps its place.

inline constexpr std::size_t TableSize = 10;
// The longest name kept, in characters: enough for a full name, short enough for one column.
inline constexpr std::size_t MaxNameLength = 40;

struct ScoreEntry {
    std::string Name;           // UTF-8, as CleanName leaves it
    std::int32_t Points = 0;    // above zero
    std::int32_t Level = 0;     // the level reached: the last one played
    std::int32_t Threshold = 0; // the points an extra life cost in that game
    std::string Date;           // the day the game ended, YYYY-MM-DD
    bool operator==(const ScoreEntry&) const = default;
};

class HighScoreTable {
public:
    const std::vector<ScoreEntry>& Entries() const { return entries_; }

    // The place, 0 for the first, that a game of Points would take now; none when the points
    // are not above zero or do not beat the tenth entry of a full table.
    std::optional<std::size_t> PlaceFor(std::int32_t Points) const;

    // Puts Entry at its place, pushing the tenth entry out; none, and the table unchanged,
    // when it misses the table.
    std::optional<std::size_t> Add(ScoreEntry Entry);

private:
    std::vector<ScoreEntry> entries_;
};

// How a game began: a chosen level is practice and never enters the table.
enum class GameBegun { WithNewGame, WithChosenLevel };
// Whether a game's extra-life threshold stayed one positive number from its start: a threshold
// changed during the game, or of zero or below, which gives a life on every move, makes the
// game practice.
enum class ThresholdKept { Held, Changed, NotPositive };
// How a game ended: only a game played out, to its last life or past its last level, counts;
// one left for a new game, a chosen level or the end of the program does not.
enum class GameEnded { LastLifeLost, LastLevelCleared, Abandoned };

// Whether the game just ended earns a place in Table, so that the player is asked for a name.
// Points are those the game earned, the lives it bought included.
bool EntersTable(GameBegun Begun, ThresholdKept Threshold, GameEnded Ended, std::int32_t Points,
                 const HighScoreTable& Table);

// A name as the table keeps it: valid UTF-8 (broken sequences dropped), without control
// characters, line or paragraph separators or the marks that reorder text on screen, no blanks
// at either end, at most MaxNameLength characters. It may come back empty.
std::string CleanName(const std::string& Name);

// Whether Date reads YYYY-MM-DD with a month from 1 to 12 and a day from 1 to 31.
bool IsTableDate(const std::string& Date);
