// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/LevelPreview.h"

#include "engine/LevelLoader.h"
#include "platform/Errors.h"

#include <filesystem>
#include <utility>

namespace {

struct Flight {
    std::int32_t X, Y, Angle;
};

} // namespace

LevelPreview::LevelPreview(TCanvas* Canvas) : record_(0, 0, Canvas) {
    // The intro's phase: enemies fly, nothing hits the player and no countdown is drawn.
    record_.Phase = phase::Intro;
}

std::string LevelPreview::Build(const LevelDocument& Level, const std::string& Folder,
                                const std::string& FileName) {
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
        BuildLevel(record_, reading, Folder, seed, step);
    } catch (const Exception& error) {
        failure = error.Message();
    }
    record_.Phase = phase::Intro;
    return failure;
}

std::vector<std::vector<FieldPoint>> LevelPreview::Paths(int Ticks) {
    std::vector<std::vector<FieldPoint>> paths(record_.Enemies.size());
    std::vector<Flight> now;
    for (std::size_t j = 0; j < record_.Enemies.size(); ++j) {
        if (const TEnemi* enemy = record_.Enemies[j].get()) {
            paths[j].reserve(static_cast<std::size_t>(Ticks) + 1);
            paths[j].push_back({enemy->X, enemy->Y});
            now.push_back({enemy->X, enemy->Y, enemy->Angle});
        }
    }
    // Without a canvas the tick draws nothing: only the flight is wanted here.
    TCanvas* const canvas = std::exchange(record_.Canvas, nullptr);
    try {
        for (int tick = 0; tick < Ticks; ++tick) {
            bool hit = false;
            record_.MoveEnemies(hit);
            for (std::size_t j = 0; j < record_.Enemies.size(); ++j) {
                if (const TEnemi* enemy = record_.Enemies[j].get()) {
                    paths[j].push_back({enemy->X, enemy->Y});
                }
            }
        }
    } catch (const Exception&) {
        // The game would stop here with its error box; the path shows where it got to.
    }
    record_.Canvas = canvas;
    auto back = now.begin();
    for (const std::unique_ptr<TEnemi>& enemy : record_.Enemies) {
        if (enemy) {
            enemy->X = back->X;
            enemy->Y = back->Y;
            enemy->Angle = back->Angle;
            ++back;
        }
    }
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
