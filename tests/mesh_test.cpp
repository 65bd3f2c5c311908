#include <gtest/gtest.h>

#include <cmath>

#include "models/meshkit.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"

namespace {

// A closed octahedron, counter-clockwise from outside, one smoothing group:
// every corner normal is the unit radius of its point.
MeshPart Octahedron() {
    MeshPart part = MeshHeader(15, 0.2f, 0.3f, 0.4f, true, 0.9f, 0.8f, 0.7f);
    std::vector<RawTriangle> raw;
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            for (int sz = -1; sz <= 1; sz += 2) {
                RawTriangle t = {};
                t.p[0][0] = sx;
                t.p[1][1] = sy;
                t.p[2][2] = sz;
                if (sx * sy * sz < 0)
                    std::swap(t.p[1], t.p[2]);
                raw.push_back(t);
            }
    AppendSmoothed(part, raw);
    return part;
}

TEST(MeshPart, SendsMaterialThenOneBeginEndPerTriangle) {
    MeshPart part = Octahedron();
    fakegl::Reset();
    DrawMeshPart(part);
    const auto& calls = fakegl::Calls();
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
    MeshPart part = MeshHeader(6, 0.01f, 0.01f, 0.01f, false);
    part.vertices = Octahedron().vertices;
    fakegl::Reset();
    glColor3f(0.5f, 0.5f, 0.5f);
    DrawMeshPart(part);
    EXPECT_EQ(fakegl::Count("glColor3f"), 1u); // only the one the test sent
    EXPECT_EQ(fakegl::Count("glTexCoord2f"), 0u);
    EXPECT_EQ(fakegl::Count("glVertex3f"), 24u);
}

TEST(MeshKit, RoundsToSixSignificantDigits) {
    EXPECT_EQ(Round6(0.18431372549), 0.184314f);
    EXPECT_EQ(Round6(-0.8333333333), -0.833333f);
    EXPECT_EQ(Round6(17.857142857), 17.8571f);
    EXPECT_EQ(Round6(123456.7), 123457.0f);
    EXPECT_EQ(Round6(-0.0), 0.0f);
    EXPECT_FALSE(std::signbit(Round6(-1e-30 * 0)));
}

TEST(MeshKit, SmoothsPerPointAndGroup) {
    MeshPart part = Octahedron();
    for (const std::string& f : CheckMeshPart(part, MeshCheck{8}))
        ADD_FAILURE() << f;
    for (const MeshVertex& v : part.vertices)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(v.normal[i], v.position[i]);
    // Split the octahedron along the x = 0 plane into two groups: the points
    // on the seam now carry one normal per side.
    std::vector<int> groups;
    for (size_t t = 0; t < TriangleCount(part); ++t)
        groups.push_back(part.vertices[t * 3].position[0] > 0);
    std::vector<double> normals = SmoothNormals(part.vertices, groups);
    size_t top = 0; // the +z corner of a -x face
    while (!(part.vertices[top].position[2] == 1 && groups[top / 3] == 0))
        ++top;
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
    auto faults = CheckMeshPart(bad, MeshCheck{8, 0, {}, -1});
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0], "1 clockwise triangles, expected 0");

    bad = part;
    bad.vertices[1].position[0] = bad.vertices[0].position[0];
    bad.vertices[1].position[1] = bad.vertices[0].position[1];
    bad.vertices[1].position[2] = bad.vertices[0].position[2];
    faults = CheckMeshPart(bad, MeshCheck{8, 1, {}, -1});
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0], "triangle 0 corner 0: zero area");

    EXPECT_FALSE(CheckMeshPart(part, MeshCheck{9}).empty());
}

} // namespace
