// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Errors.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

#include <optional>

TEST(ParseNumber, ReadsDecimalAndHexadecimalForms) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Decimal forms take one sign and any number of leading zeros but must fit in int32;
    // hexadecimal follows $, x, X, 0x or 0X with no sign, at most eight digits read as a 32-bit
    // pattern, so $FFFFFFFF is -1, and a ninth digit is refused even when it is a zero.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"-0", 0},
        {"0007", 7},
        {"00000000000000000000000000000001", 1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$10", 16},
        {"x1f", 31},
        {"X1F", 31},
        {"0x7fffffff", 2147483647},
        {"0XaBcD", 0xABCD},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$00000000", 0},
        // not numbers
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"x", std::nullopt},
        {"0x", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt}, // nine digits
        {"$000000001", std::nullopt},
        {"-$10", std::nullopt},
        {"+0x10", std::nullopt},
        {"00x10", std::nullopt},
        {"$1G", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"three", std::nullopt},
        {"h10", std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is printed in quotes on failure so that blank and empty cases stay visible.
        EXPECT_EQ(ParseNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StrToInt, AllowsLeadingBlanksOnly) {
    // Only spaces may lead the text; a tab, as in \t12 below, and anything after the number are
    // refused.
    EXPECT_EQ(StrToInt("12"), 12);
    EXPECT_EQ(StrToInt("   -7"), -7);
    EXPECT_EQ(StrToInt(" $ff"), 255);
    EXPECT_EQ(StrToInt("  0X10"), 16);
}

TEST(StrToInt, RejectsOtherTextNamingIt) {
    // 4294967296 is 2^32, beyond int32 whichever way it is read.
    for (const char* text : {"", "   ", "12 ", "\t12", "1 2", "abc", "4294967296", "- 1"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const EConvertError& error) {
            // The message quotes the text as given, blanks and all.
            EXPECT_EQ(error.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
