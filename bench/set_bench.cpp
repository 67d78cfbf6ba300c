// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sets of levels: the whole check of the game's own set, and what it costs to open the set
// and start its level 1 from its folder and from a pack of it, side by side in one run.

#include "engine/GameEngine.h"
#include "engine/LevelPack.h"
#include "engine/LevelSetCheck.h"
#include "platform/TCanvas.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const std::string Shipped = KRYOLANA_DATA_DIR;

// A pack of the game's own set, made once for the run.
const std::string& ShippedPack() {
    static const TempDir folder{TempDir::Aside{}};
    static const std::string path = [] {
        const LevelSet set(Shipped);
        const std::string pack = (folder.Path() / "shipped.kryolana").string();
        WritePack(pack, ContentsOfPack(set, CheckLevelSet(set)).Files);
        return pack;
    }();
    return path;
}

void CheckShippedFolder(benchmark::State& State) {
    for (auto _ : State) {
        const LevelSetCheck check = CheckLevelSet(LevelSet(Shipped));
        benchmark::DoNotOptimize(check.Playable);
    }
}

// Opens the set at Where, as the game does when it is chosen, and starts level 1 on a field.
void StartLevelOne(benchmark::State& State, const std::string& Where) {
    TCanvas field(FieldSize, FieldSize);
    for (auto _ : State) {
        THra game(3, 0, &field);
        game.Levels = std::make_shared<const LevelSet>(LevelSet::At(Where));
        game.StartLevel(LevelSet::FirstLevel);
        benchmark::DoNotOptimize(game.Foods.size());
    }
}

void StartFromFolder(benchmark::State& State) {
    StartLevelOne(State, Shipped);
}

void StartFromPack(benchmark::State& State) {
    StartLevelOne(State, ShippedPack());
}

} // namespace

BENCHMARK(CheckShippedFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(StartFromFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(StartFromPack)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
