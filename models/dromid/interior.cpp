// The white cockpit interior behind the window: a slab across the fore-aft
// axis whose outline is a disc with a notch cut down from the top, and whose
// rear face carries three glyph-shaped recesses.
#include "models/dromid/dromid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "models/dromid/detail_shapes.h"
#include "models/vector_math.h"

using namespace dromid;

namespace {

constexpr double frontZ = 45.0595;
constexpr double rearZ = 33.7949;
constexpr double floorZ = 36.9273;
constexpr double arcRadius = 36.1744;
constexpr int arcCorners = 17; // A(k) at 30 - 15k degrees, k = 0 to 16
constexpr double notchLeft[2] = {-15.5033, -7.75142};
constexpr double notchRight[2] = {15.5033, -7.75142};

// The recess grid on the rear face, centred a little right of x = 0.
constexpr double gridX[12] = {-15.2061, -12.3898, -9.57362, -6.75739, -3.94117, -1.12494,
                              1.69129,  4.50752,  7.32374,  10.14,    12.956,   15.7724};
constexpr double gridY[6] = {-10.0149, -12.8312, -15.6474, -18.4636, -21.2799, -24.0961};

// Glyphs of 3 x 5 cells, top row first, columns from -x to +x: strokes one
// cell wide, one piece without holes touching all four sides. The first
// reads as a 2 from behind, where the recesses open.
constexpr const char* glyphTwo[5] = {"###", "#..", "###", "..#", "###"};
constexpr const char* glyphTee[5] = {"###", ".#.", ".#.", ".#.", ".#."};

// Corners on the circle of the arc, exact where the angle is a multiple of 90.
Point2 ArcCorner(int k) {
    int degrees = 30 - 15 * k;
    if (degrees % 90 == 0) {
        const double unit[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const double* u = unit[((degrees / 90) % 4 + 4) % 4];
        return {arcRadius * u[0], arcRadius * u[1]};
    }
    double angle = Radians(degrees);
    return {arcRadius * std::cos(angle), arcRadius * std::sin(angle)};
}

// The rim of a glyph in block b (columns 4b to 4b + 3), counter-clockwise seen
// from the front, its corners only.
std::vector<Point2> GlyphRim(const char* const glyph[5], int block) {
    // Directed unit edges of the filled cells, counter-clockwise; an edge
    // shared by two cells cancels out.
    std::vector<std::pair<std::array<int, 2>, std::array<int, 2>>> edges;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            if (glyph[row][col] != '#')
                continue;
            // Grid corners as (column line, row line); row lines run downward.
            std::array<int, 2> corners[4] = {
                {col, row + 1}, {col + 1, row + 1}, {col + 1, row}, {col, row}};
            for (int e = 0; e < 4; ++e) {
                std::array<int, 2> from = corners[e], to = corners[(e + 1) % 4];
                auto reverse = std::find(edges.begin(), edges.end(), std::make_pair(to, from));
                if (reverse != edges.end())
                    edges.erase(reverse);
                else
                    edges.push_back({from, to});
            }
        }
    // Chain the edges into one loop, keeping only the turning corners.
    std::vector<std::array<int, 2>> loop;
    std::array<int, 2> at = edges.front().first;
    for (size_t n = 0; n < edges.size(); ++n) {
        loop.push_back(at);
        for (const auto& edge : edges)
            if (edge.first == at) {
                at = edge.second;
                break;
            }
    }
    std::vector<Point2> rim;
    for (size_t k = 0; k < loop.size(); ++k) {
        const std::array<int, 2>& prev = loop[(k + loop.size() - 1) % loop.size()];
        const std::array<int, 2>& here = loop[k];
        const std::array<int, 2>& next = loop[(k + 1) % loop.size()];
        bool straight = (prev[0] == here[0] && here[0] == next[0]) ||
                        (prev[1] == here[1] && here[1] == next[1]);
        if (!straight)
            rim.push_back({gridX[4 * block + here[0]], gridY[here[1]]});
    }
    return rim;
}

// A region bounded by loops of points (an outline and the holes in it).
struct Region {
    std::vector<Point2> points;
    std::vector<std::vector<int>> loops;
};

bool Inside(const Region& region, const Point2& p) {
    bool inside = false;
    for (const std::vector<int>& loop : region.loops)
        for (size_t k = 0; k < loop.size(); ++k) {
            const Point2& a = region.points[loop[k]];
            const Point2& b = region.points[loop[(k + 1) % loop.size()]];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x))
                inside = !inside;
        }
    return inside;
}

