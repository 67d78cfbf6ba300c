// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pack: a set of levels shared as one file, a zip archive whose name ends in .kryolana. It
// is read where it lies, an entry at a time when the game asks for it, and never unpacked.
//
// A pack comes from someone else, so it is looked over when it is opened, from its directory
// alone: one that holds too many entries, an entry too large or packed too tightly (a zip
// bomb), an entry named outside the pack (an absolute name, a "..") or a link is refused as
// a whole. Names are looked up inside it as in a folder: letter case ignored, and never
// outside it.

#include "platform/Errors.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The extension that marks a pack.
inline const std::string PackExtension = ".kryolana";

// What a pack may hold. A set needs a few dozen files of a few megabytes at most; a picture
// of the most pixels a level may show is 48 MB as a plain bitmap.
constexpr std::size_t MaxPackEntries = 4096;
constexpr std::uint64_t MaxPackEntryBytes = std::uint64_t{64} << 20;
constexpr std::uint64_t MaxPackBytes = std::uint64_t{256} << 20;
// Bitmaps of one colour pack a thousand to one; beyond that, and large, it is a bomb.
constexpr std::uint64_t MaxPackRatio = 1000;
constexpr std::uint64_t RatioCheckedFrom = std::uint64_t{1} << 20;

// A pack that cannot be played, saying why in plain words.
class EPackError : public Exception {
public:
    using Exception::Exception;
};

class PackFile {
public:
    // Opens the pack at Path and looks it over. Raises EPackError when it cannot be read or
    // is refused.
    static std::shared_ptr<const PackFile> Open(const std::string& Path);
    ~PackFile();
    PackFile(const PackFile&) = delete;
    PackFile& operator=(const PackFile&) = delete;

    const std::string& Path() const { return path_; }
    // The pack's files, by their names in the pack, in byte order.
    std::vector<std::string> Names() const;
    // The entry that Name finds: an exact match, else the first in byte order whose name
    // differs only in letter case. None for a name that points outside the pack.
    std::optional<std::string> Find(const std::string& Name) const;
    // The bytes of the entry Entry (a name Find gave), at most Max of them. Raises EReadError
    // when the entry is larger, or cannot be read whole and as packed.
    std::vector<std::uint8_t> Read(const std::string& Entry, std::uint64_t Max) const;

private:
    struct Archive;
    struct Entry {
        std::uint64_t Index = 0;
        std::uint64_t Size = 0;
    };
    PackFile(std::string Path, std::unique_ptr<Archive> Zip);

    std::string path_;
    std::unique_ptr<Archive> zip_;
    std::map<std::string, Entry> entries_;        // by name
    std::map<std::string, std::string> folded_;   // case-folded name to the first such name
};

// Writes the pack at Path holding Files, each a name in the pack and its bytes, compressed.
// The pack appears whole or not at all: it is written beside Path and then put in its place.
// Raises EPackError saying what failed.
void WritePack(const std::string& Path,
               const std::vector<std::pair<std::string, std::string>>& Files);

// Name as a path inside a pack, its parts joined by "/" without "." parts; none when it is
// absolute or climbs out with "..".
std::optional<std::string> PackEntryName(const std::string& Name);

// Whether Path names a pack by its extension, in any letter case.
bool IsPackName(const std::string& Path);
