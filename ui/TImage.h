// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TCanvas.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

// The playing field on the window: it shows the pixels of the canvas the game draws on, at
// natural size and without copying them, and reports mouse moves in field pixels. While a
// mouse button held down over the field drags outside it, the moves still come here, with
// positions beyond the field's edges.
//
// Every drawing asks for a repaint of the field, so what a mouse move drew is on the screen
// as soon as the event loop is free; the drawings that come before it gets there (a whole
// scene) are shown by one paint.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* Parent = nullptr);

    // The field's surface, 400 by 400 pixels, made on first use and kept as long as the
    // control.
    TCanvas* Canvas();

    // A note shown over the picture, such as the pause's, painted by the field itself and
    // never into the canvas; an empty text shows none.
    void SetNote(const QString& Text);
    const QString& Note() const { return note_; }

signals:
    void MouseMove(int X, int Y);
    // A mouse button went down over the field.
    void Clicked();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;

private:
    std::unique_ptr<TCanvas> canvas_;
    QImage image_; // reads canvas_'s pixels in place
    QString note_;
};
