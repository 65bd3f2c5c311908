/*
 * Rounds mesh data to six significant digits and gives part vertices their normals, either given
 * outright or derived from face normals. The Append routines share one path: RoundedCorners rounds
 * positions and texture coordinates first, a normal pass then works only from those rounded
 * positions, and AppendWithNormals rounds the resulting normals and appends them. Smoothing joins
 * corners whose rounded positions have identical float bits and whose groups match. Crease
 * smoothing ignores groups and instead drops neighbours whose faces turn too far.
 */
#include "models/meshkit.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "models/vector_math.h"

// Prints with %.5e, which keeps six significant digits, and parses the text back: 1.0 / 13 prints
// as 7.69231e-02 and returns 0.0769231f. Zero and non-finite values skip the text round trip.
float Round6(double v) {
    if (v == 0.0)
        return 0.0f;
    if (!std::isfinite(v))
        return (float)v;
    char text[32];
    std::snprintf(text, sizeof text, "%.5e", v);
    float r = std::strtof(text, nullptr);
    return r == 0.0f ? 0.0f : r; // no negative zero in stored data
}

// Widens the float corners to double before the unit normal is taken, so every normal pass works
// in double.
void FaceNormal(const float p0[3], const float p1[3], const float p2[3], double n[3]) {
    double a[3], b[3], c[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = p0[i];
        b[i] = p1[i];
        c[i] = p2[i];
    }
    UnitFaceNormal(a, b, c, n);
}

namespace {
// Identifies a point by its group and the raw bits of each float coordinate, so only bit-identical
// rounded positions meet.
struct PointKey {
    int group;
    uint32_t bits[3];
    bool operator==(const PointKey& o) const {
        return group == o.group && std::memcmp(bits, o.bits, sizeof bits) == 0;
    }
};
struct PointKeyHash {
    size_t operator()(const PointKey& k) const {
        // Mixes in the group, then each coordinate's bits in turn, by xor and multiply.
        size_t h = (size_t)k.group * 0x9e3779b97f4a7c15ull;
        for (uint32_t b : k.bits)
            h = (h ^ b) * 0x100000001b3ull;
        return h;
    }
};
PointKey KeyOf(int group, const float p[3]) {
    PointKey k;
    k.group = group;
    // +0 and -0 are one point.
    for (int i = 0; i < 3; ++i) {
        float c = p[i] == 0.0f ? 0.0f : p[i];
        std::memcpy(&k.bits[i], &c, 4);
    }
    return k;
}
} // namespace

// Corners beyond the end of cornerGroups fall into group 0. Sums every face normal at each (group,
// position) key, then normalises. A corner whose sum is shorter than 1e-9, as where two opposite
// faces meet, keeps its own triangle's face normal.
std::vector<double> SmoothNormalsByCorner(const std::vector<MeshVertex>& vertices,
                                          const std::vector<int>& cornerGroups) {
    size_t triangles = vertices.size() / 3;
    auto groupOf = [&](size_t corner) {
        return corner < cornerGroups.size() ? cornerGroups[corner] : 0;
    };
    std::vector<double> faces(triangles * 3);
    std::unordered_map<PointKey, std::vector<double>, PointKeyHash> sums;
    for (size_t t = 0; t < triangles; ++t) {
        const MeshVertex* v = &vertices[t * 3];
        FaceNormal(v[0].position, v[1].position, v[2].position, &faces[t * 3]);
        // Each triangle counts once at a point, even if two corners meet there.
        PointKey seen[3];
        for (int c = 0; c < 3; ++c) {
            PointKey k = KeyOf(groupOf(t * 3 + c), v[c].position);
            seen[c] = k;
            bool repeat = false;
            for (int d = 0; d < c; ++d)
                repeat = repeat || seen[d] == k;
            if (repeat)
                continue;
            std::vector<double>& sum = sums[k];
            if (sum.empty())
                sum.assign(3, 0.0);
            for (int i = 0; i < 3; ++i)
                sum[i] += faces[t * 3 + i];
        }
    }
    // Every key looked up here was inserted by the first pass, so each lookup finds a
    // three-element sum.
    std::vector<double> normals(vertices.size() * 3);
    for (size_t t = 0; t < triangles; ++t) {
        for (int c = 0; c < 3; ++c) {
            const std::vector<double>& sum =
                sums[KeyOf(groupOf(t * 3 + c), vertices[t * 3 + c].position)];
            double length = Length(sum.data());
            double* n = &normals[(t * 3 + c) * 3];
            if (length < 1e-9) {
                for (int i = 0; i < 3; ++i)
                    n[i] = faces[t * 3 + i];
            } else {
                for (int i = 0; i < 3; ++i)
                    n[i] = sum[i] / length;
            }
        }
    }
    return normals;
}

// Spreads each triangle's group to its three corners; triangles past the end of triangleGroups get
// group 0, and extra entries are ignored.
static std::vector<int> CornerGroups(const std::vector<int>& triangleGroups, size_t triangles) {
    std::vector<int> corners(triangles * 3, 0);
    for (size_t t = 0; t < triangles && t < triangleGroups.size(); ++t)
        corners[t * 3] = corners[t * 3 + 1] = corners[t * 3 + 2] = triangleGroups[t];
    return corners;
}

