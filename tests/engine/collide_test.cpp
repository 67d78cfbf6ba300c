// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

// A box as THra::Collide takes it: left, top, width and height.
struct Box {
    double X, Y, W, H;
};

bool Collide(const Box& A, const Box& B) {
    return THra::Collide(A.X, A.Y, A.W, A.H, B.X, B.Y, B.W, B.H);
}

struct CollideCase {
    const char* what;
    Box first, second;
    bool touch;
};

// Each box stands for a circle at its centre, with half its shorter side as radius; two boxes
// touch when their centres are no further apart than the two radii together. For example, 20 by 20
// boxes at (0, 0) and (15, 15) have centres (10, 10) and (25, 25), about 21.2 apart, which is more
// than 20.
const CollideCase collideCases[] = {
    {"centres exactly the radii apart", {0, 0, 20, 20}, {20, 0, 20, 20}, true},
    {"one pixel further", {0, 0, 20, 20}, {21, 0, 20, 20}, false},
    {"rectangles overlap, circles do not", {0, 0, 20, 20}, {15, 15, 20, 20}, false},
    {"radius from the shorter side", {0, 0, 40, 10}, {30, 0, 40, 10}, false},
    {"shorter side when the height is longer", {0, 0, 10, 40}, {10, 0, 10, 40}, true},
    {"3-4-5 diagonal just touching", {0, 0, 10, 10}, {6, 8, 10, 10}, true},
    {"3-4-5 diagonal one pixel further", {0, 0, 10, 10}, {6, 9, 10, 10}, false},
    // A 21 by 21 box: centre (10.5, 10.5), radius 10.5; the 1 by 1 box's centre is (21.5, 10.5).
    {"half-pixel radius and centre, touching", {0, 0, 21, 21}, {21, 10, 1, 1}, true},
    {"half-pixel radius and centre, apart", {0, 0, 21, 21}, {22, 10, 1, 1}, false},
    {"empty box at the centre", {0, 0, 20, 20}, {10, 10, 0, 0}, true},
    {"empty box on the circle", {0, 0, 20, 20}, {20, 10, 0, 0}, true},
    {"empty box just outside the circle", {0, 0, 20, 20}, {21, 10, 0, 0}, false},
    {"empty box inside the rectangle's corner", {0, 0, 20, 20}, {1, 1, 0, 0}, false},
    {"zero width: radius 0, centre half way down", {0, 0, 0, 30}, {-10, 5, 20, 20}, true},
    {"zero width, centre below the circle", {0, 0, 0, 30}, {-10, -6, 20, 20}, false},
    {"two empty boxes at one point", {7, 7, 0, 0}, {7, 7, 0, 0}, true},
    {"negative coordinates", {-30, -30, 20, 20}, {-10, -30, 20, 20}, true},
    {"far from the field, touching", {1e9, -1e9, 20, 20}, {1e9 + 20, -1e9, 20, 20}, true},
    {"far from the field, apart", {1e9, -1e9, 20, 20}, {1e9 + 21, -1e9, 20, 20}, false},
};

// Every case is tried both ways round, so the answer must not depend on which box comes first.
TEST(Collide, CirclesOfTheShorterSideTouchWhenTheyMeet) {
    for (const CollideCase& c : collideCases) {
        EXPECT_EQ(Collide(c.first, c.second), c.touch) << c.what;
        EXPECT_EQ(Collide(c.second, c.first), c.touch) << c.what << " (boxes swapped)";
    }
}

// Against the exact comparison on doubled whole numbers, where every half-pixel value is an
// integer: touching when (2R1 + 2R2)^2 >= (2CX1 - 2CX2)^2 + (2CY1 - 2CY2)^2.
TEST(Collide, AgreesWithExactIntegerArithmeticInBothOrders) {
    // Sizes of 0 give a radius of zero, and odd sizes give centres and radii on half pixels.
    const int sizes[] = {0, 1, 2, 3, 7, 10};
    for (int w1 : sizes) {
        for (int h1 : sizes) {
            for (int w2 : sizes) {
                for (int h2 : sizes) {
                    for (int x2 = -12; x2 <= 12; ++x2) {
                        for (int y2 = -12; y2 <= 12; ++y2) {
                            // Every value is doubled: reach is twice the sum of the radii, and dx
                            // and dy are twice the distance between the centres. With both boxes
                            // 10 by 10 and the second at (13, -4): reach is 20, dx is 16 - 36 =
                            // -20 and dy is 0, so 400 >= 400 and they touch.
                            const std::int64_t reach = std::min(w1, h1) + std::min(w2, h2);
                            const std::int64_t dx = (2 * 3 + w1) - (2 * x2 + w2);
                            const std::int64_t dy = (2 * -4 + h1) - (2 * y2 + h2);
                            const bool exact = reach * reach >= dx * dx + dy * dy;
                            const Box a{3, -4, double(w1), double(h1)};
                            const Box b{double(x2), double(y2), double(w2), double(h2)};
                            // ASSERT stops at the first mismatch instead of reporting each one
                            // among the 810,000 combinations.
                            ASSERT_EQ(Collide(a, b), exact)
                                << w1 << "x" << h1 << " at (3,-4) against " << w2 << "x" << h2
                                << " at (" << x2 << "," << y2 << ")";
                            ASSERT_EQ(Collide(b, a), exact);
                        }
                    }
                }
            }
        }
    }
}

} // namespace
