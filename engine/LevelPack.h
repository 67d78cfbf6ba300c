// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a pack of a set holds: exactly the files the set plays with. Its levels (the intro,
// the levels a game reaches and those only Chose Level reaches), the pictures they name, the
// countdown's pictures, the sound cues the game can play, and a readme if the author wrote
// one.

#include "engine/LevelSet.h"
#include "engine/LevelSetCheck.h"
#include "platform/GameText.h"

#include <string>
#include <utility>
#include <vector>

struct PackContents {
    // Each file by its name in the pack and its bytes, in the order they are packed.
    std::vector<std::pair<std::string, std::string>> Files;
    // Why the set cannot be packed as it is; nothing when it can.
    std::vector<GameText> Refusals;
};

// The contents of a pack of Files, which Check has found playable.
PackContents ContentsOfPack(const LevelSet& Files, const LevelSetCheck& Check);

// How packing a set went.
struct PackOutcome {
    enum class Result {
        Packed,
        SetWouldNotPlay,  // the set's check found errors: Check tells them
        Refused,          // a file the set needs cannot be packed: Reasons tell why
        PackWouldNotPlay, // the pack written did not play as the folder does: Check is the pack's
        NotWritten,       // the pack could not be written: Reasons hold the failure
    };
    Result What = Result::Packed;
    LevelSetCheck Check; // the folder's; the pack's when it would not play
    std::vector<GameText> Reasons;
    std::size_t Files = 0; // in the pack
};

// Packs the set in Folder into the pack Target, checked before and after: Target is replaced
// only by a pack that plays as the folder does, and is left as it was otherwise.
PackOutcome PackLevelSet(const std::string& Folder, const std::string& Target);
