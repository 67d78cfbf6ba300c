// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which sound cue files are safe to hand to the sound library. Qt Multimedia 6.4 never
// finishes loading some broken wave files (empty, cut short, a data chunk longer than the
// file or not a whole number of frames, an odd-sized chunk before the data), and a load that
// never finishes makes the program wait for ever when it ends. Only a plain PCM wave file
// whose every part is where its headers say reaches the library; anything else stays silent.

#include <cstdint>
#include <span>
#include <string>

// The largest cue file the game loads: half a minute of CD-quality stereo, far more than a
// cue needs, so that a huge file named as a cue never sits in memory for the whole game.
constexpr std::uintmax_t MaxCueBytes = 4u << 20;

// Whether Bytes are a RIFF/WAVE file of linear PCM (1 to 8 channels of 8, 16, 24 or 32 bits)
// with a format chunk before a data chunk that holds at least one whole frame, only whole
// frames, and lies wholly inside Bytes; the chunks before the data have even sizes.
bool IsPlayableWave(std::span<const std::uint8_t> Bytes);

// Whether Path names a regular file of at most MaxCueBytes that IsPlayableWave accepts.
bool IsPlayableWaveFile(const std::string& Path);
