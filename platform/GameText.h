// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

// Marks the game's own words where they are written, so that lupdate finds them for the
// translations (it reads this as QT_TRANSLATE_NOOP, see ui/CMakeLists.txt): the engine knows
// no Qt, hands the words on as they are, and the window translates them in Context.
constexpr const char* GameWords(const char* /*Context*/, const char* Words) {
    return Words;
}

// The context of the game flow's words.
inline constexpr const char* FlowContext = "GameFlow";

// A text of the game's own words as the engine hands it to the window: the words, which a
// translation replaces whole, and what goes in place of "%1", "%2" and so on in them. A
// filling is itself a text: a number or a typed text is shown as it is (it has no context),
// while words of the game's own quoted inside others (a failure inside a finding) are
// translated as they would be on their own. A window that shows the game's words as they are
// shows Composed().
struct GameText {
    // Words with nothing to fill in, and the flow's words with the filling of their "%1".
    GameText(std::string Words = {}) : Template(std::move(Words)) {}
    GameText(const char* Words) : Template(Words) {}
    GameText(std::string Words, std::string Filling)
        : Template(std::move(Words)), Arguments{AsIs(std::move(Filling))} {}
    GameText(std::string Where, std::string Words, std::vector<std::string> Fillings)
        : Context(std::move(Where)), Template(std::move(Words)) {
        Arguments.reserve(Fillings.size());
        for (std::string& filling : Fillings) {
            Arguments.push_back(AsIs(std::move(filling)));
        }
    }

    // A text of no words of the game's own (a name, a number, a system's message): no
    // translation touches it.
    static GameText AsIs(std::string Text) {
        GameText text(std::move(Text));
        text.Context.clear();
        return text;
    }

    // These words with Filling in place of their next "%N", after the fillings they have.
    GameText With(GameText Filling) && {
        Arguments.push_back(std::move(Filling));
        return std::move(*this);
    }

    std::string Context = FlowContext; // as GameWords marked the words; empty for none
    std::string Template;
    std::vector<GameText> Arguments; // in place of "%1", "%2", ... (up to "%9")

    // The words with each "%N" that has an argument replaced by it, composed in turn, in a
    // single pass: an argument that holds "%1" itself stays as it is.
    std::string Composed() const {
        std::vector<std::string> fillings;
        fillings.reserve(Arguments.size());
        for (const GameText& argument : Arguments) {
            fillings.push_back(argument.Composed());
        }
        return Filled(Template, fillings);
    }

    static std::string Filled(const std::string& Words, const std::vector<std::string>& Fillings) {
        std::string out;
        for (std::size_t i = 0; i < Words.size(); ++i) {
            if (Words[i] == '%' && i + 1 < Words.size() && Words[i + 1] >= '1' &&
                Words[i + 1] <= '9' && std::size_t(Words[i + 1] - '1') < Fillings.size()) {
                out += Fillings[std::size_t(Words[i + 1] - '1')];
                ++i;
            } else {
                out += Words[i];
            }
        }
        return out;
    }
    bool operator==(const GameText&) const = default;
};
