// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simple player for play-tests: it plays a level as a person would with a mouse. It heads
// for the nearest food, shies away from enemies it sees coming, moves the pointer at most
// MaxStep pixels a tick and reacts to what it saw ReactionTicks ago, so an enemy that has just
// bounced can surprise it; it watches only the few enemies nearest to it, and like a hand on
// a mouse it corrects its course a few times a second, not every tick. It plays in the game's
// own window, through PlaySession.h.

#include "engine/GameEngine.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>
#include <vector>

namespace playbot {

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

inline Circle CircleOf(const THrac& sprite, double x, double y) {
    const double w = sprite.Bitmap->Width();
    const double h = sprite.Bitmap->Height();
    return {x + w / 2, y + h / 2, std::min(w, h) / 2};
}

inline std::vector<EnemySight> Look(const THra& game) {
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

} // namespace playbot
