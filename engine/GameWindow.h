// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the game flow shows on the window and reads from it: the level's caption, the lives and
// points, the list of next levels (the memo), the two boxes the player types into, and a note
// over the field. Texts come as the game's own words; the window may present them as it likes.
class GameWindow {
public:
    virtual ~GameWindow() = default;

    // "Kryolana" on the intro, "Level " and the number in a game.
    virtual void ShowLevelCaption(const std::string& Caption) = 0;
    virtual void ShowLives(std::int32_t Lives) = 0;
    virtual void ShowScore(std::int32_t Points) = 0;
    // Appends one line to the memo: the file name of each next level.
    virtual void AddMemoLine(const std::string& Line) = 0;
    // The text of the level box, as typed.
    virtual std::string TypedLevel() const = 0;
    // The text of the extra-life threshold box, as typed.
    virtual std::string TypedThreshold() const = 0;
    // A note shown over the field, never drawn into its picture; an empty text shows none.
    virtual void ShowNote(const std::string& Note) = 0;
    // Runs Step once the event being handled is over, before the next one.
    virtual void AfterThisEvent(std::function<void()> Step) = 0;
};
