// The normal rule of the Dromid's detail meshes, on unrounded positions.
#include "models/dromid/detail_shapes.h"

#include <array>
#include <cmath>
#include <map>

#include "models/vector_math.h"

namespace dromid {

namespace {

using Key = std::array<float, 3>;

// Rounds each coordinate to six digits, so corners whose doubles differ only past that precision
// share one key.
Key KeyOf(const double p[3]) {
    Key k;
    for (int i = 0; i < 3; ++i)
        k[i] = Round6(p[i]);
    return k;
}

} // namespace

void AppendCreaseSmoothedExact(MeshPart& part, const std::vector<RawTriangle>& triangles,
                               double creaseDegrees) {
    const size_t count = triangles.size();
    std::vector<double> faces(count * 3);
    std::map<Key, std::vector<size_t>> at;
    for (size_t t = 0; t < count; ++t) {
        UnitFaceNormal(triangles[t].p[0], triangles[t].p[1], triangles[t].p[2], &faces[t * 3]);
        for (int c = 0; c < 3; ++c) {
            std::vector<size_t>& list = at[KeyOf(triangles[t].p[c])];
            // A triangle's corners are visited together, so checking only the last entry stops a
            // triangle from being listed twice when two of its corners share a key.
            if (list.empty() || list.back() != t)
                list.push_back(t);
        }
    }
    // A neighbour is kept while the dot product of the two unit normals is at least this cosine;
    // 35 degrees gives about 0.819.
    const double limit = std::cos(Radians(creaseDegrees));
    for (size_t t = 0; t < count; ++t) {
        const double* own = &faces[t * 3];
        for (int c = 0; c < 3; ++c) {
            double sum[3] = {0, 0, 0};
            for (size_t u : at[KeyOf(triangles[t].p[c])]) {
                const double* other = &faces[u * 3];
                // The corner's own triangle is always counted, whatever its own dot product.
                if (u != t && own[0] * other[0] + own[1] * other[1] + own[2] * other[2] < limit)
                    continue;
                for (int i = 0; i < 3; ++i)
                    sum[i] += other[i];
            }
            double length = Length(sum);
            MeshVertex v = {};
            for (int i = 0; i < 3; ++i) {
                // A near-zero sum falls back to the triangle's own face normal instead of dividing
                // by almost nothing.
                double n = length < 1e-9 ? own[i] : sum[i] / length;
                v.normal[i] = std::fabs(n) < 1e-12 ? 0.0f : Round6(n);
                v.position[i] = Round6(triangles[t].p[c][i]);
            }
            part.vertices.push_back(v);
        }
    }
}

} // namespace dromid
