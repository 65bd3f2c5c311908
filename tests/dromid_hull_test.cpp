#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "models/dromid/dromid.h"
#include "models/meshkit.h"
#include "tests/dromid_checks.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;

// The hull as DrawDromidHull sends it.
const SentMesh& SentHull() {
    static const SentMesh hull = Sent(DrawDromidHull);
    return hull;
}
const std::vector<MeshVertex>& HullVertices() {
    return SentHull().vertices;
}
size_t HullTriangles() {
    return HullVertices().size() / 3;
}

// Hull triangle n, counted from 1 as the hull sends them.
const MeshVertex* HullTriangle(size_t n) {
    return &HullVertices().at((n - 1) * 3);
}

// Triangles [first, first + count) of a stream joined into sets through shared
// positions, and also through a face angle below maxDegrees when given.
std::vector<size_t> Join(const std::vector<MeshVertex>& v, size_t first, size_t count,
                         double maxDegrees = 360) {
    std::vector<size_t> parent(count);
    std::iota(parent.begin(), parent.end(), 0);
    auto root = [&parent](size_t a) {
        while (parent[a] != a)
            a = parent[a] = parent[parent[a]];
        return a;
    };
    std::map<std::array<float, 3>, std::vector<size_t>> at;
    for (size_t t = 0; t < count; ++t)
        for (int c = 0; c < 3; ++c) {
            const float* p = v[(first + t) * 3 + c].position;
            at[{p[0], p[1], p[2]}].push_back(t);
        }
    for (const auto& entry : at)
        for (size_t a : entry.second)
            for (size_t b : entry.second)
                if (Angle(UnitFace(&v[(first + a) * 3]), UnitFace(&v[(first + b) * 3])) <
                    maxDegrees)
                    parent[root(a)] = root(b);
    std::vector<size_t> sets(count);
    for (size_t t = 0; t < count; ++t)
        sets[t] = root(t);
    return sets;
}
size_t Distinct(const std::vector<size_t>& sets) {
    return std::set<size_t>(sets.begin(), sets.end()).size();
}

