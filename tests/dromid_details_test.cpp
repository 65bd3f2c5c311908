#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "models/dromid/detail_shapes.h"
#include "models/dromid/dromid.h"
#include "models/meshkit.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;
using namespace dromid;

const MeshPart& Details() {
    static const MeshPart details = BuildDromidDarkDetails();
    return details;
}

constexpr size_t frameFirst = 72, frameCount = 352;

const MeshVertex* Triangle(size_t t) {
    return &Details().vertices[t * 3];
}

// Largest angle between the stored normals and the crease rule on the
// stored positions.
double WorstAgainstCrease(const MeshPart& part, double crease) {
    return dromid_checks::WorstAgainstRule(part.vertices, CreaseRule(part.vertices, crease));
}

TEST(DromidDarkDetails, MaterialAndMeshRules) {
    const MeshPart& part = Details();
    ExpectDetailMaterial(part, 64.0f, 0.2549f, 0.3176f, 0.4078f);

    // The crease rule is not a partition into groups (the back face fanned
    // from C carries three normals at one point), so the checker skips the
    // smoothing comparison and the rule is compared here.
    MeshCheck check;
    check.triangles = 496;
    check.smoothingDegrees = -1;
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;
    // Six-digit positions tilt the small prism facets by up to 0.0025
    // degrees; any crease from 33 to 36.5 degrees gives the same normals.
    for (double crease : {33.0, 35.0, 36.5})
        EXPECT_LT(WorstAgainstCrease(part, crease), 0.004) << crease;
    // Below the spoke faces' 32.7 degrees, or past the fan's 36.8, they change.
    EXPECT_GT(WorstAgainstCrease(part, 32), 1);
    EXPECT_GT(WorstAgainstCrease(part, 37), 1);
}

TEST(DromidDarkDetails, ReferenceTriangles) {
    struct Reference {
        size_t triangle;
        Vec position[3];
        Vec normal[3];
    };
    const Vec side0 = {0.996035, 0.0889624, 0}, side1 = {0.818112, 0.575059, 0},
              side1Front = {0.907073, 0.420973, 0};
    const Reference table[] = {
        {0,
         {{-17.4195, -40.1988, 41.1986},
          {-17.7095, -39.1166, 41.1986},
          {-17.7095, -39.1166, 46.8677}},
         {side0, side1, side1Front}},
        {35,
         {{-17.7095, -41.2811, 46.8677},
          {-17.4195, -40.1988, 46.8677},
          {-19.584, -40.1988, 46.8677}},
         {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}},
        {36,
         {{21.7486, -40.1988, 41.1986}, {21.4586, -39.1166, 41.1986}, {21.4586, -39.1166, 46.8677}},
         {side0, side1, side1Front}},
        {424,
         {{-37.5552, 0, -58.7831}, {-38.0475, 1.83717, -58.7831}, {-38.0475, 1.83717, -53.1141}},
         {side0, side1, side1Front}},
        {495,
         {{44.9093, 0, -57.237}, {44.4163, -1.83986, -57.237}, {41.2296, 0, -57.237}},
         {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}},
    };
    for (const Reference& q : table) {
        SCOPED_TRACE(q.triangle);
        const MeshVertex* t = Triangle(q.triangle);
        for (int c = 0; c < 3; ++c) {
            EXPECT_LE(Distance(t[c].position, q.position[c]), 0.001) << c;
            EXPECT_LE(Distance(t[c].normal, q.normal[c]), 1e-5) << c;
        }
    }
    // The rule puts these at 0 and they are built so.
    EXPECT_EQ(Triangle(0)[0].position[1], -40.1988f);
    EXPECT_EQ(Triangle(424)[0].position[1], 0.0f);
    EXPECT_EQ(Triangle(0)[0].normal[2], 0.0f);
}

