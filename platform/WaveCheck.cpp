// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/WaveCheck.h"

#include "platform/RegularFile.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t ReadU16(Bytes Data, std::size_t At) {
    return std::uint32_t{Data[At]} | std::uint32_t{Data[At + 1]} << 8;
}

std::uint32_t ReadU32(Bytes Data, std::size_t At) {
    return ReadU16(Data, At) | ReadU16(Data, At + 2) << 16;
}

bool TagAt(Bytes Data, std::size_t At, std::string_view Tag) {
    return Data.size() >= At + Tag.size() &&
           std::equal(Tag.begin(), Tag.end(), Data.begin() + std::ptrdiff_t(At),
                      [](char a, std::uint8_t b) { return std::uint8_t(a) == b; });
}

constexpr std::size_t ChunkHeader = 8;
constexpr std::uint32_t PcmFormat = 1;
constexpr std::uint32_t MaxChannels = 8;

// The bytes of one frame (a sample for every channel) that the format chunk at Body
// describes; 0 for a format the library cannot play.
std::uint32_t FrameBytes(Bytes Body) {
    if (Body.size() < 16 || ReadU16(Body, 0) != PcmFormat) {
        return 0;
    }
    const std::uint32_t channels = ReadU16(Body, 2);
    const std::uint32_t rate = ReadU32(Body, 4);
    const std::uint32_t align = ReadU16(Body, 12);
    const std::uint32_t bits = ReadU16(Body, 14);
    const bool knownBits = bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (channels == 0 || channels > MaxChannels || rate == 0 || !knownBits ||
        align != channels * bits / 8) {
        return 0;
    }
    return align;
}

} // namespace

bool IsPlayableWave(Bytes Data) {
    if (!TagAt(Data, 0, "RIFF") || !TagAt(Data, 8, "WAVE")) {
        return false;
    }
    std::uint32_t frame = 0; // none until the format chunk is read
    std::size_t at = 12;
    while (Data.size() - at >= ChunkHeader) {
        const std::uint64_t size = ReadU32(Data, at + 4);
        const std::size_t body = at + ChunkHeader;
        if (size > Data.size() - body) {
            return false; // the chunk runs past the end of the file
        }
        if (TagAt(Data, at, "data")) {
            return frame != 0 && size > 0 && size % frame == 0;
        }
        // The library steps from chunk to chunk without the pad byte after an odd-sized one,
        // where the format says to skip it: only even sizes read the same both ways.
        if (size % 2 != 0) {
            return false;
        }
        if (TagAt(Data, at, "fmt ")) {
            frame = FrameBytes(Data.subspan(body, std::size_t(size)));
            if (frame == 0) {
                return false;
            }
        }
        at = body + std::size_t(size);
    }
    return false; // no data chunk
}

bool IsPlayableWaveFile(const std::string& Path) {
    RegularFile file(Path);
    if (!file.IsOpen() || file.Size() > MaxCueBytes) {
        return false;
    }
    std::vector<std::uint8_t> bytes(std::size_t(file.Size()));
    if (file.ReadAt(0, std::span(reinterpret_cast<char*>(bytes.data()), bytes.size())) !=
        bytes.size()) {
        return false;
    }
    return IsPlayableWave(bytes);
}
