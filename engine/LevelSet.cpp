// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelSet.h"

#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/RegularFile.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

namespace {

// What stands around a level's number in its file name.
const std::string LevelPrefix = "level";
const std::string LevelSuffix = ".txt";

} // namespace

const std::string LevelSet::Intro = LevelPrefix + "0" + LevelSuffix;
const std::string LevelSet::FirstLevel = LevelPrefix + "1" + LevelSuffix;

// Trailing slashes are dropped, but a lone "/" is kept so that the root stays a folder: "levels//"
// becomes "levels".
LevelSet::LevelSet(std::string Folder) : folder_(std::move(Folder)) {
    // "levels/" is the folder "levels": its files' paths are then written one way only.
    while (folder_.size() > 1 && folder_.back() == '/') {
        folder_.pop_back();
    }
}

LevelSet::LevelSet(std::shared_ptr<const PackFile> Pack) : pack_(std::move(Pack)) {}

LevelSet LevelSet::At(const std::string& Where) {
    // The error code keeps is_directory from raising; when it fails, it gives false, so a name
    // that looks like a pack is then opened as one. A folder whose name looks like a pack is still
    // read as a folder.
    std::error_code error;
    if (IsPackName(Where) && !std::filesystem::is_directory(Where, error)) {
        return LevelSet(PackFile::Open(Where));
    }
    return LevelSet(Where);
}

std::string LevelSet::ChosenLevel(const std::string& Typed) {
    return LevelPrefix + Typed + LevelSuffix;
}

// The addition is done unsigned and cast back, so 2147483647 gives "Level-2147483648.txt" without
// signed overflow.
std::string LevelSet::LevelAfter(std::int32_t Number) {
    // Wraps past the largest number, as the game's integers always have.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(Number) + 1u);
    return "Level" + std::to_string(next) + LevelSuffix;
}

// The text between prefix and suffix, by position only: "level12.txt" is 11 characters, so 11 - 9
// = 2 characters from position 5, giving "12". A name of nine characters or fewer gives the empty
// text.
std::string LevelSet::TypedNumberOf(const std::string& FileName) {
    const std::size_t around = LevelPrefix.size() + LevelSuffix.size();
    if (FileName.size() <= around) {
        return {};
    }
    return FileName.substr(LevelPrefix.size(), FileName.size() - around);
}

std::int32_t LevelSet::NumberOf(const std::string& FileName) {
    return StrToInt(TypedNumberOf(FileName));
}

