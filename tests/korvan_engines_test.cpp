#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "models/korvan/engine_shapes.h"
#include "models/korvan/korvan.h"
#include "models/meshkit.h"
#include "tests/korvan_parts.h"
#include "tests/meshcheck.h"

namespace {

using namespace korvan;
using korvan_checks::Corner;
using korvan_checks::pieceTolerance;
using korvan_checks::Plain;

const korvan_checks::SentPart& Engines() {
    return korvan_checks::Sent(DrawKorvanEnginesAndCannons);
}

const korvan_checks::SentPart& Intakes() {
    return korvan_checks::Sent(DrawKorvanIntakesAndCockpitWell);
}

MeshPart EmptyPart() {
    return MeshHeader(15, 0, 0, 0, true, 0.4f, 0.4f, 0.4f);
}

MeshPart PartOf(const std::vector<MeshVertex>& vertices) {
    MeshPart part = EmptyPart();
    part.vertices = vertices;
    return part;
}

// Face normal against the sum of the corner normals, as the winding rule
// counts a triangle clockwise.
bool RunsClockwise(const MeshVertex* v) {
    double face[3];
    FaceNormal(v[0].position, v[1].position, v[2].position, face);
    double dot = 0;
    for (int i = 0; i < 3; ++i)
        dot += face[i] * ((double)v[0].normal[i] + v[1].normal[i] + v[2].normal[i]);
    return dot <= 0;
}

std::set<size_t> ClockwiseTriangles(const MeshPart& part) {
    std::set<size_t> found;
    for (size_t t = 0; t < TriangleCount(part); ++t)
        if (RunsClockwise(&part.vertices[t * 3]))
            found.insert(t);
    return found;
}

void ExpectRulesHold(const MeshPart& part, const MeshCheck& check, const std::string& what) {
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << what << ": " << fault;
}

MeshCheck PieceCheck(size_t triangles, size_t clockwise) {
    MeshCheck check;
    check.triangles = triangles;
    check.clockwise = clockwise;
    check.smoothingDegrees = 0.4;
    check.plainTexCoords = true;
    return check;
}

TEST(KorvanEngines, EnginesPartFollowsTheMeshRules) {
    MeshCheck check = PieceCheck(0, 152);
    check.name = "DrawKorvanEnginesAndCannons";
    // Pinned at the count the winding rule gives on these triangles: 410
    // triangles have a corner normal behind their own plane while their sum
    // still faces the front (a figure of 449 is sometimes quoted for this
    // part; it does not follow from the rule).
    check.farSideTriangles = 410;
    ExpectRulesHold(korvan_checks::AsMeshPart(Engines()), check, "engines and cannons");
}

TEST(KorvanEngines, IntakesPartFollowsTheMeshRules) {
    MeshCheck check = PieceCheck(0, 0);
    check.name = "DrawKorvanIntakesAndCockpitWell";
    check.smoothingDegrees = 0.02;
    // The well is one smoothing group; every disc triangle stands alone.
    check.groups.assign(152, 0);
    for (int t = 8; t < 152; ++t)
        check.groups[t] = t;
    ExpectRulesHold(korvan_checks::AsMeshPart(Intakes()), check, "intakes and well");
}

// ------------------------------------------------------------ the pieces

enum Kind { strayQuad, console, strut, body, nozzle, intakeRing, spinner, cannon };

// The 26 pieces in the order the part sends them, with their places: axis
// centre (x, z), and the width scale of the upper right engine.
struct Piece {
    const char* name;
    size_t first, count, clockwise;
    Kind kind;
    double cx, cz, scale;
    int variant; // which strut; how an intake ring lies
};

enum RingPose { asListed, mirroredAcrossBar, mirroredInZ, turned20 };

const Piece pieces[26] = {
    {"stray quad", 0, 2, 0, strayQuad, 0, 0, 1, 0},
    {"console", 2, 8, 0, console, 0, 0, 1, 0},
    {"strut right front", 10, 24, 0, strut, 0, 0, 1, 0},
    {"strut right rear", 34, 24, 0, strut, 0, 0, 1, 1},
    {"strut left rear", 58, 24, 0, strut, 0, 0, 1, 2},
    {"strut left front", 82, 24, 0, strut, 0, 0, 1, 3},
    {"body lower right", 106, 252, 6, body, -55.1783, 34.2324, 1, 0},
    {"body upper left", 358, 252, 6, body, 55.0632, -33.8999, 1, 0},
    {"nozzle lower right", 610, 540, 0, nozzle, -53.7462, 43.8532, 1, 0},
    {"nozzle upper left", 1150, 540, 0, nozzle, 54.921, -43.3426, 1, 0},
    {"intake ring lower right", 1690, 638, 0, intakeRing, -55.1919, 33.8057, 1, asListed},
    {"intake ring upper left", 2328, 638, 0, intakeRing, 54.8216, -34.2472, 1, mirroredAcrossBar},
    {"spinner lower right", 2966, 144, 0, spinner, -55.6833, 32.9254, 1, 0},
    {"spinner upper left", 3110, 144, 0, spinner, 54.7542, -33.4483, 1, 0},
    {"cannon lower right", 3254, 1020, 32, cannon, -228.3257, 55.0362, 1, 0},
    {"cannon upper left", 4274, 1020, 32, cannon, 228.2619, -55.8367, 1, 0},
    {"body upper right", 5294, 252, 6, body, -54.7911, -34.0577, 1.002, 0},
    {"body lower left", 5546, 252, 6, body, 54.7512, 34.8042, 1, 0},
    {"nozzle lower left", 5798, 540, 0, nozzle, 54.6091, 44.0726, 1, 0},
    {"nozzle upper right", 6338, 540, 0, nozzle, -53.3562, -44.1828, 1.002, 0},
    {"intake ring upper right", 6878, 638, 0, intakeRing, -54.8048, -34.2487, 1.002, mirroredInZ},
    {"intake ring lower left", 7516, 638, 0, intakeRing, 54.5098, 34.3777, 1, turned20},
    {"spinner lower left", 8154, 144, 0, spinner, 54.664, 33.486, 1, 0},
    {"spinner upper right", 8298, 144, 0, spinner, -55.2198, -33.561, 1, 0},
    {"cannon upper right", 8442, 1020, 32, cannon, -228.2334, -54.9567, 1, 0},
    {"cannon lower left", 9462, 1020, 32, cannon, 228.1863, 55.7442, 1, 0},
};

// What one piece must send, from its figures.
struct Expected {
    // Whole triangles at their index within the piece.
    std::vector<std::pair<size_t, std::vector<Corner>>> triangles;
    float lowY = 0, highY = 0;
    // Every distinct point the piece sends, and no other: its whole profile.
    std::vector<Corner> points;
};

// A point of a turned piece: ring (y, r), column m.
Corner Ring(const Piece& p, double f, double y, double r, int m) {
    return korvan_checks::RingPoint(p.cx, p.cz, p.scale, f, y, r, m);
}

// A turned piece's profile: rings (y, r), each with the column that takes
// its left neighbour's place in every third (-1: none).
struct ProfileRing {
    double y, r;
    int collapsed;
};

const std::vector<ProfileRing> bodyProfile = {
    {148.549, 21.9188, -1}, {139.474, 21.9188, -1}, {139.474, 20.3532, -1}, {83.5115, 20.3532, -1},
    {83.5115, 21.9188, -1}, {75.949, 21.9188, -1},  {75.949, 0, -1},        {148.549, 0, -1}};

const std::vector<ProfileRing> nozzleProfile = {
    {76.2957, 0, -1},       {76.2957, 9.3949, -1},  {75.3049, 10.7575, -1}, {73.2706, 10.9605, -1},
    {73.2706, 12.5261, -1}, {70.2456, 12.5261, -1}, {70.2456, 10.9605, -1}, {52.0957, 10.9605, -1},
    {46.0457, 12.5261, -1}, {24.8705, 12.5261, -1}, {17.3081, 10.9605, -1}, {14.2831, 10.9605, -1},
    {13.7575, 11.6719, -1}, {12.7705, 12.5261, -1}, {5.2082, 12.5261, -1},  {4.1069, 12.1004, -1}};

const std::vector<ProfileRing> cannonProfile = {
    {67.4145, 0, -1},      {357.415, 0, -1},      {357.415, 0.625, 3},  {330.54, 0.625, 3},
    {332.005, 2.7982, -1}, {335.54, 4.9715, -1},  {335.54, 5.6309, -1}, {331.556, 3.1279, -1},
    {329.915, 0.625, 3},   {329.915, 2.5, -1},    {327.415, 2.5, -1},   {327.415, 1.875, -1},
    {327.209, 1.4119, 2},  {326.79, 1.25, -1},    {244.915, 1.25, -1},  {244.915, 2.5, -1},
    {166.165, 2.5, -1},    {164.696, 2.7763, -1}, {163.665, 3.75, -1},  {163.665, 5, -1},
    {162.415, 5, -1},      {162.415, 6.25, -1},   {154.915, 6.25, -1},  {154.915, 3.75, -1},
    {79.9145, 3.75, -1},   {79.9145, 2.5, -1},    {72.4145, 2.5, -1},   {72.4145, 3.75, -1},
    {67.4145, 3.75, -1},   {67.4145, 0, -1}};

void AddProfile(Expected& e, const Piece& p, double f, const std::vector<ProfileRing>& rings) {
    for (const ProfileRing& ring : rings)
        for (int m = 0; m < 18; ++m)
            e.points.push_back(Ring(p, f, ring.y, ring.r, m % 6 == ring.collapsed ? m - 1 : m));
}

// A point of an intake ring given in its own (u, v) frame, at level k.
Corner IntakePoint(const Piece& p, double u, double v, int level) {
    const double c10 = std::cos(10 * M_PI / 180), s10 = std::sin(10 * M_PI / 180);
    // The shape as listed: the x-z plane turned by -10 degrees.
    double dx = u * c10 + v * s10, dz = -u * s10 + v * c10;
    switch (p.variant) {
    case mirroredAcrossBar:
        dx = u * c10 - v * s10, dz = -u * s10 - v * c10;
        break;
    case mirroredInZ:
        dz = -dz;
        break;
    case turned20: {
        const double c20 = std::cos(20 * M_PI / 180), s20 = std::sin(20 * M_PI / 180);
        double x = dx * c20 - dz * s20, z = dx * s20 + dz * c20;
        dx = x, dz = z;
        break;
    }
    }
    return Plain(p.cx + p.scale * dx, 148.102 + 10.0 * level / 6, p.cz + p.scale * dz,
                 pieceTolerance);
}

// The intake ring's shape: outer contour o0-o19, openings P, Q and U.
struct IntakeShape {
    std::vector<std::array<double, 2>> o, p, q, u;
    IntakeShape() {
        const double delta[5] = {0, 18.405, 36.187, 53.813, 71.596};
        const double rho[5] = {24.1497, 24.1518, 24.1411, 24.1411, 24.1518};
        for (int k = 0; k < 20; ++k) {
            double a = -(90.0 * (k / 5) + delta[k % 5]) * M_PI / 180;
            o.push_back({rho[k % 5] * std::cos(a), rho[k % 5] * std::sin(a)});
        }
        p = {{1.5656, -21.0141}, {6.4944, -20.1433}, {11.7665, -16.8996}, {16.4532, -12.213},
             {19.6251, -7.0124}, {20.3531, -2.2264}, {1.5657, -2.2263}};
        q = {{-20.3531, -2.2264}, {-19.6965, -7.1551}, {-16.5603, -12.4276}, {-11.8737, -17.1139},
             {-6.5657, -20.2858}, {-1.5656, -21.014},  {-1.5656, -2.2264}};
        u = {{0, 21.2578},       {-5.1614, 20.0734}, {-11.1055, 16.8904}, {-16.5041, 12.2642},
             {-20.0293, 6.7505}, {-20.3531, 0.9049}, {20.3532, 0.9048},   {19.8579, 6.7508},
             {16.3113, 12.2643}, {10.977, 16.8903},  {5.1187, 20.0734}};
    }
};

// The spinner's point j of a ring (y, radius), at -90 - 22.5 j degrees.
Corner SpinnerPoint(const Piece& p, double y, double r, int j) {
    double a = (-90 - 22.5 * j) * M_PI / 180;
    return Plain(p.cx + r * std::cos(a), y, p.cz + r * std::sin(a), pieceTolerance);
}

// The strut's fourteen vertices and 24 triangles.
const double strutX[4][3] = {{-56.1956, -49.8646, -43.5336},
                             {-56.1956, -49.8646, -43.5336},
                             {43.6502, 49.9812, 56.3122},
                             {43.6502, 49.9812, 56.3122}};
const double strutY[4][5] = {{113.345, 118.031, 122.718, 127.404, 132.09},
                             {89.804, 94.4901, 99.1763, 103.862, 108.549},
                             {89.804, 94.4901, 99.1763, 103.862, 108.549},
                             {113.345, 118.031, 122.718, 127.404, 132.09}};
// Per vertex: index into x, into y, and the end (1: z 20.8289, 0: z -18.8919).
const int strutVertex[14][3] = {{1, 4, 1}, {2, 3, 1}, {2, 3, 0}, {1, 4, 0}, {2, 1, 1},
                                {2, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0},
                                {0, 3, 1}, {0, 3, 0}, {1, 2, 1}, {1, 2, 0}};
const int strutTriangles[24][3] = {
    {0, 1, 2},  {0, 2, 3},  {1, 4, 5},   {1, 5, 2},  {4, 6, 7},   {4, 7, 5},
    {6, 8, 9},  {6, 9, 7},  {8, 10, 11}, {8, 11, 9}, {10, 0, 3},  {10, 3, 11},
    {1, 0, 12}, {4, 1, 12}, {6, 4, 12},  {8, 6, 12}, {10, 8, 12}, {0, 10, 12},
    {3, 2, 13}, {2, 5, 13}, {5, 7, 13},  {7, 9, 13}, {9, 11, 13}, {11, 3, 13},
};

const double consoleVertex[6][3] = {{-13.8541, 261.731, -34.8537}, {13.8541, 261.731, -34.8537},
                                    {13.8541, 262.396, -21.0154},  {-13.8541, 262.396, -21.0154},
                                    {-9.23608, 299.297, -22.7881}, {9.23608, 299.297, -22.7881}};
const int consoleTriangles[8][3] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {3, 2, 5},
                                    {3, 5, 4}, {2, 1, 5}, {1, 0, 4}, {1, 4, 5}};

