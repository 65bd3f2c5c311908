#include "models/backdrop/backdrop.h"

#include <cmath>

#include "models/meshkit.h"
#include "models/vector_math.h"

// The title word as bold, geometric outlines on a grid 58.2 high; the V
// reaches into the E's stem and the X is two crossing strokes, so those two
// places show brighter under the glow. The R is stencil-cut so that no
// outline has a hole.
namespace {

struct Outline {
    int count;
    double points[13][2]; // counter-clockwise seen from +z
};

const Outline logoOutlines[] = {
    // V
    {7, {{26, 0}, {40, 0}, {66, 58.2}, {53, 58.2}, {33, 12}, {13, 58.2}, {0, 58.2}}},
    // E
    {12,
     {{62.14, 0},
      {112, 0},
      {112, 12},
      {73.6, 12},
      {73.6, 23.1},
      {106, 23.1},
      {106, 35.1},
      {73.6, 35.1},
      {73.6, 46.2},
      {112, 46.2},
      {112, 58.2},
      {62.14, 58.2}}},
    // L
    {6, {{128, 0}, {172, 0}, {172, 12}, {140, 12}, {140, 58.2}, {128, 58.2}}},
    // T
    {8,
     {{205, 0},
      {217, 0},
      {217, 46.2},
      {236, 46.2},
      {236, 58.2},
      {186, 58.2},
      {186, 46.2},
      {205, 46.2}}},
    // R
    {13,
     {{250, 0},
      {262, 0},
      {262, 46.2},
      {288, 46.2},
      {288, 34},
      {266, 34},
      {266, 24},
      {274, 24},
      {286, 0},
      {300, 0},
      {300, 50},
      {292, 58.2},
      {250, 58.2}}},
    // A, without a crossbar
    {7, {{314, 0}, {327, 0}, {347, 44}, {367, 0}, {380, 0}, {353.5, 58.2}, {340.5, 58.2}}},
    // X: the falling stroke, then the rising one
    {4, {{445.1, 0}, {460, 0}, {408.9, 58.2}, {394, 58.2}}},
    {4, {{395, 0}, {409.9, 0}, {460, 58.2}, {445.1, 58.2}}},
};

const int logoTriangleCount = 563;
const double logoLeft = -293.557, logoRight = 292.590;
const double logoBottom = 0.949275, logoTop = 59.1493;
const double gridWidth = 460, gridHeight = 58.2;

struct Tri {
    int piece;
    Point2 p[3];
};

bool Inside(Point2 p, Point2 a, Point2 b, Point2 c) {
    return Turn(a, b, p) > 0 && Turn(b, c, p) > 0 && Turn(c, a, p) > 0;
}

// Ear clipping of one simple counter-clockwise outline.
void Triangulate(const Outline& outline, int piece, std::vector<Tri>& out) {
    std::vector<Point2> ring;
    for (int i = 0; i < outline.count; ++i)
        ring.push_back({outline.points[i][0], outline.points[i][1]});
    while (ring.size() > 3) {
        size_t n = ring.size();
        size_t ear = n;
        for (size_t i = 0; i < n && ear == n; ++i) {
            Point2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            if (Turn(a, b, c) <= 0)
                continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n)
                    empty = !Inside(ring[j], a, b, c);
            if (empty)
                ear = i;
        }
        out.push_back({piece, {ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]}});
        ring.erase(ring.begin() + (long)ear);
    }
    out.push_back({piece, {ring[0], ring[1], ring[2]}});
}

bool SamePoint(Point2 a, Point2 b) {
    return a.x == b.x && a.y == b.y;
}

// An edge on a piece's outline belongs to one triangle only.
bool OnOutline(const std::vector<Tri>& tris, size_t t, int e) {
    Point2 a = tris[t].p[e], b = tris[t].p[(e + 1) % 3];
    for (size_t u = 0; u < tris.size(); ++u) {
        if (u == t || tris[u].piece != tris[t].piece)
            continue;
        for (int f = 0; f < 3; ++f)
            if (SamePoint(tris[u].p[f], b) && SamePoint(tris[u].p[(f + 1) % 3], a))
                return false;
    }
    return true;
}

} // namespace

MeshPart BuildTitleLogo() {
    MeshPart part = MeshHeader(6, 0.01, 0.01, 0.01, false);
    std::vector<Tri> tris;
    int pieces = (int)(sizeof logoOutlines / sizeof logoOutlines[0]);
    for (int i = 0; i < pieces; ++i)
        Triangulate(logoOutlines[i], i, tris);

    // Refine to the logo's triangle count by halving the longest outline
    // edge: the triangle behind it splits in two, and no other triangle
    // touches that edge, so no T-junction appears.
    while ((int)tris.size() < logoTriangleCount) {
        size_t best = 0;
        int bestEdge = -1;
        double bestLength = 0;
        for (size_t t = 0; t < tris.size(); ++t)
            for (int e = 0; e < 3; ++e) {
                Point2 a = tris[t].p[e], b = tris[t].p[(e + 1) % 3];
                double length = std::hypot(b.x - a.x, b.y - a.y);
                if (length > bestLength + 1e-9 && OnOutline(tris, t, e)) {
                    best = t, bestEdge = e, bestLength = length;
                }
            }
        Tri old = tris[best];
        Point2 a = old.p[bestEdge], b = old.p[(bestEdge + 1) % 3], c = old.p[(bestEdge + 2) % 3];
        Point2 m = {(a.x + b.x) / 2, (a.y + b.y) / 2};
        tris[best] = {old.piece, {a, m, c}};
        tris.insert(tris.begin() + (long)best + 1, Tri{old.piece, {m, b, c}});
    }

    // Fit the grid to the logo's exact extent.
    std::vector<RawCorner> corners;
    for (const Tri& t : tris)
        for (const Point2& p : t.p) {
            RawCorner c = {};
            c.normal[2] = 1;
            c.position[0] = logoLeft + p.x * ((logoRight - logoLeft) / gridWidth);
            c.position[1] = logoBottom + p.y * ((logoTop - logoBottom) / gridHeight);
            corners.push_back(c);
        }
    AppendRounded(part, corners);
    return part;
}
