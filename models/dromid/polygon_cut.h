// Cutting rectangles out of a flat convex face, worked in plan (the face seen
// along its axis): the part of the face left outside the rectangles, traced
// into pieces, and each piece cut into triangles between its own corners.
#pragma once

#include <array>
#include <vector>

namespace dromid {

struct PlanPoint {
    double u, v;
};

// A rectangle with its sides along the plan axes, lo < hi on both. Its
// corners run counter-clockwise from the low one: 0 (uLo, vLo), 1 (uHi, vLo),
// 2 (uHi, vHi), 3 (uLo, vHi); side k runs from corner k to corner k + 1, so
// side 0 is v = vLo, 1 is u = uHi, 2 is v = vHi and 3 is u = uLo.
struct PlanRect {
    double uLo, vLo, uHi, vHi;
};

PlanPoint RectCorner(const PlanRect& rect, int corner);

// Shoelace area of a polygon in plan: positive when it runs counter-clockwise.
double SignedArea(const std::vector<PlanPoint>& polygon);

// Where a corner of a remainder piece comes from, so that the caller can
// place it in space the same way for every face that holds it.
enum CutCornerKind { cutFaceCorner, cutEdgeCrossing, cutRectCorner };
struct CutCorner {
    CutCornerKind kind;
    int edge; // face corner, or the face edge crossed (from corner edge to the next)
    int rect; // the rectangle whose side crosses the edge or whose corner this is
    int side; // the side that crosses the edge, or the rectangle's corner
    PlanPoint at;
};

// Whether a convex face, counter-clockwise in plan, shares area with a
// rectangle.
bool FaceOverlapsRect(const std::vector<PlanPoint>& face, const PlanRect& rect);

// The part of a convex face (counter-clockwise in plan) outside every one of
// a set of disjoint rectangles, as pieces whose corners run counter-clockwise:
// the face's own corners outside the rectangles, the crossings of rectangle
// sides with face edges and the rectangle corners inside the face. Each piece
// starts at the first of the face's corners it keeps, or where the trace met
// it when it keeps none. A face wholly inside a rectangle leaves no piece.
// The face and the rectangles are taken in general position (no corner of
// one on an edge of the other). Returns false, and no pieces, when a
// rectangle lies wholly inside the face (that remainder would have a hole)
// or when the outline does not close, as it may when they are not.
bool CutRectsFromFace(const std::vector<PlanPoint>& face, const std::vector<PlanRect>& rects,
                      std::vector<std::vector<CutCorner>>& pieces);

// Cuts a simple counter-clockwise polygon into (corners - 2) counter-clockwise
// triangles between its own corners: a fan from the first corner as far as
// it goes, ear by ear where the polygon bends inward. Empty when the polygon
// has no ear (degenerate).
std::vector<std::array<int, 3>> TriangulatePolygon(const std::vector<PlanPoint>& polygon);

} // namespace dromid
