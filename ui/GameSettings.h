// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

// What the game remembers from one run to the next: whether the sound cues play and the last
// name entered for the high scores. Kept in the user's config folder as
// ~/.config/kryolana/kryolana.conf, beside the scores' ~/.local/share/kryolana. Each change
// is written at once, so a second game started later finds it.
class GameSettings {
public:
    // The settings in File; by default the user's.
    explicit GameSettings(const QString& File = UserFile());

    static QString UserFile();

    bool SoundOn() const; // on unless turned off
    void SetSoundOn(bool On);

    // The last name entered, cleaned as the table keeps names; empty when there is none.
    QString LastName() const;
    void SetLastName(const QString& Name);

    // The sets of levels played last, folders and packs, the latest first.
    QStringList RecentSets() const;
    // Puts Where first among them, keeping a few.
    void AddRecentSet(const QString& Where);

private:
    QSettings settings_;
};
