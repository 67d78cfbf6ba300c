// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assets/Levels.h"

#include "engine/LevelCheck.h"
#include "engine/LevelDocument.h"
#include "platform/TBitmap.h"
#include "tools/assets/Raster.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace art {

std::vector<LevelPlan> Plans() {
    return {
        // The intro: lively, nothing to fear yet.
        {0, "title.bmp", "fish.bmp", 6, "frostbat.bmp", 8, 1, 3},
        {1, "floe.bmp", "fish.bmp", 8, "snowball.bmp", 3, 2, 2},
        {2, "floe.bmp", "fish.bmp", 10, "snowball.bmp", 4, 2, 3},
        {3, "lake.bmp", "berries.bmp", 12, "icicle.bmp", 5, 3, 3},
        {4, "lake.bmp", "berries.bmp", 14, "icicle.bmp", 7, 3, 4},
        {5, "glacier.bmp", "cocoa.bmp", 16, "spikes.bmp", 9, 3, 4},
        {6, "glacier.bmp", "fish.bmp", 18, "spikes.bmp", 9, 3, 4},
        {7, "aurora.bmp", "berries.bmp", 20, "stormcloud.bmp", 11, 4, 5},
        {8, "aurora.bmp", "cocoa.bmp", 22, "stormcloud.bmp", 14, 4, 6},
        {9, "lake.bmp", "fish.bmp", 24, "frostbat.bmp", 15, 5, 6},
        {10, "aurora.bmp", "cocoa.bmp", 26, "frostbat.bmp", 16, 5, 6},
    };
}

std::vector<EnemyStart> PlaceEnemies(const LevelPlan& plan) {
    // Enemies start spread around a ring near the edges, well away from the player's start
    // at (200, 200), each on a slanted heading so that no two share a line.
    Rng rng(std::uint32_t(1000 + plan.Number * 17));
    std::vector<EnemyStart> enemies;
    for (int i = 0; i < plan.EnemyCount; ++i) {
        const double turn = (i + rng.Range(0.2, 0.8)) / plan.EnemyCount;
        // A point on a square ring near the edges, a share Turn of the way round it.
        const int side = int(turn * 4.0) % 4;
        const double along = turn * 4.0 - double(side);
        int x = 0;
        int y = 0;
        switch (side) {
        case 0: // top edge, left to right
            x = 20 + int(along * 320);
            y = 24;
            break;
        case 1: // right edge, top to bottom
            x = 330;
            y = 20 + int(along * 320);
            break;
        case 2: // bottom edge, right to left
            x = 340 - int(along * 320);
            y = 330;
            break;
        default: // left edge, bottom to top
            x = 24;
            y = 340 - int(along * 320);
            break;
        }
        const int quadrant = int(rng.Next() % 4u);
        const int heading = quadrant * 90 + 20 + int(rng.Next() % 51u);
        const int span = plan.MaxSpeed - plan.MinSpeed;
        const int speed =
            plan.MinSpeed + (plan.EnemyCount > 1 ? (i * (span + 1)) / plan.EnemyCount : 0);
        enemies.push_back({x, y, heading, speed});
    }
    return enemies;
}

namespace {

const Picture& Named(const std::vector<Picture>& pictures, const std::string& name) {
    const auto found = std::find_if(pictures.begin(), pictures.end(),
                                    [&](const Picture& p) { return p.Name == name; });
    if (found == pictures.end()) {
        throw std::runtime_error("no picture " + name + " for the levels");
    }
    return *found;
}

// An enemy that reaches the player's start right after the countdown costs a life before the
// player could move; turning it a little at a time keeps its place and speed, so the plan
// still decides how hard the level is. Headings along an axis stay out, as PlaceEnemies keeps
// them out.
int SafeHeading(const EnemyStart& e, const TBitmap& enemy, const Picture& player) {
    int heading = e.Angle;
    for (int turn = 0; turn < 72; ++turn, heading = (heading + 5) % 360) {
        if (heading % 90 != 0 &&
            EarlyHit({e.X, e.Y, heading, e.Speed}, enemy, player.Width, player.Height) == 0) {
            return heading;
        }
    }
    throw std::runtime_error("every heading of an enemy hits the player's start early");
}

} // namespace

std::string LevelText(const LevelPlan& plan, const std::vector<Picture>& pictures) {
    LevelDocument level;
    level.Background = plan.Background;
    level.FoodCount = plan.FoodCount;
    level.Food = plan.Food;
    level.Player = "penguin.bmp";
    level.Enemy = plan.Enemy;
    const Picture& player = Named(pictures, level.Player);
    const Picture& art = Named(pictures, plan.Enemy);
    // Only the size flies: the enemy's pixels never enter its motion.
    const TBitmap enemy = TBitmap::FromColors(
        art.Width, art.Height, std::vector<TColor>(std::size_t(art.Width) * art.Height));
    for (const EnemyStart& e : PlaceEnemies(plan)) {
        level.Enemies.push_back({e.X, e.Y, SafeHeading(e, enemy, player), e.Speed});
    }
    return WriteLevel(level);
}

} // namespace art
