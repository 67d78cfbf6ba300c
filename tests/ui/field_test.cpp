// The field's way to the screen: paced by the game's clock it is painted once per tick, where
// it changed since, with the clock off every drawing is painted, a drawing left behind
// when the clock stops is painted all the same, and painting the field paints nothing else.

#include "UiFixture.h"
#include "ui/TImage.h"
#include "ui/TTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTimerEvent>

#include <map>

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
    std::map<const QObject*, QRegion> lastRegion;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) {
            ++counts[Watched];
            lastRegion[Watched] = static_cast<QPaintEvent*>(Event)->region();
        }
        return false;
    }
};

template <typename Condition> bool WaitFor(Condition Done) {
    QElapsedTimer clock;
    clock.start();
    while (!Done() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return Done();
}

// Handles every event already waiting, the repaints asked for included.
void Flush() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// A tick as the event loop hands it to the clock. Its id is not the clock's, so the game's
// handler does not run: what follows is the field's own doing.
void Tick(TTimer& Clock) {
    QTimerEvent tick(0);
    QCoreApplication::sendEvent(&Clock, &tick);
}

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override {
        field.resize(FieldSize, FieldSize);
        field.Canvas();
        field.show();
        ASSERT_TRUE(WaitFor([this] { return paints.Of(&field) > 0; }));
        Flush();
        paints.counts.clear();
    }

    void Draw() {
        field.Canvas()->FillRect(0, 0, 10, 10);
        Flush();
    }

    PaintCounter paints;
    TImage field;
    TTimer clock{100'000}; // never ticks by itself while a test runs
};

} // namespace

TEST_F(FieldTest, WhileTheClockRunsDrawingsWaitForItsTick) {
    field.PaceWith(&clock);
    clock.SetEnabled(true);
    Draw();
    Draw();
    Draw();
    EXPECT_EQ(paints.Of(&field), 0);
    Tick(clock);
    Flush();
    EXPECT_EQ(paints.Of(&field), 1);
    Tick(clock); // nothing was drawn since the last tick: nothing to repaint
    Flush();
    EXPECT_EQ(paints.Of(&field), 1);
    Tick(clock);
    field.Canvas()->FillRect(0, 0, 10, 10); // the tick's own drawing, after the tick's event
    Flush();
    EXPECT_EQ(paints.Of(&field), 2);
}

// Most of the field stands still between two ticks: only where it changed is painted again.
TEST_F(FieldTest, ATickRepaintsOnlyWhereTheFieldChanged) {
    field.PaceWith(&clock);
    clock.SetEnabled(true);
    field.Canvas()->FillRect(30, 40, 35, 42);
    field.Canvas()->FillRect(100, 100, 101, 103);
    Tick(clock);
    Flush();
    EXPECT_EQ(paints.Of(&field), 1);
    EXPECT_EQ(paints.lastRegion[&field], QRegion(30, 40, 5, 2) + QRegion(100, 100, 1, 3));
}

TEST_F(FieldTest, WithTheClockOffEveryDrawingIsPainted) {
    field.PaceWith(&clock);
    Draw();
    EXPECT_EQ(paints.Of(&field), 1);
    Draw();
    EXPECT_EQ(paints.Of(&field), 2);
    clock.SetEnabled(true);
    clock.SetEnabled(false);
    Draw();
    EXPECT_EQ(paints.Of(&field), 3);
}

TEST_F(FieldTest, DrawingsLeftWhenTheClockStopsArePaintedThen) {
    field.PaceWith(&clock);
    clock.SetEnabled(true);
    Draw();
    Draw();
    EXPECT_EQ(paints.Of(&field), 0);
    clock.SetEnabled(false); // the way a cleared level stops the clock after the last move
    Flush();
    EXPECT_EQ(paints.Of(&field), 1);
    // Nothing was left after a tick had shown it all.
    clock.SetEnabled(true);
    Draw();
    Tick(clock);
    Flush();
    clock.SetEnabled(false);
    Flush();
    EXPECT_EQ(paints.Of(&field), 2);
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
