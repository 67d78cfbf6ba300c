// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What hostile files cost the game: a picture of one pixel padded to 100 MB, a picture name
// in the wrong letter case in a folder of 50,000 files, countdown pictures of 64 bytes that
// unpack to 5792 by 5792 (and to 4096 by 4096), and a level of 200 foods naming such a
// picture. Each case prints the wall time of one operation and the process's peak resident
// memory; run one case a process (its name as the argument) to see its own peak, or none
// to run them all in turn. Files the game meets have usually lain untouched for a while; the
// folder and the countdown files here are measured once they have settled as well as fresh.

#include "engine/GameEngine.h"
#include "engine/LevelSet.h"
#include "platform/FileLookup.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "tests/support/BmpFile.h"
#include "tests/support/TempDir.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

long PeakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs Operation Times times; prints the time of one, in milliseconds.
void Time(const char* What, int Times, const std::function<void()>& Operation) {
    const auto start = Clock::now();
    for (int i = 0; i < Times; ++i) {
        Operation();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / Times;
    std::printf("%-52s %10.3f ms each (%d runs), peak memory %ld MB\n", What, ms, Times,
                PeakKb() / 1024);
}

void WritePadded(const std::string& Name, std::uintmax_t Bytes) {
    TempDir::Write(Name, SolidBmp24(1, 1, 0x00336699));
    std::filesystem::resize_file(Name, Bytes);
}

// A picture that unpacks to Side by Side black pixels from an end mark alone.
void WriteEmptyRle(const std::string& Name, int Side) {
    TempDir::Write(Name, Rle8Bmp(Side, Side, {0}, {0, 1}).Contents());
}

// A folder of its own for one case, played as a set as the game plays one; its files are
// named by whole paths.
struct SetFolder {
    TempDir dir{TempDir::Aside{}};
    std::string operator()(const std::string& Name) const { return (dir.Path() / Name).string(); }
    std::shared_ptr<const LevelSet> Set() const {
        return std::make_shared<const LevelSet>(dir.Path().string());
    }
};

void PaddedPicture() {
    const SetFolder at;
    WritePadded(at("padded.bmp"), 100u << 20);
    Time("padded picture: one load (1x1, 100 MB file)", 20, [&] {
        TBitmap picture;
        picture.LoadFromFile(at("padded.bmp"));
    });
}

void MakeCrowdedFolder(const SetFolder& At) {
    for (int i = 0; i < 50000; ++i) {
        std::ofstream(At("file" + std::to_string(i) + ".bmp"));
    }
    TempDir::Write(At("fish.bmp"), SolidBmp24(16, 16, 0x00336699));
}

// The names are whole paths, as a set's files are looked up.
void CrowdedFolder() {
    const SetFolder at;
    MakeCrowdedFolder(at);
    Time("crowded folder, fresh: ResolveFileName(\"FISH.BMP\")", 200,
         [&] { ResolveFileName(at("FISH.BMP")); });
    Time("crowded folder, fresh: ResolveFileName(\"fish.bmp\")", 200,
         [&] { ResolveFileName(at("fish.bmp")); });
    TempDir::WaitUntilSettled(at.dir.Path().string());
    Time("crowded folder, settled: ResolveFileName(\"FISH.BMP\")", 200,
         [&] { ResolveFileName(at("FISH.BMP")); });
}

void LevelOfFoods(const char* What, const std::string& Food,
                  const std::function<void(const SetFolder&)>& Make) {
    const SetFolder at;
    Make(at);
    WriteBmp24(at("back.bmp"), 400, 400, 0x00FFFFFF);
    WriteBmp24(at("player.bmp"), 16, 16, 0x000000FF);
    WriteBmp24(at("enemy.bmp"), 16, 16, 0x0000FF00);
    WriteBmp24(at("cas3.bmp"), 40, 40, 0x0000FFFF);
    std::ofstream(at("level1.txt")) << "back.bmp\n200\n" << Food << "\nplayer.bmp\nenemy.bmp\n0\n";
    TCanvas canvas(FieldSize, FieldSize);
    THra game(3, 0, &canvas);
    game.Levels = at.Set();
    Time(What, 1, [&] {
        try {
            game.StartLevel("level1.txt");
        } catch (const std::exception& error) {
            std::printf("  (the level fails: %s)\n", error.what());
        }
    });
}

void Countdown(const char* What, int Side) {
    const SetFolder at;
    WriteEmptyRle(at("cas3.bmp"), Side);
    TempDir::WaitUntilSettled(at("cas3.bmp"));
    TCanvas canvas(FieldSize, FieldSize);
    THra game(3, 0, &canvas);
    game.Levels = at.Set();
    game.Phase = 3;
    std::string failure;
    Time(What, 50, [&] {
        try {
            game.Draw();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    if (!failure.empty()) {
        std::printf("  (each drawing fails: %s)\n", failure.c_str());
    }
}

void GameCountdown() {
    const SetFolder at;
    TempDir::Write(at("cas3.bmp"), SolidBmp24(100, 60, 0x0000FFFF));
    TCanvas canvas(FieldSize, FieldSize);
    THra game(3, 0, &canvas);
    game.Levels = at.Set();
    game.Phase = 3;
    Time("countdown: one drawing with a 100x60 cas3.bmp, fresh", 500, [&] { game.Draw(); });
    TempDir::WaitUntilSettled(at("cas3.bmp"));
    Time("countdown: one drawing with a 100x60 cas3.bmp, settled", 500, [&] { game.Draw(); });
    game.Phase = 0;
    Time("play: one drawing, no countdown picture", 500, [&] { game.Draw(); });
}

struct Case {
    const char* Name;
    std::function<void()> Run;
};

const std::vector<Case> Cases = {
    {"padded", PaddedPicture},
    {"crowded", CrowdedFolder},
    {"countdown", GameCountdown},
    {"countdown-5792",
     [] { Countdown("countdown: one drawing, 64-byte settled cas3.bmp 5792x5792", 5792); }},
    {"countdown-4096",
     [] { Countdown("countdown: one drawing, 64-byte settled cas3.bmp 4096x4096", 4096); }},
    {"level-padded",
     [] {
         LevelOfFoods("level of 200 foods, a 100 MB picture", "padded.bmp",
                      [](const SetFolder& At) { WritePadded(At("padded.bmp"), 100u << 20); });
     }},
    {"level-crowded",
     [] {
         LevelOfFoods("level of 200 FISH.BMP among 50,000 files", "FISH.BMP", MakeCrowdedFolder);
     }},
};

} // namespace

int main(int argc, char* argv[]) {
    for (const Case& c : Cases) {
        if (argc < 2 || std::strcmp(argv[1], c.Name) == 0) {
            c.Run();
        }
    }
    return 0;
}
