// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window: its description, its state after start, the field, the timers, the pointer
// rule, the error box and the ways the program ends.

#include "platform/Errors.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "tests/ui/UiFixture.h"
#include "ui/QtMessageBoxes.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

namespace {

// One expected control in the window description: its object name, the exact Qt class name its
// meta-object reports, its geometry inside the window, its text and its character height in
// pixels.
struct ControlRow {
    const char* name;
    const char* className;
    QRect geometry;
    const char* text; // nullptr: none
    int pixelHeight;  // 0: the window's own
};

// Thirteen rows that two tests share. The description test checks them on a bare widget built by
// setupUi, and the font test checks them on the built form. HighScores, Sound and LevelSets have
// no row, so only their tab order is checked.
const ControlRow Layout[] = {
    {"plocha", "TImage", {168, 32, 400, 400}, nullptr, 0},
    {"Level", "QLabel", {304, 0, 86, 32}, "Level 1", 27},
    {"Label1", "QLabel", {576, 16, 40, 24}, "Zivot", 20},
    {"Body", "QLabel", {576, 48, 43, 24}, "Body", 20},
    {"Exit", "QPushButton", {40, 153, 113, 33}, "Exit", 0},
    {"NewGame", "QPushButton", {40, 55, 113, 33}, "New Game", 0},
    {"memo", "QPlainTextEdit", {40, 200, 97, 145}, "memo", 0},
    {"Lives", "QLineEdit", {624, 16, 33, 32}, "0", 20},
    {"ChoseLevel", "QPushButton", {40, 88, 73, 33}, "Chose Level", 0},
    {"whatlevel", "QLineEdit", {112, 88, 41, 32}, "1", 20},
    {"Score", "QLineEdit", {624, 48, 57, 32}, "0", 20},
    {"DifficultyB", "QPushButton", {40, 120, 73, 33}, "Difficulty", 0},
    {"Difficulty", "QLineEdit", {112, 120, 41, 32}, "300", 20},
};

// Tries each text-bearing control kind in turn. qobject_cast yields null for any other kind, so
// the first match supplies the text. A widget of none of these kinds, such as the TImage field,
// gives an empty string.
QString TextOf(QWidget* Widget) {
    if (auto* label = qobject_cast<QLabel*>(Widget)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QPushButton*>(Widget)) {
        return button->text();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(Widget)) {
        return edit->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(Widget)) {
        return memo->toPlainText();
    }
    return {};
}

// The window's timers registered with Qt, as (interval, type) pairs.
QList<QAbstractEventDispatcher::TimerInfo> Registered(QObject* Timer) {
    // The list is empty while the object has no running timer, which is how the Timer tests tell
    // off from on.
    return QAbstractEventDispatcher::instance()->registeredTimers(Timer);
}

// Runs the application's loop as the program does; a loop that the test fails to end stops
// after a generous while with status 1 instead of hanging.
int RunProgramLoop() {
    // The net lives only for this call, so it cannot fire into a later test. Being single-shot, it
    // ends a stuck loop once, with status 1, which the callers' expected 0 then rejects.
    QTimer safetyNet;
    safetyNet.setSingleShot(true);
    QObject::connect(&safetyNet, &QTimer::timeout, [] { QApplication::exit(1); });
    safetyNet.start(30000);
    return QApplication::exec();
}

} // namespace

// Builds the description on a plain QWidget without the form class, so only what setupUi itself
// produces is checked.
TEST(WindowDescription, HoldsEveryControlWithItsPlaceTextAndCharacterHeight) {
    QWidget window;
    Ui_TForm1 ui;
    ui.setupUi(&window);
    EXPECT_EQ(window.size(), QSize(685, 442));
    EXPECT_EQ(window.windowTitle(), "Kryolana");
    // pixelHeight is a dynamic property; toInt on an absent property gives 0, so a missing
    // property fails here rather than crashing.
    EXPECT_EQ(window.property("pixelHeight").toInt(), 11);
    for (const ControlRow& row : Layout) {
        SCOPED_TRACE(row.name);
        auto* control = window.findChild<QWidget*>(row.name);
        // ASSERT rather than EXPECT, because the lines below dereference the control.
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        EXPECT_EQ(control->geometry(), row.geometry);
        if (row.text) {
            EXPECT_EQ(TextOf(control), row.text);
        }
        // A row with 0 expects the property to be absent or 0, so only the rows with a height of
        // their own may carry one.
        EXPECT_EQ(control->property("pixelHeight").toInt(), row.pixelHeight);
    }
}