const double strayVertex[4][3] = {{0.1489, 28.8341, 22.1354},
                                  {20.1489, 28.8341, 17.1354},
                                  {-24.8511, 28.8341, -2.86236},
                                  {-19.8511, 28.8341, 17.1354}};

// Triangles by vertex number, each corner with its normal where one is
// pinned (a NaN x leaves it free).
std::vector<Corner> Whole(const double (*vertex)[3], const int (*triangles)[3], size_t count,
                          const std::vector<std::array<double, 4>>& normals) {
    std::vector<Corner> corners;
    for (size_t t = 0; t < count; ++t)
        for (int c = 0; c < 3; ++c) {
            int n = triangles[t][c];
            Corner corner = Plain(vertex[n][0], vertex[n][1], vertex[n][2]);
            for (const auto& pinned : normals)
                if ((int)pinned[0] == n)
                    corner =
                        korvan_checks::WithNormal(corner, pinned[1], pinned[2], pinned[3], 1e-4);
            corners.push_back(corner);
        }
    return corners;
}

Expected Expect(const Piece& p) {
    Expected e;
    auto triangle = [&](size_t index, std::vector<Corner> corners) {
        e.triangles.push_back({index, corners});
    };
    switch (p.kind) {
    case strayQuad: {
        const int order[2][3] = {{0, 1, 2}, {3, 0, 2}};
        std::vector<Corner> all = Whole(strayVertex, order, 2, {});
        for (Corner& c : all)
            c = korvan_checks::WithNormal(c, 0, 1, 0, 0);
        triangle(0, std::vector<Corner>(all.begin(), all.begin() + 3));
        triangle(1, std::vector<Corner>(all.begin() + 3, all.end()));
        e.lowY = e.highY = 28.8341f;
        break;
    }
    case console: {
        std::vector<Corner> all =
            Whole(consoleVertex, consoleTriangles, 8, {{0, -0.484964, -0.766346, -0.421337}});
        for (size_t t = 0; t < 8; ++t)
            triangle(t, std::vector<Corner>(all.begin() + t * 3, all.begin() + t * 3 + 3));
        e.lowY = 261.731f, e.highY = 299.297f;
        break;
    }
    case strut: {
        double vertex[14][3];
        for (int k = 0; k < 14; ++k) {
            vertex[k][0] = strutX[p.variant][strutVertex[k][0]];
            vertex[k][1] = strutY[p.variant][strutVertex[k][1]];
            vertex[k][2] = strutVertex[k][2] ? 20.8289 : -18.8919;
        }
        std::vector<Corner> all =
            Whole(vertex, strutTriangles, 24,
                  {{0, 0.186574, 0.756183, 0.627198}, {12, 0, 0, 1}, {13, 0, 0, -1}});
        for (size_t t = 0; t < 24; ++t)
            triangle(t, std::vector<Corner>(all.begin() + t * 3, all.begin() + t * 3 + 3));
        e.lowY = (float)strutY[p.variant][0], e.highY = (float)strutY[p.variant][4];
        break;
    }
    case body:
        // Column 0 opens with the drum's front quad; column 17 closes with
        // the core tube's.
        triangle(0, {Ring(p, 1, 148.549, 21.9188, 0), Ring(p, 1, 139.474, 21.9188, 0),
                     Ring(p, 1, 139.474, 21.9188, 1)});
        triangle(251,
                 {Ring(p, 1, 75.949, 0, 17), Ring(p, 1, 148.549, 0, 0), Ring(p, 1, 75.949, 0, 0)});
        e.lowY = 75.949f, e.highY = 148.549f;
        AddProfile(e, p, 1, bodyProfile);
        break;
    case nozzle:
        // The hidden front face's (c0 r1 c1) first; the rim's last quad last.
        triangle(0, {Ring(p, 1, 76.2957, 0, 0), Ring(p, 1, 76.2957, 9.3949, 1),
                     Ring(p, 1, 76.2957, 0, 1)});
        triangle(539, {Ring(p, 1, 5.2082, 12.5261, 17), Ring(p, 1, 4.1069, 12.1004, 0),
                       Ring(p, 1, 5.2082, 12.5261, 0)});
        e.lowY = 4.1069f, e.highY = 76.2957f;
        AddProfile(e, p, 1, nozzleProfile);
        break;
    case cannon:
        // The core tube from the rear face to the tip first; the rear
        // face's (r13 c0 r0) last.
        triangle(0, {Ring(p, 0.8, 67.4145, 0, 0), Ring(p, 0.8, 357.415, 0, 0),
                     Ring(p, 0.8, 357.415, 0, 1)});
        triangle(1019, {Ring(p, 0.8, 67.4145, 3.75, 13), Ring(p, 0.8, 67.4145, 0, 0),
                        Ring(p, 0.8, 67.4145, 3.75, 0)});
        e.lowY = 67.4145f, e.highY = 357.415f;
        AddProfile(e, p, 0.8, cannonProfile);
        break;
    case intakeRing: {
        static const IntakeShape shape;
        auto at = [&](const std::array<double, 2>& uv, int level) {
            return IntakePoint(p, uv[0], uv[1], level);
        };
        // The face list opens (p6 p5 o10) and closes (q1 q0 o9); the front
        // face turns each over; the walls of the first band open at o0. A
        // mirrored ring runs every triangle the other way round.
        auto add = [&](size_t index, std::vector<Corner> corners) {
            if (p.variant == mirroredAcrossBar || p.variant == mirroredInZ)
                std::swap(corners[0], corners[2]);
            triangle(index, corners);
        };
        add(0, {at(shape.p[6], 0), at(shape.p[5], 0), at(shape.o[10], 0)});
        add(48, {at(shape.q[1], 0), at(shape.q[0], 0), at(shape.o[9], 0)});
        add(49, {at(shape.o[0], 0), at(shape.o[1], 0), at(shape.o[1], 1)});
        add(589, {at(shape.o[10], 6), at(shape.p[5], 6), at(shape.p[6], 6)});
        add(637, {at(shape.o[9], 6), at(shape.q[0], 6), at(shape.q[1], 6)});
        e.lowY = 148.102f, e.highY = 158.102f;
        for (int level = 0; level < 7; ++level)
            for (const auto* contour : {&shape.o, &shape.p, &shape.q, &shape.u})
                for (const auto& uv : *contour)
                    e.points.push_back(at(uv, level));
        break;
    }
    case spinner: {
        Corner apex = Plain(p.cx, 163.726, p.cz, pieceTolerance);
        triangle(0, {SpinnerPoint(p, 148.057, 5.4015, 0), SpinnerPoint(p, 155.848, 5.8465, 1),
                     SpinnerPoint(p, 155.848, 5.8465, 0)});
        triangle(143,
                 {apex, SpinnerPoint(p, 163.127, 2.2374, 15), SpinnerPoint(p, 163.127, 2.2374, 0)});
        e.lowY = 148.057f, e.highY = 163.726f;
        const double ringY[5] = {148.057, 155.848, 158.863, 161.419, 163.127};
        const double ringR[5] = {5.4015, 5.8465, 5.4015, 4.1341, 2.2374};
        for (int k = 0; k < 5; ++k)
            for (int j = 0; j < 16; ++j)
                e.points.push_back(SpinnerPoint(p, ringY[k], ringR[k], j));
        e.points.push_back(apex);
        break;
    }
    }
    return e;
}