struct PrismPlace {
    const char* name;
    size_t first;
    double axisX, axisY, radius, rearZ, frontZ;
    bool frontCap;
};
const PrismPlace prisms[] = {
    {"barrel at -x", 0, -19.584, -40.1988, 2.165, 41.1986, 46.8677, true},
    {"barrel at +x", 36, 19.584, -40.1988, 2.165, 41.1986, 46.8677, true},
    {"stub at -x", 424, -41.2296, 0, 3.674, -58.7831, -53.1141, false},
    {"stub at +x", 460, 41.2296, 0, 3.680, -57.237, -51.5679, false},
};

TEST(DromidDarkDetails, PrismsByOneRule) {
    for (const PrismPlace& prism : prisms) {
        SCOPED_TRACE(prism.name);
        for (size_t t = prism.first; t < prism.first + 36; ++t) {
            const MeshVertex* v = Triangle(t);
            bool cap = t >= prism.first + 24;
            for (int c = 0; c < 3; ++c) {
                double dx = v[c].position[0] - prism.axisX, dy = v[c].position[1] - prism.axisY;
                double z = v[c].position[2];
                double r = std::hypot(dx, dy);
                bool front = std::fabs(z - prism.frontZ) < 0.001;
                EXPECT_TRUE(front || std::fabs(z - prism.rearZ) < 0.001) << t;
                if (cap) {
                    // Flat fan about the axis point of the capped end.
                    EXPECT_EQ(front, prism.frontCap) << t;
                    EXPECT_TRUE(r < 0.001 || std::fabs(r - prism.radius) < 0.001) << t;
                    EXPECT_EQ(v[c].normal[2], prism.frontCap ? 1.0f : -1.0f) << t;
                    continue;
                }
                // Corners every 30 degrees from +x; side normals horizontal,
                // turned 5.104 degrees ahead at the rear rim, behind at the front.
                EXPECT_NEAR(r, prism.radius, 0.001) << t;
                double corner = std::atan2(dy, dx) * 180 / M_PI;
                EXPECT_NEAR(std::remainder(corner, 30.0), 0, 0.01) << t;
                corner = 30 * std::round(corner / 30);
                double normal = std::atan2(v[c].normal[1], v[c].normal[0]) * 180 / M_PI;
                double lean = std::atan(std::tan(M_PI / 12) / 3) * 180 / M_PI; // 5.104
                EXPECT_NEAR(std::remainder(normal - corner, 360.0), front ? -lean : lean, 0.0005)
                    << t;
                EXPECT_EQ(v[c].normal[2], 0.0f) << t;
            }
        }
        // Open at the other end: no triangle lies in that rim's plane.
        double openZ = prism.frontCap ? prism.rearZ : prism.frontZ;
        for (size_t t = prism.first; t < prism.first + 36; ++t) {
            const MeshVertex* v = Triangle(t);
            int onOpenEnd = 0;
            for (int c = 0; c < 3; ++c)
                onOpenEnd += std::fabs(v[c].position[2] - openZ) < 0.001;
            EXPECT_LT(onOpenEnd, 3) << t;
        }
    }
    // The four prisms carry the same normals in the same order; the +x ones
    // are moved copies, not mirror images.
    for (size_t k = 0; k < 36 * 3; ++k) {
        const float* barrel = Details().vertices[k].normal;
        for (size_t other : {36, 424, 460}) {
            size_t offset = other * 3 + k;
            if (k >= 24 * 3 && other == 424)
                break; // barrel and stub caps face opposite ways
            const float* n = Details().vertices[offset].normal;
            EXPECT_TRUE(n[0] == barrel[0] && n[1] == barrel[1] && n[2] == barrel[2])
                << other << " corner " << k;
        }
    }
    for (size_t k = 24 * 3; k < 36 * 3; ++k)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Details().vertices[424 * 3 + k].normal[i],
                      Details().vertices[460 * 3 + k].normal[i]);
}