TEST(WindowDescription, TabsThroughTheControlsInTheirOrder) {
    QWidget window;
    Ui_TForm1 ui;
    ui.setupUi(&window);
    // The game's own controls first, then the table button, the sound switch and the sets.
    const QList<QWidget*> expected = {ui.Exit,       ui.NewGame,    ui.memo,  ui.Lives,
                                      ui.ChoseLevel, ui.whatlevel,  ui.Score, ui.DifficultyB,
                                      ui.Difficulty, ui.HighScores, ui.Sound, ui.LevelSets};
    QList<QWidget*> order;
    // Walks the focus chain once around from Exit; the chain is circular, so the loop stops on
    // returning to Exit. Widgets without the TabFocus bit, such as the labels, are passed over.
    QWidget* at = ui.Exit;
    do {
        if (at->focusPolicy() & Qt::TabFocus) {
            order.append(at);
        }
        at = at->nextInFocusChain();
    } while (at != ui.Exit);
    EXPECT_EQ(order, expected);
    // The field must never take focus, or keys meant for the focused button would go to it.
    EXPECT_EQ(ui.plocha->focusPolicy(), Qt::NoFocus);
}

// MakeIntroForm builds the form on the intro scene. The checks pin the start state: the 20 ms game
// timer running, the 1000 ms Start timer off, Exit focused, and one sound played.
TEST_F(FormTest, StartsOnTheIntroScene) {
    MakeIntroForm();
    form->show();
    EXPECT_EQ(form->windowTitle(), SetTitle()); // the game's own set's is plain "Kryolana"
    EXPECT_EQ(form->Level->text(), "Kryolana");
    EXPECT_EQ(form->Level->pos(), QPoint(304, 0));
    EXPECT_EQ(form->Lives->text(), "0");
    EXPECT_EQ(form->Score->text(), "0");
    EXPECT_EQ(form->whatlevel->text(), "1");
    EXPECT_EQ(form->Difficulty->text(), "300");
    EXPECT_EQ(form->memo->toPlainText(), "memo");
    ASSERT_TRUE(Game);
    EXPECT_EQ(Game->Phase, 6);
    EXPECT_EQ(Game->LevelFile, "level0.txt");
    EXPECT_EQ(Game->LifeCount, 0);
    EXPECT_EQ(Game->Canvas, form->plocha->Canvas());
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Start->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 20);
    EXPECT_EQ(form->Start->Interval(), 1000);
    EXPECT_EQ(form->focusWidget(), form->Exit);
    EXPECT_EQ(form->size(), QSize(685, 442));
    EXPECT_EQ(form->pos(), QPoint(241, 130));
    EXPECT_EQ(sounds->played, std::vector<std::string>{"ding.wav"});
    EXPECT_TRUE(boxes->shown.empty());
    // Form1 must point at the form the fixture owns, since other code reaches the window through
    // it.
    EXPECT_EQ(Form1, form.get());
}

TEST_F(FormTest, ControlsUseTheirCharacterHeightsInASansSerifFace) {
    MakeIntroForm();
    for (const ControlRow& row : Layout) {
        SCOPED_TRACE(row.name);
        auto* control = form->findChild<QWidget*>(row.name);
        // A row height of 0 falls back to 11, the window's own height from the description test.
        EXPECT_EQ(control->font().pixelSize(), row.pixelHeight ? row.pixelHeight : 11);
        // QFontInfo reports the font actually resolved, so this fails if the system cannot give
        // the requested pixel size. The next check rejects a fixed-pitch face.
        EXPECT_EQ(QFontInfo(control->font()).pixelSize(), control->font().pixelSize());
        EXPECT_FALSE(QFontInfo(control->font()).fixedPitch());
    }
    EXPECT_EQ(form->backgroundRole(), QPalette::Button);
}

