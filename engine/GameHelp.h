// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GameText.h"

// The help's words that every window of the game shows, the desktop's and the web page's, each
// with words of its own between them; both translate them in HelpContext, so a player reads the
// same help in the same words wherever the game runs.
inline constexpr const char* HelpContext = "HelpDialog";

inline constexpr const char* HelpTitle = GameWords("HelpDialog", "Kryolana Help");

// %1: the rows of the keys that only this window has (or nothing).
inline constexpr const char* HelpGoalAndKeys = GameWords(
    "HelpDialog",
    "<h3>The goal</h3>"
    "<p>Your sprite follows the mouse over the field. Eat all the food for points and dodge the "
    "enemies: a hit costs a life, and for a second after it nothing can hit you. Each level "
    "starts with a three-second countdown. Whenever your points reach the number in the "
    "Difficulty box, that number is taken off them and you get an extra life. Clear a level and "
    "the next one begins.</p>"
    "<h3>Keys</h3>"
    "<table cellspacing=\"4\">"
    "<tr><td><b>Ctrl+N</b></td><td>a new game, at level 1</td></tr>"
    "<tr><td><b>P</b>, <b>Pause</b></td><td>pause the game, and go on</td></tr>"
    "<tr><td><b>M</b></td><td>sound on or off</td></tr>"
    "<tr><td><b>F1</b></td><td>this help</td></tr>"
    "%1"
    "</table>"
    "<p>P and M work everywhere but in the memo box, where they are typed. The button beside the "
    "level box starts the level with that number, for practice.</p>");

// A row of the keys, for the windows that can change the set of levels played.
inline constexpr const char* HelpChooseLevelsKey =
    GameWords("HelpDialog", "<tr><td><b>Ctrl+O</b></td><td>another set of levels, as the "
                            "Levels... button: the game's own, one played before, a folder or "
                            "a pack</td></tr>");

inline constexpr const char* HelpPause = GameWords(
    "HelpDialog",
    "<h3>The pause</h3>"
    "<p>The game pauses when you press P or Pause, or switch to another window: the field stands "
    "still under a note. Press P or Pause again, or click the field, to go on.</p>");

inline constexpr const char* HelpScores = GameWords(
    "HelpDialog",
    "<h3>High scores</h3>"
    "<p>A game begun with New Game and played to its end, by the last life lost or the last "
    "level cleared, enters the ten best of its levels when its points are high enough.</p>");

// %1: how this window's player checks a level without playing it (or nothing).
inline constexpr const char* HelpLevelFile = GameWords(
    "HelpDialog",
    "<p>A level is a text file <tt>levelN.txt</tt>: <tt>level0.txt</tt> is the intro, "
    "<tt>level1.txt</tt> the first level, and the game goes on with the next number as long as "
    "there is one. Its lines are: the background picture; the number of food items; the food "
    "picture; the player's picture; the enemy picture; the number of enemies; then a line for "
    "each enemy with its x, y (0 to 400), heading in degrees (0 up, 90 right) and speed in pixels "
    "per tick. The pictures are Windows bitmaps (.bmp), named relative to the folder; the colour "
    "of a sprite's bottom-left pixel is see-through.%1</p>");
