// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TImage.h"

#include "engine/GameEngine.h"

#include <QColor>
#include <QFont>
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
        canvas_->OnChange = [this] { update(); };
        // The surface covers the whole field from now on, so nothing under it needs erasing.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return canvas_.get();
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
    QPainter painter(this);
    // On a dense screen the painter scales the 400 by 400 logical rectangle; without
    // smooth transformation each field pixel becomes a sharp block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = Event->rect() & QRect(0, 0, canvas_->Width(), canvas_->Height());
    painter.drawImage(area, image_, area);
    if (!note_.isEmpty()) {
        // A dark band across the middle keeps the note readable over any scene.
        const QRect band(0, canvas_->Height() / 2 - 30, canvas_->Width(), 60);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        QFont font = painter.font();
        font.setPixelSize(24);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(band, Qt::AlignCenter, note_);
    }
}

void TImage::mouseMoveEvent(QMouseEvent* Event) {
    const QPointF at = Event->position();
    emit MouseMove(int(std::floor(at.x())), int(std::floor(at.y())));
    Event->accept();
}

void TImage::mousePressEvent(QMouseEvent* Event) {
    emit Clicked();
    Event->accept();
}
