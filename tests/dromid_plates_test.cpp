#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "models/dromid/dromid.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;

const MeshPart& Plates() {
    static const MeshPart plates = BuildDromidOrangePlates();
    return plates;
}

// Points of the plate at -x in its own frame (u across toward the window,
// v up, w out along the plate's axis from the ball's centre).
struct PlatePoint {
    char name;
    double u, v, w;
    Vec position; // as stored, six digits
    Vec normal;   // outer points; walls carry their wall's direction
};
constexpr double s = 7.7305;
const PlatePoint points[] = {
    {'A', -s, s, 60.934, {-48.5531, 7.7305, 37.5895}, {-0.79086, 0.0792297, 0.606847}},
    {'B', 0, s, 61.952, {-43.8064, 7.7305, 43.7754}, {-0.704846, 0.0799095, 0.704846}},
    {'C', s, s, 60.934, {-37.6204, 7.7305, 48.5221}, {-0.606847, 0.0792299, 0.79086}},
    {'D', -s, 0, 61.554, {-48.9913, 0, 38.0277}, {-0.793075, -0.0264837, 0.608548}},
    {'E', 0, 0, 62.571, {-44.2446, 0, 44.2136}, {-0.69364, 0.0114495, 0.720231}},
    {'F', s, 0, 61.554, {-38.0587, 0, 48.9603}, {-0.608761, 0, 0.793354}},
    {'G', -s, -s, 60.934, {-48.5531, -7.7305, 37.5895}, {-0.790859, -0.0792284, 0.606848}},
    {'H', 0, -s, 61.952, {-43.8064, -7.7305, 43.7754}, {-0.735074, -0.0798324, 0.67327}},
    {'I', s, -s, 60.934, {-37.6204, -7.7305, 48.5221}, {-0.606848, -0.0792295, 0.79086}},
    {'a', -s, s, 55.780, {-44.9089, 7.7305, 33.9452}, {}},
    {'b', 0, s, 56.798, {-40.1622, 7.7305, 40.1312}, {}},
    {'c', s, s, 55.780, {-33.9762, 7.7305, 44.8779}, {}},
    {'d', -s, 0, 56.400, {-45.3471, 0, 34.3835}, {}},
    {'f', s, 0, 56.400, {-34.4144, 0, 45.3161}, {}},
    {'g', -s, -s, 55.780, {-44.9089, -7.7305, 33.9453}, {}},
    {'h', 0, -s, 56.798, {-40.1622, -7.7305, 40.1312}, {}},
    {'i', s, -s, 55.780, {-33.9762, -7.7305, 44.8779}, {}},
};

const PlatePoint& Point(char name) {
    for (const PlatePoint& p : points)
        if (p.name == name)
            return p;
    ADD_FAILURE() << name;
    return points[0];
}

Vec ModelPosition(const PlatePoint& p) {
    return {(p.u - p.w) / M_SQRT2, p.v, -0.031 + (p.u + p.w) / M_SQRT2};
}

// The stored order of the -x plate: the outer face quarter by quarter
// (A, G, C, I), then the walls.
const struct {
    const char* corners;
    const char* face;
} triangles[24] = {
    {"EAD", "outer"},  {"BAE", "outer"},  {"DHE", "outer"},  {"DGH", "outer"}, {"CBE", "outer"},
    {"EFC", "outer"},  {"HIE", "outer"},  {"EIF", "outer"},  {"adA", "back"},  {"dDA", "back"},
    {"ABa", "top"},    {"GhH", "bottom"}, {"hGg", "bottom"}, {"gGd", "back"},  {"dGD", "back"},
    {"fcC", "front"},  {"fCF", "front"},  {"baC", "top"},    {"bCc", "top"},   {"aBC", "top"},
    {"Ihi", "bottom"}, {"Iif", "front"},  {"hIH", "bottom"}, {"fFI", "front"},
};

Vec WallNormal(const std::string& face) {
    if (face == "back")
        return {-M_SQRT1_2, 0, -M_SQRT1_2};
    if (face == "front")
        return {M_SQRT1_2, 0, M_SQRT1_2};
    return {0, face == "top" ? 1.0 : -1.0, 0};
}

