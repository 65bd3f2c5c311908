#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "models/dromid/dromid.h"
#include "models/dromid/hatches.h"
#include "models/meshkit.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;
using namespace dromid;

constexpr double axisZ = -0.0309853;

// Hull triangles [first, first + count), counted from 0, as DrawDromidHull
// sends them.
MeshPart SentHullSlice(size_t first, size_t count) {
    static const std::vector<MeshVertex> hull = Sent(DrawDromidHull).vertices;
    MeshPart part = MeshHeader(16, 0.25f, 0.25f, 0.25f, false);
    if (hull.size() >= (first + count) * 3)
        part.vertices.assign(hull.begin() + first * 3, hull.begin() + (first + count) * 3);
    return part;
}

// The bottom hatch is hull triangles 473-808, the top one 809-1144.
const MeshPart& Hatch(bool top) {
    static const MeshPart hatches[2] = {SentHullSlice(472, 336), SentHullSlice(808, 336)};
    return hatches[top];
}
const MeshVertex* Tri(bool top, size_t i) {
    return &Hatch(top).vertices.at(i * 3);
}

// The four groups, in hatch triangles counted from 0.
constexpr size_t bodyEnd = 110, remainderEnd = 232, floorEnd = 240, wallEnd = 336;

// Angle about the bottom hatch's axis from +x toward +z, 0 to 360.
double AngleAbout(double x, double z) {
    double a = std::atan2(z - axisZ, x) * 180.0 / M_PI;
    return a < 0 ? a + 360 : a;
}
double MiddleAngle(const MeshVertex* t) {
    double x = 0, z = 0;
    for (int c = 0; c < 3; ++c) {
        x += t[c].position[0] / 3;
        z += t[c].position[2] / 3;
    }
    return AngleAbout(x, z);
}
double Area(const MeshVertex* t) {
    double a[3], b[3];
    for (int i = 0; i < 3; ++i) {
        a[i] = (double)t[1].position[i] - t[0].position[i];
        b[i] = (double)t[2].position[i] - t[0].position[i];
    }
    return 0.5 * std::sqrt(std::pow(a[1] * b[2] - a[2] * b[1], 2) +
                           std::pow(a[2] * b[0] - a[0] * b[2], 2) +
                           std::pow(a[0] * b[1] - a[1] * b[0], 2));
}

// The profile: apex, crown, shoulder, edge and root ring.
const double profileR[5] = {0, 13.5611, 26.4622, 38.1373, 38.1373};
const double profileY[5] = {-64.4212, -62.4007, -57.9585, -50.5062, -45.8679};

// Which profile ring a bottom-hatch position stands on (-1: none), and at
// which vertex angle k (7.5 + 15 k degrees).
int RingOf(const float p[3], int& k) {
    double r = std::hypot(p[0], p[2] - axisZ);
    for (int j = 0; j < 5; ++j)
        if (std::fabs(r - profileR[j]) < 0.0005 && std::fabs(p[1] - profileY[j]) < 0.0005) {
            double a = AngleAbout(p[0], p[2]);
            k = (int)std::lround((a - 7.5) / 15) % 24;
            if (j > 0 && std::fabs(a - (7.5 + 15 * k)) > 0.001)
                return -1;
            return j;
        }
    return -1;
}

// Profile point j at vertex angle 7.5 + 15k degrees.
Vec ProfilePoint(int j, int k) {
    double a = (7.5 + 15.0 * k) * M_PI / 180;
    return {profileR[j] * std::cos(a), profileY[j], axisZ + profileR[j] * std::sin(a)};
}

