// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One of the two clocks of the game flow, on or off, ticking once each period while on: the
// window's real timers, or simulated ones in tests and the play-test. A tick is an event like
// a click: it never interrupts the handling of another one.
class GameTimer {
public:
    virtual ~GameTimer() = default;

    virtual bool Enabled() const = 0;
    // Switching on when off starts a fresh period, so the first tick comes one whole period
    // later; on when on, or off when off, changes nothing. Raises Exception "Not enough timers
    // available" when the system has no timer to give.
    virtual void SetEnabled(bool On) = 0;
    // While on: the milliseconds left of the running period, 0 when its tick is due.
    virtual int Remaining() const = 0;
    // Switches an off timer on with its first tick Remaining milliseconds away, and every
    // period after that: the timer goes on where it was stopped. Raises as SetEnabled does.
    virtual void Resume(int Remaining) = 0;
};
