// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameText.h"

#include <string>

// The modal boxes the window shows: the game's messages and the error box. Each call returns
// when the box has been closed; timer ticks go on arriving meanwhile. The game flow opens
// every box through one of these, so that tests can answer the boxes without a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message of the game's own words, with one OK button and no icon.
    virtual void Message(const GameText& Text) = 0;
    // An error with a stop icon and one OK button; Text is shown exactly as given.
    virtual void Error(const std::string& Text) = 0;
};

// The caption of every box and the window's title.
inline constexpr const char* ApplicationTitle = "Kryolana";
