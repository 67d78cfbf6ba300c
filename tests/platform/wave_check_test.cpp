// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Which cue files reach the sound library: plain PCM waves whose parts all lie where their
// headers say. Each refused shape below is one that the library never finishes loading, or
// cannot play at all.

#include "platform/WaveCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Views the string's bytes in place; the span is good only while Text lives, as each case's Bytes
// does through its loop.
std::span<const std::uint8_t> AsBytes(const std::string& Text) {
    return {reinterpret_cast<const std::uint8_t*>(Text.data()), Text.size()};
}

// A format chunk for one channel at 22050 samples a second, 16 bits each, so one frame is 2 bytes.
const std::string Mono16 = FormatChunk(1, 22050, 16);

std::string Samples(std::size_t Bytes) {
    return std::string(Bytes, '\0');
}

struct WaveCase {
    const char* What;
    std::string Bytes;
    bool Playable;
};

std::vector<WaveCase> Cases() {
    // Its 44-byte header is the 12-byte RIFF header, the 24-byte format chunk and the 8-byte data
    // chunk header, followed by 20,000 16-bit samples.
    const std::string good = SilentWave(20000); // 40,044 bytes
    // Frame sizes decide several cases: 9 bytes of 24-bit mono are three 3-byte frames but 8 are
    // not, and 7 bytes of Mono16 end in half a frame. A chunk before the data must have an even
    // size, since the padded 7-byte LIST is refused while the 6-byte one passes; after the data it
    // does not matter. A data size under the bytes present passes, one over them fails.
    return {
        {"a plain 16-bit mono wave", good, true},
        {"8-bit stereo at 44100",
         RiffWave({FormatChunk(2, 44100, 8), RiffChunk("data", Samples(8))}), true},
        {"24 bits, a whole number of frames",
         RiffWave({FormatChunk(1, 22050, 24), RiffChunk("data", Samples(9))}), true},
        {"a list chunk before the format",
         RiffWave({RiffChunk("LIST", "INFOab"), Mono16, RiffChunk("data", Samples(8))}), true},
        {"a chunk after the data",
         RiffWave({Mono16, RiffChunk("data", Samples(8)), RiffChunk("LIST", "INFOabc")}), true},
        {"a data chunk declared shorter than it is",
         RiffWave({Mono16, RiffChunk("data", Samples(100), 10)}), true},
        {"no bytes at all", "", false},
        {"the 44 bytes of the header alone", good.substr(0, 44), false},
        {"the first 100 bytes", good.substr(0, 100), false},
        {"cut short", good.substr(0, good.size() - 1), false},
        {"a short text", "These are not the sounds you are looking for.\n", false},
        {"big-endian RIFX", "RIFX" + good.substr(4), false},
        {"a data chunk declared longer than the file",
         RiffWave({Mono16, RiffChunk("data", Samples(100), 102)}), false},
        {"an empty data chunk", RiffWave({Mono16, RiffChunk("data", "")}), false},
        {"half a frame at the end", RiffWave({Mono16, RiffChunk("data", Samples(7))}), false},
        {"24 bits, not a whole number of frames",
         RiffWave({FormatChunk(1, 22050, 24), RiffChunk("data", Samples(8))}), false},
        {"an odd-sized chunk before the data, padded",
         RiffWave({RiffChunk("LIST", "INFOabc"), Mono16, RiffChunk("data", Samples(8))}), false},
        {"no format chunk", RiffWave({RiffChunk("data", Samples(8))}), false},
        {"the data before the format", RiffWave({RiffChunk("data", Samples(8)), Mono16}), false},
        {"no data chunk", RiffWave({Mono16}), false},
        {"floating point samples",
         RiffWave({FormatChunk(1, 22050, 32, 3), RiffChunk("data", Samples(8))}), false},
        {"the extensible format",
         RiffWave({FormatChunk(1, 22050, 16, 0xFFFE), RiffChunk("data", Samples(8))}), false},
        {"no channels", RiffWave({FormatChunk(0, 22050, 16), RiffChunk("data", Samples(8))}),
         false},
        {"no samples a second", RiffWave({FormatChunk(1, 0, 16), RiffChunk("data", Samples(8))}),
         false},
        {"12 bits a sample", RiffWave({FormatChunk(1, 22050, 12), RiffChunk("data", Samples(8))}),
         false},
        {"a format chunk of 14 bytes",
         RiffWave({RiffChunk("fmt ", Mono16.substr(8, 14)), RiffChunk("data", Samples(8))}), false},
    };
}

} // namespace

TEST(WaveCheck, PlayableWavesAndTheShapesTheLibraryChokesOn) {
    for (const WaveCase& c : Cases()) {
        EXPECT_EQ(IsPlayableWave(AsBytes(c.Bytes)), c.Playable) << c.What;
    }
}

TEST(WaveCheck, FilesAreCheckedAsTheirBytesAndTooLargeOnesAreRefusedUnread) {
    const TempDir dir(TempDir::Aside{});
    const auto in = [&dir](const std::string& Name) { return (dir.Path() / Name).string(); };
    for (const WaveCase& c : Cases()) {
        // Each case overwrites cue.wav, so the file check must agree with the in-memory check on
        // the same bytes.
        dir.Put("cue.wav", c.Bytes);
        EXPECT_EQ(IsPlayableWaveFile(in("cue.wav")), c.Playable) << c.What;
    }
    // A sparse file costs nothing on disk; read, it would cost its whole size in memory.
    dir.Put("huge.wav", RiffWave({Mono16, RiffChunk("data", Samples(MaxCueBytes))}));
    // With its 44-byte header this file is MaxCueBytes + 44 bytes, over the limit, while
    // largest.wav below comes to exactly MaxCueBytes and passes.
    EXPECT_FALSE(IsPlayableWaveFile(in("huge.wav")));
    dir.Put("largest.wav", RiffWave({Mono16, RiffChunk("data", Samples(MaxCueBytes - 44))}));
    EXPECT_TRUE(IsPlayableWaveFile(in("largest.wav")));
    // Growing the file to 3 GiB adds a sparse run of zeros; it must be refused by its size, not
    // read.
    std::filesystem::resize_file(in("huge.wav"), std::uintmax_t{3} << 30);
    EXPECT_FALSE(IsPlayableWaveFile(in("huge.wav")));

    EXPECT_FALSE(IsPlayableWaveFile(in("missing.wav")));
    std::filesystem::create_directory(in("folder.wav"));
    EXPECT_FALSE(IsPlayableWaveFile(in("folder.wav")));
    // Nobody writes to this pipe: opening it to read would wait for ever.
    ASSERT_EQ(mkfifo(in("pipe.wav").c_str(), 0600), 0);
    // The check must return false without waiting on the pipe.
    EXPECT_FALSE(IsPlayableWaveFile(in("pipe.wav")));
}

TEST(WaveCheck, TheGamesOwnCuesPass) {
    int cues = 0;
    // Only the top level of the data folder is scanned, and only names ending exactly in .wav
    // count.
    for (const auto& entry : std::filesystem::directory_iterator(KRYOLANA_DATA_DIR)) {
        if (entry.path().extension() == ".wav") {
            ++cues;
            EXPECT_TRUE(IsPlayableWaveFile(entry.path().string())) << entry.path();
        }
    }
    // Without this, an empty or misplaced data folder would let the loop pass having checked
    // nothing.
    EXPECT_GT(cues, 0);
}
