// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pause while the player is away: the application going inactive stops the game where it
// stands, under a note on the field, and a click on the field goes on with everything as it
// was. The application's state changes are handed to the window directly, as Qt would.

#include "tests/ui/UiFixture.h"

#include "engine/GameEngine.h"
#include "platform/TCanvas.h"
#include "ui/QtMessageBoxes.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <filesystem>
#include <ostream>

namespace {

const QString PauseNote = "Paused - click to go on";

// What the player could see change: the game record, the boxes and the timers.
struct Snapshot {
    std::int32_t phase, lives, points;
    std::vector<std::pair<int, int>> places; // the player's, then each enemy's and food's
    QString livesText, scoreText;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& S, std::ostream* Out) {
    *Out << "phase " << S.phase << ", lives " << S.lives << ", points " << S.points
         << ", player at " << S.places[0].first << "," << S.places[0].second;
}

Snapshot Take(const TForm1& Form) {
    Snapshot s{Game->Phase, Game->LifeCount,    Game->Points,
               {},          Form.Lives->text(), Form.Score->text()};
    s.places.emplace_back(Game->Player->X, Game->Player->Y);
    for (const auto& enemy : Game->Enemies) {
        s.places.emplace_back(enemy->X, enemy->Y);
    }
    for (const auto& food : Game->Foods) {
        if (food) {
            s.places.emplace_back(food->X, food->Y);
        }
    }
    return s;
}

// Runs the event loop for a while, so that running timers would tick many times.
void RunEvents(int Milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void Click(QWidget* Widget, QPoint At) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(At), Widget->mapToGlobal(QPointF(At)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(Widget, &event);
    }
}

class PauseTest : public FormTest {
protected:
    // An intro with one enemy; level 1 with two foods and an enemy crossing the field low
    // down, far from the player; level 2 to follow it.
    void MakeGame() {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {{10, 10, 90, 5}});
        WriteLevel("level1.txt", "back1.bmp", 2, {{10, 300, 90, 3}});
        WriteLevel("level2.txt", "back1.bmp", 1, {});
        MakeForm();
    }

    void StartPlay() {
        form->NewGameClick();
        for (int second = 0; second < 3; ++second) {
            form->StartTimer();
        }
        ASSERT_EQ(Game->Phase, phase::Play);
        for (std::size_t i = 0; i < Game->Foods.size(); ++i) {
            Game->Foods[i]->X = 20 + 40 * int(i);
            Game->Foods[i]->Y = 0;
        }
    }

    void StartGrace() {
        StartPlay();
        Game->Enemies[0]->X = Game->Player->X;
        Game->Enemies[0]->Y = Game->Player->Y;
        form->Timer1Timer();
        Game->Enemies[0]->Y = 300;
        ASSERT_EQ(Game->Phase, phase::Grace);
    }

    void GoAway() { form->ApplicationStateChanged(Qt::ApplicationInactive); }
    void ComeBack() { form->ApplicationStateChanged(Qt::ApplicationActive); }
    void MoveTo(int X, int Y) { MoveMouse(form->plocha, {X, Y}); }

    void ExpectPaused() {
        EXPECT_TRUE(form->Paused());
        EXPECT_FALSE(form->Timer1->Enabled());
        EXPECT_FALSE(form->Start->Enabled());
        EXPECT_EQ(form->plocha->Note(), PauseNote);
    }

    void ExpectNotPaused() {
        EXPECT_FALSE(form->Paused());
        // The intro keeps its hint; a game shows no note.
        EXPECT_EQ(form->plocha->Note(), Game->Phase == phase::Intro
                                            ? QStringLiteral("New Game starts a game")
                                            : QString());
    }
};

struct Moment {
    const char* name;
    void (*enter)(PauseTest&);
    bool goesOnWhenBack; // without a click
};

void PrintTo(const Moment& M, std::ostream* Out) {
    *Out << M.name;
}

class PauseAt : public PauseTest, public ::testing::WithParamInterface<Moment> {
public:
    // For the table below, which cannot reach the protected steps.
    static void Countdown(PauseTest& T) { static_cast<PauseAt&>(T).form->NewGameClick(); }
    static void Play(PauseTest& T) { static_cast<PauseAt&>(T).StartPlay(); }
    static void Grace(PauseTest& T) { static_cast<PauseAt&>(T).StartGrace(); }
    static void Intro(PauseTest&) {}
};

