// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sine, cosine and exponential built from nothing but +, -, * and / on doubles. The C
// library's versions may differ by an ulp between builds (the compiler folds constants with
// its own routines), and the assets must come out the same bytes on every build, so the
// asset maker uses these instead.

#include <cmath>

namespace detmath {

constexpr double Pi = 3.14159265358979323846;
constexpr double TwoPi = 2.0 * Pi;
constexpr double Ln2 = 0.69314718055994530942;

// sin(x) for |x| <= pi/2 by its Taylor series; the last term left out is below 1e-9.
constexpr double SinNear(double x) {
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term = -term * x2 / double((2 * n) * (2 * n + 1));
        sum += term;
    }
    return sum;
}

inline double Sin(double x) {
    // Bring x into [-pi, pi], then fold into [-pi/2, pi/2] by sin(pi - r) = sin(r).
    const double turns = std::floor(x / TwoPi + 0.5);
    double r = x - turns * TwoPi;
    if (r > Pi / 2) {
        r = Pi - r;
    } else if (r < -Pi / 2) {
        r = -Pi - r;
    }
    return SinNear(r);
}

inline double Cos(double x) {
    return Sin(x + Pi / 2);
}

// Sine of a phase given in whole turns; exact at the quarter turns.
inline double SinTurns(double turns) {
    const double fraction = turns - std::floor(turns);
    return Sin(fraction * TwoPi);
}

inline double Exp(double x) {
    if (x < -700.0) {
        return 0.0;
    }
    // x = k ln2 + r with 0 <= r < ln2; 2^k is exact with ldexp.
    const double k = std::floor(x / Ln2);
    const double r = x - k * Ln2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term = term * r / double(n);
        sum += term;
    }
    return std::ldexp(sum, int(k));
}

// Smooth step from 0 at Edge0 to 1 at Edge1.
inline double SmoothStep(double edge0, double edge1, double x) {
    double t = (x - edge0) / (edge1 - edge0);
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return t * t * (3.0 - 2.0 * t);
}

inline double Clamp01(double x) {
    return x < 0.0 ? 0.0 : (x > 1.0 ? 1.0 : x);
}

inline double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace detmath