TEST_F(FormTest, FieldShowsTheCanvasPixelsInPlace) {
    MakeIntroForm();
    TCanvas* canvas = form->plocha->Canvas();
    EXPECT_EQ(canvas, form->plocha->Canvas()); // the same surface on every request
    ASSERT_EQ(canvas->Width(), 400);
    ASSERT_EQ(canvas->Height(), 400);
    // ToPixel turns this colour into the pixel value grab() yields, so both sides are compared in
    // the same form.
    canvas->Brush.Color = 0x00123456;
    canvas->FillRect(100, 120, 101, 121); // clear of the intro's hint across the middle
    // grab() renders the widget as shown, so the checks prove the field paints the canvas at
    // one-to-one scale, not merely that the canvas holds the colour.
    const QImage shown = form->plocha->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(400, 400));
    EXPECT_EQ(shown.pixel(100, 120), ToPixel(0x00123456));
    // Each point checks a different layer: (5, 5) is intro background, (15, 15) lies inside the
    // enemy drawn at (10, 10), and the far corner (399, 399) is white.
    EXPECT_EQ(shown.pixel(5, 5), ToPixel(IntroBack));
    EXPECT_EQ(shown.pixel(15, 15), ToPixel(EnemyColour)); // the intro's enemy at (10, 10)
    EXPECT_EQ(shown.pixel(399, 399), ToPixel(clWhite));
}

TEST_F(FormTest, IntroEnemiesMoveWithTheTicks) {
    MakeIntroForm();
    ASSERT_EQ(Game->Enemies.size(), 1u);
    // Two direct ticks move the one intro enemy from (10, 10) to (20, 10). The pixel at (25, 15)
    // shows it redrawn at the new spot.
    form->Timer1Timer();
    form->Timer1Timer();
    EXPECT_EQ(Game->Enemies[0]->X, 20);
    EXPECT_EQ(Game->Enemies[0]->Y, 10);
    EXPECT_EQ(form->plocha->grab().toImage().pixel(25, 15), ToPixel(EnemyColour));
    // And the running game timer drives them by itself.
    EXPECT_TRUE(WaitFor([] { return Game->Enemies[0]->X >= 40; }));
    // The intro keeps running on its own: the phase is unchanged and no error box appeared.
    EXPECT_EQ(Game->Phase, 6);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(Timer, SwitchesOnAndOffAsTheGameExpects) {
    // A new timer starts off and has nothing registered with Qt.
    TTimer timer(20);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(Registered(&timer).isEmpty());

    timer.SetEnabled(true);
    const auto first = Registered(&timer);
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0].interval, 20);
    // The period must be precise, because a coarse timer could drift from the game's 20 ms steps.
    EXPECT_EQ(first[0].timerType, Qt::PreciseTimer);

    timer.SetEnabled(true); // on when on: the running period goes on untouched
    const auto second = Registered(&timer);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second[0].timerId, first[0].timerId);

    timer.SetEnabled(false);
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Enabled());
    EXPECT_TRUE(Registered(&timer).isEmpty());

    timer.SetEnabled(true); // off to on: a fresh period with a timer of its own
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(Registered(&timer).size(), 1);
}

TEST(Timer, TicksOnlyWhileOn) {
    // A 1 ms period, so three ticks arrive quickly.
    TTimer timer(1);
    int ticks = 0;
    QObject::connect(&timer, &TTimer::OnTimer, [&] { ++ticks; });
    timer.SetEnabled(true);
    EXPECT_TRUE(WaitFor([&] { return ticks >= 3; }));
    timer.SetEnabled(false);
    const int stopped = ticks;
    // Both calls flush any timer event already queued, so a late tick after switching off would
    // show up in the count.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ticks, stopped);
}

