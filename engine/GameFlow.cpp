// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameFlow.h"

#include "platform/Errors.h"
#include "platform/Random.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <memory>
#include <utility>

namespace {

constexpr std::int32_t StartingLives = 3;

// The game's words, as the window is handed them to translate.
const char* const Title = GameWords("GameFlow", "Kryolana");
const char* const LevelCaption = GameWords("GameFlow", "Level %1");
const char* const PauseNote = GameWords("GameFlow", "Paused - click to go on");
const char* const NoSuchLevel = GameWords("GameFlow", "Zadany level neexistuje!!!");
const char* const LevelCompleted = GameWords("GameFlow", "Level Completed!!!");
// The points follow the last line directly.
const char* const AllLevelsCleared = GameWords(
    "GameFlow", "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\nTvoje skore je:%1");
const char* const PointsNote = GameWords("GameFlow", "Final score: %1");
const char* const IntroNote = GameWords("GameFlow", "New Game starts a game");
const char* const GameOverNote = GameWords("GameFlow", "Game over\nFinal score: %1");
const char* const GameOverKeptNote = GameWords("GameFlow", "Game over");
const char* const ThresholdChangedNote =
    GameWords("GameFlow", "Practice, not in the high scores: the extra-life threshold changed "
                          "during the game.\nFinal score: %1");
const char* const ThresholdNotPositiveNote =
    GameWords("GameFlow", "Practice, not in the high scores: the extra-life threshold was not "
                          "a number above 0.\nFinal score: %1");

// Points, lives and level numbers wrap around in 32 bits, as the game's integers always have.
std::int32_t WrappingAdd(std::int32_t A, std::int64_t B) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(A) + static_cast<std::uint32_t>(B));
}

} // namespace

GameFlow::GameFlow(std::unique_ptr<THra>& Game, const Wiring& With) : game_(Game), with_(With) {}

namespace {

// Runs Step; the words of its failure, none when it did not fail.
template <typename Step> std::optional<GameText> FailureOf(Step&& Run) {
    try {
        Run();
        return std::nullopt;
    } catch (const Exception& failure) {
        return failure.Text();
    } catch (const std::exception& failure) {
        return GameText::AsIs(failure.what());
    } catch (...) {
        return ErrorText(GameWords("Errors", "Unknown failure"));
    }
}

} // namespace

template <typename Step> void GameFlow::Guarded(Report How, Step&& Handler) {
    const std::optional<GameText> message = FailureOf(Handler);
    if (!message) {
        return;
    }
    if (How == Report::AfterTheTick) {
        // A click may come between the tick and its box and start another level: the failure
        // of the level that was left is not shown over the new one.
        with_.Window.AfterThisEvent([this, How, message = *message, started = levelsStarted_] {
            if (started == levelsStarted_) {
                ShowError(How, message);
            }
        });
    } else {
        ShowError(How, *message);
    }
}

void GameFlow::ShowError(Report How, const GameText& Failure, std::function<void()> Then) {
    const auto goOn = [&Then] {
        if (Then) {
            Then();
        }
    };
    // One error box at a time: a failure while one is open (a tick that fails again and
    // again behind it) is not shown a second time.
    if (errorBoxOpen_ ||
        (How == Report::AfterTheTick && !shownErrors_.insert(Failure.Composed()).second)) {
        goOn();
        return;
    }
    errorBoxOpen_ = true;
    try {
        OpenBox([this, &Failure](Closer Closed) { with_.Boxes.Error(Failure, std::move(Closed)); },
                [this, Then] {
                    errorBoxOpen_ = false;
                    if (Then) {
                        Then();
                    }
                });
    } catch (...) {
        // A box that cannot be shown leaves the game running all the same.
        errorBoxOpen_ = false;
        goOn();
    }
}

// An open box shows its own pointer and puts back the one of before when it closes: what the
// game does to the pointer meanwhile (a pause, say) waits until then, or it would take the
// box's pointer away. Box opens the box and hands it the step that closes it; once closed, the
// flow goes on with AfterClosing, as an event of its own. A box that fails to open has never
// been open, and what was to follow it does not happen.
template <typename Show> void GameFlow::OpenBox(Show&& Box, std::function<void()> AfterClosing) {
    ++boxesOpen_;
    const auto closed = std::make_shared<bool>(false);
    const auto close = [this, closed] {
        if (*closed) {
            return false; // a box closes once
        }
        *closed = true;
        --boxesOpen_;
        UpdatePointer();
        return true;
    };
    try {
        Box(Closer([this, close, then = std::move(AfterClosing)] {
            if (close() && then) {
                Guarded(Report::AtOnce, then);
            }
        }));
    } catch (...) {
        close();
        throw;
    }
}

