/*
 * Checks the Dromid's detail draw routines against the calls recorded by the fake GL. Each part's
 * expected stream is rebuilt from its build function: four material calls, then one glBegin/glEnd
 * primitive per triangle holding normal-vertex pairs. The parts table drives both tests. The
 * whole-model test cuts DrawDromid's stream at each glColorMaterial, skips the hull's segment and
 * compares the rest in table order, so the table's order must match the draw order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/dromid/dromid.h"
#include "tests/fakegl/fakegl.h"

namespace {

// triangles is the expected count, checked against the length of the rebuilt stream; shininess and
// color give the material calls and the GL state expected after drawing.
struct DetailPart {
    const char* name;
    void (*draw)();
    MeshPart (*build)();
    size_t triangles;
    float shininess;
    float color[3];
};

const DetailPart parts[] = {
    {"dark details",
     DrawDromidDarkDetails,
     BuildDromidDarkDetails,
     496,
     64,
     {0.2549f, 0.3176f, 0.4078f}},
    {"orange plates",
     DrawDromidOrangePlates,
     BuildDromidOrangePlates,
     48,
     16,
     {1, 0.356863f, 0.00392157f}},
    {"wing panels -x",
     DrawDromidWingPanelsNegX,
     BuildDromidWingPanelsNegX,
     8,
     64,
     {0.2549f, 0.3176f, 0.4078f}},
    {"wing panels +x",
     DrawDromidWingPanelsPosX,
     BuildDromidWingPanelsPosX,
     8,
     64,
     {0.2549f, 0.3176f, 0.4078f}},
    {"cockpit interior", DrawDromidCockpitInterior, BuildDromidCockpitInterior, 200, 64, {1, 1, 1}},
};

// The calls a part sends: its material, then each triangle as its own
// primitive with a normal before every vertex and no texture coordinate.
std::vector<fakegl::Call> Expected(const DetailPart& p) {
    // These four come first and in this order, because ExpectSame compares calls position by
    // position.
    std::vector<fakegl::Call> calls = {
        {"glColorMaterial", {GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE}, {}},
        {"glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, p.shininess}, {}},
        {"glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, 0.25f, 0.25f, 0.25f, 1}, {}},
        {"glColor3f", {p.color[0], p.color[1], p.color[2]}, {}},
    };
    MeshPart part = p.build();
    // Each triangle adds eight calls, so 496 triangles give 4 + 496 × 8 = 3972 calls in all.
    for (size_t t = 0; t < TriangleCount(part); ++t) {
        calls.push_back({"glBegin", {GL_TRIANGLES}, {}});
        for (int c = 0; c < 3; ++c) {
            const MeshVertex& v = part.vertices[t * 3 + c];
            calls.push_back({"glNormal3f", {v.normal[0], v.normal[1], v.normal[2]}, {}});
            calls.push_back({"glVertex3f", {v.position[0], v.position[1], v.position[2]}, {}});
        }
        calls.push_back({"glEnd", {}, {}});
    }
    return calls;
}

void ExpectSame(const std::vector<fakegl::Call>& sent, const std::vector<fakegl::Call>& expected) {
    // A failed ASSERT returns only from this helper, so the caller's loop still goes on to the
    // next part.
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_EQ(sent[i].name, expected[i].name) << i;
        ASSERT_EQ(sent[i].args, expected[i].args) << i << " " << sent[i].name;
    }
}

TEST(DromidDetailParts, EachSendsItsMaterialAndTrianglesOnly) {
    for (const DetailPart& p : parts) {
        SCOPED_TRACE(p.name);
        fakegl::Reset();
        p.draw();
        std::vector<fakegl::Call> expected = Expected(p);
        // This ties the triangle count in the table to what the build function returns.
        EXPECT_EQ(expected.size(), 4 + p.triangles * 8);
        ExpectSame(fakegl::Calls(), expected);
        // Its material stays in force, on both faces.
        const fakegl::State& state = fakegl::GetState();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(state.color[i], p.color[i]);
        for (int face = 0; face < 2; ++face) {
            EXPECT_EQ(state.shininess[face], p.shininess);
            EXPECT_EQ(state.specular[face][0], 0.25f);
            EXPECT_EQ(state.specular[face][3], 1.0f);
        }
        EXPECT_TRUE(fakegl::Problems().empty());
    }
}

TEST(DromidDetailParts, WholeDromidSendsTheHullThenTheFiveDetailParts) {
    fakegl::Reset();
    DrawDromid();
    std::vector<fakegl::Call> calls = fakegl::Calls();
    // Cut the stream at each material: texturing off, normalising on, then
    // the hull and the five detail parts in order.
    std::vector<size_t> starts;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].name == "glColorMaterial")
            starts.push_back(i);
    // The hull's material and the five parts' materials make six; pushing calls.size() next closes
    // the last segment.
    ASSERT_EQ(starts.size(), 6u);
    starts.push_back(calls.size());
    for (size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(parts[k].name);
        // Segment k + 1 belongs to part k, since segment 0 is the hull, which this file does not
        // compare.
        std::vector<fakegl::Call> sent(calls.begin() + starts[k + 1],
                                       calls.begin() + starts[k + 2]);
        ExpectSame(sent, Expected(parts[k]));
    }

    // The hull's 2,366 and the five parts' 760: 3,126 triangles, 9,378
    // vertices.
    EXPECT_EQ(fakegl::Count("glBegin"), 3126u);
    EXPECT_EQ(fakegl::Count("glEnd"), 3126u);
    EXPECT_EQ(fakegl::Count("glVertex3f"), 9378u);
    EXPECT_EQ(fakegl::Count("glNormal3f"), 9378u);
}

} // namespace
