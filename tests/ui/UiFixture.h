// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests share: small level files and pictures of our own, and a window
// playing the set in a fresh folder, its sound cues recorded and its boxes answered by the
// test.

#include "engine/LevelSet.h"
#include "tests/support/FlowStandIns.h"
#include "tests/support/GameFiles.h"
#include "tests/support/TempDir.h"
#include "ui/unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Processes events until Done holds, or gives up after a generous while.
template <typename Condition> bool WaitFor(Condition Done) {
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > 10000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// A mouse move delivered at once, as the window system would deliver it.
inline void MoveMouse(QWidget* Widget, QPoint At, Qt::MouseButtons Buttons = Qt::NoButton) {
    QMouseEvent event(QEvent::MouseMove, QPointF(At), Widget->mapToGlobal(QPointF(At)),
                      Qt::NoButton, Buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(Widget, &event);
}

// A window playing the set in a fresh folder, holding the files the test wrote there before
// MakeForm. Its title names that set, as for any set the player chose.
class FormTest : public ::testing::Test {
protected:
    void MakeForm() {
        auto recorder = std::make_unique<RecordingSounds>();
        auto answerer = std::make_unique<ScriptedBoxes>();
        sounds = recorder.get();
        boxes = answerer.get();
        boxes->whileOpen = [this](const ShownBox& Box) {
            if (onBox) {
                onBox(Box);
            }
        };
        form = std::make_unique<TForm1>(LevelSet(dir.Path().string()), std::move(recorder),
                                        std::move(answerer));
    }

    // The game's files of the tests, written into the set's folder by bare name.
    void WritePictures() const { ::WritePictures(dir.Path()); }
    void WriteLevel(const std::string& Name, const std::string& Background, int Foods,
                    const std::vector<EnemyLine>& Enemies) const {
        ::WriteLevel((dir.Path() / Name).string(), Background, Foods, Enemies);
    }
    void Remove(const std::string& Name) const { std::filesystem::remove(dir.Path() / Name); }
    // The title of a window playing this set.
    QString SetTitle() const {
        return QStringLiteral("Kryolana - ") +
               QString::fromStdString(dir.Path().filename().string());
    }

    // An intro with one enemy flying right from (10, 10) at 5 pixels a tick.
    void MakeIntroForm() {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {{10, 10, 90, 5}});
        MakeForm();
    }

    TempDir dir{TempDir::Aside{}};
    RecordingSounds* sounds = nullptr;
    ScriptedBoxes* boxes = nullptr;
    std::function<void(const ShownBox&)> onBox;
    std::unique_ptr<TForm1> form;
};
