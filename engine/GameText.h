// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

// A text of the game's own words as the flow hands it to the window: the words, which a
// translation replaces whole, and at most one number or typed text that goes in place of
// "%1" in them. A window that shows the game's words as they are shows Composed().
struct GameText {
    GameText(std::string Words = {}, std::string Filling = {})
        : Template(std::move(Words)), Argument(std::move(Filling)) {}

    std::string Template;
    std::string Argument; // in place of "%1"; the template holds none when this is empty

    // The text with the argument in place of the template's first "%1".
    std::string Composed() const {
        const std::string::size_type at = Template.find("%1");
        return at == std::string::npos
                   ? Template
                   : Template.substr(0, at) + Argument + Template.substr(at + 2);
    }
    bool operator==(const GameText&) const = default;
};
