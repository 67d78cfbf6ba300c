// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File names in the game's files are matched against the names on disk without regard to
// letter case, so a level written on a case-blind system still finds "Cat.BMP" as "cat.bmp".

#include <cstdint>
#include <optional>
#include <string>

// The path on disk that Name stands for. Each part of the path is looked up in its folder:
// an exact match wins; otherwise the case-blind matches are taken in byte order of their
// names and the first one wins. When some part has no match at all, Name comes back
// unchanged, so that opening it fails the way the system reports a missing file.
// A folder's names are read once and kept while the folder stays as it was, so a level
// naming FISH.BMP ten thousand times in a folder of fifty thousand files reads the folder
// once; a file added, removed or renamed since is seen at once.
std::string ResolveFileName(const std::string& Name);

// Name as the lookup compares it: its ASCII capitals made small, every other byte as it is.
std::string Folded(std::string Name);

// Whether Name, found without regard to case, is a file (not a folder).
bool FileExists(const std::string& Name);

// What the system says of a file or folder that changes whenever its contents do: which it
// is, its size and when it and its metadata last changed.
struct FileStamp {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t Modified = 0; // nanoseconds since 1970
    std::int64_t Changed = 0;  // the same, for the metadata
    // Taken a while after the last change. File times tick coarsely (every few milliseconds,
    // or seconds on some file systems), so a change made in the same tick as the one before
    // leaves the times as they were: only a settled stamp shows every change made after it.
    bool Settled = false;

    bool Same(const FileStamp& Other) const;
};

// The stamp of the file or folder at Path (links followed); nothing when there is none.
std::optional<FileStamp> StampOf(const std::string& Path);
