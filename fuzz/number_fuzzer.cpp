// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds text to the game's one text-to-integer rule (level files, level numbers, the numbers
// typed into the window). Beyond "no crash", it holds the rule to what it promises wherever
// the promise is plain: decimal texts are checked against an exact reading of their own,
// short hexadecimal texts against their bit pattern, and StrToInt against ParseNumber.

#include "fuzz/FuzzCheck.h"
#include "platform/Errors.h"
#include "platform/StrToInt.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

int HexDigit(char C) {
    if (IsDigit(C)) {
        return C - '0';
    }
    if (C >= 'a' && C <= 'f') {
        return C - 'a' + 10;
    }
    if (C >= 'A' && C <= 'F') {
        return C - 'A' + 10;
    }
    return -1;
}

bool IsNumberCharacter(char C) {
    return HexDigit(C) >= 0 || C == '$' || C == 'x' || C == 'X' || C == '+' || C == '-';
}

// An optional sign and at least one decimal digit: the value it must read as (none when it
// lies outside the 32-bit range), or no answer when the text is not of this shape.
std::optional<std::optional<std::int32_t>> ExpectedDecimal(std::string_view Text) {
    bool negative = false;
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
        negative = Text[0] == '-';
        Text.remove_prefix(1);
    }
    if (Text.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (const char c : Text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), Limit + 1);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::optional<std::int32_t>{};
    }
    return std::optional<std::int32_t>{static_cast<std::int32_t>(value)};
}

// A hexadecimal prefix and one to eight digits: the 32-bit pattern it must read as.
std::optional<std::int32_t> ExpectedShortHex(std::string_view Text) {
    bool prefixed = false;
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (Text.starts_with(prefix)) {
            Text.remove_prefix(prefix.size());
            prefixed = true;
            break;
        }
    }
    if (!prefixed || Text.empty() || Text.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t pattern = 0;
    for (const char c : Text) {
        const int digit = HexDigit(c);
        if (digit < 0) {
            return std::nullopt;
        }
        pattern = pattern << 4 | static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(pattern);
}

std::optional<std::int32_t> ConvertOrNothing(const std::string& Text) {
    try {
        return StrToInt(Text);
    } catch (const EConvertError& failure) {
        Require(failure.Message() == "'" + Text + "' is not a valid integer value",
                "the conversion failure quotes the text exactly");
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<std::int32_t> parsed = ParseNumber(text);

    if (const auto decimal = ExpectedDecimal(text)) {
        Require(parsed == *decimal, "a decimal text reads as its exact value, in range only");
    }
    if (const auto hex = ExpectedShortHex(text)) {
        Require(parsed == hex, "up to eight hexadecimal digits read as their bit pattern");
    }
    for (const char c : text) {
        if (!IsNumberCharacter(c)) {
            Require(!parsed, "a character outside every number's alphabet makes no number");
            break;
        }
    }
    if (!text.empty() && (text[0] == '+' || text[0] == '-') && text.size() > 1 &&
        !IsDigit(text[1])) {
        Require(!parsed, "a sign is followed by decimal digits only");
    }

    const std::optional<std::int32_t> converted = ConvertOrNothing(text);
    if (text.empty() || static_cast<unsigned char>(text[0]) > ' ') {
        Require(converted == parsed, "StrToInt takes exactly what ParseNumber takes");
    }
    if (parsed) {
        Require(ConvertOrNothing("  " + text) == parsed, "leading blanks are passed over");
    }
    return 0;
}
