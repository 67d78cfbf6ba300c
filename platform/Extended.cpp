// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Extended.h"

#include "platform/SineTable.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::uint64_t Half64 = std::uint64_t{1} << 63;

int LeadingZeros(UInt128 Value) {
    const auto high = static_cast<std::uint64_t>(Value >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(Value));
}

// Whether |A| < |B|, both nonzero and normalised.
bool SmallerMagnitude(const Extended& A, const Extended& B) {
    return A.Exponent() != B.Exponent() ? A.Exponent() < B.Exponent() : A.Mantissa() < B.Mantissa();
}

// Integer square roots, rounded down: the first 16 bits digit by digit, then twice the width
// with one division each (Zimmermann's square root).
std::uint32_t SquareRoot32(std::uint32_t N) {
    std::uint32_t root = 0;
    for (std::uint32_t bit = std::uint32_t{1} << 30; bit != 0; bit >>= 2) {
        if (N >= root + bit) {
            N -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    return root;
}

// floor(sqrt(High * 2^(2 Half) + Low)), High >= 2^(2 Half - 2) so that one correction is enough;
// Root is floor(sqrt(High)), Low below 2^(2 Half).
template <typename Wide, typename SignedWide>
Wide RefineRoot(Wide High, Wide Root, Wide Low, int Half) {
    const Wide remainder = High - Root * Root;
    const Wide digits = (remainder << Half) | (Low >> Half);
    const Wide divisor = 2 * Root;
    const Wide quotient = digits / divisor;
    const Wide rest = digits % divisor;
    const Wide lowDigits = Low & ((Wide{1} << Half) - 1);
    SignedWide root = static_cast<SignedWide>((Root << Half) + quotient);
    SignedWide left = static_cast<SignedWide>((rest << Half) | lowDigits) -
                      static_cast<SignedWide>(quotient * quotient);
    if (left < 0) {
        root -= 1;
    }
    return static_cast<Wide>(root);
}

std::uint64_t SquareRoot64(std::uint64_t N) { // N >= 2^62
    const auto high = static_cast<std::uint32_t>(N >> 32);
    const std::uint64_t root = SquareRoot32(high);
    return RefineRoot<UInt128, Int128>(high, root, N & 0xFFFFFFFFu, 16) & ~std::uint64_t{0};
}

std::uint64_t SquareRoot128(UInt128 N) { // N >= 2^126
    const auto high = static_cast<std::uint64_t>(N >> 64);
    const std::uint64_t root = SquareRoot64(high);
    return static_cast<std::uint64_t>(
        RefineRoot<UInt128, Int128>(high, root, N & ~std::uint64_t{0}, 32));
}

// 128 by 128 bits to 256, and back to 128 after a shift that the caller knows leaves it fitting.
struct UInt256 {
    UInt128 High, Low;
};

UInt256 MultiplyWide(UInt128 A, UInt128 B) {
    const auto a0 = static_cast<std::uint64_t>(A);
    const auto a1 = static_cast<std::uint64_t>(A >> 64);
    const auto b0 = static_cast<std::uint64_t>(B);
    const auto b1 = static_cast<std::uint64_t>(B >> 64);
    const UInt128 p00 = UInt128{a0} * b0;
    const UInt128 p01 = UInt128{a0} * b1;
    const UInt128 p10 = UInt128{a1} * b0;
    const UInt128 p11 = UInt128{a1} * b1;
    const UInt128 middle =
        (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return {p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64),
            (middle << 64) | static_cast<std::uint64_t>(p00)};
}

// A * B / 2^Shift, truncated towards zero, for 64 <= Shift < 256.
Int128 MultiplyShift(Int128 A, Int128 B, int Shift) {
    const bool negative = (A < 0) != (B < 0);
    const UInt256 product =
        MultiplyWide(A < 0 ? -static_cast<UInt128>(A) : static_cast<UInt128>(A),
                     B < 0 ? -static_cast<UInt128>(B) : static_cast<UInt128>(B));
    const UInt128 magnitude = Shift >= 128
                                  ? product.High >> (Shift - 128)
                                  : (product.High << (128 - Shift)) | (product.Low >> Shift);
    const auto value = static_cast<Int128>(magnitude);
    return negative ? -value : value;
}

UInt128 Join(const std::uint64_t (&Halves)[2]) {
    return (UInt128{Halves[0]} << 64) | Halves[1];
}

// sin(D degrees) * 2^126 for any whole D, from the table's first quadrant.
Int128 SineOfDegrees(std::int32_t D) {
    D %= 360;
    if (D < 0) {
        D += 360;
    }
    const auto entry = [](std::int32_t Index) {
        return static_cast<Int128>(Join(sine_table::SineOfDegree[Index]));
    };
    if (D <= 90) {
        return entry(D);
    }
    if (D <= 180) {
        return entry(180 - D);
    }
    if (D <= 270) {
        return -entry(D - 180);
    }
    return -entry(360 - D);
}

// A fixed-point value Value * 2^Exponent rounded to an Extended, with how far it lies from a
// rounding boundary in units of its last place.
Extended RoundFixed(Int128 Value, std::int32_t Exponent, UInt128& Margin) {
    const UInt128 magnitude =
        Value < 0 ? -static_cast<UInt128>(Value) : static_cast<UInt128>(Value);
    if (magnitude == 0) {
        Margin = 0;
        return {};
    }
    const int zeros = LeadingZeros(magnitude);
    if (zeros >= 64) { // 64 bits or fewer: nothing to round
        Margin = ~UInt128{0};
    } else {
        const auto rest = static_cast<std::uint64_t>(magnitude << zeros);
        Margin = (rest >= Half64 ? rest - Half64 : Half64 - rest) >> zeros;
    }
    return Extended::Round(Value < 0, magnitude, Exponent);
}

// Units of the angle error, and of the sine of the small angles: 2^-160.
constexpr int ErrorScale = 160;
// Units of every other sine and cosine: 2^-126.
constexpr int ValueScale = 126;

} // namespace

Extended Extended::Round(bool Negative, UInt128 Magnitude, std::int32_t Exponent, bool Sticky) {
    if (Magnitude == 0) {
        return {};
    }
    const int zeros = LeadingZeros(Magnitude);
    Magnitude <<= zeros;
    std::int32_t exponent = Exponent - zeros + 127;
    auto mantissa = static_cast<std::uint64_t>(Magnitude >> 64);
    const auto rest = static_cast<std::uint64_t>(Magnitude);
    if (rest > Half64 || (rest == Half64 && (Sticky || (mantissa & 1) != 0))) {
        if (++mantissa == 0) {
            mantissa = Half64;
            ++exponent;
        }
    }
    Extended result;
    result.negative_ = Negative;
    result.exponent_ = exponent;
    result.mantissa_ = mantissa;
    return result;
}

Extended Extended::FromInt(std::int64_t Value) {
    const auto bits = static_cast<std::uint64_t>(Value);
    return Round(Value < 0, Value < 0 ? 0 - bits : bits, 0);
}

Extended Extended::FromDouble(double Value) {
    std::uint64_t bits = 0; // std::bit_cast is missing from emscripten 3.1.6's library
    static_assert(sizeof bits == sizeof Value);
    std::memcpy(&bits, &Value, sizeof bits);
    const auto stored = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (stored == 0x7FF) {
        throw std::domain_error("Extended: not a finite number");
    }
    const bool negative = (bits >> 63) != 0;
    if (stored == 0) {
        return Round(negative, fraction, -1074);
    }
    return Round(negative, fraction | (std::uint64_t{1} << 52), stored - 1075);
}

Extended operator*(Extended A, Extended B) {
    if (A.mantissa_ == 0 || B.mantissa_ == 0) {
        return {};
    }
    return Extended::Round(A.negative_ != B.negative_, UInt128{A.mantissa_} * B.mantissa_,
                           A.exponent_ + B.exponent_ - 126);
}

// Both operands sit in a 128-bit frame with 63 bits below the mantissa; bits of the smaller
// one that fall off its end leave a 1 in its last place, far below the rounding position, so
// that the rounding sees that something was there.
Extended operator+(Extended A, Extended B) {
    if (A.mantissa_ == 0) {
        return B;
    }
    if (B.mantissa_ == 0) {
        return A;
    }
    if (SmallerMagnitude(A, B)) {
        std::swap(A, B);
    }
    const std::int64_t apart = std::int64_t{A.exponent_} - B.exponent_;
    const UInt128 larger = UInt128{A.mantissa_} << 63;
    UInt128 smaller = UInt128{B.mantissa_} << 63;
    if (apart >= 127) {
        smaller = 1;
    } else if (apart > 0) {
        const bool lost = (smaller & ((UInt128{1} << apart) - 1)) != 0;
        smaller = (smaller >> apart) | UInt128{lost};
    }
    const UInt128 sum = A.negative_ == B.negative_ ? larger + smaller : larger - smaller;
    return Extended::Round(A.negative_, sum, A.exponent_ - 126);
}

Extended operator-(Extended A, Extended B) {
    return A + -B;
}

std::strong_ordering operator<=>(Extended A, Extended B) {
    if (A.negative_ != B.negative_) {
        return A.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    }
    if (A.mantissa_ == 0 || B.mantissa_ == 0) {
        return (A.mantissa_ != 0) <=> (B.mantissa_ != 0); // both positive here
    }
    const std::strong_ordering magnitude =
        A.exponent_ != B.exponent_ ? A.exponent_ <=> B.exponent_ : A.mantissa_ <=> B.mantissa_;
    return A.negative_ ? 0 <=> magnitude : magnitude;
}

// The mantissa times a power of 2 chosen so that the exponent left is even and the product lies
// in [2^126, 2^128); its integer root then has 64 bits, and it rounds up exactly when the
// remainder exceeds the root (the square of a root plus a half is never a whole number).
Extended Extended::Sqrt() const {
    if (mantissa_ == 0) {
        return {};
    }
    if (negative_) {
        throw std::domain_error("Extended: square root of a negative number");
    }
    const std::int64_t exponent = std::int64_t{exponent_} - 63;
    const int widen = (exponent & 1) == 0 ? 64 : 63;
    const UInt128 n = UInt128{mantissa_} << widen;
    const std::uint64_t root = SquareRoot128(n);
    const UInt128 remainder = n - UInt128{root} * root;
    const UInt128 rounded = UInt128{root} + (remainder > root ? 1 : 0);
    return Round(false, rounded, static_cast<std::int32_t>((exponent - widen) / 2));
}

Extended Extended::RoundToInteger() const {
    if (mantissa_ == 0 || exponent_ >= 63) {
        return *this;
    }
    if (exponent_ < -1) {
        return {};
    }
    const int shift = 63 - exponent_; // 1..64
    const std::uint64_t whole = shift == 64 ? 0 : mantissa_ >> shift;
    const std::uint64_t fraction =
        shift == 64 ? mantissa_ : mantissa_ & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    const bool up = fraction > half || (fraction == half && (whole & 1) != 0);
    return Round(negative_, UInt128{whole} + (up ? 1 : 0), 0);
}

std::int32_t Extended::ToInt32() const {
    if (mantissa_ == 0 || exponent_ < 0) {
        return 0;
    }
    if (exponent_ > 31) {
        throw std::out_of_range("Extended: outside the 32-bit range");
    }
    const std::uint64_t magnitude = mantissa_ >> (63 - exponent_);
    const std::uint64_t limit = negative_ ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) {
        throw std::out_of_range("Extended: outside the 32-bit range");
    }
    return static_cast<std::int32_t>(negative_ ? 0 - magnitude : magnitude);
}

