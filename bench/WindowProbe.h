// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window benchmark measures inside a running Qt program, the same way in the game
// and in the bare floor program beside it: the ticks of one timer, the CPU time and the
// resident memory over a stretch of wall-clock time, and the moment the first frame of a
// widget is on the screen. Each process prints its figures as "name value" lines on its
// standard output for the driver to collect; times are in nanoseconds of CLOCK_MONOTONIC,
// which every process on the machine shares, so that the driver can subtract the moment it
// started a process from the moment that process saw its first frame.

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QObject>
#include <QPoint>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace windowbench {

inline std::int64_t Nanoseconds(clockid_t Clock) {
    timespec now{};
    clock_gettime(Clock, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

inline std::int64_t NowNs() {
    return Nanoseconds(CLOCK_MONOTONIC);
}

// Every thread of the process counts: the sound library's threads cost the player too.
inline std::int64_t CpuNs() {
    return Nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
}

// The process's resident memory in KiB, as the kernel reports it in /proc/self/status.
inline long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

inline void PrintFigure(const std::string& Name, double Value) {
    std::printf("%s %.6f\n", Name.c_str(), Value);
    std::fflush(stdout);
}

// One sample of the process's CPU time, for a driver that compares it with another process's
// over the same seconds.
inline void PrintCpuSample() {
    std::printf("cpu_at %lld %lld\n", static_cast<long long>(NowNs()),
                static_cast<long long>(CpuNs()));
    std::fflush(stdout);
}

// Reports the moment the process reached a stage of its start.
inline void Milestone(const std::string& Stage) {
    PrintFigure(Stage + "_at_ns", double(NowNs()));
}

// Ends the process with a failure if it is still running after Seconds: a run that hangs (a
// window that never shows, say) must not hold up the driver for ever.
inline void GiveUpAfter(int Seconds) {
    QTimer::singleShot(Seconds * 1000, [] {
        std::fprintf(stderr, "window_bench: gave up waiting\n");
        std::_Exit(3);
    });
}

// Waits until the X server has carried out every request sent so far: after a paint has been
// flushed, this is the moment its pixels are on the screen. On another platform it does
// nothing.
inline void RoundTripToDisplay() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// The first frame of a widget on the screen: its first paint event has been handled, the
// window's back buffer flushed to the X server (Qt does that in the same pass, before the
// event loop turns again) and the server has answered a round trip. Calls Seen once, with
// that moment.
class FirstFrame : public QObject {
public:
    FirstFrame(QWidget* Watched, std::function<void(std::int64_t)> Seen)
        : QObject(Watched), seen_(std::move(Seen)) {
        Watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            Watched->removeEventFilter(this);
            // Runs once the paint pass, the flush included, has returned to the event loop.
            QTimer::singleShot(0, this, [this] {
                RoundTripToDisplay();
                seen_(NowNs());
            });
        }
        return false;
    }

private:
    std::function<void(std::int64_t)> seen_;
    bool painted_ = false;
};

// The ticks a timer delivers: watches the timer events that reach its object, so that a tick
// is stamped when the event loop hands it over, before its handler runs.
class TickLog : public QObject {
public:
    explicit TickLog(QObject* Timer) { Timer->installEventFilter(this); }

    void Record(bool On) { recording_ = On; }
    const std::vector<std::int64_t>& Times() const { return times_; }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (recording_ && Event->type() == QEvent::Timer) {
            times_.push_back(NowNs());
        }
        return false;
    }

private:
    std::vector<std::int64_t> times_;
    bool recording_ = false;
};

// Prints the refresh rate of the screen Widget is on, "refresh_hz R", and where its top-left
// pixel lies on that screen, "field_at X Y", for a driver that moves the pointer over it.
inline void PrintPlace(const QWidget* Widget) {
    const QPoint at = Widget->mapToGlobal(QPoint(0, 0));
    std::printf("refresh_hz %.3f\n", Widget->screen() ? Widget->screen()->refreshRate() : 0.0);
    std::printf("field_at %d %d\n", at.x(), at.y());
    std::fflush(stdout);
}

