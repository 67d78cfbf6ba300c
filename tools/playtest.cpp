// A headless play-test: a simple bot plays every level many times through the real engine
// and the table it prints says how often each level is cleared and how long that takes.
// It is how the levels' difficulty is tuned: the clear rate should fall gently from level to
// level, and the first level should almost always be cleared.
//
//   playtest [runs per level] [data folder]
//
// The bot plays as a person would with a mouse: it heads for the nearest food, shies away
// from enemies it sees coming, moves the pointer at most MaxStep pixels a tick and reacts to
// what it saw ReactionTicks ago, so an enemy that has just bounced can surprise it, and
// watches only the few enemies nearest to it. Like a hand on a mouse it corrects its course
// a few times a second, not on every tick.

#include "engine/GameEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int TickMs = 20;
constexpr int TicksPerSecond = 1000 / TickMs;
constexpr int CountdownTicks = 3 * TicksPerSecond;
constexpr int GraceTicks = TicksPerSecond;
constexpr int TimeLimitTicks = 120 * TicksPerSecond;
constexpr int StartLives = 3;
constexpr int ExtraLifePoints = 300;

// How the bot is limited, as a person is.
constexpr double MaxStep = 6.0;       // pixels of pointer travel per tick (300 px/s)
constexpr int ReactionTicks = 10;     // what it sees is this old (200 ms)
constexpr int LookAheadTicks = 12;    // how far ahead it extrapolates each enemy
constexpr double SafetyMargin = 10.0; // pixels of room it wants between circles
constexpr std::size_t Attention = 3;  // how many of the nearest enemies it keeps an eye on
constexpr int DecisionTicks = 5;      // it picks a new heading this often (100 ms)

struct Circle {
    double X = 0;
    double Y = 0;
    double R = 0;
};

struct EnemySight {
    Circle Body;
    double Dx = 0; // pixels per tick
    double Dy = 0;
};

Circle CircleOf(const THrac& sprite, double x, double y) {
    const double w = sprite.Bitmap->Width();
    const double h = sprite.Bitmap->Height();
    return {x + w / 2, y + h / 2, std::min(w, h) / 2};
}

std::vector<EnemySight> Look(const THra& game) {
    std::vector<EnemySight> seen;
    for (const auto& e : game.Enemies) {
        if (!e) {
            continue;
        }
        constexpr double radiansPerDegree = 3.14159265358979323846 / 180.0;
        const double a = e->Angle * radiansPerDegree;
        seen.push_back({CircleOf(*e, e->X, e->Y), std::sin(a) * e->Speed, -std::cos(a) * e->Speed});
    }
    return seen;
}

class Bot {
public:
    // Where to put the pointer next, given the game as it is and what was seen earlier.
    std::pair<int, int> NextMove(const THra& game) {
        memory_.push_back(Look(game));
        if (int(memory_.size()) > ReactionTicks + 1) {
            memory_.pop_front();
        }
        if (ticksToDecision_-- <= 0) {
            ticksToDecision_ = DecisionTicks - 1;
            Decide(game);
        }
        const THrac& player = *game.Player;
        const double x = std::clamp(player.X + moveX_, 0.0, double(FieldSize - 1));
        const double y = std::clamp(player.Y + moveY_, 0.0, double(FieldSize - 1));
        return {int(std::lround(x)), int(std::lround(y))};
    }

private:
    // Picks the heading for the next few ticks from what it saw ReactionTicks ago.
    void Decide(const THra& game) {
        std::vector<EnemySight> seen = memory_.front();
        const int age = int(memory_.size()) - 1;

        const THrac& player = *game.Player;
        const Circle me = CircleOf(player, player.X, player.Y);
        const auto distance = [&](const EnemySight& e) {
            return std::hypot(e.Body.X - me.X, e.Body.Y - me.Y);
        };
        std::sort(seen.begin(), seen.end(), [&](const EnemySight& a, const EnemySight& b) {
            return distance(a) < distance(b);
        });
        if (seen.size() > Attention) {
            seen.resize(Attention);
        }
        // The nearest food is the goal; with none left (or none yet), the middle.
        Circle goal{200, 200, 0};
        double best = 1e18;
        for (const auto& f : game.Foods) {
            if (!f) {
                continue;
            }
            const Circle c = CircleOf(*f, f->X, f->Y);
            const double d = std::hypot(c.X - me.X, c.Y - me.Y);
            if (d < best) {
                best = d;
                goal = c;
            }
        }

        // Try a ring of headings and keep the one that gets nearer the goal without danger,
        // judged where it would be after holding that heading until the next decision.
        double bestScore = -1e18;
        moveX_ = 0;
        moveY_ = 0;
        constexpr int directions = 24;
        for (int i = -1; i < directions * 2; ++i) {
            double dx = 0;
            double dy = 0;
            if (i >= 0) {
                const double a = (i % directions) * 2 * 3.14159265358979323846 / directions;
                const double step = i < directions ? MaxStep : MaxStep / 2;
                dx = std::cos(a) * step;
                dy = std::sin(a) * step;
            }
            const double x = player.X + dx * DecisionTicks;
            const double y = player.Y + dy * DecisionTicks;
            if (x < 0 || y < 0 || x > FieldSize - 1 || y > FieldSize - 1) {
                continue; // the pointer stays over the field
            }
            const Circle at = CircleOf(player, x, y);
            double score = -std::hypot(goal.X - at.X, goal.Y - at.Y);
            for (const EnemySight& e : seen) {
                for (int t = 0; t <= LookAheadTicks; t += 2) {
                    const double ex = e.Body.X + e.Dx * (age + t);
                    const double ey = e.Body.Y + e.Dy * (age + t);
                    const double room = std::hypot(ex - at.X, ey - at.Y) - e.Body.R - at.R;
                    if (room < SafetyMargin) {
                        // Nearer dangers weigh more than later ones.
                        score -= (SafetyMargin - room) * 40.0 / (1.0 + t);
                    }
                }
            }
            if (score > bestScore) {
                bestScore = score;
                moveX_ = dx;
                moveY_ = dy;
            }
        }
    }