// Every piece where its figures put it: its opening and closing triangles,
// its length along y, and every point of its profile, all read from the
// corners the part sends.
TEST(KorvanEngines, EveryPieceSitsWhereItsFiguresPutIt) {
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        std::vector<MeshVertex> piece = korvan_checks::Slice(Engines(), p.first, p.count);
        ASSERT_EQ(piece.size(), p.count * 3);
        Expected e = Expect(p);
        for (const auto& t : e.triangles)
            korvan_checks::ExpectCorners(std::vector<MeshVertex>(piece.begin() + t.first * 3,
                                                                 piece.begin() + t.first * 3 + 3),
                                         t.second, "triangle " + std::to_string(t.first));
        float low = INFINITY, high = -INFINITY;
        std::set<std::array<float, 3>> distinct;
        for (const MeshVertex& v : piece) {
            low = std::fmin(low, v.position[1]);
            high = std::fmax(high, v.position[1]);
            distinct.insert({v.position[0], v.position[1], v.position[2]});
        }
        EXPECT_EQ(low, e.lowY);
        EXPECT_EQ(high, e.highY);
        if (e.points.empty())
            continue;
        std::vector<MeshVertex> sent;
        for (const auto& q : distinct) {
            MeshVertex v = {};
            std::copy(q.begin(), q.end(), v.position);
            sent.push_back(v);
        }
        // The centre of the sent points, for the failure messages: every
        // section here is symmetric about its axis but the intake ring's.
        double cx = 0, cz = 0;
        for (const MeshVertex& v : sent)
            cx += v.position[0] / sent.size(), cz += v.position[2] / sent.size();
        SCOPED_TRACE("sent points centred at (" + std::to_string(cx) + ", " + std::to_string(cz) +
                     ")");
        size_t missing = 0, stray = 0;
        for (Corner& c : e.points)
            c.st[0] = c.st[1] = korvan_checks::unpinned; // positions only
        for (const Corner& c : e.points) {
            if (!korvan_checks::Sends(sent, c) && ++missing <= 3)
                ADD_FAILURE() << "no point at (" << c.position[0] << ", " << c.position[1] << ", "
                              << c.position[2] << ")";
        }
        for (const MeshVertex& v : sent) {
            bool expected = false;
            for (const Corner& c : e.points)
                expected = expected || korvan_checks::Matches(v, c);
            if (!expected && ++stray <= 3)
                ADD_FAILURE() << "stray point at (" << v.position[0] << ", " << v.position[1]
                              << ", " << v.position[2] << ")";
        }
        EXPECT_EQ(missing, 0u);
        EXPECT_EQ(stray, 0u);
    }
}

