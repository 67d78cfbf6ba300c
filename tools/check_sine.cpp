// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Checks Extended's sine and cosine over every heading from FROM to TO (all 2^32 by default):
// that each rounding is certain (its margin beyond what the computation may be off), and,
// where long double is the x87 format, how often the C library's sinl and cosl, which the
// game used before, differ, and whether a difference moves an enemy in the field: from any
// X or Y in 0..400 at a speed up to MAXSPEED either way.
//
//   check_sine [FROM TO [MAXSPEED [STEP]]]    (every STEPth heading; all of them take CPU hours)

#include "platform/Extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr bool HaveX87 = std::numeric_limits<long double>::digits == 64;

// The x87 value's own bits: a 64-bit mantissa with its top bit, a sign and 15 exponent bits.
Extended FromX87(long double Value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &Value, sizeof Value);
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, bytes, 8);
    const unsigned top = bytes[8] | (unsigned{bytes[9]} << 8);
    const auto exponent = static_cast<std::int32_t>(top & 0x7FFF) - 16383;
    return Extended::Round((top & 0x8000) != 0, mantissa, exponent - 63);
}

long double ToX87(const Extended& Value) {
    const long double magnitude =
        std::ldexp(static_cast<long double>(Value.Mantissa()), Value.Exponent() - 63);
    return Value.Negative() ? -magnitude : magnitude;
}

// Whether Old and New (a sine or a cosine) put a coordinate in the field apart, from some
// start in 0..400 at some speed up to MaxSpeed either way. Only a product of the speed that
// lies within a hair of a half can round differently, so the starts are tried only there.
bool MovesAnyCoordinate(long double Old, long double New, std::int32_t MaxSpeed) {
    for (std::int32_t speed = -MaxSpeed; speed <= MaxSpeed; ++speed) {
        const long double oldStep = Old * speed;
        const long double newStep = New * speed;
        if (oldStep == newStep) {
            continue;
        }
        const long double fraction = oldStep - std::floor(oldStep);
        if (std::fabs(fraction - 0.5L) > 1e-9L) {
            continue;
        }
        for (std::int32_t start = 0; start <= 400; ++start) {
            if (std::nearbyint(start + oldStep) != std::nearbyint(start + newStep)) {
                std::printf("  from %d at speed %d: %.0Lf against %.0Lf\n", start, speed,
                            std::nearbyint(start + oldStep), std::nearbyint(start + newStep));
                return true;
            }
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    std::int64_t from = std::numeric_limits<std::int32_t>::min();
    std::int64_t to = std::numeric_limits<std::int32_t>::max();
    std::int32_t maxSpeed = 1000;
    std::int64_t step = 1;
    if (argc >= 3) {
        from = std::strtoll(argv[1], nullptr, 10);
        to = std::strtoll(argv[2], nullptr, 10);
    }
    if (argc >= 4) {
        maxSpeed = static_cast<std::int32_t>(std::strtol(argv[3], nullptr, 10));
    }
    if (argc >= 5) {
        step = std::max<std::int64_t>(1, std::strtoll(argv[4], nullptr, 10));
    }
    const long double perDegree = ToX87(Extended::RadiansPerDegree());
    UInt128 leastMargin = ~UInt128{0};
    std::int64_t leastAt = 0, uncertain = 0, sinDiffers = 0, cosDiffers = 0, moves = 0;
    std::int64_t checked = 0;
    for (std::int64_t angle = from; angle <= to; angle += step, ++checked) {
        const Extended::SinCos ours = Extended::OfDegrees(static_cast<std::int32_t>(angle));
        const UInt128 margin = ours.SinMargin < ours.CosMargin ? ours.SinMargin : ours.CosMargin;
        if (margin < leastMargin) {
            leastMargin = margin;
            leastAt = angle;
        }
        if (margin <= Extended::SinCos::MarginNeeded) {
            ++uncertain;
            std::printf("uncertain rounding at %lld degrees\n", static_cast<long long>(angle));
        }
        if (!HaveX87) {
            continue;
        }
        const long double x = static_cast<long double>(angle) * perDegree;
        const long double oldSin = std::sin(x), oldCos = std::cos(x);
        const bool sinOff = !(FromX87(oldSin) == ours.Sin);
        const bool cosOff = !(FromX87(oldCos) == ours.Cos);
        sinDiffers += sinOff;
        cosDiffers += cosOff;
        if ((sinOff && MovesAnyCoordinate(oldSin, ToX87(ours.Sin), maxSpeed)) ||
            (cosOff && MovesAnyCoordinate(oldCos, ToX87(ours.Cos), maxSpeed))) {
            ++moves;
            std::printf("heading %lld moves differently\n", static_cast<long long>(angle));
        }
        if ((checked & 0x3FFFFFF) == 0x3FFFFFF) { // a long run shows how far it got
            std::printf("... up to %lld: sine off %lld, cosine off %lld\n",
                        static_cast<long long>(angle), static_cast<long long>(sinDiffers),
                        static_cast<long long>(cosDiffers));
            std::fflush(stdout);
        }
    }
    int bits = 0;
    for (UInt128 m = leastMargin; m > 1; m >>= 1) {
        ++bits;
    }
    std::printf("%lld headings %lld..%lld step %lld: least margin 2^%d units at %lld (needed: "
                "above %d), %lld uncertain\n",
                static_cast<long long>(checked), static_cast<long long>(from),
                static_cast<long long>(to), static_cast<long long>(step), bits,
                static_cast<long long>(leastAt), static_cast<int>(Extended::SinCos::MarginNeeded),
                static_cast<long long>(uncertain));
    if (HaveX87) {
        std::printf("C library: sine off at %lld headings, cosine at %lld; %lld of them move a "
                    "coordinate in the field at speeds up to %d\n",
                    static_cast<long long>(sinDiffers), static_cast<long long>(cosDiffers),
                    static_cast<long long>(moves), maxSpeed);
    }
    return uncertain == 0 ? 0 : 1;
}
