// Shape checks shared by the tests of the Dromid's meshes.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "models/mesh.h"
#include "models/meshkit.h"

namespace dromid_checks {

using Vec = std::array<double, 3>;

inline Vec ToVec(const float v[3]) {
    return {v[0], v[1], v[2]};
}

inline double Angle(const Vec& a, const Vec& b) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    double c = dot / (la * lb);
    return std::acos(c > 1 ? 1 : (c < -1 ? -1 : c)) * 180.0 / M_PI;
}

// Unit face normal of a stored triangle.
inline Vec UnitFace(const MeshVertex* t) {
    double n[3];
    FaceNormal(t[0].position, t[1].position, t[2].position, n);
    return {n[0], n[1], n[2]};
}

// Face normal of a stored triangle, not scaled.
inline Vec Face(const MeshVertex* t) {
    Vec a, b;
    for (int i = 0; i < 3; ++i) {
        a[i] = (double)t[1].position[i] - t[0].position[i];
        b[i] = (double)t[2].position[i] - t[0].position[i];
    }
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

inline double Distance(const float p[3], const Vec& q) {
    double d = 0;
    for (int i = 0; i < 3; ++i)
        d = std::max(d, std::fabs(p[i] - q[i]));
    return d;
}

// The material of the detail parts: their own shininess and colour, a
// specular grey of 0.25 and no texture coordinates.
inline void ExpectDetailMaterial(const MeshPart& part, float shininess, float red, float green,
                                 float blue) {
    EXPECT_EQ(part.shininess, shininess);
    for (float s : part.specular)
        EXPECT_EQ(s, 0.25f);
    EXPECT_TRUE(part.hasColor);
    EXPECT_EQ(part.color[0], red);
    EXPECT_EQ(part.color[1], green);
    EXPECT_EQ(part.color[2], blue);
    EXPECT_FALSE(part.hasTexCoord);
}

struct Topology {
    size_t positions = 0;
    size_t edges = 0;
    // Directed edges not met exactly once in each direction.
    size_t unpaired = 0;
};

// Of triangles [first, first + count).
inline Topology MeshTopology(const MeshPart& part, size_t first, size_t count) {
    std::map<std::array<float, 3>, int> ids;
    std::map<std::pair<int, int>, int> directed;
    for (size_t t = first; t < first + count; ++t) {
        int id[3];
        for (int c = 0; c < 3; ++c) {
            const float* p = part.vertices[t * 3 + c].position;
            id[c] = ids.insert({{p[0], p[1], p[2]}, (int)ids.size()}).first->second;
        }
        for (int c = 0; c < 3; ++c)
            ++directed[{id[c], id[(c + 1) % 3]}];
    }
    Topology topology;
    topology.positions = ids.size();
    std::set<std::pair<int, int>> undirected;
    for (const auto& edge : directed) {
        int a = edge.first.first, b = edge.first.second;
        undirected.insert({std::min(a, b), std::max(a, b)});
        auto back = directed.find({b, a});
        if (edge.second != 1 || back == directed.end() || back->second != 1)
            ++topology.unpaired;
    }
    topology.edges = undirected.size();
    return topology;
}

// Volume enclosed by triangles [first, first + count), positive when they
// face outward.
inline double SignedVolume(const MeshPart& part, size_t first, size_t count) {
    double volume = 0;
    for (size_t t = first; t < first + count; ++t) {
        const float* a = part.vertices[t * 3].position;
        const float* b = part.vertices[t * 3 + 1].position;
        const float* c = part.vertices[t * 3 + 2].position;
        volume += ((double)a[0] * ((double)b[1] * c[2] - (double)b[2] * c[1]) -
                   (double)a[1] * ((double)b[0] * c[2] - (double)b[2] * c[0]) +
                   (double)a[2] * ((double)b[0] * c[1] - (double)b[1] * c[0])) /
                  6.0;
    }
    return volume;
}

// Whether a line parallel to z through (x, y) meets triangle t.
inline bool MeetsZLine(const MeshVertex* t, double x, double y) {
    double d[3];
    for (int e = 0; e < 3; ++e) {
        const float* a = t[e].position;
        const float* b = t[(e + 1) % 3].position;
        d[e] = ((double)b[0] - a[0]) * (y - a[1]) - ((double)b[1] - a[1]) * (x - a[0]);
    }
    bool allNonNegative = d[0] >= 0 && d[1] >= 0 && d[2] >= 0;
    bool allNonPositive = d[0] <= 0 && d[1] <= 0 && d[2] <= 0;
    return allNonNegative || allNonPositive;
}

} // namespace dromid_checks
