// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field's way to the screen: a drawing is shown as soon as the event loop is free, the
// drawings made before then by one paint, with the canvas's own pixels, but at most once per
// refresh under a stream of moves, and never without the last one; and painting the field
// paints nothing else.

#include "tests/ui/UiFixture.h"
#include "ui/TImage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>

#include <chrono>
#include <map>
#include <vector>

namespace {

// Counts the paint events that each widget of the application receives.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int Of(const QObject* Widget) const {
        const auto found = counts.find(Widget);
        return found == counts.end() ? 0 : found->second;
    }

    std::map<const QObject*, int> counts;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            ++counts[Watched];
        }
        return false;
    }
};

// Handles every event already waiting, the repaints asked for included.
void Flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// What the field showed at each of its paints: the colour of the canvas's top-left pixel, and
// the part of the field painted.
class PaintLog : public QObject {
public:
    explicit PaintLog(TImage& Field) : field_(Field) { Field.installEventFilter(this); }

    std::vector<TColor> shown;
    std::vector<QRegion> painted;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            shown.push_back(field_.Canvas()->Pixels(0, 0));
            painted.push_back(static_cast<QPaintEvent*>(Event)->region());
        }
        return false;
    }

private:
    TImage& field_;
};

// The field on a clock of the test's own, which stands still until the test moves it on, and
// a refresh of Refresh; a mouse move paints its own colour into the top-left corner.
class FieldTest : public ::testing::Test {
protected:
    static constexpr milliseconds Refresh{40};

    void SetUp() override {
        field.resize(FieldSize, FieldSize);
        field.SetPaintPace([this] { return now; }, Refresh);
        field.Canvas();
        QObject::connect(&field, &TImage::MouseMove, [this](int X, int) { Draw(TColor(X)); });
        field.show();
        ASSERT_TRUE(WaitFor([this] { return paints.Of(&field) > 0; }));
        Flush();
        paints.counts.clear();
        log.shown.clear();
        log.painted.clear();
        now += Refresh; // a quiet refresh since the first paint
    }

    // What a game tick does: a drawing that is no mouse move's.
    void Draw(TColor Colour) {
        canvas.Brush.Color = Colour;
        canvas.FillRect(0, 0, 10, 10);
    }

    void Move(int Colour) { MoveMouse(&field, QPoint(Colour, 100)); }

    // Lets the event loop run for Refreshes of the test's refresh, its clock standing still.
    void RunFor(int Refreshes) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < Refreshes * Refresh.count()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    Clock::time_point now = Clock::time_point() + std::chrono::hours(1);
    PaintCounter paints;
    TImage field;
    TCanvas& canvas = *field.Canvas();
    PaintLog log{field};
};

} // namespace

// A mouse move draws a whole scene, many operations: they reach the screen together, as soon
// as the event loop is free, and what is painted is the canvas's latest drawing.
TEST_F(FieldTest, TheDrawingsBeforeTheEventLoopIsFreeAreShownByOnePaint) {
    const TColor last = 0x0050A0F0;
    for (TColor colour : {0x00102030u, 0x00203040u, last}) {
        canvas.Brush.Color = colour;
        canvas.FillRect(30, 40, 60, 70);
    }
    EXPECT_EQ(paints.Of(&field), 0);
    Flush();
    EXPECT_EQ(paints.Of(&field), 1);
    Flush();
    EXPECT_EQ(paints.Of(&field), 1); // nothing drawn since: nothing painted
    now += Refresh;
    Draw(clWhite);
    Flush();
    EXPECT_EQ(paints.Of(&field), 2); // a refresh after the last paint: shown at once

    const QImage shown = field.grab().toImage();
    EXPECT_EQ(shown.pixel(45, 55), ToPixel(last));
    EXPECT_EQ(shown.pixel(29, 55), ToPixel(clWhite));
}

// A gaming mouse sends a move every millisecond or two: the first is shown at once, the rest
// of the refresh by one paint at its end, with the last move's drawing; then nothing more.
TEST_F(FieldTest, AStreamOfMovesIsPaintedOncePerRefreshAndItsLastMoveIsShown) {
    Move(1);
    Flush();
    EXPECT_EQ(log.shown, std::vector<TColor>{1});
    for (int colour = 2; colour <= 9; ++colour) {
        now += milliseconds(2);
        Move(colour);
        Flush();
    }
    EXPECT_EQ(log.shown, std::vector<TColor>{1}); // within the refresh: nothing painted yet
    ASSERT_TRUE(WaitFor([this] { return log.shown.size() == 2; }));
    EXPECT_EQ(log.shown.back(), TColor(9));
    RunFor(3);
    EXPECT_EQ(log.shown.size(), 2u); // nothing drawn since

    // The stream goes on after that paint: the same again, from the paint's moment.
    now += milliseconds(1);
    Move(10);
    Flush();
    EXPECT_EQ(log.shown.size(), 2u);
    ASSERT_TRUE(WaitFor([this] { return log.shown.size() == 3; }));
    EXPECT_EQ(log.shown.back(), TColor(10));
}

