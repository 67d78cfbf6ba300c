// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MessageBoxes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <string>

// The boxes as Qt shows them: application-modal, caption "Kryolana". While one is open the
// normal arrow pointer shows, even when the game has hidden the pointer; the pointer of before
// comes back when it closes.
//
// A message box is centred on the screen. An error box keeps clear of KeepClear, the playing
// field: a failing mouse move over the field must not leave the pointer on the field once the
// box is closed, where the next move would fail again. It goes below the field, else beside or
// above it, wherever it fits on the screen.
//
// Both show the game's words in the player's language; an error box shows its text as
// DisplayText gives it, so that a text of any length opens at once and fits on the screen with
// its button.
class QtMessageBoxes : public ModalBoxes {
public:
    explicit QtMessageBoxes(const QWidget* KeepClear = nullptr) : keepClear_(KeepClear) {}
    void Message(const GameText& Text) override;
    void Error(const GameText& Text) override;

private:
    QPointer<const QWidget> keepClear_;
};

// The text as a box shows it. An ordinary text stays exactly as it is. A text of more than
// MaxShownCharacters keeps its first and last ShownEndCharacters with " ... " between, and
// one of more than MaxShownLines lines keeps its first and last lines with a line "..."
// between. Qt's box breaks a line too wide for the screen by itself.
QString DisplayText(const std::string& Text);

inline constexpr std::size_t MaxShownCharacters = 400;
inline constexpr std::size_t ShownEndCharacters = 150;
inline constexpr qsizetype MaxShownLines = 15;
