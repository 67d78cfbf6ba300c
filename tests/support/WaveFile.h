// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Wave files written for tests and tools, chunk by chunk, so that a test can write exactly
// the file it needs, a damaged one too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One RIFF chunk: its four-letter tag, its size (the body's, unless Declared is given), the
// body and, after a body of odd size, the pad byte unless Pad is false.
std::string RiffChunk(const std::string& Tag, const std::string& Body, std::int64_t Declared = -1,
                      bool Pad = true);
// The format chunk of Channels channels of Bits bits at Rate samples a second, in linear PCM
// (format code 1) or another format code; the frame size follows from channels and bits.
std::string FormatChunk(int Channels, int Rate, int Bits, int Format = 1);
// A RIFF/WAVE file holding Chunks in order.
std::string RiffWave(const std::vector<std::string>& Chunks);
// A 16-bit mono wave at 22050 samples a second, Samples samples of silence.
std::string SilentWave(std::size_t Samples = 2205);