TEST(DromidHatch, BodySectorBySectorFrom210Degrees) {
    // Dome faces the slots leave whole, by sector centre: the dome band's
    // first and second triangle, and the crown fan's.
    const std::map<int, std::array<bool, 3>> keptDome = {
        {75, {false, true, true}},  {90, {true, true, true}},  {105, {true, false, true}},
        {255, {false, true, true}}, {270, {true, true, true}}, {285, {true, false, true}}};
    enum { apex, crown, shoulder, edge };
    std::vector<std::array<Vec, 3>> expected;
    for (int i = 0; i < 24; ++i) {
        int centre = (210 + 15 * i) % 360;
        int k = (centre / 15 + 23) % 24; // from 7.5 + 15k to 7.5 + 15(k + 1)
        auto P = [k](int j, int step) { return ProfilePoint(j, k + step); };
        // A band's quad from Pj to Pj+1, split from (b, Pj) to (a, Pj+1).
        auto first = [&P](int j) { return std::array<Vec, 3>{P(j, 1), P(j, 0), P(j + 1, 0)}; };
        auto second = [&P](int j) { return std::array<Vec, 3>{P(j + 1, 1), P(j, 1), P(j + 1, 0)}; };
        auto kept = keptDome.find(centre);
        expected.push_back(first(shoulder));
        expected.push_back(second(shoulder));
        if (kept != keptDome.end() && kept->second[0])
            expected.push_back(first(crown));
        if (kept != keptDome.end() && kept->second[1])
            expected.push_back(second(crown));
        if (kept != keptDome.end() && kept->second[2])
            expected.push_back({P(crown, 1), P(apex, 0), P(crown, 0)});
        expected.push_back(first(edge));
        expected.push_back(second(edge));
    }
    ASSERT_EQ(expected.size(), bodyEnd);
    for (size_t i = 0; i < bodyEnd; ++i) {
        SCOPED_TRACE(::testing::Message() << "hatch triangle " << i);
        const Vec corners[3] = {expected[i][0], expected[i][1], expected[i][2]};
        ExpectTriangle(Tri(false, i), corners, 0.0005);
    }
}

