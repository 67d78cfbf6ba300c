// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error box never locks the player out: the real box opens at once whatever its text, fits
// on the screen and keeps its button off the field. (How often the flow shows a failure is
// tested without a window, in tests/engine.)

#include "tests/ui/UiFixture.h"
#include "ui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace {

class ErrorBoxTest : public FormTest {
protected:
    // An intro without enemies, and level 1 whose enemy's speed fails every tick.
    void MakeGame() {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {});
        WriteLevel("level1.txt", "back1.bmp", 1, {{24, 40, 90, 2147483647}});
        MakeForm();
    }
};

} // namespace

TEST(DisplayText, KeepsOrdinaryTextsAndShortensLongOnes) {
    const std::string ordinaryTexts[] = {
        "Range check error.",
        "Cannot open file " + std::string(200, 'n') + ".",
        "Podarilo sa ti prejst vsetky levely\nTymto ti gratulujem\nTvoje skore je:42",
        "Cannot open file a<b>c.bmp.",
    };
    for (const std::string& ordinary : ordinaryTexts) {
        EXPECT_EQ(DisplayText(ordinary).toStdString(), ordinary);
    }

    const std::string name(1 << 20, 'n');
    const std::string longText = "Cannot open file x" + name + "y.";
    EXPECT_EQ(DisplayText(longText).toStdString(),
              longText.substr(0, 150) + " ... " + longText.substr(longText.size() - 150));

    std::string manyLines;
    for (int line = 1; line <= 40; ++line) {
        manyLines += std::to_string(line) + "\n";
    }
    EXPECT_EQ(DisplayText(manyLines).toStdString(),
              "1\n2\n3\n4\n5\n6\n7\n...\n35\n36\n37\n38\n39\n40\n");
}

namespace {

struct OpenBox {
    QString text;
    QRect frame;
    QRect button;
    Qt::WindowModality modality = Qt::NonModal;
};

// Shows Text in the real error box, keeping clear of Field, and reports the box as it opened.
OpenBox ShowRealError(const QWidget* Field, const std::string& Text) {
    OpenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen = {box->text(), box->frameGeometry(), QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
                box->windowModality()};
        box->accept();
    });
    QtMessageBoxes(Field).Error(GameText({}, Text, {}));
    return seen;
}

} // namespace

TEST_F(ErrorBoxTest, TheRealBoxFitsOnTheScreenWithItsButtonOffTheField) {
    MakeGame();
    form->show();
    const QRect screen = form->screen()->availableGeometry();
    const QRect field(form->plocha->mapToGlobal(QPoint(0, 0)), form->plocha->size());
    const std::string blanks = "Cannot open file a.bmp" + std::string(1 << 20, ' ') + ".";
    const std::string longName = "Cannot open file " + std::string(1 << 20, 'n') + ".";
    std::string manyLines;
    for (int line = 0; line < 5000; ++line) {
        manyLines += "line\n";
    }
    for (const std::string& text :
         {std::string("Range check error."), blanks, longName, manyLines}) {
        SCOPED_TRACE(text.substr(0, 30));
        const OpenBox box = ShowRealError(form->plocha, text);
        EXPECT_EQ(box.text, DisplayText(text));
        EXPECT_EQ(box.modality, Qt::ApplicationModal);
        EXPECT_TRUE(screen.contains(box.frame))
            << "screen " << screen.width() << "x" << screen.height() << ", box "
            << box.frame.width() << "x" << box.frame.height();
        EXPECT_TRUE(screen.contains(box.button));
        EXPECT_FALSE(field.intersects(box.button));
    }
}

// A window frame cuts a title it has no room for ("K...a"): a box of a short text is wide
// enough for its title beside the frame's icon and buttons.
TEST_F(ErrorBoxTest, AShortMessageLeavesRoomForItsTitle) {
    MakeGame();
    form->show();
    int width = 0;
    QString title;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        title = box->windowTitle();
        box->accept();
    });
    QtMessageBoxes(form->plocha).Message({"OK"});
    EXPECT_EQ(title, QStringLiteral("Kryolana"));
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 150);
}
