// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe handed to the game or the editor in place of any file they read: nothing waits
// for a writer that never comes.

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "engine/LevelEditor.h"
#include "platform/TCanvas.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiFixture.h"
#include "ui/GameSettings.h"
#include "ui/QtSoundCues.h"
#include "ui/ScoreStore.h"
#include "ui/editor/LevelEditorWindow.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct PipeSite {
    const char* Name;
    std::function<std::string()> Pipe; // where the named pipe goes, made before Use runs
    std::function<void()> Use;
};

std::function<std::string()> Named(const char* Name) {
    return [Name] { return std::string(Name); };
}

void PrintTo(const PipeSite& Site, std::ostream* Out) {
    *Out << Site.Name;
}

QString Here(const char* Name) {
    return QDir::current().filePath(QString::fromLatin1(Name));
}

const PipeSite Sites[] = {
    {"ALevelTheGamePlays", Named("level1.txt"),
     [] {
         TCanvas canvas(400, 400);
         THra game(3, 10, &canvas);
         game.LevelFile = "level1.txt";
         game.LoadLevel();
     }},
    {"APictureOfALevel", Named("back.bmp"),
     [] {
         LevelText{"back.bmp", 0, {}}.Write("level1.txt");
         TCanvas canvas(400, 400);
         THra game(3, 10, &canvas);
         game.LevelFile = "level1.txt";
         game.LoadLevel();
     }},
    {"ASoundCue", Named("chord.wav"), [] { QtSoundCues cues({"chord.wav"}); }},
    {"TheSettingsFile", Named("kryolana.conf"),
     [] { GameSettings settings(Here("kryolana.conf")); }},
    {"TheScoreTable",
     [] {
         // The table's file is named after the level folder.
         std::filesystem::create_directory("data");
         return ScoreStore(QDir::currentPath(), Here("data")).FilePath().toStdString();
     },
     [] { ScoreStore(QDir::currentPath(), Here("data")).Read(); }},
    {"ALevelTheCheckReads", Named("level1.txt"), [] { CheckLevel("level1.txt"); }},
    {"ALevelTheEditorOpens", Named("level1.txt"), [] { LevelEditor editor("level1.txt"); }},
    {"APictureInTheEditorsFolder", Named("pipe.bmp"),
     [] {
         LevelText{"back1.bmp", 0, {}}.Write("level1.txt");
         LevelEditorWindow window("level1.txt");
     }},
    {"APictureTheEditorImports", Named("import/pipe.bmp"),
     [] {
         LevelText{"back1.bmp", 0, {}}.Write("level1.txt");
         LevelEditorWindow window("level1.txt");
         window.ShowError = [](const QString&) {};
         window.ChooseFile = [](const QString&, const QString&) { return Here("import/pipe.bmp"); };
         window.ImportPicture();
     }},
};

class NamedPipe : public ::testing::TestWithParam<PipeSite> {};

// A site that waits on the pipe is let go, after a while, by a writer that opens the pipe and
// closes it again at once: the site then meets the end of the pipe, and the test fails.
TEST_P(NamedPipe, KeepsNothingWaiting) {
    TempDir dir;
    WritePictures();
    std::filesystem::create_directory("import");
    const std::string pipe = std::filesystem::absolute(GetParam().Pipe()).string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool freed = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
            // Opening the writing end without waiting succeeds only while a reader holds it.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            freed = writer >= 0;
            if (writer >= 0) {
                ::close(writer);
            }
        }
    });
    try {
        GetParam().Use();
    } catch (const std::exception&) {
        // Refusing the pipe is what a site should do.
    }
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    EXPECT_FALSE(freed) << "waited on the pipe until a writer came";
}

INSTANTIATE_TEST_SUITE_P(Sites, NamedPipe, ::testing::ValuesIn(Sites),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
