/*
 * Tests the mesh kit's drawing, six-digit rounding and normal smoothing, and the mesh checker,
 * against a fake that records GL calls. Shapes start as raw triangles and are smoothed into a
 * MeshPart. Each part is then either drawn, with fakegl reset first so its records hold only that
 * draw, or passed to CheckMeshPart. CheckMeshPart must return no faults for a sound part and at
 * least one once a rule is broken. The octahedron and the fold are the shared shapes, and the
 * fold's three seam points are where smoothing groups are exercised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "models/meshkit.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"

namespace {

// A closed octahedron, counter-clockwise from outside, one smoothing group:
// every corner normal is the unit radius of its point.
MeshPart Octahedron() {
    // Shininess 15, specular (0.2, 0.3, 0.4) and colour (0.9, 0.8, 0.7); the first test reads
    // these back from the material calls.
    MeshPart part = MeshHeader(15, 0.2f, 0.3f, 0.4f, true, 0.9f, 0.8f, 0.7f);
    std::vector<RawTriangle> raw;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sz = -1; sz <= 1; sz += 2) {
                // Zero-initialized, so each corner lies on one axis and its texture coordinates
                // stay 0.
                RawTriangle t = {};
                t.p[0][0] = sx;
                t.p[1][1] = sy;
                t.p[2][2] = sz;
                // Corner order (x, y, z) faces outward only when the sign product is positive: for
                // (1,1,1) the edges (-1,1,0) and (-1,0,1) cross to (1,1,1). For the four faces
                // with a negative product, swapping two corners restores the counter-clockwise
                // order.
                if (sx * sy * sz < 0)
                    std::swap(t.p[1], t.p[2]);
                raw.push_back(t);
            }
    // All eight triangles form one group, so the four faces around each axis point are expected to
    // blend to that point's own direction.
    AppendSmoothed(part, raw);
    return part;
}

TEST(MeshPart, SendsMaterialThenOneBeginEndPerTriangle) {
    MeshPart part = Octahedron();
    fakegl::Reset();
    DrawMeshPart(part);
    const auto& calls = fakegl::Calls();
    // Four material calls, then 11 per triangle: glBegin, three corners of normal, texture
    // coordinate and vertex, then glEnd.
    ASSERT_EQ(calls.size(), 4u + 8u * 11u);
    EXPECT_EQ(calls[0].name, "glColorMaterial");
    EXPECT_EQ(calls[0].args, (std::vector<double>{GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE}));
    EXPECT_EQ(calls[1].name, "glMaterialf");
    EXPECT_EQ(calls[1].args, (std::vector<double>{GL_FRONT_AND_BACK, GL_SHININESS, 15}));
    EXPECT_EQ(calls[2].name, "glMaterialfv");
    EXPECT_EQ(calls[2].args,
              (std::vector<double>{GL_FRONT_AND_BACK, GL_SPECULAR, 0.2f, 0.3f, 0.4f, 1}));
    EXPECT_EQ(calls[3].name, "glColor3f");
    const char* corner[] = {"glNormal3f", "glTexCoord2f", "glVertex3f"};
    for (size_t t = 0; t < 8; ++t) {
        // Triangle t's calls start at 4 + 11t; for example, the third triangle (t = 2) starts at
        // 26.
        size_t base = 4 + t * 11;
        EXPECT_EQ(calls[base].name, "glBegin");
        EXPECT_EQ(calls[base].args[0], GL_TRIANGLES);
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(calls[base + 1 + c * 3 + k].name, corner[k]);
        EXPECT_EQ(calls[base + 10].name, "glEnd");
    }
    EXPECT_TRUE(fakegl::Problems().empty());
}

TEST(MeshPart, WithoutColourOrTexCoordsSendsNeither) {
    // The header asks for neither colour nor texture coordinates; the vertices come from the
    // octahedron, so there are 8 triangles to draw.
    MeshPart part = MeshHeader(6, 0.01f, 0.01f, 0.01f, false);
    part.vertices = Octahedron().vertices;
    fakegl::Reset();
    // Sent before the draw so that exactly one glColor3f is counted and DrawMeshPart must add
    // none.
    glColor3f(0.5f, 0.5f, 0.5f);
    DrawMeshPart(part);
    EXPECT_EQ(fakegl::Count("glColor3f"), 1u); // only the one the test sent
    EXPECT_EQ(fakegl::Count("glTexCoord2f"), 0u);
    // 8 triangles times 3 corners.
    EXPECT_EQ(fakegl::Count("glVertex3f"), 24u);
}

TEST(MeshKit, RoundsToSixSignificantDigits) {
    EXPECT_EQ(Round6(0.18431372549), 0.184314f);
    EXPECT_EQ(Round6(-0.8333333333), -0.833333f);
    EXPECT_EQ(Round6(17.857142857), 17.8571f);
    // Six significant digits also round the integer part: 123456.7 becomes 123457.
    EXPECT_EQ(Round6(123456.7), 123457.0f);
    EXPECT_EQ(Round6(-0.0), 0.0f);
    // -1e-30 * 0 is negative zero, and the result must come back without its sign bit; EXPECT_EQ
    // alone can't show this, since -0 == 0.
    EXPECT_FALSE(std::signbit(Round6(-1e-30 * 0)));
}

TEST(MeshKit, SmoothsPerPointAndGroup) {
    MeshPart part = Octahedron();
    // MeshCheck{8} sets only the triangle count; the default 0.02-degree smoothing limit and the
    // expectation of zero clockwise triangles still apply.
    for (const std::string& f : CheckMeshPart(part, MeshCheck{8}))
        ADD_FAILURE() << f;
    for (const MeshVertex& v : part.vertices)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v.normal[i], v.position[i]);
    // Split the octahedron along the x = 0 plane into two groups: the points
    // on the seam now carry one normal per side.
    std::vector<int> groups;
    // Each triangle's first corner is its x point, because the swap only touches corners 1 and 2;
    // so group 1 holds the x > 0 faces and group 0 the x < 0 faces.
    for (size_t t = 0; t < TriangleCount(part); ++t)
        groups.push_back(part.vertices[t * 3].position[0] > 0);
    std::vector<double> normals = SmoothNormals(part.vertices, groups);
    size_t top = 0; // the +z corner of a -x face
    // Walks the corners until one sits at (0,0,1) in a group-0 triangle; one exists, since both
    // (-1,±1,1) faces hold that point.
    while (!(part.vertices[top].position[2] == 1 && groups[top / 3] == 0))
        ++top;
    // The two -x faces at (0,0,1) have normals (-1,±1,1)/√3; their sum (-2,0,2)/√3 normalizes to
    // (-1/√2, 0, 1/√2). SmoothNormals gives three doubles per corner, hence the index top * 3.
    const double* n = &normals[top * 3];
    EXPECT_NEAR(n[0], -1 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(n[2], 1 / std::sqrt(2.0), 1e-12);
}

TEST(MeshCheck, CatchesBrokenRules) {
    MeshPart part = Octahedron();
    MeshPart bad = part;
    bad.vertices[0].normal[0] *= 1.01f; // not unit, and off the rule
    EXPECT_FALSE(CheckMeshPart(bad, MeshCheck{8}).empty());

    bad = part;
    std::swap(bad.vertices[1], bad.vertices[2]); // one triangle turned clockwise
    // Fields in order: 8 triangles, 0 clockwise, no groups, smoothing skipped. The broken winding
    // is then the only fault, since the flipped face normal now opposes the corners' summed
    // normals.
    auto faults = CheckMeshPart(bad, MeshCheck{8, 0, {}, -1});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "1 clockwise triangles, expected 0");

    bad = part;
    bad.vertices[1].position[0] = bad.vertices[0].position[0];
    bad.vertices[1].position[1] = bad.vertices[0].position[1];
    bad.vertices[1].position[2] = bad.vertices[0].position[2];
    // Corner 1 now coincides with corner 0, so triangle 0's double cross product is exactly zero;
    // the header values all pass, which leaves zero area as the first fault.
    faults = CheckMeshPart(bad, MeshCheck{8, 1, {}, -1});
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "triangle 0 corner 0: zero area");

    // Nine expected against eight present gives a triangle-count fault.
    EXPECT_FALSE(CheckMeshPart(part, MeshCheck{9}).empty());
}

// A sheet folded along the x axis: two triangles on the flat side (z = 0,
// y > 0) and two on the bent side (y < 0, dropping toward -z), meeting at
// (0,0,0), (1,0,0) and (2,0,0).
std::vector<RawTriangle> Fold() {
    // The flat face's edges (1,0,0) and (1,1,0) cross to (0,0,1).
    const double flat[2][3][3] = {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                                  {{1, 0, 0}, {2, 0, 0}, {1, 1, 0}}};
    // The bent face's edges (-1,0,0) and (0,-1,-1) cross to (0,-1,1), unit (0,-r,r) with r = 1/√2;
    // the later tests call this bent.
    const double bent[2][3][3] = {{{1, 0, 0}, {0, 0, 0}, {1, -1, -1}},
                                  {{2, 0, 0}, {1, 0, 0}, {1, -1, -1}}};
    std::vector<RawTriangle> raw;
    // Triangles 0 and 1 are flat and 2 and 3 are bent; corner k of the built part is triangle k/3,
    // corner k%3.
    for (const auto* side : {flat, bent})
        for (int t = 0; t < 2; ++t) {
            RawTriangle tri = {};
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 3; ++i)
                    tri.p[c][i] = side[t][c][i];
            raw.push_back(tri);
        }
    return raw;
}

TEST(MeshKit, CornerGroupsEndACreaseAtAPoint) {
    // The crease splits the normals at (1,0,0) only; at the fold's ends the
    // two sides still blend.
    std::vector<RawTriangle> raw = Fold();
    // Only the bent triangles' corners at (1,0,0) move to group 1: index 6 (triangle 2 corner 0)
    // and index 10 (triangle 3 corner 1).
    std::vector<int> corners(12, 0);
    for (int t = 2; t < 4; ++t)
        for (int c = 0; c < 3; ++c)
            if (raw[t].p[c][0] == 1 && raw[t].p[c][1] == 0)
                corners[t * 3 + c] = 1;
    MeshPart part = MeshHeader(15, 0, 0, 0, false, 1, 1, 1);
    AppendSmoothedByCorner(part, raw, corners);
    MeshCheck check{4};
    // The checker needs the same per-corner groups to rebuild the rule normals it compares
    // against.
    check.cornerGroups = corners;
    for (const std::string& f : CheckMeshPart(part, check))
        ADD_FAILURE() << f;

    const double r = 1 / std::sqrt(2.0);
    const double up[3] = {0, 0, 1}, bent[3] = {0, -r, r};
    // At (0,0,0) and (2,0,0), one flat and one bent face meet in group 0. Their sum up + bent =
    // (0, -r, 1 + r) has length √(2 + √2) ≈ 1.848 and normalizes to about (0, -0.383, 0.924).
    double blend[3] = {0, -r, 1 + r};
    double length = std::sqrt(blend[1] * blend[1] + blend[2] * blend[2]);
    blend[1] /= length;
    blend[2] /= length;
    for (size_t k = 0; k < part.vertices.size(); ++k) {
        const MeshVertex& v = part.vertices[k];
        // Only the seam corners (y = 0) are checked, because (1,1,0) and (1,-1,-1) each lie on one
        // side only.
        if (v.position[1] != 0)
            continue;
        bool middle = v.position[0] == 1;
        // Corners 0-5 belong to the flat triangles, so at (1,0,0) they expect up, while the bent
        // triangles' corners there expect bent.
        const double* expected = !middle ? blend : (k < 6 ? up : bent);
        EXPECT_LT(AngleDegrees(v.normal, expected), 1e-4) << "corner " << k;
    }
    // Per-triangle groups split the whole fold instead.
    std::vector<double> split = SmoothNormals(part.vertices, {0, 0, 1, 1});
    // Corner 0 is (0,0,0) of flat triangle 0, whose group holds no other face touching that point,
    // so its normal points straight up.
    EXPECT_NEAR(split[0 * 3 + 2], 1, 1e-12); // (0,0,0) on the flat side
}

TEST(MeshKit, ACornerAloneInItsGroupKeepsItsFaceNormal) {
    std::vector<RawTriangle> raw = Fold();
    std::vector<int> corners(12, 0);
    // Index 7 is triangle 2 corner 1, and no other corner uses group 7.
    corners[2 * 3 + 1] = 7; // (0,0,0) of the first bent triangle
    MeshPart part = MeshHeader(15, 0, 0, 0, false, 1, 1, 1);
    AppendSmoothedByCorner(part, raw, corners);
    const double r = 1 / std::sqrt(2.0);
    const double bent[3] = {0, -r, r}, up[3] = {0, 0, 1};
    // Alone in its group, the corner's rule normal is its bent triangle's own unit normal.
    EXPECT_LT(AngleDegrees(part.vertices[7].normal, bent), 1e-4);
    // The flat corner at that point now sums without it.
    EXPECT_LT(AngleDegrees(part.vertices[0].normal, up), 1e-4);
}

TEST(MeshCheck, NamedPartsMeetTheirTableRow) {
    // The hull rear plate's header on a stand-in shape of five triangles.
    MeshPart part = MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
    std::vector<RawTriangle> raw = Fold();
    // A fifth triangle, triangle 0 moved 5 along x, brings the count to the row's 5 without
    // touching the seam.
    raw.push_back(raw[0]);
    for (int c = 0; c < 3; ++c)
        raw.back().p[c][0] += 5;
    AppendSmoothed(part, raw);
    // triangles stays 0, so the count is taken from the table row instead.
    MeshCheck check;
    check.name = "DrawKorvanHullRear";
    check.smoothingDegrees = -1;
    EXPECT_TRUE(CheckMeshPart(part, check).empty());

    struct Case {
        const char* what;
        void (*spoil)(MeshPart&, MeshCheck&);
    };
    // Each spoil breaks one table rule on a copy, and the loop expects at least one fault from
    // each.
    const Case cases[] = {
        {"shininess", [](MeshPart& p, MeshCheck&) { p.shininess = 16; }},
        {"specular", [](MeshPart& p, MeshCheck&) { p.specular[1] = 0.184314f; }},
        {"colour", [](MeshPart& p, MeshCheck&) { p.color[2] = 0.5f; }},
        {"no colour", [](MeshPart& p, MeshCheck&) { p.hasColor = false; }},
        {"no texture coordinates", [](MeshPart& p, MeshCheck&) { p.hasTexCoord = false; }},
        {"triangle count", [](MeshPart& p, MeshCheck&) { p.vertices.resize(12); }},
        {"unknown name", [](MeshPart&, MeshCheck& c) { c.name = "DrawKorvanHullTop"; }},
        {"untextured part's plain coordinates",
         [](MeshPart& p, MeshCheck& c) {
             c.name = "DrawKorvanCanopyHoopAndNosePlate";
             c.triangles = 5;
             p.specular[0] = p.specular[1] = p.specular[2] = 0.184314f;
             p.color[0] = p.color[1] = p.color[2] = 0.5f;
             p.vertices.resize(15); // the right count; coordinates all 0
         }},
    };
    for (const Case& c : cases) {
        MeshPart bad = part;
        MeshCheck badCheck = check;
        c.spoil(bad, badCheck);
        EXPECT_FALSE(CheckMeshPart(bad, badCheck).empty()) << c.what;
    }
    EXPECT_EQ(FindMeshPartHeader("DrawKorvanEnginesAndCannons")->triangles, 10482u);
    EXPECT_FALSE(FindMeshPartHeader("DrawTitleLogo")->hasColor);
}

TEST(MeshCheck, PlainCoordinatesHoldToOneUnitOfTheSixthDigit) {
    MeshPart part = MeshHeader(15, 0, 0, 0, true, 1, 1, 1);
    std::vector<RawTriangle> raw = Fold();
    for (RawTriangle& t : raw)
        for (int c = 0; c < 3; ++c) {
            // Shifting y to the range 249..251 puts s in 249.5..251.5, where one unit of the sixth
            // digit is 0.001.
            t.p[c][1] += 250; // s near 250.5: one unit is 0.001
            t.st[c][0] = t.p[c][1] + 0.5;
            t.st[c][1] = -t.p[c][2] - 0.5;
        }
    AppendSmoothed(part, raw);
    MeshCheck check{4};
    check.plainTexCoords = true;
    EXPECT_TRUE(CheckMeshPart(part, check).empty());
    MeshPart off = part;
    // Vertex 4 is triangle 1 corner 1, the point (2,0,0), now at y = 250, so s = 250.5.
    const float s = part.vertices[4].texCoord[0];
    ASSERT_EQ(s, 250.5f);
    off.vertices[4].texCoord[0] = Round6(s + 0.001); // one unit: still the rule
    EXPECT_TRUE(CheckMeshPart(off, check).empty());
    // Two units exceed the allowance of 0.001 + 250.5 × 2^-23 ≈ 0.00103.
    off.vertices[4].texCoord[0] = Round6(s + 0.002);
    EXPECT_FALSE(CheckMeshPart(off, check).empty());
}

TEST(MeshCheck, CountsCornersWhoseNormalLeansBehindTheirTriangle) {
    std::vector<RawTriangle> raw = Fold();
    MeshPart part = MeshHeader(15, 0, 0, 0, false, 1, 1, 1);
    AppendSmoothed(part, raw);
    MeshCheck check{4};
    // Zero far-side triangles are expected, and smoothing comparisons are skipped so the edited
    // normal trips only the far-side count.
    check.farSideTriangles = 0;
    check.smoothingDegrees = -1;
    EXPECT_TRUE(CheckMeshPart(part, check).empty());
    // Tip one corner's normal just past the flat triangle's plane; the
    // triangle as a whole still faces up.
    part.vertices[2].normal[0] = 0;
    // y is rounded to six digits so that the length stays within 1e-6 of 1.
    part.vertices[2].normal[1] = Round6(std::sqrt(1 - 0.0447101 * 0.0447101));
    part.vertices[2].normal[2] = -0.0447101f;
    auto faults = CheckMeshPart(part, check);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "1 triangles with a corner normal behind them, expected 0");
}

} // namespace