TEST(DromidHull, SendsItsMaterialThenItsTriangles) {
    const std::vector<fakegl::Call> expected = {
        {"glColorMaterial", {GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE}, {}},
        {"glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 16}, {}},
        {"glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, 0.25, 0.25, 0.25, 1}, {}},
        {"glColor3f", {0.5803f, 0.698f, 0.792f}, {}},
    };
    const std::vector<fakegl::Call>& material = SentHull().material;
    ASSERT_EQ(material.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(material[i].name, expected[i].name) << i;
        EXPECT_EQ(material[i].args, expected[i].args) << i;
    }
    ASSERT_EQ(HullTriangles(), 2366u);

    // Six-digit values, unit normals, no zero-area triangle, every triangle
    // counter-clockwise under its normals; the normals themselves are
    // checked against the crease rule below.
    MeshPart hull = MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 0.5803f, 0.698f, 0.792f);
    hull.vertices = HullVertices();
    MeshCheck check;
    check.triangles = 2366;
    check.smoothingDegrees = -1;
    check.name = "DrawDromidHull";
    for (const std::string& fault : CheckMeshPart(hull, check))
        ADD_FAILURE() << fault;
    // Every corner normal lies near its own face's.
    double worst = 0;
    for (size_t n = 1; n <= HullTriangles(); ++n) {
        const MeshVertex* v = HullTriangle(n);
        for (int c = 0; c < 3; ++c)
            worst = std::max(worst, Angle(UnitFace(v), ToVec(v[c].normal)));
    }
    EXPECT_LE(worst, 22.2);
}

TEST(DromidHull, NormalsFollowTheCreaseRule) {
    const std::vector<MeshVertex>& hull = HullVertices();
    ASSERT_EQ(hull.size(), 2366u * 3);
    // Any crease from 33 to 41.9 degrees gives the normals sent.
    for (double crease : {33.0, 37.0, 41.9})
        EXPECT_LE(WorstAgainstRule(hull, CreaseRule(hull, crease)), 0.011) << crease;
    // Outside that gap the rule changes them where the pieces meet the
    // gap's ends: the chamfers of the pylon fin plates (faces 32.98 degrees
    // apart, hull triangles 1511-1528 and 1835-1852) part below 33, and the
    // rear cap's sloped sides (41.93 degrees apart, 1177-1230) join above
    // 41.9. A hull smoothed at such an angle fails the check above.
    const struct {
        double crease;
        size_t first, count;
    } changes[] = {{32, 1511, 18}, {32, 1835, 18}, {30, 1511, 18}, {42, 1177, 54}};
    for (const auto& row : changes) {
        std::vector<Vec> rule = CreaseRule(hull, row.crease);
        EXPECT_GT(WorstAgainstRule(hull, rule, (row.first - 1) * 3, row.count * 3), 1.0)
            << row.crease << " at hull triangle " << row.first;
    }
}

struct Span {
    int axis; // 0, 1, 2 for x, y, z
    double low, high;
};
struct PieceRow {
    const char* piece;
    size_t first, count;
    size_t lateFirst, lateCount; // a second run, sent later
    Span span;
};

TEST(DromidHull, PiecesInEmissionOrder) {
    const PieceRow rows[] = {
        {"-x chin gun mount", 1, 8, 471, 2, {0, -25.7685, -12.8842}},
        {"+x chin gun mount", 9, 10, 0, 0, {0, 12.8842, 25.7685}},
        {"cockpit ball", 19, 432, 0, 0, {2, -59.768, 49.4048}},
        {"-x rear side mount", 451, 10, 0, 0, {0, -51.537, -25.7685}},
        {"+x rear side mount", 461, 10, 0, 0, {0, 25.7685, 51.537}},
        {"bottom hatch", 473, 336, 0, 0, {1, -64.4212, -45.8679}},
        {"top hatch", 809, 336, 0, 0, {1, 45.8679, 64.4212}},
        {"dorsal fin", 1145, 32, 0, 0, {1, 49.0768, 66.7228}},
        {"rear cap", 1177, 54, 0, 0, {2, -66.8054, -52.0833}},
    };
    const std::vector<MeshVertex>& hull = HullVertices();
    ASSERT_EQ(hull.size(), 2366u * 3);
    std::vector<size_t> sets = Join(hull, 0, 2366);
    EXPECT_EQ(Distinct(sets), 45u);
    for (const PieceRow& row : rows) {
        SCOPED_TRACE(row.piece);
        // Its runs are one piece, and no other triangle belongs to it.
        size_t id = sets[row.first - 1];
        size_t owned = 0;
        float low = 1e9f, high = -1e9f;
        for (size_t t = 0; t < 2366; ++t) {
            bool mine = (t + 1 >= row.first && t + 1 < row.first + row.count) ||
                        (t + 1 >= row.lateFirst && t + 1 < row.lateFirst + row.lateCount);
            EXPECT_EQ(sets[t] == id, mine) << "hull triangle " << t + 1;
            owned += mine;
            for (int c = 0; mine && c < 3; ++c) {
                low = std::min(low, hull[t * 3 + c].position[row.span.axis]);
                high = std::max(high, hull[t * 3 + c].position[row.span.axis]);
            }
        }
        EXPECT_EQ(owned, row.count + row.lateCount);
        EXPECT_NEAR(low, row.span.low, 0.0004);
        EXPECT_NEAR(high, row.span.high, 0.0004);
    }

    std::set<std::array<float, 3>> positions;
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : hull) {
        positions.insert({v.position[0], v.position[1], v.position[2]});
        for (int a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], v.position[a]);
            high[a] = std::max(high[a], v.position[a]);
        }
    }
    EXPECT_EQ(positions.size(), 1364u);
    const double extent[3] = {174.606, 213.851, 177.584};
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(low[a], -extent[a], 0.0004);
        EXPECT_NEAR(high[a], extent[a], 0.0004);
    }
}

struct Corner {
    Vec position;
    Vec normal;
};
struct PinnedTriangle {
    const char* what;
    size_t n; // hull triangle
    double tolerance;
    Corner c[3];
};

