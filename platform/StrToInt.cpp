// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StrToInt.h"

#include "platform/Errors.h"

namespace {

// Eight hexadecimal digits make 32 bits, so a longer text could not fit the result and gives no
// number.
constexpr std::size_t MaxHexDigits = 8;

int DigitValue(char Digit, bool Hex) {
    if (Digit >= '0' && Digit <= '9') {
        return Digit - '0';
    }
    if (Hex && Digit >= 'a' && Digit <= 'f') {
        return Digit - 'a' + 10;
    }
    if (Hex && Digit >= 'A' && Digit <= 'F') {
        return Digit - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view Digits) {
    if (Digits.empty() || Digits.size() > MaxHexDigits) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    for (char digit : Digits) {
        const int value = DigitValue(digit, true);
        if (value < 0) {
            return std::nullopt;
        }
        // Each digit fills the four lowest bits after a shift; with at most eight digits nothing
        // is shifted out.
        pattern = pattern << 4 | static_cast<std::uint32_t>(value);
    }
    return static_cast<std::int32_t>(pattern); // the bit pattern, so $FFFFFFFF is -1
}

std::optional<std::int32_t> ParseDecimal(std::string_view Digits, bool Negative) {
    // Leading zeros may make the text long, so the value is checked digit by digit rather
    // than by length; 2^31 is the magnitude of the most negative value.
    const std::int64_t limit = Negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    if (Digits.empty()) {
        return std::nullopt;
    }
    std::int64_t magnitude = 0;
    for (char digit : Digits) {
        const int value = DigitValue(digit, false);
        if (value < 0) {
            return std::nullopt;
        }
        // Because the limit is checked after every digit, magnitude never passes about ten times
        // 2^31, well inside 64 bits, however many digits follow.
        magnitude = magnitude * 10 + value;
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    // Only a negative number may reach a magnitude of 2^31, and its negation, -2147483648, still
    // fits the 32-bit result.
    return static_cast<std::int32_t>(Negative ? -magnitude : magnitude);
}

} // namespace

std::optional<std::int32_t> ParseNumber(std::string_view Text) {
    if (Text.empty()) {
        return std::nullopt;
    }
    // A sign leads only to decimal digits, so "-$10" or "+0x10" gives no number: ParseDecimal
    // refuses the "$" or "x".
    switch (Text.front()) {
    case '+':
        return ParseDecimal(Text.substr(1), false);
    case '-':
        return ParseDecimal(Text.substr(1), true);
    case '$':
    case 'x':
    case 'X':
        return ParseHex(Text.substr(1));
    default:
        break;
    }
    // A "0" alone, or "012", stays decimal; only an "x" or "X" as the second character makes the
    // rest hexadecimal.
    if (Text.size() >= 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
        return ParseHex(Text.substr(2));
    }
    return ParseDecimal(Text, false);
}

std::int32_t StrToInt(const std::string& Text) {
    // Only spaces are skipped, not tabs; an all-blank text leaves start at npos and ends in the
    // error, and a blank after the number is refused by ParseNumber.
    const std::size_t start = Text.find_first_not_of(' ');
    if (start != std::string::npos) {
        if (const auto number = ParseNumber(std::string_view(Text).substr(start))) {
            return *number;
        }
    }
    throw EConvertError(
        ErrorText(GameWords("Errors", "'%1' is not a valid integer value"), {Text}));
}
