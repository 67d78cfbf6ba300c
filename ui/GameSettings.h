// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// What the game remembers from one run to the next: whether the sound cues play and the last
// name entered for the high scores. Kept in the user's config folder as
// ~/.config/kryolana/kryolana.conf, beside the scores' ~/.local/share/kryolana. Each change
// is written at once, so a second game started later finds it.
//
// The file is the game's only while it is a plain file of a settings file's size: a link (to
// a text kept elsewhere, say), a file far too large, or anything but a file is never written,
// and only a link to a plain file of that size is read. The settings then last for this run.
class GameSettings {
public:
    // The settings in File; by default the user's. An empty name keeps them for this run.
    explicit GameSettings(const QString& File = UserFile());

    // Empty when the user has no config folder.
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
    void Store(const QString& Key, const QVariant& Value);

    std::unique_ptr<QSettings> file_; // none when the file is not the game's to write
    bool soundOn_ = true;
    QString lastName_;
    QStringList recentSets_;
};

// Far more than the few lines the game writes.
inline constexpr qint64 MaxSettingsFileSize = 64 * 1024;
