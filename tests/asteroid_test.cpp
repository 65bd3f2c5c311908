/*
 * Checks the asteroid rock, sign post and sign board meshes, and the asteroid-with-sign assembly,
 * against fakegl, which records every GL call. SentRock replays the rock's recorded calls into a
 * MeshPart. Rock, Post and RockGroups cache their results in function statics, so each mesh is
 * built once and shared by every test. TopologyOf, GroupsOf and ShadingFigures reduce a part to
 * counts and angles that the tests compare with fixed expected numbers. RestsThenFlies writes
 * animationState and the two texture globals; it puts the textures back to 0 but leaves
 * animationState as it ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "models/asteroid/asteroid.h"
#include "models/meshkit.h"
#include "shell/timeline.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"
#include "tests/vector_checks.h"
#include "textures/textures.h"

namespace {

using Key = std::tuple<float, float, float>;

// Positions merge only when all three floats compare equal.
Key KeyOf(const float p[3]) {
    return {p[0], p[1], p[2]};
}

// The rock as drawn: its material and the corners its routine sends.
MeshPart SentRock() {
    // Clears earlier calls, so only this draw's stream is read.
    fakegl::Reset();
    DrawAsteroidRock();
    MeshPart rock = MeshHeader(0, 0, 0, 0, true, 0, 0, 0);
    // Holds the latest normal and texture coordinate. Each glVertex3f pushes a copy of it, just as
    // GL takes the current normal and coordinate for each vertex.
    MeshVertex v = {};
    for (const fakegl::Call& c : fakegl::Calls()) {
        const std::vector<double>& a = c.args;
        if (c.name == "glMaterialf") {
            // The value sits at a[2] because the face and the parameter name come first.
            rock.shininess = (float)a[2];
        } else if (c.name == "glMaterialfv") {
            for (int i = 0; i < 3; ++i)
                rock.specular[i] = (float)a[2 + i];
        } else if (c.name == "glColor3f") {
            for (int i = 0; i < 3; ++i)
                rock.color[i] = (float)a[i];
        } else if (c.name == "glNormal3f") {
            for (int i = 0; i < 3; ++i)
                v.normal[i] = (float)a[i];
        } else if (c.name == "glTexCoord2f") {
            v.texCoord[0] = (float)a[0];
            v.texCoord[1] = (float)a[1];
        } else if (c.name == "glVertex3f") {
            for (int i = 0; i < 3; ++i)
                v.position[i] = (float)a[i];
            rock.vertices.push_back(v);
        }
    }
    return rock;
}

// Built on first use only. Because SentRock resets fakegl, that first call wipes any calls
// recorded before it.
const MeshPart& Rock() {
    static const MeshPart rock = SentRock();
    return rock;
}

const MeshPart& Post() {
    static const MeshPart post = BuildSignPost();
    return post;
}

// Positions, and edges counted per direction.
struct Topology {
    std::set<Key> positions;
    std::map<std::pair<Key, Key>, int> edges;
};

// Each triangle adds its three edges in winding order, a→b, b→c and c→a.
Topology TopologyOf(const MeshPart& part) {
    Topology topology;
    for (size_t t = 0; t < TriangleCount(part); ++t)
        for (int c = 0; c < 3; ++c) {
            const float* a = part.vertices[t * 3 + c].position;
            const float* b = part.vertices[t * 3 + (c + 1) % 3].position;
            topology.positions.insert(KeyOf(a));
            ++topology.edges[{KeyOf(a), KeyOf(b)}];
        }
    return topology;
}

// Each directed edge appears once and its reverse is present. So every edge joins exactly two
// triangles of opposite winding, and the shell is closed with one consistent orientation.
void ExpectClosed(const Topology& topology) {
    for (const auto& [edge, count] : topology.edges) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(topology.edges.count({edge.second, edge.first})) << "open edge";
    }
}

// Strict, per coordinate, in absolute units.
bool Near(const float p[3], const double q[3], double tolerance) {
    return std::fabs(p[0] - q[0]) < tolerance && std::fabs(p[1] - q[1]) < tolerance &&
           std::fabs(p[2] - q[2]) < tolerance;
}

// Triangle numbers start at 1. On a miss it reports a failure and returns vertex 0, so callers can
// go on without a null check.
const MeshVertex* CornerAt(const MeshPart& part, size_t triangle, const double p[3]) {
    for (int c = 0; c < 3; ++c) {
        const MeshVertex& v = part.vertices[(triangle - 1) * 3 + c];
        if (Near(v.position, p, 2e-4))
            return &v;
    }
    ADD_FAILURE() << "triangle " << triangle << " has no such corner";
    return &part.vertices[0];
}

bool SameNormal(const MeshVertex& a, const MeshVertex& b) {
    return a.normal[0] == b.normal[0] && a.normal[1] == b.normal[1] && a.normal[2] == b.normal[2];
}

TEST(AsteroidRock, SendsItsMaterialThenEachTriangleAlone) {
    fakegl::Reset();
    DrawAsteroidRock();
    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    // 4 material calls plus 782 triangles of 11 calls each: 4 + 8602 = 8606.
    ASSERT_EQ(calls.size(), 8606u);
    // The specular is the float nearest 0.898039, not 229/255 worked in float.
    const float specular = 0.898039f;
    // Proves the two candidates differ, so the exact compare below really picks the nearest-float
    // form.
    EXPECT_NE(specular, 229.0f / 255.0f);
    const std::pair<std::string, std::vector<double>> material[] = {
        {"glColorMaterial", {GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE}},
        {"glMaterialf", {GL_FRONT_AND_BACK, GL_SHININESS, 15}},
        {"glMaterialfv", {GL_FRONT_AND_BACK, GL_SPECULAR, specular, specular, specular, 1}},
        {"glColor3f", {1, 1, 1}},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].name, material[i].first);
        // Arguments are compared exactly as doubles, GL enums included.
        EXPECT_EQ(calls[i].args, material[i].second) << material[i].first;
    }
    const char* const triangle[11] = {"glBegin",      "glNormal3f",   "glTexCoord2f", "glVertex3f",
                                      "glNormal3f",   "glTexCoord2f", "glVertex3f",   "glNormal3f",
                                      "glTexCoord2f", "glVertex3f",   "glEnd"};
    // From call 4 on, the stream is the 11-call pattern repeated: every triangle has its own
    // glBegin(GL_TRIANGLES) and glEnd.
    for (size_t k = 4; k < calls.size(); ++k) {
        ASSERT_EQ(calls[k].name, triangle[(k - 4) % 11]) << "call " << k;
        if (calls[k].name == "glBegin") {
            ASSERT_EQ(calls[k].args, std::vector<double>{GL_TRIANGLES});
        }
    }
    EXPECT_TRUE(fakegl::Problems().empty());
}

TEST(AsteroidRock, ClosedShellOfTheRightSize) {
    const MeshPart& rock = Rock();
    MeshCheck check;
    check.triangles = 782;
    check.smoothingDegrees = -1;
    check.name = "DrawAsteroidRock";
    EXPECT_TRUE(CheckMeshPart(rock, check).empty());
    Topology topology = TopologyOf(rock);
    EXPECT_EQ(topology.positions.size(), 393u);
    // 782 × 3 = 2346 directed edges, or 1173 undirected. Then 393 − 1173 + 782 = 2, the Euler
    // count of a closed surface with no holes.
    EXPECT_EQ(topology.edges.size(), 2u * 1173u);
    ExpectClosed(topology);
    double volume = 0, area = 0, perimeters = 0;
    // Start values far outside the rock, so the first corner sets both bounds.
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const float* p[3];
        for (int c = 0; c < 3; ++c) {
            p[c] = rock.vertices[t * 3 + c].position;
            for (int i = 0; i < 3; ++i) {
                low[i] = std::min(low[i], p[c][i]);
                high[i] = std::max(high[i], p[c][i]);
            }
        }
        const float *a = p[0], *b = p[1], *c = p[2];
        double u[3], w[3];
        for (int i = 0; i < 3; ++i)
            u[i] = (double)b[i] - a[i], w[i] = (double)c[i] - a[i];
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                       u[0] * w[1] - u[1] * w[0]};
        // Triangle area is half the length of the cross product of two edges.
        area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
        // Signed volume is summed as tetrahedra from the origin, a·(b×c)/6. A positive total means
        // the triangles wind counter-clockwise seen from outside.
        volume += (a[0] * ((double)b[1] * c[2] - (double)b[2] * c[1]) +
                   a[1] * ((double)b[2] * c[0] - (double)b[0] * c[2]) +
                   a[2] * ((double)b[0] * c[1] - (double)b[1] * c[0])) /
                  6;
        for (int k = 0; k < 3; ++k) {
            double d[3];
            for (int i = 0; i < 3; ++i)
                d[i] = (double)p[(k + 1) % 3][i] - p[k][i];
            // Adds every edge length. Shared edges count twice, once from each triangle, which is
            // why the bound below halves it.
            perimeters += std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        }
    }
    // Positions may stray up to 0.00011 in each coordinate from the ring
    // rule. Moving every corner that far changes the volume by at most the
    // area times the stray's length, and the area by at most half the
    // perimeters times it.
    const double stray = std::sqrt(3.0) * 0.00011;
    EXPECT_NEAR(volume, 178664.6, stray * 22145.7);
    EXPECT_NEAR(area, 22145.7, stray * perimeters / 2);
    const double expectedLow[3] = {-56.6131, -30.3373, -27.8482};
    const double expectedHigh[3] = {56.0025, 25.8945, 38.0945};
    ExpectNear3(low, expectedLow, 0.00011, "least corner");
    ExpectNear3(high, expectedHigh, 0.00011, "greatest corner");
}

TEST(AsteroidRock, BoxProjectionRows) {
    const MeshPart& rock = Rock();
    const double k = 0.0127646;
    int counts[6] = {};
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const MeshVertex* v = &rock.vertices[t * 3];
        double n[3];
        // The face normal's largest component picks the box side.
        FaceNormal(v[0].position, v[1].position, v[2].position, n);
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(n[i]) > std::fabs(n[axis]))
                axis = i;
        // Row = axis × 2, plus 1 when that component is negative. Example: a normal of (0.1, -0.9,
        // 0.2) gives axis 1, negative, so row 3. Its corners take s = 0.496103 − kx and t =
        // 0.565395 − kz.
        int row = axis * 2 + (n[axis] > 0 ? 0 : 1);
        ++counts[row];
        for (int c = 0; c < 3; ++c) {
            double x = v[c].position[0], y = v[c].position[1], z = v[c].position[2];
            const double rows[6][2] = {
                {0.565395 - k * z, 0.528356 + k * y}, {0.434605 + k * z, 0.528356 + k * y},
                {0.503897 + k * x, 0.565395 - k * z}, {0.496103 - k * x, 0.565395 - k * z},
                {0.503897 + k * x, 0.528356 + k * y}, {0.496103 - k * x, 0.528356 + k * y},
            };
            EXPECT_NEAR(v[c].texCoord[0], rows[row][0], 6e-6);
            EXPECT_NEAR(v[c].texCoord[1], rows[row][1], 6e-6);
        }
    }
    // The six counts sum to 782, so every triangle lands in exactly one row.
    const int expected[6] = {96, 91, 167, 186, 111, 131};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(counts[r], expected[r]) << "row " << r;
}

TEST(AsteroidRock, FirstAndLastTrianglesAndTheExtremesOfS) {
    const MeshPart& rock = Rock();
    const double tolerance = 1.1e-4;
    const MeshVertex* first = &rock.vertices[0];
    // The first corner lies at the rock's greatest y, 25.8945, the top pole checked again in
    // TellingPoints.
    ExpectNear3(first[0].position, {-9.61495, 25.8945, -1.34184}, tolerance);
    ExpectNear3(first[1].position, {-13.882, 25.3001, -5.60885}, tolerance);
    ExpectNear3(first[2].position, {-14.6324, 25.3001, -4.69441}, tolerance);
    ExpectNear3(first[0].normal, {0.01551, 0.999865, -0.00535641}, 1e-4);
    ExpectNear3(first[1].normal, {-0.064427, 0.973637, -0.218817}, 1e-4);
    ExpectNear3(first[2].normal, {-0.0814982, 0.995185, -0.0544554}, 1e-4);
    EXPECT_NEAR(first[0].texCoord[0], 0.381166, 1e-5);
    EXPECT_NEAR(first[0].texCoord[1], 0.582523, 1e-5);
    EXPECT_NEAR(first[1].texCoord[0], 0.326699, 1e-5);
    EXPECT_NEAR(first[1].texCoord[1], 0.63699, 1e-5);
    // 781 × 3 is the first corner of triangle 782, the last.
    const MeshVertex* last = &rock.vertices[781 * 3];
    ExpectNear3(last[0].position, {-7.04824, -26.2742, 7.7572}, tolerance);
    ExpectNear3(last[1].position, {-8.2255, -30.3373, 1.83868}, tolerance);
    ExpectNear3(last[2].position, {-5.87097, -30.3373, 1.83868}, tolerance);
    ExpectNear3(last[0].normal, {-0.0254634, -0.967612, 0.251156}, 1e-4);
    ExpectNear3(last[1].normal, {0.0382632, -0.998625, 0.035845}, 1e-4);
    ExpectNear3(last[2].normal, {0.00593737, -0.998526, 0.053957}, 1e-4);
    EXPECT_NEAR(last[2].texCoord[0], 0.571043, 1e-5);
    EXPECT_NEAR(last[2].texCoord[1], 0.541925, 1e-5);
    // The extremes of s.
    const double leastX[3] = {-56.6131, 6.03447, -10.6635};
    // s is checked for running past the unit square on both sides. Its greatest value, 1.21875, is
    // reached at the corners with the least x.
    float greatestS = -1, leastS = 1, sAtLeastX = -1;
    for (const MeshVertex& v : rock.vertices) {
        greatestS = std::max(greatestS, v.texCoord[0]);
        leastS = std::min(leastS, v.texCoord[0]);
        if (std::fabs(v.position[0] - leastX[0]) < 2e-4)
            sAtLeastX = std::max(sAtLeastX, v.texCoord[0]);
    }
    EXPECT_NEAR(greatestS, 1.21875, 1e-5);
    EXPECT_NEAR(sAtLeastX, 1.21875, 1e-5);
    EXPECT_NEAR(leastS, -0.218747, 1e-5);
}

// ---------------------------------------------------------------- shading

// Corners that meet at one position with one texture coordinate form a group:
// lone (one corner), shared (one normal for all) or faceted (each corner its
// own face's).
enum Kind { Lone, Shared, Faceted };

// Built from the rock's corners in drawing order. Corner k belongs to triangle k / 3, and the
// vectors are indexed by corner, by group or by point, as each field's note says.
struct CornerGroups {
    std::vector<double> faces;                // unit face normal of each triangle
    std::vector<int> point;                   // position of each corner
    std::vector<int> group;                   // group of each corner
    std::vector<std::vector<size_t>> corners; // corners of each group
    std::vector<Kind> kind;                   // of each group
    std::vector<int> groupsAt;                // texture coordinates at each position
};

// Points are numbered by first appearance. A group is keyed on point index plus the exact texture
// coordinate, so corners at one position with different coordinates form separate groups.
CornerGroups GroupsOf(const MeshPart& part) {
    CornerGroups g;
    std::map<Key, int> points;
    std::map<std::tuple<int, float, float>, int> groups;
    for (size_t k = 0; k < part.vertices.size(); ++k) {
        const MeshVertex& v = part.vertices[k];
        if (k % 3 == 0) {
            // Room for three more doubles is made before FaceNormal writes into them; each
            // triangle's normal is stored on its first corner.
            g.faces.resize(g.faces.size() + 3);
            FaceNormal(v.position, part.vertices[k + 1].position, part.vertices[k + 2].position,
                       &g.faces[g.faces.size() - 3]);
        }
        // Insert keeps an existing entry, so a repeated position gets its old index and a new one
        // gets the next number.
        auto p = points.insert({KeyOf(v.position), (int)points.size()}).first->second;
        // groupsAt grows in step with the point numbers, so indexing by p is always in range.
        if ((size_t)p == g.groupsAt.size())
            g.groupsAt.push_back(0);
        auto inserted = groups.insert({{p, v.texCoord[0], v.texCoord[1]}, (int)groups.size()});
        if (inserted.second) {
            g.corners.emplace_back();
            ++g.groupsAt[(size_t)p];
        }
        g.point.push_back(p);
        g.group.push_back(inserted.first->second);
        g.corners[(size_t)inserted.first->second].push_back(k);
    }
    for (const std::vector<size_t>& corners : g.corners) {
        bool one = true;
        for (size_t k : corners)
            one = one && SameNormal(part.vertices[k], part.vertices[corners[0]]);
        // A group is Shared when every corner's normal matches the first exactly, bit for bit. It
        // is Faceted otherwise, and Lone when it has one corner.
        g.kind.push_back(corners.size() == 1 ? Lone : one ? Shared : Faceted);
    }
    return g;
}

double FaceAngle(const CornerGroups& g, size_t t, size_t u) {
    const double *a = &g.faces[t * 3], *b = &g.faces[u * 3];
    double c = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    // The clamp keeps rounding just past ±1 from making acos return NaN.
    return std::acos(std::max(-1.0, std::min(1.0, c))) * 180 / M_PI;
}

// Six-digit corners tilt the two halves of a flat quad up to 0.005 degrees
// apart; the closest faces of a faceted group that are not one plane lie 0.4
// degrees apart.
bool OnePlane(const CornerGroups& g, size_t t, size_t u) {
    return FaceAngle(g, t, u) < 0.1;
}

const CornerGroups& RockGroups() {
    static const CornerGroups groups = GroupsOf(Rock());
    return groups;
}

TEST(AsteroidRock, EveryCornerFollowsItsGroupsRule) {
    const MeshPart& rock = Rock();
    const CornerGroups& g = RockGroups();
    // A shared group is smoothed as one; a faceted corner goes with the faces
    // of its group that lie in its own triangle's plane.
    std::vector<int> smoothing(rock.vertices.size());
    for (size_t k = 0; k < rock.vertices.size(); ++k) {
        // Each corner's lead is the corner it must be smoothed with.
        const std::vector<size_t>& corners = g.corners[(size_t)g.group[k]];
        size_t lead = corners[0];
        // For a faceted corner, the lead is the first corner of its group whose triangle is
        // coplanar with its own. One always exists, since corner k is in its own group at angle 0.
        if (g.kind[(size_t)g.group[k]] == Faceted)
            lead = *std::find_if(corners.begin(), corners.end(),
                                 [&](size_t c) { return OnePlane(g, c / 3, k / 3); });
        smoothing[k] = (int)lead;
    }
    MeshCheck check;
    check.triangles = 782;
    check.cornerGroups = smoothing;
    check.smoothingDegrees = 0.005;
    check.farSideTriangles = 0;
    check.name = "DrawAsteroidRock";
    for (const std::string& fault : CheckMeshPart(rock, check))
        ADD_FAILURE() << fault;

    for (size_t i = 0; i < g.corners.size(); ++i) {
        const std::vector<size_t>& corners = g.corners[i];
        if (g.kind[i] != Faceted)
            continue;
        // A faceted group must sit at a point that has at least two texture coordinates.
        EXPECT_GE(g.groupsAt[(size_t)g.point[corners[0]]], 2)
            << "faceted where one texture coordinate is";
        // Inside a faceted group, faces in one plane carry one normal.
        for (size_t a : corners)
            for (size_t b : corners)
                if (a < b) {
                    // Two corners share a normal exactly when their faces are coplanar, checked in
                    // both directions.
                    EXPECT_EQ(SameNormal(rock.vertices[a], rock.vertices[b]),
                              OnePlane(g, a / 3, b / 3))
                        << "triangles " << a / 3 + 1 << " and " << b / 3 + 1;
                }
    }
    // Every texture seam is a crease: no normal serves two groups at a point.
    std::map<std::tuple<int, float, float, float>, int> owner;
    for (size_t k = 0; k < rock.vertices.size(); ++k) {
        const float* n = rock.vertices[k].normal;
        // The first group to use a normal at a point owns it. Any other group there with the same
        // exact normal fails.
        int first = owner.insert({{g.point[k], n[0], n[1], n[2]}, g.group[k]}).first->second;
        EXPECT_EQ(first, g.group[k])
            << "triangle " << k / 3 + 1 << " shares a normal across a seam";
    }
}

// The shading's figures, by name.
std::map<std::string, double> ShadingFigures(const MeshPart& rock, const CornerGroups& g) {
    const std::vector<MeshVertex>& v = rock.vertices;
    std::map<std::string, double> f;
    const char* const kinds[3] = {"lone", "shared", "faceted"};
    for (const char* kind : kinds) {
        f[std::string(kind) + " groups"] = 0;
        f[std::string(kind) + " corners"] = 0;
    }
    // Minima start high so the first group sets them. The "largest …" keys start at 0 because the
    // map's operator[] inserts them as 0.
    f["smallest shared group"] = f["smallest faceted group"] = 1e9;
    f["widest shared group"] = 0;
    f["closest faces apart in a faceted group"] = 180;
    for (size_t i = 0; i < g.corners.size(); ++i) {
        const std::vector<size_t>& corners = g.corners[i];
        // The enum order Lone, Shared, Faceted indexes kinds, which is 0, 1, 2.
        std::string kind = kinds[g.kind[i]];
        f[kind + " groups"] += 1;
        f[kind + " corners"] += (double)corners.size();
        f["largest " + kind + " group"] =
            std::max(f["largest " + kind + " group"], (double)corners.size());
        f["smallest " + kind + " group"] =
            std::min(f["smallest " + kind + " group"], (double)corners.size());
        for (size_t a : corners)
            for (size_t b : corners) {
                // All pairs are taken, including a with itself. That adds 0 to the shared maximum,
                // and the faceted minimum skips coplanar pairs.
                double angle = FaceAngle(g, a / 3, b / 3);
                if (g.kind[i] == Shared)
                    f["widest shared group"] = std::max(f["widest shared group"], angle);
                else if (!OnePlane(g, a / 3, b / 3))
                    f["closest faces apart in a faceted group"] =
                        std::min(f["closest faces apart in a faceted group"], angle);
            }
    }
    f["groups"] = (double)g.corners.size();

    std::set<std::array<float, 8>> vertices;
    std::map<int, std::set<std::array<float, 3>>> normalsAt;
    for (size_t k = 0; k < v.size(); ++k) {
        const float* n = v[k].normal;
        const float* p = v[k].position;
        vertices.insert({p[0], p[1], p[2], n[0], n[1], n[2], v[k].texCoord[0], v[k].texCoord[1]});
        normalsAt[g.point[k]].insert({n[0], n[1], n[2]});
    }
    f["distinct vertices"] = (double)vertices.size();
    f["distinct positions and normals"] = 0;
    for (int n = 1; n <= 8; ++n)
        f["points with " + std::to_string(n) + " normals"] = 0;
    for (const auto& [point, normals] : normalsAt) {
        f["distinct positions and normals"] += (double)normals.size();
        // Points with more than eight normals would be counted under eight.
        f["points with " + std::to_string(std::min<size_t>(normals.size(), 8)) + " normals"] += 1;
    }

    // Each edge with the corners its two triangles have at its two ends.
    std::map<std::pair<int, int>, std::vector<std::pair<size_t, size_t>>> edges;
    for (size_t k = 0; k < v.size(); ++k) {
        // The next corner of the same triangle. Example: k = 5 gives 3 + 0 = 3, wrapping to the
        // triangle's first corner.
        size_t next = k / 3 * 3 + (k + 1) % 3;
        int a = g.point[k], b = g.point[next];
        // Each edge is keyed smaller point first, and each pair is stored as (corner at smaller
        // point, corner at larger).
        if (a < b)
            edges[{a, b}].push_back({k, next});
        else
            edges[{b, a}].push_back({next, k});
    }
    for (const char* name :
         {"seam edges", "seam edges with an equal end", "edges equal at both ends",
          "edges off seams apart at both ends", "edges apart at one end"})
        f[name] = 0;
    for (const auto& [ends, sides] : edges) {
        // This assumes exactly two triangles per edge, which the closed-shell test checks.
        const auto& one = sides[0];
        const auto& other = sides[1];
        bool seam = g.group[one.first] != g.group[other.first] ||
                    g.group[one.second] != g.group[other.second];
        // Counts 0, 1 or 2 ends with equal normals, and the same count indexes names below.
        int equal =
            SameNormal(v[one.first], v[other.first]) + SameNormal(v[one.second], v[other.second]);
        if (seam) {
            f["seam edges"] += 1;
            f["seam edges with an equal end"] += equal > 0;
        } else {
            const char* const names[3] = {"edges off seams apart at both ends",
                                          "edges apart at one end", "edges equal at both ends"};
            f[names[equal]] += 1;
        }
    }

    std::vector<double> angles;
    f["corners over 30 degrees off their face"] = 0;
    f["corners over 45 degrees off their face"] = 0;
    f["largest angle of a triangle's mean normal"] = 0;
    for (int own = 0; own <= 3; ++own)
        f["triangles with " + std::to_string(own) + " own normals"] = 0;
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const double* face = &g.faces[t * 3];
        int own = 0;
        float mean[3] = {0, 0, 0};
        for (size_t k = t * 3; k < t * 3 + 3; ++k) {
            // Lone and faceted corners both count as having their own normal.
            own += g.kind[(size_t)g.group[k]] != Shared;
            double angle = AngleDegrees(v[k].normal, face);
            angles.push_back(angle);
            f["corners over 30 degrees off their face"] += angle > 30;
            f["corners over 45 degrees off their face"] += angle > 45;
            for (int i = 0; i < 3; ++i)
                mean[i] += v[k].normal[i];
        }
        f["triangles with " + std::to_string(own) + " own normals"] += 1;
        f["largest angle of a triangle's mean normal"] =
            std::max(f["largest angle of a triangle's mean normal"], AngleDegrees(mean, face));
    }
    std::sort(angles.begin(), angles.end());
    f["largest angle off the face"] = angles.back();
    // An even count of 2346 angles, so the median is the mean of entries 1172 and 1173.
    f["median angle off the face"] =
        (angles[angles.size() / 2 - 1] + angles[angles.size() / 2]) / 2;
    return f;
}

TEST(AsteroidRock, ShadingFigures) {
    struct Figure {
        const char* name;
        double expected;
        double tolerance;
    };
    // Counts are exact; angles hold to half a unit of their last digit.
    const Figure figures[] = {
        {"groups", 813, 0},
        {"lone groups", 223, 0},
        {"lone corners", 223, 0},
        {"shared groups", 364, 0},
        {"shared corners", 1506, 0},
        {"smallest shared group", 2, 0},
        {"largest shared group", 11, 0},
        {"faceted groups", 226, 0},
        {"faceted corners", 617, 0},
        {"smallest faceted group", 2, 0},
        {"largest faceted group", 6, 0},
        {"distinct vertices", 1143, 0},
        {"distinct positions and normals", 1143, 0},
        {"points with 1 normals", 106, 0},
        {"points with 2 normals", 52, 0},
        {"points with 3 normals", 102, 0},
        {"points with 4 normals", 61, 0},
        {"points with 5 normals", 50, 0},
        {"points with 6 normals", 21, 0},
        {"points with 7 normals", 1, 0},
        {"points with 8 normals", 0, 0},
        {"edges equal at both ends", 525, 0},
        {"seam edges", 380, 0},
        {"seam edges with an equal end", 0, 0},
        {"edges off seams apart at both ends", 28, 0},
        {"edges apart at one end", 240, 0},
        {"triangles with 0 own normals", 272, 0},
        {"triangles with 1 own normals", 247, 0},
        {"triangles with 2 own normals", 196, 0},
        {"triangles with 3 own normals", 67, 0},
        {"corners over 30 degrees off their face", 134, 0},
        {"corners over 45 degrees off their face", 15, 0},
        {"largest angle off the face", 58.90, 0.005},
        {"median angle off the face", 6.1, 0.05},
        {"largest angle of a triangle's mean normal", 39.4, 0.05},
        {"widest shared group", 87.2, 0.05},
        {"closest faces apart in a faceted group", 0.4, 0.05},
    };
    // The figures agree with one another. 223 + 364 + 226 = 813 groups, and 223 + 1506 + 617 =
    // 2346 corners. The point counts sum to 393 and their normals to 1143. The edges sum to 1173
    // and the triangles to 782.
    std::map<std::string, double> got = ShadingFigures(Rock(), RockGroups());
    for (const Figure& figure : figures) {
        auto it = got.find(figure.name);
        ASSERT_NE(it, got.end()) << figure.name;
        EXPECT_NEAR(it->second, figure.expected, figure.tolerance) << figure.name;
    }
}

// Flat facets scatter over the whole rock: every band of height and every
// side around the up axis has some.
TEST(AsteroidRock, FacetsAtEveryHeightAndOnEverySide) {
    const MeshPart& rock = Rock();
    const CornerGroups& g = RockGroups();
    const double bottom = -30.3373, top = 25.8945, centreX = -0.3053, centreZ = 5.12315;
    int bands[8] = {}, sides[8] = {};
    for (size_t k = 0; k < rock.vertices.size(); ++k) {
        if (g.kind[(size_t)g.group[k]] != Faceted)
            continue;
        const float* p = rock.vertices[k].position;
        // band is the height fraction times 8. A point at the very top gives 8, which the min
        // folds into band 7.
        int band = (int)((p[1] - bottom) / (top - bottom) * 8);
        // Maps atan2's range of −π to π onto 0 to 1 around the up axis.
        double turn = std::atan2(p[2] - centreZ, p[0] - centreX) / (2 * M_PI) + 0.5;
        ++bands[std::min(band, 7)];
        ++sides[std::min((int)(turn * 8), 7)];
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_GT(bands[i], 0) << "band " << i << " from the bottom";
        EXPECT_GT(sides[i], 0) << "side " << i;
    }
}

// Points whose groups show each kind: the top pole, a faceted group beside
// a lone corner, a group folded 87 degrees yet shared, and the one point with
// seven normals.
TEST(AsteroidRock, TellingPoints) {
    struct TellingPoint {
        double at[3];
        std::vector<int> shared; // triangles carrying the one shared normal
        std::vector<int> own;    // triangles carrying their own face's normal
        size_t normals;
    };
    // Triangle numbers start at 1. The four points are the pole, one lone corner beside a faceted
    // group, an 87-degree fold, and the seven-normal point.
    const TellingPoint points[] = {
        {{-9.61495, 25.8945, -1.34184}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 1},
        {{-21.2245, 23.5399, -3.65113}, {}, {17, 18, 51, 52, 53, 54}, 6},
        {{5.47281, 21.872, -20.2948}, {133, 196, 198}, {134, 135, 197}, 4},
        {{28.0473, 25.7188, 1.24369}, {}, {71, 72, 73, 74, 124, 125, 126, 127}, 7},
    };
    const MeshPart& rock = Rock();
    for (const TellingPoint& point : points) {
        std::set<int> expected(point.shared.begin(), point.shared.end());
        expected.insert(point.own.begin(), point.own.end());
        std::set<int> found;
        std::set<std::array<float, 3>> normals;
        for (size_t k = 0; k < rock.vertices.size(); ++k)
            if (Near(rock.vertices[k].position, point.at, 2e-4)) {
                found.insert((int)(k / 3 + 1));
                const float* n = rock.vertices[k].normal;
                normals.insert({n[0], n[1], n[2]});
            }
        EXPECT_EQ(found, expected) << "triangles at " << point.at[0];
        EXPECT_EQ(normals.size(), point.normals) << "normals at " << point.at[0];
        for (int t : point.shared)
            EXPECT_TRUE(SameNormal(*CornerAt(rock, (size_t)t, point.at),
                                   *CornerAt(rock, (size_t)point.shared[0], point.at)))
                << "triangle " << t;
        for (int t : point.own)
            EXPECT_LT(AngleDegrees(CornerAt(rock, (size_t)t, point.at)->normal,
                                   &RockGroups().faces[(size_t)(t - 1) * 3]),
                      0.005)
                << "triangle " << t;
    }
    const TellingPoint &pole = points[0], &beside = points[1], &fold = points[2],
                       &seven = points[3];
    ExpectNear3(CornerAt(rock, 1, pole.at)->normal, {0.01551, 0.999865, -0.00535641}, 1e-4);
    const MeshVertex* lone = CornerAt(rock, 17, beside.at);
    EXPECT_NEAR(lone->texCoord[0], 0.767026, 6e-6);
    EXPECT_NEAR(lone->texCoord[1], 0.828833, 6e-6);
    for (int t : {18, 51, 52, 53, 54}) {
        EXPECT_NEAR(CornerAt(rock, (size_t)t, beside.at)->texCoord[0], 0.232974, 6e-6);
        EXPECT_NEAR(CornerAt(rock, (size_t)t, beside.at)->texCoord[1], 0.612, 6e-6);
    }
    ExpectNear3(CornerAt(rock, 52, beside.at)->normal, {0.223215, 0.974521, 0.0219848}, 1e-4);
    const MeshVertex* folded = CornerAt(rock, 198, fold.at);
    ExpectNear3(folded->normal, {-0.173153, 0.952583, -0.250209}, 1e-4);
    // faces[197 × 3] is triangle 198's face. This 58.9 degrees matches the largest angle off the
    // face in ShadingFigures.
    EXPECT_NEAR(AngleDegrees(folded->normal, &RockGroups().faces[197 * 3]), 58.9, 0.05);
    // Eight own triangles but seven normals: the coplanar triangles 126 and 127 carry one normal.
    EXPECT_TRUE(SameNormal(*CornerAt(rock, 126, seven.at), *CornerAt(rock, 127, seven.at)));
}
TEST(SignPost, ClosedColumnInItsOrder) {
    const MeshPart& post = Post();
    // 68 triangles: a 4-triangle cap at each end, plus five bands of 12 between six rings of 6
    // corners. 36 − 102 + 68 = 2, again a closed surface.
    EXPECT_TRUE(CheckMeshPart(post, MeshCheck{68, 0, {}, -1}).empty());
    Topology topology = TopologyOf(post);
    EXPECT_EQ(topology.positions.size(), 36u);
    EXPECT_EQ(topology.edges.size(), 2u * 102u);
    ExpectClosed(topology);
    // Top cap, then the top band starting at ring 5, 20 degrees.
    ExpectNear3(post.vertices[0].position, {2.47011, 61.5787, -1.8035}, 0);
    ExpectNear3(post.vertices[1].position, {-0.9247, 61.5787, -1.2049}, 0);
    ExpectNear3(post.vertices[2].position, {0.945507, 61.5787, -0.524203}, 0);
    ExpectNear3(post.vertices[0].normal, {0, 1, 0}, 0);
    ExpectNear3(post.vertices[12].position, {2.47011, 61.5787, -1.8035}, 0);
    ExpectNear3(post.vertices[13].position, {2.12451, 53.7775, -1.2049}, 0);
    ExpectNear3(post.vertices[14].position, {2.47011, 53.7775, -3.1649}, 0);
    ExpectNear3(post.vertices[12].normal, {0.959535, 0.0111306, 0.281368}, 2e-6);
    // The band below starts at its lower ring's 20-degree corner.
    ExpectNear3(post.vertices[12 + 36 + 2].position, {2.47011, 45.9764, -1.8035}, 0);
    ExpectNear3(post.vertices[12 + 36 + 2].normal, {0.959595, 0, 0.281385}, 2e-6);
    // Bottom cap faces down; ring 0's side corners tilt down.
    const MeshVertex* bottom = &post.vertices[64 * 3];
    ExpectNear3(bottom[0].position, {2.12451, 22.573, -1.2049}, 0);
    ExpectNear3(bottom[0].normal, {0, -1, 0}, 0);
    for (const MeshVertex& v : post.vertices) {
        // Every corner, sides included, maps its texture from x and z alone.
        EXPECT_NEAR(v.texCoord[0], 0.5 + 0.0642222 * (v.position[0] - 0.599905), 6e-7);
        EXPECT_NEAR(v.texCoord[1], 0.5 - 0.0642222 * (v.position[2] + 2.484201), 6e-7);
        // Bottom-ring side corners are found by an exact float compare with the ring's y; the
        // bottom-cap corners, with normal y of -1, are skipped.
        if (v.position[1] == 22.573f && v.normal[1] != -1) {
            EXPECT_NEAR(v.normal[1], -0.0111306, 2e-6);
        }
    }
}

TEST(SignBoard, AsGiven) {
    MeshPart board = BuildSignBoard();
    EXPECT_TRUE(CheckMeshPart(board, MeshCheck{2, 0, {}, -1}).empty());
    ExpectNear3(board.vertices[0].position, {46.9915, 142.893, -2.32158}, 0);
    ExpectNear3(board.vertices[3].position, {-48.0706, 59.3279, -2.32159}, 0);
    EXPECT_EQ(board.vertices[3].texCoord[1], 0.000499576f);
    for (const MeshVertex& v : board.vertices)
        ExpectNear3(v.normal, {1.48332e-07, 4.34663e-15, -1}, 0);
}

// The assembly's stream, without the meshes' own triangles.
std::vector<fakegl::Call> AssemblyCalls() {
    // Keeps only state, matrix and list calls, dropping every material and per-vertex call the
    // meshes send.
    std::vector<fakegl::Call> calls;
    for (const fakegl::Call& c : fakegl::Calls())
        if (c.name != "glBegin" && c.name != "glEnd" && c.name != "glNormal3f" &&
            c.name != "glTexCoord2f" && c.name != "glVertex3f" &&
            c.name.rfind("glMaterial", 0) != 0 && c.name != "glColorMaterial" &&
            c.name != "glColor3f")
            calls.push_back(c);
    return calls;
}

// Each argument is printed as a float and cut to 8 characters: 3553 becomes "3553.000" and 21
// becomes "21.00000".
std::string Names(const std::vector<fakegl::Call>& calls) {
    std::string names;
    for (const fakegl::Call& c : calls) {
        names += c.name;
        for (double a : c.args)
            names += " " + std::to_string((float)a).substr(0, 8);
        names += "; ";
    }
    return names;
}

TEST(AsteroidWithSign, RestsThenFlies) {
    // Distinct list numbers 21 and 20 let the rock's and the sign's glCallList be told apart.
    animationState = InitialAnimationState();
    rockTex = 21;
    tablicaTex = 20;
    animationState.tick = 6497;
    fakegl::Reset();
    DrawAsteroidWithSign();
    EXPECT_EQ(Names(AssemblyCalls()),
              "glEnable 3553.000; glCallList 21.00000; glPushMatrix; glCallList 20.00000; "
              "glDisable 3553.000; glPopMatrix; ");
    EXPECT_EQ(animationState.signSpin, 0);

    animationState.tick = 6498;
    fakegl::Reset();
    DrawAsteroidWithSign();
    EXPECT_EQ(
        Names(AssemblyCalls()),
        "glEnable 3553.000; glCallList 21.00000; glPushMatrix; glRotatef 0.000000 0.000000 "
        "0.000000 1.000000; glPopMatrix; glPushMatrix; glTranslatef 0.000000 0.000000 0.000000; "
        "glRotatef 0.000000 0.000000 0.000000 1.000000; glCallList 20.00000; glDisable 3553.000; "
        "glPopMatrix; ");
    // A frame draws the offsets from before its step, all 0 here, and then moves them by (-75, 5)
    // and the spin by 30.
    EXPECT_EQ(animationState.signOffsetX, -75);
    EXPECT_EQ(animationState.signOffsetY, 5);
    EXPECT_EQ(animationState.signSpin, 30);

    fakegl::Reset();
    DrawAsteroidWithSign(); // a second repaint at the same tick moves on again
    std::vector<fakegl::Call> calls = AssemblyCalls();
    EXPECT_EQ(calls[3].args, (std::vector<double>{3, 0, 0, 1}));
    EXPECT_EQ(calls[6].args, (std::vector<double>{-75, 5, 0}));
    EXPECT_EQ(calls[7].args, (std::vector<double>{30, 0, 0, 1}));
    EXPECT_EQ(animationState.signSpin, 60);

    // After n flying frames the record holds (-75n, 5n) and spin 30n, and frame n + 1 draws those
    // values. With n = 201, the first rotation is 3 × 201 = 603, the translate is (-15075, 1005)
    // and the spin is 6030.
    for (int frame = 3; frame <= 201; ++frame)
        DrawAsteroidWithSign();
    fakegl::Reset();
    DrawAsteroidWithSign(); // the 202nd flying frame, the last of the scene
    calls = AssemblyCalls();
    EXPECT_EQ(calls[3].args, (std::vector<double>{603, 0, 0, 1}));
    EXPECT_EQ(calls[6].args, (std::vector<double>{-15075, 1005, 0}));
    EXPECT_EQ(calls[7].args, (std::vector<double>{6030, 0, 0, 1}));
    EXPECT_EQ(animationState.signOffsetX, -15150);
    EXPECT_EQ(animationState.signOffsetY, 1010);
    EXPECT_EQ(animationState.signSpin, 6060);
    EXPECT_TRUE(fakegl::Problems().empty());
    // The assembly ends with a balanced matrix stack and texturing off; the colour was set by a
    // call the filter hides.
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
    EXPECT_FALSE(fakegl::GetState().enabled.count(GL_TEXTURE_2D));
    EXPECT_EQ(fakegl::GetState().color[0], 0.8f);
    // Sets the texture globals back to 0 for other tests; animationState keeps the values this
    // test left.
    rockTex = 0;
    tablicaTex = 0;
}

} // namespace