void GameFlow::WantPointerHidden(bool Hidden) {
    pointerHidden_ = Hidden;
    UpdatePointer();
}

void GameFlow::UpdatePointer() {
    if (boxesOpen_ == 0 && pointerToldHidden_ != pointerHidden_) {
        with_.Pointer.SetPointerHidden(pointerHidden_);
        pointerToldHidden_ = pointerHidden_;
    }
}

void GameFlow::FormCreate() {
    Guarded(Report::AtOnce, [this] {
        Randomize();
        ShowIntro();
    });
}

void GameFlow::FormDestroy() {
    game_.reset();
}

void GameFlow::FormMouseMove() {
    Guarded(Report::AtOnce, [this] { WantPointerHidden(false); });
}

void GameFlow::NewGameClick() {
    Guarded(Report::AtOnce, [this] {
        with_.Window.ShowLevelCaption({LevelCaption, "1"});
        game_->LifeCount = StartingLives;
        game_->Points = 0;
        BeginGame(GameBegun::WithNewGame);
        // A missing first level fails there, with "File not found".
        PlayLevel(LevelSet::FirstLevel);
    });
}

void GameFlow::ChoseLevelClick() {
    ChooseLevel(with_.Window.TypedLevel());
}

void GameFlow::ChooseLevel(const std::string& Typed) {
    Guarded(Report::AtOnce, [this, &Typed] {
        with_.Window.ShowLevelCaption({LevelCaption, Typed});
        const std::string fileName = LevelSet::ChosenLevel(Typed);
        if (Levels().Has(fileName)) {
            game_->LifeCount = StartingLives;
            game_->Points = 0;
            BeginGame(GameBegun::WithChosenLevel); // practice
            PlayLevel(fileName);
        } else {
            ShowIntro();
            OpenBox(
                [this](Closer Closed) { with_.Boxes.Message({NoSuchLevel}, std::move(Closed)); });
        }
    });
}

void GameFlow::plochaMouseMove(std::int32_t X, std::int32_t Y) {
    if (paused_) {
        return; // the player waits with the enemies, or a level could be cleared meanwhile
    }
    Guarded(Report::AtOnce, [this, X, Y] {
        WantPointerHidden(true);
        bool cleared = false;
        game_->MovePlayer(X, Y, cleared);
        with_.Window.ShowScore(game_->Points);
        GrantExtraLife();
        if (cleared) {
            CompleteLevel();
        }
    });
}

void GameFlow::BeginGame(GameBegun How) {
    begun_ = How;
    spent_ = 0;
    try {
        startThreshold_ = StrToInt(with_.Window.TypedThreshold());
    } catch (const EConvertError&) {
        startThreshold_.reset(); // each move will say so
    }
    thresholdKept_ =
        startThreshold_ && *startThreshold_ > 0 ? ThresholdKept::Held : ThresholdKept::NotPositive;
}

// One extra life at most per move; the points above the threshold stay for the next moves.
// The box is read afresh each time, so a threshold typed during play counts at once.
void GameFlow::GrantExtraLife() {
    threshold_ = StrToInt(with_.Window.TypedThreshold());
    // A threshold typed lower during a game would buy lives cheaply: the game is practice then.
    if (begun_ && threshold_ != startThreshold_ && thresholdKept_ == ThresholdKept::Held) {
        thresholdKept_ = ThresholdKept::Changed;
    }
    if (game_->Points < *threshold_) {
        return;
    }
    with_.Sounds.Play("chimes.wav");
    const std::int32_t cost = StrToInt(with_.Window.TypedThreshold());
    spent_ += cost;
    game_->Points = WrappingAdd(game_->Points, -std::int64_t{cost});
    game_->LifeCount = WrappingAdd(game_->LifeCount, 1);
    with_.Window.ShowLives(game_->LifeCount);
}

