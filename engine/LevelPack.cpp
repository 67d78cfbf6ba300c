// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelPack.h"

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "platform/FileLookup.h"
#include "platform/PackFile.h"
#include "platform/WaveCheck.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>

namespace {

// A readme is a few pages at most.
constexpr std::uint64_t MaxReadmeBytes = 64 * 1024;

// A pack being tried beside its target under a name of its own, made with O_EXCL so that
// nothing planted there is written through; gone again unless it takes the target's place.
class TrialPack {
public:
    // Names the trial file in the target's folder as a hidden "." plus the target's file name,
    // ".XXXXXX" and the pack extension. mkostemps fills in the six X's, keeps the extension as the
    // suffix and creates the file exclusively.
    explicit TrialPack(const std::string& Target) : target_(Target) {
        const std::filesystem::path target(Target);
        path_ = (target.parent_path() /
                 ("." + target.filename().string() + ".XXXXXX" + std::string(PackExtension)))
                    .string();
        // The descriptor is closed at once, because WritePack opens the trial by its path.
        const int descriptor = ::mkostemps(path_.data(), int(PackExtension.size()), O_CLOEXEC);
        if (descriptor < 0) {
            Fail(GameWords("Errors", "cannot write %1: %2"));
        }
        ::close(descriptor);
    }
    TrialPack(const TrialPack&) = delete;
    TrialPack& operator=(const TrialPack&) = delete;
    // Unless TakeTargetsPlace succeeded, the trial is unlinked. So a failed write, a pack that
    // would not play, or any exception on the way leaves the target as it was.
    ~TrialPack() {
        if (!kept_) {
            ::unlink(path_.c_str());
        }
    }

    const std::string& Path() const { return path_; }

    // rename within one folder replaces the target in one step. kept_ is set only after it
    // succeeds, so a failed rename still removes the trial.
    void TakeTargetsPlace() {
        if (::rename(path_.c_str(), target_.c_str()) != 0) {
            Fail(GameWords("Errors", "cannot put the pack in place at %1: %2"));
        }
        kept_ = true;
    }

private:
    // Reads errno, so it must run straight after the call that failed. The message names the
    // target, not the trial's own path.
    [[noreturn]] void Fail(const char* Words) const {
        throw EPackError(ErrorText(Words, {VisibleText(target_), std::strerror(errno)}));
    }

    std::string target_;
    std::string path_;
    bool kept_ = false;
};

class Packer {
public:
    Packer(const LevelSet& Files, PackContents& Into) : files_(Files), into_(Into) {}

    // Packs the file that Name finds, as the set holds it. A file the set needs (Needed) and
    // cannot be packed is a refusal; any other is left out. False when it is not packed.
    bool Add(const std::string& Name, bool Needed = true) {
        const auto refuse = [&](const char* Words, const std::string& Filling) {
            if (Needed) {
                into_.Refusals.push_back({"LevelPack", Words, {VisibleText(Filling)}});
            }
            return false;
        };
        // The name is checked both as given and as the set finds it, because either one may lie
        // outside the set's folder.
        if (!PackEntryName(Name)) {
            return refuse(GameWords("LevelPack", "%1 lies outside the set's folder"), Name);
        }
        if (!files_.Has(Name)) {
            return refuse(GameWords("LevelPack", "there is no %1"), Name);
        }
        const std::string found = files_.Found(Name);
        const std::optional<std::string> entry = PackEntryName(found);
        if (!entry) {
            return refuse(GameWords("LevelPack", "%1 lies outside the set's folder"), Name);
        }
        // packed_ keys are folded entry names, so names that fold alike are packed only once. A
        // repeat counts as packed (true) and is not read again.
        if (!packed_.insert(Folded(*entry)).second) {
            return true;
        }
        // No bytes means the file is unreadable or larger than MaxPackEntryBytes.
        const auto bytes = files_.Bytes(Name, MaxPackEntryBytes);
        if (!bytes) {
            return refuse(GameWords("LevelPack", "%1 cannot be read, or is larger than a pack "
                                                 "holds"),
                          found);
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

// Each checked level is packed with the pictures its reading names.
PackContents ContentsOfPack(const LevelSet& Files, const LevelSetCheck& Check) {
    PackContents contents;
    Packer pack(Files, contents);
    for (const LevelSetCheck::Level& level : Check.Levels) {
        pack.Add(level.Name);
        const LevelReading reading = Files.ReadLevel(level.Name);
        const LevelDocument& document = reading.Document;
        // The pictures the level loads: a level without food or enemies never loads theirs.
        pack.Add(document.Background);
        pack.Add(document.Player);
        if (document.FoodCount > 0) {
            pack.Add(document.Food);
        }
        if (!document.Enemies.empty()) {
            pack.Add(document.Enemy);
        }
    }
    // The countdown's pictures, from CountdownStart down to 1, are each needed.
    for (std::int32_t phase = phase::CountdownStart; phase >= 1; --phase) {
        pack.Add(LevelSet::CountdownPicture(phase));
    }
    // Cues are optional. Only those that read within MaxCueBytes and pass IsPlayableWave are
    // added, and one left out refuses nothing.
    for (const std::string& cue : LevelSet::Cues()) {
        const auto bytes = Files.Bytes(cue, MaxCueBytes);
        if (bytes && IsPlayableWave(*bytes)) {
            pack.Add(cue, false);
        }
    }
    // Readmes are optional: names whose folded form starts with "readme" and that read within
    // MaxReadmeBytes.
    for (const std::string& name : Files.Names()) {
        const auto bytes = Files.Bytes(name, MaxReadmeBytes);
        if (Folded(name).starts_with("readme") && bytes) {
            pack.Add(name, false);
        }
    }
    return contents;
}

// The order is: check the folder, gather the contents, write a trial pack, check the trial, and
// only then replace the target.
PackOutcome PackLevelSet(const std::string& Folder, const std::string& Target) {
    using Result = PackOutcome::Result;
    PackOutcome outcome;
    const LevelSet set(Folder);
    outcome.Check = CheckLevelSet(set);
    if (outcome.Check.ErrorCount() > 0) {
        outcome.What = Result::SetWouldNotPlay;
        return outcome;
    }
    PackContents contents = ContentsOfPack(set, outcome.Check);
    if (!contents.Refusals.empty()) {
        outcome.What = Result::Refused;
        outcome.Reasons = std::move(contents.Refusals);
        return outcome;
    }
    // Set before writing, so the count is reported even when nothing ends up written.
    outcome.Files = contents.Files.size();
    try {
        TrialPack trial(Target);
        WritePack(trial.Path(), contents.Files);
        // The trial is checked as a set of its own. Errors, or a level chain that differs from the
        // folder's, keep it from replacing the target, and outcome.Check then reports the pack's
        // check.
        LevelSetCheck packed = CheckLevelSet(LevelSet::At(trial.Path()));
        if (packed.ErrorCount() > 0 || packed.Chain != outcome.Check.Chain) {
            outcome.What = Result::PackWouldNotPlay;
            outcome.Check = std::move(packed);
            return outcome;
        }
        trial.TakeTargetsPlace();
    } catch (const Exception& failure) {
        outcome.What = Result::NotWritten;
        outcome.Reasons = {failure.Text()};
    }
    return outcome;
}
