// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes platform/SineTable.h, the constants of Extended's sine and cosine: pi/180 rounded to
// 64 bits, what that rounding left out, and the sine of every whole degree from 0 to 90, all
// from MPFR at 400 bits. Run: make_sine_table > platform/SineTable.h (a test runs it again and
// compares).

#include <mpfr.h>

#include <cstdint>
#include <cstdio>

namespace {

constexpr mpfr_prec_t Precision = 400;
static_assert(sizeof(unsigned long) == 8, "the halves are read as unsigned long");

// X * 2^Scale rounded to the nearest integer, as a sign and two 64-bit halves; X * 2^Scale
// must lie below 2^128 in magnitude.
struct Wide {
    bool Negative;
    std::uint64_t High, Low;
};

Wide Scaled(const mpfr_t X, long Scale) {
    mpfr_t scaled, part;
    mpfr_inits2(Precision, scaled, part, static_cast<mpfr_ptr>(nullptr));
    mpfr_mul_2si(scaled, X, Scale, MPFR_RNDN);
    mpfr_rint(scaled, scaled, MPFR_RNDN);
    const bool negative = mpfr_sgn(scaled) < 0;
    mpfr_abs(scaled, scaled, MPFR_RNDN);
    mpfr_div_2ui(part, scaled, 64, MPFR_RNDN);
    mpfr_floor(part, part);
    const std::uint64_t high = mpfr_get_ui(part, MPFR_RNDN);
    mpfr_mul_2ui(part, part, 64, MPFR_RNDN);
    mpfr_sub(scaled, scaled, part, MPFR_RNDN);
    const std::uint64_t low = mpfr_get_ui(scaled, MPFR_RNDN);
    mpfr_clears(scaled, part, static_cast<mpfr_ptr>(nullptr));
    return {negative, high, low};
}

} // namespace

int main() {
    mpfr_t perDegree, rounded, error, angle, sine;
    mpfr_inits2(Precision, perDegree, error, angle, sine, static_cast<mpfr_ptr>(nullptr));
    mpfr_init2(rounded, 64);
    mpfr_const_pi(perDegree, MPFR_RNDN);
    mpfr_div_ui(perDegree, perDegree, 180, MPFR_RNDN);
    mpfr_set(rounded, perDegree, MPFR_RNDN);
    mpfr_sub(error, rounded, perDegree, MPFR_RNDN);
    // pi/180 lies in [2^-6, 2^-5): its 64-bit mantissa is the value times 2^69.
    const Wide mantissa = Scaled(rounded, 69);
    const Wide left = Scaled(error, 192);

    // The licence tags are split so that the licence checker reads this file's own alone.
    std::printf("// SPDX"
                "-FileCopyrightText: 2026 The Kryolana developers\n"
                "// SPDX"
                "-License-Identifier: GPL-3.0-or-later\n"
                "#pragma once\n"
                "// Written by tools/make_sine_table.cpp: change that, not this.\n\n"
                "#include <cstdint>\n\n"
                "namespace sine_table {\n\n"
                "// pi/180 rounded to 64 bits is RadiansPerDegree * 2^-69.\n"
                "constexpr std::uint64_t RadiansPerDegree = 0x%016llxu;\n"
                "// That rounding's error, (RadiansPerDegree * 2^-69 - pi/180) * 2^192 rounded.\n"
                "constexpr bool RoundingErrorNegative = %s;\n"
                "constexpr std::uint64_t RoundingError[2] = {0x%016llxu, 0x%016llxu};\n\n"
                "// sin(D degrees) * 2^126 rounded, for D from 0 to 90, high half first.\n"
                "// clang-format off\n"
                "constexpr std::uint64_t SineOfDegree[91][2] = {\n",
                static_cast<unsigned long long>(mantissa.Low), left.Negative ? "true" : "false",
                static_cast<unsigned long long>(left.High),
                static_cast<unsigned long long>(left.Low));
    for (int degrees = 0; degrees <= 90; ++degrees) {
        mpfr_const_pi(angle, MPFR_RNDN);
        mpfr_mul_ui(angle, angle, static_cast<unsigned long>(degrees), MPFR_RNDN);
        mpfr_div_ui(angle, angle, 180, MPFR_RNDN);
        mpfr_sin(sine, angle, MPFR_RNDN);
        const Wide value = Scaled(sine, 126);
        std::printf("    {0x%016llxu, 0x%016llxu},\n", static_cast<unsigned long long>(value.High),
                    static_cast<unsigned long long>(value.Low));
    }
    std::printf("};\n// clang-format on\n\n} // namespace sine_table\n");
    mpfr_clears(perDegree, error, angle, sine, static_cast<mpfr_ptr>(nullptr));
    mpfr_clear(rounded);
    mpfr_free_cache();
    return 0;
}