TEST_P(PauseAt, EverythingWaitsUntilAClickGoesOn) {
    MakeGame();
    GetParam().enter(*this);
    MoveTo(300, 200); // the pointer is hidden over the field
    ASSERT_TRUE(form->PointerHidden());
    const Snapshot before = Take(*form);
    const bool timer1 = form->Timer1->Enabled();
    const bool start = form->Start->Enabled();
    const std::size_t cues = sounds->played.size();

    GoAway();
    ExpectPaused();
    EXPECT_FALSE(form->PointerHidden());

    // Moves over the food and the enemy's path, and time going by, change nothing.
    MoveTo(20, 0);
    MoveTo(10, 300);
    RunEvents(150);
    EXPECT_EQ(Take(*form), before);
    EXPECT_FALSE(form->PointerHidden());
    EXPECT_EQ(sounds->played.size(), cues);
    EXPECT_TRUE(boxes->shown.empty());

    ComeBack();
    if (GetParam().goesOnWhenBack) {
        ExpectNotPaused();
    } else {
        ExpectPaused();
        Click(form->plocha, {300, 200});
        ExpectNotPaused();
    }
    EXPECT_EQ(form->Timer1->Enabled(), timer1);
    EXPECT_EQ(form->Start->Enabled(), start);
    EXPECT_EQ(Take(*form), before);

    // And the game is back in motion.
    const int enemyX = Game->Enemies[0]->X;
    EXPECT_TRUE(WaitFor([&] { return Game->Enemies[0]->X != enemyX; }));
    MoveTo(310, 210);
    EXPECT_EQ(Game->Player->X, 310);
    EXPECT_TRUE(form->PointerHidden());
}

INSTANTIATE_TEST_SUITE_P(Moments, PauseAt,
                         ::testing::Values(Moment{"Countdown", &PauseAt::Countdown, false},
                                           Moment{"Play", &PauseAt::Play, false},
                                           Moment{"Grace", &PauseAt::Grace, false},
                                           Moment{"Intro", &PauseAt::Intro, true}),
                         [](const auto& Info) { return std::string(Info.param.name); });

TEST_F(PauseTest, TheMoveThatWaitedEatsOnceTheGameGoesOn) {
    MakeGame();
    StartPlay();
    GoAway();
    MoveTo(20, 0);
    EXPECT_EQ(Game->Points, 0);
    EXPECT_EQ(form->Score->text(), "0");
    Click(form->plocha, {20, 0}); // a press, not a move: it eats nothing by itself
    EXPECT_EQ(Game->Points, 0);
    MoveTo(20, 0);
    EXPECT_GT(Game->Points, 0);
}

TEST_F(PauseTest, NoteIsPaintedOverTheFieldAndNeverIntoTheCanvas) {
    MakeGame();
    StartPlay();
    const TCanvas& canvas = *form->plocha->Canvas();
    const auto pixels = [&] {
        return std::vector<Pixel>(
            canvas.Bits(), canvas.Bits() + canvas.Height() * canvas.BytesPerLine() / sizeof(Pixel));
    };
    const auto scene = pixels();
    const QImage running = form->plocha->grab().toImage();
    GoAway();
    const QImage paused = form->plocha->grab().toImage();
    EXPECT_EQ(pixels(), scene);
    EXPECT_NE(paused.pixel(200, 200), running.pixel(200, 200)); // under the note
    EXPECT_EQ(paused.pixel(200, 20), running.pixel(200, 20));   // the scene around it
    Click(form->plocha, {300, 200});
    EXPECT_EQ(form->plocha->grab().toImage().pixel(200, 200), running.pixel(200, 200));
}

TEST_F(PauseTest, ComingBackOrAClickWithoutAPauseChangeNothing) {
    MakeGame();
    StartPlay();
    const auto period = [this] {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(form->Timer1);
        return timers.isEmpty() ? 0 : timers[0].timerId;
    };
    const int before = period();
    ComeBack();
    Click(form->plocha, {300, 200});
    EXPECT_FALSE(form->Paused());
    EXPECT_TRUE(form->plocha->Note().isEmpty());
    // The game tick runs on in its own period, not a fresh one.
    EXPECT_EQ(period(), before);
}

// Going on, each timer runs out what was left of its period before the pause, so that pausing
// again and again never stretches the grace second or the countdown.
TEST_F(PauseTest, GoingOnTheTimersRunOutWhatWasLeftOfTheirPeriods) {
    MakeGame();
    StartGrace();
    RunEvents(50); // part of the grace second goes by
    GoAway();
    Click(form->plocha, {300, 200});
    ExpectNotPaused();
    const auto interval = [](TTimer* Timer) {
        const auto timers = QAbstractEventDispatcher::instance()->registeredTimers(Timer);
        return timers.isEmpty() ? -1 : timers[0].interval;
    };
    EXPECT_GE(interval(form->Start), 0);
    EXPECT_LE(interval(form->Start), 950);
    EXPECT_GE(interval(form->Timer1), 0);
    EXPECT_LE(interval(form->Timer1), 20);
    EXPECT_TRUE(WaitFor([&] { return Game->Phase == phase::Play; }));
    EXPECT_EQ(interval(form->Start), -1); // the grace is over: its timer is off
}

TEST_F(PauseTest, AwayWhileNoTimerRunsDoesNotPause) {
    MakeGame();
    StartPlay();
    bool pausedBehindBox = true;
    onBox = [&](const ShownBox&) {
        GoAway(); // behind "Level Completed!!!" both timers are off
        pausedBehindBox = form->Paused();
    };
    MoveTo(20, 0);
    MoveTo(60, 0);
    ASSERT_EQ(boxes->shown, (std::vector<ShownBox>{{false, "Level Completed!!!"}}));
    EXPECT_FALSE(pausedBehindBox);
    ExpectNotPaused();
    EXPECT_EQ(Game->LevelFile, "Level2.txt");
}

