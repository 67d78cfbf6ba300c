// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/GameText.h"

#include <functional>
#include <string>

// The modal boxes the window shows: the game's messages and the error box. A box answers
// through Closed, which runs once when the player has closed it: at once from within the call
// where the window system can wait for the box (the desktop), later from an event of its own
// where it cannot (a web page, which must never block). Timer ticks go on arriving while a box
// is open, and a tick may open a second box over the first. The game flow opens every box
// through one of these, so that tests can answer the boxes without a person.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A message of the game's own words, with one OK button and no icon.
    virtual void Message(const GameText& Text, std::function<void()> Closed) = 0;
    // An error with a stop icon and one OK button: a failure's words, as Exception::Text gives
    // them, followed by a full stop as ErrorBoxText adds it to the words the player reads.
    virtual void Error(const GameText& Text, std::function<void()> Closed) = 0;
};

// Boxes that return only when they have been closed, the way a modal loop shows them: each
// answers as soon as its own call returns.
class ModalBoxes : public MessageBoxes {
public:
    virtual void Message(const GameText& Text) = 0;
    virtual void Error(const GameText& Text) = 0;

    void Message(const GameText& Text, std::function<void()> Closed) final {
        Message(Text);
        Closed();
    }
    void Error(const GameText& Text, std::function<void()> Closed) final {
        Error(Text);
        Closed();
    }
};

// The caption of every box and the window's title.
inline constexpr const char* ApplicationTitle = "Kryolana";
