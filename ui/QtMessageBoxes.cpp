// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtMessageBoxes.h"

#include "platform/Errors.h"
#include "ui/Translation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Room left between the field and the box, and for a window frame the system may add.
constexpr int Gap = 16;
constexpr int FrameAllowance = 32;
// What a window frame's title bar takes beside the title: the icon and three buttons.
constexpr int TitleFrameRoom = 160;

// Where a box of size Box goes to keep clear of Avoid on Screen: the first of the places below,
// beside or above Avoid (centred on it along the other axis, kept on the screen) where the
// whole box is clear of Avoid; on a screen too small for that, the first where at least the
// button, at Button within the box, is clear of it.
QPoint PlaceClearOf(const QRect& Avoid, QSize Box, QRect Button, const QRect& Screen) {
    Box += QSize(FrameAllowance, FrameAllowance);
    Button.adjust(0, 0, FrameAllowance, FrameAllowance);
    const int centreX = Avoid.center().x() - Box.width() / 2;
    const int centreY = Avoid.center().y() - Box.height() / 2;
    const auto onScreen = [&](QPoint At) {
        const int maxX = std::max(Screen.left(), Screen.right() + 1 - Box.width());
        const int maxY = std::max(Screen.top(), Screen.bottom() + 1 - Box.height());
        return QPoint(std::clamp(At.x(), Screen.left(), maxX),
                      std::clamp(At.y(), Screen.top(), maxY));
    };
    const std::array<QPoint, 4> places = {
        onScreen(QPoint(centreX, Avoid.bottom() + 1 + Gap)),
        onScreen(QPoint(Avoid.right() + 1 + Gap, centreY)),
        onScreen(QPoint(Avoid.left() - Gap - Box.width(), centreY)),
        onScreen(QPoint(centreX, Avoid.top() - Gap - Box.height())),
    };
    for (const QPoint& at : places) {
        if (!QRect(at, Box).intersects(Avoid)) {
            return at;
        }
    }
    for (const QPoint& at : places) {
        if (!Button.translated(at).intersects(Avoid)) {
            return at;
        }
    }
    return places[0];
}

class Box : public QMessageBox {
public:
    Box(QMessageBox::Icon Icon, const QString& Text, const QWidget* KeepClear)
        : QMessageBox(Icon, QString::fromLatin1(ApplicationTitle), Text, QMessageBox::Ok),
          keepClear_(KeepClear) {
        // The game's texts are plain: a "<" in a file name must not turn the text into markup.
        setTextFormat(Qt::PlainText);
        setWindowModality(Qt::ApplicationModal);
        // A short text makes a box so narrow that the frame cuts its title to "K...a": the
        // title, with room for the frame's icon and buttons, sets the least width.
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                  .horizontalAdvance(windowTitle());
            grid->addItem(new QSpacerItem(title + TitleFrameRoom, 0, QSizePolicy::Minimum,
                                          QSizePolicy::Fixed),
                          grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

protected:
    // The box has its size only now; placing it here puts it there before it shows.
    void showEvent(QShowEvent* Event) override {
        QMessageBox::showEvent(Event);
        if (!keepClear_ || !keepClear_->isVisible() || Event->spontaneous()) {
            return;
        }
        const QRect screen = keepClear_->screen()->availableGeometry();
        // On a small screen Qt lets a long text take the whole width, frame not counted.
        if (width() > screen.width() - FrameAllowance) {
            const int narrower = screen.width() - FrameAllowance;
            setFixedSize(narrower, layout()->hasHeightForWidth()
                                       ? layout()->totalHeightForWidth(narrower)
                                       : height());
        }
        layout()->activate();
        const QRect field(keepClear_->mapToGlobal(QPoint(0, 0)), keepClear_->size());
        const QAbstractButton* ok = button(QMessageBox::Ok);
        const QRect okInBox(ok->mapTo(this, QPoint(0, 0)), ok->size());
        move(PlaceClearOf(field, size(), okInBox, screen));
    }

private:
    const QWidget* keepClear_;
};

void ShowBox(QMessageBox::Icon Icon, const QString& Text, const QWidget* KeepClear) {
    Box box(Icon, Text, KeepClear);
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    box.exec();
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

QString DisplayText(const std::string& Text) {
    // Shortened before it is converted, so a text of any length costs no more than a copy.
    const std::string shortened = Text.size() <= MaxShownCharacters
                                      ? Text
                                      : Text.substr(0, ShownEndCharacters) + " ... " +
                                            Text.substr(Text.size() - ShownEndCharacters);
    QStringList lines = QString::fromLocal8Bit(shortened).split(QLatin1Char('\n'));
    if (lines.size() > MaxShownLines) {
        const qsizetype keep = MaxShownLines / 2;
        lines = lines.first(keep) + QStringList{QStringLiteral("...")} + lines.last(keep);
    }
    return lines.join(QLatin1Char('\n'));
}

void QtMessageBoxes::Message(const GameText& Text) {
    ShowBox(QMessageBox::NoIcon, FlowText(Text), nullptr);
}

void QtMessageBoxes::Error(const GameText& Text) {
    // The full stop follows the words as the player reads them, which may end otherwise.
    ShowBox(QMessageBox::Critical,
            DisplayText(ErrorBoxText(FlowText(Text).toLocal8Bit().toStdString())), keepClear_);
}
