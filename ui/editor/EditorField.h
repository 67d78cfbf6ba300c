// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/LevelPreview.h"
#include "platform/TCanvas.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class LevelEditor;

// The field of the level editor: the scene as the game draws it (the editor's LevelPreview
// paints onto this field's canvas), and over it the flight paths, the selected enemy with the
// handle that turns it, and a mark on each enemy the check has something to say about.
//
// A click on the field adds an enemy there, centred on the pointer; a press on an enemy
// selects it, and dragging moves it; dragging the selected enemy's handle turns its heading,
// shown in degrees while dragging. Each press to release is one step of undo.
class EditorField : public QWidget {
    Q_OBJECT
public:
    explicit EditorField(QWidget* Parent = nullptr);

    // The surface the scene is drawn on, 400 by 400 pixels.
    TCanvas* Canvas() { return canvas_.get(); }
    // The model edited by mouse (none leaves the field to look at only), and the scene that
    // gives the enemies' picture sizes.
    void SetEditor(LevelEditor* Editor, const LevelPreview* Preview) {
        editor_ = Editor;
        preview_ = Preview;
    }
    // The size of an enemy's picture, where the enemy has none drawn yet.
    void SetEnemySize(QSize Size) { enemySize_ = Size; }
    // What to show over the scene, after the model or the preview changed.
    void ShowPaths(std::vector<LevelPreview::Path> Paths) {
        paths_ = std::move(Paths);
        update();
    }
    void ShowMarked(std::set<std::size_t> Enemies) {
        marked_ = std::move(Enemies);
        update();
    }
    void SetNote(const QString& Text) {
        note_ = Text;
        update();
    }
    const QString& Note() const { return note_; }

    // Whether a new enemy flown so would hit the player's start early; none tells nothing.
    std::function<bool(const LevelEnemy&)> HitsEarly;

    // The centre of the selected enemy's heading handle, in field pixels.
    std::optional<QPoint> HandleCentre() const;

signals:
    // The model changed through the field: an enemy was added, moved or turned.
    void Edited();
    // A press chose another enemy, or none.
    void SelectionChanged();
    // Something the model refused (its message), such as one enemy too many.
    void Refused(const QString& Message);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    enum class Drag { None, Move, Turn };
    QSize EnemySize(std::size_t Enemy) const;
    QRect EnemyBox(std::size_t Enemy) const;
    std::optional<std::size_t> EnemyAt(QPoint At) const;
    void Finish();

    std::unique_ptr<TCanvas> canvas_;
    QImage image_; // shows canvas_'s pixels in place
    LevelEditor* editor_ = nullptr;
    const LevelPreview* preview_ = nullptr;
    QSize enemySize_{20, 20};
    std::vector<LevelPreview::Path> paths_;
    std::set<std::size_t> marked_;
    QString note_;
    Drag drag_ = Drag::None;
    QPoint grip_; // where in the enemy's picture the pointer holds it
};

// Draws the flight paths over the scene: each enemy's path through its picture's centre, the
// selected enemy's brighter. Sizes gives each enemy's picture size.
void PaintPaths(QPainter& Painter, const std::vector<LevelPreview::Path>& Paths,
                const std::vector<QSize>& Sizes, std::optional<std::size_t> Selected);

// A compass heading in whole degrees, 0 to 359, from a point towards another (0 up, 90 right).
std::int32_t HeadingTowards(QPointF From, QPointF To);
