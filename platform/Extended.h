// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Extended: the game's extended precision, a binary floating-point number with a 64-bit
// mantissa, rounded to nearest with ties to even after every operation.
//
// Enemy paths are computed in this precision and rounded to whole pixels, so a level flies
// exactly as its author saw it only if every machine computes every step to the last bit
// alike. The hardware's long double is 80 bits wide on x86-64 alone (128 bits on arm64 and in
// WebAssembly, 64 with some compilers), so the arithmetic is done here on integers. Each
// operation gives the exactly rounded result, which is what the x87 unit gives for the same
// operation, and the sine and cosine are exactly rounded too.
//
// Only what the engine needs is here. The exponent has no practical bound and there are no
// infinities, no NaNs and no negative zero: the engine's values never come near them.

#include <compare>
#include <cstdint>

// GCC and Clang spell a 128-bit integer only as an extension, which -Wpedantic would flag.
__extension__ typedef unsigned __int128 UInt128;
__extension__ typedef __int128 Int128;

class Extended {
public:
    constexpr Extended() = default; // zero

    static Extended FromInt(std::int64_t Value);
    // Exact; a double that is not finite is refused (std::domain_error).
    static Extended FromDouble(double Value);

    friend Extended operator*(Extended A, Extended B);
    friend Extended operator+(Extended A, Extended B);
    friend Extended operator-(Extended A, Extended B);
    friend Extended operator-(Extended A) {
        A.negative_ = !A.negative_ && A.mantissa_ != 0;
        return A;
    }
    friend bool operator==(Extended A, Extended B) = default;
    friend std::strong_ordering operator<=>(Extended A, Extended B);

    // The square root; of a negative number it is refused (std::domain_error).
    Extended Sqrt() const;
    // The nearest integer, a value halfway between two going to the even one.
    Extended RoundToInteger() const;
    // The integer part, for a value known to lie within the 32-bit range (std::out_of_range
    // otherwise).
    std::int32_t ToInt32() const;

    // Pi/180 rounded to 64 bits: what a heading in degrees is multiplied by.
    static Extended RadiansPerDegree();
    struct SinCos;
    // The sine and cosine of Angle * RadiansPerDegree(), that product rounded as every
    // product is, and each result exactly rounded.
    static SinCos OfDegrees(std::int32_t Angle);

    // The parts, for tests and tools: the value is (-1)^Negative * Mantissa * 2^(Exponent - 63),
    // the mantissa's top bit set unless the value is zero.
    bool Negative() const { return negative_; }
    std::int32_t Exponent() const { return exponent_; }
    std::uint64_t Mantissa() const { return mantissa_; }
    // Rounds Magnitude * 2^Exponent (negated when Negative) to 64 bits; Sticky says that
    // nonzero bits lie below Magnitude's last one, so that a seeming tie is not one.
    static Extended Round(bool Negative, UInt128 Magnitude, std::int32_t Exponent,
                          bool Sticky = false);

private:
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t mantissa_ = 0;
};

struct Extended::SinCos {
    Extended Sin, Cos;
    // How far each result, as computed before its rounding, lies from a value halfway between
    // two 64-bit numbers, in units of the computation's last place. Beyond MarginNeeded the
    // rounding cannot go the other way; tools/check_sine.cpp checks that for every angle.
    UInt128 SinMargin = 0, CosMargin = 0;
    static constexpr UInt128 MarginNeeded = 8;
};
