// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game flow without a window, in a fresh working folder: its window, boxes and sounds are
// stand-ins, and its timers run on a clock that the test moves on.

#include "engine/GameFlow.h"
#include "platform/TCanvas.h"
#include "tests/support/FlowStandIns.h"
#include "tests/support/GameFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using Cues = std::vector<std::string>;

class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        boxes.whileOpen = [this](const ShownBox& Box) {
            if (onBox) {
                onBox(Box);
            }
        };
    }

    // Makes the flow and shows the intro from the files written so far.
    void MakeFlow() {
        flow = std::make_unique<GameFlow>(
            game, GameFlow::Wiring{window, window, timer1, start, boxes, sounds, &canvas, nullptr});
        flow->FormCreate();
    }

    // An intro without enemies, and level 1 with the given food and enemies.
    void MakeGame(int Foods, const std::vector<EnemyLine>& Enemies = {}) {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {});
        WriteLevel("level1.txt", "back1.bmp", Foods, Enemies);
        MakeFlow();
        sounds.played.clear();
    }

    // Starts level 1 and runs its countdown to play.
    void PlayFirstLevel() {
        flow->NewGameClick();
        for (int second = 0; second < 3; ++second) {
            flow->StartTimer();
        }
        ASSERT_EQ(game->Phase, phase::Play);
        LayOutFood();
        sounds.played.clear();
    }

    // Food in a row along the top, far from the player's start and from each other.
    void LayOutFood() {
        for (std::size_t i = 0; i < game->Foods.size(); ++i) {
            game->Foods[i]->X = 20 + 40 * int(i);
            game->Foods[i]->Y = 0;
        }
    }

    void MoveTo(int X, int Y) { flow->plochaMouseMove(X, Y); }
    void MoveToEmptySpot() { MoveTo(380, 380); }
    void EatFood(std::size_t Index) { MoveTo(20 + 40 * int(Index), 0); }

    // Puts every enemy on the player, still, and ticks once.
    void HitPlayer() {
        for (auto& enemy : game->Enemies) {
            enemy->X = game->Player->X;
            enemy->Y = game->Player->Y;
            enemy->Speed = 0;
        }
        flow->Timer1Timer();
    }

    // Moves the clock on by Milliseconds, ticking each timer as it falls due (the game tick
    // first when both are due at once) and running what a tick posted once it is over.
    void Wait(long long Milliseconds) {
        const long long until = now + Milliseconds;
        for (;;) {
            const auto dueBy = [until](const SimulatedTimer& Timer) {
                return Timer.Enabled() && Timer.Due() <= until;
            };
            SimulatedTimer* next = nullptr;
            if (dueBy(timer1)) {
                next = &timer1;
            }
            if (dueBy(start) && (next == nullptr || start.Due() < next->Due())) {
                next = &start;
            }
            if (next == nullptr) {
                break;
            }
            now = next->Due();
            next->TakeTick();
            if (next == &timer1) {
                flow->Timer1Timer();
            } else {
                flow->StartTimer();
            }
            window.RunPosted();
        }
        now = until;
    }

    TempDir dir;
    TCanvas canvas{FieldSize, FieldSize};
    long long now = 0;
    SimulatedTimer timer1{GameTickMs, now};
    SimulatedTimer start{CountdownTickMs, now};
    RecordingWindow window;
    ScriptedBoxes boxes;
    RecordingSounds sounds;
    std::function<void(const ShownBox&)> onBox;
    std::unique_ptr<THra> game;
    std::unique_ptr<GameFlow> flow;
};
