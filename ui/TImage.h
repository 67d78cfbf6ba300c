#pragma once

#include "platform/TCanvas.h"

#include <QImage>
#include <QWidget>

#include <memory>

// The playing field on the window: it shows the pixels of the canvas the game draws on, at
// natural size and without copying them, and reports mouse moves in field pixels. While a
// mouse button held down over the field drags outside it, the moves still come here, with
// positions beyond the field's edges.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* Parent = nullptr);

    // The field's surface, 400 by 400 pixels, made on first use and kept as long as the
    // control; every drawing on it asks for a repaint of the field alone.
    TCanvas* Canvas();

signals:
    void MouseMove(int X, int Y);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
    QImage image_; // reads canvas_'s pixels in place
};
