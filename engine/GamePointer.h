// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The mouse pointer over the program's windows, as the game flow hides and shows it: hidden,
// it shows over none of them; shown, each window and control shows its own pointer again.
class GamePointer {
public:
    virtual ~GamePointer() = default;
    virtual void SetPointerHidden(bool Hidden) = 0;
};