TEST(DromidDarkDetails, PiecesKeepClearOfOneAnother) {
    // No two pieces share a position.
    std::map<std::array<float, 3>, int> owner;
    const size_t starts[] = {0, 36, 72, 424, 460, 496};
    for (int piece = 0; piece < 5; ++piece)
        for (size_t k = starts[piece] * 3; k < starts[piece + 1] * 3; ++k) {
            const float* p = Details().vertices[k].position;
            auto it = owner.insert({{p[0], p[1], p[2]}, piece}).first;
            EXPECT_EQ(it->second, piece) << k;
        }

    // The bolt lines pass beside the barrels, more than 0.8 clear of a
    // bolt's radius of 1.
    const double bolts[2][2] = {{-22.5, -37.5}, {22.5, -37.5}};
    for (int side = 0; side < 2; ++side) {
        double nearest = 1e9;
        for (size_t t = prisms[side].first; t < prisms[side].first + 36; ++t) {
            EXPECT_FALSE(MeetsZLine(Triangle(t), bolts[side][0], bolts[side][1]));
            for (int c = 0; c < 3; ++c) {
                const float* a = Triangle(t)[c].position;
                const float* b = Triangle(t)[(c + 1) % 3].position;
                // Distance in xy from the bolt line to the edge a-b.
                double ex = (double)b[0] - a[0], ey = (double)b[1] - a[1];
                double px = bolts[side][0] - a[0], py = bolts[side][1] - a[1];
                double len2 = ex * ex + ey * ey;
                double s = len2 > 0 ? std::max(0.0, std::min(1.0, (px * ex + py * ey) / len2)) : 0;
                nearest = std::min(nearest, std::hypot(px - s * ex, py - s * ey));
            }
        }
        EXPECT_GT(nearest - 1, 0.8) << side;
        EXPECT_LT(nearest - 1, 0.9) << side;
    }

    // The stubs stand wholly outside the ball; the frame's front face
    // outside it and its back face inside.
    double stubNearest = 1e9;
    for (size_t k = 424 * 3; k < 496 * 3; ++k) {
        const float* p = Details().vertices[k].position;
        stubNearest = std::min(stubNearest, std::sqrt((double)p[0] * p[0] + (double)p[1] * p[1] +
                                                      (double)p[2] * p[2]));
    }
    EXPECT_NEAR(stubNearest, 63.79, 0.01);

    // Behind the mounts' rear faces at z -52.5987: a gap of 0.515 at -x,
    // 1.031 reaching into the mount at +x.
    EXPECT_NEAR(-52.5987 - Triangle(424)[2].position[2], 0.515, 0.001);
    EXPECT_NEAR(Triangle(460)[2].position[2] - -52.5987, 1.031, 0.001);
}

// The window frame, as it lies in the dark details.

enum Surface { band, frontFace, backFace, innerWall };

// Which surface a triangle belongs to, by the way it faces: the walls stand
// parallel to z, the band outermost of them.
Surface SurfaceOf(const MeshVertex* t) {
    Vec n = UnitFace(t);
    if (std::fabs(n[2]) > 0.5)
        return n[2] > 0 ? frontFace : backFace;
    int outer = 0;
    for (int c = 0; c < 3; ++c)
        outer += std::hypot(t[c].position[0], t[c].position[1]) > 38;
    return outer == 3 ? band : innerWall;
}

TEST(DromidWindowFrame, ClosedSurfaceOfGenusNine) {
    ASSERT_EQ(TriangleCount(Details()), 496u);
    Topology topology = MeshTopology(Details(), frameFirst, frameCount);
    EXPECT_EQ(topology.positions, 160u);
    EXPECT_EQ(topology.edges, 528u);
    EXPECT_EQ(topology.unpaired, 0u);
    // V - E + F = 2 - 2g with g = 9: the bore and the eight openings.
    EXPECT_EQ((long)topology.positions - (long)topology.edges + (long)frameCount, 2 - 2 * 9);
    // Facing outward: a positive volume, and every normal on the side of
    // its triangle that faces out.
    EXPECT_GT(SignedVolume(Details(), frameFirst, frameCount), 0);

    size_t counts[4] = {};
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t)
        ++counts[SurfaceOf(Triangle(t))];
    EXPECT_EQ(counts[band], 48u);
    EXPECT_EQ(counts[frontFace], 96u);
    EXPECT_EQ(counts[backFace], 96u);
    EXPECT_EQ(counts[innerWall], 112u);
}

