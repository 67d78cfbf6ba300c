// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sets of levels the window can play: the game's own, a folder, a pack.

#include "engine/LevelSet.h"

#include <QString>

#include <optional>
#include <string>

// The folder the game's own levels were installed in beside the program, so that it plays
// from a menu, from any folder, through a link and after the installed tree moved; empty for
// a program with no such folder beside it, as in the build tree.
std::string InstalledLevelFolder();

// The game's own set: the installed folder, or else the folder the program was started in.
LevelSet OwnLevelSet();

// The set at Where, a folder or a pack, when it can start; else why not, in plain words.
struct OpenedSet {
    std::optional<LevelSet> Set;
    QString Why;
};
OpenedSet OpenLevelSet(const QString& Where);

// What the player calls a set: its folder's name, or its pack's file name without .kryolana.
QString LevelSetName(const LevelSet& Levels);
// Where the set lies, whole, as the player reads it.
QString LevelSetPlace(const LevelSet& Levels);
