// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelSetCheck.h"

#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/WaveCheck.h"

#include <set>
#include <string>

namespace {

// The set check's own words, marked for the translations, with their fillings.
GameText Said(const char* Words, std::vector<std::string> Fillings = {}) {
    return {"LevelSetCheck", Words, std::move(Fillings)};
}

int Count(const std::vector<LevelFinding>& Findings) {
    return static_cast<int>(Findings.size());
}

// Every countdown picture is drawn at the start of every level: one missing fails them all.
void CheckCountdown(const LevelSet& Files, LevelSetCheck& Check) {
    // Counts down from CountdownStart to 1, and each picture that fails to load adds its own
    // error, so two missing pictures give two errors.
    for (std::int32_t phase = phase::CountdownStart; phase >= 1; --phase) {
        const std::string name = LevelSet::CountdownPicture(phase);
        try {
            Files.Picture(name, MaxLevelPixels);
        } catch (const Exception& error) {
            Check.Errors.push_back(
                {0, Said(GameWords("LevelSetCheck", "the countdown picture %1, drawn at the "
                                                    "start of every level: %2"),
                         {name})
                        .With(QuotedFailure(error))});
        }
    }
}

// A cue the game cannot play is silence at its moment, never a failure.
void CheckCues(const LevelSet& Files, LevelSetCheck& Check) {
    for (const std::string& cue : LevelSet::Cues()) {
        if (!Files.Has(cue)) {
            Check.Warnings.push_back(
                {0, Said(GameWords("LevelSetCheck", "no sound cue %1: the game is silent there"),
                         {cue})});
        } else if (const auto bytes = Files.Bytes(cue, MaxCueBytes);
                   !bytes || !IsPlayableWave(*bytes)) {
            // The size is shifted right by 20, so the limit is shown in whole MiB, rounded down.
            Check.Warnings.push_back(
                {0, Said(GameWords("LevelSetCheck", "the sound cue %1 is not a plain PCM wave "
                                                    "file of at most %2 MB: the game is silent "
                                                    "there"),
                         {VisibleText(Files.Found(cue)), std::to_string(MaxCueBytes >> 20)})});
        }
    }
}

} // namespace

// Adds one for each level that failed to load, on top of the set's own errors.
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
    // The intro's name goes in first, so a chain that comes round to it stops, and the unreached
    // loop passes it over.
    std::set<std::string> reached; // folded, as the set holds them
    if (Files.Has(LevelSet::Intro)) {
        const std::string intro = Files.Found(LevelSet::Intro);
        reached.insert(Folded(intro));
        check.Levels.push_back({intro, CheckLevelOfSet(Files, LevelSet::Intro)});
    } else {
        check.Errors.push_back(
            {0, Said(GameWords("LevelSetCheck", "no %1: the game shows it behind the title, so "
                                                "without it the set cannot start"),
                     {LevelSet::Intro})});
    }
    CheckCountdown(Files, check);

    // The levels a new game plays, each found by the number after the one before.
    const std::vector<std::string> names = Files.Names();
    std::string next = LevelSet::FirstLevel;
    std::string last;
    while (Files.Has(next)) {
        const std::string found = Files.Found(next);
        // Besides a name met again, the chain is cut once it has run longer than the set has
        // files. Either way, the level that stops it is never checked as part of the chain.
        if (!reached.insert(Folded(found)).second || check.Chain > int(names.size())) {
            break; // numbers that came round again: the game would play on for ever
        }
        LevelCheckResult result = CheckLevelOfSet(Files, next);
        check.Playable += result.Loaded ? 1 : 0;
        check.Chain += 1;
        check.Levels.push_back({found, std::move(result)});
        last = found;
        // The next name comes from the number of the name asked for, not of the file found:
        // "Level2.txt" gives "Level3.txt".
        next = LevelSet::LevelAfter(LevelSet::NumberOf(next));
    }
    if (check.Chain == 0) {
        check.Errors.push_back(
            {0, Said(GameWords("LevelSetCheck",
                               "no %1: a new game starts there, so the set has no levels"),
                     {LevelSet::FirstLevel})});
    }

    // Level files a game never reaches; Chose Level may still play them, so they are checked.
    for (const std::string& name : names) {
        const std::optional<std::int32_t> number = LevelSet::NumberIfLevelName(name);
        if (!number || reached.contains(Folded(name))) {
            continue;
        }
        LevelCheckResult result = CheckLevelOfSet(Files, name);
        const std::string typed = VisibleText(LevelSet::TypedNumberOf(name));
        GameText why;
        // A number from 0 up to the last one reached means the game did reach that number under
        // another spelling, as "level02.txt" is beside "Level2.txt". The warning then names the
        // file the game does play for it, found through LevelAfter(number - 1).
        if (check.Chain > 0 && *number <= LevelSet::NumberOf(last) && *number >= 0) {
            why = Said(GameWords("LevelSetCheck",
                                 "a game never reaches this level: level %1 is %2, and this "
                                 "name writes its number another way; Chose Level plays it as %3"),
                       {std::to_string(*number),
                        VisibleText(Files.Found(LevelSet::LevelAfter(*number - 1))), typed});
        } else if (check.Chain > 0) {
            // A number past the last, or below 0, sits beyond the point where the chain broke off
            // at the missing next.
            why = Said(GameWords("LevelSetCheck",
                                 "a game never reaches this level: the levels stop after %1, as "
                                 "there is no %2; Chose Level plays it as %3"),
                       {VisibleText(last), next, typed});
        } else {
            why = Said(GameWords("LevelSetCheck",
                                 "a game never reaches this level: there is no %1 to start from; "
                                 "Chose Level plays it as %2"),
                       {LevelSet::FirstLevel, typed});
        }
        // The reason goes first, so it leads that level's own findings.
        result.Warnings.insert(result.Warnings.begin(), {0, why});
        check.Levels.push_back({name, std::move(result)});
    }
    CheckCues(Files, check);
    return check;
}