// Twice the area of a polygon given by its (u, v) points.
double DoubleArea(const std::vector<std::array<double, 2>>& polygon) {
    double sum = 0;
    for (size_t k = 0; k < polygon.size(); ++k) {
        const auto& a = polygon[k];
        const auto& b = polygon[(k + 1) % polygon.size()];
        sum += a[0] * b[1] - b[0] * a[1];
    }
    return std::fabs(sum);
}

// An intake ring's rear and front faces close the ring without gap or
// overlap: every triangle faces out of its end, and together they cover the
// outer contour less the three openings.
TEST(KorvanEngines, IntakeRingFacesCoverTheRingExactly) {
    static const IntakeShape shape;
    const double ring =
        DoubleArea(shape.o) - DoubleArea(shape.p) - DoubleArea(shape.q) - DoubleArea(shape.u);
    for (const Piece& p : pieces) {
        if (p.kind != intakeRing)
            continue;
        SCOPED_TRACE(p.name);
        std::vector<MeshVertex> piece = korvan_checks::Slice(Engines(), p.first, p.count);
        ASSERT_EQ(piece.size(), 638u * 3);
        // (a x b) along y, for the rear face's 49 and the front face's 49.
        for (size_t first : {0u, 589u}) {
            double sum = 0;
            for (size_t t = first; t < first + 49; ++t) {
                const float* p0 = piece[t * 3].position;
                const float* p1 = piece[t * 3 + 1].position;
                const float* p2 = piece[t * 3 + 2].position;
                double ax = p1[0] - p0[0], az = p1[2] - p0[2];
                double bx = p2[0] - p0[0], bz = p2[2] - p0[2];
                double y = az * bx - ax * bz;
                EXPECT_GT(first ? y : -y, 0) << "triangle " << t << " faces the wrong way";
                sum += y;
            }
            EXPECT_NEAR(std::fabs(sum), ring * p.scale * p.scale, 0.01) << "face at " << first;
        }
    }
}

