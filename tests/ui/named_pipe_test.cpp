// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe handed to the game or the editor in place of any file they read: nothing waits
// for a writer that never comes.

#include "engine/GameEngine.h"
#include "engine/LevelCheck.h"
#include "engine/LevelEditor.h"
#include "engine/LevelSet.h"
#include "platform/PackFile.h"
#include "platform/TCanvas.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "tests/ui/UiFixture.h"
#include "ui/GameSettings.h"
#include "ui/QtSoundCues.h"
#include "ui/ScoreStore.h"
#include "ui/editor/LevelEditorWindow.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Each site is handed the test's folder, where the pipe and the other files lie.
using Folder = std::filesystem::path;

struct PipeSite {
    const char* Name;
    std::function<std::string(const Folder&)> Pipe; // where the named pipe goes, made before Use
    std::function<void(const Folder&)> Use;
};

std::function<std::string(const Folder&)> Named(const char* Name) {
    return [Name](const Folder& In) { return (In / Name).string(); };
}

void PrintTo(const PipeSite& Site, std::ostream* Out) {
    *Out << Site.Name;
}

QString In(const Folder& Where, const char* Name) {
    return QString::fromStdString((Where / Name).string());
}

// The game playing level1.txt of the set in Where.
void PlayLevel1(const Folder& Where) {
    TCanvas canvas(400, 400);
    THra game(3, 10, &canvas);
    game.Levels = std::make_shared<const LevelSet>(Where.string());
    game.LevelFile = "level1.txt";
    game.LoadLevel();
}

const PipeSite Sites[] = {
    {"ALevelTheGamePlays", Named("level1.txt"), PlayLevel1},
    {"APictureOfALevel", Named("back.bmp"),
     [](const Folder& Where) {
         LevelText{"back.bmp", 0, {}}.Write((Where / "level1.txt").string());
         PlayLevel1(Where);
     }},
    {"ASoundCue", Named("chord.wav"),
     [](const Folder& Where) { QtSoundCues cues({"chord.wav"}, LevelSet(Where.string())); }},
    {"TheSettingsFile", Named("kryolana.conf"),
     [](const Folder& Where) { GameSettings settings(In(Where, "kryolana.conf")); }},
    {"TheScoreTable",
     [](const Folder& Where) {
         // The table's file is named after the level folder.
         std::filesystem::create_directory(Where / "data");
         return ScoreStore(QString::fromStdString(Where.string()), In(Where, "data"))
             .FilePath()
             .toStdString();
     },
     [](const Folder& Where) {
         ScoreStore(QString::fromStdString(Where.string()), In(Where, "data")).Read();
     }},
    {"ALevelTheCheckReads", Named("level1.txt"),
     [](const Folder& Where) { CheckLevel((Where / "level1.txt").string()); }},
    {"ALevelTheEditorOpens", Named("level1.txt"),
     [](const Folder& Where) { LevelEditor editor((Where / "level1.txt").string()); }},
    {"APictureInTheEditorsFolder", Named("pipe.bmp"),
     [](const Folder& Where) {
         LevelText{"back1.bmp", 0, {}}.Write((Where / "level1.txt").string());
         LevelEditorWindow window((Where / "level1.txt").string());
     }},
    {"APictureTheEditorImports", Named("import/pipe.bmp"),
     [](const Folder& Where) {
         LevelText{"back1.bmp", 0, {}}.Write((Where / "level1.txt").string());
         LevelEditorWindow window((Where / "level1.txt").string());
         window.ShowError = [](const QString&) {};
         window.ChooseFile = [&Where](const QString&, const QString&) {
             return In(Where, "import/pipe.bmp");
         };
         window.ImportPicture();
     }},
    {"APack", Named("set.kryolana"),
     [](const Folder& Where) { PackFile::Open((Where / "set.kryolana").string()); }},
};

class NamedPipe : public ::testing::TestWithParam<PipeSite> {};

// A site that waits on the pipe is let go, after a while, by a writer that opens the pipe and
// closes it again at once: the site then meets the end of the pipe, and the test fails.
TEST_P(NamedPipe, KeepsNothingWaiting) {
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    std::filesystem::create_directory(dir.Path() / "import");
    const std::string pipe = GetParam().Pipe(dir.Path());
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
        GetParam().Use(dir.Path());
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