// Ends the application once its standard input ends: the driver closes it when it is done.
// Until then each line the driver writes there is answered by Answer, when given.
inline void EndWithInput(std::function<void()> Answer = {}) {
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
    QObject::connect(input, &QSocketNotifier::activated, [input, Answer] {
        char asked[64];
        const ssize_t got = read(STDIN_FILENO, asked, sizeof asked);
        if (got <= 0) {
            input->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        for (ssize_t i = 0; i < got; ++i) {
            if (asked[i] == '\n' && Answer) {
                Answer();
            }
        }
        std::fflush(stdout);
    });
}

// How long the moves over a field wait for the paint that shows them: at each paint of the
// field, the time since the first move that no paint has shown yet arrived.
class MoveWaits : public QObject {
public:
    explicit MoveWaits(QWidget* Field) { Field->installEventFilter(this); }

    // Prints "move_waits N MEDIAN P90 LONGEST", in ms, of the paints since the last call.
    void Report() {
        std::sort(waits_.begin(), waits_.end());
        auto at = [this](std::size_t Percent) {
            return waits_.empty() ? 0.0 : waits_[(waits_.size() - 1) * Percent / 100];
        };
        std::printf("move_waits %zu %.3f %.3f %.3f\n", waits_.size(), at(50), at(90), at(100));
        waits_.clear();
    }

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::MouseMove && unshown_ == 0) {
            unshown_ = NowNs();
        } else if (Event->type() == QEvent::Paint && unshown_ != 0) {
            waits_.push_back(double(NowNs() - unshown_) / 1e6);
            unshown_ = 0;
        }
        return false;
    }

private:
    std::vector<double> waits_;
    std::int64_t unshown_ = 0;
};

// One stretch of measurement: wall time, CPU time and ticks between Begin and End.
class Stretch {
public:
    explicit Stretch(TickLog& Ticks) : ticks_(Ticks) {}

    void Begin() {
        wall_ = NowNs();
        cpu_ = CpuNs();
        ticks_.Record(true);
    }

    // Prints the stretch's figures, each name starting with Prefix.
    void End(const std::string& Prefix) {
        ticks_.Record(false);
        const std::int64_t end = NowNs();
        const double seconds = double(end - wall_) / 1e9;
        const double cpuSeconds = double(CpuNs() - cpu_) / 1e9;
        const std::vector<std::int64_t>& times = ticks_.Times();
        std::vector<double> intervals;
        for (std::size_t i = begun_ + 1; i < times.size(); ++i) {
            intervals.push_back(double(times[i] - times[i - 1]) / 1e6);
        }
        const std::size_t ticks = times.size() - begun_;
        begun_ = times.size();
        double mean = 0;
        double p99 = 0;
        if (!intervals.empty()) {
            for (double interval : intervals) {
                mean += interval;
            }
            mean /= double(intervals.size());
            std::sort(intervals.begin(), intervals.end());
            // The nearest-rank percentile: the least interval that 99 % of them do not exceed.
            const std::size_t rank = (intervals.size() * 99 + 99) / 100;
            p99 = intervals[rank - 1];
            PrintFigure(Prefix + "max_interval_ms", intervals.back());
        }
        PrintFigure(Prefix + "begin_wall_ns", double(wall_));
        PrintFigure(Prefix + "end_wall_ns", double(end));
        PrintFigure(Prefix + "seconds", seconds);
        PrintFigure(Prefix + "ticks_per_s", double(ticks) / seconds);
        PrintFigure(Prefix + "mean_interval_ms", mean);
        PrintFigure(Prefix + "p99_interval_ms", p99);
        PrintFigure(Prefix + "cpu_ms_per_s", 1000.0 * cpuSeconds / seconds);
        PrintFigure(Prefix + "rss_mib", double(ResidentKiB()) / 1024.0);
    }

private:
    TickLog& ticks_;
    std::int64_t wall_ = 0;
    std::int64_t cpu_ = 0;
    std::size_t begun_ = 0; // the first tick of this stretch in the log
};

// A mouse moving over a 400 by 400 widget at 125 Hz, a common mouse's report rate, along a
// Lissajous figure: smooth, never still, and reaching every part of it. Each move is posted as
// a move with no button held, the way the window system hands one over.
class SyntheticMouse {
public:
    SyntheticMouse() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Move(); });
    }

    // Before is called ahead of every move.
    void Start(QWidget* Target, std::function<void()> Before = {}) {
        target_ = Target;
        before_ = std::move(Before);
        // The widget stays where it is: asking X for its place at every move would cost a
        // round trip that a real pointer's events do not.
        inWindow_ = Target->mapTo(Target->window(), QPointF(0, 0));
        onScreen_ = Target->mapToGlobal(QPointF(0, 0));
        start_ = NowNs();
        timer_.start(8);
    }

    void Stop() { timer_.stop(); }

private:
    void Move() {
        if (before_) {
            before_();
        }
        constexpr double Tau = 6.283185307179586;
        const double t = double(NowNs() - start_) / 1e9;
        const QPointF at(200 + 185 * std::sin(Tau * t / 3.7),
                         200 + 185 * std::sin(Tau * t / 2.9 + 1));
        QCoreApplication::postEvent(target_, new QMouseEvent(QEvent::MouseMove, at, inWindow_ + at,
                                                             onScreen_ + at, Qt::NoButton,
                                                             Qt::NoButton, Qt::NoModifier));
    }

    QTimer timer_;
    QWidget* target_ = nullptr;
    std::function<void()> before_;
    QPointF inWindow_;
    QPointF onScreen_;
    std::int64_t start_ = 0;
};

} // namespace windowbench