// Each piece is smoothed over itself alone and holds its own share of the
// backward triangles.
TEST(KorvanEngines, EachPieceKeepsTheRulesByItself) {
    size_t next = 0;
    for (const Piece& p : pieces) {
        EXPECT_EQ(p.first, next) << p.name;
        next = p.first + p.count;
        ExpectRulesHold(PartOf(korvan_checks::Slice(Engines(), p.first, p.count)),
                        PieceCheck(p.count, p.clockwise), p.name);
    }
    EXPECT_EQ(next, 10482u);
}

// Offsets of a piece's positions from an axis, in x and z.
std::vector<double> Offsets(const std::vector<MeshVertex>& piece, double cx, double cz) {
    std::vector<double> offsets;
    for (const MeshVertex& v : piece) {
        offsets.push_back(v.position[0] - cx);
        offsets.push_back(v.position[2] - cz);
    }
    return offsets;
}

double LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return 1e9;
    double largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

// The four copies of a body, nozzle, cannon or spinner are one piece moved
// to their centres (the upper right engine's 1.002 times as wide), corner
// for corner; the intake rings are mirrored or turned copies.
TEST(KorvanEngines, CopiesAreOnePieceMovedMirroredOrTurned) {
    const double c10 = std::cos(10 * M_PI / 180), s10 = std::sin(10 * M_PI / 180);
    const double c20 = std::cos(20 * M_PI / 180), s20 = std::sin(20 * M_PI / 180);
    // Maps the lower right ring's offset to another copy's.
    auto ringMap = [&](int pose, double scale, double x, double z, double& mx, double& mz) {
        switch (pose) {
        case mirroredAcrossBar: {
            double along = x * c10 - z * s10;
            mx = 2 * along * c10 - x, mz = -2 * along * s10 - z;
            break;
        }
        case mirroredInZ:
            mx = x, mz = -z;
            break;
        case turned20:
            mx = x * c20 - z * s20, mz = x * s20 + z * c20;
            break;
        default:
            mx = x, mz = z;
        }
        mx *= scale, mz *= scale;
    };
    for (Kind kind : {body, nozzle, intakeRing, spinner, cannon}) {
        const Piece* model = nullptr;
        for (const Piece& p : pieces)
            if (p.kind == kind && !model)
                model = &p;
        std::vector<MeshVertex> first = korvan_checks::Slice(Engines(), model->first, model->count);
        std::vector<double> base = Offsets(first, model->cx, model->cz);
        for (const Piece& p : pieces) {
            if (p.kind != kind || &p == model)
                continue;
            SCOPED_TRACE(p.name);
            std::vector<MeshVertex> copy = korvan_checks::Slice(Engines(), p.first, p.count);
            ASSERT_EQ(copy.size(), first.size());
            bool mirrored =
                kind == intakeRing && (p.variant == mirroredAcrossBar || p.variant == mirroredInZ);
            std::vector<double> expected(base.size());
            for (size_t t = 0; t < p.count; ++t)
                for (int c = 0; c < 3; ++c) {
                    size_t from = t * 3 + (mirrored ? 2 - c : c), to = t * 3 + c;
                    if (kind == intakeRing) {
                        ringMap(p.variant, p.scale, base[from * 2], base[from * 2 + 1],
                                expected[to * 2], expected[to * 2 + 1]);
                    } else {
                        expected[to * 2] = base[from * 2] * p.scale;
                        expected[to * 2 + 1] = base[from * 2 + 1] * p.scale;
                    }
                    ASSERT_EQ(copy[to].position[1], first[from].position[1]);
                }
            EXPECT_LE(LargestDifference(Offsets(copy, p.cx, p.cz), expected), 2 * pieceTolerance);
        }
    }
}

