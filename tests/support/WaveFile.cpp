// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WaveFile.h"

namespace {

// Appends the low Bytes bytes of Value, least significant first: Value 0x1234 with Bytes 2 gives
// 0x34, 0x12.
void Put(std::string& Out, std::uint32_t Value, int Bytes) {
    for (int i = 0; i < Bytes; ++i) {
        Out.push_back(char(Value >> (8 * i)));
    }
}

} // namespace

std::string RiffChunk(const std::string& Tag, const std::string& Body, std::int64_t Declared,
                      bool Pad) {
    std::string out = Tag;
    // A negative Declared means the body's true size; any other value is written as given, so the
    // size can lie; the pad byte is never counted.
    Put(out, std::uint32_t(Declared < 0 ? std::int64_t(Body.size()) : Declared), 4);
    out += Body;
    if (Pad && Body.size() % 2 != 0) {
        out.push_back('\0');
    }
    return out;
}

std::string FormatChunk(int Channels, int Rate, int Bits, int Format) {
    // The frame is one sample for every channel: 2 channels of 16 bits give 4 bytes, so 22050
    // samples a second give 88200 bytes a second.
    const std::uint32_t frame = std::uint32_t(Channels * Bits / 8);
    std::string body;
    Put(body, std::uint32_t(Format), 2);
    Put(body, std::uint32_t(Channels), 2);
    Put(body, std::uint32_t(Rate), 4);
    Put(body, std::uint32_t(Rate) * frame, 4); // bytes a second
    Put(body, frame, 2);
    Put(body, std::uint32_t(Bits), 2);
    return RiffChunk("fmt ", body);
}

std::string RiffWave(const std::vector<std::string>& Chunks) {
    std::string body = "WAVE";
    for (const std::string& chunk : Chunks) {
        body += chunk;
    }
    std::string out = "RIFF";
    // The RIFF size counts "WAVE" and the chunks but not the 8 bytes of "RIFF" and the size
    // itself.
    Put(out, std::uint32_t(body.size()), 4);
    return out + body;
}

std::string SilentWave(std::size_t Samples) {
    // Two zero bytes per sample, 16-bit mono: the default 2205 samples give a 4410-byte body, a
    // tenth of a second.
    return RiffWave({FormatChunk(1, 22050, 16), RiffChunk("data", std::string(Samples * 2, '\0'))});
}
