// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/unit1.h"

#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/FileLookup.h"
#include "platform/Random.h"
#include "platform/StrToInt.h"
#include "ui/QtMessageBoxes.h"
#include "ui/QtSoundCues.h"

#include <QApplication>
#include <QFont>
#include <QMetaObject>
#include <QMouseEvent>

#include <exception>

TForm1* Form1 = nullptr;
std::unique_ptr<THra> Game;

namespace {

constexpr int GameTick = 20;        // ms
constexpr int CountdownTick = 1000; // ms

QString Text(const std::string& Value) {
    return QString::fromLocal8Bit(Value);
}

std::string Text(const QString& Value) {
    return Value.toLocal8Bit().toStdString();
}

// Points, lives and level numbers wrap around in 32 bits, as the game's integers always have.
std::int32_t WrappingAdd(std::int32_t A, std::int64_t B) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(A) + static_cast<std::uint32_t>(B));
}

// A label keeps its left edge and fits itself to its caption.
void SetCaption(QLabel* Label, const std::string& Caption) {
    Label->setText(Text(Caption));
    Label->adjustSize();
}

// The description gives character heights in pixels, which Designer's font cannot hold, as
// the dynamic property "pixelHeight" of the window and of each control that differs from it.
void ApplyPixelHeights(QWidget* Window) {
    QList<QWidget*> widgets = Window->findChildren<QWidget*>();
    widgets.prepend(Window);
    for (QWidget* widget : widgets) {
        const QVariant height = widget->property("pixelHeight");
        if (height.isValid()) {
            QFont font = widget->font();
            font.setPixelSize(height.toInt());
            widget->setFont(font);
        }
    }
}

} // namespace

void UseWindowFonts() {
    QFont::insertSubstitutions("MS Sans Serif", {"Microsoft Sans Serif", "Arial", "Liberation Sans",
                                                 "Nimbus Sans", "Helvetica", "DejaVu Sans"});
}

TForm1::TForm1(std::unique_ptr<SoundCues> Sounds, std::unique_ptr<MessageBoxes> Boxes,
               QWidget* Parent)
    : QWidget(Parent), sounds_(std::move(Sounds)), boxes_(std::move(Boxes)) {
    Form1 = this;
    if (!sounds_) {
        sounds_ = std::make_unique<QtSoundCues>(GameCues);
    }
    UseWindowFonts();
    setupUi(this);
    if (!boxes_) {
        boxes_ = std::make_unique<QtMessageBoxes>(plocha);
    }
    // Nothing lies over the field: a neighbour reaching into it would be repainted each frame.
    plocha->raise();
    ApplyPixelHeights(this);
    // Labels fit their captions from the start, whatever the face that stands in for the
    // window's own; their left edges stay where the description puts them.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->adjustSize();
    }
    setBackgroundRole(QPalette::Button);
    move(241, 130);
    // Controls take the mouse moves that pass over them: only the window's bare background
    // brings the pointer back.
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->setAttribute(Qt::WA_NoMousePropagation);
    }
    Timer1 = new TTimer(GameTick, this);
    Start = new TTimer(CountdownTick, this);

    connect(Exit, &QPushButton::clicked, this, &TForm1::ExitClick);
    connect(NewGame, &QPushButton::clicked, this, &TForm1::NewGameClick);
    connect(ChoseLevel, &QPushButton::clicked, this, &TForm1::ChoseLevelClick);
    connect(plocha, &TImage::MouseMove, this, &TForm1::plochaMouseMove);
    connect(Timer1, &TTimer::OnTimer, this, &TForm1::Timer1Timer);
    connect(Start, &TTimer::OnTimer, this, &TForm1::StartTimer);
    connect(plocha, &TImage::Clicked, this, &TForm1::GoOn);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            &TForm1::ApplicationStateChanged);

    Exit->setFocus();
    FormCreate();
}

