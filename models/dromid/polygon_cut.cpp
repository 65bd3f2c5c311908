#include "models/dromid/polygon_cut.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "models/vector_math.h"

namespace dromid {

namespace {

// Twice the signed area of o, a, b: positive when they turn counter-clockwise.
double Turn(const PlanPoint& o, const PlanPoint& a, const PlanPoint& b) {
    return Cross2(a.u - o.u, a.v - o.v, b.u - o.u, b.v - o.v);
}

// The sine of the turn at o from a to b: tells a thin corner from a straight
// one whatever the size, where rounding leaves a straight one a hair off 0.
double TurnSine(const PlanPoint& o, const PlanPoint& a, const PlanPoint& b) {
    double la = std::hypot(a.u - o.u, a.v - o.v), lb = std::hypot(b.u - o.u, b.v - o.v);
    return la > 0 && lb > 0 ? Turn(o, a, b) / (la * lb) : 0;
}
constexpr double straightSine = 1e-9;

bool InsideRect(const PlanPoint& p, const PlanRect& r) {
    return p.u > r.uLo && p.u < r.uHi && p.v > r.vLo && p.v < r.vHi;
}

bool InsideAnyRect(const PlanPoint& p, const std::vector<PlanRect>& rects) {
    for (const PlanRect& r : rects)
        if (InsideRect(p, r))
            return true;
    return false;
}

bool InsideFace(const PlanPoint& p, const std::vector<PlanPoint>& face) {
    for (size_t i = 0; i < face.size(); ++i)
        if (Turn(face[i], face[(i + 1) % face.size()], p) <= 0)
            return false;
    return true;
}

PlanPoint Midpoint(const PlanPoint& a, const PlanPoint& b) {
    return {(a.u + b.u) / 2, (a.v + b.v) / 2};
}

bool SameCorner(const CutCorner& a, const CutCorner& b) {
    if (a.kind != b.kind)
        return false;
    switch (a.kind) {
    case cutFaceCorner:
        return a.edge == b.edge;
    case cutEdgeCrossing:
        return a.edge == b.edge && a.rect == b.rect && a.side == b.side;
    case cutRectCorner:
        return a.rect == b.rect && a.side == b.side;
    }
    return false;
}

// A point on a face edge or a rectangle side, with its place along it.
struct Stop {
    double along;
    CutCorner corner;
};

struct Segment {
    CutCorner from, to;
};

// Keeps the stretches between neighbouring stops whose middles pass the test.
template <class Keep>
void KeepStretches(std::vector<Stop>& stops, Keep keep, std::vector<Segment>& segments) {
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.along < b.along; });
    for (size_t i = 0; i + 1 < stops.size(); ++i)
        if (keep(Midpoint(stops[i].corner.at, stops[i + 1].corner.at)))
            segments.push_back({stops[i].corner, stops[i + 1].corner});
}

} // namespace

double SignedArea(const std::vector<PlanPoint>& polygon) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PlanPoint& a = polygon[i];
        const PlanPoint& b = polygon[(i + 1) % polygon.size()];
        sum += Cross2(a.u, a.v, b.u, b.v);
    }
    return sum / 2;
}

PlanPoint RectCorner(const PlanRect& rect, int corner) {
    switch (corner & 3) {
    case 0:
        return {rect.uLo, rect.vLo};
    case 1:
        return {rect.uHi, rect.vLo};
    case 2:
        return {rect.uHi, rect.vHi};
    default:
        return {rect.uLo, rect.vHi};
    }
}

bool FaceOverlapsRect(const std::vector<PlanPoint>& face, const PlanRect& rect) {
    // Clip the face to the rectangle one side at a time and weigh what is left.
    std::vector<PlanPoint> clipped = face;
    for (int side = 0; side < 4 && !clipped.empty(); ++side) {
        PlanPoint a = RectCorner(rect, side), b = RectCorner(rect, side + 1);
        std::vector<PlanPoint> next;
        for (size_t i = 0; i < clipped.size(); ++i) {
            const PlanPoint& p = clipped[i];
            const PlanPoint& q = clipped[(i + 1) % clipped.size()];
            double sp = Turn(a, b, p), sq = Turn(a, b, q);
            if (sp >= 0)
                next.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                double t = sp / (sp - sq);
                next.push_back({p.u + t * (q.u - p.u), p.v + t * (q.v - p.v)});
            }
        }
        clipped = next;
    }
    if (clipped.size() < 3)
        return false;
    // A face that only touches the rectangle leaves a sliver of rounding noise.
    return SignedArea(clipped) > 1e-9 * std::fabs(SignedArea(face));
}

