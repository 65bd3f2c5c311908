/*
 * Checks that the model's hull-panel and wing draw routines send the expected geometry. Each
 * routine is run under the fake GL layer through Builder, which turns the sent calls into a
 * MeshPart whose vertices come three per triangle. The tests give each vertex a label, either from
 * the hull station table (HullLabel) or from the wing table (WingLabel), so that triangles can be
 * compared as short strings like "BL0 CL0 CL1". CheckRow applies the shared CheckMeshPart rules
 * plus the distinct-point counts and extents from the row tables. Further tests check triangle
 * order, normals, texture projections, mirroring, and the points where panels meet.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "models/korvan/korvan.h"
#include "tests/fakegl/fakegl.h"
#include "tests/korvan_parts.h"
#include "tests/meshcheck.h"
#include "tests/vector_checks.h"

namespace {

// A part as drawn: the corners its routine sends.
struct Builder {
    // Each call to the Builder runs this routine again, so every call yields a freshly captured
    // MeshPart.
    void (*draw)();
    // The constructor is not explicit, so a bare routine name can stand in braced tables and
    // initializer lists wherever a Builder is expected.
    Builder(void (*routine)()) : draw(routine) {}
    MeshPart operator()() const { return korvan_checks::AsMeshPart(korvan_checks::Sent(draw)); }
};
// std::array supplies a lexicographic operator<, so Points can key std::set and std::map; the
// comparisons use exact float equality.
typedef std::array<float, 3> Point;

Point PositionOf(const MeshVertex& v) {
    return {v.position[0], v.position[1], v.position[2]};
}

// A shared corner is sent once for each triangle that uses it, and the set collapses these copies;
// two points that differ even by one rounding step stay distinct.
std::set<Point> DistinctPoints(const MeshPart& part) {
    std::set<Point> points;
    for (const MeshVertex& v : part.vertices)
        points.insert(PositionOf(v));
    return points;
}

// ---------------------------------------------------------------- hull

// The hull's ten cross-sections: y, corner x, top z, chine x, chine z,
// bottom z, keel x, keel z; the right side mirrors the left in x.
const float stations[10][8] = {
    {15, 17.8571f, -39.548f, 25, -3.168f, 22.8177f, -5.96047e-07f, 28.0149f},
    {34.5294f, 20.4727f, -44.5527f, 28.6618f, -2.96728f, 26.7366f, 7.7486e-07f, 32.6773f},
    {55, 23.2143f, -44.5527f, 32.5f, -1.23917f, 29.6991f, 8.94069e-07f, 35.8867f},
    {129.632f, 23.2143f, -44.5527f, 32.5f, 2.60661f, 36.2918f, 8.94069e-07f, 43.0289f},
    {185, 23.2143f, -44.2889f, 32.5f, -3.79304f, 25.1325f, 8.94069e-07f, 30.9177f},
    {209.706f, 20.273f, -23.6992f, 28.3822f, 2.79941f, 21.727f, -8.34465e-07f, 25.5125f},
    {215, 19.6429f, -19.545f, 27.5f, 4.85931f, 22.291f, 5.96046e-07f, 25.7773f},
    {307.212f, 17.9095f, -24.534f, 25.0733f, 5.03923f, 26.163f, -1.78814e-07f, 30.3878f},
    {310, 17.8571f, -29.52f, 25, 2.80017f, 25.886f, -5.96047e-07f, 30.5032f},
    {525, 10.7143f, -9.52007f, 15, 3.95401f, 13.5784f, -1.49012e-07f, 15.5032f},
};

// Names a sent point after the station it is exactly ("TL3", "CR5", "K0"),
// or "?" when it is none of them.
std::string HullLabel(const float p[3]) {
    // A point must equal a station's y exactly. The station ys all differ, so at most one station
    // can match.
    for (int i = 0; i < 10; ++i) {
        const float* s = stations[i];
        if (p[1] != s[0])
            continue;
        std::string n = std::to_string(i);
        // The keel is tested before the side tests because the stored keel x values are tiny and
        // of either sign. Checked later, they would be treated as a side point and could never
        // match.
        if (p[0] == s[6] && p[2] == s[7])
            return "K" + n;
        // Positive x means the left side. For example, {23.2143, 55, -44.5527} matches station 2
        // with the corner x and the top z, giving "TL2".
        const char* side = p[0] > 0 ? "L" : "R";
        float x = std::fabs(p[0]);
        if (x == s[1] && p[2] == s[2])
            return "T" + (side + n);
        if (x == s[3] && p[2] == s[4])
            return "C" + (side + n);
        // A bottom corner has the same x as the top corner but takes the bottom z.
        if (x == s[1] && p[2] == s[5])
            return "B" + (side + n);
    }
    return "?";
}

// Corner c of triangle t sits at vertex t*3+c. The labels are joined by single spaces, in sent
// order.
std::string TriangleLabel(const MeshPart& part, size_t t) {
    std::string s;
    for (int c = 0; c < 3; ++c)
        s += (c ? " " : "") + HullLabel(part.vertices[t * 3 + c].position);
    return s;
}

// The chine corners that smooth apart from the lower quads: those of upper
// quads (triangles with a top corner) at stations 5 and 6, and 9 on the right.
std::vector<int> SideCornerGroups(const MeshPart& part) {
    std::vector<int> groups;
    for (size_t t = 0; t < TriangleCount(part); ++t) {
        bool upper = false;
        for (int c = 0; c < 3; ++c)
            upper = upper || HullLabel(part.vertices[t * 3 + c].position)[0] == 'T';
        for (int c = 0; c < 3; ++c) {
            std::string l = HullLabel(part.vertices[t * 3 + c].position);
            bool split = l == "CL5" || l == "CL6" || l == "CR5" || l == "CR6" || l == "CR9";
            // One entry per vertex, in vertex order, for MeshCheck's cornerGroups. It is 1 only
            // for a split chine corner that lies in an upper triangle.
            groups.push_back(upper && split ? 1 : 0);
        }
    }
    return groups;
}

struct Extent {
    // The per-axis minimum and maximum over a part's distinct points.
    float lo[3], hi[3];
};

struct PartRow {
    const char* name;
    Builder build;
    // The expected number of distinct points. extentTolerance is 0 for the hull, so EXPECT_NEAR
    // then demands an exact match.
    size_t points;
    Extent extent;
    double extentTolerance;
};

// Worked counts: a side has 10 stations × (top, chine, bottom) = 30 points, and the bottom has 10
// × (BL, BR, K) = 30. The top rear spans stations 0–4 with two corners each, giving 10. The top
// front spans stations 8–9, giving 4. The rear has station 0's seven points.
const PartRow hullRows[] = {
    {"DrawKorvanHullSideLeft",
     DrawKorvanHullSideLeft,
     30,
     {{10.7143f, 15, -44.5527f}, {32.5f, 525, 36.2918f}},
     0},
    {"DrawKorvanHullSideRight",
     DrawKorvanHullSideRight,
     30,
     {{-32.5f, 15, -44.5527f}, {-10.7143f, 525, 36.2918f}},
     0},
    {"DrawKorvanHullTopFront",
     DrawKorvanHullTopFront,
     4,
     {{-17.8571f, 310, -29.52f}, {17.8571f, 525, -9.52007f}},
     0},
    {"DrawKorvanHullTopRear",
     DrawKorvanHullTopRear,
     10,
     {{-23.2143f, 15, -44.5527f}, {23.2143f, 185, -39.548f}},
     0},
    {"DrawKorvanHullBottom",
     DrawKorvanHullBottom,
     30,
     {{-23.2143f, 15, 13.5784f}, {23.2143f, 525, 43.0289f}},
     0},
    {"DrawKorvanHullRear", DrawKorvanHullRear, 7, {{-25, 15, -39.548f}, {25, 15, 28.0149f}}, 0},
};

// The quoted wing extents come from stored data within 0.001 of the section
// table, so they are met to that.
const PartRow wingRows[] = {
    {"DrawKorvanLowerLeftWingOuter",
     DrawKorvanLowerLeftWingOuter,
     8,
     {{20.7131f, 52.5223f, 26.4994f}, {234.55f, 153.519f, 51.9098f}},
     0.001},
    {"DrawKorvanLowerLeftWingInner",
     DrawKorvanLowerLeftWingInner,
     8,
     {{23.7319f, 52.5223f, 9.37906f}, {235.418f, 153.519f, 46.9857f}},
     0.001},
    {"DrawKorvanUpperLeftWingInner",
     DrawKorvanUpperLeftWingInner,
     8,
     {{23.7319f, 52.5229f, -46.9857f}, {235.418f, 153.519f, -9.37905f}},
     0.001},
    {"DrawKorvanUpperLeftWingOuter",
     DrawKorvanUpperLeftWingOuter,
     8,
     {{20.7131f, 52.5229f, -51.9097f}, {234.55f, 153.519f, -26.4994f}},
     0.001},
    {"DrawKorvanLowerRightWingOuter",
     DrawKorvanLowerRightWingOuter,
     8,
     {{-234.686f, 52.5228f, 26.4994f}, {-20.7131f, 153.519f, 51.1377f}},
     0.001},
    {"DrawKorvanLowerRightWingInner",
     DrawKorvanLowerRightWingInner,
     8,
     {{-235.554f, 52.5228f, 9.15142f}, {-23.772f, 153.519f, 46.2136f}},
     0.001},
    {"DrawKorvanUpperRightWingInner",
     DrawKorvanUpperRightWingInner,
     8,
     {{-235.554f, 52.5222f, -46.2136f}, {-23.772f, 153.518f, -9.15141f}},
     0.001},
    {"DrawKorvanUpperRightWingOuter",
     DrawKorvanUpperRightWingOuter,
     8,
     {{-234.686f, 52.5222f, -51.1377f}, {-20.7131f, 153.518f, -26.4994f}},
     0.001},
    {"DrawKorvanAllWingEdges",
     DrawKorvanAllWingEdges,
     72,
     {{-235.554f, 52.5222f, -51.9097f}, {235.418f, 153.519f, 51.9098f}},
     0.001},
};

void CheckRow(const PartRow& row) {
    // SCOPED_TRACE tags every failure below with the part's name, since one test loops over many
    // rows.
    SCOPED_TRACE(row.name);
    MeshPart part = row.build();
    MeshCheck check;
    check.name = row.name;
    // Corner groups are supplied only for the side panels, the only parts with split chine
    // corners.
    if (std::string(row.name).find("HullSide") != std::string::npos)
        check.cornerGroups = SideCornerGroups(part);
    // Four edge triangles have a corner whose normal leans behind them.
    check.farSideTriangles = std::string(row.name) == "DrawKorvanAllWingEdges" ? 4 : 0;
    // Each fault string becomes a non-fatal failure, so every fault is reported rather than only
    // the first.
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;

    std::set<Point> points = DistinctPoints(part);
    EXPECT_EQ(points.size(), row.points);
    // The extent starts at ±infinity and narrows over the points. A part with no points keeps
    // infinite bounds and fails every axis.
    Extent e = {{INFINITY, INFINITY, INFINITY}, {-INFINITY, -INFINITY, -INFINITY}};
    for (const Point& p : points)
        for (int i = 0; i < 3; ++i) {
            e.lo[i] = std::fmin(e.lo[i], p[i]);
            e.hi[i] = std::fmax(e.hi[i], p[i]);
        }
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(e.lo[i], row.extent.lo[i], row.extentTolerance) << "axis " << i;
        EXPECT_NEAR(e.hi[i], row.extent.hi[i], row.extentTolerance) << "axis " << i;
    }
}

TEST(KorvanHull, PanelsKeepTheDataRulesCountsAndExtents) {
    for (const PartRow& row : hullRows)
        CheckRow(row);
}

TEST(KorvanHull, OneDrawnPanelSendsItsMaterialAndElevenCallsPerTriangle) {
    // Reset clears the recorded calls, so the counts below cover this one routine only.
    fakegl::Reset();
    DrawKorvanHullSideLeft();
    // The side has 18 quads, or 36 triangles. At 11 calls each, plus 4 others, that is 4 + 396 =
    // 400 calls.
    EXPECT_EQ(fakegl::Calls().size(), 4u + 11u * 36u);
    EXPECT_EQ(fakegl::Count("glBegin"), 36u);
    // Three texture coordinates per triangle gives 36 × 3 = 108.
    EXPECT_EQ(fakegl::Count("glTexCoord2f"), 108u);
    EXPECT_TRUE(fakegl::Problems().empty());
}

// Each panel sends its triangles in their stored order, every corner
// exactly a station point.
TEST(KorvanHull, EveryTriangleIsItsStationPointsInStoredOrder) {
    // Builds an expected label in the same format TriangleLabel produces.
    auto tri = [](const std::string& a, int i, const std::string& b, int j, const std::string& c,
                  int k) {
        return a + std::to_string(i) + " " + b + std::to_string(j) + " " + c + std::to_string(k);
    };
    enum Quad { lower, upper };
    struct Step {
        int bay;
        Quad quad;
    };
    // Nine bays of two quads give 18 steps. Bay 6's upper quad comes out of sequence, after bay
    // 8's lower quad.
    const Step leftOrder[18] = {{0, lower}, {0, upper}, {1, lower}, {1, upper}, {2, lower},
                                {2, upper}, {3, lower}, {3, upper}, {4, lower}, {4, upper},
                                {5, lower}, {5, upper}, {6, lower}, {7, lower}, {7, upper},
                                {8, lower}, {6, upper}, {8, upper}};
    // The right side sends its upper quad first in bays 0–5, the reverse of the left side, while
    // bays 6–8 follow the left side's order.
    const Step rightOrder[18] = {{0, upper}, {0, lower}, {1, upper}, {1, lower}, {2, upper},
                                 {2, lower}, {3, upper}, {3, lower}, {4, upper}, {4, lower},
                                 {5, upper}, {5, lower}, {6, lower}, {7, upper}, {7, lower},
                                 {8, lower}, {6, upper}, {8, upper}};
    std::vector<std::string> left, right, bottom, topRear, topFront;
    for (const Step& st : leftOrder) {
        int i = st.bay;
        if (st.quad == lower) {
            // A lower quad splits into (B_i, C_i, C_{i+1}) and (B_i, C_{i+1}, B_{i+1}); the upper
            // quad below uses the same split with C and T.
            left.push_back(tri("BL", i, "CL", i, "CL", i + 1));
            left.push_back(tri("BL", i, "CL", i + 1, "BL", i + 1));
        } else {
            left.push_back(tri("CL", i, "TL", i, "TL", i + 1));
            left.push_back(tri("CL", i, "TL", i + 1, "CL", i + 1));
        }
    }
    for (const Step& st : rightOrder) {
        int i = st.bay;
        if (st.quad == upper) {
            right.push_back(tri("TR", i, "CR", i, "CR", i + 1));
            right.push_back(tri("TR", i, "CR", i + 1, "TR", i + 1));
        } else {
            right.push_back(tri("CR", i, "BR", i, "BR", i + 1));
            right.push_back(tri("CR", i, "BR", i + 1, "CR", i + 1));
        }
    }
    // Each bay of the bottom sends the right half, BR to keel, before the left half, keel to BL.
    // That gives 9 × 4 = 36 triangles.
    for (int i = 0; i < 9; ++i) {
        bottom.push_back(tri("BR", i, "K", i, "K", i + 1));
        bottom.push_back(tri("BR", i, "K", i + 1, "BR", i + 1));
        bottom.push_back(tri("K", i, "BL", i, "BL", i + 1));
        bottom.push_back(tri("K", i, "BL", i + 1, "K", i + 1));
    }
    for (int i = 0; i < 4; ++i) {
        topRear.push_back(tri("TL", i, "TR", i, "TR", i + 1));
        topRear.push_back(tri("TL", i, "TR", i + 1, "TL", i + 1));
    }
    topFront = {"TL8 TR8 TR9", "TL8 TR9 TL9"};
    // The rear panel closes station 0 with five triangles over its seven points.
    const std::vector<std::string> rear = {"TR0 TL0 CL0", "CR0 TR0 CL0", "CR0 CL0 BL0",
                                           "CR0 BL0 K0", "BR0 CR0 K0"};
    const std::pair<Builder, std::vector<std::string>> panels[] = {
        {DrawKorvanHullSideLeft, left},     {DrawKorvanHullSideRight, right},
        {DrawKorvanHullBottom, bottom},     {DrawKorvanHullTopRear, topRear},
        {DrawKorvanHullTopFront, topFront}, {DrawKorvanHullRear, rear},
    };
    for (const auto& panel : panels) {
        MeshPart part = panel.first();
        std::vector<std::string> got;
        for (size_t t = 0; t < TriangleCount(part); ++t)
            got.push_back(TriangleLabel(part, t));
        // Comparing the vectors checks both the triangle count and the exact order.
        EXPECT_EQ(got, panel.second);
    }
}

TEST(KorvanHull, NormalsFaceOutOfTheHull) {
    struct Facing {
        Builder build;
        int axis;
        int sign;
    };
    // Each panel names one axis and a sign. Every vertex normal's component on that axis, times
    // the sign, must exceed 0.2; for example, every left-side normal must have x > 0.2.
    const Facing facings[] = {
        {DrawKorvanHullSideLeft, 0, 1},  {DrawKorvanHullSideRight, 0, -1},
        {DrawKorvanHullBottom, 2, 1},    {DrawKorvanHullTopRear, 2, -1},
        {DrawKorvanHullTopFront, 2, -1}, {DrawKorvanHullRear, 1, -1},
    };
    for (const Facing& f : facings) {
        MeshPart part = f.build();
        for (size_t k = 0; k < part.vertices.size(); ++k)
            EXPECT_GT(part.vertices[k].normal[f.axis] * f.sign, 0.2f) << "corner " << k;
    }
}

TEST(KorvanHull, QuotedNormalsFollowTheSmoothingRule) {
    // LowerQuad skips any triangle with a top corner, and UpperQuad keeps only those. 'T' can
    // appear in a label only as its first letter.
    enum Which { Any, LowerQuad, UpperQuad };
    struct Quoted {
        Builder build;
        const char* label; // null: every corner
        Which which;
        double normal[3];
    };
    const Quoted quoted[] = {
        {DrawKorvanHullSideLeft, "CL0", Any, {0.982211, -0.18334, -0.0405892}},
        {DrawKorvanHullSideRight, "CR0", Any, {-0.976386, -0.183838, 0.113464}},
        {DrawKorvanHullSideLeft, "CL5", LowerQuad, {0.928155, 0.0797232, 0.363554}},
        {DrawKorvanHullSideLeft, "CL5", UpperQuad, {0.918046, 0.274771, -0.285819}},
        {DrawKorvanHullSideRight, "CR9", LowerQuad, {-0.91278, 0.0402736, 0.40646}},
        {DrawKorvanHullSideRight, "CR9", UpperQuad, {-0.964322, 0.0531915, -0.259334}},
        {DrawKorvanHullTopRear, "TL0", Any, {0, -0.248241, -0.968698}},
        {DrawKorvanHullTopRear, "TR0", Any, {0, -0.248241, -0.968698}},
        {DrawKorvanHullTopFront, nullptr, Any, {0, 0.0926233, -0.995701}},
        {DrawKorvanHullRear, nullptr, Any, {0, -1, 0}},
    };
    for (const Quoted& q : quoted) {
        MeshPart part = q.build();
        // Counts the corners checked, so that a filter matching nothing fails instead of passing
        // with no checks.
        size_t matched = 0;
        for (size_t t = 0; t < TriangleCount(part); ++t) {
            std::string corners = TriangleLabel(part, t);
            bool upper = corners.find('T') != std::string::npos;
            if ((q.which == UpperQuad && !upper) || (q.which == LowerQuad && upper))
                continue;
            for (int c = 0; c < 3; ++c) {
                const MeshVertex& v = part.vertices[t * 3 + c];
                // A null label matches every corner of the part.
                if (q.label && HullLabel(v.position) != q.label)
                    continue;
                ++matched;
                ExpectNear3(v.normal, q.normal, 0.00003, q.label ? q.label : "every corner");
            }
        }
        EXPECT_GT(matched, 0u) << (q.label ? q.label : "every corner");
    }
}

TEST(KorvanHull, ChineSplitsOnlyWhereTheSideBreaks) {
    // Station 9's chine keeps one normal on the left but two on the right.
    struct Chine {
        Builder build;
        const char* label;
        size_t normals;
    };
    const Chine chines[] = {
        {DrawKorvanHullSideLeft, "CL4", 1},  {DrawKorvanHullSideLeft, "CL5", 2},
        {DrawKorvanHullSideLeft, "CL6", 2},  {DrawKorvanHullSideLeft, "CL7", 1},
        {DrawKorvanHullSideLeft, "CL9", 1},  {DrawKorvanHullSideRight, "CR5", 2},
        {DrawKorvanHullSideRight, "CR6", 2}, {DrawKorvanHullSideRight, "CR8", 1},
        {DrawKorvanHullSideRight, "CR9", 2},
    };
    for (const Chine& chine : chines) {
        MeshPart part = chine.build();
        // The number of distinct normals found at one chine point across all its triangles: 1
        // means the point is smoothed, 2 means it is split.
        std::set<Point> normals;
        for (const MeshVertex& v : part.vertices)
            if (HullLabel(v.position) == chine.label)
                normals.insert({v.normal[0], v.normal[1], v.normal[2]});
        EXPECT_EQ(normals.size(), chine.normals) << chine.label;
    }
    // The top rear panel's triangulation meets its two corners at station 3
    // differently, so they differ.
    MeshPart top = Builder(DrawKorvanHullTopRear)();
    // These point into top.vertices, which lives to the end of the test. If a label occurs more
    // than once, the last vertex found wins.
    const float *left = nullptr, *right = nullptr;
    for (const MeshVertex& v : top.vertices) {
        if (HullLabel(v.position) == "TL3")
            left = v.normal;
        if (HullLabel(v.position) == "TR3")
            right = v.normal;
    }
    ASSERT_TRUE(left && right);
    // Only the y component is compared.
    EXPECT_GT(std::fabs(left[1] - right[1]), 1e-4f);
}

TEST(KorvanHull, TexturesSpanEachPanelsOwnBox) {
    struct Projection {
        Builder build;
        std::function<void(const float p[3], double st[2])> project;
    };
    const Projection projections[] = {
        {DrawKorvanHullSideLeft,
         [](const float p[3], double st[2]) {
             // On the sides, s runs from 0 at y 15 to 1 at y 525; for example, y 270 gives 0.5. t
             // runs from 0 at the top z −44.5527 down to −1 at z 36.2918.
             st[0] = (p[1] - 15) / (525.0 - 15);
             st[1] = -(p[2] + 44.5527) / (36.2918 + 44.5527);
         }},
        {DrawKorvanHullSideRight,
         [](const float p[3], double st[2]) {
             st[0] = (p[1] - 15) / (525.0 - 15);
             st[1] = -(p[2] + 44.5527) / (36.2918 + 44.5527);
         }},
        {DrawKorvanHullBottom,
         [](const float p[3], double st[2]) {
             // On the bottom, s is 0 at x 23.2143 and 1 at x −23.2143. t is 0 at y 15 and −1 at y
             // 525.
             st[0] = (23.2143 - p[0]) / (2 * 23.2143);
             st[1] = -(p[1] - 15) / (525.0 - 15);
         }},
        {DrawKorvanHullTopRear,
         [](const float p[3], double st[2]) {
             st[0] = (23.2143 - p[0]) / (2 * 23.2143);
             // On the top rear, t runs from −1 at y 15 to 0 at y 185.
             st[1] = (p[1] - 185) / (185.0 - 15);
         }},
        {DrawKorvanHullTopFront,
         [](const float p[3], double st[2]) {
             // The top front uses station 8's half-width, so the narrower nose fits inside the
             // range: (17.8571 − 10.7143) / 35.7142 = 0.2. That is the value the check below
             // expects.
             st[0] = (17.8571 - p[0]) / (2 * 17.8571);
             st[1] = (p[1] - 525) / (525.0 - 310);
         }},
        {DrawKorvanHullRear,
         [](const float p[3], double st[2]) {
             // On the rear, s spans x ±25 and t spans station 0's z range, from top to keel.
             st[0] = (25 - p[0]) / 50.0;
             st[1] = -(p[2] + 39.548) / (28.0149 + 39.548);
         }},
    };
    for (const Projection& pr : projections) {
        MeshPart part = pr.build();
        for (const MeshVertex& v : part.vertices) {
            double st[2];
            pr.project(v.position, st);
            EXPECT_NEAR(v.texCoord[0], st[0], 2e-6) << HullLabel(v.position);
            EXPECT_NEAR(v.texCoord[1], st[1], 2e-6) << HullLabel(v.position);
        }
    }
    // The top front panel narrows: its front edge takes s from 0.2 to 0.8.
    for (const MeshVertex& v : Builder(DrawKorvanHullTopFront)().vertices)
        if (v.position[1] == 525) {
            // |s − 0.5| = 0.3 means s is 0.2 on one side of the nose and 0.8 on the other.
            EXPECT_NEAR(std::fabs(v.texCoord[0] - 0.5), 0.3, 2e-6);
        }
    // Both sides carry the same coordinates at mirrored points.
    std::map<Point, std::array<float, 2>> left;
    for (const MeshVertex& v : Builder(DrawKorvanHullSideLeft)().vertices)
        left[PositionOf(v)] = {v.texCoord[0], v.texCoord[1]};
    for (const MeshVertex& v : Builder(DrawKorvanHullSideRight)().vertices) {
        // The mirror is found by negating x exactly. A right point with no exact left counterpart
        // stops the test here.
        auto mirror = left.find({-v.position[0], v.position[1], v.position[2]});
        ASSERT_NE(mirror, left.end());
        EXPECT_EQ(mirror->second[0], v.texCoord[0]);
        EXPECT_EQ(mirror->second[1], v.texCoord[1]);
    }
}

TEST(KorvanHull, PanelsMeetAtTheSamePoints) {
    std::set<Point> sides = DistinctPoints(Builder(DrawKorvanHullSideLeft)());
    for (const Point& p : DistinctPoints(Builder(DrawKorvanHullSideRight)()))
        sides.insert(p);
    // 30 + 30 = 60, so no point belongs to both sides.
    EXPECT_EQ(sides.size(), 60u); // the two sides share nothing
    std::set<Point> bottom = DistinctPoints(Builder(DrawKorvanHullBottom)());
    // Top and bottom corners, and station 0 but its keel, are side points.
    for (Builder build :
         {DrawKorvanHullTopRear, DrawKorvanHullTopFront, DrawKorvanHullBottom, DrawKorvanHullRear})
        for (const Point& p : DistinctPoints(build())) {
            // Keel points are checked against the bottom, because the side panels carry no keel.
            if (HullLabel(p.data())[0] == 'K') {
                EXPECT_EQ(bottom.count(p), 1u) << "keel " << HullLabel(p.data());
            } else {
                EXPECT_EQ(sides.count(p), 1u) << HullLabel(p.data());
            }
        }
    // The keel lies on the centre line to within one millionth.
    for (const Point& p : bottom)
        if (HullLabel(p.data())[0] == 'K') {
            // The stored keel x values are all below 1e-6 in size; the largest is about 8.9e-7.
            EXPECT_LT(std::fabs(p[0]), 1e-6f);
        }
    // The cockpit well runs along the open deck's top corners (stations 4
    // to 8), and the nose plate closes the front end on station 9's points,
    // the keel on the centre line: no gap where they meet the panels.
    std::set<Point> hull = sides;
    hull.insert(bottom.begin(), bottom.end());
    for (const Point& p : DistinctPoints(
             korvan_checks::AsMeshPart(korvan_checks::Sent(DrawKorvanIntakesAndCockpitWell))))
        if (p[1] >= 185 && p[1] <= 310 && p[2] < -19) {
            std::string label = HullLabel(p.data());
            EXPECT_EQ(label[0], 'T') << "well point at y " << p[1];
            EXPECT_EQ(hull.count(p), 1u) << label;
        }
    size_t plate = 0;
    for (const Point& p : DistinctPoints(Builder(DrawKorvanCanopyHoopAndNosePlate)()))
        if (p[1] == 525) {
            ++plate;
            Point onHull = p;
            // The plate sends its centre point at x 0, while the keel is stored at a tiny nonzero
            // x. The point is swapped so the exact lookup can succeed.
            if (p[0] == 0)
                onHull[0] = stations[9][6]; // the keel's stored x
            EXPECT_EQ(hull.count(onHull), 1u) << "plate point " << p[0] << ", " << p[2];
            // The label's last character must be 9. An unmatched point would label as "?" and fail
            // here too.
            EXPECT_EQ(HullLabel(onHull.data()).substr(HullLabel(onHull.data()).size() - 1), "9");
        }
    // Seven plate points, the same number as the points on station 9.
    EXPECT_EQ(plate, 7u);
}

// ---------------------------------------------------------------- wings

// Names a wing point "A:uf0", "B:da8": beam, corner and section, to within
// 0.001 of the table (beam B mirrors A in z = 0, its upper corners being
// A's lower ones).
std::string WingLabel(const float p[3]) {
    // The search runs beam A first, then sections 0–8, then lower before upper, then aft before
    // fore. The first table point within 0.001 on every axis wins, out of 2 × 9 × 2 × 2 = 72
    // candidates.
    for (int beam = 0; beam < 2; ++beam)
        for (int k = 0; k < 9; ++k)
            for (int upper = 0; upper < 2; ++upper)
                for (int fore = 0; fore < 2; ++fore) {
                    double q[3];
                    // Reads the table point for this beam, corner and section into q.
                    korvan_checks::WingPoint(beam ? 'B' : 'A', upper, fore, k, q);
                    if (std::fabs(p[0] - q[0]) < 0.001 && std::fabs(p[1] - q[1]) < 0.001 &&
                        std::fabs(p[2] - q[2]) < 0.001)
                        return std::string(beam ? "B:" : "A:") + (upper ? "u" : "d") +
                               (fore ? "f" : "a") + std::to_string(k);
                }
    return "?";
}

// Builds a triangle's label string in the same format as TriangleLabel, using wing labels.
std::string WingTriangle(const MeshPart& part, size_t t) {
    std::string s;
    for (int c = 0; c < 3; ++c)
        s += (c ? " " : "") + WingLabel(part.vertices[t * 3 + c].position);
    return s;
}

TEST(KorvanWings, PartsKeepTheDataRulesCountsAndExtents) {
    for (const PartRow& row : wingRows)
        CheckRow(row);
    for (const PartRow& row : wingRows)
        for (const MeshVertex& v : row.build().vertices)
            EXPECT_NE(WingLabel(v.position), "?") << row.name << " point off the table";
}

struct Face {
    Builder build;
    char beam;
    bool left;
    bool upperSurface;
    bool wing1;
    // upperSurface chooses the corner pattern and the sign of the normals, and wing1 reverses the
    // direction of s. h is measured at the four sections in span order.
    double h[4]; // height above the wing's turned plane, root to tip
};

const Face faces[] = {
    {DrawKorvanUpperLeftWingOuter, 'A', true, true, true, {22.5, 22.5, 10.392, 10.392}},
    {DrawKorvanUpperLeftWingInner, 'A', true, false, false, {5.1156, 5.1954, 5.2323, 5.392}},
    {DrawKorvanLowerRightWingInner, 'A', false, true, false, {4.8844, 4.8046, 4.7678, 4.608}},
    {DrawKorvanLowerRightWingOuter, 'A', false, false, true, {22.5, 22.5, 9.608, 9.608}},
    {DrawKorvanLowerLeftWingInner, 'B', true, true, false, {5.1156, 5.1954, 5.2323, 5.392}},
    {DrawKorvanLowerLeftWingOuter, 'B', true, false, false, {22.5, 22.5, 10.392, 10.392}},
    {DrawKorvanUpperRightWingOuter, 'B', false, true, false, {22.5, 22.5, 9.608, 9.608}},
    {DrawKorvanUpperRightWingInner, 'B', false, false, false, {4.8844, 4.8046, 4.7678, 4.608}},
};

TEST(KorvanWings, FacesAreTheirBeamsSurfacesInQuadOrder) {
    for (const Face& f : faces) {
        MeshPart part = f.build();
        // Three quads over four sections.
        ASSERT_EQ(TriangleCount(part), 6u);
        // Left faces start at the tip (section 0), right faces at the root (5).
        std::string beam = std::string(1, f.beam) + ":";
        // An upper surface pairs uf with ua, and a lower one pairs da with df. For example, a left
        // upper face's quad 0 is "A:uf0 A:ua0 A:ua1" followed by "A:uf0 A:ua1 A:uf1".
        std::string p = f.upperSurface ? "uf" : "da", q = f.upperSurface ? "ua" : "df";
        for (int quad = 0; quad < 3; ++quad) {
            std::string k = std::to_string((f.left ? 0 : 5) + quad);
            std::string k1 = std::to_string((f.left ? 0 : 5) + quad + 1);
            EXPECT_EQ(WingTriangle(part, quad * 2),
                      beam + p + k + " " + beam + q + k + " " + beam + q + k1);
            EXPECT_EQ(WingTriangle(part, quad * 2 + 1),
                      beam + p + k + " " + beam + q + k1 + " " + beam + p + k1);
        }
        // Upper surfaces face -z, lower ones +z.
        for (const MeshVertex& v : part.vertices)
            EXPECT_LT(v.normal[2] * (f.upperSurface ? 1 : -1), -0.9f);
    }
}

TEST(KorvanWings, SectionsSitOnTheWingsTurnedFrame) {
    // Rotates by 10°: x' = |x|cos + |z|sin is the span and h = |z|cos − |x|sin is the height. The
    // absolute values fold all four wing quadrants onto one.
    const double c = std::cos(10 * M_PI / 180), s = std::sin(10 * M_PI / 180);
    const double spans[4] = {25, 90, 120, 240};
    for (const Face& f : faces) {
        MeshPart part = f.build();
        // The fore and aft points of a section must give the same x' key. If they did not, the
        // size check below would fail.
        std::map<double, double> heightAt; // x' -> h
        for (const MeshVertex& v : part.vertices) {
            double ax = std::fabs(v.position[0]), az = std::fabs(v.position[2]);
            heightAt[ax * c + az * s] = az * c - ax * s;
        }
        ASSERT_EQ(heightAt.size(), 4u);
        int i = 0;
        // std::map iterates keys in ascending order, so i follows spans 25, 90, 120 and 240.
        for (const auto& section : heightAt) {
            EXPECT_NEAR(section.first, spans[i], 0.001);
            EXPECT_NEAR(section.second, f.h[i], 0.001) << "section " << i;
            ++i;
        }
    }
}

TEST(KorvanWings, FaceTexturesSpanTheFace) {
    for (const Face& f : faces) {
        MeshPart part = f.build();
        // tip starts at 0 because every |x| is non-negative.
        float minY = INFINITY, maxY = -INFINITY, root = INFINITY, tip = 0;
        for (const MeshVertex& v : part.vertices) {
            minY = std::fmin(minY, v.position[1]);
            maxY = std::fmax(maxY, v.position[1]);
            root = std::fmin(root, std::fabs(v.position[0]));
            tip = std::fmax(tip, std::fabs(v.position[0]));
        }
        for (const MeshVertex& v : part.vertices) {
            double along = (std::fabs(v.position[0]) - root) / ((double)tip - root);
            // wing1 faces run s from 1 at the root to 0 at the tip; other faces run it from 0 to
            // 1.
            EXPECT_NEAR(v.texCoord[0], f.wing1 ? 1 - along : along, 2e-6);
            // t is 0 at the leading edge, maxY, and −1 at the trailing edge, minY.
            EXPECT_NEAR(v.texCoord[1], (v.position[1] - maxY) / ((double)maxY - minY), 2e-6);
            if (v.position[1] == maxY) {
                EXPECT_EQ(v.texCoord[1], 0.0f); // the tip's leading corner
            }
            if (v.position[1] == minY) {
                EXPECT_EQ(v.texCoord[1], -1.0f); // the trailing edge
            }
        }
    }
    // Quoted values along the left outer faces, root outward, and across
    // the chord. The quoted s come from points within 0.001 of the table,
    // which moves s by up to 0.001 / 213.8 along these spans.
    struct Quoted {
        Builder build;
        float x;
        float s;
    };
    // At each x the lower and upper s sum to about 1, for example 0.299353 + 0.700646, because of
    // wing1's reversal.
    const Quoted quoted[] = {
        {DrawKorvanLowerLeftWingOuter, 84.7258f, 0.299353f},
        {DrawKorvanLowerLeftWingOuter, 116.373f, 0.447347f},
        {DrawKorvanUpperLeftWingOuter, 84.7258f, 0.700646f},
        {DrawKorvanUpperLeftWingOuter, 116.373f, 0.552652f},
    };
    for (const Quoted& q : quoted) {
        size_t found = 0;
        for (const MeshVertex& v : q.build().vertices)
            if (std::fabs(v.position[0] - q.x) < 0.001f) {
                EXPECT_NEAR(v.texCoord[0], q.s, 5e-6) << "x " << q.x;
                ++found;
            }
        EXPECT_GT(found, 0u);
    }
    for (const MeshVertex& v : Builder(DrawKorvanUpperLeftWingOuter)().vertices) {
        // These are exact float comparisons against stored y values, so a point that differs
        // slightly is simply not checked.
        if (v.position[1] == 82.523f) {
            EXPECT_NEAR(v.texCoord[1], -0.702958, 1e-6);
        }
        if (v.position[1] == 148.519f) {
            EXPECT_NEAR(v.texCoord[1], -0.0495, 0.0001);
        }
    }
}

TEST(KorvanWings, QuotedNormals) {
    struct Quoted {
        Builder build;
        const char* labels;
        double normal[3];
        double tolerance;
    };
    // The short tip edge feels the 0.001 by which quoted points may leave
    // the table more than the broad faces do.
    const Quoted quoted[] = {
        {DrawKorvanUpperLeftWingOuter, "A:uf0 A:ua0 A:uf3 A:ua3", {-0.173648, 0, -0.984808}, 2e-6},
        {DrawKorvanUpperLeftWingOuter, "A:uf1 A:ua2", {0.08182, 0, -0.996647}, 2e-6},
        {DrawKorvanUpperLeftWingOuter, "A:ua1 A:uf2", {-0.0473507, 0, -0.998878}, 2e-6},
        {DrawKorvanLowerLeftWingOuter, "B:df3 B:da3", {-0.173648, 0, 0.984808}, 2e-6},
        {DrawKorvanAllWingEdges, "A:uf0 A:df0", {0.681714, 0.721677, -0.120202}, 5e-5},
    };
    for (const Quoted& q : quoted) {
        MeshPart part = q.build();
        // The labels are padded with spaces, so each found label must match a whole entry of the
        // list.
        std::string labels = std::string(" ") + q.labels + " ";
        size_t found = 0;
        for (const MeshVertex& v : part.vertices)
            if (labels.find(" " + WingLabel(v.position) + " ") != std::string::npos) {
                ExpectNear3(v.normal, q.normal, q.tolerance, WingLabel(v.position));
                ++found;
            }
        EXPECT_GT(found, 0u) << q.labels;
    }
}

TEST(KorvanWings, EdgesRunEndFirstThenSidesThenEnd) {
    MeshPart edges = Builder(DrawKorvanAllWingEdges)();
    // Two beams of 44 triangles each, with beam B starting at triangle 44. Section intervals 3–4
    // and 4–5 carry all four sides, 8 triangles each, while the picked earlier intervals carry two
    // sides.
    ASSERT_EQ(TriangleCount(edges), 88u);
    struct Pick {
        size_t triangle;
        const char* corners;
    };
    const Pick picks[] = {
        {0, "A:df0 A:da0 A:ua0"},  {1, "A:df0 A:ua0 A:uf0"},
        {2, "A:df0 A:uf0 A:uf1"},  // S0-S1 leading side
        {4, "A:ua0 A:da0 A:da1"},  // S0-S1 trailing side
        {14, "A:df3 A:uf3 A:uf4"}, // S3-S4: leading, upper, trailing, lower
        {16, "A:uf3 A:ua3 A:ua4"}, {18, "A:ua3 A:da3 A:da4"},
        {20, "A:da3 A:df3 A:df4"}, {22, "A:df4 A:uf4 A:uf5"},
        {29, "A:da4 A:df5 A:da5"}, {42, "A:ua8 A:da8 A:df8"},
        {43, "A:uf8 A:ua8 A:df8"}, {44, "B:df0 B:da0 B:ua0"},
        {87, "B:uf8 B:ua8 B:df8"},
    };
    for (const Pick& pick : picks)
        EXPECT_EQ(WingTriangle(edges, pick.triangle), pick.corners) << pick.triangle;
    // The braces cross the centre line as each other's mirror images.
    const std::pair<const char*, Point> centre[] = {
        {"A:uf4", {-1.52947f, 113.519f, -8.67407f}},
        {"A:df4", {1.50938f, 113.519f, 8.56018f}},
        {"B:uf4", {1.50938f, 113.519f, -8.56018f}},
        {"B:df4", {-1.52947f, 113.519f, 8.67407f}},
    };
    for (const auto& c : centre) {
        size_t found = 0;
        for (const MeshVertex& v : edges.vertices)
            if (WingLabel(v.position) == c.first) {
                EXPECT_EQ(PositionOf(v), c.second) << c.first;
                ++found;
            }
        EXPECT_GT(found, 0u) << c.first;
    }
}

TEST(KorvanWings, UpperWingsMirrorTheLowerOnes) {
    const std::pair<Builder, Builder> pairs[] = {
        {DrawKorvanUpperLeftWingOuter, DrawKorvanLowerLeftWingOuter},
        {DrawKorvanUpperLeftWingInner, DrawKorvanLowerLeftWingInner},
        {DrawKorvanUpperRightWingOuter, DrawKorvanLowerRightWingOuter},
        {DrawKorvanUpperRightWingInner, DrawKorvanLowerRightWingInner},
    };
    for (const auto& pair : pairs) {
        std::set<Point> mirrored;
        for (Point p : DistinctPoints(pair.first())) {
            // Negating z maps an upper wing onto its lower partner.
            p[2] = -p[2];
            mirrored.insert(p);
        }
        std::set<Point> lower = DistinctPoints(pair.second());
        ASSERT_EQ(mirrored.size(), lower.size());
        // Both sets are walked in sorted order and compared point by point within 0.001.
        for (auto a = mirrored.begin(), b = lower.begin(); a != mirrored.end(); ++a, ++b)
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR((*a)[i], (*b)[i], 0.001);
    }
    // The right wings are not the left ones mirrored: their outer stretch
    // lies lower.
    float leftTip = 0, rightTip = 0;
    for (const MeshVertex& v : Builder(DrawKorvanUpperLeftWingOuter)().vertices)
        leftTip = std::fmax(leftTip, -v.position[2]);
    for (const MeshVertex& v : Builder(DrawKorvanUpperRightWingOuter)().vertices)
        rightTip = std::fmax(rightTip, -v.position[2]);
    // The faces table puts the left outer tip at h 10.392 and the right at 9.608, a difference of
    // 0.784, which is above the 0.7 required here.
    EXPECT_GT(leftTip - rightTip, 0.7f);
}

} // namespace
