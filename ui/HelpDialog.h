// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

// The short help that F1 opens: the goal, the keys, the pause, the high scores, and where the
// levels being played live and how to write them.
class HelpDialog : public QDialog {
    Q_OBJECT
public:
    // LevelFolder: the folder of the levels being played, named in the text.
    explicit HelpDialog(const QString& LevelFolder, QWidget* Parent = nullptr);

    QTextBrowser* Text() const { return text_; }

private:
    QTextBrowser* text_ = nullptr;
};

// Shows the help until the player closes it.
void ShowHelp(QWidget* Parent, const QString& LevelFolder);
