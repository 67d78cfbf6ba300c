// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameEngine.h"
#include "engine/GamePointer.h"
#include "engine/GameTimer.h"
#include "engine/GameWindow.h"
#include "engine/MessageBoxes.h"
#include "engine/SoundCues.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

// The game flow: the rules that join the engine's operations into a game. The intro, a new
// game, a chosen level, the countdown, lost lives and the grace second, extra lives, the next
// level, the end of a game, and the pause while the player is away. The window hands on its
// events under the handlers' own names (NewGameClick, Timer1Timer, ...); the flow answers
// through the small interfaces of its Wiring, which the window implements, and which tests
// and the play-test implement without a window.
//
// The current game record lives in a holder that the flow is given (the window's global Game),
// so that whoever holds it sees the record the flow works on at that moment.
//
// Every handler runs inside one guard: a failure ends the handling of that event at the
// failing step, the steps already done stay done, the error box shows the failure, and the
// game goes on in the state reached.
//
// A game ends in one of two places: the last life lost (Timer1Timer) or the last level cleared
// (CompleteLevel); both go back to the intro. Once the event is over, and the game's own box
// closed, the flow reports the end to the window, which may keep the score; a score not kept
// is noted on the field until the next click on it or the next level.
class GameFlow {
public:
    // The window's side of the flow.
    struct Wiring {
        GameWindow& Window;
        GamePointer& Pointer;
        GameTimer& Timer1; // the game tick
        GameTimer& Start;  // the countdown and grace tick
        MessageBoxes& Boxes;
        SoundCues& Sounds;
        TCanvas* Field = nullptr; // the field the records draw on; none draws nothing
        // The set of levels played; none is the working folder.
        std::shared_ptr<const LevelSet> Levels;
    };

    GameFlow(std::unique_ptr<THra>& Game, const Wiring& With);
    GameFlow(const GameFlow&) = delete;
    GameFlow& operator=(const GameFlow&) = delete;

    // The window has been made: seeds the random generator once and shows the intro.
    void FormCreate();
    // The window goes: the game record goes with it.
    void FormDestroy();
    void NewGameClick();
    void ChoseLevelClick();
    // Chooses the level whose number is typed as Typed, as Chose Level does with its box.
    void ChooseLevel(const std::string& Typed);
    // A mouse move over the field, at (X, Y) in field pixels.
    void plochaMouseMove(std::int32_t X, std::int32_t Y);
    void Timer1Timer();
    void StartTimer();
    // A mouse move over the window's bare background: the pointer shows again.
    void FormMouseMove();

    // Starts the level in FileName on the current record, with its countdown; lives and points
    // stay as they are. A failure passes on to the caller.
    void PlayLevel(const std::string& FileName);
    // Replaces the record with a fresh one and shows the intro scene. A failure passes on.
    void ShowIntro();
    // The set being played.
    const LevelSet& Levels() const;
    // Plays Levels from now on, from its intro: a game being played ends.
    void UseLevels(std::shared_ptr<const LevelSet> Levels);

    // The player has gone away. While a timer runs, the game pauses: the timers stop where
    // they are, the pointer shows, the field stands still under a note and takes no moves.
    void Pause();
    // Ends a pause: each timer that ran goes on with what was left of its period.
    void GoOn();
    // The player is back: the intro, where nothing is at stake, goes on by itself; a game
    // waits for GoOn.
    void PlayerBack();
    bool Paused() const { return paused_; }
    // The pause key: pauses, or goes on from a pause.
    void PauseOrGoOn();
    // A click on the field: goes on from a pause, or takes away the note of a game's points.
    void FieldClick();
    // The step that closes a box of the flow, for the box to run once when the player has
    // closed it.
    using Closer = std::function<void()>;
    // Opens a dialog of the window's own (the help, the table) as a box of the flow: a game
    // pauses first and stays paused after; the intro runs on behind it. Dialog returns when the
    // dialog has closed.
    void OpenDialog(const std::function<void()>& Dialog);
    // Likewise, for a dialog that answers later: Dialog opens it and hands it Closed.
    void OpenDialog(const std::function<void(Closer Closed)>& Dialog);
    // Whether the game has hidden the pointer over the program's windows.
    bool PointerHidden() const { return pointerHidden_; }

private:
    // How a failure caught by the guard reaches the error box.
    enum class Report {
        // At once, every time: a click, or a mouse move over the field. The window opens the
        // box clear of the field, so after OK the pointer rests off the field and the buttons
        // stay in reach.
        AtOnce,
        // For the timer ticks, which fail again every 20 ms: a failure shown once is not shown
        // again until a level or the intro starts, so that the player can always reach the
        // buttons. And after the tick: a window system may not tick a timer again while its
        // own tick is still being handled, so a box opened inside a tick would freeze it.
        AfterTheTick,
    };
    template <typename Step> void Guarded(Report How, Step&& Handler);
    // Shows the failure's box; Then runs once it has closed, or at once when no box shows.
    void ShowError(Report How, const GameText& Failure, std::function<void()> Then = {});
    template <typename Show> void OpenBox(Show&& Box, std::function<void()> AfterClosing = {});
    // A game begins: its threshold is read now, and what it spends on lives counted from 0.
    void BeginGame(GameBegun How);
    void GrantExtraLife();
    void CompleteLevel();
    GameEnd EndOf(GameEnded How) const;
    // Reports End to the window, and notes the points on the field when it kept no score.
    // Fails never: a failure goes to the error box.
    void EndGame(const GameEnd& End);
    void EndPause();
    // The note when nothing else is noted: the hint on the intro, none in a game.
    void ShowQuietNote();
    void WantPointerHidden(bool Hidden);
    void UpdatePointer();

    std::unique_ptr<THra>& game_;
    Wiring with_;

    bool errorBoxOpen_ = false;
    std::set<std::string> shownErrors_; // by the ticks, since the last level started
    std::uint64_t levelsStarted_ = 0;   // the levels and intros started so far
    int boxesOpen_ = 0;
    bool pointerHidden_ = false;     // as the game wants it
    bool pointerToldHidden_ = false; // as the window was last told
    bool paused_ = false;
    bool pointsNoted_ = false; // the field shows the note of a game's points
    // How the game being played began; none on the intro.
    std::optional<GameBegun> begun_;
    // The last extra-life threshold read as a number, kept for the table.
    std::optional<std::int32_t> threshold_;
    // The threshold the game began with, whether it held, and the points spent on lives since.
    std::optional<std::int32_t> startThreshold_;
    ThresholdKept thresholdKept_ = ThresholdKept::Held;
    std::int64_t spent_ = 0;
    // What was left of each timer's period when the pause began; none for a timer that was off.
    std::optional<int> timer1Left_;
    std::optional<int> startLeft_;
};

// The periods of the flow's two timers.
constexpr int GameTickMs = 20;        // Timer1
constexpr int CountdownTickMs = 1000; // Start
