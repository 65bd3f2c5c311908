/*
 * Tests the mesh from BuildTitleLogo for its flat layout, its split into eight pieces and the
 * soundness of each piece's triangulation, and checks that DrawTitleLogo keeps the caller's
 * colour. The mesh is built once and shared; vertices come three per triangle, so vertex v belongs
 * to triangle v / 3. Pieces are found by joining triangles that reuse an exact x, y position. The
 * overlap check clips every cross-piece pair of triangles and sums the shoelace areas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "models/backdrop/backdrop.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"

namespace {

// A 2D point in double precision for area and clipping sums.
struct P {
    double x, y;
};

const MeshPart& Logo() {
    static const MeshPart logo = BuildTitleLogo();
    return logo;
}

// x and y of one stored vertex; z is checked to be 0 elsewhere.
P At(size_t vertex) {
    const float* p = Logo().vertices[vertex].position;
    return {p[0], p[1]};
}

// Pieces by connectivity through identical positions; one id per triangle.
std::vector<int> PieceOfTriangle() {
    // Union-find over triangles: the first triangle to own a vertex position is joined with every
    // later triangle that uses exactly the same floats.
    size_t n = TriangleCount(Logo());
    std::vector<int> parent(n);
    for (size_t i = 0; i < n; ++i)
        parent[i] = (int)i;
    auto find = [&](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    std::map<std::pair<float, float>, int> owner;
    for (size_t v = 0; v < n * 3; ++v) {
        auto key = std::make_pair(Logo().vertices[v].position[0], Logo().vertices[v].position[1]);
        // insert keeps the first triangle seen at a position, so later triangles at that position
        // join to it.
        auto it = owner.insert({key, (int)(v / 3)}).first;
        parent[find((int)(v / 3))] = find(it->second);
    }
    std::vector<int> piece(n);
    std::map<int, int> ids;
    for (size_t t = 0; t < n; ++t)
        piece[t] = ids.insert({find((int)t), (int)ids.size()}).first->second;
    return piece;
}

// Shoelace formula, positive for counter-clockwise order; for example, (0,0), (1,0), (0,1) gives
// 0.5.
double Area(const std::vector<P>& poly) {
    double a = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        const P& p = poly[i];
        const P& q = poly[(i + 1) % poly.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Clip a convex polygon by a counter-clockwise triangle.
std::vector<P> Clip(std::vector<P> poly, const P tri[3]) {
    for (int e = 0; e < 3 && !poly.empty(); ++e) {
        P a = tri[e], b = tri[(e + 1) % 3];
        // side is positive to the left of the directed edge from a to b, which is the inside of a
        // counter-clockwise triangle. Points on the edge count as inside.
        auto side = [&](P p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::vector<P> out;
        for (size_t i = 0; i < poly.size(); ++i) {
            P p = poly[i], q = poly[(i + 1) % poly.size()];
            double sp = side(p), sq = side(q);
            if (sp >= 0)
                out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                // Where the segment from p to q crosses the edge line, t = sp / (sp - sq) is the
                // fraction along it: sp 2 and sq -1 give t = 2/3.
                double t = sp / (sp - sq);
                out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
        // Each of the three edges trims the previous result, and an empty polygon stops the loop
        // early.
        poly = out;
    }
    return poly;
}

double OverlapArea(size_t t, size_t u) {
    P a[3] = {At(t * 3), At(t * 3 + 1), At(t * 3 + 2)};
    P b[3] = {At(u * 3), At(u * 3 + 1), At(u * 3 + 2)};
    std::vector<P> clipped = Clip({a[0], a[1], a[2]}, b);
    // Fewer than three points after clipping means no area in common.
    return clipped.size() < 3 ? 0 : Area(clipped);
}

TEST(TitleLogo, FormExtentAndPlane) {
    const MeshPart& logo = Logo();
    // The 563 here matches the 563 glBegin calls expected when drawing.
    EXPECT_TRUE(CheckMeshPart(logo, MeshCheck{563}).empty());
    EXPECT_FALSE(logo.hasColor);
    EXPECT_FALSE(logo.hasTexCoord);
    EXPECT_EQ(logo.shininess, 6);
    EXPECT_EQ(logo.specular[0], 0.01f);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const MeshVertex& v : logo.vertices) {
        // Every vertex lies in z = 0 and faces +z.
        EXPECT_EQ(v.position[2], 0.0f);
        EXPECT_EQ(v.normal[0], 0.0f);
        EXPECT_EQ(v.normal[1], 0.0f);
        EXPECT_EQ(v.normal[2], 1.0f);
        minX = std::min(minX, v.position[0]);
        maxX = std::max(maxX, v.position[0]);
        minY = std::min(minY, v.position[1]);
        maxY = std::max(maxY, v.position[1]);
    }
    EXPECT_EQ(minX, -293.557f);
    EXPECT_EQ(maxX, 292.590f);
    EXPECT_EQ(minY, 0.949275f);
    EXPECT_EQ(maxY, 59.1493f);
}

TEST(TitleLogo, EightPiecesInOrderOfX) {
    std::vector<int> piece = PieceOfTriangle();
    // Stored piece by piece: ids rise through the list without coming back.
    for (size_t t = 1; t < piece.size(); ++t)
        ASSERT_TRUE(piece[t] == piece[t - 1] || piece[t] == piece[t - 1] + 1) << t;
    // The highest id is 7, so there are eight pieces.
    ASSERT_EQ(piece.back(), 7);
    std::vector<float> left(8, 1e9f), right(8, -1e9f);
    for (size_t v = 0; v < Logo().vertices.size(); ++v) {
        int p = piece[v / 3];
        left[p] = std::min(left[p], Logo().vertices[v].position[0]);
        right[p] = std::max(right[p], Logo().vertices[v].position[0]);
    }
    for (int p = 1; p < 8; ++p) {
        EXPECT_LE(left[p - 1], left[p]) << p;
        // Pieces 0 and 1, and pieces 6 and 7, overlap in x. Every other piece starts right of
        // where the one before it ends.
        bool endPair = p == 1 || p == 7;
        // Apart along x, except the two pairs at the ends.
        EXPECT_EQ(right[p - 1] < left[p], !endPair) << p;
    }
}

TEST(TitleLogo, EachPieceIsOneCleanSheet) {
    std::vector<int> piece = PieceOfTriangle();
    const MeshPart& logo = Logo();
    for (int p = 0; p < 8; ++p) {
        SCOPED_TRACE(p);
        std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> edges;
        std::set<std::pair<float, float>> points;
        double triangleArea = 0;
        for (size_t t = 0; t < piece.size(); ++t) {
            if (piece[t] != p)
                continue;
            P c[3] = {At(t * 3), At(t * 3 + 1), At(t * 3 + 2)};
            triangleArea += Area({c[0], c[1], c[2]});
            for (int e = 0; e < 3; ++e) {
                const float* a = logo.vertices[t * 3 + e].position;
                const float* b = logo.vertices[t * 3 + (e + 1) % 3].position;
                // Directed edges are keyed by exact endpoints; with consistent winding, each inner
                // edge appears once in each direction.
                ++edges[{{a[0], a[1]}, {b[0], b[1]}}];
                points.insert({a[0], a[1]});
            }
        }
        // Every edge runs once each way inside, once along the outline; the
        // outline loop encloses exactly the triangles' area, so none overlap.
        double outlineArea = 0;
        for (const auto& [edge, count] : edges) {
            // A directed edge seen twice means two triangles lie on the same side of it.
            ASSERT_EQ(count, 1) << "repeated edge";
            auto back = std::make_pair(edge.second, edge.first);
            // An edge with no reverse lies on the outline, and its cross product adds to the
            // outline's shoelace sum.
            if (!edges.count(back))
                outlineArea += (double)edge.first.first * edge.second.second -
                               (double)edge.second.first * edge.first.second;
        }
        // The tolerance is 1e-6 of the piece's area.
        EXPECT_NEAR(outlineArea / 2, triangleArea, 1e-6 * triangleArea);
        // No point lies inside an edge it does not end.
        for (const auto& [edge, count] : edges) {
            P a = {edge.first.first, edge.first.second},
              b = {edge.second.first, edge.second.second};
            double length = std::hypot(b.x - a.x, b.y - a.y);
            for (const auto& q : points) {
                P v = {q.first, q.second};
                // along is the point's projection onto the edge, and off is its distance from the
                // edge's line. A point more than 1e-4 inside both ends and within 1e-4 of the line
                // is a T-junction.
                double along = ((v.x - a.x) * (b.x - a.x) + (v.y - a.y) * (b.y - a.y)) / length;
                double off =
                    std::fabs((b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x)) / length;
                EXPECT_FALSE(along > 1e-4 && along < length - 1e-4 && off < 1e-4) << "T-junction";
            }
        }
    }
}

TEST(TitleLogo, OnlyTheEndPairsOverlap) {
    std::vector<int> piece = PieceOfTriangle();
    std::set<std::pair<float, float>> seen[8];
    for (size_t v = 0; v < Logo().vertices.size(); ++v)
        seen[piece[v / 3]].insert({Logo().vertices[v].position[0], Logo().vertices[v].position[1]});
    for (int p = 0; p < 8; ++p)
        for (int q = p + 1; q < 8; ++q)
            for (const auto& point : seen[p])
                ASSERT_FALSE(seen[q].count(point))
                    << "pieces " << p << " and " << q << " share a point";
    // Clipped areas are summed for every triangle pair across pieces, lower piece first; 563
    // triangles give about 317,000 ordered pairs to test.
    double overlap[8][8] = {};
    for (size_t t = 0; t < piece.size(); ++t)
        for (size_t u = 0; u < piece.size(); ++u)
            if (piece[t] < piece[u])
                overlap[piece[t]][piece[u]] += OverlapArea(t, u);
    for (int p = 0; p < 8; ++p)
        for (int q = p + 1; q < 8; ++q) {
            bool endPair = (p == 0 && q == 1) || (p == 6 && q == 7);
            // The end pairs must overlap by more than 10 square units, and all others by exactly
            // zero.
            if (endPair)
                EXPECT_GT(overlap[p][q], 10) << p << " " << q;
            else
                EXPECT_EQ(overlap[p][q], 0) << p << " " << q;
        }
    // The two overlaps go into the test's recorded properties, where the report shows them.
    RecordProperty("frontOverlap", std::to_string(overlap[0][1]));
    RecordProperty("backOverlap", std::to_string(overlap[6][7]));
}

TEST(TitleLogo, TakesTheCallersColour) {
    for (float shade : {0.25f, 0.125f}) {
        fakegl::Reset();
        glColor3f(shade, shade, shade * 0.4f);
        DrawTitleLogo();
        // The only glColor3f is the test's own, so drawing sets no colour and the caller's shade
        // stays current.
        EXPECT_EQ(fakegl::Count("glColor3f"), 1u);
        EXPECT_EQ(fakegl::Count("glTexCoord2f"), 0u);
        // One glBegin per triangle.
        EXPECT_EQ(fakegl::Count("glBegin"), 563u);
        EXPECT_EQ(fakegl::GetState().color[0], shade);
        // Shininess 6 and specular 0.01, the mesh's own material values checked earlier.
        EXPECT_EQ(fakegl::GetState().shininess[0], 6);
        EXPECT_EQ(fakegl::GetState().specular[1][0], 0.01f);
        EXPECT_TRUE(fakegl::Problems().empty());
    }
}

} // namespace
