// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's side of the game flow without a window: sound cues recorded, boxes answered at
// once, the window's texts kept as the flow leaves them, and timers on a simulated clock that
// the caller moves on by hand.

#include "engine/GameFlow.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class RecordingSounds : public SoundCues {
public:
    void Play(const std::string& FileName) override { played.push_back(FileName); }
    std::vector<std::string> played;
};

struct ShownBox {
    bool error = false;
    std::string text;
    bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& Box, std::ostream* Out) {
    *Out << (Box.error ? "error box \"" : "message \"") << Box.text << "\"";
}

// Records each box; whileOpen runs while the box is "open", the way ticks arrive behind a
// modal box, and the box closes when it returns. With holdOpen, a box stays open after its call
// has returned, as on a page that cannot wait, until the caller closes it with Close.
class ScriptedBoxes : public MessageBoxes {
public:
    void Message(const GameText& Text, std::function<void()> Closed) override {
        Open({false, Text.Composed()}, std::move(Closed));
    }
    // The error box's text as the game's words show it.
    void Error(const GameText& Text, std::function<void()> Closed) override {
        Open({true, ErrorBoxText(Text.Composed())}, std::move(Closed));
    }

    // Closes the box open at Index among those held open (in the order they opened).
    void Close(std::size_t Index) {
        const std::function<void()> closed = std::move(open.at(Index).second);
        open.erase(open.begin() + std::ptrdiff_t(Index));
        closed();
    }

    std::vector<ShownBox> shown;
    std::function<void(const ShownBox&)> whileOpen;
    bool holdOpen = false;
    std::vector<std::pair<ShownBox, std::function<void()>>> open; // held open, oldest first

private:
    void Open(ShownBox Box, std::function<void()> Closed) {
        shown.push_back(Box);
        if (holdOpen) {
            open.emplace_back(std::move(Box), std::move(Closed));
            return;
        }
        if (whileOpen) {
            whileOpen(Box);
        }
        Closed();
    }
};

// The window as the flow leaves it; it starts as the game's window does. Texts are kept as
// the game's own words show them.
class RecordingWindow : public GameWindow, public GamePointer {
public:
    void ShowLevelCaption(const GameText& Caption) override { caption = Caption.Composed(); }
    void ShowLives(std::int32_t Count) override { lives = std::to_string(Count); }
    void ShowScore(std::int32_t Points) override { score = std::to_string(Points); }
    void AddMemoLine(const std::string& Line) override { memo.push_back(Line); }
    std::string TypedLevel() const override { return typedLevel; }
    std::string TypedThreshold() const override { return threshold; }
    void ShowNote(const GameText& Note) override { note = Note.Composed(); }
    // Records the end; keeps the score when told to. With holdAsking, the asking stays open
    // until the caller answers it through asking.
    void KeepScore(const GameEnd& End, std::function<void(bool)> Kept) override {
        ends.push_back(End);
        if (onEnd) {
            onEnd();
        }
        if (holdAsking) {
            asking = std::move(Kept);
        } else {
            Kept(keepsScore);
        }
    }
    void AfterThisEvent(std::function<void()> Step) override { posted.push_back(std::move(Step)); }
    void SetPointerHidden(bool Hidden) override {
        pointerHidden = Hidden;
        ++pointerChanges;
    }

    // Runs the steps posted so far, as the event loop does once an event is over.
    void RunPosted() {
        while (!posted.empty()) {
            const std::function<void()> step = std::move(posted.front());
            posted.erase(posted.begin());
            step();
        }
    }

    std::string caption = "Level 1";
    std::string lives = "0";
    std::string score = "0";
    std::vector<std::string> memo = {"memo"};
    std::string typedLevel = "1";
    std::string threshold = "300";
    std::string note;
    bool pointerHidden = false;
    int pointerChanges = 0;
    std::vector<GameEnd> ends;
    bool keepsScore = false;
    std::function<void()> onEnd; // runs as each end is reported
    bool holdAsking = false;
    std::function<void(bool)> asking;
    std::vector<std::function<void()>> posted;
};

// A timer on a clock kept by its user, in milliseconds: it ticks when its user takes a tick
// that is due.
class SimulatedTimer : public GameTimer {
public:
    SimulatedTimer(int Interval, const long long& Now) : interval_(Interval), now_(Now) {}

    bool Enabled() const override { return on_; }
    void SetEnabled(bool On) override {
        if (On != on_) {
            on_ = On;
            due_ = now_ + interval_;
        }
    }
    int Remaining() const override { return on_ ? int(std::max(0LL, due_ - now_)) : 0; }
    void Resume(int Remaining) override {
        if (!on_) {
            on_ = true;
            due_ = now_ + std::clamp(Remaining, 0, interval_);
        }
    }

    int Interval() const { return interval_; }
    // When the next tick is due, while on.
    long long Due() const { return due_; }
    // Whether a tick is due by now; if so it is taken, and the next is one period later.
    bool TakeTick() {
        if (!on_ || now_ < due_) {
            return false;
        }
        due_ += interval_;
        return true;
    }

private:
    int interval_;
    const long long& now_;
    bool on_ = false;
    long long due_ = 0;
};
