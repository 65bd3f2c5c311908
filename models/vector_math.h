// The small vector sums the model generators share, in double. Each one keeps
// a single order of operations, so a stored value never depends on which
// generator worked it out.
#pragma once

#include <cmath>

// Degrees to radians, as degrees * pi / 180 in that order: degrees * (pi /
// 180) rounds differently for some angles.
inline double Radians(double degrees) {
    return degrees * M_PI / 180.0;
}

// Radians to degrees, as radians * 180 / pi in that order.
inline double Degrees(double radians) {
    return radians * 180.0 / M_PI;
}

// n = a x b.
inline void Cross(const double a[3], const double b[3], double n[3]) {
    n[0] = a[1] * b[2] - a[2] * b[1];
    n[1] = a[2] * b[0] - a[0] * b[2];
    n[2] = a[0] * b[1] - a[1] * b[0];
}

inline double Length(const double v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

// Scales v to unit length; a zero vector stays as it is.
inline void Normalize(double v[3]) {
    double length = Length(v);
    if (length > 0)
        for (int i = 0; i < 3; ++i)
            v[i] /= length;
}

// Unit normal (p1 - p0) x (p2 - p0) of a triangle; zero for a flat one.
inline void UnitFaceNormal(const double p0[3], const double p1[3], const double p2[3],
                           double n[3]) {
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = p1[i] - p0[i];
        b[i] = p2[i] - p0[i];
    }
    Cross(a, b, n);
    Normalize(n);
}

// The z component of (ax, ay, 0) x (bx, by, 0): twice the signed area of the
// triangle from the origin to a and b, positive counter-clockwise.
inline double Cross2(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// A point of a flat outline in its own plane.
struct Point2 {
    double x, y;
};

// Twice the signed area of o, a, b: positive when they turn counter-clockwise.
inline double Turn(const Point2& o, const Point2& a, const Point2& b) {
    return Cross2(a.x - o.x, a.y - o.y, b.x - o.x, b.y - o.y);
}
