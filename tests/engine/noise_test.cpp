/*
 * Samples seeded noise fields over a 64 by 64 grid, checking that equal seeds agree exactly, that
 * another seed gives another field and that values stay within -1 to 1.
 */
#include <gtest/gtest.h>

#include "engine/SimplexNoise.h"

using namespace eng;

TEST(SimplexNoise, SeededFieldRepeatsStaysInRangeAndVaries) {
    SimplexNoise a(-2147483648LL), b(-2147483648LL), c(12345);
    double lo = 1, hi = -1;
    int differ = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            double v = a.noise(x, y);
            ASSERT_EQ(v, b.noise(x, y));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            if (v != c.noise(x, y)) ++differ;
            double r = a.raw(x * 0.37, y * 0.37);
            ASSERT_GE(r, -1.0);
            ASSERT_LE(r, 1.0);
        }
    EXPECT_GE(lo, -1.0);
    EXPECT_LE(hi, 1.0);
    // A real field, not a constant: the board's thresholds need spread on both sides.
    EXPECT_LT(lo, -0.2);
    EXPECT_GT(hi, 0.2);
    // The grid holds 4096 samples, so at most 95 may coincide between the two seeds.
    EXPECT_GT(differ, 4000);
}
