// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LevelSet.h"
#include "scores/HighScoreTable.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

// The high-score table of one folder of levels, kept in the user's data folder: the shipped
// levels and each folder given on the command line have tables of their own, in files named
// after a hash of the folder's canonical path, which each file also names inside.
//
// Two games may run at once: every change takes a lock file beside the table, reads the table
// again and writes it whole through a temporary file that replaces it in one step, so neither
// loses the other's entries. A game that cannot have the lock at once does not wait for it: its
// entry waits in a file beside the table, shows in it from then on, and joins it at the next
// change. A table that is damaged or cannot be read is renamed, never deleted, and a new one
// begins; a table of a newer game is left alone. What happened waits in TakeNote() for the
// table's dialog.
class ScoreStore {
    Q_DECLARE_TR_FUNCTIONS(ScoreStore)

public:
    // The table of the levels in LevelFolder, kept in DataFolder.
    explicit ScoreStore(const QString& LevelFolder, const QString& DataFolder = UserFolder());

    // The table of the set Levels, kept in DataFolder: it is named after what the set's level
    // files hold, not where they lie, so a set moved, copied or packed keeps its table and a
    // set whose levels changed begins a new one (said in Note()). A table kept under the
    // folder's path, as the game once kept them, is carried over once.
    static ScoreStore ForSet(const LevelSet& Levels, const QString& DataFolder = UserFolder());

    // Where the user's tables live: kryolana in the XDG data folder (~/.local/share/kryolana);
    // empty when there is none.
    static QString UserFolder();

    QString FilePath() const { return path_; }

    // The table as it is stored now; an empty one when there is none yet, or when the stored
    // one was damaged and has been set aside.
    HighScoreTable Read();

    struct Added {
        HighScoreTable Table;             // the table with the entry
        std::optional<std::size_t> Place; // where the entry went; none if it missed the ten
        bool Stored = false;              // whether the table on disk holds it now
    };
    // Puts Entry into the table as it is stored now, and stores the table.
    Added Add(const ScoreEntry& Entry);

    // What went wrong with the stored table since the last call, in one line for the player;
    // empty when nothing did. Each problem is told once.
    QString TakeNote();

private:
    struct Key {};
    ScoreStore(Key, const QString& Identity, const QString& DataFolder);
    void CarryOver(const QString& OldPath);

    struct Loaded {
        HighScoreTable Table;
        QString Damage;     // why the file cannot be used; empty when it can (or is missing)
        bool Newer = false; // a newer game's table: left alone, neither read nor replaced
    };
    Loaded Load() const;
    bool SetAside(const QString& Damage);
    // The entries kept aside while another game held the lock, each in a file of its own.
    QStringList Waiting() const;
    void AddWaiting(HighScoreTable& Table, const QStringList& Files) const;
    bool SetWaiting(const ScoreEntry& Entry) const;
    QString NewerNote() const;

    QString folder_; // what the table belongs to: the levels' canonical path, or their content
    QString path_;
    QStringList notes_;
};

// An entry of today for Name (cleaned for the table) and the game's figures.
ScoreEntry NewScoreEntry(const QString& Name, std::int32_t Points, std::int32_t Level,
                         std::int32_t Threshold);
