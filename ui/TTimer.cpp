// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TTimer.h"

#include "platform/Errors.h"

#include <QTimerEvent>

TTimer::TTimer(int Interval, QObject* Parent) : QObject(Parent), interval_(Interval) {}

void TTimer::SetEnabled(bool On) {
    if (On == Enabled()) {
        return;
    }
    if (!On) {
        killTimer(id_);
        id_ = 0;
        return;
    }
    // Precise, so that the game ticks evenly rather than in bunches the system finds handy.
    id_ = startTimer(interval_, Qt::PreciseTimer);
    if (id_ == 0) {
        throw Exception("Not enough timers available");
    }
    emit SwitchedOn();
}

void TTimer::timerEvent(QTimerEvent* Event) {
    if (Event->timerId() == id_) {
        emit OnTimer();
    }
}
