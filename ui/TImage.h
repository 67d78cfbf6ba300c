#pragma once

#include "platform/TCanvas.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>

class TTimer;

// The playing field on the window: it shows the pixels of the canvas the game draws on, at
// natural size and without copying them, and reports mouse moves in field pixels. While a
// mouse button held down over the field drags outside it, the moves still come here, with
// positions beyond the field's edges.
//
// The game draws the whole scene on every tick of its clock and on every mouse move, which
// come far more often than the screen can use. Paced by the clock, the field reaches the
// screen once per tick, with whatever was drawn since, and only where it changed; only while
// the clock is off does each drawing ask for a repaint of its own.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* Parent = nullptr);

    // The field's surface, 400 by 400 pixels, made on first use and kept as long as the
    // control; every drawing on it is shown by a repaint of the field alone.
    TCanvas* Canvas();

    // From now on, while Clock is on, drawings wait for its next tick to be shown; those that
    // no tick came to show are shown when the clock is switched off.
    void PaceWith(TTimer* Clock);

signals:
    void MouseMove(int X, int Y);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CanvasChanged();
    // Repaints the places of the field that changed since they were last shown.
    void ShowChanges();

    std::unique_ptr<TCanvas> canvas_;
    QImage image_; // reads canvas_'s pixels in place
    QPointer<TTimer> clock_;
    QMetaObject::Connection clockOff_;
    bool waiting_ = false;   // drawn on since the field was last painted whole
    bool showAsked_ = false; // a tick's ShowChanges is on its way
};
