// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scores/HighScoreTable.h"
#include "ui_ScoreTableDialog.h"

#include <QDialog>
#include <QString>

#include <cstddef>
#include <optional>

// The high-score table of the folder being played: rank, name, points, level reached, the
// extra-life threshold played with, and the date; the entry just made is marked. A line above
// the table tells what went wrong with the stored table, when something did. Names are shown
// as plain text. Escape or Return closes it.
class ScoreTableDialog : public QDialog, public Ui_ScoreTableDialog {
    Q_OBJECT
public:
    ScoreTableDialog(const HighScoreTable& Table, std::optional<std::size_t> Marked,
                     const QString& Note, QWidget* Parent = nullptr);
};

// Shows the dialog until the player closes it.
void ShowScoreTable(QWidget* Parent, const HighScoreTable& Table,
                    std::optional<std::size_t> Marked = std::nullopt,
                    const QString& Note = QString());
