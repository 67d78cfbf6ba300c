// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelPreview.h"

#include "engine/LevelLoader.h"
#include "platform/Errors.h"

#include <filesystem>
#include <utility>

LevelPreview::LevelPreview(TCanvas* Canvas) : record_(0, 0, Canvas) {
    // The intro's phase: enemies fly, nothing hits the player and no countdown is drawn.
    record_.Phase = phase::Intro;
}

std::string LevelPreview::Build(const LevelDocument& Level, const std::string& Folder,
                                const std::string& FileName, PictureCache* Pictures) {
    LevelReading reading;
    reading.Document = Level;
    reading.Document.FoodCount = 0;
    reading.EnemyCount = static_cast<std::int32_t>(Level.Enemies.size());
    start_ = Level.Enemies;
    record_.Background.reset();
    record_.Player.reset();
    record_.Enemies.clear();
    record_.Foods.clear();
    record_.LevelFile = std::filesystem::path(FileName).filename().string();
    std::uint32_t seed = 0; // no food, so no place is drawn
    LevelLoadStep step = LevelLoadStep::Reading;
    std::string failure;
    try {
        BuildLevel(record_, reading, LevelSet(Folder), seed, step, Pictures);
    } catch (const Exception& error) {
        failure = error.Message();
    }
    record_.Phase = phase::Intro;
    return failure;
}

// One enemy flies alone, on a record of its own without a canvas and in the intro's phase, so
// that the game's tick moves it exactly as in the game and draws nothing; then it goes back,
// where it stood.
std::vector<FieldPoint> LevelPreview::Fly(std::unique_ptr<TEnemi>& Enemy, int Ticks) {
    const std::int32_t x = Enemy->X;
    const std::int32_t y = Enemy->Y;
    const std::int32_t angle = Enemy->Angle;
    THra alone(0, 0, nullptr);
    alone.Phase = phase::Intro;
    alone.Enemies.push_back(std::move(Enemy));
    const TEnemi& flier = *alone.Enemies.front();
    std::vector<FieldPoint> path{{x, y}};
    path.reserve(static_cast<std::size_t>(Ticks) + 1);
    try {
        for (int tick = 0; tick < Ticks; ++tick) {
            bool hit = false;
            alone.MoveEnemies(hit);
            path.push_back({flier.X, flier.Y});
        }
    } catch (const Exception&) {
        // The game would stop here with its error box; the path shows where it got to.
    }
    Enemy = std::move(alone.Enemies.front());
    Enemy->X = x;
    Enemy->Y = y;
    Enemy->Angle = angle;
    return path;
}

std::vector<LevelPreview::Path> LevelPreview::Paths(int Ticks) {
    static const Path none = std::make_shared<const std::vector<FieldPoint>>();
    // An edit changes an enemy or two in place; adding or deleting one moves the rest along
    // the list, and then the paths of the call before are looked up by what they depend on.
    constexpr int ManyChanged = 32;
    std::vector<Path> paths(record_.Enemies.size(), none);
    std::vector<std::pair<Flier, Path>> flown;
    flown.reserve(record_.Enemies.size());
    std::map<Flier, Path> before;
    int changed = 0;
    for (std::size_t j = 0; j < record_.Enemies.size(); ++j) {
        std::unique_ptr<TEnemi>& enemy = record_.Enemies[j];
        if (!enemy) {
            flown.emplace_back(Flier{}, nullptr);
            continue;
        }
        const Flier flier{enemy->X,
                          enemy->Y,
                          enemy->Angle,
                          enemy->Speed,
                          enemy->Bitmap->Width(),
                          enemy->Bitmap->Height(),
                          Ticks};
        Path path;
        if (j < flown_.size() && flown_[j].second && flown_[j].first == flier) {
            path = flown_[j].second;
        } else {
            if (++changed == ManyChanged) {
                for (const auto& [each, itsPath] : flown_) {
                    if (itsPath) {
                        before.emplace(each, itsPath);
                    }
                }
            }
            if (const auto known = before.find(flier); known != before.end()) {
                path = known->second;
            } else {
                path = std::make_shared<const std::vector<FieldPoint>>(Fly(enemy, Ticks));
            }
        }
        paths[j] = path;
        flown.emplace_back(flier, std::move(path));
    }
    flown_ = std::move(flown);
    return paths;
}

void LevelPreview::Tick() {
    bool hit = false;
    record_.MoveEnemies(hit);
}

void LevelPreview::Rewind() {
    for (std::size_t j = 0; j < record_.Enemies.size() && j < start_.size(); ++j) {
        if (TEnemi* enemy = record_.Enemies[j].get()) {
            enemy->X = start_[j].X;
            enemy->Y = start_[j].Y;
            enemy->Angle = start_[j].Angle;
        }
    }
    record_.Draw();
}
