// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor the game's window is measured against: the cheapest Qt Widgets program that shows a
// 400 by 400 picture at 50 frames a second. One widget paints one RGB32 image at natural size,
// and a 20 ms timer asks for a repaint, nothing else. It prints the same figures as the game's
// benchmark.
//
//   window_floor 0                  ends at its first frame
//   window_floor follow [mouse] X Y  shows its window at (X, Y) on the screen, waits one second
//                                    after its first frame, then measures until its standard
//                                    input ends, and prints a sample of its CPU time every
//                                    tenth of a second, so that the driver can compare it
//                                    with the game running beside it over the same seconds
//
// With "mouse" the widget also takes the game benchmark's synthetic mouse and does nothing
// with its moves: what delivering them costs any Qt program.
//
//   window_floor pointer X Y FILE   shows its window at (X, Y), draws the picture FILE of the
//                                    working folder where the pointer is at every move and
//                                    repaints the places it left and reached at once; once its
//                                    first frame is on the screen and a second has passed it
//                                    prints where its picture lies on the screen, and runs
//                                    until its standard input ends (for pointer_latency)
//
//   window_floor refresh X Y        shows its window at (X, Y) and presents the whole picture
//                                    once per refresh of its screen, taking mouse moves and
//                                    doing nothing with them; once its first frame is on the
//                                    screen and a second has passed it prints where its picture
//                                    lies, and runs until its standard input ends (for
//                                    fast_mouse: what any Qt program pays under a fast mouse)
//
// It links Qt Multimedia, as the game does, and touches it before its window is made, so that
// the start to the first frame pays for loading the same libraries.

#include "WindowProbe.h"

#include <QApplication>
#include <QImage>
#include <QMediaDevices>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int Side = 400;
constexpr int FrameMs = 20;
constexpr int SettleMs = 1000;
constexpr int TicksPerSample = 5;

constexpr QRgb Ground = 0xff204080;

class Picture : public QWidget {
public:
    Picture() : image_(Side, Side, QImage::Format_RGB32) {
        image_.fill(Ground);
        setFixedSize(Side, Side);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
    }

    // From now on a mouse move draws Sprite at the pointer, its bottom-left colour left out,
    // and repaints at once where it was and where it is.
    void Follow(const QImage& Sprite) {
        sprite_ = Sprite.convertToFormat(QImage::Format_ARGB32);
        const QRgb key = sprite_.pixel(0, sprite_.height() - 1);
        for (int y = 0; y < sprite_.height(); ++y) {
            for (int x = 0; x < sprite_.width(); ++x) {
                if (sprite_.pixel(x, y) == key) {
                    sprite_.setPixel(x, y, 0);
                }
            }
        }
    }

protected:
    void paintEvent(QPaintEvent* Event) override {
        QPainter painter(this);
        painter.drawImage(Event->rect(), image_, Event->rect());
    }
    void mouseMoveEvent(QMouseEvent* Event) override {
        Event->accept();
        if (sprite_.isNull()) {
            return;
        }
        const QRect now(Event->position().toPoint(), sprite_.size());
        QPainter painter(&image_);
        painter.fillRect(shown_, Ground);
        painter.drawImage(now.topLeft(), sprite_);
        update(shown_ | now);
        shown_ = now;
    }

private:
    QImage image_;
    QImage sprite_;
    QRect shown_;
};

} // namespace

int main(int argc, char* argv[]) {
    windowbench::Milestone("main");
    const std::string mode = argc > 1 ? argv[1] : "0";
    const bool follow = mode == "follow";
    const bool pointer = mode == "pointer";
    const bool refresh = mode == "refresh";
    const bool withMouse = follow && argc > 2 && std::string(argv[2]) == "mouse";
    const int placeArgument = withMouse ? 3 : 2;
    const int x = argc > placeArgument ? std::atoi(argv[placeArgument]) : 0;
    const int y = argc > placeArgument + 1 ? std::atoi(argv[placeArgument + 1]) : 0;

    QApplication application(argc, argv);
    // Asks nothing of the sound system: it only makes the program load Qt Multimedia now.
    volatile auto touch = &QMediaDevices::defaultAudioOutput;
    (void)touch;
    windowbench::Milestone("application");
    Picture picture;
    if (pointer) {
        picture.Follow(QImage(argc > 4 ? argv[4] : "penguin.bmp"));
    }
    windowbench::Milestone("window");
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    int sampleCountdown = 0;
    bool sampling = false;
    QObject::connect(&frames, &QTimer::timeout, &picture, [&] {
        picture.update();
        // Sampled on a tick the floor wakes for anyway, so that sampling adds no wake-ups.
        if (sampling && --sampleCountdown <= 0) {
            sampleCountdown = TicksPerSample;
            windowbench::PrintCpuSample();
        }
    });
    windowbench::TickLog ticks(&frames);
    windowbench::Stretch stretch(ticks);
    windowbench::SyntheticMouse mouse;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char ignored[64];
        if (read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
            return;
        }
        // The driver has closed our input: the game beside us is done.
        input.setEnabled(false);
        windowbench::PrintCpuSample();
        stretch.End(withMouse ? "mousefloor_" : "floor_");
        QApplication::quit();
    });
    new windowbench::FirstFrame(&picture, [&](std::int64_t At) {
        windowbench::PrintFigure("first_frame_at_ns", double(At));
        if (pointer || refresh) {
            windowbench::EndWithInput();
            QTimer::singleShot(SettleMs, [&] { windowbench::PrintPlace(&picture); });
            return;
        }
        if (!follow) {
            QApplication::quit(); // started for its first frame alone
            return;
        }
        QTimer::singleShot(SettleMs, [&] {
            if (withMouse) {
                mouse.Start(&picture);
            }
            stretch.Begin();
            windowbench::PrintCpuSample();
            sampling = true;
            input.setEnabled(true);
        });
    });
    windowbench::GiveUpAfter(follow || pointer || refresh ? 3600 : 60);
    const double hz = picture.screen() ? picture.screen()->refreshRate() : 0;
    frames.start(refresh && hz >= 1 ? int(std::lround(1000 / hz)) : FrameMs);
    picture.move(x, y);
    picture.show();
    windowbench::Milestone("shown");
    return QApplication::exec();
}
