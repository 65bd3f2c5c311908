// Corners and faces as the Dromid's hull pieces build them: unrounded points
// in double, joined into raw triangles.
#pragma once

#include <vector>

#include "models/meshkit.h"

namespace dromid {

struct Point {
    double x, y, z;
};

inline RawTriangle Triangle(const Point& a, const Point& b, const Point& c) {
    RawTriangle t = {};
    const Point* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        t.p[i][0] = corners[i]->x;
        t.p[i][1] = corners[i]->y;
        t.p[i][2] = corners[i]->z;
    }
    return t;
}

inline void AddTriangle(std::vector<RawTriangle>& out, const Point& a, const Point& b,
                        const Point& c) {
    out.push_back(Triangle(a, b, c));
}

// A four-cornered face P0 P1 P2 P3, split along P0-P2.
inline void AddQuad(std::vector<RawTriangle>& out, const Point& p0, const Point& p1,
                    const Point& p2, const Point& p3) {
    AddTriangle(out, p0, p1, p2);
    AddTriangle(out, p0, p2, p3);
}

} // namespace dromid
