#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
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

Key KeyOf(const float p[3]) {
    return {p[0], p[1], p[2]};
}

const MeshPart& Rock() {
    static const MeshPart rock = BuildAsteroidRock();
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

void ExpectClosed(const Topology& topology) {
    for (const auto& [edge, count] : topology.edges) {
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(topology.edges.count({edge.second, edge.first})) << "open edge";
    }
}

const MeshVertex* CornerAt(const MeshPart& part, size_t triangle, const double p[3]) {
    for (int c = 0; c < 3; ++c) {
        const MeshVertex& v = part.vertices[(triangle - 1) * 3 + c];
        if (std::fabs(v.position[0] - p[0]) < 2e-4 && std::fabs(v.position[1] - p[1]) < 2e-4 &&
            std::fabs(v.position[2] - p[2]) < 2e-4)
            return &v;
    }
    ADD_FAILURE() << "triangle " << triangle << " has no such corner";
    return &part.vertices[0];
}

TEST(AsteroidRock, ClosedShellOfTheRightSize) {
    const MeshPart& rock = Rock();
    EXPECT_TRUE(CheckMeshPart(rock, MeshCheck{782, 0, {}, -1}).empty());
    Topology topology = TopologyOf(rock);
    EXPECT_EQ(topology.positions.size(), 393u);
    EXPECT_EQ(topology.edges.size(), 2u * 1173u);
    ExpectClosed(topology);
    double volume = 0, area = 0;
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const float* a = rock.vertices[t * 3].position;
        const float* b = rock.vertices[t * 3 + 1].position;
        const float* c = rock.vertices[t * 3 + 2].position;
        double u[3], w[3];
        for (int i = 0; i < 3; ++i)
            u[i] = (double)b[i] - a[i], w[i] = (double)c[i] - a[i];
        double n[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2],
                       u[0] * w[1] - u[1] * w[0]};
        area += std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
        volume += (a[0] * ((double)b[1] * c[2] - (double)b[2] * c[1]) +
                   a[1] * ((double)b[2] * c[0] - (double)b[0] * c[2]) +
                   a[2] * ((double)b[0] * c[1] - (double)b[1] * c[0])) /
                  6;
    }
    EXPECT_NEAR(volume, 178664.6, 10);
    EXPECT_NEAR(area, 22145.7, 1);
}

TEST(AsteroidRock, BoxProjectionRows) {
    const MeshPart& rock = Rock();
    const double k = 0.0127646;
    int counts[6] = {};
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const MeshVertex* v = &rock.vertices[t * 3];
        double n[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, n);
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(n[i]) > std::fabs(n[axis]))
                axis = i;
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
    const int expected[6] = {96, 91, 167, 186, 111, 131};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(counts[r], expected[r]) << "row " << r;
}

TEST(AsteroidRock, OutwardNormalsAndTellingRows) {
    const MeshPart& rock = Rock();
    for (size_t t = 0; t < TriangleCount(rock); ++t) {
        const MeshVertex* v = &rock.vertices[t * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
        for (int c = 0; c < 3; ++c) {
            const float* n = v[c].normal;
            EXPECT_GT(n[0] * face[0] + n[1] * face[1] + n[2] * face[2], 0) << t;
            EXPECT_LE(AngleDegrees(n, face), 58.91) << t;
        }
    }
    // The first and last triangles.
    const double tolerance = 1.1e-4;
    const MeshVertex* first = &rock.vertices[0];
    ExpectNear3(first[0].position, {-9.61495, 25.8945, -1.34184}, tolerance);
    ExpectNear3(first[1].position, {-13.882, 25.3001, -5.60885}, tolerance);
    ExpectNear3(first[2].position, {-14.6324, 25.3001, -4.69441}, tolerance);
    ExpectNear3(first[0].normal, {0.01551, 0.999865, -0.00535641}, 1e-4);
    ExpectNear3(first[2].normal, {-0.0814982, 0.995185, -0.0544554}, 1e-4);
    EXPECT_NEAR(first[0].texCoord[0], 0.381166, 1e-5);
    EXPECT_NEAR(first[0].texCoord[1], 0.582523, 1e-5);
    const MeshVertex* last = &rock.vertices[781 * 3];
    ExpectNear3(last[0].position, {-7.04824, -26.2742, 7.7572}, tolerance);
    ExpectNear3(last[1].position, {-8.2255, -30.3373, 1.83868}, tolerance);
    ExpectNear3(last[2].normal, {0.00593737, -0.998526, 0.053957}, 1e-4);
    // The top pole's ten triangles share one normal and one coordinate.
    for (int t = 0; t < 10; ++t) {
        EXPECT_EQ(rock.vertices[t * 3].normal[1], first[0].normal[1]);
        EXPECT_EQ(rock.vertices[t * 3].texCoord[0], first[0].texCoord[0]);
    }
    // A faceted group: each corner keeps its own face's normal.
    const double facet[3] = {-21.2245, 23.5399, -3.65113};
    ExpectNear3(CornerAt(rock, 52, facet)->normal, {0.223215, 0.974521, 0.0219848}, 1e-4);
    // A shared group folded 87 degrees: one normal, far off one face.
    const double fold[3] = {5.47281, 21.872, -20.2948};
    for (int t : {133, 196, 198})
        ExpectNear3(CornerAt(rock, (size_t)t, fold)->normal, {-0.173153, 0.952583, -0.250209},
                    1e-4);
    // The extremes of s.
    const double leastX[3] = {-56.6131, 6.03447, -10.6635};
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

TEST(SignPost, ClosedColumnInItsOrder) {
    const MeshPart& post = Post();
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
        EXPECT_NEAR(v.texCoord[0], 0.5 + 0.0642222 * (v.position[0] - 0.599905), 6e-7);
        EXPECT_NEAR(v.texCoord[1], 0.5 - 0.0642222 * (v.position[2] + 2.484201), 6e-7);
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
    std::vector<fakegl::Call> calls;
    for (const fakegl::Call& c : fakegl::Calls())
        if (c.name != "glBegin" && c.name != "glEnd" && c.name != "glNormal3f" &&
            c.name != "glTexCoord2f" && c.name != "glVertex3f" &&
            c.name.rfind("glMaterial", 0) != 0 && c.name != "glColorMaterial" &&
            c.name != "glColor3f")
            calls.push_back(c);
    return calls;
}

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
    EXPECT_EQ(fakegl::GetState().modelviewDepth, 1);
    EXPECT_FALSE(fakegl::GetState().enabled.count(GL_TEXTURE_2D));
    EXPECT_EQ(fakegl::GetState().color[0], 0.8f);
    rockTex = 0;
    tablicaTex = 0;
}

} // namespace