TEST(DromidHull, PinnedTriangles) {
    const PinnedTriangle pinned[] = {
        {"first, -x chin gun mount front",
         1,
         0.0004,
         {{{-23.1916, -43.8064, 43.7754}, {-0.0182021, -0.197256, 0.980183}},
          {{-15.9765, -43.8064, 43.7754}, {0, -0.21243, 0.977176}},
          {{-12.8842, -31.9529, 46.3523}, {-0.0182021, -0.197256, 0.980183}}}},
        {"first of the ball",
         19,
         0.0004,
         {{{35.3286, 0, 49.4048}, {0.561595, 0.024645, 0.827045}},
          {{43.7306, 0, 43.6996}, {0.686146, 0.00510629, 0.727446}},
          {{42.2405, 11.3183, 43.6996}, {0.661445, 0.18252, 0.727446}}}},
        {"last of the ball",
         450,
         0.0004,
         {{{29.8685, -8.00327, -53.5898}, {0.481561, -0.134192, -0.866078}},
          {{16.0065, 0, -59.768}, {0.38263, -0.016791, -0.923749}},
          {{30.9222, 0, -53.5898}, {0.499884, -0.00498204, -0.866078}}}},
        {"first of the +x rear side mount",
         461,
         0.0004,
         {{{46.3833, 5.15371, -52.5987}, {0, 0, -1}},
          {{46.3833, -5.15369, -52.5987}, {0, 0, -1}},
          {{25.7685, -5.15369, -52.5987}, {0, 0, -1}}}},
        {"-x chin gun mount outboard side",
         471,
         0.0004,
         {{{-25.7685, -31.9529, 28.3143}, {-0.990628, -0.110332, 0.0805166}},
          {{-23.1916, -43.8064, 43.7754}, {-0.990628, -0.110332, 0.0805166}},
          {{-25.7685, -29.3761, 46.3523}, {-0.983296, -0.180185, 0.0257408}}}},
        {"-x chin gun mount outboard side, second",
         472,
         0.0004,
         {{{-23.1916, -43.8064, 43.7754}, {-0.990628, -0.110332, 0.0805166}},
          {{-25.7685, -31.9529, 28.3143}, {-0.990628, -0.110332, 0.0805166}},
          {{-25.7685, -49.4755, 23.1606}, {-0.990101, -0.0396042, 0.134654}}}},
        {"first of the fin",
         1145,
         0.00013,
         {{{-2.57686, 49.0768, -28.1555}, {-1, 0, 0}},
          {{-2.57686, 49.0768, 28.4416}, {-1, 0, 0}},
          {{-2.57686, 60.0375, 28.4416}, {-1, 0, 0}}}},
        {"first of the rear cap",
         1177,
         0.00013,
         {{{12.1766, 29.3969, -52.0833}, {0, 0.934879, -0.354967}},
          {{-9.86118, 23.807, -66.8054}, {0, 0.934879, -0.354967}},
          {{-12.1766, 29.3968, -52.0833}, {0, 0.934879, -0.354967}}}},
        {"last of the hull, on the -x wing hub plate's outboard face",
         2366,
         0.00015,
         {{{-170.62, 39.0229, 22.5298}, {-1, 0, 0}},
          {{-170.62, 0, 0}, {-1, 0, 0}},
          {{-170.62, 0, 45.0596}, {-1, 0, 0}}}},
    };
    ASSERT_EQ(HullTriangles(), 2366u);
    for (const PinnedTriangle& q : pinned) {
        SCOPED_TRACE(q.what);
        const Vec position[3] = {q.c[0].position, q.c[1].position, q.c[2].position};
        const Vec normal[3] = {q.c[0].normal, q.c[1].normal, q.c[2].normal};
        // Normals within what the positions' last digits move them.
        ExpectTriangle(HullTriangle(q.n), position, q.tolerance, normal, 0.001);
    }
}

// The ball's corner normals lean off the radius only at its open edges.
TEST(DromidHull, BallNormalsLeanAtTheOpenEdges) {
    const double expectedLean[10] = {1.97, 1.70, 0.29, 0.29, 0.29, 0.29, 0.29, 0.29, 0.29, 7.56};
    double lean[10] = {};
    for (size_t n = 19; n <= 450; ++n) {
        const MeshVertex* t = HullTriangle(n);
        size_t band = (n - 19) / 48;
        // Corner 0 is on the band's front ring, corner 1 on its rear ring.
        for (int c = 0; c < 2; ++c) {
            Vec radial = {t[c].position[0], t[c].position[1], t[c].position[2] + 0.031};
            double a = Angle(ToVec(t[c].normal), radial);
            lean[band + c] = std::max(lean[band + c], a);
        }
    }
    for (int ring = 0; ring < 10; ++ring) {
        SCOPED_TRACE(ring);
        if (ring == 0 || ring == 1 || ring == 9)
            EXPECT_NEAR(lean[ring], expectedLean[ring], 0.005);
        else
            EXPECT_LE(lean[ring], expectedLean[ring]);
    }
    // The front edge ring sits 1.082 inside the sphere.
    const float* front = HullTriangle(19)[0].position;
    EXPECT_NEAR(std::hypot(front[0], front[1]), 35.3286, 0.0004);
    EXPECT_NEAR(std::hypot(front[0], front[1], front[2] + 0.031), 60.762, 0.0005);
}

