// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every operation of Extended against MPFR at 64 bits, rounding to nearest: MPFR rounds
// exactly, so any difference is ours.
#include "platform/Extended.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

static_assert(sizeof(unsigned long) == 8, "mantissas pass through MPFR as unsigned long");

// An MPFR number of 64 bits, or of more for the exact values of a check.
class Mpfr {
public:
    explicit Mpfr(mpfr_prec_t Precision = 64) { mpfr_init2(value_, Precision); }
    explicit Mpfr(const Extended& Value) : Mpfr() {
        mpfr_set_ui_2exp(value_, Value.Mantissa(), Value.Exponent() - 63, MPFR_RNDN);
        if (Value.Negative()) {
            mpfr_neg(value_, value_, MPFR_RNDN);
        }
    }
    Mpfr(const Mpfr&) = delete;
    Mpfr& operator=(const Mpfr&) = delete;
    ~Mpfr() { mpfr_clear(value_); }
    mpfr_ptr operator*() { return value_; }

    // The value as an Extended, when it has 64 bits or fewer.
    Extended ToExtended() {
        if (mpfr_zero_p(value_)) {
            return {};
        }
        Mpfr scaled;
        mpfr_set(*scaled, value_, MPFR_RNDN);
        const mpfr_exp_t exponent = mpfr_get_exp(value_); // value in [2^(e-1), 2^e)
        mpfr_abs(*scaled, *scaled, MPFR_RNDN);
        mpfr_mul_2si(*scaled, *scaled, 64 - exponent, MPFR_RNDN);
        return Extended::Round(mpfr_sgn(value_) < 0, mpfr_get_ui(*scaled, MPFR_RNDN),
                               static_cast<std::int32_t>(exponent - 64));
    }

private:
    mpfr_t value_;
};

std::string Show(const Extended& Value) {
    char text[64];
    std::snprintf(text, sizeof text, "%s0x%016llxp%d", Value.Negative() ? "-" : "",
                  static_cast<unsigned long long>(Value.Mantissa()), Value.Exponent() - 63);
    return text;
}

Extended Make(bool Negative, std::uint64_t Mantissa, std::int32_t Exponent) {
    return Extended::Round(Negative, Mantissa, Exponent - 63);
}

// Operands that make the hard cases: exact ties in products, sums and roundings, carries that
// reach a new binade, cancellation, operands far apart, small integers and halves.
std::vector<Extended> Operands() {
    std::vector<Extended> values = {
        {},
        Extended::FromInt(1),
        Extended::FromInt(-1),
        Extended::FromInt(3),
        Extended::FromDouble(0.5),
        Extended::FromDouble(-2.5),
        Extended::FromDouble(1e9 + 0.5),
        Extended::FromInt(std::numeric_limits<std::int32_t>::min()),
        Extended::FromInt(std::numeric_limits<std::int64_t>::max()),
        Make(false, ~std::uint64_t{0}, 0),           // just below 2
        Make(true, (std::uint64_t{1} << 63) + 1, 0), // just above -1
        Make(false, (std::uint64_t{1} << 63) | (std::uint64_t{1} << 62), -64),
        Make(false, 0xFFFFFFFF00000000u, 31),
        // Beside 1 or 2 its last bit falls 63 places below theirs: only it tells a sum or a
        // difference from a tie.
        Extended::FromInt(2),
        Make(false, (std::uint64_t{1} << 63) + 1, -64),
    };
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 300; ++i) {
        std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        if (i % 3 == 0) { // few bits set: products and sums land on ties
            mantissa &= 0xFFF00000000000FFu;
        }
        const auto exponent = static_cast<std::int32_t>(random() % 200) - 100;
        values.push_back(Make(random() % 2 == 0, mantissa, i % 4 == 0 ? exponent / 8 : exponent));
    }
    return values;
}

TEST(Extended, SumsDifferencesAndProductsRoundExactly) {
    const std::vector<Extended> values = Operands();
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i; j < values.size(); j += 1 + i % 3) {
            const Extended& a = values[i];
            const Extended& b = values[j];
            Mpfr exactA(a), exactB(b), sum, difference, product;
            mpfr_add(*sum, *exactA, *exactB, MPFR_RNDN);
            mpfr_sub(*difference, *exactA, *exactB, MPFR_RNDN);
            mpfr_mul(*product, *exactA, *exactB, MPFR_RNDN);
            ASSERT_EQ(Show(a + b), Show(sum.ToExtended())) << Show(a) << " + " << Show(b);
            ASSERT_EQ(Show(b + a), Show(sum.ToExtended())) << Show(b) << " + " << Show(a);
            ASSERT_EQ(Show(a - b), Show(difference.ToExtended())) << Show(a) << " - " << Show(b);
            ASSERT_EQ(Show(a * b), Show(product.ToExtended())) << Show(a) << " * " << Show(b);
            const int order = mpfr_cmp(*exactA, *exactB);
            ASSERT_EQ(a < b, order < 0) << Show(a) << " < " << Show(b);
            ASSERT_EQ(a == b, order == 0) << Show(a) << " == " << Show(b);
            ASSERT_EQ(a > b, order > 0) << Show(a) << " > " << Show(b);
        }
    }
}