TEST(DromidWindowFrame, BandComesFirstFrom180Degrees) {
    for (size_t i = 0; i < 48; ++i) {
        const MeshVertex* t = Triangle(frameFirst + i);
        ASSERT_EQ(SurfaceOf(t), band) << i;
        // Segment from 15s to 15s + 15 degrees, s = 12 up to 23, then 0 to 11.
        double start = 15.0 * ((12 + i / 2) % 24);
        for (int c = 0; c < 3; ++c) {
            double angle = std::atan2(t[c].position[1], t[c].position[0]) * 180 / M_PI;
            double offset = std::remainder(angle - start - 7.5, 360.0);
            EXPECT_NEAR(std::fabs(offset), 7.5, 0.001) << i;
        }
    }
    // (O(195)f, O(180)f, O(180)b): the diagonal from the back copy at the
    // lower angle to the front copy at the higher.
    const Vec first[3] = {
        {38.1878 * std::cos(195 * M_PI / 180), 38.1878 * std::sin(195 * M_PI / 180), 50.9802},
        {-38.1878, 0, 50.9802},
        {-38.1867, 0, 44.8062}};
    for (int c = 0; c < 3; ++c)
        EXPECT_LE(Distance(Triangle(frameFirst)[c].position, first[c]), 0.0002) << c;
    EXPECT_EQ(Triangle(frameFirst)[1].position[1], 0.0f);
}