TEST(DromidHull, MountFacesFoldAlongTheirDiagonals) {
    struct Fold {
        const char* face;
        size_t first, second; // hull triangles of the face
        double degrees;       // 0: a flat face
    };
    const Fold folds[] = {
        {"-x chin front", 1, 2, 2.737},         {"-x chin bottom", 3, 4, 0},
        {"-x chin inboard", 5, 6, 15.015},      {"-x chin top", 7, 8, 13.808},
        {"-x chin outboard", 471, 472, 10.210}, {"+x chin front", 9, 10, 3.279},
        {"+x chin bottom", 11, 12, 0},          {"+x chin outboard", 13, 14, 9.817},
        {"+x chin top", 15, 16, 16.583},        {"+x chin inboard", 17, 18, 21.367},
        {"-x rear rear", 451, 452, 0},          {"-x rear outboard", 453, 454, 0},
        {"-x rear top", 455, 456, 4.326},       {"-x rear inboard", 457, 458, 0},
        {"-x rear bottom", 459, 460, 5.228},    {"+x rear rear", 461, 462, 0},
        {"+x rear outboard", 463, 464, 0},      {"+x rear bottom", 465, 466, 4.326},
        {"+x rear inboard", 467, 468, 0},       {"+x rear top", 469, 470, 5.228},
    };
    for (const Fold& fold : folds) {
        SCOPED_TRACE(fold.face);
        Vec a = UnitFace(HullTriangle(fold.first)), b = UnitFace(HullTriangle(fold.second));
        EXPECT_NEAR(Angle(a, b), fold.degrees, 0.0015);
        // A folded face carries the sum of both at the diagonal's ends and
        // each triangle's own elsewhere: one of its corners shows that.
        const MeshVertex* t = HullTriangle(fold.first);
        Vec sum = {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
        EXPECT_LT(Angle(ToVec(t[0].normal), sum), 0.001);
    }
    // Flat faces with their planes' normals.
    const struct {
        size_t n;
        Vec normal;
    } flat[] = {
        {3, {0, -0.964205, 0.265156}},
        {11, {0, -0.964205, 0.265156}},
        {451, {0, 0, -1}},
        {453, {-0.972806, 0, -0.23162}},
        {457, {1, 0, 0}},
        {463, {0.972806, 0, -0.23162}},
    };
    for (const auto& f : flat)
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(Angle(ToVec(HullTriangle(f.n)[c].normal), f.normal), 0.001) << f.n;
    // The two chin mounts split their front faces differently, so their
    // normals are not mirror images: D on the -x mount, C on the +x mount.
    EXPECT_LT(Angle(ToVec(HullTriangle(1)[1].normal), {0, -0.21243, 0.977176}), 0.001);
    EXPECT_LT(Angle(ToVec(HullTriangle(9)[1].normal), {0, -0.169907, 0.98546}), 0.001);
}

// The turns that make a partner piece: (x, y, z) to (sx x, sy y, sz z + dz).
struct Turn {
    double s[3];
    double dz;
};
const Turn aboutZ = {{-1, -1, 1}, 0};
const Turn aboutUpright = {{-1, 1, -1}, -0.062};
const Turn aboutPylonAxis = {{1, -1, -1}, -0.0619706};

struct PartnerRow {
    const char* pieces;
    size_t first, partnerFirst, count; // hull triangles
    Turn turn;
    double position, normal; // tolerances
};

TEST(DromidHull, PartnersAreHalfTurnedCopies) {
    const double p = 0.00101, n = 0.000021;
    const PartnerRow partners[] = {
        {"rear side mounts", 451, 461, 10, aboutZ, p, n},
        {"hatches", 473, 809, 336, aboutPylonAxis, 0.0001, 0.000015},
        {"wing rims", 1231, 1351, 48, aboutZ, p, n},
        {"first spars sent", 1279, 1399, 12, aboutZ, p, n},
        {"second spars sent", 1291, 1411, 12, aboutZ, p, n},
        {"third spars sent", 1303, 1423, 12, aboutZ, p, n},
        {"fourth spars sent", 1315, 1435, 12, aboutZ, p, n},
        {"fifth spars sent", 1327, 1447, 12, aboutZ, p, n},
        {"sixth spars sent", 1339, 1459, 12, aboutZ, p, n},
        {"pylon plates", 1471, 1495, 16, aboutUpright, p, n},
        {"horizontal braces", 1827, 1487, 8, aboutZ, p, n},
        {"fin plates", 1835, 1511, 18, aboutZ, p, n},
        {"inner collars", 1853, 1529, 96, aboutZ, p, n},
        {"vertical braces", 1949, 1625, 10, aboutZ, p, n},
        {"outer collars", 1959, 1635, 96, aboutZ, p, n},
        {"middle collars", 2055, 1731, 96, aboutZ, p, n},
        {"root fairings", 2167, 2151, 16, aboutZ, p, n},
        {"pylon tubes", 2215, 2183, 32, aboutZ, p, n},
        {"hub plates", 2343, 2247, 24, aboutZ, p, n},
        {"hub bosses", 2307, 2271, 36, aboutZ, p, n},
    };
    ASSERT_EQ(HullTriangles(), 2366u);
    for (const PartnerRow& row : partners) {
        SCOPED_TRACE(row.pieces);
        double worstPosition = 0, worstNormal = 0;
        for (size_t k = 0; k < row.count * 3; ++k) {
            const MeshVertex& a = HullTriangle(row.first)[k];
            const MeshVertex& b = HullTriangle(row.partnerFirst)[k];
            for (int i = 0; i < 3; ++i) {
                double turned = row.turn.s[i] * a.position[i] + (i == 2 ? row.turn.dz : 0);
                worstPosition = std::max(worstPosition, std::fabs(b.position[i] - turned));
                worstNormal =
                    std::max(worstNormal, std::fabs(b.normal[i] - row.turn.s[i] * a.normal[i]));
            }
        }
        EXPECT_LE(worstPosition, row.position);
        EXPECT_LE(worstNormal, row.normal);
    }
}

TEST(DromidHull, RearSideMountMirrorsToThePartnersPointsNotItsTriangles) {
    const MeshVertex* neg = HullTriangle(451);
    const MeshVertex* pos = HullTriangle(461);
    // The mount is level-symmetric only to 0.0001 (its inboard front corners
    // differ in z by that much).
    bool sameTriangles = true;
    for (int k = 0; k < 30; ++k) {
        const float mirrored[3] = {-neg[k].position[0], neg[k].position[1], neg[k].position[2]};
        bool found = false;
        for (int j = 0; j < 30; ++j)
            found = found || Distance(pos[j].position, ToVec(mirrored)) < 0.00011;
        EXPECT_TRUE(found) << k;
        sameTriangles = sameTriangles && Distance(pos[k].position, ToVec(mirrored)) < 0.00011;
    }
    EXPECT_FALSE(sameTriangles);
}

TEST(DromidHull, FinAndCapShapes) {
    const size_t fin = 1145;
    auto pairs = [](size_t first, size_t count, size_t& points) {
        std::set<std::array<float, 3>> positions;
        std::set<std::array<float, 6>> withNormals;
        for (size_t n = first; n < first + count; ++n)
            for (int c = 0; c < 3; ++c) {
                const MeshVertex& v = HullTriangle(n)[c];
                positions.insert({v.position[0], v.position[1], v.position[2]});
                withNormals.insert({v.position[0], v.position[1], v.position[2], v.normal[0],
                                    v.normal[1], v.normal[2]});
            }
        points = positions.size();
        return withNormals.size();
    };
    size_t points = 0;
    EXPECT_EQ(pairs(fin, 32, points), 44u);
    EXPECT_EQ(points, 18u);
    EXPECT_EQ(pairs(fin + 32, 54, points), 88u);
    EXPECT_EQ(points, 32u);

    // Fin corners by the edge faces (P, Q, Q') (P, Q', P') walking Lr, A6 .. A0,
    // Lf: triangle fin + 7 + 2i starts at the walk's i-th corner.
    auto walkCorner = [fin](int i) { return HullTriangle(fin + 7 + 2 * i)[0]; };
    const struct {
        int walk;
        Vec position;
    } arc[] = {{7, {-2.57686, 60.0375, 28.4416}},
               {4, {-2.57686, 66.7228, 0.117861}},
               {1, {-2.57686, 60.1915, -28.2418}}};
    for (const auto& a : arc)
        EXPECT_LT(Distance(walkCorner(a.walk).position, a.position), 0.00013) << a.walk;

    // Top band normals: the end faces' own at A0 and A6, and at A3 the two
    // sides differ as the diagonals decide. Then the flat edge faces.
    const struct {
        size_t i; // triangle of the fin, from 0
        int corner;
        Vec normal;
    } normals[] = {
        {9, 0, {0, 0.929008, -0.370059}},   // A6
        {10, 2, {0, 0.929008, -0.370059}},  // A6'
        {19, 1, {0, 0.926983, 0.375103}},   // A0
        {19, 2, {0, 0.926983, 0.375103}},   // A0'
        {15, 0, {0, 0.999602, 0.0282092}},  // A3
        {13, 1, {0, 0.999602, 0.0282092}},  // A3
        {13, 2, {0, 0.999741, -0.0227784}}, // A3'
        {7, 0, {0, -0.00776231, -0.99997}}, // rear face
        {21, 0, {0, 0, 1}},                 // front face
        {23, 0, {0, -1, 0}},                // bottom face
        {31, 2, {1, 0, 0}},                 // +x face
    };
    for (const auto& n : normals)
        EXPECT_LT(Angle(ToVec(HullTriangle(fin + n.i)[n.corner].normal), n.normal), 0.001)
            << "fin triangle " << n.i << " corner " << n.corner;

    // Cap: every face flat with the normal of its place.
    size_t cap = fin + 32;
    for (size_t i = 0; i < 54; ++i) {
        Vec expect;
        if (i < 16) { // sloped sides, from the top one round
            double phi = 45.0 * ((i / 2 + 1) % 8 + 1) * M_PI / 180.0;
            expect = {0.934879 * std::cos(phi), 0.934879 * std::sin(phi), -0.354967};
        } else if (i < 32) {
            expect = {0, 0, -1};
        } else if (i < 48) { // walls face the axis from their place
            const MeshVertex* t = HullTriangle(cap + i);
            double x = 0, y = 0;
            for (int c = 0; c < 3; ++c) {
                x += t[c].position[0];
                y += t[c].position[1];
            }
            double phi = std::round(std::atan2(y, x) * 4 / M_PI) * M_PI / 4;
            expect = {-std::cos(phi), -std::sin(phi), 0};
        } else {
            expect = {0, 0, 1};
        }
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(Angle(ToVec(HullTriangle(cap + i)[c].normal), expect), 0.001)
                << "cap triangle " << i << " corner " << c;
    }
    // Corner 0 of each ring: front and back rims, well mouth, well floor.
    const Vec ringCorner[] = {{29.3968, 12.1766, -52.0833},
                              {23.807, 9.86117, -66.8054},
                              {12.4391, 5.15246, -66.8054},
                              {12.4391, 5.15246, -57.7524}};
    for (const Vec& corner : ringCorner) {
        double nearest = 1e9;
        for (size_t k = cap * 3 - 3; k < (cap + 54) * 3 - 3; ++k)
            nearest = std::min(nearest, Distance(HullVertices()[k].position, corner));
        EXPECT_LT(nearest, 0.00013) << corner[0] << " " << corner[2];
    }
}

// Two triangles folded along a shared edge by a given angle.
std::vector<RawTriangle> Fold(double degrees) {
    double a = degrees * M_PI / 180.0;
    RawTriangle flat = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {}, 0};
    RawTriangle bent = {{{0, 0, 0}, {0, -std::cos(a), std::sin(a)}, {1, 0, 0}}, {}, 0};
    return {flat, bent};
}