TEST(DromidHatch, PinnedTriangles) {
    struct Pinned {
        const char* what;
        bool top;
        size_t i; // hatch triangle from 0
        Vec corner[3];
        Vec normal[3]; // all zero: not compared, the slots' cut decides it
    };
    const Pinned pinned[] = {
        {"first bevel triangle",
         false,
         0,
         {{-20.9939, -57.9585, -16.1401},
          {-24.4479, -57.9585, -10.1575},
          {-35.2343, -50.5062, -14.6254}},
         {{0, 0, 0}, {0, 0, 0}, {-0.487911, -0.842686, -0.22765}}},
        {"first floor triangle",
         false,
         232,
         {{-23.1916, -48.9601, 10.2764},
          {-23.1916, -48.9601, -10.3384},
          {-18.0379, -48.9601, 10.2764}},
         {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
        {"first of the top hatch",
         true,
         0,
         {{-20.9939, 57.9585, 16.0781}, {-24.4479, 57.9585, 10.0955}, {-35.2343, 50.5062, 14.5634}},
         {{0, 0, 0}, {0, 0, 0}, {-0.487911, 0.842686, 0.22765}}},
    };
    for (const Pinned& q : pinned) {
        SCOPED_TRACE(q.what);
        const MeshVertex* t = Tri(q.top, q.i);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LT(Distance(t[c].position, q.corner[c]), 0.0005) << c;
            if (q.normal[c] != Vec{0, 0, 0}) {
                EXPECT_LT(Angle(ToVec(t[c].normal), q.normal[c]), 0.004) << c;
            }
        }
    }
    // The wall corner where the outer -x slot's side at x = -18.0379 crosses
    // the dome band spoke at 202.5 degrees.
    double nearest = 1e9;
    for (size_t i = floorEnd; i < wallEnd; ++i)
        for (int c = 0; c < 3; ++c)
            nearest = std::min(nearest,
                               Distance(Tri(false, i)[c].position, {-18.0379, -60.3475, -7.50242}));
    EXPECT_LT(nearest, 0.0005);
}

TEST(DromidHatch, SlotsCutTheDome) {
    DromidHatchCuts cuts = DescribeDromidHatchCuts();
    std::map<int, int> byCorners;
    for (int n : cuts.pieceCorners)
        ++byCorners[n];
    EXPECT_EQ(byCorners, (std::map<int, int>{{3, 22}, {4, 18}, {5, 8}, {6, 4}, {8, 4}}));

    // Walls per slot at smaller z, larger x, larger z, smaller x: the inner
    // slots' side walls nearer the axis have 16 corners, farther out 14.
    EXPECT_EQ(cuts.wallCorners,
              (std::vector<int>{4, 8, 4, 8, 5, 16, 5, 14, 5, 14, 5, 16, 4, 8, 4, 8}));

    // Slot corner heights: the same on both ends of a side, by the side's x.
    const std::map<double, double> heightAt = {
        {23.1916, -58.3050}, {18.0379, -59.8550}, {12.8842, -58.6325}, {7.73054, -59.4597}};
    std::set<std::array<float, 3>> positions;
    for (const MeshVertex& v : Hatch(false).vertices)
        positions.insert({v.position[0], v.position[1], v.position[2]});
    for (int s = 0; s < 4; ++s)
        for (int c = 0; c < 4; ++c) {
            const double* p = cuts.slotCorner[s][c];
            SCOPED_TRACE(::testing::Message() << "slot " << s << " corner " << c);
            EXPECT_NEAR(p[1], heightAt.at(std::fabs(p[0])), 0.0005);
            EXPECT_TRUE(positions.count({Round6(p[0]), Round6(p[1]), Round6(p[2])}));
        }

    // No corner on the diagonal of a dome band face the slots merged: those
    // are the sectors whose dome band keeps neither triangle whole.
    for (int k = 0; k < 24; ++k) {
        int centre = (15 * (k + 1)) % 360;
        if (centre == 90 || centre == 270 || centre == 75 || centre == 255 || centre == 105 ||
            centre == 285)
            continue;
        double a = (7.5 + 15 * k) * M_PI / 180, b = (22.5 + 15 * k) * M_PI / 180;
        Vec from = {profileR[1] * std::cos(b), profileY[1], axisZ + profileR[1] * std::sin(b)};
        Vec to = {profileR[2] * std::cos(a), profileY[2], axisZ + profileR[2] * std::sin(a)};
        for (const auto& p : positions) {
            Vec d = {to[0] - from[0], to[1] - from[1], to[2] - from[2]};
            Vec e = {p[0] - from[0], p[1] - from[1], p[2] - from[2]};
            double t = (d[0] * e[0] + d[1] * e[1] + d[2] * e[2]) /
                       (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
            if (t <= 0.001 || t >= 0.999)
                continue;
            Vec off = {e[0] - t * d[0], e[1] - t * d[1], e[2] - t * d[2]};
            EXPECT_GT(std::sqrt(off[0] * off[0] + off[1] * off[1] + off[2] * off[2]), 0.01)
                << "sector " << centre;
        }
    }
}

TEST(DromidHatch, FloorsWallsAndSweeps) {
    const double slotX[4][2] = {
        {-23.1916, -18.0379}, {-12.8842, -7.73054}, {7.73054, 12.8842}, {18.0379, 23.1916}};
    const double halfLength[4] = {10.3074, 20.6148, 20.6148, 10.3074};
    // Floors: two per slot in increasing x, corners (lo, hi) (lo, lo) (hi, hi),
    // then (hi, hi) (lo, lo) (hi, lo) in x and z.
    for (int s = 0; s < 4; ++s) {
        double zLo = axisZ - halfLength[s], zHi = axisZ + halfLength[s];
        const Vec expect[2][3] = {{{slotX[s][0], -48.9601, zHi},
                                   {slotX[s][0], -48.9601, zLo},
                                   {slotX[s][1], -48.9601, zHi}},
                                  {{slotX[s][1], -48.9601, zHi},
                                   {slotX[s][0], -48.9601, zLo},
                                   {slotX[s][1], -48.9601, zLo}}};
        for (int h = 0; h < 2; ++h) {
            const MeshVertex* t = Tri(false, remainderEnd + 2 * s + h);
            for (int c = 0; c < 3; ++c) {
                EXPECT_LT(Distance(t[c].position, expect[h][c]), 0.0001)
                    << s << " " << h << " " << c;
                EXPECT_EQ(ToVec(t[c].normal), (Vec{0, -1, 0}));
            }
        }
    }

    // Walls stand in their slot's side planes and face into the slot.
    auto slotOf = [&slotX](const MeshVertex* t) {
        for (int s = 0; s < 4; ++s) {
            bool in = true;
            for (int c = 0; c < 3; ++c)
                in = in && t[c].position[0] >= slotX[s][0] - 1e-4 &&
                     t[c].position[0] <= slotX[s][1] + 1e-4;
            if (in)
                return s;
        }
        return -1;
    };
    for (size_t i = floorEnd; i < wallEnd; ++i) {
        const MeshVertex* t = Tri(false, i);
        int s = slotOf(t);
        ASSERT_GE(s, 0) << i;
        Vec n = ToVec(t[0].normal);
        for (int c = 1; c < 3; ++c)
            EXPECT_EQ(ToVec(t[c].normal), n) << i;
        Vec into;
        float x = t[0].position[0], z = t[0].position[2];
        if (std::fabs(n[0]) > 0.5) { // side wall: all corners at its x
            into = {std::fabs(x - slotX[s][0]) < 1e-4 ? 1.0 : -1.0, 0, 0};
            EXPECT_TRUE(t[1].position[0] == x && t[2].position[0] == x) << i;
        } else { // end wall: all corners at its z
            into = {0, 0, z < axisZ ? 1.0 : -1.0};
            EXPECT_TRUE(t[1].position[2] == z && t[2].position[2] == z) << i;
        }
        EXPECT_EQ(n, into) << i;
    }
    // The walls sweep once round by increasing angle, each placed at the
    // middle of its slot side, from 180 degrees (where the side walls of the
    // -x slots tie) back to it, beginning and ending at the outer -x slot.
    double previous = 0;
    for (size_t i = floorEnd; i < wallEnd; ++i) {
        const MeshVertex* t = Tri(false, i);
        int s = slotOf(t);
        ASSERT_GE(s, 0) << i;
        double x, z;
        if (std::fabs(t[0].normal[0]) > 0.5) {
            x = t[0].position[0];
            z = axisZ;
        } else {
            x = (slotX[s][0] + slotX[s][1]) / 2;
            z = t[0].position[2];
        }
        double from180 = std::round((AngleAbout(x, z) - 180) * 1000) / 1000;
        from180 -= 360 * std::floor(from180 / 360);
        EXPECT_GE(from180, previous) << "wall triangle " << i - floorEnd;
        previous = from180;
    }
    EXPECT_EQ(slotOf(Tri(false, floorEnd)), 0);
    EXPECT_EQ(slotOf(Tri(false, wallEnd - 1)), 0);
}

TEST(DromidHatch, RemaindersSweepOnceRoundFrom195Degrees) {
    // Each remainder triangle lies in the dome face it was cut from, so its
    // middle names that face's sector. The sectors come in increasing angle,
    // from the one centred at 195 degrees round to that one again.
    int previous = 0;
    for (size_t i = bodyEnd; i < remainderEnd; ++i) {
        int sector = ((int)std::lround(MiddleAngle(Tri(false, i)) / 15) - 13 + 48) % 24;
        if (previous > 0 && sector == 0)
            sector = 24;
        if (i == bodyEnd) {
            EXPECT_EQ(sector, 0) << "the sweep begins in the sector centred at 195";
        }
        EXPECT_GE(sector, previous) << "remainder triangle " << i - bodyEnd;
        previous = sector;
    }
    EXPECT_EQ(previous, 24) << "the sweep ends in the sector centred at 195";
    for (size_t i = bodyEnd; i < remainderEnd; ++i) {
        const MeshVertex* t = Tri(false, i);
        EXPECT_LT(Angle(UnitFace(t), {0, -1, 0}), 25) << i;
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(t[c].position[1] >= -64.4213 && t[c].position[1] <= -57.9584) << i;
    }

    // Seen along the axis, the body and the remainders cover the edge
    // ring's 24-gon but for the four footprints, each part once.
    const double ring = 24 * 0.5 * profileR[3] * profileR[3] * std::sin(M_PI / 12);
    const double footprints = 2 * 5.1537 * (2 * 10.3074) + 2 * 5.1537 * (2 * 20.6148);
    double covered = 0;
    for (size_t i = 0; i < remainderEnd; ++i) {
        double along = -Face(Tri(false, i))[1] / 2;
        EXPECT_GE(along, 0) << i;
        covered += along;
    }
    EXPECT_NEAR(covered, ring - footprints, 0.01);
}

// The smoothing groups: the skirt, the dome (bevel, band, crown and the
// remainders), and each floor and wall on its own.
std::vector<int> Groups(bool top) {
    std::vector<int> groups;
    for (size_t i = 0; i < wallEnd; ++i) {
        const MeshVertex* t = Tri(top, i);
        Vec n = UnitFace(t);
        if (i >= remainderEnd)
            groups.push_back(2 + (int)i); // every floor and wall triangle apart
        else if (std::fabs(n[1]) < 0.1)
            groups.push_back(0); // skirt
        else
            groups.push_back(1);
    }
    // Flat faces: join the triangles of each plane.
    for (size_t i = remainderEnd; i < wallEnd; ++i) {
        Vec n = UnitFace(Tri(top, i));
        for (size_t j = remainderEnd; j < i; ++j)
            if (Angle(UnitFace(Tri(top, j)), n) < 0.01) {
                groups[i] = groups[j];
                break;
            }
    }
    return groups;
}

TEST(DromidHatch, MeshRulesAndSmoothing) {
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "top" : "bottom");
        const MeshPart& hatch = Hatch(top);
        MeshCheck check;
        check.triangles = 336;
        check.groups = Groups(top);
        // The crease angle gives exactly these groups.
        check.smoothingDegrees = 0.004;
        for (const std::string& fault : CheckMeshPart(hatch, check))
            ADD_FAILURE() << fault;
        EXPECT_LE(WorstAgainstRule(hatch.vertices, CreaseRule(hatch.vertices, 37)), 0.004);

        std::set<std::array<float, 3>> positions;
        std::set<std::array<float, 6>> pairs;
        double smallest = 1e9;
        for (size_t i = 0; i < wallEnd; ++i) {
            const MeshVertex* t = Tri(top, i);
            smallest = std::min(smallest, Area(t));
            for (int c = 0; c < 3; ++c) {
                const float* p = t[c].position;
                const float* n = t[c].normal;
                positions.insert({p[0], p[1], p[2]});
                pairs.insert({p[0], p[1], p[2], n[0], n[1], n[2]});
                EXPECT_LE(Angle(UnitFace(t), ToVec(n)), 22.2) << i;
            }
        }
        EXPECT_EQ(positions.size(), 181u);
        EXPECT_EQ(pairs.size(), 333u);
        EXPECT_GT(smallest, 0.01); // no sliver left by corners on one line
    }
}