// Resumed, a timer first runs out what was left of its period, then ticks every interval.
TEST(Timer, ResumesWithWhatWasLeftOfItsPeriod) {
    TTimer timer(200);
    // Resuming an off timer registers the leftover 30 ms, not the 200 ms period.
    timer.Resume(30);
    ASSERT_TRUE(timer.Enabled());
    ASSERT_EQ(Registered(&timer).size(), 1);
    EXPECT_EQ(Registered(&timer)[0].interval, 30);
    EXPECT_LE(timer.Remaining(), 30);
    timer.Resume(10); // on already: nothing changes
    EXPECT_EQ(Registered(&timer)[0].interval, 30);

    int ticks = 0;
    QObject::connect(&timer, &TTimer::OnTimer, [&] { ++ticks; });
    EXPECT_TRUE(WaitFor([&] { return ticks >= 1; }));
    ASSERT_EQ(Registered(&timer).size(), 1);
    // After the first tick the registration switches to the full 200 ms period.
    EXPECT_EQ(Registered(&timer)[0].interval, 200);
    EXPECT_LE(timer.Remaining(), 200);

    timer.SetEnabled(false);
    // An off timer has nothing left of its period.
    EXPECT_EQ(timer.Remaining(), 0);
    timer.Resume(5000); // never more than a whole period
    EXPECT_EQ(Registered(&timer)[0].interval, 200);
}

TEST_F(FormTest, PointerHidesOverTheFieldAndReturnsOverTheBareWindow) {
    MakeIntroForm();
    form->show();
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Entering the field pushes a blank override cursor, and the player follows the pointer:
    // moving to (51, 60) puts it at X 51, Y 60.
    MoveMouse(form->plocha, {50, 60});
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    MoveMouse(form->plocha, {51, 60});
    EXPECT_EQ(Game->Player->X, 51);
    EXPECT_EQ(Game->Player->Y, 60);

    // Controls take the moves over them: the pointer stays hidden there.
    for (QWidget* control : std::initializer_list<QWidget*>{form->Level, form->Lives, form->Exit,
                                                            form->memo->viewport()}) {
        MoveMouse(control, {2, 2});
        EXPECT_TRUE(form->PointerHidden()) << control->objectName().toStdString();
    }

    // Only the bare window background pops the override. The null result proves the stack got
    // exactly one push and one pop.
    MoveMouse(form.get(), {5, 400}); // bare background
    EXPECT_FALSE(form->PointerHidden());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr); // hidden once, shown once
    // A second move over the background must not pop again.
    MoveMouse(form.get(), {5, 401});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(FormTest, FieldReportsMovesBeyondItsEdgesWhileDragging) {
    MakeIntroForm();
    // With the left button held, the field keeps receiving moves outside its 400 by 400 area. The
    // coordinates reach the player unclipped, even negative ones.
    MoveMouse(form->plocha, {-30, 455}, Qt::LeftButton);
    EXPECT_EQ(Game->Player->X, -30);
    EXPECT_EQ(Game->Player->Y, 455);
}

TEST_F(FormTest, ClosingTheWindowPutsThePointerBack) {
    MakeIntroForm();
    MoveMouse(form->plocha, {50, 60});
    // Destroying the form must pop the blank cursor it pushed and clear both Form1 and Game.
    form.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Form1, nullptr);
    EXPECT_FALSE(Game);
}

TEST(ErrorBox, AddsAFullStopUnlessTheLastCharacterIsNotAboveIt) {
    // A full stop is added only when the last byte compares above '.'. Space, '!', ',', '-' and
    // newline stay as they are, and so does a final '.'. '/', digits, letters and bytes above 127
    // get one. An empty message stays empty.
    const std::pair<std::string, std::string> cases[] = {
        {"File not found", "File not found."},
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"Cannot open file cas3.bmp", "Cannot open file cas3.bmp."},
        {"Done.", "Done."},
        {"Level Completed!!!", "Level Completed!!!"},
        {"ends with a blank ", "ends with a blank "},
        {"a dash-", "a dash-"}, // '-' is just below '.'
        {"a comma,", "a comma,"},
        {"a slash/", "a slash/."}, // '/' is just above '.'
        {"I/O error 5", "I/O error 5."},
        {"new line\n", "new line\n"},
        {"\xE9", "\xE9."}, // bytes above 127 count as above '.'
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(message), shown) << message;
    }
}

