/*
 * Normalizes a triple and finds a triangle's unit normal, computing in double and rounding to
 * float.
 */
#include "scenes/vector.h"

#include <cmath>

void NormalizeVector(float v[3]) {
    double length = std::sqrt((double)v[0] * v[0] + (double)v[1] * v[1] + (double)v[2] * v[2]);
    // A zero vector is left as it is rather than divided by zero.
    float divisor = length == 0.0 ? 1.0f : (float)length;
    v[0] = (float)((double)v[0] / divisor);
    v[1] = (float)((double)v[1] / divisor);
    v[2] = (float)((double)v[2] / divisor);
}

void CalcTriangleNormal(const float p[9], float n[3]) {
    float a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = p[i] - p[3 + i];
        b[i] = p[3 + i] - p[6 + i];
    }
    // Cross product of p0 - p1 and p1 - p2: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
    n[0] = (float)((double)a[1] * b[2] - (double)a[2] * b[1]);
    n[1] = (float)((double)a[2] * b[0] - (double)a[0] * b[2]);
    n[2] = (float)((double)a[0] * b[1] - (double)a[1] * b[0]);
    NormalizeVector(n);
}
