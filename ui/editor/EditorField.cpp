// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/EditorField.h"

#include "engine/GameEngine.h"
#include "engine/LevelEditor.h"
#include "ui/Translation.h"

#include <QColor>
#include <QFont>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

namespace {

// How far the heading handle stands from the enemy's centre, and how big it is.
constexpr double HandleReach = 40;
constexpr int HandleRadius = 6;
// Two seconds of the paths of the enemies that are not selected.
constexpr std::size_t OthersPathPoints = 2 * 50 + 1;

// Centre keeps the half pixel: a box at 10,10 that is 21 by 21 has its centre at 20.5,20.5, with
// no rounding.
QPointF Centre(QRect Box) {
    return {Box.x() + Box.width() / 2.0, Box.y() + Box.height() / 2.0};
}

// Heading 0 points up and turns clockwise, because screen y grows downwards. From a centre,
// heading 0 with distance 40 gives an offset of (0,-40), and heading 90 gives (40,0).
QPointF Along(QPointF From, std::int32_t Heading, double Distance) {
    const double radians = Heading * std::numbers::pi / 180;
    return From + QPointF(std::sin(radians) * Distance, -std::cos(radians) * Distance);
}

// Flooring, not truncating, puts a pointer half a pixel left of or above the field at -1 instead
// of 0, so it lies outside the field and off any enemy at the edge.
QPoint FieldPointOf(const QMouseEvent* Event) {
    const QPointF at = Event->position();
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

// This is the inverse of Along. atan2 of (dx, -dy) gives 0 straight up and 90 straight right.
// Straight left gives -90; % keeps the sign of a negative left operand, so the added 360 and
// second modulo turn it into 270.
std::int32_t HeadingTowards(QPointF From, QPointF To) {
    const QPointF d = To - From;
    const double degrees = std::atan2(d.x(), -d.y()) * 180 / std::numbers::pi;
    const auto whole = static_cast<std::int32_t>(std::lround(degrees));
    return (whole % 360 + 360) % 360;
}

void PaintPaths(QPainter& Painter, const std::vector<LevelPreview::Path>& Paths,
                const std::vector<QSize>& Sizes, std::optional<std::size_t> Selected) {
    Painter.save();
    // The others' paths are shorter and fainter, so that many enemies do not hide the one
    // being placed; thin and without smoothing, they cost little to draw however many.
    Painter.setRenderHint(QPainter::Antialiasing, false);
    // One buffer is reused for every path and refilled by centres, so drawing many enemies does
    // not allocate for each.
    std::vector<QPoint> points;
    const auto centres = [&](std::size_t Enemy, std::size_t Length) {
        // Path points are the picture's top-left corner, and half its size moves them to the
        // centre: +10,+10 for a 20 by 20 enemy.
        const QPoint half(Sizes[Enemy].width() / 2, Sizes[Enemy].height() / 2);
        points.clear();
        for (std::size_t i = 0; i < Length; ++i) {
            points.push_back(QPoint((*Paths[Enemy])[i].X, (*Paths[Enemy])[i].Y) + half);
        }
    };
    // A light line in a dark edge reads on any background, from snow to night.
    const QPen edge(QColor(0, 0, 0, 150), 3);
    const QPen line(QColor(235, 235, 235), 1);
    // Only indices present in both Paths and Sizes are drawn. A path of one point shows no
    // movement and is skipped.
    for (std::size_t j = 0; j < Paths.size() && j < Sizes.size(); ++j) {
        if (Selected != j && Paths[j]->size() > 1) {
            // The others show at most OthersPathPoints points; a shorter path is drawn whole.
            centres(j, std::min(Paths[j]->size(), OthersPathPoints));
            Painter.setPen(edge);
            Painter.drawPolyline(points.data(), int(points.size()));
            Painter.setPen(line);
            Painter.drawPolyline(points.data(), int(points.size()));
        }
    }
    // The selected path is drawn after all the others so it lies on top, at its full length and
    // smoothed.
    if (Selected && *Selected < Paths.size() && *Selected < Sizes.size() &&
        Paths[*Selected]->size() > 1) {
        centres(*Selected, Paths[*Selected]->size());
        Painter.setRenderHint(QPainter::Antialiasing);
        // Dark under light shows over any background.
        Painter.setPen(QPen(QColor(0, 0, 0, 110), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.drawPolyline(points.data(), int(points.size()));
        Painter.setPen(QPen(QColor(255, 214, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        Painter.drawPolyline(points.data(), int(points.size()));
    }
    Painter.restore();
}

EditorField::EditorField(QWidget* Parent)
    : QWidget(Parent), canvas_(std::make_unique<TCanvas>(FieldSize, FieldSize)) {
    // A QImage built on the canvas's own bits reads them in place, so what the game draws shows at
    // the next paint. canvas_ is declared before image_, so the image is destroyed first.
    image_ = QImage(reinterpret_cast<const uchar*>(canvas_->Bits()), canvas_->Width(),
                    canvas_->Height(), canvas_->BytesPerLine(), QImage::Format_RGB32);
    // Every change of the canvas schedules a repaint of the field.
    canvas_->OnChange = [this] { update(); };
    setFixedSize(FieldSize, FieldSize);
    // paintEvent fills every pixel it is asked for from the image, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, move events arrive only while a button is held, that is, only during a
    // drag.
    setMouseTracking(false);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::CrossCursor);
}

// Uses the built scene's picture for that enemy where there is one, otherwise the enemySize_
// fallback: 20 by 20 unless SetEnemySize gave another.
QSize EditorField::EnemySize(std::size_t Enemy) const {
    if (preview_ != nullptr && Enemy < preview_->Record().Enemies.size()) {
        if (const TEnemi* enemy = preview_->Record().Enemies[Enemy].get()) {
            return {enemy->Bitmap->Width(), enemy->Bitmap->Height()};
        }
    }
    return enemySize_;
}

// Enemy must be a valid index into the document; the box is the model's position plus the picture
// size.
QRect EditorField::EnemyBox(std::size_t Enemy) const {
    const LevelEnemy& enemy = editor_->Document().Enemies[Enemy];
    return {QPoint(enemy.X, enemy.Y), EnemySize(Enemy)};
}

// There is no handle without an editor or a selection. Otherwise it lies HandleReach from the
// picture's centre along the heading, rounded to whole pixels.
std::optional<QPoint> EditorField::HandleCentre() const {
    if (editor_ == nullptr || !editor_->Selection()) {
        return std::nullopt;
    }
    const std::size_t selected = *editor_->Selection();
    const QPointF at =
        Along(Centre(EnemyBox(selected)), editor_->Document().Enemies[selected].Angle, HandleReach);
    return at.toPoint();
}

// The topmost enemy under the pointer: the one drawn last.
std::optional<std::size_t> EditorField::EnemyAt(QPoint At) const {
    // j-- > 0 counts from size-1 down to 0 and does nothing on an empty list. Searching backwards
    // finds the enemy drawn last first.
    for (std::size_t j = editor_->Document().Enemies.size(); j-- > 0;) {
        if (EnemyBox(j).contains(At)) {
            return j;
        }
    }
    return std::nullopt;
}

void EditorField::paintEvent(QPaintEvent* Event) {
    QPainter painter(this);
    // Only the damaged rectangle is copied from the scene. The overlays follow in this order:
    // paths, red rings, selection frame, handle, degree label, note.
    painter.drawImage(Event->rect(), image_, Event->rect());
    if (editor_ != nullptr) {
        const auto& enemies = editor_->Document().Enemies;
        std::vector<QSize> sizes;
        for (std::size_t j = 0; j < enemies.size(); ++j) {
            sizes.push_back(EnemySize(j));
        }
        PaintPaths(painter, paths_, sizes, editor_->Selection());
        painter.setRenderHint(QPainter::Antialiasing);
        // marked_ may hold indices from an older check, so any past the end are skipped.
        for (const std::size_t j : marked_) {
            if (j < enemies.size()) {
                painter.setPen(QPen(QColor(230, 40, 40), 2));
                painter.setBrush(Qt::NoBrush);
                // The ring stands 4 pixels outside the picture's half width and half height.
                painter.drawEllipse(Centre(EnemyBox(j)), sizes[j].width() / 2.0 + 4,
                                    sizes[j].height() / 2.0 + 4);
            }
        }
        if (const auto selected = editor_->Selection(); selected && *selected < enemies.size()) {
            // The frame sits just outside the picture: dark 3 pixels wide, with a 1-pixel yellow
            // line over it.
            const QRect box = EnemyBox(*selected).adjusted(-2, -2, 1, 1);
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(QColor(0, 0, 0), 3));
            painter.drawRect(box);
            painter.setPen(QPen(QColor(255, 214, 0), 1));
            painter.drawRect(box);
            const QPointF centre = Centre(EnemyBox(*selected));
            // A selection exists here, so HandleCentre has a value.
            const QPointF handle = *HandleCentre();
            painter.setPen(QPen(QColor(255, 214, 0), 2));
            painter.drawLine(centre, handle);
            painter.setPen(QPen(QColor(0, 0, 0), 1));
            painter.setBrush(QColor(255, 214, 0));
            painter.drawEllipse(handle, HandleRadius, HandleRadius);
            if (drag_ == Drag::Turn) {
                QFont font = painter.font();
                font.setPixelSize(14);
                font.setBold(true);
                painter.setFont(font);
                const QString text = QString::number(enemies[*selected].Angle) + QChar(0x00B0);
                // The label sits 10 pixels right of and 22 above the knob, so the pointer dragging
                // it does not cover the number.
                const QRectF label(handle + QPointF(10, -22), QSizeF(50, 20));
                painter.fillRect(label, QColor(0, 0, 0, 170));
                painter.setPen(Qt::white);
                painter.drawText(label, Qt::AlignCenter, text);
            }
        }
    }
    if (!note_.isEmpty()) {
        // An 80-pixel band, centred vertically across the full width, holds the text wrapped
        // within 10-pixel margins.
        const QRect band(0, height() / 2 - 40, width(), 80);
        painter.fillRect(band, QColor(0, 0, 0, 170));
        painter.setPen(Qt::white);
        painter.drawText(band.adjusted(10, 0, -10, 0), Qt::AlignCenter | Qt::TextWordWrap, note_);
    }
}

void EditorField::mousePressEvent(QMouseEvent* Event) {
    Event->accept();
    // A press while a drag is still under way is ignored, so BeginGesture is not called twice
    // before a release.
    if (editor_ == nullptr || !editor_->Editable() || Event->button() != Qt::LeftButton ||
        drag_ != Drag::None) {
        return;
    }
    const QPoint at = FieldPointOf(Event);
    try {
        // The gesture opens before any change, so everything until release is one undo step. A
        // failure ends it at once through Finish.
        editor_->BeginGesture();
        // The handle is tested before the enemies, so the knob wins where it lies over an enemy.
        // It takes presses within 9 pixels of its centre.
        if (const auto handle = HandleCentre();
            handle && QLineF(*handle, at).length() <= HandleRadius + 3) {
            drag_ = Drag::Turn;
            update();
            return;
        }
        if (const auto enemy = EnemyAt(at)) {
            editor_->Select(*enemy);
            // grip_ keeps where in the picture it was pressed, so the enemy does not jump to put
            // its corner under the pointer.
            grip_ = at - EnemyBox(*enemy).topLeft();
            drag_ = Drag::Move;
            emit SelectionChanged();
            return;
        }
        // A new enemy is centred on the pointer: with a 20 by 20 size, a click at 100,100 places
        // it at 90,90. The same grip carries on into the drag.
        grip_ = QPoint(enemySize_.width() / 2, enemySize_.height() / 2);
        editor_->AddEnemy(at.x() - grip_.x(), at.y() - grip_.y(), HitsEarly);
        drag_ = Drag::Move;
        emit Edited();
    } catch (const std::exception& error) {
        Finish();
        emit Refused(FailureText(error));
    }
}

void EditorField::mouseMoveEvent(QMouseEvent* Event) {
    Event->accept();
    if (drag_ == Drag::None || editor_ == nullptr || !editor_->Selection()) {
        return;
    }
    // The pointer may leave the field while the button is held: the enemy stays on it.
    const QPoint at = FieldPointOf(Event);
    // A moved enemy follows the clamped point, between 0 and FieldSize-1. Example: grip 10,10 and
    // pointer at 450,120 clamp to 399,120, so the enemy goes to 389,110. Turning uses the
    // unclamped point, so the heading follows the pointer outside too.
    const QPoint inField(std::clamp(at.x(), 0, FieldSize - 1),
                         std::clamp(at.y(), 0, FieldSize - 1));
    const std::size_t selected = *editor_->Selection();
    try {
        if (drag_ == Drag::Turn) {
            editor_->TurnEnemy(selected, HeadingTowards(Centre(EnemyBox(selected)), at));
        } else {
            editor_->MoveEnemy(selected, inField.x() - grip_.x(), inField.y() - grip_.y());
        }
        emit Edited();
    } catch (const std::exception& error) {
        Finish();
        emit Refused(FailureText(error));
    }
}

void EditorField::mouseReleaseEvent(QMouseEvent* Event) {
    Event->accept();
    // Only the left button's release ends the gesture, matching the only button that starts one.
    if (Event->button() == Qt::LeftButton) {
        Finish();
    }
}

// Closes the editor's gesture and clears the drag. The repaint removes the degree label.
void EditorField::Finish() {
    if (editor_ != nullptr) {
        editor_->EndGesture();
    }
    drag_ = Drag::None;
    update();
}