TEST_F(FormTest, MissingIntroLevelIsReportedBeforeTheWindowShows) {
    WritePictures();
    bool visibleWhenShown = true;
    // Records whether the window was already visible when the box came up; it must not be.
    onBox = [&](const ShownBox&) { visibleWhenShown = Form1 && Form1->isVisible(); };
    MakeForm();
    // The message arrives with its full stop added, as ErrorBoxText gives it.
    EXPECT_EQ(boxes->shown, (std::vector<ShownBox>{{true, "File not found."}}));
    EXPECT_FALSE(visibleWhenShown);
    form->show();
    EXPECT_TRUE(form->isVisible());
    // The intro stopped inside its level start: both timers off, the counter still at 3.
    ASSERT_TRUE(Game);
    // The intro halts in phase 3 with both timers off, and the title text stays "Kryolana".
    EXPECT_EQ(Game->Phase, 3);
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Start->Enabled());
    EXPECT_EQ(form->Level->text(), "Kryolana");
    EXPECT_EQ(sounds->played, std::vector<std::string>{"ding.wav"});
}

TEST_F(FormTest, ExitEndsTheProgram) {
    MakeIntroForm();
    form->show();
    // Queued with a zero delay so the click happens inside the running loop, just as a user's
    // click would.
    QTimer::singleShot(0, form->Exit, &QPushButton::click);
    // A status of 0 shows the program ended the loop itself rather than through the 30-second net.
    EXPECT_EQ(RunProgramLoop(), 0);
    EXPECT_FALSE(form->isVisible());
    form.reset();
    // Game is cleared only once the form is destroyed, not when the window hides.
    EXPECT_FALSE(Game);
}

TEST_F(FormTest, EnterOrSpaceOnTheFirstFocusEndsTheProgram) {
    // A fresh form is built for each key. The focused widget at start is Exit, so each key acts on
    // Exit.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        MakeIntroForm();
        form->show();
        QTimer::singleShot(0, form.get(), [this, key] {
            QWidget* focused = form->focusWidget();
            // A full press and release is sent, as a real keystroke would be, since a button
            // completes its click on the release.
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QCoreApplication::sendEvent(focused, &press);
            QCoreApplication::sendEvent(focused, &release);
        });
        EXPECT_EQ(RunProgramLoop(), 0);
        EXPECT_FALSE(form->isVisible());
        form.reset();
    }
}

TEST_F(FormTest, CloseBoxEndsTheProgramLikeExit) {
    MakeIntroForm();
    form->show();
    // With the Start timer running, the close box must still end the loop cleanly with 0.
    form->Start->SetEnabled(true); // in the middle of a countdown, say
    QTimer::singleShot(0, form.get(), [this] {
        QCloseEvent closing; // what the window system sends for the close box
        // The close event goes to the native window handle, the same route the window system's
        // close box takes.
        QCoreApplication::sendEvent(form->windowHandle(), &closing);
    });
    EXPECT_EQ(RunProgramLoop(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST(QtBoxes, ShowTheArrowWhileOpenAndThePreviousPointerAfter) {
    // A blank pointer is pushed first, so the test can see that the box replaces it while open and
    // restores it afterwards.
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::CursorShape whileOpen = Qt::BlankCursor;
    // Runs once the box's own modal loop is going. It records what the box shows, then accepts it
    // so Error returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        whileOpen = QGuiApplication::overrideCursor()->shape();
        box->accept();
    });
    // The text gains its full stop before display: "File not found" is shown as "File not found.".
    QtMessageBoxes().Error(GameText({}, "File not found", {}));
    EXPECT_EQ(caption, "Kryolana");
    EXPECT_EQ(text, "File not found.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(whileOpen, Qt::ArrowCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BlankCursor);
    // Pops the test's own blank cursor, so the next test starts with no override.
    QGuiApplication::restoreOverrideCursor();
}