// Only the lower-case copy is matched against the prefix and suffix. NumberOf reads the name as
// given, which is enough because folding keeps every character's position. A number StrToInt
// rejects, such as "levelx.txt", gives none rather than raising.
std::optional<std::int32_t> LevelSet::NumberIfLevelName(const std::string& Name) {
    const std::string lower = Folded(Name);
    if (!lower.starts_with(LevelPrefix) || !lower.ends_with(LevelSuffix)) {
        return std::nullopt;
    }
    try {
        return NumberOf(Name);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::string LevelSet::CountdownPicture(std::int32_t Phase) {
    return "cas" + std::to_string(Phase) + ".bmp";
}

// Only phases 1 to 3 are accepted, in any letter case.
bool LevelSet::IsCountdownPicture(const std::string& Name) {
    const std::string lower = Folded(Name);
    for (std::int32_t phase = 1; phase <= 3; ++phase) {
        if (lower == CountdownPicture(phase)) {
            return true;
        }
    }
    return false;
}

const std::vector<std::string>& LevelSet::Cues() {
    static const std::vector<std::string> cues = {"ding.wav",  "notify.wav", "chimes.wav",
                                                  "chord.wav", "win.wav",    "winner.wav"};
    return cues;
}

// With no folder the name is left as it stands, so it is read from the working folder. An absolute
// name never has the folder put before it.
std::string LevelSet::PathOf(const std::string& Name) const {
    if (pack_) {
        return {};
    }
    if (folder_.empty() || std::filesystem::path(Name).is_absolute()) {
        return Name;
    }
    return folder_ + "/" + Name;
}

bool LevelSet::Has(const std::string& Name) const {
    if (pack_) {
        return pack_->Find(Name).has_value();
    }
    return !Name.empty() && FileExists(PathOf(Name));
}

// A pack entry that fails to read, or is larger than Max, is caught here and gives none, like a
// missing file does.
std::optional<std::vector<std::uint8_t>> LevelSet::Bytes(const std::string& Name,
                                                         std::uint64_t Max) const {
    if (pack_) {
        const std::optional<std::string> entry = pack_->Find(Name);
        if (!entry) {
            return std::nullopt;
        }
        try {
            return pack_->Read(*entry, Max);
        } catch (const Exception&) {
            return std::nullopt;
        }
    }
    if (Name.empty()) {
        return std::nullopt;
    }
    // The name is resolved first, so the file is found whatever its letter case. A file larger
    // than Max is refused before anything is read.
    RegularFile file(ResolveFileName(PathOf(Name)));
    if (!file.IsOpen() || file.Size() > Max) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(file.Size());
    // The vector is cut to the count ReadAt returns, so a short read gives fewer bytes rather than
    // trailing zeros.
    bytes.resize(file.ReadAt(0, {reinterpret_cast<char*>(bytes.data()), bytes.size()}));
    return bytes;
}

std::vector<std::string> LevelSet::Names() const {
    if (pack_) {
        return pack_->Names();
    }
    std::vector<std::string> names;
    std::error_code error;
    const std::filesystem::path folder = folder_.empty() ? "." : folder_;
    // Listing stops at the first error and keeps the names gathered so far. Only regular files are
    // taken, and a failed type test just leaves that entry out.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string LevelSet::Found(const std::string& Name) const {
    if (pack_) {
        return pack_->Find(Name).value_or(Name);
    }
    if (!Has(Name)) {
        return Name;
    }
    // The resolved path is stripped of the folder and its slash, so "levels/Level2.txt" in folder
    // "levels" gives "Level2.txt". An absolute name does not start with the folder and is returned
    // whole.
    const std::string found = ResolveFileName(PathOf(Name));
    const std::string within = folder_.empty() ? std::string() : folder_ + "/";
    return found.starts_with(within) ? found.substr(within.size()) : found;
}

LevelReading LevelSet::ReadLevel(const std::string& Name, PastTheEnemies Past) const {
    if (!pack_) {
        return ReadLevelFile(PathOf(Name), Past);
    }
    // A level is a few lines; one the size of the largest entry is read all the same.
    std::optional<std::string> entry = pack_->Find(Name);
    try {
        if (!entry) {
            throw EInOutError(ErrorText(GameWords("Errors", "File not found")));
        }
        const std::vector<std::uint8_t> bytes = pack_->Read(*entry, MaxPackEntryBytes);
        MemorySource source(std::string(bytes.begin(), bytes.end()));
        return ::ReadLevel(source, Past);
    } catch (const Exception& error) {
        LevelReading reading;
        reading.Failure =
            LevelReadFailure{LevelItem::File, 0, error.Message(), {}, std::current_exception()};
        return reading;
    }
}

TBitmap LevelSet::Picture(const std::string& Name, std::int64_t MaxPixels) const {
    TBitmap picture;
    if (pack_) {
        const std::optional<std::string> entry = pack_->Find(Name);
        if (!entry) {
            throw EFOpenError(ErrorText(GameWords("Errors", "Cannot open file %1"), {Name}));
        }
        picture.LoadFromBytes(pack_->Read(*entry, MaxPackEntryBytes), MaxPixels);
        return picture;
    }
    // Only the open failure is raised again, naming Name. Any other failure from loading passes
    // through unchanged.
    try {
        picture.LoadFromFile(PathOf(Name), MaxPixels);
    } catch (const EFOpenError&) {
        throw EFOpenError(ErrorText(GameWords("Errors", "Cannot open file %1"), {Name}));
    }
    return picture;
}

// Gives Take, for each level file, its lower-case name, a NUL, its size in decimal, a NUL and then
// its bytes. The files go in the order of their folded names, so the stream does not depend on the
// order or case of Names. A file that cannot be read gives size 0 and no bytes, just as an empty
// file does.
void LevelSet::LevelContent(const std::function<void(std::string_view)>& Take) const {
    std::vector<std::pair<std::string, std::string>> levels; // by the name in lower case
    for (const std::string& name : Names()) {
        if (NumberIfLevelName(name)) {
            levels.emplace_back(Folded(name), name);
        }
    }
    // Pairs sort by folded name first; the name as held only breaks ties between names that differ
    // in case alone.
    std::sort(levels.begin(), levels.end());
    const std::string_view zero("\0", 1);
    for (const auto& [folded, name] : levels) {
        const auto bytes = Bytes(name, MaxPackEntryBytes);
        Take(folded);
        Take(zero);
        Take(std::to_string(bytes ? bytes->size() : 0));
        Take(zero);
        if (bytes) {
            Take(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        }
    }
}
