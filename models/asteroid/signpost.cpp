/*
 * Builds two mesh parts: a twelve-sided post and a flat board. The post is listed as triangles of
 * (ring, column) corners: a fan cap on ring 5, five side bands between neighbouring rings, then a
 * fan cap on ring 0. Side corners get normals summed from every side face that meets there, while
 * cap corners point straight up or down. AppendRounded then stores the corners. The board is two
 * triangles over four fixed vertices.
 */
#include "models/asteroid/asteroid.h"

#include <cmath>
#include <cstring>

#include "models/meshkit.h"
#include "models/vector_math.h"

namespace {

// The post's corner columns, counter-clockwise about its axis from 20
// degrees; even entries stand on the odd rings, odd entries on the even ones.
struct PostColumn {
    double x, z, s, t;
};

const PostColumn postColumns[12] = {
    {2.47011, -1.8035, 0.620109, 0.456284},    {2.12451, -1.2049, 0.597914, 0.417841},
    {0.945507, -0.524203, 0.522195, 0.374125}, {0.254307, -0.524203, 0.477805, 0.374125},
    {-0.9247, -1.2049, 0.402086, 0.417841},    {-1.2703, -1.8035, 0.379891, 0.456284},
    {-1.2703, -3.1649, 0.379891, 0.543716},    {-0.9247, -3.7635, 0.402086, 0.582159},
    {0.254307, -4.4442, 0.477805, 0.625875},   {0.945507, -4.4442, 0.522195, 0.625875},
    {2.12451, -3.7635, 0.597914, 0.582159},    {2.47011, -3.1649, 0.620109, 0.543716},
};

const double postRingHeights[6] = {22.573, 30.3741, 38.1753, 45.9764, 53.7775, 61.5787};

struct PostCorner {
    int ring;
    int column;
};

// Column of the corner at `degrees` (20, 40, ..., 340).
int Column(int degrees) {
    // Angles that leave 20 after division by 60 give even columns and the rest give odd ones. For
    // example, Column(140) = 120 / 30 = 4 and Column(160) = 120 / 30 + 1 = 5.
    return degrees % 60 == 20 ? (degrees - 20) / 30 : (degrees - 40) / 30 + 1;
}

void Position(PostCorner c, double p[3]) {
    p[0] = postColumns[c.column].x;
    p[1] = postRingHeights[c.ring];
    p[2] = postColumns[c.column].z;
}

void FaceNormalOf(const PostCorner t[3], double n[3]) {
    double a[3], b[3], c[3];
    Position(t[0], a);
    Position(t[1], b);
    Position(t[2], c);
    UnitFaceNormal(a, b, c, n);
}

} // namespace

MeshPart BuildSignPost() {
    MeshPart part = MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 0.8f, 0.5f, 0);
    std::vector<PostCorner> corners;
    std::vector<bool> side;
    auto add = [&](PostCorner a, PostCorner b, PostCorner c, bool isSide) {
        corners.insert(corners.end(), {a, b, c});
        side.push_back(isSide);
    };
    // Ring 5 is odd, so it holds the even columns. This loop fans out from column 0 as (0,4,2),
    // (0,6,4), (0,8,6) and (0,10,8), which is four triangles over all six even columns.
    for (int d : {140, 200, 260, 320})
        add({5, Column(20)}, {5, Column(d)}, {5, Column(d - 60)}, false);
    for (int upper = 5; upper >= 1; --upper) {
        int lower = upper - 1;
        for (int k = 0; k < 12; ++k) {
            // The list alternates between the band's rings; odd rings hold
            // the even list entries.
            auto ringOf = [&](int entry) {
                // For upper = 5, entry 0 sits on ring 5 and entry 1 on ring 4. For upper = 4 the
                // two swap.
                return (entry % 2 == 0) == (upper % 2 == 1) ? upper : lower;
            };
            PostCorner apex = {ringOf(k), k};
            PostCorner previous = {ringOf((k + 11) % 12), (k + 11) % 12};
            PostCorner next = {ringOf((k + 1) % 12), (k + 1) % 12};
            // The corner order depends on which ring holds the apex. Each band adds 12 triangles,
            // so the five bands add 60.
            if (apex.ring == upper)
                add(apex, next, previous, true);
            else
                add(previous, next, apex, true);
        }
    }
    // Ring 0 holds the odd columns, so this loop fans out from column 1 as (1,3,5), (1,5,7),
    // (1,7,9) and (1,9,11).
    for (int d : {100, 160, 220, 280})
        add({0, Column(40)}, {0, Column(d)}, {0, Column(d + 60)}, false);

    // Sides smooth: the unit sum of the side faces at a corner. Caps flat.
    double sums[6][12][3] = {};
    // Only side faces add to the sums. As a result, a column's sum on ring 5 or ring 0 never
    // includes cap faces.
    for (size_t t = 0; t < side.size(); ++t) {
        if (!side[t])
            continue;
        double n[3];
        FaceNormalOf(&corners[t * 3], n);
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 3; ++i)
                sums[corners[t * 3 + c].ring][corners[t * 3 + c].column][i] += n[i];
    }
    std::vector<RawCorner> raw;
    for (size_t k = 0; k < corners.size(); ++k) {
        PostCorner c = corners[k];
        RawCorner r = {};
        Position(c, r.position);
        r.st[0] = postColumns[c.column].s;
        r.st[1] = postColumns[c.column].t;
        // Every three corners make one triangle, so k / 3 indexes side.
        if (side[k / 3]) {
            std::memcpy(r.normal, sums[c.ring][c.column], sizeof r.normal);
            Normalize(r.normal);
        } else {
            // The board r starts zeroed, so a cap normal is (0, ±1, 0): up on ring 5 and down on
            // ring 0.
            r.normal[1] = c.ring == 5 ? 1 : -1;
        }
        raw.push_back(r);
    }
    AppendRounded(part, raw);
    return part;
}

MeshPart BuildSignBoard() {
    MeshPart part = MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
    const MeshVertex upperPosX = {
        {1.48332e-07f, 4.34663e-15f, -1}, {0.000499636f, 0.9995f}, {46.9915f, 142.893f, -2.32158f}};
    const MeshVertex lowerPosX = {{1.48332e-07f, 4.34663e-15f, -1},
                                  {0.000499517f, 0.000499994f},
                                  {46.9915f, 59.3279f, -2.32158f}};
    const MeshVertex upperNegX = {
        {1.48332e-07f, 4.34663e-15f, -1}, {0.9995f, 0.9995f}, {-48.0706f, 142.893f, -2.32159f}};
    const MeshVertex lowerNegX = {{1.48332e-07f, 4.34663e-15f, -1},
                                  {0.9995f, 0.000499576f},
                                  {-48.0706f, 59.3279f, -2.32159f}};
    // The two triangles share the diagonal from upperNegX to lowerPosX, and all four corners carry
    // the same normal.
    part.vertices = {upperPosX, lowerPosX, upperNegX, lowerNegX, upperNegX, lowerPosX};
    return part;
}