TEST(DromidHatchDeathTest, AFaceThatCannotBeCutOrTriangulatedStopsTheBuild) {
    // Faces at the crown's height, counter-clockwise in plan (x, z).
    const double y = -62.4007;
    const std::vector<Point> clear = {{30, y, 30}, {35, y, 30}, {35, y, 35}, {30, y, 35}};
    // A face the slots leave alone comes back whole, so a refusal below is
    // the face's own fault.
    std::vector<HatchDomePiece> pieces = CutHatchDomeFace(clear);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].corners.size(), 4u);
    EXPECT_EQ(pieces[0].triangles.size(), 2u);

    struct Case {
        const char* what;
        std::vector<Point> face;
        const char* report;
    };
    const Case cases[] = {
        {"round the whole outer -x slot: the remainder would have a hole",
         {{-30, y, -20}, {-15, y, -20}, {-15, y, 20}, {-30, y, 20}},
         "a dome face cannot be cut by the slot footprints"},
        {"clear of the slots, one corner given twice: no ear to cut",
         {{30, y, 30}, {35, y, 30}, {35, y, 30}, {30, y, 35}},
         "a piece of a dome face cannot be triangulated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(CutHatchDomeFace(c.face), c.report);
    }
}

TEST(DromidHatch, ApexCarriesTheAxis) {
    size_t meeting = 0;
    std::set<std::array<float, 3>> normals;
    for (size_t i = 0; i < wallEnd; ++i)
        for (int c = 0; c < 3; ++c) {
            const MeshVertex& v = Tri(false, i)[c];
            if (Distance(v.position, {0, -64.4212, -0.0309853}) > 1e-5)
                continue;
            ++meeting;
            EXPECT_LT(i, remainderEnd);
            normals.insert({v.normal[0], v.normal[1], v.normal[2]});
            // Six-digit positions leave the sum this far off the axis.
            EXPECT_LT(Angle(ToVec(v.normal), {0, -1, 0}), 0.00005) << i;
        }
    EXPECT_EQ(meeting, 26u);
    EXPECT_EQ(normals.size(), 1u);
}

