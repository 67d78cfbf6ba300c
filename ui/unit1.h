// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameEngine.h"
#include "ui/MessageBoxes.h"
#include "ui/SoundCues.h"
#include "ui/TImage.h"
#include "ui/TTimer.h"
#include "ui_unit1.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

// The game's one window: the playing field, the boxes for lives, points, the level to choose
// and the extra-life threshold, the buttons, and the two timers that drive the game. Its
// handlers join the engine's operations into a game. Every handler runs inside one guard, so
// that a failure ends the handling of that event and shows the error box, and the game goes on
// in the state reached. The controls come from unit1.ui and carry the names the game uses.
class TForm1 : public QWidget, public Ui_TForm1 {
    Q_OBJECT
public:
    // Null sounds or boxes mean the real ones. Sets Form1, loads the window's description and
    // runs FormCreate, so the intro scene is on the field before the window is shown.
    explicit TForm1(std::unique_ptr<SoundCues> Sounds = nullptr,
                    std::unique_ptr<MessageBoxes> Boxes = nullptr, QWidget* Parent = nullptr);
    ~TForm1() override;

    TTimer* Timer1 = nullptr; // the game tick, 20 ms
    TTimer* Start = nullptr;  // the countdown and grace tick, 1000 ms

    void ExitClick();
    void NewGameClick();
    void FormCreate();
    void plochaMouseMove(std::int32_t X, std::int32_t Y);
    void Timer1Timer();
    void FormDestroy();
    void StartTimer();
    void ChoseLevelClick();
    void FormMouseMove();

    SoundCues& Sounds() { return *sounds_; }
    MessageBoxes& Boxes() { return *boxes_; }
    // Whether the game has hidden the pointer over the program's windows.
    bool PointerHidden() const { return pointerHidden_; }
    // A level or the intro starts: a tick's failure may show its error box again.
    void ForgetShownErrors();

    // The player has gone to another program (Inactive) or come back (Active). Going away
    // while a timer of the game runs pauses it: the timers stop, the field stands still
    // under a note and takes no moves, until a click on the field goes on. The intro, where
    // nothing is at stake, goes on by itself when the player is back.
    void ApplicationStateChanged(Qt::ApplicationState State);
    bool Paused() const { return paused_; }
    // A level or the intro starts and sets the timers itself: a pause ends without them.
    void EndPause();

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    // How a failure caught by the guard reaches the error box.
    enum class Report {
        // At once, every time: a click, or a mouse move over the field. The box opens clear
        // of the field, so after OK the pointer rests off the field and the buttons stay in
        // reach.
        AtOnce,
        // For the timer ticks, which fail again every 20 ms: a failure shown once is not shown
        // again until a level or the intro starts, so that the player can always reach the
        // buttons. And after the event: Qt does not tick a timer again while its own tick is
        // still being handled, so a box opened inside a tick would freeze that timer.
        AfterTheTick,
    };
    template <typename Step> void Guarded(Report How, Step&& Handler);
    void GrantExtraLife();
    void CompleteLevel();
    void ShowError(Report How, const std::string& Message);
    void HidePointer();
    void ShowPointer();
    void GoOn();

    std::unique_ptr<SoundCues> sounds_;
    std::unique_ptr<MessageBoxes> boxes_;
    bool errorBoxOpen_ = false;
    std::set<std::string> shownErrors_; // by the ticks, this level
    bool pointerHidden_ = false;
    bool paused_ = false;
    bool timer1WasOn_ = false; // when the pause began
    bool startWasOn_ = false;
};

// The main window, set as soon as it exists and cleared when it goes.
extern TForm1* Form1;
// The current game record: none until the window's creation shows the intro.
extern std::unique_ptr<THra> Game;

// Starts the level in FileName on the current game record, with its countdown; lives and
// points stay as they are.
void PlayLevel(const std::string& FileName);
// Replaces the game record with a fresh one and shows the intro scene.
void ShowIntro();

// Makes the window's "MS Sans Serif" fall back to a similar sans-serif face.
void UseWindowFonts();
