// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TTimer.h"

#include "platform/Errors.h"

#include <QTimerEvent>

#include <algorithm>

TTimer::TTimer(int Interval, QObject* Parent) : QObject(Parent), interval_(Interval) {}

void TTimer::SetEnabled(bool On) {
    if (On == Enabled()) {
        return;
    }
    if (On) {
        Run(interval_);
    } else {
        killTimer(id_);
        id_ = 0;
    }
}

int TTimer::Remaining() const {
    if (!Enabled()) {
        return 0;
    }
    return int(std::clamp<qint64>(period_ - periodStarted_.elapsed(), 0, period_));
}

void TTimer::Resume(int Remaining) {
    if (!Enabled()) {
        Run(std::clamp(Remaining, 0, interval_));
    }
}

void TTimer::Run(int FirstPeriod) {
    // Precise, so that the game ticks evenly rather than in bunches the system finds handy.
    id_ = startTimer(FirstPeriod, Qt::PreciseTimer);
    if (id_ == 0) {
        throw Exception(ErrorText(GameWords("Errors", "Not enough timers available")));
    }
    period_ = FirstPeriod;
    periodStarted_.start();
}

void TTimer::timerEvent(QTimerEvent* Event) {
    if (Event->timerId() != id_) {
        return;
    }
    if (period_ != interval_) {
        // The short first period of a resumed timer is over: whole periods from here. Should
        // the system have no timer to spare, the short one goes on until it has.
        if (const int whole = startTimer(interval_, Qt::PreciseTimer); whole != 0) {
            killTimer(id_);
            id_ = whole;
            period_ = interval_;
        }
    }
    periodStarted_.start();
    emit OnTimer();
}
