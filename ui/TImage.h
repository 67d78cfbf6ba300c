// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCanvas.h"

#include <QImage>
#include <QRegion>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The playing field on the window: it shows the pixels of the canvas the game draws on, at
// natural size and without copying them, and reports mouse moves in field pixels. While a
// mouse button held down over the field drags outside it, the moves still come here, with
// positions beyond the field's edges.
//
// Every drawing changes the canvas at once, but the screen shows at most one picture per
// refresh, and a gaming mouse sends 500 to 1000 moves a second: a field painted for each of
// them would be painted mostly for nobody. So a drawing is shown as soon as the event loop
// is free, by one paint with every drawing made until then (a whole scene), unless the field
// was painted within the last refresh of the screen its window is on: then it is shown when
// that refresh is over, by one paint with the latest drawing. A move's drawing counts only
// the paints that showed a move, so that a lone move is never held back by a game tick's
// paint just before it; under a stream of moves the ticks' drawings ride along with them,
// and the field is painted at most once per refresh. A paint covers only the parts of the
// field drawn since the last one: a step of the player is a few pixels, not the whole field.
class TImage : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit TImage(QWidget* Parent = nullptr);

    // The field's surface, 400 by 400 pixels, made on first use and kept as long as the
    // control.
    TCanvas* Canvas();

    // A note shown over the picture, such as the pause's, painted by the field itself and
    // never into the canvas; an empty text shows none.
    void SetNote(const QString& Text);
    const QString& Note() const { return note_; }

    // The clock that times the paints, and the least time between two of them; a zero
    // interval means one refresh of the window's screen. For tests: the steady clock and the
    // screen's refresh otherwise.
    void SetPaintPace(Clock Now, std::chrono::nanoseconds Interval);

signals:
    void MouseMove(int X, int Y);
    // A mouse button went down over the field.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    void CanvasChanged();
    QRegion Drawn() const;
    std::chrono::nanoseconds PaintInterval() const;

    std::unique_ptr<TCanvas> canvas_;
    QImage image_; // reads canvas_'s pixels in place
    // The parts of the canvas drawn since they were last painted. Most drawings of a scene
    // fall within or across the one before (a sprite over the place repainted under it, the
    // player's next step): those widen the last part, which keeps the list a few parts long
    // where a region would be joined with every drawing, hundreds of times a refresh.
    std::vector<QRect> drawn_;
    QString note_;
    Clock now_ = [] { return std::chrono::steady_clock::now(); };
    std::chrono::nanoseconds interval_{0};
    // The last paints of the whole field, and of the whole field with a move's drawing.
    std::optional<std::chrono::steady_clock::time_point> lastPaint_;
    std::optional<std::chrono::steady_clock::time_point> lastMovePaint_;
    bool inMove_ = false;      // a mouse move's handlers are drawing
    bool movePending_ = false; // a move's drawing waits for its paint
    QTimer nextPaint_;         // runs while a drawing waits for its refresh to end
    std::chrono::steady_clock::time_point paintDue_; // when nextPaint_ fires
    bool paintSuitsMoves_ = false; // it is as early as a move's drawing may be shown
};