std::vector<double> SmoothNormals(const std::vector<MeshVertex>& vertices,
                                  const std::vector<int>& groups) {
    return SmoothNormalsByCorner(vertices, CornerGroups(groups, vertices.size() / 3));
}

// The triangles with six-digit positions (and texture coordinates where the
// part has them), normals still unset.
static std::vector<MeshVertex> RoundedCorners(const MeshPart& part,
                                              const std::vector<RawTriangle>& triangles) {
    std::vector<MeshVertex> added(triangles.size() * 3);
    for (size_t t = 0; t < triangles.size(); ++t) {
        for (int c = 0; c < 3; ++c) {
            MeshVertex& v = added[t * 3 + c];
            for (int i = 0; i < 3; ++i)
                v.position[i] = Round6(triangles[t].p[c][i]);
            v.texCoord[0] = part.hasTexCoord ? Round6(triangles[t].st[c][0]) : 0.0f;
            v.texCoord[1] = part.hasTexCoord ? Round6(triangles[t].st[c][1]) : 0.0f;
        }
    }
    return added;
}

static void AppendWithNormals(MeshPart& part, std::vector<MeshVertex>& added,
                              const std::vector<double>& normals) {
    // Normals are rounded after normalising, so a stored normal may differ from unit length in its
    // last digit.
    for (size_t k = 0; k < added.size(); ++k)
        for (int i = 0; i < 3; ++i)
            added[k].normal[i] = Round6(normals[k * 3 + i]);
    part.vertices.insert(part.vertices.end(), added.begin(), added.end());
}

void AppendSmoothedByCorner(MeshPart& part, const std::vector<RawTriangle>& triangles,
                            const std::vector<int>& cornerGroups) {
    std::vector<MeshVertex> added = RoundedCorners(part, triangles);
    AppendWithNormals(part, added, SmoothNormalsByCorner(added, cornerGroups));
}

// Uses each RawTriangle's own group field, so triangles in different groups never smooth into one
// another even where they share a position.
void AppendSmoothed(MeshPart& part, const std::vector<RawTriangle>& triangles) {
    std::vector<int> groups(triangles.size());
    for (size_t t = 0; t < triangles.size(); ++t)
        groups[t] = triangles[t].group;
    AppendSmoothedByCorner(part, triangles, CornerGroups(groups, triangles.size()));
}

// Each corner averages the faces at its position whose normals make an angle below creaseDegrees
// with its own face; its own face always counts. With 60 degrees the limit is 0.5, so a neighbour
// at a right angle (dot 0) is left out.
std::vector<double> CreaseNormals(const std::vector<MeshVertex>& vertices, double creaseDegrees) {
    size_t triangles = vertices.size() / 3;
    std::vector<double> faces(triangles * 3);
    // The triangles at each position, each listed once.
    std::unordered_map<PointKey, std::vector<size_t>, PointKeyHash> at;
    for (size_t t = 0; t < triangles; ++t) {
        const MeshVertex* v = &vertices[t * 3];
        FaceNormal(v[0].position, v[1].position, v[2].position, &faces[t * 3]);
        for (int c = 0; c < 3; ++c) {
            std::vector<size_t>& list = at[KeyOf(0, v[c].position)];
            // A triangle's three corners are visited together, so a repeat of t can only be the
            // list's last entry; this check keeps each triangle once per position.
            if (list.empty() || list.back() != t)
                list.push_back(t);
        }
    }
    const double limit = std::cos(Radians(creaseDegrees));
    std::vector<double> normals(vertices.size() * 3);
    for (size_t t = 0; t < triangles; ++t) {
        const double* own = &faces[t * 3];
        for (int c = 0; c < 3; ++c) {
            double sum[3] = {0, 0, 0};
            for (size_t u : at[KeyOf(0, vertices[t * 3 + c].position)]) {
                const double* other = &faces[u * 3];
                if (u != t && own[0] * other[0] + own[1] * other[1] + own[2] * other[2] <= limit)
                    continue;
                for (int i = 0; i < 3; ++i)
                    sum[i] += other[i];
            }
            double length = Length(sum);
            double* n = &normals[(t * 3 + c) * 3];
            for (int i = 0; i < 3; ++i)
                n[i] = length < 1e-9 ? own[i] : sum[i] / length;
        }
    }
    return normals;
}

void AppendCreaseSmoothed(MeshPart& part, const std::vector<RawTriangle>& triangles,
                          double creaseDegrees) {
    std::vector<MeshVertex> added = RoundedCorners(part, triangles);
    AppendWithNormals(part, added, CreaseNormals(added, creaseDegrees));
}

// Takes the normals as given, unnormalised and only rounded; texture coordinates stay zero for a
// part without them.
void AppendRounded(MeshPart& part, const std::vector<RawCorner>& corners) {
    for (const RawCorner& c : corners) {
        MeshVertex v = {};
        for (int i = 0; i < 3; ++i) {
            v.normal[i] = Round6(c.normal[i]);
            v.position[i] = Round6(c.position[i]);
        }
        if (part.hasTexCoord) {
            v.texCoord[0] = Round6(c.st[0]);
            v.texCoord[1] = Round6(c.st[1]);
        }
        part.vertices.push_back(v);
    }
}
