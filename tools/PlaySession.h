// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bot of PlayBot.h playing in the game's own window, offscreen and on simulated time, so
// that a play-test meets exactly the rules a player meets. The window's handlers get the
// bot's pointer and the ticks of the window's two timers; Qt's own timers never fire, because
// no event loop runs. Its boxes are answered at once and its sounds are silent.

#include "tools/PlayBot.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TForm1;
class TTimer;

namespace playbot {

// An attempt that is still going after this much play counts as not cleared.
constexpr int TimeLimitSeconds = 120;

struct Outcome {
    bool Cleared = false;
    int PlayTicks = 0; // game ticks since the level's first countdown ended
    int LivesLost = 0;
};

// What the window's boxes said during the current step.
struct BoxesShown {
    std::vector<std::string> Messages;
    std::vector<std::string> Errors;
};

class PlaySession {
public:
    // Makes the window, which reads the game's files from the working folder and needs a
    // QApplication. Throws std::runtime_error with the text of the error box when the window
    // cannot show its intro. There is one window at a time.
    PlaySession();
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Starts a level from three lives and no points, as the level box and its button do:
    // Level is the box's text ("3" plays level3.txt), and the level's food falls where Seed
    // puts it. Throws std::runtime_error with the box's text when the window refuses.
    void Begin(const std::string& Level, std::uint32_t Seed);

    // One game tick of simulated time: the bot moves the pointer over the field, then each
    // of the window's timers that is due ticks. False once the attempt is over: the level is
    // cleared (its box shows), the game is lost (the intro is back) or the time limit is
    // reached. Throws std::runtime_error with the text of an error box.
    bool Step();

    const Outcome& Result() const { return outcome_; }
    // The length of a game tick.
    int TickMs() const;
    TForm1& Window() { return *window_; }

private:
    // One of the window's timers on the simulated clock: it next ticks at Due, and
    // switching it on starts a fresh period.
    struct Clock {
        TTimer* Timer = nullptr;
        long long Due = 0;
    };
    void Follow(Clock& Which);
    // Runs Handler if Which is on and due; true once the attempt is over.
    template <typename Handler> bool Tick(Clock& Which, Handler&& Run);
    // Reads the boxes shown so far: true once the attempt is over.
    bool Over();

    BoxesShown shown_;
    std::unique_ptr<TForm1> window_;
    Clock gameTick_;
    Clock countdown_;
    long long now_ = 0; // simulated milliseconds
    Bot bot_;
    Outcome outcome_;
};

} // namespace playbot