TEST(DromidWindowFrame, OutlinePointsOfEverySpoke) {
    // Each spoke's ten outline points, in polar form about the z axis from
    // the spoke's centre line, with the back copy's z and the thickness to
    // the front copy. The outer edge lies 0.0011 further out at the front.
    struct Expected {
        const char* name;
        double radius, frontRadius, degrees, backZ, thickness;
    };
    const Expected points[] = {
        {"O0", 38.1867, 38.1878, 0, 44.8062, 6.174},
        {"O15", 38.1867, 38.1878, 15, 44.8062, 6.174},
        {"O30", 38.1867, 38.1878, 30, 44.8062, 6.174},
        {"I+", 33.020, 33.020, 2.684, 47.8703, 6.417},
        {"I-", 33.020, 33.020, -2.684, 47.8703, 6.417},
        {"I15", 32.957, 32.957, 15, 48.0116, 6.428},
        {"I30", 32.979, 32.979, 30, 47.9977, 6.427},
        {"H+", 15.538, 15.538, 5.711, 57.0159, 4.948},
        {"H-", 15.538, 15.538, -5.711, 57.0159, 4.948},
        {"C", 12.2631, 12.2631, 0, 57.9065, 4.940},
    };
    std::set<std::array<float, 3>> stored;
    for (size_t k = frameFirst * 3; k < (frameFirst + frameCount) * 3; ++k) {
        const float* p = Details().vertices[k].position;
        stored.insert({p[0], p[1], p[2]});
    }
    ASSERT_EQ(stored.size(), 160u);
    std::set<std::array<float, 3>> matched;
    for (int spoke = 0; spoke < 8; ++spoke)
        for (const Expected& e : points)
            for (bool front : {false, true}) {
                SCOPED_TRACE(::testing::Message()
                             << "spoke at " << 45 * spoke << ", " << e.name << (front ? "f" : "b"));
                double radius = front ? e.frontRadius : e.radius;
                double z = e.backZ + (front ? e.thickness : 0);
                double a = (45.0 * spoke + e.degrees) * M_PI / 180;
                size_t found = 0;
                for (const auto& p : stored)
                    if (std::fabs(std::hypot(p[0], p[1]) - radius) < 0.0006 &&
                        std::fabs(std::remainder(std::atan2(p[1], p[0]) - a, 2 * M_PI)) <
                            0.001 * M_PI / 180 &&
                        std::fabs(p[2] - z) < 0.0006) {
                        ++found;
                        matched.insert(p);
                    }
                EXPECT_EQ(found, 1u);
            }
    EXPECT_EQ(matched.size(), 160u);

    // Each spoke is a bar 3.092 wide, its edges at 1.5461 to each side of
    // its centre line, from the hub corners at 15.4611 along it to the ring
    // corners at 32.9837.
    for (const auto& p : matched) {
        double r = std::hypot(p[0], p[1]);
        double a = std::atan2(p[1], p[0]);
        double spoke = std::round(a / (M_PI / 4)) * (M_PI / 4);
        double along = r * std::cos(a - spoke), across = r * std::sin(a - spoke);
        bool hubCorner = std::fabs(along - 15.4611) < 0.01,
             ringCorner = std::fabs(along - 32.9837) < 0.01;
        if (!hubCorner && !ringCorner)
            continue;
        EXPECT_NEAR(along, hubCorner ? 15.4611 : 32.9837, 0.0002);
        EXPECT_NEAR(std::fabs(across), 1.5461, 0.0002);
    }

    // Front copies 63.54 to 64.03 from the origin, back copies 58.15 to
    // 59.19: the front face outside the ball, the back face inside it.
    double low[2] = {1e9, 1e9}, high[2] = {0, 0};
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t) {
        Surface surface = SurfaceOf(Triangle(t));
        if (surface != frontFace && surface != backFace)
            continue;
        bool front = surface == frontFace;
        for (int c = 0; c < 3; ++c) {
            const float* p = Triangle(t)[c].position;
            double d = std::sqrt((double)p[0] * p[0] + (double)p[1] * p[1] + (double)p[2] * p[2]);
            low[front] = std::min(low[front], d);
            high[front] = std::max(high[front], d);
        }
    }
    EXPECT_NEAR(low[1], 63.54, 0.005);
    EXPECT_NEAR(high[1], 64.03, 0.005);
    EXPECT_NEAR(low[0], 58.15, 0.005);
    EXPECT_NEAR(high[0], 59.19, 0.005);
}

TEST(DromidWindowFrame, TurnsMapPositionsButNotAllTriangles) {
    // The frame's positions, and its triangles as sets of position numbers.
    std::vector<Vec> positions;
    auto number = [&positions](const Vec& p) {
        for (size_t k = 0; k < positions.size(); ++k)
            if (std::max({std::fabs(p[0] - positions[k][0]), std::fabs(p[1] - positions[k][1]),
                          std::fabs(p[2] - positions[k][2])}) < 0.001)
                return (int)k;
        return -1;
    };
    std::set<std::array<int, 3>> triangles;
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t) {
        std::array<int, 3> ids;
        for (int c = 0; c < 3; ++c) {
            Vec p = ToVec(Triangle(t)[c].position);
            ids[c] = number(p);
            if (ids[c] < 0) {
                ids[c] = (int)positions.size();
                positions.push_back(p);
            }
        }
        std::sort(ids.begin(), ids.end());
        triangles.insert(ids);
    }
    ASSERT_EQ(positions.size(), 160u);

    // The splits differ from spoke to spoke, and one back hub quad is cut the
    // other way, so only some triangles map onto triangles.
    const struct {
        int degrees;
        size_t mapped;
    } table[] = {{45, 296}, {90, 311}, {180, 304}, {360, 352}};
    for (const auto& row : table) {
        double a = row.degrees * M_PI / 180;
        size_t mapped = 0;
        for (const std::array<int, 3>& t : triangles) {
            std::array<int, 3> ids;
            for (int c = 0; c < 3; ++c) {
                const Vec& q = positions[t[c]];
                ids[c] = number({q[0] * std::cos(a) - q[1] * std::sin(a),
                                 q[0] * std::sin(a) + q[1] * std::cos(a), q[2]});
                ASSERT_GE(ids[c], 0) << row.degrees;
            }
            std::sort(ids.begin(), ids.end());
            mapped += triangles.count(ids);
        }
        EXPECT_EQ(mapped, row.mapped) << row.degrees;
    }
}

