#include <gtest/gtest.h>

#include <cstdint>

#include "scenes/random.h"
#include "scenes/vector.h"

TEST(FilmRand, FirstDrawsOfTheSequence) {
    ResetFilmRand();
    // state 1 -> 1 * 214013 + 2531011 = 2745024, bits 16..30 = 41.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int value : expected)
        EXPECT_EQ(FilmRand(), value);
}

// Draw n straight from the generator's definition: n steps of
// x -> 214013 x + 2531011 (mod 2^32) from x = 1, composed by repeated
// squaring rather than stepped, then bits 16 to 30 of the state.
static int ExpectedDraw(uint64_t n) {
    uint64_t a = 214013, c = 2531011; // the map applied 2^k times
    uint64_t mulAll = 1, addAll = 0;  // the map applied so far
    for (; n; n >>= 1) {
        if (n & 1) {
            addAll = (a * addAll + c) & 0xFFFFFFFFu;
            mulAll = (a * mulAll) & 0xFFFFFFFFu;
        }
        c = (a * c + c) & 0xFFFFFFFFu;
        a = (a * a) & 0xFFFFFFFFu;
    }
    uint64_t state = (mulAll + addAll) & 0xFFFFFFFFu;
    return (int)((state >> 16) & 0x7FFF);
}

TEST(FilmRand, FarDrawsFollowTheGenerator) {
    // Where the film takes its numbers: both armings at start-up, the
    // re-arming at tick 7405 (draws 99349 to 99548), and beyond.
    const uint64_t draws[] = {1, 4, 800, 801, 804, 1000, 99349, 99352, 99548, 100000, 300000};
    EXPECT_EQ(ExpectedDraw(1), 41);
    EXPECT_EQ(ExpectedDraw(4), 26500);
    ResetFilmRand();
    uint64_t n = 0;
    for (uint64_t draw : draws) {
        int value = 0;
        while (n < draw) {
            value = FilmRand();
            ++n;
        }
        EXPECT_EQ(value, ExpectedDraw(draw)) << "draw " << draw;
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
