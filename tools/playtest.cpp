// A headless play-test: the bot of PlayBot.h plays every level many times through the real
// engine, and the table it prints says how often each level is cleared and how long that
// takes. It is how the levels' difficulty is tuned: the clear rate should fall gently from
// level to level, and the first level should almost always be cleared.
//
//   playtest [runs per level] [data folder] [first level] [last level]

#include "PlayBot.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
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
        std::filesystem::current_path(folder);
        TCanvas canvas(FieldSize, FieldSize);
        std::printf("level  enemies  speeds  food   cleared  median s  lives lost\n");
        for (int level = first;
             level <= last && FileExists("level" + std::to_string(level) + ".txt"); ++level) {
            const std::string name = "level" + std::to_string(level) + ".txt";
            int cleared = 0;
            int livesLost = 0;
            std::vector<double> seconds;
            for (int run = 0; run < runs; ++run) {
                playbot::Session session(name, canvas,
                                         std::uint32_t(level * 100003 + run * 7919 + 1));
                while (session.Step()) {
                }
                const playbot::Outcome& o = session.Result();
                livesLost += o.LivesLost;
                if (o.Cleared) {
                    ++cleared;
                    seconds.push_back(double(o.PlayTicks) / playbot::TicksPerSecond);
                }
            }
            // The level's own figures, for the table.
            THra probe(0, 0, &canvas);
            probe.StartLevel(name);
            int slowest = 1 << 30;
            int fastest = 0;
            for (const auto& e : probe.Enemies) {
                slowest = std::min(slowest, int(e->Speed));
                fastest = std::max(fastest, int(e->Speed));
            }
            std::printf("%5d  %7zu  %3d-%-3d %4zu  %6.1f%%  %8.1f  %10.2f\n", level,
                        probe.Enemies.size(), slowest, fastest, probe.Foods.size(),
                        100.0 * cleared / runs, Median(seconds), double(livesLost) / runs);
            std::fflush(stdout);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "playtest: %s\n", e.what());
        return 1;
    }
    return 0;
}