TEST(KorvanEngines, FirstAndLastTrianglesAndExtent) {
    const korvan_checks::SentPart& part = Engines();
    // The lower left cannon's last rear-face triangle (r13 c0 r0).
    korvan_checks::ExpectCorners(korvan_checks::Slice(part, 10481, 1),
                                 {Plain(228.573, 67.4145, 51.9203, 0.001),
                                  Plain(228.149, 67.4145, 55.7443, 0.001),
                                  Plain(224.399, 67.4145, 55.7442, 0.001)},
                                 "last triangle");
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    float lowS = 1e9f, highS = -1e9f;
    for (const MeshVertex& v : part.vertices) {
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v.position[i]);
            high[i] = std::max(high[i], v.position[i]);
        }
        lowS = std::min(lowS, v.texCoord[0]);
        highS = std::max(highS, v.texCoord[0]);
    }
    const double expectedLow[3] = {-234.613, 4.1062, -62.1274};
    const double expectedHigh[3] = {234.475, 357.415, 62.035};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], expectedLow[i], pieceTolerance) << "axis " << i;
        EXPECT_NEAR(high[i], expectedHigh[i], pieceTolerance) << "axis " << i;
    }
    EXPECT_NEAR(lowS, 4.6062, 0.001);
    EXPECT_NEAR(highS, 357.915, 0.001);
}

