// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One game tick of 10,000 enemies, each flying a step and tested against the player, as the
// engine computes it (in its own extended arithmetic), beside the same tick computed as the
// game did before: in the C library's long double, which is the x87 format on x86-64 alone.
// The tick must stay well inside its 20 ms, and the engine's step within 1.5 times the old one.
//
// Built with Google Benchmark natively; under emscripten, where there is none, a plain loop
// times the same ticks and prints them, built by one command of three lines:
//   em++ -std=c++20 -O2 -fexceptions -sALLOW_MEMORY_GROWTH=1 -I. bench/motion_bench.cpp
//       engine/Motion.cpp engine/GameEngine.cpp engine/LevelLoader.cpp engine/LevelDocument.cpp
//       platform/*.cpp -o motion_bench.js
//   node --no-experimental-fetch motion_bench.js
#include "engine/GameEngine.h"
#include "platform/TBitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <chrono>
#include <cstdio>
#else
#include <benchmark/benchmark.h>
#endif

namespace {

constexpr int EnemyCount = 10000;

// Enemies all over the field at every heading and speed; the player in its middle, in play.
std::unique_ptr<THra> Crowd() {
    auto game = std::make_unique<THra>(3, 0, nullptr);
    game->Phase = phase::Play;
    const TBitmap picture = TBitmap::FromColors(20, 20, std::vector<TColor>(400, clWhite));
    game->Player = std::make_unique<THrac>(190, 190, picture);
    for (int i = 0; i < EnemyCount; ++i) {
        game->Enemies.push_back(std::make_unique<TEnemi>(
            i * 37 % 381, i * 91 % 381, i * 7919 % 1440 - 720, i % 121 - 60, picture));
    }
    return game;
}

// The step as the game computed it before, kept here only to measure against.
namespace before {

constexpr long double RadiansPerDegree = 0.017453292519943295769236907684886127L;

std::int32_t Wrap32(std::int64_t Value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(Value));
}

std::int32_t Round(long double Value) {
    const long double rounded = std::nearbyint(Value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() &&
          rounded <= std::numeric_limits<std::int32_t>::max())) {
        throw ERangeError("Range check error");
    }
    return static_cast<std::int32_t>(rounded);
}

std::int32_t Fold(std::int32_t Position, std::int64_t Last) {
    if (Position < 0) {
        Position = Wrap32(-std::int64_t{Position});
    }
    if (Position > Last) {
        Position = Wrap32(2 * Last - Position);
    }
    return Position;
}

bool Collide(double X1, double Y1, double W1, double H1, double X2, double Y2, double W2,
             double H2) {
    const double r1 = std::min(W1 / 2, H1 / 2);
    const double r2 = std::min(W2 / 2, H2 / 2);
    const long double dx = static_cast<long double>(X1 + W1 / 2) - (X2 + W2 / 2);
    const long double dy = static_cast<long double>(Y1 + H1 / 2) - (Y2 + H2 / 2);
    return static_cast<long double>(r1) + r2 >= std::sqrt(dx * dx + dy * dy);
}

bool Step(TEnemi& Enemy, const THrac& Player) {
    const long double radians = static_cast<long double>(Enemy.Angle) * RadiansPerDegree;
    const long double speed = Enemy.Speed;
    Enemy.X = Round(static_cast<long double>(Enemy.X) + std::sin(radians) * speed);
    Enemy.Y = Round(static_cast<long double>(Enemy.Y) - std::cos(radians) * speed);
    const int width = Enemy.Bitmap->Width();
    const int height = Enemy.Bitmap->Height();
    const std::int64_t lastX = std::int64_t{FieldSize} - width;
    const std::int64_t lastY = std::int64_t{FieldSize} - height;
    if (Enemy.X < 0 || Enemy.X > lastX) {
        Enemy.Angle = Wrap32(std::int64_t{360} - Enemy.Angle);
    }
    Enemy.X = Fold(Enemy.X, lastX);
    if (Enemy.Y < 0 || Enemy.Y > lastY) {
        const std::int32_t turned = Wrap32(std::int64_t{Enemy.Angle} + 90);
        Enemy.Angle = (630 - turned % 360) % 360;
    }
    Enemy.Y = Fold(Enemy.Y, lastY);
    return Collide(Enemy.X, Enemy.Y, width, height, Player.X, Player.Y, Player.Bitmap->Width(),
                   Player.Bitmap->Height());
}

bool Tick(THra& Game) {
    bool hit = false;
    for (const std::unique_ptr<TEnemi>& enemy : Game.Enemies) {
        hit = Step(*enemy, *Game.Player) || hit;
    }
    return hit;
}

} // namespace before

bool TickNow(THra& Game) {
    bool hit = false;
    Game.MoveEnemies(hit);
    return hit;
}

} // namespace

#ifdef __EMSCRIPTEN__

int main() {
    struct Way {
        const char* name;
        bool (*tick)(THra&);
    };
    const Way ways[] = {{"engine's own arithmetic", TickNow}, {"long double", before::Tick}};
    for (const Way& way : ways) {
        const std::unique_ptr<THra> game = Crowd();
        double best = 1e300;
        for (int round = 0; round < 5; ++round) {
            constexpr int Ticks = 20;
            const auto start = std::chrono::steady_clock::now();
            for (int tick = 0; tick < Ticks; ++tick) {
                way.tick(*game);
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count() / Ticks);
        }
        std::printf("%-24s %7.3f ms a tick of %d enemies, %6.1f ns an enemy\n", way.name,
                    best * 1e3, EnemyCount, best * 1e9 / EnemyCount);
    }
    return 0;
}

#else

void TickOfTenThousand(benchmark::State& State, bool (*Tick)(THra&)) {
    const std::unique_ptr<THra> game = Crowd();
    for (auto _ : State) {
        benchmark::DoNotOptimize(Tick(*game));
    }
    State.SetItemsProcessed(State.iterations() * EnemyCount);
}
BENCHMARK_CAPTURE(TickOfTenThousand, own_arithmetic, TickNow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TickOfTenThousand, long_double, before::Tick)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

#endif
