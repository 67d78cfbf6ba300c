// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

// A timer that is either on or off, the way the game flow thinks of its two clocks:
// switching it on when it is off starts a fresh period, so the first tick comes one whole
// interval later; switching it on when it is on, or off when it is off, changes nothing.
// It stays on until it is switched off, whatever its tick handler does.
class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(int Interval, QObject* Parent = nullptr);

    bool Enabled() const { return id_ != 0; }
    // Raises Exception "Not enough timers available" when the system has no timer to give.
    void SetEnabled(bool On);
    int Interval() const { return interval_; }

signals:
    void OnTimer();
    // The timer was off and has been switched on: its period starts now.
    void SwitchedOn();

protected:
    void timerEvent(QTimerEvent* Event) override;

private:
    int interval_ = 0;
    int id_ = 0; // Qt's timer id; 0 while off
};