// ------------------------------------------------------------ intakes and well

// Disc d's centre, in the order sent: lower right, upper left, upper right
// (1.002 times as wide), lower left; each the engine body's axis.
const Piece discs[4] = {
    {"disc lower right", 8, 36, 0, body, -55.1783, 34.2324, 1, 0},
    {"disc upper left", 44, 36, 0, body, 55.0632, -33.8999, 1, 0},
    {"disc upper right", 80, 36, 0, body, -54.7911, -34.0577, 1.002, 0},
    {"disc lower left", 116, 36, 0, body, 54.7512, 34.8042, 1, 0},
};

TEST(KorvanIntakes, CockpitWellAndDiscsSitWhereTheirFiguresPutThem) {
    const double well[10][3] = {{23.2143, 185, -44.2889},     {-23.2143, 185, -44.2889},
                                {-20.273, 209.706, -23.6992}, {20.273, 209.706, -23.6992},
                                {-19.6429, 215, -19.545},     {19.6429, 215, -19.545},
                                {-17.9095, 307.212, -24.534}, {17.9095, 307.212, -24.534},
                                {-17.8571, 310, -29.52},      {17.8571, 310, -29.52}};
    const int wellTriangles[8][3] = {{0, 1, 2}, {0, 2, 3}, {3, 2, 4}, {3, 4, 5},
                                     {5, 4, 6}, {5, 6, 7}, {7, 6, 8}, {7, 8, 9}};
    korvan_checks::ExpectCorners(korvan_checks::Slice(Intakes(), 0, 8),
                                 Whole(well, wellTriangles, 8,
                                       {{0, 0, 0.6402, -0.768208},
                                        {1, 0, 0.6402, -0.768208},
                                        {2, 0, 0.632649, -0.774439},
                                        {3, 0, 0.625036, -0.780596},
                                        {4, 0, 0.417214, -0.908808},
                                        {5, 0, 0.179972, -0.983672},
                                        {6, 0, -0.367131, -0.930169},
                                        {7, 0, -0.673599, -0.739097},
                                        {8, 0, -0.872814, -0.488052},
                                        {9, 0, -0.872814, -0.488052}}),
                                 "cockpit well");

    for (const Piece& d : discs) {
        SCOPED_TRACE(d.name);
        std::vector<MeshVertex> disc = korvan_checks::Slice(Intakes(), d.first, d.count);
        ASSERT_EQ(disc.size(), 108u);
        // (c0 r1 c1): the core point toward -x, the rim's column 1, the core's.
        korvan_checks::ExpectCorners(
            std::vector<MeshVertex>(disc.begin(), disc.begin() + 3),
            {Ring(d, 1, 148.549, 0, 0), Ring(d, 1, 148.549, 21.9188, 1), Ring(d, 1, 148.549, 0, 1)},
            "first triangle");
        // The rim is the body's front rim: every rim and core point is there.
        for (int m = 0; m < 18; ++m)
            for (double r : {0.0, 21.9188}) {
                Corner c = Ring(d, 1, 148.549, r, m);
                EXPECT_TRUE(korvan_checks::Sends(disc, c)) << "r " << r << " column " << m;
            }
        for (size_t k = 0; k < 36; ++k) {
            bool backward = k == 2 || k == 7 || k == 14 || k == 19 || k == 26 || k == 31;
            for (int c = 0; c < 3; ++c) {
                const MeshVertex& v = disc[k * 3 + c];
                EXPECT_EQ(v.position[1], 148.549f);
                EXPECT_EQ(v.normal[0], 0.0f);
                EXPECT_EQ(v.normal[1], backward ? -1.0f : 1.0f) << "triangle " << k;
                EXPECT_EQ(v.normal[2], 0.0f);
            }
        }
    }
}

TEST(KorvanEngines, TurnedPiecesHoldTheirColumns) {
    struct Row {
        const char* name;
        std::function<void(MeshPart&, std::vector<size_t>*)> build;
        std::vector<size_t> perColumn;
        size_t total;
    };
    const Row rows[] = {
        {"engine body",
         [](MeshPart& p, std::vector<size_t>* s) { AppendEngineBody(p, lowerRight, s); },
         {13, 13, 13, 14, 13, 14, 15, 14, 13, 15, 13, 14, 15, 14, 13, 15, 14, 17},
         252},
        {"nozzle",
         [](MeshPart& p, std::vector<size_t>* s) { AppendNozzle(p, upperRight, s); },
         {30, 29, 30, 30, 30, 30, 31, 29, 30, 30, 30, 30, 31, 29, 30, 30, 30, 31},
         540},
        {"cannon",
         [](MeshPart& p, std::vector<size_t>* s) { AppendWingtipCannon(p, lowerLeft, s); },
         {57, 56, 51, 59, 58, 57, 59, 56, 51, 59, 58, 57, 59, 56, 51, 59, 58, 59},
         1020},
    };
    for (const Row& row : rows) {
        MeshPart part = EmptyPart();
        std::vector<size_t> starts;
        row.build(part, &starts);
        ASSERT_EQ(starts.size(), 18u) << row.name;
        ASSERT_EQ(TriangleCount(part), row.total) << row.name;
        starts.push_back(row.total);
        for (int m = 0; m < 18; ++m)
            EXPECT_EQ(starts[m + 1] - starts[m], row.perColumn[m]) << row.name << " column " << m;
    }
}