TEST_F(PauseTest, ALevelStartingBehindTheBoxEndsThePause) {
    MakeGame();
    StartGrace(); // the grace time's clock runs behind the box
    onBox = [&](const ShownBox&) {
        GoAway();
        ExpectPaused();
    };
    MoveTo(20, 0);
    MoveTo(60, 0);
    ASSERT_EQ(boxes->shown.size(), 1u);
    ExpectNotPaused();
    EXPECT_EQ(Game->Phase, phase::CountdownStart);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_TRUE(form->Start->Enabled());
}

struct Button {
    const char* name;
    void (*press)(TForm1&);
    std::int32_t phase;
    bool timersOn;
};

void PrintTo(const Button& B, std::ostream* Out) {
    *Out << B.name;
}

class ButtonWhilePaused : public PauseTest, public ::testing::WithParamInterface<Button> {};

// The buttons take over the timers as they always do; a click on the field afterwards leaves
// them as the button left them.
TEST_P(ButtonWhilePaused, EndsThePauseAndWorksAsEver) {
    MakeGame();
    StartPlay();
    GoAway();
    if (std::string(GetParam().name) == "NewGameWithoutLevel1") {
        Remove("level1.txt");
    }
    GetParam().press(*form);
    ExpectNotPaused();
    EXPECT_EQ(Game->Phase, GetParam().phase);
    Click(form->plocha, {300, 200});
    EXPECT_EQ(form->Timer1->Enabled(), GetParam().timersOn);
    EXPECT_EQ(form->Start->Enabled(), GetParam().timersOn && GetParam().phase != phase::Intro);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonWhilePaused,
    ::testing::Values(
        Button{"NewGame", [](TForm1& F) { F.NewGameClick(); }, phase::CountdownStart, true},
        Button{"ChoseMissingLevel",
               [](TForm1& F) {
                   F.whatlevel->setText("7");
                   F.ChoseLevelClick();
               },
               phase::Intro, true},
        // A level that fails to load leaves both timers off, as it does without a pause.
        Button{"NewGameWithoutLevel1", [](TForm1& F) { F.NewGameClick(); }, phase::CountdownStart,
               false}),
    [](const auto& Info) { return std::string(Info.param.name); });

// With Qt's own boxes on a shown window: opening and closing the game's box leaves the
// application active, so the intro behind it runs on.
TEST(PauseWindow, TheGamesOwnBoxDoesNotPause) {
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    WriteLevel((dir.Path() / "level0.txt").string(), "back0.bmp", 0, {{10, 10, 90, 5}});
    TForm1 form(LevelSet(dir.Path().string()), std::make_unique<RecordingSounds>());
    form.show();
    form.activateWindow();
    ASSERT_TRUE(
        WaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));

    bool boxShown = false;
    bool pausedWhileOpen = true;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxShown = true;
        RunEvents(100);
        pausedWhileOpen = form.Paused();
        box->accept();
    });
    form.whatlevel->setText("7");
    form.ChoseLevelClick(); // "Zadany level neexistuje!!!" over the intro
    RunEvents(100);
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(pausedWhileOpen);
    EXPECT_FALSE(form.Paused());
    EXPECT_TRUE(form.Timer1->Enabled());
    EXPECT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
}

// Leaving and coming back while the game's own box is open: the box keeps its arrow all the
// while, and when it closes the pointer is the game's again, shown, as the pause left it.
TEST(PauseWindow, AwayAndBackWhileOurBoxIsOpenLeavesTheBoxItsPointer) {
    const TempDir dir{TempDir::Aside{}};
    WritePictures(dir.Path());
    WriteLevel((dir.Path() / "level0.txt").string(), "back0.bmp", 0, {{10, 10, 90, 5}});
    TForm1 form(LevelSet(dir.Path().string()), std::make_unique<RecordingSounds>());
    MoveMouse(form.plocha, {300, 200});
    ASSERT_TRUE(form.PointerHidden());

    std::vector<Qt::CursorShape> whileOpen;
    const auto pointer = [] {
        return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape()
                                                 : Qt::ArrowCursor;
    };
    bool pausedWhileOpen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        whileOpen.push_back(pointer());
        form.ApplicationStateChanged(Qt::ApplicationInactive); // the intro behind it pauses
        pausedWhileOpen = form.Paused();
        whileOpen.push_back(pointer());
        form.ApplicationStateChanged(Qt::ApplicationActive);
        whileOpen.push_back(pointer());
        box->accept();
    });
    form.whatlevel->setText("7");
    form.ChoseLevelClick(); // "Zadany level neexistuje!!!" over the intro
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_EQ(whileOpen, std::vector<Qt::CursorShape>(3, Qt::ArrowCursor));
    EXPECT_FALSE(form.Paused());
    EXPECT_FALSE(form.PointerHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
