#include "TImage.h"

#include "TTimer.h"
#include "engine/GameEngine.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

TImage::TImage(QWidget* Parent) : QWidget(Parent) {
    // Moves must arrive with no button held, too: the player follows the bare pointer.
    setMouseTracking(true);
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

void TImage::PaceWith(TTimer* Clock) {
    if (clock_) {
        clock_->removeEventFilter(this);
        disconnect(clockOff_);
    }
    clock_ = Clock;
    if (clock_) {
        clock_->installEventFilter(this);
        clockOff_ = connect(clock_, &TTimer::SwitchedOff, this, [this] {
            if (waiting_) {
                ShowChanges();
            }
        });
    }
}

void TImage::CanvasChanged() {
    if (clock_ && clock_->Enabled()) {
        waiting_ = true;
        return;
    }
    update();
}

bool TImage::eventFilter(QObject* Watched, QEvent* Event) {
    // A tick of the clock: once the tick has been handled, its own drawing included, the
    // field shows every drawing since the last one.
    if (Watched == clock_ && Event->type() == QEvent::Timer && !showAsked_) {
        showAsked_ = true;
        QMetaObject::invokeMethod(
            this, [this] { ShowChanges(); }, Qt::QueuedConnection);
    }
    return false;
}

void TImage::ShowChanges() {
    showAsked_ = false;
    waiting_ = false;
    if (!canvas_) {
        return;
    }
    // Only the places that changed are painted again: most of the field stands still.
    QRegion changed;
    for (const TCanvas::Rect& area : canvas_->TakeChanges()) {
        changed += QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top);
    }
    if (!changed.isEmpty()) {
        update(changed);
    }
}

void TImage::paintEvent(QPaintEvent* Event) {
    if (!canvas_) {
        return; // an empty image control shows the window behind it
    }
    if (Event->rect().contains(rect())) {
        waiting_ = false;       // everything drawn so far is shown now
        canvas_->TakeChanges(); // and needs no repaint of its own
    }
    canvas_->Bits(); // draws what the engine has asked for since the last frame
    QPainter painter(this);
    // On a dense screen the painter scales the 400 by 400 logical rectangle; without
    // smooth transformation each field pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect field(0, 0, canvas_->Width(), canvas_->Height());
    for (const QRect& part : Event->region()) {
        const QRect area = part & field;
        painter.drawImage(area, image_, area);
    }
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    emit MouseMove(int(std::floor(at.x())), int(std::floor(at.y())));
    Event->accept();
}
