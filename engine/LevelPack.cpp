// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelPack.h"

#include "platform/PackFile.h"
#include "platform/WaveCheck.h"

#include <set>

namespace {

std::string Folded(std::string Name) {
    for (char& c : Name) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return Name;
}

// A readme is a few pages at most.
constexpr std::uint64_t MaxReadmeBytes = 64 * 1024;

class Packer {
public:
    Packer(const LevelSet& Files, PackContents& Into) : files_(Files), into_(Into) {}

    // Packs the file that Name finds, as the set holds it; Need says what for when it is
    // missing. False when it is not packed.
    bool Add(const std::string& Name, const std::string& Need) {
        const bool inside = PackEntryName(Name).has_value();
        if (!inside || !files_.Has(Name)) {
            if (!Need.empty()) {
                into_.Refusals.push_back(inside ? "no " + Need + " " + Name
                                                : "the " + Need + " " + Name +
                                                      " lies outside the set's folder");
            }
            return false;
        }
        const std::string found = files_.Found(Name);
        const std::optional<std::string> entry = PackEntryName(found);
        if (!entry) {
            into_.Refusals.push_back("the " + Need + " " + Name + " lies outside the set's folder");
            return false;
        }
        if (!packed_.insert(Folded(*entry)).second) {
            return true;
        }
        const auto bytes = files_.Bytes(Name, MaxPackEntryBytes);
        if (!bytes) {
            into_.Refusals.push_back(found + " cannot be read, or is larger than a pack holds");
            return false;
        }
        into_.Files.emplace_back(*entry, std::string(bytes->begin(), bytes->end()));
        return true;
    }

private:
    const LevelSet& files_;
    PackContents& into_;
    std::set<std::string> packed_; // folded
};

} // namespace

PackContents ContentsOfPack(const LevelSet& Files, const LevelSetCheck& Check) {
    PackContents contents;
    Packer pack(Files, contents);
    for (const LevelSetCheck::Level& level : Check.Levels) {
        pack.Add(level.Name, "level");
        const LevelReading reading = Files.ReadLevel(level.Name);
        const LevelDocument& document = reading.Document;
        // The pictures the level loads: a level without food or enemies never loads theirs.
        pack.Add(document.Background, "picture");
        pack.Add(document.Player, "picture");
        if (document.FoodCount > 0) {
            pack.Add(document.Food, "picture");
        }
        if (!document.Enemies.empty()) {
            pack.Add(document.Enemy, "picture");
        }
    }
    for (std::int32_t phase = 3; phase >= 1; --phase) {
        pack.Add(LevelSet::CountdownPicture(phase), "countdown picture");
    }
    for (const std::string& cue : LevelSet::Cues()) {
        const auto bytes = Files.Bytes(cue, MaxCueBytes);
        if (bytes && IsPlayableWave(*bytes)) {
            pack.Add(cue, "");
        }
    }
    for (const std::string& name : Files.Names()) {
        const auto bytes = Files.Bytes(name, MaxReadmeBytes);
        if (Folded(name).starts_with("readme") && bytes) {
            pack.Add(name, "");
        }
    }
    return contents;
}
