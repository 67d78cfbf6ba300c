// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameEngine.h"
#include "engine/GameFlow.h"
#include "engine/GamePointer.h"
#include "engine/GameWindow.h"
#include "engine/MessageBoxes.h"
#include "engine/SoundCues.h"
#include "ui/GameSettings.h"
#include "ui/ScoreStore.h"
#include "ui/TImage.h"
#include "ui/TTimer.h"
#include "ui_unit1.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The game's one window: the playing field, the boxes for lives, points, the level to choose
// and the extra-life threshold, the buttons, and the two timers that drive the game. It lays
// the controls out and hands their events to the game flow, which decides everything; the
// flow shows what it has to show through the window. The controls come from unit1.ui and
// carry the names the game uses.
//
// Beside the game's own controls: the high scores of the set being played, kept when a game
// ends; the sound switch, remembered; the keys Ctrl+N, P and Pause, M, F1 and Ctrl+Q. The
// player's language is the application's translator's, installed before the window is made.
class TForm1 : public QWidget,
               public Ui_TForm1,
               private GameWindow,
               private GamePointer,
               private SoundCues {
    Q_OBJECT
public:
    // Null sounds or boxes mean the real ones. Sets Form1, loads the window's description and
    // runs FormCreate, so the intro scene is on the field before the window is shown.
    explicit TForm1(std::unique_ptr<SoundCues> Sounds = nullptr,
                    std::unique_ptr<MessageBoxes> Boxes = nullptr, QWidget* Parent = nullptr);
    // The same, playing the set Levels rather than the working folder's.
    explicit TForm1(const LevelSet& Levels, std::unique_ptr<SoundCues> Sounds = nullptr,
                    std::unique_ptr<MessageBoxes> Boxes = nullptr, QWidget* Parent = nullptr);
    ~TForm1() override;

    TTimer* Timer1 = nullptr; // the game tick, 20 ms
    TTimer* Start = nullptr;  // the countdown and grace tick, 1000 ms

    // The handlers: the game's are the flow's.
    void ExitClick();
    void NewGameClick() { flow_->NewGameClick(); }
    void FormCreate();
    void plochaMouseMove(std::int32_t X, std::int32_t Y) { flow_->plochaMouseMove(X, Y); }
    void Timer1Timer() { flow_->Timer1Timer(); }
    void FormDestroy() { flow_->FormDestroy(); }
    void StartTimer() { flow_->StartTimer(); }
    void ChoseLevelClick() { flow_->ChoseLevelClick(); }
    void FormMouseMove() { flow_->FormMouseMove(); }

    GameFlow& Flow() { return *flow_; }
    bool PointerHidden() const { return flow_->PointerHidden(); }

    // The player has gone to another program (Inactive) or come back (Active): the game
    // pauses and goes on as the flow says; a click on the field goes on, too.
    void ApplicationStateChanged(Qt::ApplicationState State);
    bool Paused() const { return flow_->Paused(); }

    // The table of the set being played, as the table button shows it.
    void ShowHighScores();
    // The short help, as F1 opens it.
    void ShowGameHelp();

    // The sets of levels to choose from, as the Levels... button and Ctrl+O offer them: the
    // game's own, those played before, a folder, a pack.
    void ChooseLevels();
    // Plays the set at Where, a folder or a pack, from its intro, and remembers it; false
    // after a box saying why it cannot, and the set played so far goes on.
    bool PlayLevels(const QString& Where);
    // The set being played.
    const LevelSet& Levels() const { return *levels_; }

protected:
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ShowLevelCaption(const GameText& Caption) override;
    void ShowLives(std::int32_t Count) override;
    void ShowScore(std::int32_t Points) override;
    void AddMemoLine(const std::string& Line) override;
    std::string TypedLevel() const override;
    std::string TypedThreshold() const override;
    void ShowNote(const GameText& Note) override;
    void KeepScore(const GameEnd& End, std::function<void(bool)> Kept) override;
    void AfterThisEvent(std::function<void()> Step) override;
    void SetPointerHidden(bool Hidden) override;
    // Plays through sounds_ while the sound is on.
    void Play(const std::string& FileName) override;
    void AddKeys();
    void UseLevels(const LevelSet& Levels);
    void RememberLevels();
    void ShowLevelsName();

    std::unique_ptr<SoundCues> sounds_;
    bool realSounds_ = false; // sounds_ are the window's own, made for the set played
    std::unique_ptr<MessageBoxes> boxes_;
    GameSettings settings_;
    std::shared_ptr<const LevelSet> levels_;
    ScoreStore scores_; // of the set played
    std::unique_ptr<GameFlow> flow_;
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
// Gives every window of the application the game's icon.
void UseGameIcon();
