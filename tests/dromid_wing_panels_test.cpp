#include <gtest/gtest.h>

#include <string>

#include "models/dromid/dromid.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;

// Hexagon corners (y, z), from the aft tip round over the top.
const double hexagon[6][2] = {
    {0, -174.536}, {211.211, -121.943}, {211.211, 121.943},
    {0, 174.536},  {-211.211, 121.943}, {-211.211, -121.943},
};

struct Panel {
    const char* name;
    MeshPart part;
    int corners[8][3];
    double outerX, innerX;
};

const Panel& PanelOf(int side) {
    static const Panel panels[2] = {
        {"+x",
         BuildDromidWingPanelsPosX(),
         {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {5, 0, 4}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {0, 5, 4}},
         167.785,
         164.406},
        {"-x",
         BuildDromidWingPanelsNegX(),
         {{0, 5, 4}, {0, 4, 3}, {0, 3, 2}, {1, 0, 2}, {5, 0, 4}, {4, 0, 3}, {3, 0, 2}, {0, 1, 2}},
         -167.222,
         -164.406},
    };
    return panels[side];
}

TEST(DromidWingPanels, TrianglesCornerByCorner) {
    for (int side = 0; side < 2; ++side) {
        const Panel& panel = PanelOf(side);
        SCOPED_TRACE(panel.name);
        const MeshPart& part = panel.part;
        ExpectDetailMaterial(part, 64.0f, 0.2549f, 0.3176f, 0.4078f);
        MeshCheck check;
        check.triangles = 8;
        for (const std::string& fault : CheckMeshPart(part, check))
            ADD_FAILURE() << fault;

        // The flat outer face looks away from the ship, the inner one at it;
        // every value exact, the tips exactly on y = 0.
        double outerNormal = panel.outerX > 0 ? 1 : -1;
        for (int t = 0; t < 8; ++t)
            for (int c = 0; c < 3; ++c) {
                const MeshVertex& v = part.vertices[t * 3 + c];
                const double* corner = hexagon[panel.corners[t][c]];
                EXPECT_EQ(v.position[0], (float)(t < 4 ? panel.outerX : panel.innerX)) << t;
                EXPECT_EQ(v.position[1], (float)corner[0]) << t;
                EXPECT_EQ(v.position[2], (float)corner[1]) << t;
                EXPECT_EQ(ToVec(v.normal), (Vec{t < 4 ? outerNormal : -outerNormal, 0, 0})) << t;
            }
    }
}

TEST(DromidWingPanels, MinusXIsTheTurnedPlusXButThinner) {
    const MeshPart& pos = PanelOf(0).part;
    const MeshPart& neg = PanelOf(1).part;
    for (size_t k = 0; k < 24; ++k) {
        // Turned half a turn about z, corner order kept.
        EXPECT_EQ(neg.vertices[k].position[1], -pos.vertices[k].position[1]) << k;
        EXPECT_EQ(neg.vertices[k].position[2], pos.vertices[k].position[2]) << k;
        EXPECT_EQ(neg.vertices[k].normal[0], -pos.vertices[k].normal[0]) << k;
    }
    // Inner faces mirror each other; the -x outer face lies 0.563 nearer the
    // centre plane: 2.816 thick against 3.379.
    EXPECT_NEAR(pos.vertices[0].position[0] - pos.vertices[12].position[0], 3.379, 1e-4);
    EXPECT_NEAR(neg.vertices[12].position[0] - neg.vertices[0].position[0], 2.816, 1e-4);
}

TEST(DromidWingPanels, CullingShowsTheFaceTowardTheEye) {
    // Faces drawn with back faces culled, eye at (x, 0, 0), by winding.
    auto drawn = [](const MeshPart& part, double eyeX) {
        std::string faces;
        for (int t = 0; t < 8; t += 4) {
            const MeshVertex* v = &part.vertices[t * 3];
            Vec f = Face(v);
            double toEye = (eyeX - v[0].position[0]) * f[0] + (0 - v[0].position[1]) * f[1] +
                           (0 - v[0].position[2]) * f[2];
            faces += toEye > 0 ? (t == 0 ? "outer " : "inner ") : "";
        }
        return faces;
    };
    const struct {
        double eyeX;
        const char* pos;
        const char* neg;
    } table[] = {
        {300, "outer ", "inner "}, {166, "", "inner "}, // between a panel's faces neither shows
        {0, "inner ", "inner "},   {-166, "inner ", ""}, {-300, "inner ", "outer "},
    };
    for (const auto& row : table) {
        EXPECT_EQ(drawn(PanelOf(0).part, row.eyeX), row.pos) << row.eyeX;
        EXPECT_EQ(drawn(PanelOf(1).part, row.eyeX), row.neg) << row.eyeX;
    }
}

} // namespace
