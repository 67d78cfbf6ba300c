// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harnesses' way of saying "this must never happen": a broken promise of the code under
// test aborts, which libFuzzer and the replay both report as a crash with the input kept.
// Unlike assert it stays on in optimised fuzz builds.

#include <cstdio>
#include <cstdlib>

inline void Require(bool Condition, const char* Promise) {
    if (!Condition) {
        std::fprintf(stderr, "broken promise: %s\n", Promise);
        std::abort();
    }
}
