// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelSetCheck.h"

#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/WaveCheck.h"

#include <set>
#include <string>

namespace {

std::string Folded(std::string Name) {
    for (char& c : Name) {
        if (c >= 'A' && c <= 'Z') {
            c = char(c - 'A' + 'a');
        }
    }
    return Name;
}

int Count(const std::vector<LevelFinding>& Findings) {
    return static_cast<int>(Findings.size());
}

// Every countdown picture is drawn at the start of every level: one missing fails them all.
void CheckCountdown(const LevelSet& Files, LevelSetCheck& Check) {
    for (std::int32_t phase = phase::CountdownStart; phase >= 1; --phase) {
        const std::string name = LevelSet::CountdownPicture(phase);
        try {
            Files.Picture(name, MaxLevelPixels);
        } catch (const Exception& error) {
            Check.Errors.push_back({0, "the countdown picture " + name +
                                           ", drawn at the start of every level: " +
                                           VisibleText(ErrorBoxText(error.Message()))});
        }
    }
}

// A cue the game cannot play is silence at its moment, never a failure.
void CheckCues(const LevelSet& Files, LevelSetCheck& Check) {
    for (const std::string& cue : LevelSet::Cues()) {
        if (!Files.Has(cue)) {
            Check.Warnings.push_back({0, "no sound cue " + cue + ": the game is silent there"});
        } else if (const auto bytes = Files.Bytes(cue, MaxCueBytes);
                   !bytes || !IsPlayableWave(*bytes)) {
            Check.Warnings.push_back({0, "the sound cue " + VisibleText(Files.Found(cue)) +
                                             " is not a plain PCM wave file of at most " +
                                             std::to_string(MaxCueBytes >> 20) +
                                             " MB: the game is silent there"});
        }
    }
}

} // namespace

int LevelSetCheck::ErrorCount() const {
    int errors = Count(Errors);
    for (const Level& level : Levels) {
        errors += level.Result.Loaded ? 0 : 1;
    }
    return errors;
}

int LevelSetCheck::WarningCount() const {
    int warnings = Count(Warnings);
    for (const Level& level : Levels) {
        warnings += Count(level.Result.Warnings);
    }
    return warnings;
}

LevelSetCheck CheckLevelSet(const LevelSet& Files) {
    LevelSetCheck check;
    std::set<std::string> reached; // folded, as the set holds them
    if (Files.Has(LevelSet::Intro)) {
        const std::string intro = Files.Found(LevelSet::Intro);
        reached.insert(Folded(intro));
        check.Levels.push_back({intro, CheckLevelOfSet(Files, LevelSet::Intro)});
    } else {
        check.Errors.push_back({0, "no " + LevelSet::Intro +
                                       ": the game shows it behind the title, so without "
                                       "it the set cannot start"});
    }
    CheckCountdown(Files, check);

    // The levels a new game plays, each found by the number after the one before.
    const std::vector<std::string> names = Files.Names();
    std::string next = LevelSet::FirstLevel;
    std::string last;
    while (Files.Has(next)) {
        const std::string found = Files.Found(next);
        if (!reached.insert(Folded(found)).second || check.Chain > int(names.size())) {
            break; // numbers that came round again: the game would play on for ever
        }
        LevelCheckResult result = CheckLevelOfSet(Files, next);
        check.Playable += result.Loaded ? 1 : 0;
        check.Chain += 1;
        check.Levels.push_back({found, std::move(result)});
        last = found;
        next = LevelSet::LevelAfter(LevelSet::NumberOf(next));
    }
    if (check.Chain == 0) {
        check.Errors.push_back({0, "no " + LevelSet::FirstLevel +
                                       ": a new game starts there, so the set has no levels"});
    }

    // Level files a game never reaches; Chose Level may still play them, so they are checked.
    for (const std::string& name : names) {
        const std::optional<std::int32_t> number = LevelSet::NumberIfLevelName(name);
        if (!number || reached.contains(Folded(name))) {
            continue;
        }
        LevelCheckResult result = CheckLevelOfSet(Files, name);
        std::string why = "a game never reaches this level: ";
        if (check.Chain > 0 && *number <= LevelSet::NumberOf(last) && *number >= 0) {
            why += "level " + std::to_string(*number) + " is " +
                   VisibleText(Files.Found(LevelSet::LevelAfter(*number - 1))) +
                   ", and this name writes its number another way";
        } else if (check.Chain > 0) {
            why += "the levels stop after " + VisibleText(last) + ", as there is no " + next;
        } else {
            why += "there is no " + LevelSet::FirstLevel + " to start from";
        }
        why += "; Chose Level plays it as " + VisibleText(LevelSet::TypedNumberOf(name));
        result.Warnings.insert(result.Warnings.begin(), {0, why});
        check.Levels.push_back({name, std::move(result)});
    }
    CheckCues(Files, check);
    return check;
}
