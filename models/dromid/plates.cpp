// The two orange plates on the front flanks of the cockpit ball, either side
// of the window: square slabs on a radius of the ball, 45 degrees between
// sideways and forward, with a low four-sided peak and no back face.
#include "models/dromid/dromid.h"

#include "models/dromid/detail_shapes.h"

using namespace dromid;

namespace {

// The plate at -x. Capitals lie on the outer face, small letters are their
// partners 5.154 further in along the plate's axis; E is the peak.
enum { A, B, C, D, E, F, G, H, I, a, b, c, d, f, g, h, i, pointCount };
constexpr double plate[pointCount][3] = {
    {-48.5531, 7.7305, 37.5895},  // A
    {-43.8064, 7.7305, 43.7754},  // B
    {-37.6204, 7.7305, 48.5221},  // C
    {-48.9913, 0, 38.0277},       // D
    {-44.2446, 0, 44.2136},       // E
    {-38.0587, 0, 48.9603},       // F
    {-48.5531, -7.7305, 37.5895}, // G
    {-43.8064, -7.7305, 43.7754}, // H
    {-37.6204, -7.7305, 48.5221}, // I
    {-44.9089, 7.7305, 33.9452},  // a
    {-40.1622, 7.7305, 40.1312},  // b
    {-33.9762, 7.7305, 44.8779},  // c
    {-45.3471, 0, 34.3835},       // d
    {-34.4144, 0, 45.3161},       // f
    {-44.9089, -7.7305, 33.9453}, // g
    {-40.1622, -7.7305, 40.1312}, // h
    {-33.9762, -7.7305, 44.8779}, // i
};

// Outer face, quarter by quarter (A, G, C, I); quarter G alone is split
// along D-H rather than through the peak.
constexpr int outerFace[8][3] = {
    {E, A, D}, {B, A, E}, {D, H, E}, {D, G, H}, {C, B, E}, {E, F, C}, {H, I, E}, {E, I, F},
};

// The walls, parallel to the plate's axis, with their outward directions.
enum Wall { backWall, frontWall, topWall, bottomWall };
constexpr double wallNormal[4][3] = {
    {-0.707107, 0, -0.707107}, {0.707107, 0, 0.707107}, {0, 1, 0}, {0, -1, 0}};
struct WallTriangle {
    int corners[3];
    Wall wall;
};
constexpr WallTriangle walls[16] = {
    {{a, d, A}, backWall},   {{d, D, A}, backWall},   {{A, B, a}, topWall},
    {{G, h, H}, bottomWall}, {{h, G, g}, bottomWall}, {{g, G, d}, backWall},
    {{d, G, D}, backWall},   {{f, c, C}, frontWall},  {{f, C, F}, frontWall},
    {{b, a, C}, topWall},    {{b, C, c}, topWall},    {{a, B, C}, topWall},
    {{I, h, i}, bottomWall}, {{I, i, f}, frontWall},  {{h, I, H}, bottomWall},
    {{f, F, I}, frontWall},
};

} // namespace

MeshPart BuildDromidOrangePlates() {
    MeshPart part = MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 1, 0.356863f, 0.00392157f);

    // The outer face is smooth over its own triangles; the walls are flat.
    std::vector<RawTriangle> outer;
    for (const auto& corners : outerFace) {
        RawTriangle t = {};
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 3; ++j)
                t.p[k][j] = plate[corners[k]][j];
        outer.push_back(t);
    }
    AppendCreaseSmoothedExact(part, outer, 35);
    std::vector<RawCorner> wallCorners;
    for (const WallTriangle& t : walls)
        for (int corner : t.corners) {
            RawCorner rc = {};
            for (int j = 0; j < 3; ++j) {
                rc.normal[j] = wallNormal[t.wall][j];
                rc.position[j] = plate[corner][j];
            }
            wallCorners.push_back(rc);
        }
    AppendRounded(part, wallCorners);

    // The plate at +x is the same plate turned half a turn about z, corners
    // in the same order: not its mirror image.
    size_t count = part.vertices.size();
    for (size_t k = 0; k < count; ++k) {
        MeshVertex v = part.vertices[k];
        for (int j = 0; j < 2; ++j) {
            v.position[j] = v.position[j] == 0 ? 0.0f : -v.position[j];
            v.normal[j] = v.normal[j] == 0 ? 0.0f : -v.normal[j];
        }
        part.vertices.push_back(v);
    }
    return part;
}
