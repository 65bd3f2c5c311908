/*
 * Checks the Korvan cockpit and nose parts by the geometry their routines send. Drawn reads a
 * routine's corners through Sent and turns them into a MeshPart. Tests then apply the mesh rules
 * and distinct-position counts, compare corner tables, fit the helmet, visor and dome to their
 * spheres, check the canopy's shared and lone normals, and test every nose point against the loft
 * it is built from. Positions counts distinct points by exact float equality, and At finds the
 * first corner near a given point. When nothing is near, At records a failure and returns a blank
 * vertex, so later checks in the same test still run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "models/korvan/korvan.h"
#include "tests/korvan_parts.h"
#include "tests/meshcheck.h"
#include "tests/vector_checks.h"

namespace {

// A part as drawn: the corners its routine sends.
MeshPart Drawn(void (*draw)()) {
    return korvan_checks::AsMeshPart(korvan_checks::Sent(draw));
}

// Corners shared by several triangles count once: a box has 36 corners but 8 positions.
size_t Positions(const MeshPart& part) {
    std::set<std::tuple<float, float, float>> seen;
    for (const MeshVertex& v : part.vertices)
        seen.insert({v.position[0], v.position[1], v.position[2]});
    return seen.size();
}

// The first corner found at a position, within a tolerance.
const MeshVertex* At(const MeshPart& part, std::initializer_list<double> p,
                     double tolerance = 1e-3) {
    // The first match is returned, so where several corners with different normals share a point,
    // the one sent earliest wins.
    for (const MeshVertex& v : part.vertices) {
        const double* w = p.begin();
        if (std::fabs(v.position[0] - w[0]) < tolerance &&
            std::fabs(v.position[1] - w[1]) < tolerance &&
            std::fabs(v.position[2] - w[2]) < tolerance)
            return &v;
    }
    ADD_FAILURE() << "no corner at (" << p.begin()[0] << ", " << p.begin()[1] << ", "
                  << p.begin()[2] << ")";
    // A static vertex, so the pointer returned stays valid after the function ends.
    static MeshVertex none;
    return &none;
}

TEST(KorvanCockpit, PartsObeyTheMeshRules) {
    struct Case {
        const char* name;
        MeshPart part;
        size_t triangles, positions;
        double smoothing;
    } cases[] = {
        {"body", Drawn(DrawKorvanPilotBody), 36, 24, 0.02},
        {"helmet", Drawn(DrawKorvanPilotHelmet), 153, 86, 0.02},
        {"visor", Drawn(DrawKorvanPilotVisor), 71, 45, 0.02},
        {"canopy", Drawn(DrawKorvanCanopy), 34, 24, -1}, // two corners stand alone
        {"dome", Drawn(DrawKorvanDome), 224, 114, 0.02},
        {"nose", Drawn(DrawKorvanNoseTip), 465, 240, 0.02},
        {"hoop and plate", Drawn(DrawKorvanCanopyHoopAndNosePlate), 11, 15, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The canopy passes -1 in place of the 0.02 the other parts use, because two of its
        // corners stand alone.
        MeshCheck check{c.triangles, 0, {}, c.smoothing, true};
        for (const std::string& fault : CheckMeshPart(c.part, check))
            ADD_FAILURE() << fault;
        // Positions are compared with exact float equality, so a point sent with a slightly
        // different rounding counts as a new position.
        EXPECT_EQ(Positions(c.part), c.positions);
    }
}

// The body is three boxes, torso and the two arms, each of twelve triangles
// over its eight corners; every corner as its row gives it.
TEST(KorvanCockpit, PilotBody) {
    // Each row is a position and then its normal. Rows 0 to 7 are the torso, 8 to 15 the +x arm,
    // and 16 to 23 the -x arm, whose normals are left at zero because they are taken from the +x
    // arm.
    const double corner[24][6] = {
        {-11.3449, 222.177, -11.7339, -0.666667, -0.333333, 0.666667},
        {-11.3449, 236.061, -11.7339, -0.408248, 0.816497, 0.408248},
        {-11.3449, 236.061, -27.8385, -0.666667, 0.333333, -0.666667},
        {-11.3449, 222.177, -27.8385, -0.408248, -0.816497, -0.408248},
        {11.9751, 222.177, -11.7339, 0.666667, -0.666667, 0.333333},
        {11.9752, 236.061, -11.7339, 0.408248, 0.408248, 0.816497},
        {11.9752, 236.061, -27.8385, 0.666667, 0.666667, -0.333333},
        {11.9751, 222.177, -27.8385, 0.408248, -0.408248, -0.816497},
        {13.367, 227.307, -26.7459, 0.333334, -0.570677, -0.750477},
        {10.2156, 227.307, -26.7459, -0.816497, -0.349467, -0.459571},
        {10.2157, 254.161, -23.0912, -0.333334, 0.750478, -0.570676},
        {13.367, 254.161, -23.0912, 0.816497, 0.459572, -0.349466},
        {13.367, 226.706, -22.3299, 0.666666, -0.420189, 0.615627},
        {10.2156, 226.706, -22.3299, -0.408248, -0.864091, 0.294415},
        {10.2157, 253.56, -18.6752, -0.666666, 0.240388, 0.705528},
        {13.367, 253.56, -18.6752, 0.408248, 0.753985, 0.514626},
        {-9.3674, 227.307, -26.7459, 0, 0, 0},
        {-12.5186, 227.307, -26.7459, 0, 0, 0},
        {-12.5188, 254.161, -23.0912, 0, 0, 0},
        {-9.3674, 254.161, -23.0912, 0, 0, 0},
        {-9.3674, 226.706, -22.3299, 0, 0, 0},
        {-12.5188, 226.706, -22.3299, 0, 0, 0},
        {-12.5188, 253.56, -18.6752, 0, 0, 0},
        {-9.3674, 253.56, -18.6752, 0, 0, 0},
    };
    // Twelve triangles over a box's eight corners, two for each face, in the order the routine
    // sends them.
    const int box[12][3] = {{0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 1}, {1, 5, 6}, {1, 6, 2},
                            {2, 6, 7}, {2, 7, 3}, {3, 7, 4}, {3, 4, 0}, {4, 7, 6}, {4, 6, 5}};
    std::vector<korvan_checks::Corner> expected;
    for (int b = 0; b < 3; ++b)
        for (const int* t : box)
            for (int c = 0; c < 3; ++c) {
                // For example, box 2's first corner is n = 16 and takes its normal from row 8.
                int n = b * 8 + t[c];
                // The -x arm's normals are the +x arm's, to within the
                // rounding of its own corners.
                const double* normal = &corner[b == 2 ? n - 8 : n][3];
                expected.push_back(korvan_checks::WithNormal(
                    korvan_checks::Plain(corner[n][0], corner[n][1], corner[n][2]), normal[0],
                    normal[1], normal[2], b == 2 ? 5e-5 : 2e-5));
            }
    // All 108 corners are compared in order: 3 boxes of 12 triangles of 3 corners.
    korvan_checks::ExpectCorners(korvan_checks::Sent(DrawKorvanPilotBody).vertices, expected,
                                 "body");
    MeshPart body = Drawn(DrawKorvanPilotBody);
    // The -x arm is the +x arm moved, so its normals match corner for corner.
    for (int k = 0; k < 36; ++k)
        ExpectNear3(body.vertices[72 + k].normal,
                    {body.vertices[36 + k].normal[0], body.vertices[36 + k].normal[1],
                     body.vertices[36 + k].normal[2]},
                    2e-5);
}

TEST(KorvanCockpit, HelmetAndVisorShareOneSphere) {
    MeshPart helmet = Drawn(DrawKorvanPilotHelmet), visor = Drawn(DrawKorvanPilotVisor);
    const double tolerance = 0.0012;
    // Helmet: top pole, (1, 0), (1, 1); last: bottom pole, (7, 5), (7, 4).
    ExpectNear3(helmet.vertices[0].position, {0.129954, 229.107, -45.6987}, tolerance);
    // 152 * 3 is the first corner of the helmet's last triangle out of 153, and 70 * 3 the first
    // of the visor's last out of 71. Both sit at the bottom pole.
    ExpectNear3(helmet.vertices[152 * 3].position, {0.129954, 229.107, -28.7159}, tolerance);
    ExpectNear3(visor.vertices[70 * 3].position, {0.129954, 229.107, -28.7159}, tolerance);
    // At the shared pole the two parts' normals are mirror images in y.
    ExpectNear3(helmet.vertices[152 * 3].normal, {0, -0.128862, 0.991663}, 4e-4);
    ExpectNear3(visor.vertices[70 * 3].normal, {0, 0.128862, 0.991663}, 4e-4);
    // The seam point on +x carries one normal in each part.
    const std::initializer_list<double> seam = {8.62132, 229.107, -37.2073};
    // Each part shades the seam point by its own side of the sphere, so the two normals differ.
    ExpectNear3(At(helmet, seam)->normal, {0.995091, -0.0989659, 0}, 4e-4);
    ExpectNear3(At(visor, seam)->normal, {0.980786, 0.195086, 0}, 4e-4);
    // The two parts share exactly the 17 seam points.
    std::set<std::tuple<float, float, float>> inHelmet, shared;
    for (const MeshVertex& v : helmet.vertices)
        inHelmet.insert({v.position[0], v.position[1], v.position[2]});
    for (const MeshVertex& v : visor.vertices)
        if (inHelmet.count({v.position[0], v.position[1], v.position[2]}))
            shared.insert({v.position[0], v.position[1], v.position[2]});
    EXPECT_EQ(shared.size(), 17u);
}

// Every point of the dome, and of the helmet and visor together, lies on
// its sphere: the sent points' centre and their distance from it.
TEST(KorvanCockpit, SpheresHaveTheirCentreAndRadius) {
    struct Sphere {
        std::vector<void (*)()> parts;
        const double* centre;
        double radius, tolerance;
        size_t points;
    };
    // Both spheres hold 114 points. For the helmet and visor together this is 86 + 45 - 17 shared
    // seam points.
    const Sphere spheres[] = {
        {{DrawKorvanDome}, korvan_checks::domeCentre, korvan_checks::domeRadius, 0.001, 114},
        {{DrawKorvanPilotHelmet, DrawKorvanPilotVisor},
         korvan_checks::helmetCentre,
         korvan_checks::helmetRadius,
         0.0012,
         114},
    };
    for (const Sphere& sphere : spheres) {
        std::set<std::tuple<float, float, float>> points;
        for (auto draw : sphere.parts)
            for (const MeshVertex& v : korvan_checks::Sent(draw).vertices)
                points.insert({v.position[0], v.position[1], v.position[2]});
        EXPECT_EQ(points.size(), sphere.points);
        // Rings of 16 and poles, symmetric about the centre: their mean is it.
        double mean[3] = {0, 0, 0};
        for (const auto& p : points) {
            const float q[3] = {std::get<0>(p), std::get<1>(p), std::get<2>(p)};
            double d = 0;
            for (int i = 0; i < 3; ++i) {
                // The mean is built by adding each point divided by the count, while d sums the
                // squared offsets from the expected centre.
                mean[i] += q[i] / points.size();
                d += (q[i] - sphere.centre[i]) * (q[i] - sphere.centre[i]);
            }
            // Every point's distance from the centre must be within the tolerance of the radius.
            EXPECT_NEAR(std::sqrt(d), sphere.radius, sphere.tolerance)
                << "(" << q[0] << ", " << q[1] << ", " << q[2] << ")";
        }
        // The mean of the points, cast to float, must land on the centre.
        ExpectNear3(std::vector<float>(mean, mean + 3).data(), sphere.centre, sphere.tolerance,
                    "centre");
    }
}

TEST(KorvanCockpit, Dome) {
    MeshPart dome = Drawn(DrawKorvanDome);
    // The first corner faces -z and the last triangle's first corner faces +z, one at each pole.
    ExpectNear3(dome.vertices[0].normal, {0, 0, -1}, 2e-5);
    ExpectNear3(dome.vertices[1].normal, {0.0224638, 0.41854, -0.90792}, 2e-5);
    // 223 * 3 is the first corner of the dome's last triangle out of 224.
    ExpectNear3(dome.vertices[223 * 3].normal, {0, 0, 1}, 2e-5);
}

TEST(KorvanCockpit, CanopyNormalsAndLoneCorners) {
    MeshPart canopy = Drawn(DrawKorvanCanopy);
    // Canopy segment heights in y. Below, corner[s][c] holds the x and z of each of a segment's
    // four corners, and normal[s][c] the normal expected there.
    const double y[6] = {185.071, 195.071, 215.071, 220.071, 307.485, 310.071};
    const double corner[6][4][2] = {
        {{17.7778, -43.2043}, {-17.7778, -43.2043}, {-20, -43.2043}, {20, -43.2043}},
        {{17.7778, -50.7043}, {-17.7778, -50.7043}, {-20, -35.3382}, {20, -35.3382}},
        {{17.7778, -50.7043}, {-17.7778, -50.7043}, {-20, -19.6088}, {20, -19.6088}},
        {{17.5438, -50.7043}, {-17.5438, -50.7043}, {-19.7368, -19.8793}, {19.7368, -19.8793}},
        {{13.4543, -30.2149}, {-13.4543, -30.2149}, {-15.1361, -24.6088}, {15.1361, -24.6088}},
        {{13.3333, -29.6088}, {-13.3333, -29.6088}, {-15, -29.6088}, {15, -29.6088}},
    };
    const double normal[6][4][3] = {
        {{0, -0.6, -0.8},
         {-0.494306, -0.0444442, -0.868151},
         {0, -0.618256, 0.785977},
         {0.66071, -0.743265, -0.104972}},
        {{0.439318, -0.242262, -0.865048},
         {-0.681009, -0.274442, -0.678902},
         {-0.741288, -0.463884, 0.485082},
         {0.750125, -0.426173, 0.505657}},
        {{0.852867, 0.0240422, -0.521575},
         {-0.433876, 0, -0.900972},
         {-0.606001, -0.121843, 0.786077},
         {0.341434, -0.386173, 0.856909}},
        {{0.431053, 0.224985, -0.873828},
         {-0.814916, 0.162414, -0.556357},
         {-0.321704, 0.0680249, 0.944394},
         {0.593158, 0.0790003, 0.801201}},
        {{0.620095, 0.190908, -0.760945},
         {-0.3745, 0.118855, -0.919578},
         {-0.811586, 0.445789, 0.377624},
         {0.796969, 0.106193, 0.594611}},
        {{0.466689, -0.268944, -0.842538},
         {0, 0.228263, -0.973599},
         {-0.642959, 0.50056, -0.579693},
         {0, 0.888286, 0.459291}},
    };
    for (int s = 0; s < 6; ++s)
        for (int c = 0; c < 4; ++c) {
            // The trace shows the corner as segment * 4 + corner, for example 9 for segment 2,
            // corner 1.
            SCOPED_TRACE(s * 4 + c);
            const float* p = nullptr;
            // Any corner at the point that is not one of the two lone ones.
            for (size_t k = 0; k < canopy.vertices.size(); ++k) {
                const MeshVertex& v = canopy.vertices[k];
                // The lone corners are the second corner of the third triangle and the last corner
                // sent; they carry their own normals and are skipped here.
                bool lone = k == 3 * 2 + 1 || k == canopy.vertices.size() - 1;
                // Positions are compared exactly after casting the table values to float. Each
                // later match overwrites p, so the last corner found at the point is the one
                // checked.
                if (!lone && v.position[0] == (float)corner[s][c][0] &&
                    v.position[1] == (float)y[s] && v.position[2] == (float)corner[s][c][1])
                    p = v.normal;
            }
            ASSERT_NE(p, nullptr);
            ExpectNear3(p, {normal[s][c][0], normal[s][c][1], normal[s][c][2]}, 1.2e-4);
        }
    // C1 stands alone in the first -x triangle, D6 in the last +x one.
    ExpectNear3(canopy.vertices[3 * 2 + 1].normal, {0, 0.618256, -0.785977}, 1.2e-4);
    ExpectNear3(canopy.vertices[canopy.vertices.size() - 1].normal, {0, -0.888286, -0.459291},
                1.2e-4);
    // Segment 3 keeps only its bottom pair.
    size_t inSegment3 = 0;
    for (size_t t = 0; t < TriangleCount(canopy); ++t) {
        // The lowest and highest y among the triangle's three corners.
        float lo = 1e9f, hi = -1e9f;
        for (int c = 0; c < 3; ++c) {
            lo = std::min(lo, canopy.vertices[t * 3 + c].position[1]);
            hi = std::max(hi, canopy.vertices[t * 3 + c].position[1]);
        }
        // A triangle counts for segment 3 only when it spans exactly 215.071 to 220.071, the third
        // and fourth heights.
        inSegment3 += lo == 215.071f && hi == 220.071f;
    }
    EXPECT_EQ(inSegment3, 2u);
}

// Every nose point is a point of the loft, outline point h of station k
// on the +x or -x side, and each station keeps its count of points.
TEST(KorvanNose, EveryPointIsALoftPoint) {
    // The 13 outline points, each scaled by a station's half-width and height.
    const double outline[13][2] = {{0.75, -0.5},
                                   {0.794652, -0.496465},
                                   {0.851402, -0.417973},
                                   {0.910281, -0.292955},
                                   {0.961319, -0.149844},
                                   {0.994549, -0.017074},
                                   {1, 0.076923},
                                   {0.973314, 0.153493},
                                   {0.924731, 0.244506},
                                   {0.86618, 0.337311},
                                   {0.809588, 0.419261},
                                   {0.766885, 0.477707},
                                   {0.75, 0.5}};
    // y, centre x, half-width, centre z, height, inset; points present.
    const double station[13][7] = {{486.699, 0, 20, 19.73688, 1.86578, 1, 19},
                                   {492.113, -0.01859, 19.71479, 17.16327, 5.44621, 0, 22},
                                   {497.527, -0.03657, 19.4078, 14.53535, 9.51828, 0, 22},
                                   {502.941, -0.05397, 19.08245, 11.80171, 13.81619, 0, 21},
                                   {508.354, -0.07102, 18.73861, 8.9411, 18.35593, 0, 19},
                                   {513.768, -0.08729, 18.37598, 5.87639, 23.28022, 0, 20},
                                   {519.182, -0.10281, 17.99256, 2.01569, 29.76281, 0, 20},
                                   {528.349, -0.1278, 17.28966, 1.37844, 28.8404, 0, 10},
                                   {537.515, -0.15004, 16.50425, 2.06159, 25.10858, 0, 10},
                                   {546.682, -0.1687, 15.60553, 2.84701, 20.92773, 0, 19},
                                   {555.849, -0.18232, 14.53473, 3.70683, 16.2174, 0, 21},
                                   {565.015, -0.18437, 13.13706, 4.64541, 10.60732, 0, 22},
                                   {574.182, 0, 10, 5.66977, 0, 1, 15}};
    // Points are grouped by their y, with each group holding distinct positions.
    std::map<float, std::set<std::tuple<float, float, float>>> byStation;
    for (const MeshVertex& v : korvan_checks::Sent(DrawKorvanNoseTip).vertices)
        byStation[v.position[1]].insert({v.position[0], v.position[1], v.position[2]});
    // Every sent y must be one of the 13 stations.
    ASSERT_EQ(byStation.size(), 13u);
    for (int k = 0; k < 13; ++k) {
        const double* s = station[k];
        // Looked up by the table's y cast to float, so it must equal the sent value exactly.
        const auto& points = byStation[(float)s[0]];
        EXPECT_EQ(points.size(), (size_t)s[6]) << "station " << k;
        for (const auto& p : points) {
            bool onLoft = false;
            for (int h = 0; h < 13; ++h)
                for (int side : {1, -1}) {
                    // x = centre + side * (half-width * u - inset) and z = centre z + height * v.
                    // At station 0 with outline point 0 this gives x = 20 * 0.75 - 1 = 14 and z =
                    // 19.73688 - 1.86578 / 2 = 18.804, the point checked in the next test.
                    double x = s[1] + side * (s[2] * outline[h][0] - s[5]);
                    double z = s[3] + s[4] * outline[h][1];
                    onLoft = onLoft || (std::fabs(std::get<0>(p) - x) < 1e-4 &&
                                        std::fabs(std::get<2>(p) - z) < 1e-4);
                }
            EXPECT_TRUE(onLoft) << "station " << k << " point (" << std::get<0>(p) << ", "
                                << std::get<2>(p) << ")";
        }
    }
}

TEST(KorvanNose, ShapeAndTellingPoints) {
    MeshPart nose = Drawn(DrawKorvanNoseTip);
    const double tolerance = 1e-4;
    // These calls are here for the failure At records when the point is missing; what they return
    // is not used.
    At(nose, {19, 486.699, 19.8804}, tolerance);
    At(nose, {-19, 486.699, 19.8804}, tolerance);
    At(nose, {14, 486.699, 18.804}, tolerance);
    At(nose, {13.6115, 528.349, -12.9398}, tolerance);
    At(nose, {-13.8671, 528.349, -12.9398}, tolerance);
    At(nose, {9, 574.182, 5.66977}, tolerance);
    At(nose, {-8.94548, 574.182, 5.66977}, tolerance);
    EXPECT_EQ(At(nose, {19, 486.699, 19.8804}, tolerance)->texCoord[1], -20.3804f);
    float lo[3] = {1e9f, 1e9f, 1e9f}, hi[3] = {-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : nose.vertices)
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v.position[i]);
            hi[i] = std::max(hi[i], v.position[i]);
        }
    // The bounding box of every sent point, checked against its low and high corners.
    ExpectNear3(lo, {-19.7334, 486.699, -12.9398}, tolerance);
    ExpectNear3(hi, {19.6962, 574.182, 20.6282}, tolerance);
    // The back cap lies flat at the back station facing -y; nothing else
    // lies in a plane of constant y, and no triangle lies wholly in the tip.
    for (size_t t = 0; t < TriangleCount(nose); ++t) {
        const MeshVertex* v = &nose.vertices[t * 3];
        bool flat = v[0].position[1] == v[1].position[1] && v[1].position[1] == v[2].position[1];
        // Only the first 17 triangles lie at one y, and that y is the back station's.
        EXPECT_EQ(flat, t < 17) << t;
        if (t < 17) {
            EXPECT_EQ(v[0].position[1], 486.699f);
        }
    }
    // The tip station has height 0, so every point there has z equal to its centre z, 5.66977.
    for (const MeshVertex& v : nose.vertices)
        if (v.position[1] == 574.182f) {
            EXPECT_EQ(v.position[2], 5.66977f);
        }
}

TEST(KorvanNose, HoopAndPlate) {
    MeshPart part = Drawn(DrawKorvanCanopyHoopAndNosePlate);
    // The first 15 corners, five triangles, must face exactly +y, with no tolerance.
    for (int k = 0; k < 15; ++k)
        ExpectNear3(part.vertices[k].normal, {0, 1, 0}, 0);
    struct Row {
        double p[3], n[3];
    } rows[] = {
        {{17.7778, 215.071, -50.7043}, {0.433417, 0.0202799, -0.900965}},
        {{-17.7778, 215.071, -50.7043}, {-0.866857, 0.0414211, -0.496833}},
        {{-17.5438, 220.071, -50.7043}, {-0.433479, 0.0202828, -0.900935}},
        {{17.5438, 220.071, -50.7043}, {0.866857, 0.0414287, -0.496833}},
        {{-20, 215.071, -19.6088}, {-0.996278, 0.0485934, -0.0711984}},
        {{-19.7368, 220.071, -19.8793}, {-0.996337, 0.0476084, -0.0710424}},
        {{20, 215.071, -19.6088}, {0.996336, 0.0476171, -0.0710423}},
        {{19.7368, 220.071, -19.8793}, {0.9963, 0.0486118, -0.0708795}},
    };
    // Each row gives a point and the normal expected at the first corner found there.
    for (const Row& r : rows)
        ExpectNear3(At(part, {r.p[0], r.p[1], r.p[2]})->normal, {r.n[0], r.n[1], r.n[2]}, 2e-5);
}

} // namespace
