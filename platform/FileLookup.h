// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names in the game's files are matched against the names on disk without regard to
// letter case, so a level written on a case-blind system still finds "Cat.BMP" as "cat.bmp".

#include <string>

// The path on disk that Name stands for. Each part of the path is looked up in its folder:
// an exact match wins; otherwise the case-blind matches are taken in byte order of their
// names and the first one wins. When some part has no match at all, Name comes back
// unchanged, so that opening it fails the way the system reports a missing file.
std::string ResolveFileName(const std::string& Name);

// Whether Name, found without regard to case, is a file (not a folder).
bool FileExists(const std::string& Name);