TEST(DromidHatch, SkirtNormalsLeanWithTheSplit) {
    // Root ring normals lean toward increasing angle, edge ring skirt normals
    // toward decreasing angle, by the angle whose tangent is tan(7.5)/3.
    const double lean = 2.5128;
    size_t seen[2] = {0, 0};
    for (size_t i = 0; i < bodyEnd; ++i)
        for (int c = 0; c < 3; ++c) {
            const MeshVertex& v = Tri(false, i)[c];
            int k = 0, ring = RingOf(v.position, k);
            if (std::fabs(v.normal[1]) > 1e-5 || ring < 3)
                continue; // the bevel's normal at the edge ring
            double a = AngleAbout(v.position[0], v.position[2]);
            double toward = ring == 4 ? a + lean : a - lean;
            Vec expect = {std::cos(toward * M_PI / 180), 0, std::sin(toward * M_PI / 180)};
            EXPECT_LT(Angle(ToVec(v.normal), expect), 0.004) << i << " " << c;
            ++seen[ring - 3];
        }
    // Three skirt corners per sector on each ring.
    EXPECT_EQ(seen[0], 72u);
    EXPECT_EQ(seen[1], 72u);
}

TEST(DromidHatch, ClosedButForTheRootRing) {
    // Every edge is shared by exactly two triangles running it in opposite
    // directions, except the 24 root ring edges, open inside the ball.
    std::map<std::array<float, 6>, int> directed;
    const MeshPart& hatch = Hatch(false);
    for (size_t i = 0; i < wallEnd; ++i)
        for (int c = 0; c < 3; ++c) {
            const float* a = hatch.vertices[i * 3 + c].position;
            const float* b = hatch.vertices[i * 3 + (c + 1) % 3].position;
            ++directed[{a[0], a[1], a[2], b[0], b[1], b[2]}];
        }
    size_t open = 0;
    for (const auto& e : directed) {
        EXPECT_EQ(e.second, 1) << "edge run twice one way";
        std::array<float, 6> back = {e.first[3], e.first[4], e.first[5],
                                     e.first[0], e.first[1], e.first[2]};
        if (directed.count(back))
            continue;
        ++open;
        EXPECT_NEAR(e.first[1], profileY[4], 1e-4);
        EXPECT_NEAR(e.first[4], profileY[4], 1e-4);
    }
    EXPECT_EQ(open, 24u);
}

} // namespace