void GameFlow::CompleteLevel() {
    with_.Timer1.SetEnabled(false);
    const std::int32_t number = LevelSet::NumberOf(game_->LevelFile);
    const std::string next = LevelSet::LevelAfter(number);
    with_.Window.AddMemoLine(next);
    if (Levels().Has(next)) {
        with_.Sounds.Play("win.wav");
        const std::int32_t nextNumber = WrappingAdd(number, 1);
        OpenBox([this](Closer Closed) { with_.Boxes.Message({LevelCompleted}, std::move(Closed)); },
                [this, nextNumber, next] {
                    with_.Window.ShowLevelCaption({LevelCaption, std::to_string(nextNumber)});
                    PlayLevel(next);
                });
    } else {
        // The points go with the record that ShowIntro replaces: take them first.
        const std::string points = std::to_string(game_->Points);
        const GameEnd end = EndOf(GameEnded::LastLevelCleared);
        // Reported when the box has closed, or when the intro has failed, after its error box:
        // the score is kept either way, and the player learns first what went wrong.
        if (const std::optional<GameText> failure = FailureOf([this] { ShowIntro(); })) {
            ShowError(Report::AtOnce, *failure, [this, end] { EndGame(end); });
        } else {
            with_.Sounds.Play("winner.wav");
            OpenBox(
                [this, &points](Closer Closed) {
                    with_.Boxes.Message({AllLevelsCleared, points}, std::move(Closed));
                },
                [this, end] { EndGame(end); });
        }
    }
}

GameEnd GameFlow::EndOf(GameEnded How) const {
    GameEnd end;
    end.Begun = begun_.value_or(GameBegun::WithChosenLevel);
    end.Ended = How;
    end.Points = game_->Points;
    end.Kept = thresholdKept_;
    // Only a game whose threshold held keeps to the table, where a positive threshold keeps
    // this within the points the levels hold.
    end.Earned = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(game_->Points + spent_, INT32_MIN, INT32_MAX));
    try {
        end.Level = LevelSet::NumberOf(game_->LevelFile);
    } catch (const std::exception&) {
        end.Level = 0; // a chosen level named by no number: practice, never in the table
    }
    end.Threshold = threshold_;
    return end;
}

void GameFlow::EndGame(const GameEnd& End) {
    Guarded(Report::AtOnce, [this, &End] {
        const auto kept = std::make_shared<bool>(false);
        OpenBox(
            [this, &End, kept](Closer Closed) {
                with_.Window.KeepScore(End, [kept, Closed = std::move(Closed)](bool Kept) {
                    *kept = Kept;
                    Closed();
                });
            },
            [this, End, kept] {
                if (paused_) {
                    return;
                }
                const char* note = End.Ended == GameEnded::LastLifeLost ? GameOverNote : PointsNote;
                if (*kept) {
                    note = End.Ended == GameEnded::LastLifeLost ? GameOverKeptNote : nullptr;
                } else if (End.Begun == GameBegun::WithNewGame &&
                           End.Kept == ThresholdKept::Changed) {
                    note = ThresholdChangedNote;
                } else if (End.Begun == GameBegun::WithNewGame &&
                           End.Kept == ThresholdKept::NotPositive) {
                    note = ThresholdNotPositiveNote;
                }
                if (note == GameOverKeptNote) {
                    with_.Window.ShowNote({note});
                    pointsNoted_ = true;
                } else if (note != nullptr) {
                    with_.Window.ShowNote({note, std::to_string(End.Earned)});
                    pointsNoted_ = true;
                }
            });
    });
}

void GameFlow::Timer1Timer() {
    Guarded(Report::AfterTheTick, [this] {
        bool hit = false;
        game_->MoveEnemies(hit);
        if (!hit) {
            return;
        }
        if (game_->LifeCount > 0) {
            game_->LifeCount -= 1;
            game_->Phase = phase::Grace;
            with_.Start.SetEnabled(true); // off during play, so the grace lasts one whole period
            with_.Sounds.Play("chord.wav");
        } else {
            with_.Sounds.Play("notify.wav");
            const GameEnd end = EndOf(GameEnded::LastLifeLost);
            const std::optional<GameText> failure = FailureOf([this] { ShowIntro(); });
            // Not within the tick: a box opened inside it would freeze the timer. A failing
            // intro costs no score, and its error box comes before the end.
            with_.Window.AfterThisEvent([this, end, failure] {
                if (failure) {
                    ShowError(Report::AfterTheTick, *failure, [this, end] { EndGame(end); });
                } else {
                    EndGame(end);
                }
            });
            if (failure) {
                return;
            }
        }
        with_.Window.ShowLives(game_->LifeCount);
    });
}