TForm1::~TForm1() {
    disconnect(qGuiApp, nullptr, this, nullptr); // the window is going, whatever comes
    FormDestroy();
    if (pointerHidden_) {
        ShowPointer();
    }
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

template <typename Step> void TForm1::Guarded(Report How, Step&& Handler) {
    std::string message;
    try {
        Handler();
        return;
    } catch (const std::exception& failure) {
        message = failure.what();
    } catch (...) {
        message = "Unknown failure";
    }
    if (How == Report::AfterTheTick) {
        QMetaObject::invokeMethod(
            this, [this, How, message] { ShowError(How, message); }, Qt::QueuedConnection);
    } else {
        ShowError(How, message);
    }
}

void TForm1::ShowError(Report How, const std::string& Message) {
    // One error box at a time: a failure while one is open (a tick that fails again and
    // again behind it) is not shown a second time.
    if (errorBoxOpen_) {
        return;
    }
    if (How == Report::AfterTheTick && !shownErrors_.insert(Message).second) {
        return;
    }
    errorBoxOpen_ = true;
    try {
        boxes_->Error(ErrorBoxText(Message));
    } catch (...) {
        // A box that cannot be shown leaves the game running all the same.
    }
    errorBoxOpen_ = false;
}

void TForm1::ForgetShownErrors() {
    shownErrors_.clear();
}

void TForm1::HidePointer() {
    if (!pointerHidden_) {
        QGuiApplication::setOverrideCursor(Qt::BlankCursor);
        pointerHidden_ = true;
    }
}

void TForm1::ShowPointer() {
    if (pointerHidden_) {
        QGuiApplication::restoreOverrideCursor();
        pointerHidden_ = false;
    }
}

void TForm1::ApplicationStateChanged(Qt::ApplicationState State) {
    if (State == Qt::ApplicationActive) {
        if (paused_ && Game && Game->Phase == phase::Intro) {
            GoOn();
        }
        return;
    }
    // Our own boxes leave the application active: only another program's window, or the
    // window minimised, makes it inactive.
    if (State != Qt::ApplicationInactive || paused_ || !(Timer1->Enabled() || Start->Enabled())) {
        return;
    }
    paused_ = true;
    timer1WasOn_ = Timer1->Enabled();
    startWasOn_ = Start->Enabled();
    Timer1->SetEnabled(false);
    Start->SetEnabled(false);
    ShowPointer();
    plocha->SetNote("Paused - click to go on");
}

// Each timer that ran before the pause starts a fresh period.
void TForm1::GoOn() {
    if (!paused_) {
        return;
    }
    Guarded(Report::AtOnce, [this] {
        EndPause();
        Timer1->SetEnabled(timer1WasOn_);
        Start->SetEnabled(startWasOn_);
    });
}

void TForm1::EndPause() {
    paused_ = false;
    plocha->SetNote({});
}

void TForm1::mouseMoveEvent(QMouseEvent* Event) {
    FormMouseMove();
    Event->accept();
}

void TForm1::ExitClick() {
    Guarded(Report::AtOnce, [this] { close(); });
}

void TForm1::FormCreate() {
    Guarded(Report::AtOnce, [] {
        // Qt paints every widget through an off-screen buffer already: nothing to switch on.
        Randomize();
        ShowIntro();
    });
}

void TForm1::FormDestroy() {
    Game.reset();
}

void TForm1::FormMouseMove() {
    Guarded(Report::AtOnce, [this] { ShowPointer(); });
}

void TForm1::NewGameClick() {
    Guarded(Report::AtOnce, [this] {
        SetCaption(Level, "Level 1");
        Game->LifeCount = 3;
        Game->Points = 0;
        PlayLevel("level1.txt"); // a missing first level fails there, with "File not found"
    });
}

void TForm1::ChoseLevelClick() {
    Guarded(Report::AtOnce, [this] {
        // The box's text is taken as typed, so "02" seeks level02.txt, not level2.txt.
        SetCaption(Level, "Level " + Text(whatlevel->text()));
        const std::string fileName = "level" + Text(whatlevel->text()) + ".txt";
        if (FileExists(fileName)) {
            Game->LifeCount = 3;
            Game->Points = 0;
            PlayLevel(fileName);
        } else {
            ShowIntro();
            boxes_->Message("Zadany level neexistuje!!!");
        }
    });
}

void TForm1::plochaMouseMove(std::int32_t X, std::int32_t Y) {
    if (paused_) {
        return; // the player waits with the enemies, or a level could be cleared meanwhile
    }
    Guarded(Report::AtOnce, [this, X, Y] {
        HidePointer();
        bool cleared = false;
        Game->MovePlayer(X, Y, cleared);
        // Most moves eat nothing: rewriting the same number would redo the box's text work.
        if (const QString points = QString::number(Game->Points); Score->text() != points) {
            Score->setText(points);
        }
        GrantExtraLife();
        if (cleared) {
            CompleteLevel();
        }
    });
}

// One extra life at most per move; the points above the threshold stay for the next moves.
// The box is read afresh each time, so a threshold typed during play counts at once.
void TForm1::GrantExtraLife() {
    if (Game->Points < StrToInt(Text(Difficulty->text()))) {
        return;
    }
    sounds_->Play("chimes.wav");
    Game->Points = WrappingAdd(Game->Points, -std::int64_t{StrToInt(Text(Difficulty->text()))});
    Game->LifeCount = WrappingAdd(Game->LifeCount, 1);
    Lives->setText(QString::number(Game->LifeCount));
}

void TForm1::CompleteLevel() {
    Timer1->SetEnabled(false);
    const std::int32_t number = LevelNumber(Game->LevelFile);
    const std::int32_t nextNumber = WrappingAdd(number, 1);
    // The capital L is what memo lists and what the next level is played as; the file is
    // found on disk whatever the case of its name.
    const std::string next = "Level" + std::to_string(nextNumber) + ".txt";
    memo->appendPlainText(Text(next));
    if (FileExists(next)) {
        sounds_->Play("win.wav");
        boxes_->Message("Level Completed!!!");
        SetCaption(Level, "Level " + std::to_string(nextNumber));
        PlayLevel(next);
    } else {
        // The points go with the record that ShowIntro replaces: take them first.
        const std::string points = std::to_string(Game->Points);
        ShowIntro();
        sounds_->Play("winner.wav");
        boxes_->Message(
            "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\nTvoje skore je:" + points);
    }
}

void TForm1::Timer1Timer() {
    Guarded(Report::AfterTheTick, [this] {
        bool hit = false;
        Game->MoveEnemies(hit);
        if (!hit) {
            return;
        }
        if (Game->LifeCount > 0) {
            Game->LifeCount -= 1;
            Game->Phase = phase::Grace;
            Start->SetEnabled(true); // off during play, so the grace lasts one whole period
            sounds_->Play("chord.wav");
        } else {
            sounds_->Play("notify.wav");
            ShowIntro();
        }
        Lives->setText(QString::number(Game->LifeCount));
    });
}

void TForm1::StartTimer() {
    Guarded(Report::AfterTheTick, [this] {
        if (Game->Phase > phase::CountdownCeiling) {
            return; // the intro has no countdown
        }
        bool done = false;
        Game->CountDown(done);
        if (done) {
            Start->SetEnabled(false);
            sounds_->Play("notify.wav");
        } else {
            sounds_->Play("ding.wav");
        }
    });
}

void PlayLevel(const std::string& FileName) {
    Form1->ForgetShownErrors();
    Form1->Sounds().Play("ding.wav");
    Form1->EndPause(); // the timers are the level's from here, even if it fails to load
    Form1->Timer1->SetEnabled(false);
    Form1->Start->SetEnabled(false);
    Game->StartLevel(FileName);
    Form1->Timer1->SetEnabled(true);
    Form1->Start->SetEnabled(true);
    Form1->Lives->setText(QString::number(Game->LifeCount));
}

void ShowIntro() {
    SetCaption(Form1->Level, "Kryolana");
    Game.reset();
    Game = std::make_unique<THra>(0, 0, Form1->plocha->Canvas());
    PlayLevel("level0.txt");
    Game->Phase = phase::Intro;
    Form1->Start->SetEnabled(false);
}
