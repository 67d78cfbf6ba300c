// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GameText.h"
#include "scores/HighScoreTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A game that has come to its end: how it began and ended, and its figures for the table.
struct GameEnd {
    GameBegun Begun = GameBegun::WithNewGame;
    GameEnded Ended = GameEnded::LastLifeLost;
    std::int32_t Points = 0; // as the game ended, the lives bought taken off
    // The points the game ate: those it ended with and those it spent on extra lives.
    std::int32_t Earned = 0;
    ThresholdKept Kept = ThresholdKept::Held;
    std::int32_t Level = 0; // the level being played, or the last one cleared
    // The extra-life threshold of the game: the last one read as a number; none if none was.
    std::optional<std::int32_t> Threshold;
    bool operator==(const GameEnd&) const = default;
};

// What the game flow shows on the window and reads from it: the level's caption, the lives and
// points, the list of next levels (the memo), the two boxes the player types into, and a note
// over the field, and the end of a game. Texts come as the game's own words, which the window
// may translate.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // "Kryolana" on the intro, "Level %1" with the number in a game.
    virtual void ShowLevelCaption(const GameText& Caption) = 0;
    virtual void ShowLives(std::int32_t Lives) = 0;
    virtual void ShowScore(std::int32_t Points) = 0;
    // Appends one line to the memo: the file name of each next level.
    virtual void AddMemoLine(const std::string& Line) = 0;
    // The text of the level box, as typed.
    virtual std::string TypedLevel() const = 0;
    // The text of the extra-life threshold box, as typed.
    virtual std::string TypedThreshold() const = 0;
    // A note shown over the field, never drawn into its picture; an empty text shows none.
    virtual void ShowNote(const GameText& Note) = 0;
    // A game has ended, its own box (if any) closed: the window may keep its score, asking the
    // player for a name. Kept runs once with whether it did, when the asking is over (as a box
    // answers, see MessageBoxes); if not, the flow notes the points on the field. Runs as a box
    // of the flow: what the game does to the pointer meanwhile waits.
    virtual void KeepScore(const GameEnd& End, std::function<void(bool Kept)> Kept) = 0;
    // Runs Step once the event being handled is over, before the next one.
    virtual void AfterThisEvent(std::function<void()> Step) = 0;
};
