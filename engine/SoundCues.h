// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Plays the game's sound cues by the bare file name of a wave file of the set being played.
// A cue starts at once and the call returns without waiting; a new cue stops the one still
// playing. A cue that cannot be played is silence, never an error. The game flow plays every
// cue through one of these, so that tests and the play-test can listen in without a sound card.
class SoundCues {
public:
    virtual ~SoundCues() = default;
    virtual void Play(const std::string& FileName) = 0;
};

