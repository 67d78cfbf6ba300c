// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PlaySession.h"

#include "platform/Random.h"

#include <stdexcept>
#include <utility>

namespace playbot {

PlaySession::PlaySession(TCanvas* Field, std::shared_ptr<const LevelSet> Levels)
    : flow_(game_,
            {window_, window_, timer1_, start_, boxes_, silence_, Field, std::move(Levels)}) {
    // FormCreate brings up the intro, and any box it shows at that point means the intro failed,
    // so the first box's text becomes the exception.
    flow_.FormCreate();
    if (!boxes_.shown.empty()) {
        throw std::runtime_error(boxes_.shown.front().text);
    }
}

void PlaySession::Begin(const std::string& Level, std::uint32_t Seed) {
    // Boxes, outcome and bot are all reset, so nothing from an earlier attempt on this session
    // counts towards the new one.
    boxes_.shown.clear();
    outcome_ = {};
    bot_ = Bot{};
    // The seed is set before the level box is clicked, because the level's food is placed when
    // ChoseLevelClick starts it.
    RandSeed = Seed;
    window_.typedLevel = Level;
    flow_.ChoseLevelClick();
    if (!boxes_.shown.empty()) {
        throw std::runtime_error(boxes_.shown.front().text);
    }
}

bool PlaySession::Over() {
    // A failed tick's error box comes after the tick.
    window_.RunPosted();
    for (const ShownBox& box : boxes_.shown) {
        if (box.error) {
            throw std::runtime_error(box.text);
        }
    }
    // The only boxes during play are those of a completed level and of the last one.
    if (!boxes_.shown.empty()) {
        outcome_.Cleared = true;
        return true;
    }
    // The game going back to the intro means it was lost.
    return game_->Phase == phase::Intro;
}

template <typename Handler> bool PlaySession::Tick(SimulatedTimer& Which, Handler&& Run) {
    if (!Which.TakeTick()) {
        return false;
    }
    Run();
    return Over();
}

bool PlaySession::Step() {
    now_ += TickMs();
    // Ticks are counted only while Phase is no later than phase::Play.
    if (game_->Phase <= phase::Play) {
        ++outcome_.PlayTicks;
    }
    const auto [x, y] = bot_.NextMove(*game_);
    // The pointer moves before any timer fires, and Over is read straight after, so an attempt
    // that has already ended runs no timer.
    flow_.plochaMouseMove(x, y);
    if (Over()) {
        return false;
    }
    const bool over = Tick(timer1_, [this] {
        const std::int32_t lives = game_->LifeCount;
        flow_.Timer1Timer();
        // Either a return to the intro or a smaller LifeCount after the game tick counts as one
        // life lost.
        if (game_->Phase == phase::Intro || game_->LifeCount < lives) {
            ++outcome_.LivesLost;
        }
    });
    // The short-circuit keeps the countdown timer from ticking once the game timer has ended the
    // attempt.
    if (over || Tick(start_, [this] { flow_.StartTimer(); })) {
        return false;
    }
    // The limit is in game ticks: with a 20 ms tick it would be 120 * 1000 / 20 = 6000 play ticks.
    return outcome_.PlayTicks < TimeLimitSeconds * 1000 / TickMs();
}

} // namespace playbot