TEST(CreaseSmoothing, SmoothsBelowTheCreaseOnly) {
    const struct {
        double fold, crease;
        bool smooth;
    } table[] = {
        {32.98, 30, false}, {32.98, 33, true}, {32.98, 41.9, true}, {41.93, 41.9, false},
        {41.93, 42, true},  {45, 41.9, false}, {45, 42, false},     {10, 5, false},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(::testing::Message() << row.fold << " at crease " << row.crease);
        MeshPart part = MeshHeader(1, 0, 0, 0, false);
        AppendCreaseSmoothed(part, Fold(row.fold), row.crease);
        ASSERT_EQ(part.vertices.size(), 6u);
        // The shared corner at the origin: the bisector when smoothed, the
        // flat triangle's own +z otherwise; the lone corner keeps its face's.
        double tilt = row.smooth ? row.fold / 2 : 0;
        EXPECT_NEAR(Angle(ToVec(part.vertices[0].normal), {0, 0, 1}), tilt, 1e-4);
        EXPECT_NEAR(Angle(ToVec(part.vertices[1].normal), {0, 0, 1}), tilt, 1e-4);
        EXPECT_NEAR(Angle(ToVec(part.vertices[2].normal), {0, 0, 1}), 0, 1e-4);
        EXPECT_NEAR(Angle(ToVec(part.vertices[4].normal), {0, 0, 1}), row.fold, 1e-4);
    }
}