TEST(DromidOrangePlates, MaterialAndMeshRules) {
    const MeshPart& part = Plates();
    ExpectDetailMaterial(part, 16.0f, 1.0f, 0.356863f, 0.00392157f);

    // The outer face of each plate is one smooth group, each wall flat.
    MeshCheck check;
    check.triangles = 48;
    for (int plate = 0; plate < 2; ++plate)
        for (const auto& t : triangles) {
            std::string face = t.face;
            int group = face == "outer" ? 0
                                        : (face == "back"    ? 1
                                           : face == "front" ? 2
                                           : face == "top"   ? 3
                                                             : 4);
            check.groups.push_back(plate * 5 + group);
        }
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;
}

TEST(DromidOrangePlates, PlateAtMinusXPointByPoint) {
    for (size_t t = 0; t < 24; ++t) {
        SCOPED_TRACE(t);
        const MeshVertex* v = &Plates().vertices[t * 3];
        for (int c = 0; c < 3; ++c) {
            const PlatePoint& p = Point(triangles[t].corners[c]);
            // The stored points lie on the plate frame's rule within 4e-4.
            EXPECT_LE(Distance(v[c].position, ModelPosition(p)), 4e-4) << p.name;
            EXPECT_LE(Distance(v[c].position, p.position), 1e-5) << p.name;
            if (std::string(triangles[t].face) == "outer") {
                // The smoothing over the stored six-digit points reproduces
                // the reference normals to within 1e-5.
                EXPECT_LE(Distance(v[c].normal, p.normal), 1e-5) << p.name;
            } else {
                EXPECT_LE(Distance(v[c].normal, WallNormal(triangles[t].face)), 1e-6) << p.name;
            }
            if (p.v == 0) {
                EXPECT_LE(std::fabs(v[c].position[1]), 8e-6) << p.name;
            }
        }
    }
    // Normal components the rules put at 0: the walls' and F's y.
    for (size_t k = 0; k < 72; ++k) {
        const MeshVertex& v = Plates().vertices[k];
        if (v.position[1] == 0 && v.position[0] > -40) {
            EXPECT_EQ(v.normal[1], 0.0f) << k; // F, f
        }
    }
    // Quarter G split along D-H: the leaning normals at D, H and E.
    EXPECT_LT(Plates().vertices[2].normal[1], 0);       // D of triangle 0 leans to -v
    EXPECT_GT(Plates().vertices[0].normal[1], 0.0114f); // E leans to +v
}

TEST(DromidOrangePlates, OuterFaceQuartersAreFlatAndTheBackIsOpen) {
    for (size_t plate = 0; plate < 2; ++plate) {
        // The two triangles of each quarter lie in one plane.
        for (int quarter = 0; quarter < 4; ++quarter) {
            const MeshVertex* a = &Plates().vertices[(plate * 24 + quarter * 2) * 3];
            EXPECT_LT(Angle(Face(a), Face(a + 3)), 0.01) << plate << " " << quarter;
        }
        // Nothing faces back toward the ball's centre: the slab has no back face.
        for (size_t t = plate * 24; t < plate * 24 + 24; ++t) {
            const MeshVertex* v = &Plates().vertices[t * 3];
            Vec axis = {plate ? M_SQRT1_2 : -M_SQRT1_2, 0, M_SQRT1_2};
            Vec face = Face(v);
            double along = face[0] * axis[0] + face[2] * axis[2];
            EXPECT_GT(along,
                      -1e-6 * std::sqrt(face[0] * face[0] + face[1] * face[1] + face[2] * face[2]))
                << t;
        }
    }
}

TEST(DromidOrangePlates, PlusXIsTheMinusXPlateTurnedAboutZ) {
    for (size_t k = 0; k < 72; ++k) {
        const MeshVertex& a = Plates().vertices[k];
        const MeshVertex& b = Plates().vertices[72 + k];
        EXPECT_NEAR(b.position[0], -a.position[0], 2e-5) << k;
        EXPECT_NEAR(b.position[1], -a.position[1], 2e-5) << k;
        EXPECT_NEAR(b.position[2], a.position[2], 2e-5) << k;
        EXPECT_NEAR(b.normal[0], -a.normal[0], 2e-5) << k;
        EXPECT_NEAR(b.normal[1], -a.normal[1], 2e-5) << k;
        EXPECT_NEAR(b.normal[2], a.normal[2], 2e-5) << k;
    }
    // The peak at (+-44.2446, 0, 44.2136); its normal's y turns sign.
    EXPECT_LE(Distance(Plates().vertices[24 * 3].position, {44.2446, 0, 44.2136}), 1e-5);
    EXPECT_NEAR(Plates().vertices[24 * 3].normal[1], -0.0114495, 1e-5);
}

} // namespace