bool CutRectsFromFace(const std::vector<PlanPoint>& face, const std::vector<PlanRect>& rects,
                      std::vector<std::vector<CutCorner>>& pieces) {
    pieces.clear();
    const int corners = (int)face.size();
    std::vector<Segment> segments;
    // Crossings of rectangle sides with face edges, listed by side.
    std::vector<std::vector<Stop>> sideStops(rects.size() * 4);

    // Face edges, split where rectangle sides cross them; the stretches
    // outside every rectangle are the remainder's edges there.
    for (int e = 0; e < corners; ++e) {
        const PlanPoint& a = face[e];
        const PlanPoint& b = face[(e + 1) % corners];
        std::vector<Stop> stops;
        stops.push_back({0, {cutFaceCorner, e, -1, -1, a}});
        for (int r = 0; r < (int)rects.size(); ++r)
            for (int s = 0; s < 4; ++s) {
                PlanPoint from = RectCorner(rects[r], s), to = RectCorner(rects[r], s + 1);
                bool alongU = (s % 2 == 0); // sides 0 and 2 hold v fixed
                double fixed = alongU ? from.v : from.u;
                double da = alongU ? a.v : a.u, db = alongU ? b.v : b.u;
                if (da == db)
                    continue;
                double t = (fixed - da) / (db - da);
                if (!(t > 0 && t < 1))
                    continue;
                PlanPoint at = alongU ? PlanPoint{a.u + t * (b.u - a.u), fixed}
                                      : PlanPoint{fixed, a.v + t * (b.v - a.v)};
                double run = alongU ? at.u : at.v;
                double lo = alongU ? std::min(from.u, to.u) : std::min(from.v, to.v);
                double hi = alongU ? std::max(from.u, to.u) : std::max(from.v, to.v);
                if (!(run > lo && run < hi))
                    continue;
                CutCorner crossing = {cutEdgeCrossing, e, r, s, at};
                stops.push_back({t, crossing});
                // Along the side as the remainder runs it, from corner s + 1 back to s.
                double back =
                    alongU ? (run - to.u) / (from.u - to.u) : (run - to.v) / (from.v - to.v);
                sideStops[r * 4 + s].push_back({back, crossing});
            }
        stops.push_back({1, {cutFaceCorner, (e + 1) % corners, -1, -1, b}});
        KeepStretches(
            stops, [&](const PlanPoint& p) { return !InsideAnyRect(p, rects); }, segments);
    }

    // Rectangle sides inside the face, run clockwise about their rectangle so
    // that the remainder lies on their left.
    for (int r = 0; r < (int)rects.size(); ++r)
        for (int s = 0; s < 4; ++s) {
            std::vector<Stop>& stops = sideStops[r * 4 + s];
            int head = (s + 1) % 4, tail = s;
            PlanPoint headAt = RectCorner(rects[r], head), tailAt = RectCorner(rects[r], tail);
            if (InsideFace(headAt, face))
                stops.push_back({0, {cutRectCorner, -1, r, head, headAt}});
            if (InsideFace(tailAt, face))
                stops.push_back({1, {cutRectCorner, -1, r, tail, tailAt}});
            KeepStretches(
                stops, [&](const PlanPoint& p) { return InsideFace(p, face); }, segments);
        }

    // Chain the edges into closed loops, in the order they were found.
    std::vector<bool> used(segments.size(), false);
    for (size_t first = 0; first < segments.size(); ++first) {
        if (used[first])
            continue;
        std::vector<CutCorner> loop;
        size_t at = first;
        do {
            used[at] = true;
            loop.push_back(segments[at].from);
            size_t next = segments.size();
            for (size_t k = 0; k < segments.size(); ++k)
                if (SameCorner(segments[k].from, segments[at].to)) {
                    next = k;
                    break;
                }
            if (next == segments.size() || (used[next] && next != first)) {
                pieces.clear();
                return false; // broken chain: not in general position
            }
            at = next;
        } while (at != first);

        std::vector<PlanPoint> outline;
        for (const CutCorner& c : loop)
            outline.push_back(c.at);
        if (SignedArea(outline) <= 0) {
            pieces.clear();
            return false; // a rectangle's own outline: a hole in the face
        }
        // Start at the first face corner the piece keeps.
        size_t start = 0;
        for (size_t k = 0; k < loop.size(); ++k)
            if (loop[k].kind == cutFaceCorner &&
                (loop[start].kind != cutFaceCorner || loop[k].edge < loop[start].edge))
                start = k;
        std::rotate(loop.begin(), loop.begin() + start, loop.end());
        pieces.push_back(loop);
    }
    return true;
}

std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<PlanPoint>& polygon) {
    std::vector<std::array<int, 3>> triangles;
    if (polygon.size() < 3)
        return triangles;
    std::vector<int> left;
    for (int i = 0; i < (int)polygon.size(); ++i)
        left.push_back(i);
    // A corner on the candidate's edge blocks it too: cutting there would
    // leave that corner in the middle of an edge.
    auto inside = [&polygon](int k, int a, int b, int c) {
        const PlanPoint& p = polygon[k];
        return TurnSine(polygon[a], polygon[b], p) > -straightSine &&
               TurnSine(polygon[b], polygon[c], p) > -straightSine &&
               TurnSine(polygon[c], polygon[a], p) > -straightSine;
    };
    auto convex = [&polygon](int a, int b, int c) {
        return TurnSine(polygon[b], polygon[c], polygon[a]) > straightSine;
    };
    while (left.size() > 3) {
        size_t m = left.size();
        bool cut = false;
        // Ears tried from the second corner on: a convex polygon fans from its first.
        for (size_t step = 1; step <= m && !cut; ++step) {
            size_t i = step % m;
            int a = left[(i + m - 1) % m], b = left[i], c = left[(i + 1) % m];
            if (!convex(a, b, c))
                continue;
            bool blocked = false;
            for (int k : left)
                blocked = blocked || (k != a && k != b && k != c && inside(k, a, b, c));
            if (blocked)
                continue;
            triangles.push_back({a, b, c});
            left.erase(left.begin() + i);
            cut = true;
        }
        if (!cut)
            return {};
    }
    if (!convex(left[0], left[1], left[2]))
        return {};
    triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

} // namespace dromid