    std::deque<std::vector<EnemySight>> memory_;
    int ticksToDecision_ = 0;
    double moveX_ = 0; // pointer travel per tick until the next decision
    double moveY_ = 0;
};

struct Outcome {
    bool Cleared = false;
    int PlayTicks = 0;
    int LivesLost = 0;
};

// One attempt at a level, as the game runs it: the countdown, then play with lives, grace
// after a hit and extra lives for points.
Outcome PlayOnce(const std::string& levelFile, TCanvas& canvas, std::uint32_t seed) {
    RandSeed = seed;
    THra game(StartLives, 0, &canvas);
    game.StartLevel(levelFile);
    Bot bot;
    Outcome outcome;
    bool done = false;
    for (int tick = 1; tick <= CountdownTicks; ++tick) {
        bool cleared = false;
        const auto [x, y] = bot.NextMove(game);
        game.MovePlayer(x, y, cleared);
        bool hit = false;
        game.MoveEnemies(hit);
        if (tick % TicksPerSecond == 0) {
            game.CountDown(done);
        }
    }
    int graceLeft = 0;
    for (int tick = 1; tick <= TimeLimitTicks; ++tick) {
        bool cleared = false;
        const auto [x, y] = bot.NextMove(game);
        game.MovePlayer(x, y, cleared);
        if (game.Points >= ExtraLifePoints) {
            game.Points -= ExtraLifePoints;
            ++game.LifeCount;
        }
        if (cleared) {
            outcome.Cleared = true;
            outcome.PlayTicks = tick;
            return outcome;
        }
        bool hit = false;
        game.MoveEnemies(hit);
        if (hit) {
            ++outcome.LivesLost;
            if (game.LifeCount <= 0) {
                outcome.PlayTicks = tick;
                return outcome;
            }
            --game.LifeCount;
            game.Phase = phase::Grace;
            graceLeft = GraceTicks;
        }
        if (graceLeft > 0 && --graceLeft == 0) {
            game.CountDown(done);
        }
    }
    outcome.PlayTicks = TimeLimitTicks;
    return outcome;
}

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
    try {
        std::filesystem::current_path(folder);
        TCanvas canvas(FieldSize, FieldSize);
        std::printf("level  enemies  speeds  food   cleared  median s  lives lost\n");
        for (int level = 1; FileExists("level" + std::to_string(level) + ".txt"); ++level) {
            const std::string name = "level" + std::to_string(level) + ".txt";
            int cleared = 0;
            int livesLost = 0;
            std::vector<double> seconds;
            for (int run = 0; run < runs; ++run) {
                const Outcome o =
                    PlayOnce(name, canvas, std::uint32_t(level * 100003 + run * 7919 + 1));
                livesLost += o.LivesLost;
                if (o.Cleared) {
                    ++cleared;
                    seconds.push_back(double(o.PlayTicks) / TicksPerSecond);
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
