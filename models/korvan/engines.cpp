/*
 * Builds two parts from small table-defined pieces and from the turned engine pieces in
 * engine_shapes.h. AppendSmallPiece copies a vertex table and a triangle table into a PieceMesh
 * and passes it to AppendPiece with smoothing on, so each piece's normals come from its own
 * triangles only. The engines part appends a stray quad, the console, four struts and then the
 * engine pieces of all four corners. The second part holds the cockpit well floor and the four
 * intake discs.
 */
#include "models/korvan/korvan.h"

#include "models/korvan/engine_shapes.h"
#include "models/meshkit.h"

using namespace korvan;

// A small piece given by its corners and triangles, smoothed over itself.
static void AppendSmallPiece(MeshPart& part, const double (*vertex)[3], int vertexCount,
                             const int (*triangle)[3], int triangleCount) {
    // vertexCount and triangleCount must match the tables, which are read as flat runs of numbers;
    // the triangle entries index this piece's own vertices.
    PieceMesh mesh;
    mesh.points.assign(&vertex[0][0], &vertex[0][0] + vertexCount * 3);
    mesh.corners.assign(&triangle[0][0], &triangle[0][0] + triangleCount * 3);
    AppendPiece(part, mesh, true);
}

// A flat quad left inside the hull, in the plane y = 28.8341.
static constexpr double strayQuadVertices[4][3] = {
    {0.1489, 28.8341, 22.1354},
    {20.1489, 28.8341, 17.1354},
    {-24.8511, 28.8341, -2.86236},
    {-19.8511, 28.8341, 17.1354},
};
static constexpr int strayQuadTriangles[2][3] = {{0, 1, 2}, {3, 0, 2}};

// The console ahead of the pilot: a closed wedge.
static constexpr double consoleVertices[6][3] = {
    {-13.8541, 261.731, -34.8537}, {13.8541, 261.731, -34.8537},  {13.8541, 262.396, -21.0154},
    {-13.8541, 262.396, -21.0154}, {-9.23608, 299.297, -22.7881}, {9.23608, 299.297, -22.7881},
};
// Points 0–3 form the rear face and points 4–5 the front edge; the eight triangles split into two
// for the rear quad, two end triangles and two quads of two triangles each.
static constexpr int consoleTriangles[8][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {3, 2, 5},
                                               {3, 5, 4}, {2, 1, 5}, {1, 0, 4}, {1, 4, 5}};