Extended Extended::RadiansPerDegree() {
    return Round(false, sine_table::RadiansPerDegree, -69);
}

// Angle * RadiansPerDegree() rounds to x = Angle degrees + e, where e is what pi/180 lost in
// its rounding, Angle times over, plus what the product lost in its own. The whole degrees
// reduce exactly and take their sine and cosine from the table; e is below 2^-37, so
//   sin x = S + C e - S e^2/2 - C e^3/6 and cos x = C - S e - C e^2/2 + S e^3/6
// with S and C those of the whole degrees, and what is left out lies below 2^-148. Where S
// (or C) is 0 the result is as small as e, and is worked out in e's finer units.
Extended::SinCos Extended::OfDegrees(std::int32_t Angle) {
    SinCos result;
    if (Angle == 0) {
        result.Cos = FromInt(1);
        result.SinMargin = result.CosMargin = ~UInt128{0};
        return result;
    }
    const bool negative = Angle < 0;
    const std::uint64_t degrees =
        negative ? 0 - static_cast<std::uint64_t>(Angle) : static_cast<std::uint64_t>(Angle);

    // The product, exactly, in units of 2^-69, and its rounding to 64 bits.
    const UInt128 product = UInt128{degrees} * sine_table::RadiansPerDegree;
    const int excess = 64 - LeadingZeros(product);
    Int128 roundingLoss = 0; // units of 2^-69
    if (excess > 0) {
        const UInt128 kept = product >> excess;
        const UInt128 dropped = product & ((UInt128{1} << excess) - 1);
        const UInt128 half = UInt128{1} << (excess - 1);
        const bool up = dropped > half || (dropped == half && (kept & 1) != 0);
        roundingLoss = up ? static_cast<Int128>((UInt128{1} << excess) - dropped)
                          : -static_cast<Int128>(dropped);
    }
    // e in units of 2^-160: the constant's error at 2^-192, times the degrees, and the
    // product's loss.
    const UInt128 constantError = Join(sine_table::RoundingError);
    const UInt128 scaledError =
        ((UInt128{degrees} * static_cast<std::uint64_t>(constantError >> 64)) << 32) +
        ((UInt128{degrees} * static_cast<std::uint64_t>(constantError)) >> 32);
    const Int128 e = (sine_table::RoundingErrorNegative ? -static_cast<Int128>(scaledError)
                                                        : static_cast<Int128>(scaledError)) +
                     roundingLoss * (Int128{1} << (ErrorScale - 69));

    const auto whole = static_cast<std::int32_t>(degrees % 360);
    const Int128 s = SineOfDegrees(whole);
    const Int128 c = SineOfDegrees(whole + 90);

    // The small powers of e, at the value units.
    const Int128 e2 = MultiplyShift(e, e, 2 * ErrorScale - ValueScale);
    const Int128 e3 = MultiplyShift(e2, e, ErrorScale);
    // sin or cos of e itself, at e's units: e - e^3/6.
    const Int128 sinE = e - MultiplyShift(MultiplyShift(e, e, ErrorScale), e, ErrorScale) / 6;

    const auto smallPart = [&](Int128 Sign, UInt128& Margin) {
        return RoundFixed(Sign < 0 ? -sinE : sinE, -ErrorScale, Margin);
    };
    const auto general = [&](Int128 Main, Int128 Other, Int128 OtherSign, UInt128& Margin) {
        const Int128 otherE = MultiplyShift(Other, e, ErrorScale);
        const Int128 mainE2 = MultiplyShift(Main, e2, ValueScale + 1);
        const Int128 otherE3 = MultiplyShift(Other, e3, ValueScale) / 6;
        const Int128 sum = Main - mainE2 + (OtherSign > 0 ? otherE - otherE3 : otherE3 - otherE);
        return RoundFixed(sum, -ValueScale, Margin);
    };
    // sin x = S cos e + C sin e; cos x = C cos e - S sin e.
    result.Sin = s == 0 ? smallPart(c, result.SinMargin) : general(s, c, 1, result.SinMargin);
    result.Cos = c == 0 ? smallPart(-s, result.CosMargin) : general(c, s, -1, result.CosMargin);
    if (negative) {
        result.Sin = -result.Sin;
    }
    return result;
}
