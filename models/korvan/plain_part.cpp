/*
 * Turns a flat list of corners, three per triangle, into part vertices. Positions are rounded to
 * six significant digits, and texture coordinates come from the rounded y and z. Each corner's
 * normal is the normalised sum of the face normals of every triangle that has a corner, not marked
 * alone, at exactly that rounded position.
 */
#include "models/korvan/plain_part.h"

#include <cmath>
#include <map>
#include <tuple>

#include "models/meshkit.h"
#include "models/vector_math.h"

namespace korvan {

void AppendPlainTriangles(MeshPart& part, const std::vector<PlainCorner>& corners) {
    std::vector<MeshVertex> added(corners.size());
    for (size_t k = 0; k < corners.size(); ++k) {
        MeshVertex& v = added[k];
        for (int i = 0; i < 3; ++i)
            v.position[i] = Round6(corners[k].position[i]);
        // Taken from the rounded position, so a corner at y 525, z 3.95401 gets s 525.5 and t
        // -4.45401.
        v.texCoord[0] = Round6((double)v.position[1] + 0.5);
        v.texCoord[1] = Round6(-(double)v.position[2] - 0.5);
    }
    using Key = std::tuple<float, float, float>;
    std::map<Key, std::vector<double>> sums;
    std::vector<double> faces(added.size());
    for (size_t t = 0; t < added.size() / 3; ++t) {
        const MeshVertex* v = &added[t * 3];
        FaceNormal(v[0].position, v[1].position, v[2].position, &faces[t * 3]);
        for (int c = 0; c < 3; ++c) {
            // An alone corner adds nothing, and a triangle with two corners at one point adds its
            // face there twice.
            if (corners[t * 3 + c].alone)
                continue;
            std::vector<double>& sum =
                sums[Key(v[c].position[0], v[c].position[1], v[c].position[2])];
            sum.resize(3);
            for (int i = 0; i < 3; ++i)
                sum[i] += faces[t * 3 + i];
        }
    }
    for (size_t k = 0; k < added.size(); ++k) {
        MeshVertex& v = added[k];
        double n[3];
        const std::vector<double>& sum = sums[Key(v.position[0], v.position[1], v.position[2])];
        double length = corners[k].alone ? 0 : Length(sum.data());
        for (int i = 0; i < 3; ++i)
            n[i] = length > 0 ? sum[i] / length : faces[k / 3 * 3 + i];
        for (int i = 0; i < 3; ++i)
            v.normal[i] = Round6(n[i]);
    }
    part.vertices.insert(part.vertices.end(), added.begin(), added.end());
}

} // namespace korvan
