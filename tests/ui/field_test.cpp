// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The field's way to the screen: every drawing is shown as soon as the event loop is free,
// the drawings made before then by one paint, with the canvas's own pixels; and painting the
// field paints nothing else.

#include "tests/ui/UiFixture.h"
#include "ui/TImage.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>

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
};

} // namespace

// A mouse move draws a whole scene, many operations: they reach the screen together, as soon
// as the event loop is free, and what is painted is the canvas's latest drawing.
TEST_F(FieldTest, TheDrawingsBeforeTheEventLoopIsFreeAreShownByOnePaint) {
    TCanvas& canvas = *field.Canvas();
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
    Draw();
    EXPECT_EQ(paints.Of(&field), 2);

    const QImage shown = field.grab().toImage();
    EXPECT_EQ(shown.pixel(45, 55), ToPixel(last));
    EXPECT_EQ(shown.pixel(29, 55), ToPixel(clWhite));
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