// Within 1e-4 of the inside of segment a-b: grid points lie on lines that
// the six-digit values make only nearly straight.
bool OnSegment(const Point2& a, const Point2& b, const Point2& p) {
    double length = std::hypot(b.x - a.x, b.y - a.y);
    double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / length;
    return along > 1e-4 && along < length - 1e-4 && std::fabs(Turn(a, b, p)) / length < 1e-4;
}

bool Crosses(const Point2& a, const Point2& b, const Point2& c, const Point2& d) {
    double d1 = Turn(a, b, c), d2 = Turn(a, b, d), d3 = Turn(c, d, a), d4 = Turn(c, d, b);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Cuts the region into triangles on its own points, counter-clockwise seen
// from the front: the loops' edges and the given ones first, then the
// shortest inner diagonals that cross nothing taken so far. A diagonal never
// passes through a point, so no triangle is flat and none meets another
// inside an edge.
std::vector<std::array<int, 3>> Triangulate(const Region& region,
                                            const std::vector<std::pair<int, int>>& given) {
    const std::vector<Point2>& pts = region.points;
    const int n = (int)pts.size();
    std::vector<std::vector<bool>> linked(n, std::vector<bool>(n, false));
    std::vector<std::pair<int, int>> taken;
    auto take = [&](int i, int j) {
        linked[i][j] = linked[j][i] = true;
        taken.push_back({i, j});
    };
    for (const std::vector<int>& loop : region.loops)
        for (size_t k = 0; k < loop.size(); ++k)
            take(loop[k], loop[(k + 1) % loop.size()]);
    auto usable = [&](int i, int j) {
        if (linked[i][j])
            return false;
        for (int k = 0; k < n; ++k)
            if (k != i && k != j && OnSegment(pts[i], pts[j], pts[k]))
                return false;
        Point2 middle = {(pts[i].x + pts[j].x) / 2, (pts[i].y + pts[j].y) / 2};
        if (!Inside(region, middle))
            return false;
        for (const auto& edge : taken)
            if (edge.first != i && edge.first != j && edge.second != i && edge.second != j &&
                Crosses(pts[i], pts[j], pts[edge.first], pts[edge.second]))
                return false;
        return true;
    };
    for (const auto& edge : given)
        if (usable(edge.first, edge.second))
            take(edge.first, edge.second);
    std::vector<std::pair<double, std::pair<int, int>>> diagonals;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            diagonals.push_back({std::hypot(pts[j].x - pts[i].x, pts[j].y - pts[i].y), {i, j}});
    std::sort(diagonals.begin(), diagonals.end());
    for (const auto& diagonal : diagonals)
        if (usable(diagonal.second.first, diagonal.second.second))
            take(diagonal.second.first, diagonal.second.second);

    // Every empty triangle of linked points inside the region.
    std::vector<std::array<int, 3>> triangles;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!linked[i][j])
                continue;
            for (int k = j + 1; k < n; ++k) {
                if (!linked[i][k] || !linked[j][k])
                    continue;
                double area = Turn(pts[i], pts[j], pts[k]);
                Point2 centre = {(pts[i].x + pts[j].x + pts[k].x) / 3,
                                 (pts[i].y + pts[j].y + pts[k].y) / 3};
                if (!Inside(region, centre))
                    continue;
                bool empty = true;
                for (int m = 0; m < n && empty; ++m) {
                    if (m == i || m == j || m == k)
                        continue;
                    double s = area > 0 ? 1 : -1;
                    empty = s * Turn(pts[i], pts[j], pts[m]) < 0 ||
                            s * Turn(pts[j], pts[k], pts[m]) < 0 ||
                            s * Turn(pts[k], pts[i], pts[m]) < 0;
                }
                if (empty)
                    triangles.push_back(area > 0 ? std::array<int, 3>{i, j, k}
                                                 : std::array<int, 3>{i, k, j});
            }
        }
    return triangles;
}

