// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/GameTimer.h"

#include <QElapsedTimer>
#include <QObject>

// One of the window's two clocks, on Qt's precise timers. It stays on until it is switched off,
// whatever its tick handler does.
class TTimer : public QObject, public GameTimer {
    Q_OBJECT
public:
    explicit TTimer(int Interval, QObject* Parent = nullptr);

    bool Enabled() const override { return id_ != 0; }
    void SetEnabled(bool On) override;
    int Remaining() const override;
    void Resume(int Remaining) override;
    int Interval() const { return interval_; }

signals:
    void OnTimer();

protected:
    void timerEvent(QTimerEvent* Event) override;

private:
    void Run(int FirstPeriod);

    int interval_ = 0;
    int id_ = 0;     // Qt's timer id; 0 while off
    int period_ = 0; // the running period: shorter than the interval when resumed
    QElapsedTimer periodStarted_;
};
