// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A headless play-test: the bot of PlayBot.h plays every level many times through the game's
// own flow, without a window, and the table it prints says how often each level is cleared
// and how long that takes. It is how the levels' difficulty is tuned: the clear rate should fall
// gently from level to level, and the first level should almost always be cleared.
//
//   playtest [runs per level] [data folder] [first level] [last level]

#include "engine/GameEngine.h"
#include "platform/FileLookup.h"
#include "tools/PlaySession.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    const std::string folder = argc > 2 ? argv[2] : "data";
    const int first = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    const int last = argc > 4 ? std::atoi(argv[4]) : 1 << 30;
    try {
        const auto levels = std::make_shared<const LevelSet>(folder);
        playbot::PlaySession session(nullptr, levels);
        std::printf("level  enemies  speeds  food   cleared  median s  lives lost\n");
        for (int level = first;
             level <= last && levels->Has(LevelSet::ChosenLevel(std::to_string(level))); ++level) {
            int cleared = 0;
            int livesLost = 0;
            std::vector<double> seconds;
            std::size_t enemies = 0;
            std::size_t foods = 0;
            int slowest = 1 << 30;
            int fastest = 0;
            for (int run = 0; run < runs; ++run) {
                session.Begin(std::to_string(level),
                              std::uint32_t(level * 100003 + run * 7919 + 1));
                if (run == 0) { // the level's own figures, for the table
                    const THra& game = session.Game();
                    enemies = game.Enemies.size();
                    foods = game.Foods.size();
                    for (const auto& e : game.Enemies) {
                        slowest = std::min(slowest, int(e->Speed));
                        fastest = std::max(fastest, int(e->Speed));
                    }
                }
                while (session.Step()) {
                }
                const playbot::Outcome& o = session.Result();
                livesLost += o.LivesLost;
                if (o.Cleared) {
                    ++cleared;
                    seconds.push_back(o.PlayTicks * session.TickMs() / 1000.0);
                }
            }
            std::printf("%5d  %7zu  %3d-%-3d %4zu  %6.1f%%  %8.1f  %10.2f\n", level, enemies,
                        slowest, fastest, foods, 100.0 * cleared / runs, Median(seconds),
                        double(livesLost) / runs);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 1;
    }
    return 0;
}