TEST(DromidWindowFrame, NormalsFollowTheSurfaces) {
    // Normals per position and surface.
    std::map<std::pair<std::array<float, 3>, Surface>, std::vector<Vec>> normals;
    size_t flatWalls = 0;
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t) {
        const MeshVertex* v = Triangle(t);
        Surface surface = SurfaceOf(v);
        bool flat = true;
        for (int c = 0; c < 3; ++c) {
            const float* p = v[c].position;
            std::vector<Vec>& seen = normals[{{p[0], p[1], p[2]}, surface}];
            Vec n = ToVec(v[c].normal);
            bool known = false;
            for (const Vec& m : seen)
                known = known || Angle(m, n) < 0.001;
            if (!known)
                seen.push_back(n);
            flat = flat && Angle(n, Face(v)) < 0.002;

            if (surface == band) {
                // Horizontal, 2.513 degrees off the radial direction: toward
                // smaller angles at the front edge, larger at the back.
                double radial = std::atan2(p[1], p[0]) * 180 / M_PI;
                double turn = std::atan2(n[1], n[0]) * 180 / M_PI - radial;
                bool front = p[2] > 50;
                EXPECT_NEAR(std::remainder(turn, 360.0), front ? -2.513 : 2.513, 0.001) << t;
                EXPECT_LT(std::fabs(n[2]), std::sin(0.02 * M_PI / 180)) << t;
            }
        }
        if (surface == innerWall && flat)
            ++flatWalls;
    }
    // The spoke sides, hub faces and bore sides are flat (64 triangles); the
    // ring wall is smooth across its three segments.
    EXPECT_EQ(flatWalls, 64u);

    // One normal per position on the band and the two faces, but at C and O0
    // of the spokes at 45 and 225 degrees, where the back face carries three.
    // (The walls meet one another at 56 degrees or more.)
    const Vec triple[] = {{12.2631 * M_SQRT1_2, 12.2631 * M_SQRT1_2, 57.9065},
                          {-12.2631 * M_SQRT1_2, -12.2631 * M_SQRT1_2, 57.9065},
                          {38.1867 * M_SQRT1_2, 38.1867 * M_SQRT1_2, 44.8062},
                          {-38.1867 * M_SQRT1_2, -38.1867 * M_SQRT1_2, 44.8062}};
    size_t triples = 0;
    for (const auto& entry : normals) {
        if (entry.first.second == innerWall)
            continue;
        bool special = entry.first.second == backFace &&
                       std::any_of(std::begin(triple), std::end(triple), [&](const Vec& q) {
                           return Distance(entry.first.first.data(), q) < 0.0002;
                       });
        EXPECT_EQ(entry.second.size(), special ? 3u : 1u)
            << entry.first.first[0] << ", " << entry.first.first[1] << ", " << entry.first.first[2];
        triples += special;
    }
    EXPECT_EQ(triples, 4u);
}

TEST(DromidWindowFrame, OpeningsAndBoreStayOpen) {
    for (int k = 0; k < 8; ++k) {
        double a = (22.5 + 45 * k) * M_PI / 180;
        for (double radius : {20.0, 25.0, 30.0})
            for (size_t t = frameFirst; t < frameFirst + frameCount; ++t)
                EXPECT_FALSE(MeetsZLine(Triangle(t), radius * std::cos(a), radius * std::sin(a)))
                    << k << " " << radius << " " << t;
    }
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t)
        EXPECT_FALSE(MeetsZLine(Triangle(t), 0, 0)) << t;
}

