// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound cues: found whatever the case of their names on disk, and never an error,
// whether the file is missing or there is no sound device at all.

#include "tests/support/TempDir.h"
#include "ui/QtSoundCues.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

// A short 16-bit PCM wave of silence.
std::string SilentWave() {
    const std::uint32_t samples = 800;
    std::string out = "RIFF";
    auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.push_back(char((value >> (8 * i)) & 0xFF));
        }
    };
    put(36 + samples * 2, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);     // PCM
    put(1, 2);     // mono
    put(8000, 4);  // samples a second
    put(16000, 4); // bytes a second
    put(2, 2);
    put(16, 2);
    out += "data";
    put(samples * 2, 4);
    out.append(samples * 2, '\0');
    return out;
}

} // namespace

TEST(QtSoundCues, FindsCuesWhateverTheirCaseAndStaysSilentForTheRest) {
    TempDir dir;
    TempDir::Write("Ding.WAV", SilentWave());
    TempDir::Write("chord.wav", SilentWave());
    QtSoundCues cues({"ding.wav", "chord.wav", "winner.wav"});
    EXPECT_EQ(cues.Source("ding.wav"),
              QUrl::fromLocalFile(QString::fromStdString((dir.Path() / "Ding.WAV").string())));
    EXPECT_TRUE(cues.Source("chord.wav").isLocalFile());
    EXPECT_TRUE(cues.Source("winner.wav").isEmpty());
    // None of these may fail or wait, a cue without a file and one never loaded included.
    for (const char* name : {"ding.wav", "chord.wav", "winner.wav", "other.wav", "ding.wav"}) {
        cues.Play(name);
    }
    // Qt 6.4's loader thread must not be loading still when the application goes.
    QElapsedTimer clock;
    clock.start();
    while (cues.Loading() && clock.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_FALSE(cues.Loading());
}