RawTriangle Triangle(const Point2& a, double za, const Point2& b, double zb, const Point2& c,
                     double zc) {
    RawTriangle t = {};
    const double corners[3][3] = {{a.x, a.y, za}, {b.x, b.y, zb}, {c.x, c.y, zc}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            t.p[k][j] = corners[k][j];
    return t;
}

// Flat triangles at one depth, facing forward or, reversed, backward.
void AddFlat(std::vector<RawTriangle>& out, const Region& region,
             const std::vector<std::array<int, 3>>& triangles, double z, bool forward) {
    const std::vector<Point2>& p = region.points;
    for (const std::array<int, 3>& t : triangles) {
        if (forward)
            out.push_back(Triangle(p[t[0]], z, p[t[1]], z, p[t[2]], z));
        else
            out.push_back(Triangle(p[t[0]], z, p[t[2]], z, p[t[1]], z));
    }
}

} // namespace

MeshPart BuildDromidCockpitInterior() {
    // The outline in the side band's order: the arc clockwise seen from
    // ahead, then the notch's corners L and R.
    Region outline;
    for (int k = 0; k < arcCorners; ++k)
        outline.points.push_back(ArcCorner(k));
    outline.points.push_back({notchLeft[0], notchLeft[1]});
    outline.points.push_back({notchRight[0], notchRight[1]});
    const int cornerR = arcCorners + 1;
    const int outlineCount = (int)outline.points.size();
    outline.loops.push_back({});
    for (int k = 0; k < outlineCount; ++k)
        outline.loops[0].push_back(k);

    // Front face: the corner A(0) cut off first, then the rest.
    std::vector<std::array<int, 3>> front = Triangulate(outline, {{1, cornerR}});
    for (size_t k = 0; k < front.size(); ++k) {
        std::array<int, 3>& t = front[k];
        if (std::find(t.begin(), t.end(), 0) == t.end())
            continue;
        while (t[0] != 1)
            std::rotate(t.begin(), t.begin() + 1, t.end());
        std::rotate(front.begin(), front.begin() + k, front.begin() + k + 1);
        break;
    }

    // Rear face: the outline with the three rims cut out; blocks 1 and 2
    // hold the same glyph.
    const std::vector<Point2> rims[3] = {GlyphRim(glyphTwo, 0), GlyphRim(glyphTwo, 1),
                                         GlyphRim(glyphTee, 2)};
    Region rear = outline;
    for (const std::vector<Point2>& rim : rims) {
        rear.loops.push_back({});
        for (const Point2& p : rim) {
            rear.loops.back().push_back((int)rear.points.size());
            rear.points.push_back(p);
        }
    }
    std::vector<std::array<int, 3>> rearTriangles = Triangulate(rear, {});

    std::vector<RawTriangle> out;
    AddFlat(out, outline, front, frontZ, true);
    // Side band: each outline edge P-Q split from P on the front to Q on
    // the rear; the arc first, then the notch faces.
    const std::vector<Point2>& p = outline.points;
    for (int k = 0; k < outlineCount; ++k) {
        const Point2& a = p[k];
        const Point2& b = p[(k + 1) % outlineCount];
        out.push_back(Triangle(a, frontZ, b, frontZ, b, rearZ));
        out.push_back(Triangle(a, frontZ, b, rearZ, a, rearZ));
    }
    // Rear face but for its last two triangles, which close the mesh.
    std::vector<std::array<int, 3>> rearHead(rearTriangles.begin(), rearTriangles.end() - 2);
    std::vector<std::array<int, 3>> rearTail(rearTriangles.end() - 2, rearTriangles.end());
    AddFlat(out, rear, rearHead, rearZ, false);
    // Recess floors, block 3 first, then the walls, each facing into its
    // recess: every rim runs counter-clockwise round it.
    for (int block = 2; block >= 0; --block) {
        Region floor;
        floor.points = rims[block];
        floor.loops.push_back({});
        for (int k = 0; k < (int)floor.points.size(); ++k)
            floor.loops[0].push_back(k);
        AddFlat(out, floor, Triangulate(floor, {}), floorZ, false);
    }
    for (int block = 2; block >= 0; --block) {
        const std::vector<Point2>& rim = rims[block];
        for (size_t k = 0; k < rim.size(); ++k) {
            const Point2& a = rim[k];
            const Point2& b = rim[(k + 1) % rim.size()];
            out.push_back(Triangle(a, rearZ, b, floorZ, b, rearZ));
            out.push_back(Triangle(a, rearZ, a, floorZ, b, floorZ));
        }
    }
    AddFlat(out, rear, rearTail, rearZ, false);

    MeshPart part = MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 1, 1, 1);
    AppendCreaseSmoothedExact(part, out, 35);
    return part;
}
