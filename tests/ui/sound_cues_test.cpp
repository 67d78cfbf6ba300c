// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real sound cues: found whatever the case of their names on disk, and never an error,
// whether the file is missing or there is no sound device at all; a file the sound library
// would never finish loading, or one far too large for a cue, never reaches it.

#include "tests/support/TempDir.h"
#include "tests/support/WaveFile.h"
#include "ui/QtSoundCues.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>

#include <gtest/gtest.h>

#include <filesystem>

TEST(QtSoundCues, FindsCuesWhateverTheirCaseAndStaysSilentForTheRest) {
    const TempDir dir(TempDir::Aside{});
    dir.Put("Ding.WAV", SilentWave());
    dir.Put("chord.wav", SilentWave());
    QtSoundCues cues({"ding.wav", "chord.wav", "winner.wav"}, LevelSet(dir.Path().string()));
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

TEST(QtSoundCues, BrokenAndHugeFilesNeverReachTheSoundLibrary) {
    const TempDir dir(TempDir::Aside{});
    const std::string good = SilentWave(22050);
    dir.Put("ding.wav", good);
    dir.Put("notify.wav", good.substr(0, 44)); // the header alone
    dir.Put("chimes.wav", good.substr(0, 40000));
    dir.Put("chord.wav", "");
    // A header that declares 1.5 GB of samples, over a sparse file that holds them.
    const std::uint32_t samples = 1536u << 20;
    dir.Put("win.wav", RiffWave({FormatChunk(1, 22050, 16),
                                 RiffChunk("data", "", std::int64_t(samples) - 44)}));
    std::filesystem::resize_file(dir.Path() / "win.wav", samples);
    QtSoundCues cues({"ding.wav", "notify.wav", "chimes.wav", "chord.wav", "win.wav"},
                     LevelSet(dir.Path().string()));
    EXPECT_TRUE(cues.Source("ding.wav").isLocalFile());
    for (const char* name : {"notify.wav", "chimes.wav", "chord.wav", "win.wav"}) {
        EXPECT_TRUE(cues.Source(name).isEmpty()) << name;
        cues.Play(name); // silence, and no error
    }
    // The good cue finishes loading before it goes: a sample still loading when its effect is
    // destroyed is left to Qt's own thread, which a test process ending at once never runs.
    QElapsedTimer patience;
    patience.start();
    for (QSoundEffect* effect : cues.findChildren<QSoundEffect*>()) {
        while (effect->status() == QSoundEffect::Loading && patience.elapsed() < 120000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
}