TEST(CreaseSmoothing, GroupsAreNotChained) {
    // Three faces hinged on one edge, 30 degrees apart: the outer two meet at
    // 60 degrees and never smooth together, though both smooth with the middle.
    std::vector<RawTriangle> fan;
    for (int i = 0; i < 3; ++i) {
        double a = (30.0 * i - 30) * M_PI / 180.0;
        RawTriangle t = {{{0, 0, 0}, {1, 0, 0}, {0, std::cos(a), std::sin(a)}}, {}, 0};
        fan.push_back(t);
    }
    MeshPart part = MeshHeader(1, 0, 0, 0, false);
    AppendCreaseSmoothed(part, fan, 33);
    // Outer face: itself and the middle, 15 degrees off its own.
    EXPECT_NEAR(Angle(ToVec(part.vertices[0].normal), {0, std::sin(M_PI / 6), std::cos(M_PI / 6)}),
                15, 1e-4);
    // Middle face: all three, so its own normal.
    EXPECT_NEAR(Angle(ToVec(part.vertices[3].normal), {0, 0, 1}), 0, 1e-4);
}

TEST(DromidAssembly, DrawsSixPartsUntexturedAndNormalised) {
    fakegl::Reset();
    glEnable(GL_TEXTURE_2D);
    fakegl::Mark("dromid");
    DrawDromid();
    std::vector<fakegl::Call> drawn = fakegl::Section("dromid");

    // The same stream, put together part by part.
    fakegl::Reset();
    fakegl::Mark("parts");
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_NORMALIZE);
    void (*const parts[])() = {DrawDromidHull,           DrawDromidDarkDetails,
                               DrawDromidOrangePlates,   DrawDromidWingPanelsNegX,
                               DrawDromidWingPanelsPosX, DrawDromidCockpitInterior};
    for (auto part : parts)
        part();
    std::vector<fakegl::Call> expected = fakegl::Section("parts");

    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        ASSERT_EQ(drawn[i].name, expected[i].name) << i;
        ASSERT_EQ(drawn[i].args, expected[i].args) << i;
    }
    // Six materials, the hull's first, and no transform of its own.
    std::vector<fakegl::Call> shininess;
    for (const fakegl::Call& call : drawn)
        if (call.name == "glMaterialf")
            shininess.push_back(call);
    ASSERT_EQ(shininess.size(), 6u);
    const double expectShininess[] = {16, 64, 16, 64, 64, 64};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shininess[i].args[2], expectShininess[i]) << i;
    for (const char* name : {"glPushMatrix", "glPopMatrix", "glMatrixMode", "glLoadIdentity",
                             "glScalef", "glTranslatef", "glRotatef", "glMultMatrixf"})
        EXPECT_EQ(fakegl::Count(name), 0u) << name;

    // It leaves texturing off, normalising on and the interior's white.
    fakegl::Reset();
    glEnable(GL_TEXTURE_2D);
    DrawDromid();
    const fakegl::State& state = fakegl::GetState();
    EXPECT_EQ(state.enabled.count(GL_TEXTURE_2D), 0u);
    EXPECT_EQ(state.enabled.count(GL_NORMALIZE), 1u);
    EXPECT_EQ(state.shininess[0], 64.0f);
    EXPECT_EQ(state.color[0], 1.0f);
    EXPECT_EQ(state.color[2], 1.0f);
    EXPECT_EQ(state.modelviewDepth, 1);
    EXPECT_TRUE(fakegl::Problems().empty());
}

} // namespace