TEST(Extended, SquareRootsAndRoundingToIntegersAreExact) {
    std::vector<Extended> values = Operands();
    // Squares of 64-bit numbers and their neighbours: exact roots and near-ties.
    for (std::uint64_t root : {0xB504F333F9DE6484u, 0xFFFFFFFFFFFFFFFFu, 0x8000000000000001u}) {
        const Extended square = Make(false, root, 0) * Make(false, root, 0);
        values.push_back(square);
        values.push_back(Make(false, square.Mantissa() + 1, square.Exponent()));
        values.push_back(Make(false, square.Mantissa() - 1, square.Exponent()));
    }
    for (double whole = -4; whole <= 4; whole += 0.25) { // halves go to the even neighbour
        values.push_back(Extended::FromDouble(whole));
    }
    for (const Extended& value : values) {
        Mpfr exact(value), rounded;
        mpfr_rint(*rounded, *exact, MPFR_RNDN);
        EXPECT_EQ(Show(value.RoundToInteger()), Show(rounded.ToExtended())) << Show(value);
        if (value.Negative()) {
            EXPECT_THROW(value.Sqrt(), std::domain_error) << Show(value);
            continue;
        }
        Mpfr root;
        mpfr_sqrt(*root, *exact, MPFR_RNDN);
        EXPECT_EQ(Show(value.Sqrt()), Show(root.ToExtended())) << Show(value);
    }
}

TEST(Extended, ConvertsIntegersAndDoubles) {
    struct Conversion {
        double from;
        std::int64_t whole; // the same value
    };
    const Conversion cases[] = {{0, 0},
                                {-0.0, 0},
                                {1, 1},
                                {-3, -3},
                                {2147483647, 2147483647},
                                {-2147483648.0, -2147483648},
                                {9007199254740993.0, 9007199254740992},
                                {-1e18, -1000000000000000000}};
    for (const Conversion& c : cases) {
        EXPECT_EQ(Show(Extended::FromDouble(c.from)), Show(Extended::FromInt(c.whole))) << c.from;
    }
    // int64's extremes need all 64 bits, and the smallest double its subnormal exponent.
    EXPECT_EQ(Show(Extended::FromInt(std::numeric_limits<std::int64_t>::min())),
              "-0x8000000000000000p0");
    EXPECT_EQ(Show(Extended::FromInt(std::numeric_limits<std::int64_t>::max())),
              "0xfffffffffffffffep-1");
    EXPECT_EQ(Show(Extended::FromDouble(4.9406564584124654e-324)), "0x8000000000000000p-1137");
    EXPECT_THROW(Extended::FromDouble(std::numeric_limits<double>::infinity()), std::domain_error);
    EXPECT_THROW(Extended::FromDouble(std::numeric_limits<double>::quiet_NaN()), std::domain_error);

    for (std::int32_t whole : {0, 1, -1, 380, -2147483647 - 1, 2147483647}) {
        EXPECT_EQ(Extended::FromInt(whole).ToInt32(), whole);
    }
    EXPECT_EQ(Extended::FromDouble(-7.75).ToInt32(), -7); // the integer part
    EXPECT_THROW(Extended::FromInt(2147483648).ToInt32(), std::out_of_range);
    EXPECT_THROW(Extended::FromInt(-2147483649).ToInt32(), std::out_of_range);
}

// x = Angle * pi/180, both the constant and the product rounded to 64 bits by MPFR, and its
// sine and cosine rounded to 64 bits.
void ExpectExactSinCos(std::int32_t Angle) {
    Mpfr perDegree(300), x, sine, cosine;
    mpfr_const_pi(*perDegree, MPFR_RNDN);
    mpfr_div_ui(*perDegree, *perDegree, 180, MPFR_RNDN);
    Mpfr rounded;
    mpfr_set(*rounded, *perDegree, MPFR_RNDN);
    mpfr_mul_si(*x, *rounded, Angle, MPFR_RNDN);
    mpfr_sin(*sine, *x, MPFR_RNDN);
    mpfr_cos(*cosine, *x, MPFR_RNDN);
    const Extended::SinCos ours = Extended::OfDegrees(Angle);
    ASSERT_EQ(Show(ours.Sin), Show(sine.ToExtended())) << "sine of " << Angle << " degrees";
    ASSERT_EQ(Show(ours.Cos), Show(cosine.ToExtended())) << "cosine of " << Angle << " degrees";
    ASSERT_GT(ours.SinMargin, Extended::SinCos::MarginNeeded) << Angle;
    ASSERT_GT(ours.CosMargin, Extended::SinCos::MarginNeeded) << Angle;
}

TEST(Extended, SineAndCosineOfWholeDegreesAreExactlyRounded) {
    Mpfr perDegree(300), rounded;
    mpfr_const_pi(*perDegree, MPFR_RNDN);
    mpfr_div_ui(*perDegree, *perDegree, 180, MPFR_RNDN);
    mpfr_set(*rounded, *perDegree, MPFR_RNDN);
    EXPECT_EQ(Show(Extended::RadiansPerDegree()), Show(rounded.ToExtended()));

    constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
    for (std::int32_t angle = -1080; angle <= 1080; ++angle) {
        ExpectExactSinCos(angle);
    }
    // Far out, where pi/180's own rounding moves the angle most, and where the result is as
    // small as that error: the multiples of 90 degrees.
    for (std::int32_t step : {90, 360, 1}) {
        for (std::int32_t k = 0; k < 300; ++k) {
            ExpectExactSinCos(MaxInt / step * step - k * step);
            ExpectExactSinCos(MinInt / step * step + k * step);
        }
    }
    std::mt19937 random(17);
    for (int i = 0; i < 20000; ++i) {
        ExpectExactSinCos(static_cast<std::int32_t>(random()));
    }
}

} // namespace