// The backward triangles sit exactly where the sweep closes rings onto the
// core and the needle.
TEST(KorvanEngines, BackwardTrianglesSitInTheListedPlaces) {
    for (EngineCorner corner : {lowerRight, upperLeft, upperRight, lowerLeft}) {
        MeshPart body = EmptyPart();
        std::vector<size_t> s;
        AppendEngineBody(body, corner, &s);
        // Ten quad triangles open every column; then the rear face.
        std::set<size_t> expected = {s[1] + 10,  s[4] + 10,  s[7] + 11,
                                     s[10] + 10, s[13] + 11, s[16] + 11};
        EXPECT_EQ(ClockwiseTriangles(body), expected) << "body " << corner;

        MeshPart cannon = EmptyPart();
        AppendWingtipCannon(cannon, corner, &s);
        s.push_back(TriangleCount(cannon));
        expected = {s[0] + 1,
                    // Tip face.
                    s[4] + 3, s[7] + 2, s[7] + 3, s[10] + 3, s[13] + 2, s[13] + 3, s[16] + 3,
                    // Rear face, at the ends of their columns.
                    s[2] - 1, s[5] - 1, s[8] - 2, s[11] - 1, s[14] - 2, s[17] - 1};
        // Segments 3, 7 and 8 after the core tube and the tip's two.
        for (int m : {1, 4, 7, 10, 13, 16})
            for (size_t offset : {7, 14, 17})
                expected.insert(s[m] + offset);
        EXPECT_EQ(expected.size(), 32u);
        EXPECT_EQ(ClockwiseTriangles(cannon), expected) << "cannon " << corner;
    }
}

// Where a nozzle's six backward front triangles meet their one forward
// neighbour at the core, each corner keeps its own face normal.
TEST(KorvanEngines, NozzleFrontFaceKeepsFaceNormalsWhereTheyCancel) {
    MeshPart nozzle = EmptyPart();
    std::vector<size_t> s;
    AppendNozzle(nozzle, lowerLeft, &s);
    size_t down = 0, up = 0;
    for (const MeshVertex& v : nozzle.vertices) {
        if (v.position[1] != 76.2957f || v.normal[0] != 0 || v.normal[2] != 0)
            continue;
        down += v.normal[1] == -1.0f;
        up += v.normal[1] == 1.0f;
    }
    EXPECT_EQ(down, 12u);
    EXPECT_GT(up, 12u);
    // The backward ones are the lone front triangle of columns 1, 7 and 13 and
    // the first of columns 4, 10 and 16.
    for (int m : {1, 4, 7, 10, 13, 16}) {
        const MeshVertex* v = &nozzle.vertices[s[m] * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
        EXPECT_EQ(face[1], -1.0) << "column " << m;
        EXPECT_EQ(v[0].normal[1], -1.0f) << "column " << m;
        EXPECT_EQ(v[2].normal[1], -1.0f) << "column " << m;
    }
}

TEST(KorvanEngines, SectionHasItsUnevenShape) {
    // The core cluster: 15 distinct points, 0/9, 3/12 and 6/15 together.
    double core[18][2];
    for (int m = 0; m < 18; ++m)
        SectionOffset(0, 1, m, core[m]);
    std::set<std::pair<long, long>> distinct;
    for (int m = 0; m < 18; ++m) {
        distinct.insert({std::lround(core[m][0] * 1e6), std::lround(core[m][1] * 1e6)});
        EXPECT_LE(std::hypot(core[m][0], core[m][1]), 0.3202 + 1e-4);
        int n = (m + 1) % 18;
        EXPECT_GT(std::hypot(core[m][0] - core[n][0], core[m][1] - core[n][1]), 0.01);
    }
    EXPECT_EQ(distinct.size(), 15u);
    for (int m : {0, 3, 6}) {
        EXPECT_NEAR(core[m][0], core[m + 9][0], 1e-12);
        EXPECT_NEAR(core[m][1], core[m + 9][1], 1e-12);
    }
    EXPECT_NEAR(core[0][0], -0.0465, 1e-12);
    EXPECT_NEAR(std::hypot(core[1][0], core[1][1]), 0.3202, 1e-4);

    // A large ring: three columns inside, three outside the radius.
    for (int m = 0; m < 18; m += 3) {
        double p[2];
        SectionOffset(20, 1, m, p);
        EXPECT_NEAR(std::hypot(p[0], p[1]), m % 6 ? 20 - 0.0465 : 20 + 0.0465, 1e-9) << m;
    }
    // The needle is out of angular order: column 1 before column 2.
    const double needle[3] = {0.6622, 0.7509, 0.6584};
    double p[3][2];
    for (int m = 0; m < 3; ++m) {
        SectionOffset(0.625, 0.8, m, p[m]);
        EXPECT_NEAR(std::hypot(p[m][0], p[m][1]), needle[m], 1e-4);
    }
    EXPECT_NEAR(std::atan2(p[1][1], p[1][0]) * 180 / M_PI, 140.62, 0.01);
    EXPECT_NEAR(std::atan2(p[2][1], p[2][0]) * 180 / M_PI, 148.60, 0.01);
}

} // namespace
