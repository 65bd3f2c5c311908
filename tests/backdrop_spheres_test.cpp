/*
 * Tests the three backdrop sphere meshes (a sky sphere, a planet and a cloud shell), each built
 * from the same unit geodesic sphere and stored as 320 triangles of three vertices with no index
 * buffer. Each mesh is built once by a cached accessor and shared by all tests. The tests run the
 * generic mesh checks and record the draw functions' GL calls through the fake GL. They compare
 * chosen vertices with reference values and check every value against the exact sphere rounded to
 * six significant digits. They also check how the meshes relate: the cloud shell is the planet
 * scaled by 1.1, and the sky is the planet scaled by ten with normals negated and winding
 * reversed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "models/backdrop/backdrop.h"
#include "models/backdrop/geodesic.h"
#include "models/meshkit.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"
#include "tests/vector_checks.h"

namespace {

using namespace backdrop;

// Function-local statics build each mesh on first use only, so the tests below share one copy and
// can compare the meshes vertex by vertex in the same order.
const MeshPart& SkySphere() {
    static const MeshPart part = BuildSkySphere();
    return part;
}

const MeshPart& Planet() {
    static const MeshPart part = BuildPlanet();
    return part;
}

const MeshPart& CloudShell() {
    static const MeshPart part = BuildCloudShell();
    return part;
}

// One unit of the sixth significant digit of v.
double Unit6(double v) {
    // Takes the decimal exponent of |v| and steps down five places. For v = 1058.13, floor(log10)
    // is 3, giving 10^-2 = 0.01, the unit of its sixth digit. Callers keep v away from zero, where
    // log10 has no finite value.
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 5);
}

TEST(BackdropSpheres, PassTheMeshPartChecks) {
    // Their normals follow the sphere's own rule (flat beside the seam and at
    // the poles), which the sphere's tests check; the generic rule is skipped.
    const MeshPart* parts[] = {&SkySphere(), &Planet(), &CloudShell()};
    // Every part is held to the same 320-triangle count, and each fault string becomes a non-fatal
    // failure, so one bad part does not hide faults in the others.
    for (const MeshPart* part : parts) {
        MeshCheck check;
        check.triangles = 320;
        check.smoothingDegrees = -1;
        for (const std::string& fault : CheckMeshPart(*part, check))
            ADD_FAILURE() << fault;
    }
}

TEST(BackdropSpheres, DrawSendsMaterialThenEveryTriangle) {
    struct Case {
        const char* name;
        void (*draw)();
        double shininess;
        float specular[3];
        const MeshPart& part;
    };
    // Shininess and specular differ per sphere. The mesh is kept with each case so that its last
    // vertex can be compared with the state left after drawing.
    const Case cases[] = {
        {"sky", DrawSkySphere, 15, {0.898039f, 0.898039f, 0.898039f}, SkySphere()},
        {"planet", DrawPlanet, 1, {1, 1, 1}, Planet()},
        {"clouds", DrawCloudShell, 1, {0.5f, 1, 1}, CloudShell()},
    };
    for (const Case& c : cases) {
        fakegl::Reset();
        c.draw();
        const std::vector<fakegl::Call>& calls = fakegl::Calls();
        // 3524 is four setup calls, plus a glBegin and glEnd per triangle (640), plus a normal,
        // texture coordinate and vertex per corner (2880). Asserting first keeps the indexing
        // below in range.
        ASSERT_EQ(calls.size(), 3524u) << c.name;
        EXPECT_EQ(calls[0].name, "glColorMaterial");
        EXPECT_EQ(calls[0].args, (std::vector<double>{GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE}));
        // Only the arguments are compared for the second and third calls. The specular list ends
        // in an alpha of 1.
        EXPECT_EQ(calls[1].args,
                  (std::vector<double>{GL_FRONT_AND_BACK, GL_SHININESS, c.shininess}))
            << c.name;
        EXPECT_EQ(calls[2].args, (std::vector<double>{GL_FRONT_AND_BACK, GL_SPECULAR, c.specular[0],
                                                      c.specular[1], c.specular[2], 1}))
            << c.name;
        // The colour is set once, to white, before any triangle is sent.
        EXPECT_EQ(calls[3].name, "glColor3f");
        EXPECT_EQ(calls[3].args, (std::vector<double>{1, 1, 1})) << c.name;
        // Draw calls come as one glBegin/glEnd pair per triangle and one of each per-corner call
        // per vertex: 320 and 960.
        EXPECT_EQ(fakegl::Count("glBegin"), 320u);
        EXPECT_EQ(fakegl::Count("glEnd"), 320u);
        EXPECT_EQ(fakegl::Count("glNormal3f"), 960u);
        EXPECT_EQ(fakegl::Count("glTexCoord2f"), 960u);
        EXPECT_EQ(fakegl::Count("glVertex3f"), 960u);
        EXPECT_TRUE(fakegl::Problems().empty()) << c.name;
        // The last corner's normal and texture coordinate stay current.
        const MeshVertex& last = c.part.vertices.back();
        // The fake keeps the current attribute state, so after drawing it must hold the final
        // vertex's values. Shininess is cast to float to match the state's value.
        EXPECT_EQ(fakegl::GetState().normal[2], last.normal[2]) << c.name;
        EXPECT_EQ(fakegl::GetState().texCoord[1], last.texCoord[1]) << c.name;
        EXPECT_EQ(fakegl::GetState().shininess[1], (float)c.shininess) << c.name;
    }
}

TEST(BackdropSpheres, PlanetAndCloudShellReferenceTriangles) {
    struct Corner {
        int triangle, corner;
        float planet[3], clouds[3], st[2], normal[3];
    };
    // The exact values brought to six digits.
    const Corner corners[] = {
        {0, 0, {0, 1000, 0}, {0, 1100, 0}, {0.6f, 1}, {0.137265f, 0.985501f, -0.0997285f}},
        {0,
         1,
         {273.267f, 961.938f, 0},
         {300.593f, 1058.13f, 0},
         {0.5f, 0.911896f},
         {0.260485f, 0.965478f, 0}},
        {240, 0, {0, -1000, 0}, {0, -1100, 0}, {0.7f, 0}, {0.0524304f, -0.985501f, -0.161364f}},
        {240,
         1,
         {-84.444f, -961.938f, -259.892f},
         {-92.8884f, -1058.13f, -285.881f},
         {0.8f, 0.0881041f},
         {-0.0271359f, -0.952648f, -0.302862f}},
        {240,
         2,
         {221.077f, -961.938f, -160.622f},
         {243.185f, -1058.13f, -176.684f},
         {0.6f, 0.0881041f},
         {0.210737f, -0.965478f, -0.153109f}},
        {319,
         2,
         {723.607f, -447.214f, 525.731f},
         {795.967f, -491.935f, 578.304f},
         {0.4f, 0.352416f},
         {0.723607f, -0.447214f, 0.525731f}},
    };
    for (const Corner& c : corners) {
        // Vertices are stored three per triangle, so corner c of triangle t sits at 3t + c. Both
        // meshes use the same order and the same texture coordinates.
        const MeshVertex& p = Planet().vertices[3 * c.triangle + c.corner];
        const MeshVertex& q = CloudShell().vertices[3 * c.triangle + c.corner];
        std::string where =
            "triangle " + std::to_string(c.triangle) + " corner " + std::to_string(c.corner);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(p.position[i], c.planet[i]) << where;
            EXPECT_EQ(q.position[i], c.clouds[i]) << where;
            EXPECT_EQ(p.normal[i], c.normal[i]) << where;
            EXPECT_EQ(q.normal[i], c.normal[i]) << where;
        }
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(p.texCoord[i], c.st[i]) << where;
            EXPECT_EQ(q.texCoord[i], c.st[i]) << where;
        }
    }
    // A shifted s keeps six digits of its own.
    EXPECT_EQ(Planet().vertices[3 * 44].texCoord[0], -0.0355862f);
    EXPECT_EQ(CloudShell().vertices[3 * 44].texCoord[0], -0.0355862f);
    // 0.964414 is 1 − 0.0355862 to six digits. Because the shift comes before rounding, the
    // negative copy keeps seven decimals instead of becoming −0.035586.
    EXPECT_EQ(Planet().vertices[3 * 36 + 2].texCoord[0], 0.964414f);
    // The cloud shell rounds its own values, not the planet's decimals.
    EXPECT_NE(CloudShell().vertices[1].position[0], Round6(1.1 * Planet().vertices[1].position[0]));
}

TEST(BackdropSpheres, EveryValueIsTheUnroundedSphereToSixDigits) {
    const GeodesicSphere& sphere = UnitGeodesicSphere();
    const struct {
        const MeshPart& part;
        double radius;
    } cases[] = {{Planet(), 1000}, {CloudShell(), 1100}};
    for (const auto& c : cases)
        for (int k = 0; k < 960; ++k) {
            const MeshVertex& v = c.part.vertices[k];
            // The exact sphere's corners come in the mesh's own order, so corner k of both is the
            // same point.
            const SphereCorner& exact = sphere.corners[k];
            auto within = [&](float got, double want, const char* what) {
                // The bound is half a unit in the sixth digit, widened by a relative 1e-6 and by
                // 1e-7 of the value for float storage; want = 1058.13 allows about 0.005. A zero
                // exact value has no sixth digit, so it must come out as exactly zero.
                double bound = want == 0 ? 0 : 0.5 * Unit6(want) * (1 + 1e-6);
                EXPECT_LE(std::fabs(got - want), bound + 1e-7 * std::fabs(want))
                    << what << " at corner " << k << " radius " << c.radius;
                if (want == 0) {
                    EXPECT_EQ(got, 0.0f) << what << " at corner " << k;
                }
            };
            for (int i = 0; i < 3; ++i) {
                // The radius is applied before rounding, so each radius is held to its own exact
                // scaled value.
                within(v.position[i], c.radius * exact.position[i], "position");
                within(v.normal[i], exact.normal[i], "normal");
            }
            for (int i = 0; i < 2; ++i)
                within(v.texCoord[i], exact.texCoord[i], "texture coordinate");
        }
}

TEST(BackdropSpheres, CloudShellIsThePlanetUpToRounding) {
    int equator = 0;
    for (int k = 0; k < 960; ++k) {
        const MeshVertex& p = Planet().vertices[k];
        const MeshVertex& q = CloudShell().vertices[k];
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(q.normal[i], p.normal[i]) << "corner " << k;
            double scaled = 1.1 * p.position[i];
            // Each mesh rounds its own exact value, so q may be off by half a unit of its sixth
            // digit, and 1.1·p by 1.1 times half a unit of the planet's. At p = 273.267, scaled
            // 300.5937 and q = 300.593, the bound is 0.0005 + 0.00055 = 0.00105.
            double bound = scaled == 0 ? 0 : 0.5 * Unit6(q.position[i]) + 0.55 * Unit6(scaled);
            EXPECT_LE(std::fabs(q.position[i] - scaled), bound + 1e-9) << "corner " << k;
        }
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(q.texCoord[i], p.texCoord[i]) << "corner " << k;
        // Equator corners must stay exactly on y = 0 after scaling, and the test expects 120 of
        // them.
        if (p.position[1] == 0) {
            EXPECT_EQ(q.position[1], 0.0f);
            ++equator;
        }
    }
    EXPECT_EQ(equator, 120);
    // Its t, 0.3312265527, rounds up at both radii: the rule's value.
    for (int k : {3 * 153 + 2}) {
        EXPECT_EQ(Planet().vertices[k].texCoord[1], 0.331227f);
        EXPECT_EQ(CloudShell().vertices[k].texCoord[1], 0.331227f);
    }
    // Nothing of the cloud shell's flat triangles dips to the planet.
    float farthestPlanet = 0;
    // Rounding may push a planet vertex slightly outside radius 1000, so the bound allows 0.001.
    for (const MeshVertex& v : Planet().vertices)
        farthestPlanet = std::max(farthestPlanet, std::sqrt(v.position[0] * v.position[0] +
                                                            v.position[1] * v.position[1] +
                                                            v.position[2] * v.position[2]));
    EXPECT_LE(farthestPlanet, 1000.001f);
    double nearestCloud = 2000;
    // A flat triangle's centroid lies no farther out than its corners. Keeping every cloud
    // centroid above 1081.35 leaves a wide gap over the planet's 1000.001.
    for (size_t t = 0; t < 320; ++t) {
        const float* a = CloudShell().vertices[3 * t].position;
        const float* b = CloudShell().vertices[3 * t + 1].position;
        const float* c = CloudShell().vertices[3 * t + 2].position;
        double centre[3];
        for (int i = 0; i < 3; ++i)
            centre[i] = ((double)a[i] + b[i] + c[i]) / 3;
        nearestCloud =
            std::min(nearestCloud, std::sqrt(centre[0] * centre[0] + centre[1] * centre[1] +
                                             centre[2] * centre[2]));
    }
    EXPECT_GT(nearestCloud, 1081.35);
}

TEST(BackdropSpheres, SkySphereIsThePlanetTurnedInward) {
    for (int t = 0; t < 320; ++t) {
        // Sky corner 0 comes from planet corner 1 and corner 1 from corner 0. This reverses each
        // triangle's winding while keeping its points.
        const int from[3] = {1, 0, 2};
        for (int c = 0; c < 3; ++c) {
            const MeshVertex& sky = SkySphere().vertices[3 * t + c];
            const MeshVertex& planet = Planet().vertices[3 * t + from[c]];
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(sky.normal[i], -planet.normal[i]) << t << " " << c;
                // Both sides are rounded separately. At 9619.38 the sky may be off by 0.005, and
                // ten times the planet's 961.938 by ten times 0.0005, so 0.01 covers the sum.
                EXPECT_NEAR(sky.position[i], 10 * planet.position[i], 0.01) << t << " " << c;
            }
            EXPECT_EQ(sky.texCoord[0], planet.texCoord[0]) << t << " " << c;
            EXPECT_EQ(sky.texCoord[1], planet.texCoord[1]) << t << " " << c;
        }
        // Counter-clockwise seen from the centre.
        const float* p1 = SkySphere().vertices[3 * t].position;
        const float* p2 = SkySphere().vertices[3 * t + 1].position;
        const float* p3 = SkySphere().vertices[3 * t + 2].position;
        double a[3], b[3];
        for (int i = 0; i < 3; ++i) {
            a[i] = (double)p2[i] - p1[i];
            b[i] = (double)p3[i] - p1[i];
        }
        double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                       a[0] * b[1] - a[1] * b[0]};
        // With p1 on the sphere, a negative dot product between p1 and the cross-product normal
        // means the normal points toward the centre.
        EXPECT_LT(n[0] * p1[0] + n[1] * p1[1] + n[2] * p1[2], 0) << "triangle " << t;
    }
}

// Triangles numbered from 1, with the first two corners as the sky sends them.
TEST(BackdropSpheres, SkySphereReferenceValues) {
    struct Triangle {
        int number;
        double p[3][3];
    };
    const Triangle triangles[] = {
        {1, {{2732.67, 9619.38, 0}, {0, 10000, 0}, {844.44, 9619.38, -2598.92}}},
        {16,
         {{5013.75, 5057.21, -7020.46},
          {2281.09, 6746.09, -7020.46},
          {2763.93, 4472.14, -8506.51}}},
        {81, {{9592.53, 2324.54, 1606.22}, {8944.27, 4472.14, 0}, {9592.53, 2324.54, -1606.22}}},
        {161,
         {{6816.40, -2324.54, -6937.80},
          {7236.07, -4472.14, -5257.31},
          {8704.63, -2324.54, -4338.89}}},
        {241, {{-844.44, -9619.38, -2598.92}, {0, -10000, 0}, {2210.77, -9619.38, -1606.22}}},
        {320,
         {{8182.74, -5057.21, 2732.67},
          {5971.96, -6746.09, 4338.89},
          {7236.07, -4472.14, 5257.31}}},
    };
    // Reference numbers count from 1, hence t.number − 1. The 0.01 tolerance matches the two
    // decimals kept at radius 10000.
    for (const Triangle& t : triangles)
        for (int c = 0; c < 3; ++c)
            ExpectNear3(SkySphere().vertices[3 * (t.number - 1) + c].position,
                        {t.p[c][0], t.p[c][1], t.p[c][2]}, 0.01,
                        "triangle " + std::to_string(t.number));

    struct Normal {
        int number, corner;
        double n[3];
    };
    const Normal normals[] = {
        {1, 1, {-0.137265, -0.985501, 0.099729}}, // N: triangle 1's own face normal
        {1, 0, {-0.260485, -0.965478, 0}},        // quarter of N-U2 in six triangles
        {2, 1, {-0.260485, -0.965478, 0}},        {81, 1, {-0.894427, -0.447214, 0}}, // U2: radial
        {17, 2, {0.136813, -0.958142, 0.251489}}, // beside the seam: shared vertex
        {33, 0, {0.169668, -0.985501, 0}},        // ... and corners of their own
        {34, 1, {0.382725, -0.910578, 0.156105}}, {35, 1, {0.286066, -0.958210, 0}},
    };
    // A tolerance of 1e-5 covers the six-digit rounding of unit-length components.
    for (const Normal& n : normals)
        ExpectNear3(SkySphere().vertices[3 * (n.number - 1) + n.corner].normal,
                    {n.n[0], n.n[1], n.n[2]}, 1e-5,
                    "normal of triangle " + std::to_string(n.number));

    // Pole corners are the second corner of each cap face's first triangle.
    const double north[] = {0.6, 0.8, 0, 0.2, 0.4};
    const double south[] = {0.7, -0.1, 0.1, 0.3, 0.5};
    for (int i = 0; i < 5; ++i) {
        // Each face takes sixteen triangles: the north cap faces begin at triangles 0, 16, …, 64
        // and the south ones at 240, …, 304. The pole is planet corner 0, which the sky's swap
        // moves to corner 1. Each pole copy carries its own s, a fifth apart.
        const MeshVertex& n = SkySphere().vertices[3 * 16 * i + 1];
        const MeshVertex& s = SkySphere().vertices[3 * (240 + 16 * i) + 1];
        EXPECT_EQ(n.position[1], 10000.0f);
        EXPECT_NEAR(n.texCoord[0], north[i], 1e-6);
        EXPECT_EQ(n.texCoord[1], 1.0f);
        EXPECT_EQ(s.position[1], -10000.0f);
        EXPECT_NEAR(s.texCoord[0], south[i], 1e-6);
        EXPECT_EQ(s.texCoord[1], 0.0f);
    }

    // Triangles across the seam carry s below 0.
    std::set<int> crossing;
    // A triangle counts if any of its corners has a negative s. Numbers are one-based, like the
    // lists above.
    for (int t = 0; t < 320; ++t)
        for (int c = 0; c < 3; ++c)
            if (SkySphere().vertices[3 * t + c].texCoord[0] < 0)
                crossing.insert(t + 1);
    EXPECT_EQ(crossing, (std::set<int>{33,  34,  35,  38,  39,  44,  45,  128, 193, 195, 196,
                                       199, 200, 205, 206, 257, 258, 259, 261, 262, 266, 267}));

    // Twenty equator points every 18 degrees: s = 0, 0.05, ..., 0.95.
    // Across the seam the same points carry s - 1.
    std::set<long> equator;
    for (const MeshVertex& v : SkySphere().vertices)
        if (v.position[1] == 0) {
            // The expected s is the angle of (−x, z) over 2π, which lies in (−½, ½]. Negatives get
            // 1 added to land in [0, 1). Seam copies carrying s − 1 are mapped the same way before
            // comparing.
            double s = std::atan2(v.position[2], -v.position[0]) / (2 * M_PI);
            double expected = s < 0 ? s + 1 : s;
            double got = v.texCoord[0] < 0 ? v.texCoord[0] + 1 : v.texCoord[0];
            EXPECT_NEAR(got, expected, 1e-6);
            // Lying within 2e-5 of a multiple of 1/20 puts each point on one of the twenty steps.
            // The set of rounded steps must then hold all twenty.
            EXPECT_NEAR(got * 20, std::round(got * 20), 2e-5);
            equator.insert(std::lround(got * 20));
        }
    EXPECT_EQ(equator.size(), 20u);

    // Seen from within 9830 units of the centre every triangle is a front
    // face; from (0, 0, 50000) the near side, 122 triangles, is culled.
    const double eyes[][3] = {{0, 0, 0}, {9830, 0, 0}, {0, -9830, 0}, {0, 0, 50000}};
    const int culled[] = {0, 0, 0, 122};
    for (int e = 0; e < 4; ++e) {
        int back = 0;
        for (int t = 0; t < 320; ++t) {
            const float* p1 = SkySphere().vertices[3 * t].position;
            const float* p2 = SkySphere().vertices[3 * t + 1].position;
            const float* p3 = SkySphere().vertices[3 * t + 2].position;
            double a[3], b[3], eye[3];
            for (int i = 0; i < 3; ++i) {
                a[i] = (double)p2[i] - p1[i];
                b[i] = (double)p3[i] - p1[i];
                eye[i] = eyes[e][i] - p1[i];
            }
            double n[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                           a[0] * b[1] - a[1] * b[0]};
            // n·(eye − p1) ≤ 0 means the eye is behind, or in the plane of, the counter-clockwise
            // face, and such a face counts as culled.
            back += n[0] * eye[0] + n[1] * eye[1] + n[2] * eye[2] <= 0;
        }
        EXPECT_EQ(back, culled[e]) << "eye " << e;
    }
}

} // namespace
