// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one rule for turning text into a whole number, shared by level files, level
// numbers and the numbers typed into the window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A number as level files write it: an optional sign and decimal digits within the 32-bit
// signed range, or, with no sign, one to eight hexadecimal digits after "$", "x", "X", "0x"
// or "0X", taken as a 32-bit pattern ($FFFFFFFF is -1). Nothing else may stand in Text;
// anything else, the empty text included, gives no number.
std::optional<std::int32_t> ParseNumber(std::string_view Text);

// Leading blanks, then a number as ParseNumber reads it, and nothing after it. Any other
// text raises EConvertError "'<Text>' is not a valid integer value".
std::int32_t StrToInt(const std::string& Text);
