// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/PlaySession.h"

#include "engine/GameEngine.h"
#include "platform/Random.h"
#include "ui/MessageBoxes.h"
#include "ui/SoundCues.h"
#include "ui/TTimer.h"
#include "ui/unit1.h"

#include <QCoreApplication>
#include <QString>

#include <stdexcept>

namespace playbot {

namespace {

class Silence : public SoundCues {
public:
    void Play(const std::string&) override {}
};

// Closes every box as soon as it opens, noting what it said.
class AnsweredBoxes : public MessageBoxes {
public:
    explicit AnsweredBoxes(BoxesShown& Shown) : shown_(Shown) {}
    void Message(const std::string& Text) override { shown_.Messages.push_back(Text); }
    void Error(const std::string& Text) override { shown_.Errors.push_back(Text); }

private:
    BoxesShown& shown_;
};

} // namespace

PlaySession::PlaySession()
    : window_(std::make_unique<TForm1>(std::make_unique<Silence>(),
                                       std::make_unique<AnsweredBoxes>(shown_))) {
    if (!shown_.Errors.empty()) {
        throw std::runtime_error(shown_.Errors.front());
    }
    gameTick_.Timer = window_->Timer1;
    countdown_.Timer = window_->Start;
    Follow(gameTick_);
    Follow(countdown_);
}

PlaySession::~PlaySession() = default;

int PlaySession::TickMs() const {
    return window_->Timer1->Interval();
}

void PlaySession::Follow(Clock& Which) {
    const auto restart = [this, &Which] { Which.Due = now_ + Which.Timer->Interval(); };
    restart();
    QObject::connect(Which.Timer, &TTimer::SwitchedOn, restart);
}

void PlaySession::Begin(const std::string& Level, std::uint32_t Seed) {
    shown_ = {};
    outcome_ = {};
    bot_ = Bot{};
    RandSeed = Seed;
    window_->whatlevel->setText(QString::fromStdString(Level));
    window_->ChoseLevelClick();
    for (const auto* said : {&shown_.Errors, &shown_.Messages}) {
        if (!said->empty()) {
            throw std::runtime_error(said->front());
        }
    }
}

bool PlaySession::Over() {
    // A failed tick's error box comes after the tick, as a posted event.
    QCoreApplication::sendPostedEvents();
    if (!shown_.Errors.empty()) {
        throw std::runtime_error(shown_.Errors.front());
    }
    // The only boxes during play are those of a completed level and of the last one.
    if (!shown_.Messages.empty()) {
        outcome_.Cleared = true;
        return true;
    }
    return Game->Phase == phase::Intro;
}

template <typename Handler> bool PlaySession::Tick(Clock& Which, Handler&& Run) {
    if (!Which.Timer->Enabled() || now_ < Which.Due) {
        return false;
    }
    Which.Due += Which.Timer->Interval();
    Run();
    return Over();
}

bool PlaySession::Step() {
    now_ += TickMs();
    if (Game->Phase <= phase::Play) {
        ++outcome_.PlayTicks;
    }
    const auto [x, y] = bot_.NextMove(*Game);
    window_->plochaMouseMove(x, y);
    if (Over()) {
        return false;
    }
    const bool over = Tick(gameTick_, [this] {
        const std::int32_t lives = Game->LifeCount;
        window_->Timer1Timer();
        if (Game->Phase == phase::Intro || Game->LifeCount < lives) {
            ++outcome_.LivesLost;
        }
    });
    if (over || Tick(countdown_, [this] { window_->StartTimer(); })) {
        return false;
    }
    return outcome_.PlayTicks < TimeLimitSeconds * 1000 / TickMs();
}

} // namespace playbot