TEST(DromidWindowFrame, FacesCoverTheOutlineOnce) {
    // The outline's area: the 24-gon less the eight openings and the bore.
    auto turn = [](double x, double y, int k, double out[2]) {
        double a = 45.0 * k * M_PI / 180;
        out[0] = x * std::cos(a) - y * std::sin(a);
        out[1] = x * std::sin(a) + y * std::cos(a);
    };
    double opening[6][2];
    turn(15.4611, 1.5461, 0, opening[0]);
    turn(32.9837, 1.5461, 0, opening[1]);
    turn(31.8337, 8.52989, 0, opening[2]);
    turn(28.561, 16.4898, 0, opening[3]);
    turn(32.9837, -1.5461, 1, opening[4]);
    turn(15.4611, -1.5461, 1, opening[5]);
    double openingArea = 0;
    for (int k = 0; k < 6; ++k)
        openingArea +=
            (opening[k][0] * opening[(k + 1) % 6][1] - opening[(k + 1) % 6][0] * opening[k][1]) / 2;
    double bore = 8 * 0.5 * 12.2631 * 12.2631 * std::sin(M_PI / 4);
    auto outline = [&](double radius) {
        return 24 * 0.5 * radius * radius * std::sin(M_PI / 12) - 8 * openingArea - bore;
    };

    // Projected onto the xy-plane, every front triangle runs counter-clockwise
    // seen from ahead and every back triangle clockwise, and each face adds
    // up to the outline: with the surface closed, no gap and no overlap.
    double front = 0, back = 0;
    for (size_t t = frameFirst; t < frameFirst + frameCount; ++t) {
        Surface surface = SurfaceOf(Triangle(t));
        double z = Face(Triangle(t))[2] / 2;
        if (surface == frontFace) {
            EXPECT_GT(z, 0) << t;
            front += z;
        } else if (surface == backFace) {
            EXPECT_LT(z, 0) << t;
            back -= z;
        }
    }
    EXPECT_NEAR(front, outline(38.1878), 0.01);
    EXPECT_NEAR(back, outline(38.1867), 0.01);
}

TEST(DromidDetailNormals, CreaseFromExactPositions) {
    // A fold of two triangles: smoothed at the crease angle itself, split past it.
    auto fold = [](double degrees, double size) {
        double a = degrees * M_PI / 180;
        RawTriangle flat = {{{40, 0, 0}, {40 + size, 0, 0}, {40, size, 0}}, {}, 0};
        RawTriangle bent = {
            {{40, 0, 0}, {40, -size * std::cos(a), size * std::sin(a)}, {40 + size, 0, 0}}, {}, 0};
        return std::vector<RawTriangle>{flat, bent};
    };
    const struct {
        double fold, size;
        bool smooth;
    } table[] = {{34.9, 1, true}, {35.1, 1, false}, {10, 0.001, true}};
    for (const auto& row : table) {
        MeshPart part = MeshHeader(1, 0, 0, 0, false);
        AppendCreaseSmoothedExact(part, fold(row.fold, row.size), 35);
        double tilt = row.smooth ? row.fold / 2 : 0;
        // Exact even where six-digit positions would tilt the tiny faces.
        EXPECT_NEAR(Angle(ToVec(part.vertices[0].normal), {0, 0, 1}), tilt, 1e-4) << row.fold;
        EXPECT_NEAR(Angle(ToVec(part.vertices[2].normal), {0, 0, 1}), 0, 1e-4) << row.fold;
        EXPECT_EQ(part.vertices[2].normal[0], 0.0f);
    }
}

} // namespace
