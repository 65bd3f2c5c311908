// The dorsal fin standing on top of the ball and the eight-sided cap that
// closes the ball's rear opening.
#include "models/dromid/hull_body.h"

#include <cmath>

#include "models/dromid/hull_geometry.h"
#include "models/vector_math.h"

namespace dromid {

namespace {

// Fin: a profile in the y-z plane between two side planes. The top edge is
// an arc of seven points about a line parallel to x, front to rear.
constexpr double finNegX = -2.57686;
constexpr double finPosX = 2.57684;
constexpr double finBottomY = 49.0768;
constexpr double finRearZ = -28.1555;
constexpr double finFrontZ = 28.4416;
constexpr double finArcY = 2.6430;
constexpr double finArcZ = -0.0562;
constexpr double finArcRadius = 64.0801;
constexpr double finArcStart = 26.4056; // degrees from +y toward +z
constexpr double finArcStep = 8.75;
constexpr int finArcPoints = 7;

// Profile corners: the arc A0..A6, then the lower rear and lower front.
enum { Lr = finArcPoints, Lf, finCorners };

// Cap: octagons with corner k at 22.5 + 45 k degrees about z.
constexpr double capFrontZ = -52.0833;
constexpr double capFrontRadius = 31.8189;
constexpr double capBackZ = -66.8054;
constexpr double capBackRadius = 25.7685;
constexpr double capWellRadius = 13.4640;
constexpr double capWellFloorZ = -57.7524;

enum CapRing { F, B, W, D };
struct CapCorner {
    CapRing ring;
    int k;
};
struct CapTriangle {
    CapCorner c[3];
};

// The back face between B and W, then the well walls between W and D, then
// the well floor, each in the order sent.
constexpr CapTriangle capBackFace[] = {
    {{{B, 2}, {B, 1}, {W, 1}}}, {{{B, 2}, {W, 1}, {W, 2}}}, {{{W, 1}, {B, 1}, {B, 0}}},
    {{{B, 2}, {W, 2}, {B, 3}}}, {{{B, 3}, {W, 2}, {W, 3}}}, {{{W, 4}, {B, 3}, {W, 3}}},
    {{{B, 3}, {W, 4}, {B, 4}}}, {{{B, 4}, {W, 4}, {B, 5}}}, {{{B, 5}, {W, 4}, {W, 5}}},
    {{{B, 5}, {W, 5}, {B, 6}}}, {{{W, 6}, {B, 6}, {W, 5}}}, {{{B, 7}, {B, 6}, {W, 6}}},
    {{{B, 7}, {W, 6}, {W, 7}}}, {{{B, 7}, {W, 7}, {B, 0}}}, {{{B, 0}, {W, 7}, {W, 0}}},
    {{{W, 0}, {W, 1}, {B, 0}}},
};
constexpr CapTriangle capWellWalls[] = {
    {{{W, 1}, {D, 1}, {D, 2}}}, {{{D, 2}, {W, 2}, {W, 1}}}, {{{D, 1}, {W, 1}, {D, 0}}},
    {{{W, 3}, {D, 2}, {D, 3}}}, {{{D, 2}, {W, 3}, {W, 2}}}, {{{W, 3}, {D, 3}, {W, 4}}},
    {{{W, 4}, {D, 3}, {D, 4}}}, {{{W, 5}, {D, 4}, {D, 5}}}, {{{D, 4}, {W, 5}, {W, 4}}},
    {{{D, 5}, {D, 6}, {W, 6}}}, {{{W, 5}, {D, 5}, {W, 6}}}, {{{W, 7}, {D, 6}, {D, 7}}},
    {{{D, 6}, {W, 7}, {W, 6}}}, {{{W, 0}, {D, 7}, {D, 0}}}, {{{D, 7}, {W, 0}, {W, 7}}},
    {{{W, 0}, {D, 0}, {W, 1}}},
};
constexpr CapTriangle capWellFloor[] = {
    {{{D, 2}, {D, 3}, {D, 4}}}, {{{D, 4}, {D, 5}, {D, 2}}}, {{{D, 2}, {D, 5}, {D, 1}}},
    {{{D, 1}, {D, 5}, {D, 6}}}, {{{D, 6}, {D, 7}, {D, 0}}}, {{{D, 0}, {D, 1}, {D, 6}}},
};

} // namespace

std::vector<RawTriangle> BuildDromidDorsalFin() {
    double y[finCorners], z[finCorners];
    for (int k = 0; k < finArcPoints; ++k) {
        double a = Radians(finArcStart - finArcStep * k);
        y[k] = finArcY + finArcRadius * std::cos(a);
        z[k] = finArcZ + finArcRadius * std::sin(a);
    }
    y[Lr] = y[Lf] = finBottomY;
    z[Lr] = finRearZ;
    z[Lf] = finFrontZ;
    Point neg[finCorners], pos[finCorners];
    for (int k = 0; k < finCorners; ++k) {
        neg[k] = {finNegX, y[k], z[k]};
        pos[k] = {finPosX, y[k], z[k]};
    }

    std::vector<RawTriangle> out;
    // The -x face, fanned from the lower rear corner.
    out.push_back(Triangle(neg[Lr], neg[Lf], neg[0]));
    for (int k = 0; k < finArcPoints - 2; ++k)
        out.push_back(Triangle(neg[Lr], neg[k], neg[k + 1]));
    out.push_back(Triangle(neg[6], neg[Lr], neg[5]));

    // The edge faces, walking the profile up the rear edge, forward along the
    // top, down the front edge and back along the bottom.
    const int walk[] = {Lr, 6, 5, 4, 3, 2, 1, 0, Lf, Lr};
    for (size_t i = 0; i + 1 < sizeof walk / sizeof walk[0]; ++i) {
        int p = walk[i], q = walk[i + 1];
        out.push_back(Triangle(neg[p], neg[q], pos[q]));
        out.push_back(Triangle(neg[p], pos[q], pos[p]));
    }

    // The +x face: the -x fan on the other side, each triangle reversed.
    out.push_back(Triangle(pos[0], pos[Lf], pos[Lr]));
    for (int k = 0; k < finArcPoints - 2; ++k)
        out.push_back(Triangle(pos[k + 1], pos[k], pos[Lr]));
    out.push_back(Triangle(pos[5], pos[Lr], pos[6]));
    return out;
}

std::vector<RawTriangle> BuildDromidRearCap() {
    Point ring[4][8];
    const double radius[4] = {capFrontRadius, capBackRadius, capWellRadius, capWellRadius};
    const double z[4] = {capFrontZ, capBackZ, capBackZ, capWellFloorZ};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 8; ++k) {
            double a = Radians(22.5 + 45.0 * k);
            ring[r][k] = {radius[r] * std::cos(a), radius[r] * std::sin(a), z[r]};
        }

    std::vector<RawTriangle> out;
    // Sloped sides from the top one round, each split from Fk to B(k+1).
    for (int i = 0; i < 8; ++i) {
        int k = (i + 1) % 8, next = (k + 1) % 8;
        out.push_back(Triangle(ring[F][k], ring[B][next], ring[F][next]));
        out.push_back(Triangle(ring[F][k], ring[B][k], ring[B][next]));
    }
    auto send = [&](const CapTriangle* list, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const CapCorner* c = list[i].c;
            out.push_back(Triangle(ring[c[0].ring][c[0].k], ring[c[1].ring][c[1].k],
                                   ring[c[2].ring][c[2].k]));
        }
    };
    send(capBackFace, sizeof capBackFace / sizeof capBackFace[0]);
    send(capWellWalls, sizeof capWellWalls / sizeof capWellWalls[0]);
    send(capWellFloor, sizeof capWellFloor / sizeof capWellFloor[0]);
    return out;
}

} // namespace dromid
