// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A number never handed out before in this run of the program, and never 0. Pixels made or
// drawn take one, so that whoever remembers it can tell later, without looking at a single
// pixel, that they are still the same.
std::uint64_t NextSerial();