void GameFlow::StartTimer() {
    Guarded(Report::AfterTheTick, [this] {
        if (game_->Phase > phase::CountdownCeiling) {
            return; // the intro has no countdown
        }
        bool done = false;
        game_->CountDown(done);
        if (done) {
            with_.Start.SetEnabled(false);
            with_.Sounds.Play("notify.wav");
        } else {
            with_.Sounds.Play("ding.wav");
        }
    });
}

void GameFlow::PlayLevel(const std::string& FileName) {
    shownErrors_.clear(); // a tick's failure may show its box again
    ++levelsStarted_;
    with_.Sounds.Play("ding.wav");
    // The timers are the level's from here, even if it fails to load; no note stays over it.
    paused_ = false;
    pointsNoted_ = false;
    with_.Window.ShowNote({});
    with_.Timer1.SetEnabled(false);
    with_.Start.SetEnabled(false);
    game_->StartLevel(FileName);
    with_.Timer1.SetEnabled(true);
    with_.Start.SetEnabled(true);
    with_.Window.ShowLives(game_->LifeCount);
}

void GameFlow::ShowIntro() {
    begun_.reset();
    with_.Window.ShowLevelCaption({Title});
    game_.reset();
    game_ = std::make_unique<THra>(0, 0, with_.Field);
    game_->Levels = with_.Levels;
    PlayLevel(LevelSet::Intro);
    game_->Phase = phase::Intro;
    with_.Start.SetEnabled(false);
    ShowQuietNote();
}

void GameFlow::ShowQuietNote() {
    // A new player sees enemies fly and may wait for a game to start by itself.
    const bool intro = game_ && game_->Phase == phase::Intro;
    with_.Window.ShowNote(intro ? GameText(IntroNote) : GameText());
}

const LevelSet& GameFlow::Levels() const {
    static const LevelSet workingFolder;
    return with_.Levels ? *with_.Levels : workingFolder;
}

void GameFlow::UseLevels(std::shared_ptr<const LevelSet> Levels) {
    with_.Levels = std::move(Levels);
    Guarded(Report::AtOnce, [this] { ShowIntro(); });
}

void GameFlow::Pause() {
    const bool timer1On = with_.Timer1.Enabled();
    const bool startOn = with_.Start.Enabled();
    if (paused_ || !(timer1On || startOn)) {
        return;
    }
    paused_ = true;
    timer1Left_ = timer1On ? std::optional(with_.Timer1.Remaining()) : std::nullopt;
    startLeft_ = startOn ? std::optional(with_.Start.Remaining()) : std::nullopt;
    with_.Timer1.SetEnabled(false);
    with_.Start.SetEnabled(false);
    WantPointerHidden(false);
    pointsNoted_ = false; // the pause's note takes its place
    with_.Window.ShowNote({PauseNote});
}

void GameFlow::PauseOrGoOn() {
    if (paused_) {
        GoOn();
    } else {
        Pause();
    }
}

void GameFlow::FieldClick() {
    if (paused_) {
        GoOn();
    } else if (pointsNoted_) {
        pointsNoted_ = false;
        ShowQuietNote();
    }
}

void GameFlow::OpenDialog(const std::function<void()>& Dialog) {
    OpenDialog([&Dialog](const Closer& Closed) {
        Dialog();
        Closed();
    });
}

void GameFlow::OpenDialog(const std::function<void(Closer Closed)>& Dialog) {
    Guarded(Report::AtOnce, [this, &Dialog] {
        if (game_ && game_->Phase != phase::Intro) {
            Pause();
        }
        OpenBox(Dialog);
    });
}

void GameFlow::GoOn() {
    if (!paused_) {
        return;
    }
    Guarded(Report::AtOnce, [this] {
        EndPause();
        if (timer1Left_) {
            with_.Timer1.Resume(*timer1Left_);
        }
        if (startLeft_) {
            with_.Start.Resume(*startLeft_);
        }
    });
}

void GameFlow::PlayerBack() {
    if (paused_ && game_ && game_->Phase == phase::Intro) {
        GoOn();
    }
}

void GameFlow::EndPause() {
    if (paused_) {
        paused_ = false;
        ShowQuietNote();
    }
}
