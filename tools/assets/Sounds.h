// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound cues, made by additive synthesis: bells, mallets and soft pads, each
// partial a sine with its own exponential decay. Every cue starts from silence with a short
// ramp, fades out before it ends, peaks at -3 dBFS and is followed by silence padding, since
// some players cut off the very end of a short sound.

#include <cstdint>
#include <string>
#include <vector>

namespace art {

constexpr int SampleRate = 44100;
// Silence after each cue, in samples (150 ms).
constexpr int PaddingSamples = SampleRate * 15 / 100;
// The peak every cue is scaled to: -3 dBFS of full scale.
constexpr double PeakLevel = 0.70795;

struct Sound {
    std::string Name; // file name, e.g. "ding.wav"
    std::vector<std::int16_t> Samples;
};

std::vector<Sound> MakeSounds();

} // namespace art
