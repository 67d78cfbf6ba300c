// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bot of PlayBot.h playing the game's own flow, without a window and on simulated time, so
// that a play-test meets exactly the rules a player meets, as fast as the engine goes. The
// flow gets the bot's pointer and the ticks of its two timers; its boxes are answered at once
// and its sounds are silent.

#include "engine/GameEngine.h"
#include "engine/GameFlow.h"
#include "tests/support/FlowStandIns.h"
#include "tools/PlayBot.h"

#include <cstdint>
#include <memory>
#include <string>

namespace playbot {

// An attempt that is still going after this much play counts as not cleared.
constexpr int TimeLimitSeconds = 120;

struct Outcome {
    bool Cleared = false;
    int PlayTicks = 0; // game ticks since the level's first countdown ended
    int LivesLost = 0;
};

class PlaySession {
public:
    // Shows the intro, from the set Levels (the working folder's when there is none); the
    // records draw on Field, or nowhere when there is none. Throws std::runtime_error with the
    // text of the error box when the intro cannot show.
    explicit PlaySession(TCanvas* Field = nullptr,
                         std::shared_ptr<const LevelSet> Levels = nullptr);
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Starts a level from three lives and no points, as the level box and its button do:
    // Level is the box's text ("3" plays level3.txt), and the level's food falls where Seed
    // puts it. Throws std::runtime_error with the box's text when the flow refuses.
    void Begin(const std::string& Level, std::uint32_t Seed);

    // One game tick of simulated time: the bot moves the pointer over the field, then each
    // of the flow's timers that is due ticks. False once the attempt is over: the level is
    // cleared (its box shows), the game is lost (the intro is back) or the time limit is
    // reached. Throws std::runtime_error with the text of an error box.
    bool Step();

    const Outcome& Result() const { return outcome_; }
    // The length of a game tick.
    static constexpr int TickMs() { return GameTickMs; }
    // The current game record.
    THra& Game() { return *game_; }

private:
    // Runs Handler if Which is due; true once the attempt is over.
    template <typename Handler> bool Tick(SimulatedTimer& Which, Handler&& Run);
    // Reads the boxes shown so far: true once the attempt is over.
    bool Over();

    long long now_ = 0; // simulated milliseconds
    SimulatedTimer timer1_{GameTickMs, now_};
    SimulatedTimer start_{CountdownTickMs, now_};
    RecordingWindow window_;
    ScriptedBoxes boxes_;
    class Silence : public SoundCues {
        void Play(const std::string&) override {}
    } silence_;
    std::unique_ptr<THra> game_;
    GameFlow flow_;
    Bot bot_;
    Outcome outcome_;
};

} // namespace playbot
