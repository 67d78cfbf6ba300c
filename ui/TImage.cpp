// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TImage.h"

#include "engine/GameEngine.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
    // Moves must arrive with no button held, too: the player follows the bare pointer.
    setMouseTracking(true);
    nextPaint_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late, a whole millisecond in a refresh.
    nextPaint_.setTimerType(Qt::PreciseTimer);
    connect(&nextPaint_, &QTimer::timeout, this, [this] { update(Drawn()); });
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>(FieldSize, FieldSize);
        image_ = QImage(reinterpret_cast<const uchar*>(canvas_->Bits()), canvas_->Width(),
                        canvas_->Height(), canvas_->BytesPerLine(), QImage::Format_RGB32);
        canvas_->OnChange = [this] { CanvasChanged(); };
        // The surface covers the whole field from now on, so nothing under it needs erasing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return canvas_.get();
}

void TImage::SetPaintPace(Clock Now, std::chrono::nanoseconds Interval) {
    now_ = std::move(Now);
    interval_ = Interval;
}

std::chrono::nanoseconds TImage::PaintInterval() const {
    if (interval_ > interval_.zero()) {
        return interval_;
    }
    const QScreen* shown = screen();
    const double hertz = shown ? shown->refreshRate() : 0;
    // A screen that reports no sensible rate is taken for the common 60 Hz.
    return std::chrono::nanoseconds(std::llround(1e9 / (hertz >= 1 ? hertz : 60)));
}

namespace {
// Beyond this many parts drawn apart, the whole field is painted: a game tick of ten enemies
// makes ten, a move of the player one.
constexpr std::size_t MaxDrawnParts = 32;
} // namespace

void TImage::CanvasChanged() {
    const TRect changed = canvas_->ChangedRect();
    if (changed.Empty()) {
        return; // nothing new to show
    }
    const QRect area(changed.Left, changed.Top, changed.Right - changed.Left,
                     changed.Bottom - changed.Top);
    if (!drawn_.empty() && drawn_.back().intersects(area)) {
        drawn_.back() |= area;
    } else if (drawn_.size() < MaxDrawnParts) {
        drawn_.push_back(area);
    } else {
        // A field that is not on the screen is never painted: what it draws meanwhile must
        // not pile up.
        drawn_ = {QRect(0, 0, canvas_->Width(), canvas_->Height())};
    }
    movePending_ = movePending_ || inMove_;
    // A scene is dozens of drawings: once a paint waits that no drawing of this kind could
    // bring forward, the rest of them need no clock.
    if (nextPaint_.isActive() && (paintSuitsMoves_ || !inMove_)) {
        return;
    }
    // A move's drawing waits only for the move shown last; any other drawing (a game tick's)
    // waits for whatever was shown last, so that under a stream of moves the ticks ride along
    // with them, while a lone move after a tick is still shown at once.
    const auto& last = inMove_ ? lastMovePaint_ : lastPaint_;
    const auto interval = PaintInterval();
    const auto now = now_();
    if (!last || now - *last >= interval) {
        update(Drawn()); // all that waits, so that the paint counts as showing everything
        return;
    }
    const auto due = *last + interval;
    if (!nextPaint_.isActive() || due < paintDue_) {
        paintDue_ = due;
        paintSuitsMoves_ = false;
        // Qt's timers count whole milliseconds: the nearest one keeps both a move's wait and
        // the time between two paints within half a millisecond of a refresh.
        nextPaint_.start(std::chrono::round<std::chrono::milliseconds>(due - now));
    }
    paintSuitsMoves_ = paintSuitsMoves_ || inMove_;
}

QRegion TImage::Drawn() const {
    QRegion drawn;
    for (const QRect& part : drawn_) {
        drawn += part;
    }
    return drawn;
}

void TImage::SetNote(const QString& Text) {
    if (Text != note_) {
        note_ = Text;
        update();
    }
}

void TImage::paintEvent(QPaintEvent* Event) {
    if (!canvas_) {
        return; // an empty image control shows the window behind it
    }
    const QRegion area = Event->region() & QRect(0, 0, canvas_->Width(), canvas_->Height());
    if (!drawn_.empty() && (Drawn() - area).isEmpty()) {
        // Everything drawn is shown now: a paint still waiting would show nothing new.
        drawn_.clear();
        lastPaint_ = now_();
        if (movePending_) {
            lastMovePaint_ = lastPaint_;
            movePending_ = false;
        }
        nextPaint_.stop();
    }
    QPainter painter(this);
    // On a dense screen the painter scales the 400 by 400 logical rectangle; without
    // smooth transformation each field pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& part : area) {
        painter.drawImage(part, image_, part);
    }
    if (!note_.isEmpty()) {
        // A dark band across the middle keeps the note readable over any scene; a long note
        // wraps, and the band grows to hold its lines.
        QFont font = painter.font();
        font.setPixelSize(24);
        font.setBold(true);
        painter.setFont(font);
        constexpr int Margin = 12;
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        const QRect room(Margin, 0, canvas_->Width() - 2 * Margin, canvas_->Height());
        const int height =
            std::max(60, painter.boundingRect(room, flags, note_).height() + 2 * Margin);
        const QRect band(0, (canvas_->Height() - height) / 2, canvas_->Width(), height);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(Margin, 0, -Margin, 0), flags, note_);
    }
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    inMove_ = true; // what the handlers draw now is this move's
    emit MouseMove(int(std::floor(at.x())), int(std::floor(at.y())));
    inMove_ = false;
    Event->accept();
}

void TImage::mousePressEvent(QMouseEvent* Event) {
    emit Clicked();
    Event->accept();
}
