// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The high-score table's file: plain UTF-8 text, a line for each item, LF line ends:
//
//   Kryolana high scores 1
//   folder<TAB>/usr/share/kryolana
//   entry<TAB>1250<TAB>3<TAB>300<TAB>2026-05-01<TAB>Anna
//   check<TAB>1<TAB>c0ffee0123456789
//
// The first line names the format and its version. The folder is that of the levels the table
// belongs to, its bytes below 32, 127 and "%" written as "%" and two hex digits. The entries
// follow best first: points, level reached, extra-life threshold, date, name. The last line
// holds the number of entries and the 64-bit FNV-1a hash, in lower-case hex, of every byte
// before it, so that a file cut short or changed in any byte reads as damaged. A file is read
// only if it is exactly what FormatScoreFile writes for some table.

#include "platform/GameText.h"
#include "scores/HighScoreTable.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct ScoreFile {
    std::string Folder; // the folder of levels, as the system's bytes
    HighScoreTable Table;
};

// Far more than ten entries and the longest folder path need.
inline constexpr std::size_t MaxScoreFileSize = 64 * 1024;

std::string FormatScoreFile(const ScoreFile& File);

struct ScoreFileRead {
    std::optional<ScoreFile> File; // none when the text is damaged
    GameText Damage;               // what is wrong, with the line, when it is
    // The first line names a later version of the format: a newer game's table, which this
    // one can neither read nor replace.
    bool Newer = false;
};

ScoreFileRead ParseScoreFile(std::string_view Text);