// A strut: a six-sided post along z between a side's two engines, its
// section a hexagon stretched along y.
static constexpr double strutTop = 20.8289, strutBottom = -18.8919;
// x holds three columns and y five rows. The side points use x[0] or x[2] with y[1] or y[3], the
// two tips use x[1] with y[0] or y[4], and x[1], y[2] is each cap's centre. The right front strut
// spans 12.662 in x and 18.745 in y.
struct StrutSection {
    double x[3];
    double y[5];
};
static constexpr StrutSection strutSections[4] = {
    {{-56.1956, -49.8646, -43.5336}, {113.345, 118.031, 122.718, 127.404, 132.09}}, // right front
    {{-56.1956, -49.8646, -43.5336}, {89.804, 94.4901, 99.1763, 103.862, 108.549}}, // right rear
    {{43.6502, 49.9812, 56.3122}, {89.804, 94.4901, 99.1763, 103.862, 108.549}},    // left rear
    {{43.6502, 49.9812, 56.3122}, {113.345, 118.031, 122.718, 127.404, 132.09}},    // left front
};
// Per vertex: x index, y index, top (1) or bottom (0) end.
static constexpr int strutVertexIndex[14][3] = {
    {1, 4, 1}, {2, 3, 1}, {2, 3, 0}, {1, 4, 0}, {2, 1, 1}, {2, 1, 0}, {1, 0, 1},
    {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {0, 3, 1}, {0, 3, 0}, {1, 2, 1}, {1, 2, 0},
};
// Triangles 0–11 are the six side faces between the top ring 0, 1, 4, 6, 8, 10 and the bottom ring
// 3, 2, 5, 7, 9, 11. Triangles 12–17 fan the top cap around vertex 12, and 18–23 fan the bottom
// cap around vertex 13.
static constexpr int strutTriangles[24][3] = {
    {0, 1, 2},  {0, 2, 3},  {1, 4, 5},   {1, 5, 2},  {4, 6, 7},   {4, 7, 5},
    {6, 8, 9},  {6, 9, 7},  {8, 10, 11}, {8, 11, 9}, {10, 0, 3},  {10, 3, 11},
    {1, 0, 12}, {4, 1, 12}, {6, 4, 12},  {8, 6, 12}, {10, 8, 12}, {0, 10, 12},
    {3, 2, 13}, {2, 5, 13}, {5, 7, 13},  {7, 9, 13}, {9, 11, 13}, {11, 3, 13},
};

static void AppendStrut(MeshPart& part, const StrutSection& section) {
    double vertices[14][3];
    for (int k = 0; k < 14; ++k) {
        vertices[k][0] = section.x[strutVertexIndex[k][0]];
        vertices[k][1] = section.y[strutVertexIndex[k][1]];
        vertices[k][2] = strutVertexIndex[k][2] ? strutTop : strutBottom;
    }
    AppendSmallPiece(part, vertices, 14, strutTriangles, 24);
}

// The reserve only sets capacity; the order of the calls fixes where each piece sits in the stored
// part.
MeshPart BuildKorvanEnginesAndCannons() {
    MeshPart part = MeshHeader(15, 0, 0, 0, true, 0.4f, 0.4f, 0.4f);
    part.vertices.reserve(10482 * 3);
    AppendSmallPiece(part, strayQuadVertices, 4, strayQuadTriangles, 2);
    AppendSmallPiece(part, consoleVertices, 6, consoleTriangles, 8);
    for (const StrutSection& section : strutSections)
        AppendStrut(part, section);
    // Two passes over the corners; the order within each kind is as built.
    AppendEngineBody(part, lowerRight);
    AppendEngineBody(part, upperLeft);
    AppendNozzle(part, lowerRight);
    AppendNozzle(part, upperLeft);
    AppendIntakeRing(part, lowerRight);
    AppendIntakeRing(part, upperLeft);
    AppendSpinner(part, lowerRight);
    AppendSpinner(part, upperLeft);
    AppendWingtipCannon(part, lowerRight);
    AppendWingtipCannon(part, upperLeft);
    // Swapping calls here moves pieces in the stored order but leaves their shape and normals
    // unchanged, since each piece is smoothed alone.
    AppendEngineBody(part, upperRight);
    AppendEngineBody(part, lowerLeft);
    AppendNozzle(part, lowerLeft);
    AppendNozzle(part, upperRight);
    AppendIntakeRing(part, upperRight);
    AppendIntakeRing(part, lowerLeft);
    AppendSpinner(part, lowerLeft);
    AppendSpinner(part, upperRight);
    AppendWingtipCannon(part, upperRight);
    AppendWingtipCannon(part, lowerLeft);
    return part;
}

// The cockpit well's floor: four quads across the ship under the canopy.
static constexpr double cockpitWellVertices[10][3] = {
    {23.2143, 185, -44.2889},     {-23.2143, 185, -44.2889},   {-20.273, 209.706, -23.6992},
    {20.273, 209.706, -23.6992},  {-19.6429, 215, -19.545},    {19.6429, 215, -19.545},
    {-17.9095, 307.212, -24.534}, {17.9095, 307.212, -24.534}, {-17.8571, 310, -29.52},
    {17.8571, 310, -29.52},
};
static constexpr int cockpitWellTriangles[8][3] = {{0, 1, 2}, {0, 2, 3}, {3, 2, 4}, {3, 4, 5},
                                                   {5, 4, 6}, {5, 6, 7}, {7, 6, 8}, {7, 8, 9}};

// The floor repeats the top-corner x and z of hull stations 4 to 8, the stretch between the top
// rear panel (stations 0–4) and the top front panel (stations 8–9).
MeshPart BuildKorvanIntakesAndCockpitWell() {
    MeshPart part = MeshHeader(15, 0.235294f, 0.235294f, 0.235294f, true, 0.1f, 0.1f, 0.1f);
    AppendSmallPiece(part, cockpitWellVertices, 10, cockpitWellTriangles, 8);
    AppendIntakeDisc(part, lowerRight);
    AppendIntakeDisc(part, upperLeft);
    AppendIntakeDisc(part, upperRight);
    AppendIntakeDisc(part, lowerLeft);
    return part;
}
