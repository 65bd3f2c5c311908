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
#include "tests/fakegl/fakegl.h"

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

// What a draw routine sends, read back from the recorded calls: the calls
// before its first triangle, then every triangle's normals and positions. A
// call outside the form glBegin(GL_TRIANGLES), three glNormal3f-glVertex3f
// pairs, glEnd fails the test that reads it.
struct SentMesh {
    std::vector<fakegl::Call> material;
    std::vector<MeshVertex> vertices;
};

inline SentMesh Sent(void (*draw)()) {
    fakegl::Reset();
    draw();
    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    SentMesh sent;
    size_t i = 0;
    while (i < calls.size() && calls[i].name != "glBegin")
        sent.material.push_back(calls[i++]);
    auto is = [&calls](size_t at, const char* name, size_t args) {
        return at < calls.size() && calls[at].name == name && calls[at].args.size() == args;
    };
    while (i < calls.size()) {
        if (!is(i, "glBegin", 1) || calls[i].args[0] != GL_TRIANGLES || !is(i + 7, "glEnd", 0)) {
            ADD_FAILURE() << "call " << i << " (" << calls[i].name << ") breaks the triangle form";
            break;
        }
        for (int c = 0; c < 3; ++c) {
            size_t n = i + 1 + 2 * c;
            if (!is(n, "glNormal3f", 3) || !is(n + 1, "glVertex3f", 3)) {
                ADD_FAILURE() << "call " << n << " is not a normal and a vertex";
                return sent;
            }
            MeshVertex v = {};
            for (int a = 0; a < 3; ++a) {
                v.normal[a] = (float)calls[n].args[a];
                v.position[a] = (float)calls[n + 1].args[a];
            }
            sent.vertices.push_back(v);
        }
        i += 8;
    }
    EXPECT_TRUE(fakegl::Problems().empty());
    return sent;
}

// The normal rule, worked out here from stored positions alone: a corner's
// normal is the unit sum of the unit face normals of the triangles with a
// corner at its position (each once, its own included) whose faces lie less
// than creaseDegrees from its own.
inline std::vector<Vec> CreaseRule(const std::vector<MeshVertex>& v, double creaseDegrees) {
    size_t count = v.size() / 3;
    std::vector<Vec> faces(count);
    std::map<std::array<float, 3>, std::set<size_t>> at;
    for (size_t t = 0; t < count; ++t) {
        Vec n = Face(&v[t * 3]);
        double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        faces[t] = {n[0] / length, n[1] / length, n[2] / length};
        for (int c = 0; c < 3; ++c) {
            const float* p = v[t * 3 + c].position;
            at[{p[0], p[1], p[2]}].insert(t);
        }
    }
    std::vector<Vec> normals(v.size());
    for (size_t k = 0; k < v.size(); ++k) {
        const float* p = v[k].position;
        const Vec& own = faces[k / 3];
        Vec sum = {0, 0, 0};
        for (size_t t : at[{p[0], p[1], p[2]}])
            if (t == k / 3 || Angle(own, faces[t]) < creaseDegrees)
                for (int i = 0; i < 3; ++i)
                    sum[i] += faces[t][i];
        normals[k] = sum;
    }
    return normals;
}

// Largest angle between the normals stored at corners [first, first + count)
// and the ones the crease rule gives.
inline double WorstAgainstRule(const std::vector<MeshVertex>& v, const std::vector<Vec>& rule,
                               size_t first = 0, size_t count = ~size_t(0)) {
    double worst = 0;
    for (size_t k = first; k < v.size() && k - first < count; ++k)
        worst = std::max(worst, Angle(ToVec(v[k].normal), rule[k]));
    return worst;
}

// A stored triangle against expected corners (within positionTolerance in
// each coordinate) and, where given, expected normals (within
// normalDegrees).
inline void ExpectTriangle(const MeshVertex* t, const Vec (&position)[3], double positionTolerance,
                           const Vec* normal = nullptr, double normalDegrees = 0) {
    for (int c = 0; c < 3; ++c) {
        EXPECT_LE(Distance(t[c].position, position[c]), positionTolerance) << "corner " << c;
        if (normal) {
            EXPECT_LE(Angle(ToVec(t[c].normal), normal[c]), normalDegrees) << "corner " << c;
        }
    }
}

} // namespace dromid_checks
