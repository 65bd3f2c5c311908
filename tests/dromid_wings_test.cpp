/*
 * Tests the wing and pylon section of the hull mesh that DrawDromidHull sends, hull triangles 1231
 * to 2366. Section() captures the sent vertices once and keeps only that range, and every test
 * reads it through Stored, NormalAt and SectionIndex, which map a hull triangle number and corner
 * to a stored entry. The pieces table lists each connected piece in emission order, and the tests
 * check that table against connectivity, counts, open edges and x spans. Further tests pin exact
 * triangles, positions and normals, winding, outward facing, crease-angle gaps and the mirror
 * relation between the two rims. Each test first asserts 1136 triangles, because Section() is
 * empty when the hull has a different size and the at() lookups would then throw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "models/dromid/dromid.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using dromid_checks::Sent;
using dromid_checks::Vec;

// Hull triangles 1231 to 2366: the wings and pylons.
const int firstHullTriangle = 1231;

// Compared lexicographically as a set or map key with exact float equality, so two corners join
// only when their stored floats are bit-identical.
typedef std::array<float, 3> Point;

// The section as DrawDromidHull sends it, one entry per corner.
const std::vector<MeshVertex>& Section() {
    // The lambda runs once on first use, and every test shares the cached copy.
    static const std::vector<MeshVertex> section = [] {
        std::vector<MeshVertex> hull = Sent(DrawDromidHull).vertices;
        // Any other hull size yields an empty section, so the size assertions fail cleanly instead
        // of slicing the wrong range.
        if (hull.size() != 2366 * 3)
            return std::vector<MeshVertex>();
        // Hull triangles count from 1, so triangle 1231 begins at vertex 1230 * 3 = 3690; the
        // slice holds 2366 - 1230 = 1136 triangles.
        return std::vector<MeshVertex>(hull.begin() + (firstHullTriangle - 1) * 3, hull.end());
    }();
    return section;
}
size_t SectionTriangles() {
    // One MeshVertex is stored per corner, three per triangle.
    return Section().size() / 3;
}

// Corner c of section triangle t (from 0).
Point Stored(size_t t, int corner) {
    // at() throws std::out_of_range for an index past the section rather than reading beyond it.
    const float* p = Section().at(t * 3 + corner).position;
    return {p[0], p[1], p[2]};
}
const float* NormalAt(size_t t, int corner) {
    return Section().at(t * 3 + corner).normal;
}
// Turns a 1-based hull number into a section index: 1231 gives 0 and 2366 gives 1135. A number
// below 1231 wraps to a huge size_t, and at() then throws.
size_t SectionIndex(int hull) {
    return (size_t)(hull - firstHullTriangle);
}

// Clamping the cosine to [-1, 1] keeps rounding just past 1 from making acos return NaN for
// parallel vectors.
double Angle(const double a[3], const double b[3]) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    return std::acos(std::max(-1.0, std::min(1.0, dot / (la * lb)))) * 180.0 / M_PI;
}

// Computed from the three stored corner positions of section triangle t, in their stored order.
void StoredFaceNormal(size_t t, double n[3]) {
    const MeshVertex* v = &Section().at(t * 3);
    FaceNormal(v[0].position, v[1].position, v[2].position, n);
}

// Union-find lookup with path halving: each step repoints i at its grandparent, so later lookups
// take fewer steps.
int Find(std::vector<int>& parent, int i) {
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Triangles joined through shared stored positions.
std::vector<int> PiecesByConnectivity() {
    // Each triangle starts as its own set.
    std::vector<int> parent(SectionTriangles());
    std::iota(parent.begin(), parent.end(), 0);
    // Maps each position to the first triangle that used it.
    std::map<Point, int> owner;
    for (size_t t = 0; t < SectionTriangles(); ++t)
        for (int c = 0; c < 3; ++c) {
            // insert leaves an existing entry in place, so seen.first->second is that first owner;
            // merging roots joins every triangle that reuses the position.
            auto seen = owner.insert({Stored(t, c), (int)t});
            parent[Find(parent, (int)t)] = Find(parent, seen.first->second);
        }
    // Labels are root indices, so a piece's id is the index of one of its triangles, not a running
    // number.
    std::vector<int> piece(SectionTriangles());
    for (size_t t = 0; t < SectionTriangles(); ++t)
        piece[t] = Find(parent, (int)t);
    return piece;
}

// One row per connected piece; first is its hull triangle number and count its number of
// triangles.
struct PieceRow {
    const char* name;
    int first;
    int count;
    // Range of the x coordinate over all corners of the piece.
    double xMin, xMax;
    size_t positions; // distinct positions
    size_t pairs;     // distinct pairs of position and normal
    size_t openEdges; // edges in one triangle only
};

// Every piece of the section in emission order.
const PieceRow pieces[] = {
    {"wing rim -x", 1231, 48, -168.371, -163.865, 24, 64, 0},
    {"spar -x upper front", 1279, 12, -174.003, -158.232, 8, 24, 0},
    {"spar -x upper rear", 1291, 12, -174.003, -158.232, 8, 24, 0},
    {"spar -x rear point", 1303, 12, -174.003, -158.232, 8, 24, 0},
    {"spar -x lower rear", 1315, 12, -174.003, -158.232, 8, 24, 0},
    {"spar -x lower front", 1327, 12, -174.003, -158.232, 8, 24, 0},
    {"spar -x front point", 1339, 12, -174.003, -158.232, 8, 24, 0},
    {"wing rim +x", 1351, 48, 163.864, 168.371, 24, 64, 0},
    {"spar +x lower front", 1399, 12, 158.232, 174.003, 8, 24, 0},
    {"spar +x lower rear", 1411, 12, 158.232, 174.003, 8, 24, 0},
    {"spar +x rear point", 1423, 12, 158.232, 174.003, 8, 24, 0},
    {"spar +x upper rear", 1435, 12, 158.232, 174.003, 8, 24, 0},
    {"spar +x upper front", 1447, 12, 158.232, 174.003, 8, 24, 0},
    {"spar +x front point", 1459, 12, 158.232, 174.003, 8, 24, 0},
    {"pylon plate -x", 1471, 16, -113.86, -51.537, 12, 30, 6},
    {"horizontal brace +x", 1487, 8, 124.167, 165.397, 8, 16, 8},
    {"pylon plate +x", 1495, 16, 51.537, 113.86, 12, 30, 6},
    {"fin plate +x", 1511, 18, 46.3766, 124.168, 12, 28, 4},
    {"inner collar +x", 1529, 96, 113.86, 119.014, 50, 98, 0},
    {"vertical brace +x", 1625, 10, 124.167, 165.397, 8, 20, 4},
    {"outer collar +x", 1635, 96, 152.513, 157.667, 50, 98, 0},
    {"middle collar +x", 1731, 96, 131.898, 137.052, 50, 98, 0},
    {"horizontal brace -x", 1827, 8, -165.397, -124.167, 8, 16, 8},
    {"fin plate -x", 1835, 18, -124.167, -46.3766, 12, 28, 4},
    {"inner collar -x", 1853, 96, -119.014, -113.86, 50, 98, 0},
    {"vertical brace -x", 1949, 10, -165.397, -124.167, 8, 20, 4},
    {"outer collar -x", 1959, 96, -157.666, -152.513, 50, 98, 0},
    {"middle collar -x", 2055, 96, -137.052, -131.898, 50, 98, 0},
    {"root fairing +x", 2151, 16, 48.9601, 90.1897, 12, 30, 6},
    {"root fairing -x", 2167, 16, -90.1897, -48.9601, 12, 30, 6},
    {"pylon tube +x", 2183, 32, 46.3833, 170.035, 32, 32, 32},
    {"pylon tube -x", 2215, 32, -170.035, -46.3833, 32, 32, 32},
    {"hub plate +x", 2247, 24, 162.171, 170.62, 14, 38, 0},
    {"hub boss +x", 2271, 36, 157.709, 174.606, 20, 62, 0},
    {"hub boss -x", 2307, 36, -174.606, -157.709, 20, 62, 0},
    {"hub plate -x", 2343, 24, -170.62, -162.171, 14, 38, 0},
};

TEST(DromidWings, PiecesComeInEmissionOrderAsSeparateConnectedSets) {
    // Guards the slicing: an empty section would otherwise make every lookup below throw.
    ASSERT_EQ(SectionTriangles(), 1136u);
    std::vector<int> piece = PiecesByConnectivity();
    // Thirty-six distinct roots must match the thirty-six rows.
    EXPECT_EQ(std::set<int>(piece.begin(), piece.end()).size(), std::size(pieces));
    int next = firstHullTriangle;
    for (const PieceRow& row : pieces) {
        SCOPED_TRACE(row.name);
        // Rows must tile the section with no gaps, e.g. the -x rim ends at 1231 + 48 = 1279, where
        // the first spar starts.
        EXPECT_EQ(row.first, next);
        next = row.first + row.count;
        int begin = row.first - firstHullTriangle, end = begin + row.count;
        // One connected set, owning every triangle that touches its positions.
        int id = piece.at(begin);
        // The first count shows the set has exactly count triangles anywhere; the second shows
        // they all lie inside the row's range, so the piece is exactly that range.
        EXPECT_EQ(std::count(piece.begin(), piece.end(), id), row.count);
        EXPECT_EQ(std::count(piece.begin() + begin, piece.begin() + end, id), row.count);
    }
    // The last row ends at 2343 + 24 = 2367, one past the final hull triangle.
    EXPECT_EQ(next, 2367);
}

TEST(DromidWings, PiecesHaveTheirPositionsNormalsEdgesAndSpan) {
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (const PieceRow& row : pieces) {
        SCOPED_TRACE(row.name);
        int begin = row.first - firstHullTriangle, end = begin + row.count;
        std::set<Point> positions;
        std::set<std::pair<Point, Point>> pairs;
        std::map<std::pair<Point, Point>, int> edges;
        // Sentinels that the first corner always replaces.
        float xMin = 1e9f, xMax = -1e9f;
        for (int t = begin; t < end; ++t)
            for (int c = 0; c < 3; ++c) {
                Point p = Stored(t, c);
                const float* n = NormalAt(t, c);
                positions.insert(p);
                pairs.insert({p, {n[0], n[1], n[2]}});
                // Directed edge from each corner to the next in winding order.
                ++edges[{p, Stored(t, (c + 1) % 3)}];
                xMin = std::min(xMin, p[0]);
                xMax = std::max(xMax, p[0]);
            }
        size_t open = 0;
        for (const auto& edge : edges) {
            // A repeated directed edge means two triangles wind the same way over it.
            EXPECT_EQ(edge.second, 1) << "edge sent twice in one direction";
            // An edge is open when its reverse never appears; each unmatched direction counts
            // once.
            open += edges.count({edge.first.second, edge.first.first}) == 0;
        }
        EXPECT_EQ(positions.size(), row.positions);
        EXPECT_EQ(pairs.size(), row.pairs);
        EXPECT_EQ(open, row.openEdges);
        // Tolerance on the span allows for the six-digit reference values.
        EXPECT_NEAR(xMin, row.xMin, 0.0012);
        EXPECT_NEAR(xMax, row.xMax, 0.0012);
    }
}

struct SparRow {
    const char* name;
    int first;       // hull triangle
    double degrees;  // corner angle, from +z toward +y
    double rimReach; // corner radius of the rim end's centre
    double side;     // -1 for the wing on the -x side
};

TEST(DromidWings, SparsRunToTheirCornersInOrder) {
    // Rim reach along a side corner and along a point corner of the hexagon.
    const double sides = 243.885, points = 174.536;
    const SparRow spars[] = {
        {"-x upper front", 1279, 60, sides, -1},  {"-x upper rear", 1291, 120, sides, -1},
        {"-x rear point", 1303, 180, points, -1}, {"-x lower rear", 1315, 240, sides, -1},
        {"-x lower front", 1327, 300, sides, -1}, {"-x front point", 1339, 0, points, -1},
        {"+x lower front", 1399, 300, sides, 1},  {"+x lower rear", 1411, 240, sides, 1},
        {"+x rear point", 1423, 180, points, 1},  {"+x upper rear", 1435, 120, sides, 1},
        {"+x upper front", 1447, 60, sides, 1},   {"+x front point", 1459, 0, points, 1},
    };
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (const SparRow& spar : spars) {
        SCOPED_TRACE(spar.name);
        std::set<Point> corners;
        for (int t = spar.first; t < spar.first + 12; ++t)
            for (int c = 0; c < 3; ++c)
                corners.insert(Stored(SectionIndex(t), c));
        // Each spar is a box with four corners at each end.
        ASSERT_EQ(corners.size(), 8u);
        // Along the corner direction and across it in the wing's plane.
        const double a = spar.degrees * M_PI / 180;
        // along is the unit direction (sin a, cos a) in (y, z), so 0 degrees points to +z and 90
        // to +y; across is perpendicular. At 60 degrees along is (0.866, 0.5).
        const double along[2] = {std::sin(a), std::cos(a)}, across[2] = {-std::cos(a), std::sin(a)};
        // The rim end: 6.759 deep and 2.4388 to each side; the hub end at
        // 12.1943 from the axis, 15.771 deep and 4.8777 to each side; both
        // centred on the rim's mid-plane at x = -166.118 (+166.118 at +x).
        const double reach[2] = {spar.rimReach, 12.1943}, halfWidth[2] = {2.4388, 4.8777};
        const double halfDepth[2] = {6.759 / 2, 15.771 / 2};
        for (const Point& p : corners) {
            double out = p[1] * along[0] + p[2] * along[1];
            double off = p[1] * across[0] + p[2] * across[1];
            // The rim end lies at 174.536 or 243.885 from the axis and the hub end at 12.1943, so
            // 100 cleanly splits the two ends.
            int end = out > 100 ? 0 : 1;
            EXPECT_NEAR(out, reach[end], 0.0012) << p[1] << ", " << p[2];
            EXPECT_NEAR(std::fabs(off), halfWidth[end], 0.0012) << p[1] << ", " << p[2];
            // side * 166.118 is the rim's mid-plane x, halfway between x planes such as -169.497
            // and -162.738.
            EXPECT_NEAR(std::fabs(p[0] - spar.side * 166.118), halfDepth[end], 0.0012) << p[0];
        }
    }
}

TEST(DromidWings, MinusXWingTriangleByTriangle) {
    // Rim corners k = 0..5 from the rear point round over the top, outer
    // and inner outline (y, z).
    const double outer[6][2] = {{0, -177.584}, {213.851, -123.467}, {213.851, 123.467},
                                {0, 177.584},  {-213.851, 123.467}, {-213.851, -123.467}};
    const double inner[6][2] = {{0, -171.487}, {208.571, -120.418}, {208.571, 120.418},
                                {0, 171.487},  {-208.571, 120.418}, {-208.571, -120.418}};
    const double outboardX = -168.371, inboardX = -163.865;
    // (k + 6) % 6 wraps k = -1 to 5 and k = 6 to 0, so the builders below can use k - 1 and k + 1
    // at the ends.
    auto at = [](double x, const double(&outline)[6][2], int k) {
        k = (k + 6) % 6;
        return Vec{x, outline[k][0], outline[k][1]};
    };
    auto Oa = [&](int k) { return at(outboardX, outer, k); };
    auto Ia = [&](int k) { return at(outboardX, inner, k); };
    auto Ob = [&](int k) { return at(inboardX, outer, k); };
    auto Ib = [&](int k) { return at(inboardX, inner, k); };
    typedef std::array<Vec, 3> Tri;
    std::vector<Tri> expected, outboardFace;
    // Corners 0 to 3 use one split of each quad, and 5 then 4 use the other split and corner
    // order, matching the stored sequence; twelve triangles.
    for (int k : {0, 1, 2, 3, 5, 4}) {
        if (k <= 3) {
            outboardFace.push_back({Oa(k + 1), Oa(k), Ia(k)});
            outboardFace.push_back({Oa(k + 1), Ia(k), Ia(k + 1)});
        } else {
            outboardFace.push_back({Ia(k + 1), Oa(k + 1), Oa(k)});
            outboardFace.push_back({Ia(k), Ia(k + 1), Oa(k)});
        }
    }
    expected = outboardFace;
    // Outer wall: twelve triangles joining the outer outline at both x planes.
    for (int k = 0; k < 6; ++k) {
        expected.push_back({Oa(k), Oa(k + 1), Ob(k + 1)});
        expected.push_back({Oa(k), Ob(k + 1), Ob(k)});
    }
    // Inner wall: walks the outline backwards, k then k - 1, so it winds the other way and faces
    // the axis.
    for (int k : {0, 5, 4, 3, 2, 1}) {
        expected.push_back({Ia(k), Ia(k - 1), Ib(k - 1)});
        expected.push_back({Ia(k), Ib(k - 1), Ib(k)});
    }
    // Inboard face: the outboard face moved to inboardX with reversed corner order, so it faces
    // the other way. The rim totals 4 × 12 = 48 triangles.
    for (Tri t : outboardFace) {
        for (Vec& p : t)
            p[0] = inboardX;
        expected.push_back({t[2], t[1], t[0]});
    }

    // Spars by corner angle 60, 120, 180, 240, 300 and 0 degrees; each
    // section's corners c0..c3 run outboard and inboard on the flank toward
    // the previous corner and the next one.
    for (double degrees : {60, 120, 180, 240, 300, 0}) {
        double a = degrees * M_PI / 180;
        // Rim ends on the mid-line, halfway between the outlines.
        double rimReach =
            std::fmod(degrees, 180) == 0 ? (177.584 + 171.487) / 2 : (246.934 + 240.837) / 2;
        // Corners m = 0 and 1 lie on outX and m = 2 and 3 on inX, so each end of the spar is a
        // rectangle.
        auto section = [a](double reach, double halfWidth, double outX, double inX, int m) {
            // c0 and c3 lie toward the previous corner (larger angle).
            double side = (m == 0 || m == 3) ? halfWidth : -halfWidth;
            // This equals reach * along minus side * across, using the basis of the previous test.
            return Vec{m < 2 ? outX : inX, reach * std::sin(a) + side * std::cos(a),
                       reach * std::cos(a) - side * std::sin(a)};
        };
        // m % 4 lets m + 1 = 4 wrap back to corner 0.
        auto R = [&](int m) { return section(rimReach, 2.4388, -169.497, -162.738, m % 4); };
        auto H = [&](int m) { return section(12.1943, 4.8777, -174.003, -158.232, m % 4); };
        // Rim-end cap (two triangles), four sides (eight) and hub-end cap (two) make twelve per
        // spar; 48 + 6 × 12 = 120.
        expected.push_back({R(0), R(1), R(2)});
        expected.push_back({R(0), R(2), R(3)});
        for (int m = 0; m < 4; ++m) {
            expected.push_back({R(m), H(m), H(m + 1)});
            expected.push_back({R(m), H(m + 1), R(m + 1)});
        }
        expected.push_back({H(0), H(3), H(2)});
        expected.push_back({H(0), H(2), H(1)});
    }

    ASSERT_EQ(expected.size(), 120u);
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("hull triangle " + std::to_string(firstHullTriangle + i));
        const Vec corners[3] = {expected[i][0], expected[i][1], expected[i][2]};
        // Checks the stored corners against the expected ones in order, within 0.0007.
        dromid_checks::ExpectTriangle(&Section()[i * 3], corners, 0.0007);
    }
}

// axis picks the coordinate: 0 for x, 1 for y, 2 for z.
struct SpanRow {
    const char* what;
    int first, count, axis;
    double min, max;
};

TEST(DromidWings, SpansAcrossTheWingAndPylon) {
    // The 120-triangle row covers the -x rim together with its six spars.
    const SpanRow spans[] = {
        {"wing rim -x, y", 1231, 48, 1, -213.851, 213.851},
        {"wing rim -x, z", 1231, 48, 2, -177.584, 177.584},
        {"wing rim +x, y", 1351, 48, 1, -213.851, 213.851},
        {"wing rim +x, z", 1351, 48, 2, -177.584, 177.584},
        {"-x wing with its spars, x", 1231, 120, 0, -174.003, -158.232},
        {"fin plate +x, y", 1511, 18, 1, -33.499, 33.499},
        {"fin plate +x, z", 1511, 18, 2, -2.686, 2.658},
        {"horizontal brace +x, y", 1487, 8, 1, -3.0922, 3.0922},
        {"vertical brace +x, z", 1625, 10, 2, -3.1232, 3.0612},
        {"whole section, x", 1231, 1136, 0, -174.606, 174.606},
        {"whole section, y", 1231, 1136, 1, -213.851, 213.851},
        {"whole section, z", 1231, 1136, 2, -177.584, 177.584},
    };
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (const SpanRow& row : spans) {
        SCOPED_TRACE(row.what);
        float lo = 1e9f, hi = -1e9f;
        for (int t = row.first; t < row.first + row.count; ++t)
            for (int c = 0; c < 3; ++c) {
                // Rows hold hull numbers, and SectionIndex turns them into section indices.
                float v = Stored(SectionIndex(t), c)[row.axis];
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        EXPECT_NEAR(lo, row.min, 0.0003);
        EXPECT_NEAR(hi, row.max, 0.0003);
    }
}

// p holds the expected corners in stored order; tolerance is per triangle.
struct PinnedTriangle {
    int hull;
    double p[3][3];
    double tolerance;
};

TEST(DromidWings, PinnedTrianglesSitWhereTheyShould) {
    const PinnedTriangle pinned[] = {
        {1231,
         {{-168.371, 213.851, -123.467}, {-168.371, 0, -177.584}, {-168.371, 0, -171.487}},
         0.0007},
        {1279,
         {{-169.497, 212.43, 119.831}, {-169.497, 209.992, 124.055}, {-162.738, 209.992, 124.055}},
         0.0007},
        {1351,
         {{168.371, -213.851, -123.467}, {168.371, 0, -177.584}, {168.371, 0, -171.487}},
         0.0012},
        {1399,
         {{169.497, -212.43, 119.831}, {169.497, -209.992, 124.055}, {162.738, -209.991, 124.055}},
         0.0012},
        {1471,
         {{-51.537, 0, 28.3143}, {-51.537, 10.3074, 23.1607}, {-113.86, 5.1537, 16.4608}},
         0.001},
        {1487,
         {{165.397, 3.09222, 19.5531}, {165.397, 3.09222, -19.615}, {124.167, 3.09222, -15.4921}},
         0.00011},
        {1495,
         {{51.537, 0, -28.3763}, {51.537, 10.3074, -23.2226}, {113.86, 5.1537, -16.5228}},
         0.00011},
        {1511,
         {{119.014, 18.0379, 2.58635}, {46.3833, 33.499, 2.65798}, {46.3833, -33.499, 2.658}},
         0.0003},
        {1529,
         {{119.014, 0, 15.4301}, {113.86, -4.00162, 14.9033}, {119.014, -4.00162, 14.9033}},
         0.0001},
        {1577,
         {{119.014, -4.00162, 14.9033}, {119.014, 0, -0.0309832}, {119.014, 0, 15.4301}},
         0.0001},
        {1625,
         {{165.397, 19.5841, -3.1232}, {165.397, -19.584, -3.12321}, {124.167, -15.4611, -3.12321}},
         0.00011},
        {1853,
         {{-119.014, 0, 15.4301}, {-113.86, 4.00164, 14.9033}, {-119.014, 4.00164, 14.9033}},
         0.0001},
        {2151,
         {{90.1897, 0, -18.0689}, {85.036, 18.0379, -10.3384}, {85.036, 18.0379, 10.2764}},
         0.00011},
        {2183,
         {{46.3833, 0, 12.8533}, {170.035, 4.93056, 11.8725}, {46.3833, 4.93058, 11.8725}},
         0.00011},
        {2215,
         {{-46.3833, 0, 12.8533}, {-170.035, -4.93059, 11.8725}, {-46.3833, -4.93059, 11.8725}},
         0.001},
        {2247,
         {{162.171, 0, 45.0596}, {170.62, 39.0228, 22.5298}, {162.171, 39.0228, 22.5298}},
         0.00015},
        {2271,
         {{157.709, 0, -26.1656}, {157.709, 22.66, -13.0828}, {166.157, 29.2671, -16.8974}},
         0.00015},
        {2307,
         {{-157.709, 0, -26.1656}, {-157.709, -22.66, -13.0828}, {-166.157, -29.2671, -16.8974}},
         0.00015},
        {2343,
         {{-162.171, 0, 45.0596}, {-170.62, -39.0227, 22.5298}, {-162.171, -39.0227, 22.5298}},
         0.00015},
        {2366,
         {{-170.62, 39.0229, 22.5298},
          {-170.62, 5.21276e-05, 2.97377e-06},
          {-170.62, 4.81884e-05, 45.0596}},
         0.00015},
        // Where the triangle order names a face's first corners.
        {1267, // rim inboard face: Ib[0], Ob[0], Ob[1]
         {{-163.865, 0, -171.487}, {-163.865, 0, -177.584}, {-163.865, 213.851, -123.467}},
         0.0007},
        {1268, // then Ib[1], Ib[0], Ob[1]
         {{-163.865, 208.571, -120.418}, {-163.865, 0, -171.487}, {-163.865, 213.851, -123.467}},
         0.0007},
        {1510, // the pylon plate's end fan ends with a triangle from O(3)
         {{113.86, 0, 18.5223}, {113.86, -5.1537, 16.4608}, {113.86, 5.1537, 16.4608}},
         0.00011},
        {1528, // the fin plate's back fan has its centre last
         {{124.161, 12.8842, -2.68596},
          {124.161, -12.8842, -2.68596},
          {119.007, 18.0379, -2.67945}},
         0.0003},
        {1601, // collar inboard face: I(0), centre, I(1)
         {{113.86, 0, 15.4301}, {113.86, 0, -0.0309832}, {113.86, -4.00162, 14.9033}},
         0.0001},
        {1633, // vertical brace inner end: lower front, upper front, upper rear
         {{124.168, -15.4611, 3.0612}, {124.168, 15.4611, 3.0612}, {124.167, 15.4611, -3.1232}},
         0.00011},
        {2159, // root fairing upper rear bevel: O(1), O(0), I(0)
         {{85.036, 18.0379, -10.3384}, {90.1897, 0, -18.0689}, {48.9601, 0, -25.7995}},
         0.00011},
        {2295, // boss inboard cap: I(1), I(0), centre
         {{157.709, 22.66, -13.0828}, {157.709, 0, -26.1656}, {157.709, 0, 0}},
         0.00015},
    };
    ASSERT_EQ(SectionTriangles(), 1136u);
    // Corners are compared by position in order, so a rotated or reversed corner order fails even
    // when the same points are used.
    for (const PinnedTriangle& q : pinned) {
        SCOPED_TRACE("hull triangle " + std::to_string(q.hull));
        for (int c = 0; c < 3; ++c) {
            Point p = Stored(SectionIndex(q.hull), c);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(p[i], q.p[c][i], q.tolerance) << "corner " << c << " axis " << i;
        }
    }
}

// n holds the expected normal at each corner in stored order.
struct PinnedNormals {
    int hull;
    double n[3][3];
};

TEST(DromidWings, PinnedNormals) {
    const PinnedNormals pinned[] = {
        {1231, {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
        // Outer wall at the rear point: two triangles of one side, one of the other.
        {1243, {{0, 0.084055, -0.996461}, {0, 0.245327, -0.96944}, {0, 0.245327, -0.96944}}},
        {1255, {{0, 0.0813467, 0.996686}, {0, 0.237826, 0.971308}, {0, 0.237826, 0.971308}}},
        {1279, {{0, 0.866025, 0.5}, {0, 0.866025, 0.5}, {0, 0.866025, 0.5}}},
        {1351, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {1399, {{0, -0.866025, 0.5}, {0, -0.866025, 0.5}, {0, -0.866025, 0.5}}},
        // A bevel folded along its diagonal.
        {1471,
         {{-0.13828, 0.405754, 0.903461},
          {-0.131969, 0.443302, 0.886604},
          {-0.13828, 0.405754, 0.903461}}},
        {1487, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
        {1495,
         {{0.138281, 0.405754, -0.903461},
          {0.13197, 0.443302, -0.886604},
          {0.138281, 0.405754, -0.903461}}},
        // The fin plate's front face is not quite flat.
        {1511, {{0.00112489, 0, 0.999999}, {0.000986258, 0, 1}, {0.000986258, 0, 1}}},
        {1514, {{0.00112489, 0, 0.999999}, {0.00126353, 0, 0.999999}, {0.00126353, 0, 0.999999}}},
        {1529, {{0, -0.0438425, 0.999038}, {0, -0.216222, 0.976344}, {0, -0.300918, 0.95365}}},
        {1577, {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {1625, {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}},
        // Smooth across the ridge of the end faces.
        {2151, {{0.995495, 0.0948093, 0}, {0.961524, 0.274721, 0}, {0.961524, 0.274721, 0}}},
        {2183, {{0, 0.0661593, 0.997809}, {0, 0.320722, 0.947173}, {0, 0.442968, 0.896537}}},
        {2215, {{0, -0.066158, 0.997809}, {0, -0.320721, 0.947174}, {0, -0.442967, 0.896538}}},
        {2247, {{0, 0.5, 0.866025}, {0, 0.5, 0.866025}, {0, 0.5, 0.866025}}},
        {2271,
         {{-0.616021, 0.393865, -0.682194},
          {-0.616021, 0.393865, -0.682194},
          {-0.616021, 0.393865, -0.682194}}},
        {2307,
         {{0.616022, -0.393865, -0.682193},
          {0.616022, -0.393865, -0.682193},
          {0.616022, -0.393865, -0.682193}}},
        {2343, {{0, -0.5, 0.866025}, {0, -0.5, 0.866025}, {0, -0.5, 0.866025}}},
        {2366, {{-1, 0, 0}, {-1, 0, 0}, {-1, 0, 0}}},
    };
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (const PinnedNormals& q : pinned) {
        SCOPED_TRACE("hull triangle " + std::to_string(q.hull));
        for (int c = 0; c < 3; ++c) {
            const float* n = NormalAt(SectionIndex(q.hull), c);
            // Passes when the stored normal lies within 0.011 degrees of the expected direction.
            EXPECT_LT(AngleDegrees(n, q.n[c]), 0.011) << "corner " << c;
        }
    }
}

TEST(DromidWings, EveryTriangleWindsCounterClockwiseUnderItsNormals) {
    ASSERT_EQ(SectionTriangles(), 1136u);
    MeshPart part = MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 0.5803f, 0.698f, 0.792f);
    // The section's vertices are checked under the header built above.
    part.vertices = Section();
    MeshCheck check;
    check.triangles = 1136;
    check.smoothingDegrees = -1; // the hull's crease rule is checked on the whole hull
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;
    // The face normal lies within 22.2 degrees of every corner's normal.
    for (size_t t = 0; t < SectionTriangles(); ++t) {
        double face[3];
        StoredFaceNormal(t, face);
        // A corner normal opposite to the winding would lie near 180 degrees from the face normal,
        // so this also catches reversed triangles.
        for (int c = 0; c < 3; ++c)
            EXPECT_LT(AngleDegrees(NormalAt(t, c), face), 22.2)
                << "hull triangle " << t + firstHullTriangle;
    }
}

TEST(DromidWings, EveryPieceFacesOutward) {
    // Closed pieces enclose a positive volume; every piece but the rims (whose
    // inner wall faces the axis) is convex, so its faces turn away from its
    // middle.
    ASSERT_EQ(SectionTriangles(), 1136u);
    for (const PieceRow& row : pieces) {
        SCOPED_TRACE(row.name);
        int begin = row.first - firstHullTriangle, end = begin + row.count;
        std::set<Point> positions;
        double volume = 0;
        for (int t = begin; t < end; ++t) {
            Point p[3] = {Stored(t, 0), Stored(t, 1), Stored(t, 2)};
            // Triple product p0 · (p1 × p2), six times the signed volume of the tetrahedron with
            // the origin; summed over a closed surface it gives six times the enclosed volume,
            // positive when faces wind outward.
            volume += p[0][0] * ((double)p[1][1] * p[2][2] - (double)p[1][2] * p[2][1]) +
                      p[0][1] * ((double)p[1][2] * p[2][0] - (double)p[1][0] * p[2][2]) +
                      p[0][2] * ((double)p[1][0] * p[2][1] - (double)p[1][1] * p[2][0]);
            positions.insert(p, p + 3);
        }
        // Only closed pieces (no open edges) enclose a volume, so only they are checked.
        if (row.openEdges == 0) {
            EXPECT_GT(volume, 0);
        }
        // Only the two rims have 24 distinct positions in the table.
        if (row.positions == 24) // a rim
            continue;
        // Averaged over distinct positions, so corners shared by several triangles count once.
        double middle[3] = {0, 0, 0};
        for (const Point& p : positions)
            for (int i = 0; i < 3; ++i)
                middle[i] += p[i] / (double)positions.size();
        for (int t = begin; t < end; ++t) {
            double face[3], out = 0;
            StoredFaceNormal(t, face);
            for (int i = 0; i < 3; ++i) {
                double centre = ((double)Stored(t, 0)[i] + Stored(t, 1)[i] + Stored(t, 2)[i]) / 3;
                // Dot product of the face normal with the offset from the piece's middle to the
                // triangle's centroid; a positive value means the face looks away from the middle.
                out += face[i] * (centre - middle[i]);
            }
            EXPECT_GT(out, 0) << "hull triangle " << t + firstHullTriangle;
        }
    }
}

TEST(DromidWings, NoFacesMeetBetweenTheCreaseAngles) {
    // So every crease angle from 33 to 41.9 degrees gives the same groups.
    ASSERT_EQ(SectionTriangles(), 1136u);
    // Lists, for each exact position, every triangle that has a corner there.
    std::map<Point, std::vector<size_t>> at;
    for (size_t t = 0; t < SectionTriangles(); ++t)
        for (int c = 0; c < 3; ++c)
            at[Stored(t, c)].push_back(t);
    size_t nearCrease = 0;
    for (const auto& entry : at)
        for (size_t i = 0; i < entry.second.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                double a[3], b[3];
                StoredFaceNormal(entry.second[i], a);
                StoredFaceNormal(entry.second[j], b);
                // Angle between the face normals of two triangles that share a corner.
                double angle = Angle(a, b);
                EXPECT_FALSE(angle >= 33.0 && angle < 41.9)
                    << "hull triangles " << entry.second[i] + firstHullTriangle << " and "
                    << entry.second[j] + firstHullTriangle << " meet at " << angle;
                // Counts pairs meeting just below 33 degrees, so the test below shows the lower
                // end of the gap is close to real angles.
                nearCrease += angle > 32.9 && angle < 33.0;
            }
    // The fin plates' chamfers meet their long edges just below the crease.
    EXPECT_GT(nearCrease, 0u);
}

TEST(DromidWings, RimMirrorsToTheSamePositionsButNotTheSameTriangles) {
    ASSERT_EQ(SectionTriangles(), 1136u);
    std::set<Point> mirrored, other;
    bool sameTriangles = true;
    for (int i = 0; i < 48; ++i)
        for (int c = 0; c < 3; ++c) {
            Point neg = Stored(SectionIndex(1231 + i), c);
            Point pos = Stored(SectionIndex(1351 + i), c);
            // Reflects a -x rim corner through the x = 0 plane.
            Point mirror = {-neg[0], neg[1], neg[2]};
            mirrored.insert(mirror);
            other.insert(pos);
            // Compared corner by corner in emission order, which differs between the rims.
            sameTriangles = sameTriangles && mirror == pos;
        }
    // Both rims use the same positions once mirrored, even though their triangles do not match one
    // for one.
    EXPECT_EQ(mirrored, other);
    EXPECT_FALSE(sameTriangles);
}

} // namespace
