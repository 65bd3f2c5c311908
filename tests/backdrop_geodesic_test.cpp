/*
 * Tests the geodesic sphere returned by UnitGeodesicSphere(), a flat list of corners stored three
 * per triangle, each carrying a position, a texture coordinate and a normal. The helpers index
 * corners as 3 * triangle + corner, give shared positions a point number by exact bit pattern, and
 * supply dot products, angles, face normals and turns about +y. Later tests take triangle numbers
 * as 16 * face + sub-triangle and corner blocks of 48 per face. The tests check the topology and
 * symmetry of the mesh first, then the texture seam, then which corners get smoothed rather than
 * flat normals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "models/backdrop/geodesic.h"

namespace {

using namespace backdrop;

// Corners are stored three per triangle with no shared index list, so this is the length of the
// corner array every loop walks.
const int cornerCount = geodesicTriangles * 3;
// Multiply radians by this to get degrees, or divide degrees by it to get radians, as TurnAboutY
// and the half-turn axis do.
const double degrees = 180.0 / M_PI;

// Corner is 0 to 2 and triangle is below geodesicTriangles; neither is range-checked.
const SphereCorner& Corner(int triangle, int corner) {
    return UnitGeodesicSphere().corners[3 * triangle + corner];
}

using PointBits = std::array<uint64_t, 3>;

// Copies the 24 bytes of the three doubles so that positions compare exactly and can key std::map
// and std::set; 0.0 and -0.0 differ in bits, so they would count as different points.
PointBits BitsOf(const double p[3]) {
    PointBits bits;
    std::memcpy(bits.data(), p, sizeof bits);
    return bits;
}

// Distinct points by exact position, numbered in order of first appearance.
std::vector<int> PointOfCorners() {
    // The value (int)index.size() is computed before the insert, so a new position takes the next
    // number, while a repeat insert fails and found.first->second returns the number given at its
    // first appearance. For example, if corners 0 and 5 share a position, both get point 0.
    std::map<PointBits, int> index;
    std::vector<int> point(cornerCount);
    for (int k = 0; k < cornerCount; ++k) {
        PointBits bits = BitsOf(UnitGeodesicSphere().corners[k].position);
        auto found = index.insert({bits, (int)index.size()});
        point[k] = found.first->second;
    }
    return point;
}

double Dot(const double a[3], const double b[3]) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The cosine is clamped because rounding can push it just past 1 for parallel vectors, and acos
// would then return NaN; the result runs from 0 to 180 degrees.
double AngleBetween(const double a[3], const double b[3]) {
    double c = Dot(a, b) / std::sqrt(Dot(a, a) * Dot(b, b));
    return std::acos(std::min(1.0, std::max(-1.0, c))) * degrees;
}

// (p1 - p0) x (p2 - p0) of a triangle, unnormalised.
std::array<double, 3> Cross(int triangle) {
    // The sign follows corner order, so the vector points outward when the corners run
    // counter-clockwise seen from outside; its length is twice the triangle's area.
    const double* p0 = Corner(triangle, 0).position;
    const double* p1 = Corner(triangle, 1).position;
    const double* p2 = Corner(triangle, 2).position;
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = p1[i] - p0[i];
        b[i] = p2[i] - p0[i];
    }
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

std::array<double, 3> FaceNormalOf(int triangle) {
    std::array<double, 3> n = Cross(triangle);
    double length = std::sqrt(Dot(n.data(), n.data()));
    return {n[0] / length, n[1] / length, n[2] / length};
}

// Compares each component separately against the tolerance, a per-axis bound rather than a
// distance.
bool SameVector(const double a[3], const double b[3], double tolerance) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(a[i] - b[i]) > tolerance)
            return false;
    return true;
}

// A turn about +y by the given degrees, x toward -z.
void TurnAboutY(const double p[3], double angle, double out[3]) {
    // At 90 degrees this takes (1, 0, 0) to (0, 0, -1), the x-toward--z sense that the azimuth
    // atan2(-z, x) used below also follows.
    double c = std::cos(angle / degrees), s = std::sin(angle / degrees);
    out[0] = p[0] * c + p[2] * s;
    out[1] = p[1];
    out[2] = -p[0] * s + p[2] * c;
}

// The corners (3 * triangle + corner) at the one point all the listed
// triangles share.
std::vector<int> CornersAtCommonPoint(const std::vector<int>& triangles) {
    // A point counted once per listed triangle lies in all of them; if several do, the last in
    // point order wins, and if none does, common stays -1 and nothing is returned. The result
    // covers every corner of the sphere at that point, not only the listed triangles, which lets
    // callers check that the list is complete.
    std::vector<int> point = PointOfCorners();
    std::map<int, int> seen;
    for (int t : triangles)
        for (int c = 0; c < 3; ++c)
            ++seen[point[3 * t + c]];
    int common = -1;
    for (const auto& entry : seen)
        if (entry.second == (int)triangles.size())
            common = entry.first;
    std::vector<int> corners;
    for (int k = 0; k < cornerCount; ++k)
        if (point[k] == common)
            corners.push_back(k);
    return corners;
}

TEST(GeodesicSphere, HasSharedUnitPointsOnAClosedSurface) {
    // There are 162 distinct points, 10 * 4 * 4 + 2 for four subdivisions per icosahedron edge; 12
    // of them are used by five triangles and 150 by six, and 12 * 5 + 150 * 6 = 960 corners.
    std::vector<int> point = PointOfCorners();
    std::map<int, int> uses;
    for (int p : point)
        ++uses[p];
    ASSERT_EQ(uses.size(), 162u);
    std::map<int, int> histogram;
    for (const auto& entry : uses)
        ++histogram[entry.second];
    EXPECT_EQ(histogram, (std::map<int, int>{{5, 12}, {6, 150}}));

    // Rounding y to 1e-9 merges latitudes that differ only by rounding; 23 rings, each matched by
    // its mirror -y.
    std::set<long long> latitudes; // y in units of 1e-9
    for (int k = 0; k < cornerCount; ++k) {
        const double* p = UnitGeodesicSphere().corners[k].position;
        EXPECT_NEAR(Dot(p, p), 1.0, 1e-15) << "corner " << k;
        latitudes.insert(std::llround(p[1] * 1e9));
    }
    EXPECT_EQ(latitudes.size(), 23u);
    for (long long y : latitudes)
        EXPECT_EQ(latitudes.count(-y), 1u) << y;

    // Every edge is walked once each way: closed and consistently wound.
    std::map<std::pair<int, int>, int> directed;
    // Each triangle adds its three edges in corner order. 960 distinct directed edges, each met
    // once and each with its reverse present, give 480 edges, each shared by two oppositely wound
    // triangles, and 162 - 480 + 320 = 2 as a closed sphere needs.
    for (int t = 0; t < geodesicTriangles; ++t)
        for (int c = 0; c < 3; ++c)
            ++directed[{point[3 * t + c], point[3 * t + (c + 1) % 3]}];
    EXPECT_EQ(directed.size(), 960u);
    for (const auto& edge : directed) {
        EXPECT_EQ(edge.second, 1);
        EXPECT_EQ(directed.count({edge.first.second, edge.first.first}), 1u);
    }

    // Neighbouring points lie a quarter of an icosahedron edge apart or more.
    double shortestEdge = 180, longestEdge = 0;
    for (int t = 0; t < geodesicTriangles; ++t)
        for (int c = 0; c < 3; ++c) {
            double angle = AngleBetween(Corner(t, c).position, Corner(t, (c + 1) % 3).position);
            shortestEdge = std::min(shortestEdge, angle);
            longestEdge = std::max(longestEdge, angle);
        }
    EXPECT_NEAR(shortestEdge, 15.858737, 1e-6);
    EXPECT_NEAR(longestEdge, 18.773610, 1e-6);
    // One position per point, taken from its first corner, so the brute-force pair search runs
    // over the 162 points rather than 960 corners.
    std::vector<const double*> distinct;
    std::set<int> taken;
    for (int k = 0; k < cornerCount; ++k)
        if (taken.insert(point[k]).second)
            distinct.push_back(UnitGeodesicSphere().corners[k].position);
    double closest = 180;
    for (size_t i = 0; i < distinct.size(); ++i)
        for (size_t j = i + 1; j < distinct.size(); ++j)
            closest = std::min(closest, AngleBetween(distinct[i], distinct[j]));
    // The closest pair of all points matches the shortest edge, so no two points are nearer than
    // the nearest neighbours.
    EXPECT_NEAR(closest, 15.858737, 1e-6);
}

TEST(GeodesicSphere, EveryTriangleRunsCounterClockwiseFromOutside) {
    for (int t = 0; t < geodesicTriangles; ++t) {
        std::array<double, 3> n = Cross(t);
        // The sum of the corners is three times the centroid; only its direction matters here.
        double centre[3];
        for (int i = 0; i < 3; ++i)
            centre[i] =
                Corner(t, 0).position[i] + Corner(t, 1).position[i] + Corner(t, 2).position[i];
        // A positive dot product shows the outward winding; the 1.17 degree bound limits how far
        // each flat face tilts from the radius through its centre.
        EXPECT_GT(Dot(n.data(), centre), 0) << "triangle " << t;
        EXPECT_LE(AngleBetween(n.data(), centre), 1.17) << "triangle " << t;
    }
}

TEST(GeodesicSphere, IcosahedronVerticesSitWhereTheirTrianglesSayTheyDo) {
    // A table of the twelve icosahedron vertices: poles on plus and minus y, rings at y = plus or
    // minus 0.447214.
    struct Vertex {
        const char* name;
        double x, y, z;
        std::vector<int> triangles; // empty: not listed
        bool firstCorner;
    };
    // Values are given to six places, hence the 5e-7 tolerance; N and S must sit at corner 0 of
    // each of their triangles, namely sub-triangle 0 of faces 0 to 4 and 15 to 19.
    const Vertex vertices[] = {
        {"N", 0, 1, 0, {0, 16, 32, 48, 64}, true},
        {"U0", 0.894427, 0.447214, 0, {9, 79, 80, 175, 233}, false},
        {"U1", 0.276393, 0.447214, -0.850651, {}, false},
        {"U2", -0.723607, 0.447214, -0.525731, {}, false},
        {"U3", -0.723607, 0.447214, 0.525731, {}, false},
        {"U4", 0.276393, 0.447214, 0.850651, {}, false},
        {"L0", 0.723607, -0.447214, -0.525731, {}, false},
        {"L1", -0.276393, -0.447214, -0.850651, {}, false},
        {"L2", -0.894427, -0.447214, 0, {127, 137, 192, 265, 287}, false},
        {"L3", -0.276393, -0.447214, 0.850651, {}, false},
        {"L4", 0.723607, -0.447214, 0.525731, {}, false},
        {"S", 0, -1, 0, {240, 256, 272, 288, 304}, true},
    };
    for (const Vertex& v : vertices) {
        const double expected[3] = {v.x, v.y, v.z};
        std::vector<int> triangles;
        for (int k = 0; k < cornerCount; ++k)
            if (SameVector(UnitGeodesicSphere().corners[k].position, expected, 5e-7)) {
                // Corners are scanned in order, so the triangles come out ascending and can be
                // compared directly with the listed vectors.
                triangles.push_back(k / 3);
                if (v.firstCorner) {
                    EXPECT_EQ(k % 3, 0) << v.name << " in triangle " << k / 3;
                }
            }
        // A vertex lies once in each triangle that holds it, so five matches means exactly five
        // triangles meet there.
        EXPECT_EQ(triangles.size(), 5u) << v.name;
        if (!v.triangles.empty()) {
            EXPECT_EQ(triangles, v.triangles) << v.name;
        }
    }
}

TEST(GeodesicSphere, GridPointsFollowTheArcsNotBisection) {
    struct Case {
        const char* what;
        int triangle, corner;
        double x, y, z;
    };
    const Case cases[] = {
        {"N", 0, 0, 0, 1, 0},
        {"F0 (3,1,0)", 0, 1, 0.273267, 0.961938, 0},
        {"F0 (3,0,1)", 0, 2, 0.084444, 0.961938, -0.259892},
        {"F0 (2,1,1)", 1, 2, 0.361803, 0.894427, -0.262866},
        {"F0 (1,2,1)", 4, 2, 0.617865, 0.740398, -0.264677},
        {"F0 (1,1,2)", 6, 2, 0.442653, 0.740398, -0.505835},
        {"F0 (0,3,1)", 9, 2, 0.822619, 0.505721, -0.259892},
        {"F5 (1,2,1)", 84, 2, 0.955352, -0.255124, 0.149044},
        {"F5 (1,1,2)", 86, 2, 0.955352, -0.255124, -0.149044},
        {"last corner, L4", 319, 2, 0.723607, -0.447214, 0.525731},
    };
    for (const Case& c : cases) {
        const double expected[3] = {c.x, c.y, c.z};
        EXPECT_TRUE(SameVector(Corner(c.triangle, c.corner).position, expected, 5e-7)) << c.what;
    }
    // The inner point (2,1,1) of F0 at latitude 63.434949, azimuth 36.
    const double* p = Corner(1, 2).position;
    // asin(y) gives latitude and atan2(-z, x) azimuth, measured from +x toward -z, as in
    // TurnAboutY.
    EXPECT_NEAR(std::asin(p[1]) * degrees, 63.434949, 1e-6);
    EXPECT_NEAR(std::atan2(-p[2], p[0]) * degrees, 36, 1e-9);
    // The inner point (2,1,1) of F5 is +x exactly.
    const double* middle = Corner(81, 2).position;
    // EXPECT_EQ rather than a tolerance: this corner must come out exactly (1, 0, 0).
    EXPECT_EQ(middle[0], 1.0);
    EXPECT_EQ(middle[1], 0.0);
    EXPECT_EQ(middle[2], 0.0);
}

TEST(GeodesicSphere, TurnOf72DegreesCarriesEachFaceOntoTheNextOfItsGroup) {
    // Faces form four groups of five; next stays in the group and wraps, so for f = 4 it is 0 + (4
    // + 1) % 5 = 0, and for f = 7 it is 5 + 3 = 8.
    for (int f = 0; f < 20; ++f) {
        int next = f / 5 * 5 + (f % 5 + 1) % 5;
        // Corner k of one face, turned by 72 degrees, must be corner k of the next face, so corner
        // order within each face is the same from face to face.
        for (int k = 0; k < 48; ++k) {
            double turned[3];
            TurnAboutY(UnitGeodesicSphere().corners[48 * f + k].position, 72, turned);
            EXPECT_TRUE(
                SameVector(turned, UnitGeodesicSphere().corners[48 * next + k].position, 1e-12))
                << "face " << f << " corner " << k;
        }
    }
}

TEST(GeodesicSphere, HalfTurnAboutAzimuth54SwapsTheHemispheres) {
    // Face f maps to image[f]; the table is its own inverse (0 and 15, 5 and 11), as a half-turn
    // must be.
    const int image[20] = {15, 19, 18, 17, 16, 11, 10, 14, 13, 12, 6, 5, 9, 8, 7, 0, 4, 3, 2, 1};
    const double axis[3] = {std::cos(54 / degrees), 0, -std::sin(54 / degrees)};
    for (int f = 0; f < 20; ++f)
        for (int k = 0; k < 48; ++k) {
            const double* p = UnitGeodesicSphere().corners[48 * f + k].position;
            // 2 (a . p) a - p turns p by 180 degrees about the unit axis a, which lies in the xz
            // plane at azimuth 54.
            double along = Dot(axis, p);
            double turned[3];
            for (int i = 0; i < 3; ++i)
                turned[i] = 2 * along * axis[i] - p[i];
            EXPECT_TRUE(
                SameVector(turned, UnitGeodesicSphere().corners[48 * image[f] + k].position, 1e-12))
                << "face " << f << " corner " << k;
        }
}

// s as the plain mapping gives it: azimuth from +x toward -z, the seam on -x
// belonging to s = 0.
double PlainS(const double p[3]) {
    // Without this, atan2(0, negative x) gives pi and s would be 1; the check p[2] == 0 also
    // matches -0.0, so the seam always maps to 0 and s stays within [0, 1). For example, +x gives
    // 0.5 and -z gives 0.75.
    if (p[2] == 0 && p[0] < 0)
        return 0;
    return 0.5 + std::atan2(-p[2], p[0]) / (2 * M_PI);
}

bool IsPole(const double p[3]) {
    // An exact test that relies on the poles being stored with x and z exactly zero.
    return p[0] == 0 && p[2] == 0;
}

TEST(SphereTexCoords, SeamShiftTouchesExactlyTheTrianglesThatCrossIt) {
    std::set<int> shifted;
    int shiftedCorners = 0;
    double lowest = 1, highest = 0;
    for (int t = 0; t < geodesicTriangles; ++t) {
        double lo = 2, hi = -2;
        for (int c = 0; c < 3; ++c) {
            const SphereCorner& v = Corner(t, c);
            double s = v.texCoord[0];
            lo = std::min(lo, s);
            hi = std::max(hi, s);
            lowest = std::min(lowest, s);
            highest = std::max(highest, s);
            // A pole has no azimuth, so its s is not compared with PlainS.
            if (IsPole(v.position))
                continue;
            double plain = PlainS(v.position);
            // A corner is shifted when its s is the plain value less one, which keeps a triangle
            // beside the seam from wrapping through the whole texture.
            if (std::fabs(s - (plain - 1)) < 1e-12) {
                shifted.insert(t);
                ++shiftedCorners;
            } else {
                EXPECT_NEAR(s, plain, 1e-12) << "triangle " << t << " corner " << c;
            }
        }
        // No triangle spans more than 0.2 in s, one fifth of the way round.
        EXPECT_LE(hi - lo, 0.2 + 1e-12) << "triangle " << t;
    }
    // F2: 0, 1, 2, 5, 6, 11, 12; F7: 15; F12: 0, 2, 3, 6, 7, 12, 13;
    // F16: 0, 1, 2, 4, 5, 9, 10.
    const std::set<int> expected = {32,  33,  34,  37,  38,  43,  44,  127, 192, 194, 195,
                                    198, 199, 204, 205, 256, 257, 258, 260, 261, 265, 266};
    // Triangle numbers are 16 * face + sub-triangle, for example F7 sub-triangle 15 is 127 and F16
    // sub-triangle 0 is 256; these 22 triangles hold 32 shifted corners.
    EXPECT_EQ(shifted, expected);
    EXPECT_EQ(shiftedCorners, 32);
    EXPECT_DOUBLE_EQ(lowest, -0.2);
    EXPECT_NEAR(highest, 0.975369, 5e-7);
    EXPECT_LT(highest, 1.0);
}

TEST(SphereTexCoords, RingVerticesAndPoleCorners) {
    struct Vertex {
        const char* name;
        int triangle, corner;
        double s, t;
    };
    // t is 0.5 + latitude / pi, running from 0 at S to 1 at N; the upper ring's latitude atan(1/2)
    // gives 0.647584.
    const double upper = 0.5 + std::atan(0.5) / M_PI;
    // Ring vertices step 0.2 in s, one 72 degree turn; U0 lies on +x with s 0.5, and L2 lies on
    // the seam with s 0.
    const Vertex vertices[] = {
        {"U0", 9, 1, 0.5, upper},       {"U1", 25, 1, 0.7, upper},
        {"U2", 41, 1, 0.9, upper},      {"U3", 57, 1, 0.1, upper},
        {"U4", 73, 1, 0.3, upper},      {"L0", 95, 2, 0.6, 1 - upper},
        {"L1", 111, 2, 0.8, 1 - upper}, {"L2", 127, 2, 0, 1 - upper},
        {"L3", 143, 2, 0.2, 1 - upper}, {"L4", 159, 2, 0.4, 1 - upper},
    };
    EXPECT_NEAR(upper, 0.647584, 5e-7);
    for (const Vertex& v : vertices) {
        EXPECT_NEAR(Corner(v.triangle, v.corner).texCoord[0], v.s, 1e-12) << v.name;
        EXPECT_NEAR(Corner(v.triangle, v.corner).texCoord[1], v.t, 1e-12) << v.name;
    }
    // One pole corner per cap face, sub-triangle 0: s the mean of the other two.
    const struct {
        int face;
        double s, t;
    } poles[] = {{0, 0.6, 1},  {1, 0.8, 1},   {2, 0, 1},    {3, 0.2, 1},  {4, 0.4, 1},
                 {15, 0.7, 0}, {16, -0.1, 0}, {17, 0.1, 0}, {18, 0.3, 0}, {19, 0.5, 0}};
    for (const auto& pole : poles) {
        // Corner 0 of sub-triangle 0 of each cap face, at 16 * face.
        const SphereCorner& v = Corner(16 * pole.face, 0);
        EXPECT_TRUE(IsPole(v.position)) << "face " << pole.face;
        EXPECT_NEAR(v.texCoord[0], pole.s, 1e-12) << "face " << pole.face;
        EXPECT_EQ(v.texCoord[1], pole.t) << "face " << pole.face;
    }
    // F2's pole s is the mean of a shifted -0.1 and 0.1, and it must come out exactly 0.
    EXPECT_EQ(Corner(32, 0).texCoord[0], 0.0); // F2's pole mean of -0.1 and 0.1
}

TEST(SphereTexCoords, SeamCornersCarryZeroOnBothSides) {
    std::set<double> latitudes;
    int corners = 0, atL2 = 0;
    for (int k = 0; k < cornerCount; ++k) {
        const SphereCorner& v = UnitGeodesicSphere().corners[k];
        // The seam is x < 0 with z near zero; z must then be exactly 0 and s exactly 0 on both
        // sides, never 1.
        if (v.position[0] < 0 && std::fabs(v.position[2]) < 1e-9) {
            EXPECT_EQ(v.position[2], 0.0) << "corner " << k;
            EXPECT_EQ(v.texCoord[0], 0.0) << "corner " << k;
            // t is rounded to six places so that rounding noise cannot split one latitude into two
            // set entries.
            latitudes.insert(std::round(v.texCoord[1] * 1e6) / 1e6);
            ++corners;
            // Counts seam corners at L2's latitude, y = -1 / sqrt(5).
            atL2 += std::fabs(v.position[1] + 1 / std::sqrt(5.0)) < 1e-12;
        }
    }
    EXPECT_EQ(corners, 41);
    EXPECT_EQ(atL2, 5);
    EXPECT_EQ(latitudes,
              (std::set<double>{0.088104, 0.176208, 0.264312, 0.352416, 0.5, 0.676208, 0.852416}));

    // Triangles at the seam, corner by corner.
    const struct {
        int triangle;
        double s[3];
    } cases[] = {
        {127, {-0.0264047, -0.0487028, 0}}, // F7 sub-triangle 15, L2 on the seam
        {32, {0, -0.1, 0.1}},               // F2 sub-triangle 0 crosses with no seam corner
        {256, {-0.1, 0, -0.2}},             // F16 sub-triangle 0
        {272, {0.1, 0.2, 0}},               // F17 sub-triangle 0, not shifted
        {44, {-0.0355862, 0, 0.0355862}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(Corner(c.triangle, k).texCoord[0], c.s[k], 5e-8)
                << "triangle " << c.triangle << " corner " << k;
}

TEST(SphereTexCoords, ElevenPointsBesideTheSeamCarryTwoCoordinates) {
    struct Row {
        double t, s;
        int withS, withShifted;
    };
    // Each row picks one point beside the seam by its t, with its plain s; withS and withShifted
    // count corners using s and s - 1, and each row sums to six, all of that point's uses.
    const Row rows[] = {
        {0.911896, 0.9, 3, 3},      {0.823792, 0.9, 4, 2},      {0.765363, 0.964414, 2, 4},
        {0.668773, 0.948703, 4, 2}, {0.582116, 0.975369, 2, 4}, {0.5, 0.95, 4, 2},
        {0.425324, 0.973595, 2, 4}, {0.331227, 0.951297, 3, 3}, {0.234637, 0.935586, 3, 3},
        {0.147584, 0.9, 3, 3},      {0.0881041, 0.8, 4, 2},
    };
    for (const Row& row : rows) {
        int withS = 0, withShifted = 0;
        std::set<PointBits> points;
        for (int k = 0; k < cornerCount; ++k) {
            const SphereCorner& v = UnitGeodesicSphere().corners[k];
            if (std::fabs(v.texCoord[1] - row.t) > 5e-7)
                continue;
            bool plain = std::fabs(v.texCoord[0] - row.s) < 5e-7;
            bool shifted = std::fabs(v.texCoord[0] - (row.s - 1)) < 5e-7;
            if (plain || shifted)
                points.insert(BitsOf(v.position));
            withS += plain;
            withShifted += shifted;
        }
        // Only one position may match each row, so t and s together pick out a single point.
        EXPECT_EQ(points.size(), 1u) << "t " << row.t;
        EXPECT_EQ(withS, row.withS) << "t " << row.t;
        EXPECT_EQ(withShifted, row.withShifted) << "t " << row.t;
    }

    // 181 pairs of point and texture coordinate: one at 149 points, two at
    // eleven, five at each pole.
    std::vector<int> point = PointOfCorners();
    // The texture coordinates of each point: 149 have one, 11 have two, and each pole has five,
    // which gives 149 + 22 + 10 = 181 pairs.
    std::map<int, std::set<std::pair<double, double>>> pairs;
    for (int k = 0; k < cornerCount; ++k) {
        const double* st = UnitGeodesicSphere().corners[k].texCoord;
        pairs[point[k]].insert({st[0], st[1]});
    }
    std::map<size_t, int> histogram;
    for (const auto& entry : pairs) {
        ++histogram[entry.second.size()];
        for (const auto& st : entry.second)
            EXPECT_EQ(st.second, entry.second.begin()->second) << "t varies at one point";
    }
    EXPECT_EQ(histogram, (std::map<size_t, int>{{1, 149}, {2, 11}, {5, 2}}));
}

TEST(SphereTexCoords, TFollowsLatitudeExactlyAtPolesAndEquator) {
    int equator = 0;
    for (int k = 0; k < cornerCount; ++k) {
        const SphereCorner& v = UnitGeodesicSphere().corners[k];
        // Exact comparisons: the 120 equator corners must give t exactly 0.5, and the poles
        // exactly 1 and 0.
        if (v.position[1] == 0) {
            EXPECT_EQ(v.texCoord[1], 0.5) << "corner " << k;
            ++equator;
        }
        if (v.position[1] == 1) {
            EXPECT_EQ(v.texCoord[1], 1.0);
        }
        if (v.position[1] == -1) {
            EXPECT_EQ(v.texCoord[1], 0.0);
        }
    }
    EXPECT_EQ(equator, 120);
    // A quarter of the way from L3 to L4 (F9 (0,3,1)) t lies a hair above a
    // rounding midpoint.
    EXPECT_NEAR(Corner(153, 2).texCoord[1], 0.3312265527, 1e-10);
}

TEST(SphereNormals, FlatCornersCarryTheirOwnFaceNormal) {
    // A corner is flat when its normal matches its triangle's face normal to 1e-12.
    std::set<int> own; // corners whose normal is their triangle's face normal
    for (int k = 0; k < cornerCount; ++k) {
        std::array<double, 3> face = FaceNormalOf(k / 3);
        if (SameVector(UnitGeodesicSphere().corners[k].normal, face.data(), 1e-12))
            own.insert(k);
    }
    // The 38 flat corners plus the first corner at each pole, whose group is
    // its own triangle alone.
    ASSERT_EQ(own.size(), 40u);
    EXPECT_EQ(own.count(0), 1u);
    EXPECT_EQ(own.count(3 * 240), 1u);
    int band[4] = {};
    std::map<int, int> perTriangle;
    for (int k : own)
        if (k != 0 && k != 3 * 240) {
            // Triangles 0-79, 80-159, 160-239 and 240-319 are the four groups of five faces; bands
            // hold 14, 2, 8 and 14 flat corners, 38 in all.
            ++band[k / 3 / 80];
            ++perTriangle[k / 3];
        }
    EXPECT_EQ(std::vector<int>(band, band + 4), (std::vector<int>{14, 2, 8, 14}));
    std::set<int> twoFlat;
    for (const auto& entry : perTriangle) {
        EXPECT_LE(entry.second, 2);
        if (entry.second == 2)
            twoFlat.insert(entry.first);
    }
    // 30 triangles with one or two flat corners, eight of them with two, giving 30 + 8 = 38.
    EXPECT_EQ(perTriangle.size(), 30u);
    EXPECT_EQ(twoFlat, (std::set<int>{32, 33, 37, 43, 127, 195, 256, 262}));
}

TEST(SphereNormals, FirstCoordinateMetAtAPointChoosesTheSmoothedGroup) {
    struct Row {
        const char* point;
        std::vector<int> smoothed, flat;
        double s; // of the smoothed group
    };
    const Row rows[] = {
        {"quarter N-U2", {16, 18, 19}, {32, 33, 34}, 0.9},
        {"middle of N-U2", {19, 23, 24, 36}, {33, 37}, 0.9},
        {"F2 (1,2,1)", {36, 42}, {37, 38, 43, 44}, 0.964414},
        {"quarter U2-U3", {41, 42, 206, 207}, {43, 205}, 0.948703},
        {"middle of U2-L2", {115, 119, 120, 200}, {195, 199}, 0.95},
        {"quarter L2-U2", {120, 126}, {127, 192, 194, 195}, 0.973595},
        {"quarter L2-L1", {125, 126, 267}, {127, 265, 266}, 0.951297},
        {"F12 (1,1,2)", {198, 199, 204, 205}, {200, 206}, -0.0246311},
        {"quarter S-L1", {240, 241, 242, 259}, {256, 258}, 0.8},
        {"F16 (2,1,1)", {257, 258, 261}, {259, 262, 263}, -0.1},
        {"F16 (1,2,1)", {260, 261, 266}, {262, 267, 268}, -0.0644138},
        {"N", {0}, {16, 32, 48, 64}, 0.6},
        {"S", {240}, {256, 272, 288, 304}, 0.7},
    };
    // Each row names a point by the triangles that meet there; the assert shows the list is
    // complete.
    for (const Row& row : rows) {
        std::vector<int> all = row.smoothed;
        all.insert(all.end(), row.flat.begin(), row.flat.end());
        std::vector<int> corners = CornersAtCommonPoint(all);
        ASSERT_EQ(corners.size(), all.size()) << row.point;
        // The smoothed normal is the plain normalised sum of the group's unit face normals, with
        // no weighting.
        double sum[3] = {0, 0, 0};
        for (int t : row.smoothed) {
            std::array<double, 3> face = FaceNormalOf(t);
            for (int i = 0; i < 3; ++i)
                sum[i] += face[i];
        }
        double length = std::sqrt(Dot(sum, sum));
        for (int i = 0; i < 3; ++i)
            sum[i] /= length;
        for (int k : corners) {
            const SphereCorner& v = UnitGeodesicSphere().corners[k];
            int t = k / 3;
            bool smoothed = std::count(row.smoothed.begin(), row.smoothed.end(), t) > 0;
            std::array<double, 3> face = FaceNormalOf(t);
            EXPECT_TRUE(SameVector(v.normal, smoothed ? sum : face.data(), 1e-12))
                << row.point << " in triangle " << t;
            // Smoothed corners carry the row's s; flat ones differ by more than 0.1, so they hold
            // the point's other texture coordinate.
            if (smoothed) {
                EXPECT_NEAR(v.texCoord[0], row.s, 5e-7) << row.point << " in triangle " << t;
            } else {
                EXPECT_GT(std::fabs(v.texCoord[0] - row.s), 0.1)
                    << row.point << " in triangle " << t;
            }
        }
    }
}

TEST(SphereNormals, QuotedNormals) {
    struct Case {
        int triangle, corner;
        double n[3];
    };
    // Six-place values, hence the 5e-7 tolerance.
    const Case cases[] = {
        {0, 0, {0.137265, 0.985501, -0.0997285}},    // N, triangle 0's face normal
        {16, 0, {-0.0524304, 0.985501, -0.161364}},  // N turned by 72
        {32, 0, {-0.169668, 0.985501, 0}},           // N turned by 144
        {0, 1, {0.260485, 0.965478, 0}},             // F0 (3,1,0), smoothed over 6
        {240, 0, {0.0524304, -0.985501, -0.161364}}, // S
        {240, 1, {-0.0271359, -0.952648, -0.302862}},
        {240, 2, {0.210737, -0.965478, -0.153109}},
        {198, 2, {-0.962054, 0.262572, -0.0742162}}, // F12 (1,1,2), shifted s primary
        {205, 0, {-0.962054, 0.262572, -0.0742162}},
        {200, 1, {-0.940914, 0.16839, -0.293812}}, // ... flat with the unshifted s
        {36, 2, {-0.641204, 0.708509, -0.294742}}, // F2 (1,2,1), two triangles
        {42, 2, {-0.641204, 0.708509, -0.294742}},
        {44, 0, {-0.739832, 0.672791, 0}},            // ... flat
        {195, 0, {-0.985606, -0.0649033, -0.156105}}, // two flat corners, one vector
        {195, 2, {-0.985606, -0.0649033, -0.156105}},
        {127, 2, {-0.894427, -0.447214, 0}}, // L2, on the seam, smoothed whole
        {137, 1, {-0.894427, -0.447214, 0}},
        {192, 0, {-0.894427, -0.447214, 0}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(SameVector(Corner(c.triangle, c.corner).normal, c.n, 5e-7))
            << "triangle " << c.triangle << " corner " << c.corner;

    // Every pole corner is its own triangle's face normal, 9.7685 degrees
    // from the pole, turned with its face.
    for (int f : {0, 1, 2, 3, 4, 15, 16, 17, 18, 19}) {
        const SphereCorner& pole = Corner(16 * f, 0);
        EXPECT_NEAR(AngleBetween(pole.normal, pole.position), 9.7685, 5e-5) << "face " << f;
        if (f % 5 != 0) {
            double turned[3];
            TurnAboutY(Corner(16 * (f - 1), 0).normal, 72, turned);
            EXPECT_TRUE(SameVector(pole.normal, turned, 1e-12)) << "face " << f;
        }
    }
}

TEST(SphereNormals, LeanFromTheRadialDirection) {
    std::vector<int> point = PointOfCorners();
    std::map<int, std::set<std::pair<double, double>>> coordinates;
    std::map<int, int> uses;
    // Gathers, for each point, its set of texture coordinates and its number of corners, to pick
    // out the ring vertices and the points with a single coordinate.
    for (int k = 0; k < cornerCount; ++k) {
        const double* st = UnitGeodesicSphere().corners[k].texCoord;
        coordinates[point[k]].insert({st[0], st[1]});
        ++uses[point[k]];
    }
    double plainLean = 0, largest = 0;
    int largestCorner = -1;
    for (int k = 0; k < cornerCount; ++k) {
        const SphereCorner& v = UnitGeodesicSphere().corners[k];
        EXPECT_NEAR(Dot(v.normal, v.normal), 1.0, 1e-15);
        double lean = AngleBetween(v.normal, v.position);
        // A ring vertex with a single coordinate averages five symmetric faces, so its normal
        // matches its position.
        if (coordinates[point[k]].size() == 1 && uses[point[k]] == 5) {
            EXPECT_TRUE(SameVector(v.normal, v.position, 1e-12)) << "ring vertex, corner " << k;
        }
        if (coordinates[point[k]].size() == 1)
            plainLean = std::max(plainLean, lean);
        // Only a strictly larger lean replaces the maximum, so on a tie the earlier corner stays;
        // either corner 0 of triangle 44 or of 268 is accepted.
        if (lean > largest) {
            largest = lean;
            largestCorner = k;
        }
    }
    EXPECT_NEAR(plainLean, 0.7599, 5e-5);
    EXPECT_NEAR(largest, 10.5654, 5e-5);
    EXPECT_TRUE(largestCorner == 3 * 44 || largestCorner == 3 * 268) << largestCorner;
    EXPECT_NEAR(AngleBetween(Corner(268, 0).normal, Corner(268, 0).position), 10.5654, 5e-5);

    // 200 pairs of point and normal.
    std::map<int, std::set<std::array<double, 3>>> normals;
    for (int k = 0; k < cornerCount; ++k) {
        const double* n = UnitGeodesicSphere().corners[k].normal;
        normals[point[k]].insert({n[0], n[1], n[2]});
    }
    std::map<size_t, int> histogram;
    for (const auto& entry : normals)
        ++histogram[entry.second.size()];
    EXPECT_EQ(histogram, (std::map<size_t, int>{{1, 149}, {3, 5}, {4, 4}, {5, 4}}));
}

TEST(SphereNormals, ComponentsZeroBySymmetryAreExactlyZero) {
    int zeros[3] = {};
    for (int k = 0; k < cornerCount; ++k)
        for (int i = 0; i < 3; ++i) {
            double n = UnitGeodesicSphere().corners[k].normal[i];
            // Any component within 1e-9 of zero must be exactly zero; there are 12 in x, 54 in y
            // and 90 in z.
            if (std::fabs(n) < 1e-9) {
                EXPECT_EQ(n, 0.0) << "corner " << k;
                ++zeros[i];
            }
        }
    EXPECT_EQ(zeros[0], 12);
    EXPECT_EQ(zeros[1], 54);
    EXPECT_EQ(zeros[2], 90);
}

} // namespace
