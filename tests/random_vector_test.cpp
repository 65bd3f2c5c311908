#include <gtest/gtest.h>

#include "scenes/random.h"
#include "scenes/vector.h"

TEST(FilmRand, FirstDrawsOfTheSequence) {
    ResetFilmRand();
    // state 1 -> 1 * 214013 + 2531011 = 2745024, bits 16..30 = 41.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(FilmRand(), value);
}

TEST(FilmRand, StaysInRangeOverALongRun) {
    ResetFilmRand();
    for (int i = 0; i < 100000; ++i) {
        int r = FilmRand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(Vectors, Normalize) {
    float v[3] = {3, 4, 0};
    NormalizeVector(v);
    EXPECT_FLOAT_EQ(v[0], 0.6f);
    EXPECT_FLOAT_EQ(v[1], 0.8f);
    EXPECT_EQ(v[2], 0.0f);
    float zero[3] = {0, 0, 0};
    NormalizeVector(zero);
    EXPECT_EQ(zero[0], 0.0f);
    EXPECT_EQ(zero[1], 0.0f);
    EXPECT_EQ(zero[2], 0.0f);
}

TEST(Vectors, TriangleNormal) {
    struct Case {
        float p[9];
        float n[3];
    } cases[] = {
        {{0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 0, 1}},
        {{0, 0, 0, 0, 1, 0, 1, 0, 0}, {0, 0, -1}},
        {{0, 0, 0, 1, 1, 1, 2, 2, 2}, {0, 0, 0}}, // collinear
        {{1, 2, 3, 1, 2, 3, 1, 2, 3}, {0, 0, 0}}, // coincident
    };
    for (const Case& c : cases) {
        float n[3];
        CalcTriangleNormal(c.p, n);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(n[i] + 0.0f, c.n[i]);
    }
}
