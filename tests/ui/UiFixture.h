// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window's tests share: a recorder of sound cues, boxes answered by the test, small
// level files and pictures of our own, and a window made in a fresh working folder.

#include "platform/TColor.h"
#include "tests/support/BmpFile.h"
#include "tests/support/LevelText.h"
#include "tests/support/TempDir.h"
#include "ui/unit1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class RecordingSounds : public SoundCues {
public:
    void Play(const std::string& FileName) override { played.push_back(FileName); }
    std::vector<std::string> played;
};

struct ShownBox {
    bool error = false;
    std::string text;
    bool operator==(const ShownBox&) const = default;
};

inline void PrintTo(const ShownBox& Box, std::ostream* Out) {
    *Out << (Box.error ? "error box \"" : "message \"") << Box.text << "\"";
}

// Records each box; whileOpen runs while the box is "open", the way ticks arrive behind a
// modal box, and the box closes when it returns.
class ScriptedBoxes : public MessageBoxes {
public:
    void Message(const std::string& Text) override { Open({false, Text}); }
    void Error(const std::string& Text) override { Open({true, Text}); }

    std::vector<ShownBox> shown;
    std::function<void(const ShownBox&)> whileOpen;

private:
    void Open(ShownBox Box) {
        shown.push_back(Box);
        if (whileOpen) {
            whileOpen(Box);
        }
    }
};

// Colours of the test pictures ($00BBGGRR).
constexpr TColor IntroBack = 0x00804020;
constexpr TColor LevelBack = 0x00208040;
constexpr TColor PlayerColour = 0x000000FF;
constexpr TColor EnemyColour = 0x00FF0000;
constexpr TColor FoodColour = 0x0000FF00;
constexpr TColor CountdownColour = 0x0000FFFF;
constexpr TColor Key = 0x00FF00FF; // the transparent colour of the sprites

// A square sprite of one colour whose bottom-left pixel holds the transparent key.
inline void WriteSprite(const std::string& Name, int Size, TColor Colour) {
    TempDir::Write(Name, KeyedBmp24(Size, Size, Colour, Key));
}

// Sprites of 10 by 10, the countdown pictures and two backgrounds of 40 by 40.
inline void WritePictures() {
    WriteBmp24("back0.bmp", 40, 40, IntroBack);
    WriteBmp24("back1.bmp", 40, 40, LevelBack);
    WriteSprite("player.bmp", 10, PlayerColour);
    WriteSprite("enemy.bmp", 10, EnemyColour);
    WriteSprite("food.bmp", 10, FoodColour);
    for (const char* name : {"cas1.bmp", "cas2.bmp", "cas3.bmp"}) {
        WriteSprite(name, 20, CountdownColour);
    }
}

// A level of the pictures above: food.bmp, player.bmp and enemy.bmp.
inline void WriteLevel(const std::string& Name, const std::string& Background, int Foods,
                       const std::vector<EnemyLine>& Enemies) {
    LevelText{Background, Foods, Enemies}.Write(Name);
}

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

// A window made in a fresh folder holding the files the test wrote before MakeForm.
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
        form = std::make_unique<TForm1>(std::move(recorder), std::move(answerer));
    }

    // An intro with one enemy flying right from (10, 10) at 5 pixels a tick.
    void MakeIntroForm() {
        WritePictures();
        WriteLevel("level0.txt", "back0.bmp", 0, {{10, 10, 90, 5}});
        MakeForm();
    }

    // Runs posted events, such as the error box of a failed tick.
    static void Settle() { QCoreApplication::sendPostedEvents(); }

    TempDir dir;
    RecordingSounds* sounds = nullptr;
    ScriptedBoxes* boxes = nullptr;
    std::function<void(const ShownBox&)> onBox;
    std::unique_ptr<TForm1> form;
};
