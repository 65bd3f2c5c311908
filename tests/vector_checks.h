// Component-wise checks of stored vectors against expected values.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Each of the three components of got within tolerance of want; a tolerance
// of 0 asks for want's single-precision value exactly. what labels failures.
inline void ExpectNear3(const float* got, const double want[3], double tolerance,
                        const std::string& what = std::string()) {
    for (int i = 0; i < 3; ++i) {
        if (tolerance == 0)
            EXPECT_EQ(got[i], (float)want[i]) << what << " component " << i;
        else
            EXPECT_NEAR(got[i], want[i], tolerance) << what << " component " << i;
    }
}

inline void ExpectNear3(const float* got, std::initializer_list<double> want, double tolerance,
                        const std::string& what = std::string()) {
    EXPECT_EQ(want.size(), 3u);
    ExpectNear3(got, want.begin(), tolerance, what);
}