// The game ticks 50 times a second: a lone move right after a tick's paint is not held back
// by it, while a tick right after a move's paint waits for the refresh to end.
TEST_F(FieldTest, AMoveIsNotHeldBackByATicksPaintButATickWaitsForTheRefresh) {
    Draw(TColor(1));
    Flush();
    EXPECT_EQ(log.shown, std::vector<TColor>{1});
    now += milliseconds(3);
    Move(2);
    Flush();
    EXPECT_EQ(log.shown, (std::vector<TColor>{1, 2}));
    now += milliseconds(3);
    Draw(TColor(3));
    Flush();
    EXPECT_EQ(log.shown.size(), 2u);
    ASSERT_TRUE(WaitFor([this] { return log.shown.size() == 3; }));
    EXPECT_EQ(log.shown.back(), TColor(3));
}

// A paint that shows everything, such as the pause note's, leaves no paint waiting.
TEST_F(FieldTest, APaintForAnotherReasonTakesTheWaitingDrawingAlong) {
    Move(1);
    Flush();
    now += milliseconds(1);
    Move(2);
    field.SetNote("Paused");
    Flush();
    EXPECT_EQ(log.shown, (std::vector<TColor>{1, 2}));
    RunFor(3);
    EXPECT_EQ(log.shown.size(), 2u);
}

// A paint covers the parts drawn since the last one and no more: those drawn at once, or
// all those drawn while the paint waited for its refresh; the screen shows every one.
TEST_F(FieldTest, APaintCoversWhatWasDrawnSinceTheLastOne) {
    const auto fill = [this](const QRect& Area, TColor Colour) {
        canvas.Brush.Color = Colour;
        canvas.FillRect(Area.left(), Area.top(), Area.right() + 1, Area.bottom() + 1);
    };
    const QRect player(100, 100, 20, 20);
    const QRect enemy(300, 250, 16, 16);
    fill(player, 0x00102030);
    fill(enemy, 0x00203040);
    Flush();
    ASSERT_EQ(log.painted.size(), 1u);
    EXPECT_EQ(log.painted[0], QRegion(player) + enemy);

    const QRect step(104, 100, 20, 20);
    const QRect food(10, 380, 8, 8);
    now += milliseconds(2); // within the refresh: painted at its end, both together
    fill(step, 0x00304050);
    fill(food, 0x00405060);
    Flush();
    EXPECT_EQ(log.painted.size(), 1u);
    ASSERT_TRUE(WaitFor([this] { return log.painted.size() == 2; }));
    EXPECT_EQ(log.painted[1], QRegion(step) + food);

    const QImage shown = field.grab().toImage();
    EXPECT_EQ(shown.pixel(110, 110), ToPixel(0x00304050));
    EXPECT_EQ(shown.pixel(310, 260), ToPixel(0x00203040));
    EXPECT_EQ(shown.pixel(12, 382), ToPixel(0x00405060));
    EXPECT_EQ(shown.pixel(200, 30), ToPixel(clWhite));
}

// Drawings across each other are painted as one rectangle around both; that paint shows all
// that was drawn, so the next drawing within the refresh waits for it to end.
TEST_F(FieldTest, APaintOfDrawingsAcrossEachOtherStillPacesTheNext) {
    canvas.Brush.Color = 0x00102030;
    canvas.FillRect(0, 0, 40, 10);
    canvas.FillRect(0, 0, 10, 40);
    Flush();
    ASSERT_EQ(log.painted.size(), 1u);
    EXPECT_EQ(log.painted[0], QRegion(0, 0, 40, 40));
    now += milliseconds(2);
    Draw(TColor(7));
    Flush();
    EXPECT_EQ(log.painted.size(), 1u);
    ASSERT_TRUE(WaitFor([this] { return log.painted.size() == 2; }));
    EXPECT_EQ(log.shown.back(), TColor(7));
}

// However many drawings wait for a paint, or are made while the field is hidden and never
// painted, they are kept as no more than a few parts: past that, the whole field.
TEST_F(FieldTest, ManyDrawingsApartArePaintedAsTheWholeField) {
    const QRect whole(0, 0, FieldSize, FieldSize);
    now += milliseconds(2);
    Draw(TColor(1)); // waits for the refresh to end
    for (int i = 0; i < 200; ++i) {
        canvas.Brush.Color = TColor(i);
        canvas.FillRect(20 * (i % 20), 20 * (i / 20), 20 * (i % 20) + 5, 20 * (i / 20) + 5);
    }
    ASSERT_TRUE(WaitFor([this] { return log.painted.size() == 1; }));
    EXPECT_EQ(log.painted[0], QRegion(whole));

    field.hide();
    for (int i = 0; i < 100000; ++i) {
        canvas.Brush.Color = TColor(i);
        canvas.FillRect(i % 397, i % 389, i % 397 + 3, i % 389 + 3);
    }
    field.show();
    ASSERT_TRUE(WaitFor([this] { return log.painted.size() == 2; }));
    EXPECT_EQ(log.painted[1], QRegion(whole));
}

TEST_F(FormTest, PaintingTheFieldPaintsNothingElseOfTheWindow) {
    MakeIntroForm();
    PaintCounter paints;
    form->show();
    ASSERT_TRUE(WaitFor([&] { return paints.Of(form->plocha) > 0; }));
    Flush();
    paints.counts.clear();
    form->plocha->update();
    Flush();
    EXPECT_GE(paints.Of(form->plocha), 1);
    for (const auto& [widget, count] : paints.counts) {
        EXPECT_EQ(widget, form->plocha) << widget->objectName().toStdString() << " painted";
    }
}
