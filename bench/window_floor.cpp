// The floor the game's window is measured against: the cheapest Qt Widgets program that shows a
// 400 by 400 picture at 50 frames a second. One widget paints one RGB32 image at natural size,
// and a 20 ms timer asks for a repaint, nothing else. It waits one second after its first
// frame, measures for the seconds given as its argument (10 unless told) and prints the same
// figures as the game's benchmark, then ends; given 0 seconds, it ends at its first frame.

#include "WindowProbe.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace {

constexpr int Side = 400;
constexpr int FrameMs = 20;
constexpr int SettleMs = 1000;

class Picture : public QWidget {
public:
    Picture() : image_(Side, Side, QImage::Format_RGB32) {
        image_.fill(0xff204080);
        setFixedSize(Side, Side);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, image_);
    }

private:
    QImage image_;
};

} // namespace

int main(int argc, char* argv[]) {
    windowbench::Milestone("main");
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    QApplication application(argc, argv);
    windowbench::Milestone("application");
    Picture picture;
    windowbench::Milestone("window");
    QTimer frames;
    frames.setTimerType(Qt::PreciseTimer);
    QObject::connect(&frames, &QTimer::timeout, &picture, [&picture] { picture.update(); });
    windowbench::TickLog ticks(&frames);
    windowbench::Stretch stretch(ticks);
    new windowbench::FirstFrame(&picture, [&](std::int64_t At) {
        windowbench::PrintFigure("first_frame_at_ns", double(At));
        if (seconds == 0) {
            QApplication::quit(); // started for its first frame alone
            return;
        }
        QTimer::singleShot(SettleMs, [&] {
            stretch.Begin();
            QTimer::singleShot(seconds * 1000, [&] {
                stretch.End("floor_");
                QApplication::quit();
            });
        });
    });
    windowbench::GiveUpAfter(2 * seconds + 60);
    frames.start(FrameMs);
    picture.show();
    windowbench::Milestone("shown");
    return QApplication::exec();
}
