// The domed hatches under and on top of the cockpit ball: a 24-sided turned
// cap with four slots recessed fore and aft into its dome. The bottom hatch
// is built; the top one is the bottom one turned half a turn about the line
// y = 0, z = hatchAxisZ.
#include "models/dromid/hatches.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "models/dromid/hull_geometry.h"
#include "models/dromid/hull_sections.h"
#include "models/dromid/polygon_cut.h"
#include "models/vector_math.h"

namespace dromid {

namespace {

// The hatch axis runs along y at x = 0, z = hatchAxisZ.
constexpr double hatchAxisZ = -0.0309853;
constexpr int hatchSides = 24;

// The profile from the apex in toward the ball: ring radius and height.
enum { apexRing, crownRing, shoulderRing, edgeRing, rootRing, profilePoints };
constexpr double profileRadius[profilePoints] = {0, 13.5611, 26.4622, 38.1373, 38.1373};
constexpr double profileY[profilePoints] = {-64.4212, -62.4007, -57.9585, -50.5062, -45.8679};

// Slots in increasing x: their x limits and half-length in z about the axis.
constexpr int slotCount = 4;
struct SlotSize {
    double xLo, xHi, halfLength;
};
constexpr SlotSize slotSizes[slotCount] = {
    {-23.1916, -18.0379, 10.3074},
    {-12.8842, -7.73054, 20.6148},
    {7.73054, 12.8842, 20.6148},
    {18.0379, 23.1916, 10.3074},
};
constexpr double slotFloorY = -48.9601;

// Where the remainder sweep and the wall sweep begin, in degrees from +x
// toward +z about the axis; the body begins with the sector centred at 210.
constexpr double remainderSweepStart = 195;
constexpr double wallSweepStart = 180;
constexpr int firstBodySector = 13;

// Ring point k (angle 7.5 + 15 k degrees) of a profile point.
Point RingPoint(int k, int ring) {
    if (ring == apexRing)
        return {0, profileY[apexRing], hatchAxisZ};
    double a = Radians(7.5 + 15.0 * (k % hatchSides));
    return {profileRadius[ring] * std::cos(a), profileY[ring],
            hatchAxisZ + profileRadius[ring] * std::sin(a)};
}

// A face seen along the axis: (x, z) of each corner.
std::vector<PlanPoint> Plan(const std::vector<Point>& face) {
    std::vector<PlanPoint> plan;
    for (const Point& p : face)
        plan.push_back({p.x, p.z});
    return plan;
}

bool Before(const Point& a, const Point& b) {
    if (a.x != b.x)
        return a.x < b.x;
    if (a.y != b.y)
        return a.y < b.y;
    return a.z < b.z;
}

// Where a dome edge crosses the plane x = value (acrossX) or z = value. The
// ends are taken in one fixed order, so every face and wall that meets the
// same edge gets the very same point.
Point EdgeCrossing(Point a, Point b, bool acrossX, double value) {
    if (Before(b, a))
        std::swap(a, b);
    double da = acrossX ? a.x : a.z, db = acrossX ? b.x : b.z;
    double t = (value - da) / (db - da);
    Point p = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    (acrossX ? p.x : p.z) = value;
    return p;
}

// The height above (x, z) of the plane through a, b, c.
double PlaneY(const Point& a, const Point& b, const Point& c, double x, double z) {
    const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
    const double v[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
    double n[3];
    Cross(u, v, n);
    return a.y - (n[0] * (x - a.x) + n[2] * (z - a.z)) / n[1];
}

// Sides of a footprint hold z fixed (even) or x fixed (odd).
bool SideAcrossX(int side) {
    return side % 2 == 1;
}
double SideValue(const PlanRect& r, int side) {
    const double value[4] = {r.vLo, r.uHi, r.vHi, r.uLo};
    return value[side];
}

// Angle in degrees about the axis of the point (x, z), counted from start,
// to a millionth of a degree so that points on one line from the axis tie.
double SweepAngle(double x, double z, double start) {
    double a = Degrees(std::atan2(z - hatchAxisZ, x)) - start;
    a = std::round(a * 1e6) / 1e6;
    return a - 360.0 * std::floor(a / 360.0);
}

// A run of triangles sent together, placed in its sweep by its angle.
struct Swept {
    double angle;
    std::vector<RawTriangle> triangles;
};

// The runs in increasing angle, runs of one angle in the order built.
std::vector<RawTriangle> Sweep(std::vector<Swept>& runs) {
    std::stable_sort(runs.begin(), runs.end(),
                     [](const Swept& a, const Swept& b) { return a.angle < b.angle; });
    std::vector<RawTriangle> out;
    for (const Swept& run : runs)
        out.insert(out.end(), run.triangles.begin(), run.triangles.end());
    return out;
}

// The dome band quadrilateral of sector k (between ring points k and k + 1),
// corners in the order of its two triangles.
void DomeBandQuad(int k, Point quad[4]) {
    quad[0] = RingPoint(k + 1, crownRing);
    quad[1] = RingPoint(k, crownRing);
    quad[2] = RingPoint(k, shoulderRing);
    quad[3] = RingPoint(k + 1, shoulderRing);
}

// The dome point outward of a footprint corner, in the plane of the dome
// band face that holds it.
Point SlotCornerPoint(const PlanPoint& at) {
    double a = Degrees(std::atan2(at.v - hatchAxisZ, at.u));
    a -= 7.5;
    int k = (int)std::floor((a - 360.0 * std::floor(a / 360.0)) / 15.0);
    Point quad[4];
    DomeBandQuad(k, quad);
    return {at.u, PlaneY(quad[0], quad[1], quad[2], at.u, at.v), at.v};
}

PlanRect Footprint(int slot) {
    const SlotSize& s = slotSizes[slot];
    return {s.xLo, hatchAxisZ - s.halfLength, s.xHi, hatchAxisZ + s.halfLength};
}

std::vector<PlanRect> Footprints() {
    std::vector<PlanRect> footprints;
    for (int s = 0; s < slotCount; ++s)
        footprints.push_back(Footprint(s));
    return footprints;
}

bool OverlapsAFootprint(const std::vector<Point>& face, const std::vector<PlanRect>& footprints) {
    std::vector<PlanPoint> plan = Plan(face);
    for (const PlanRect& r : footprints)
        if (FaceOverlapsRect(plan, r))
            return true;
    return false;
}

// The hatch comes from constant data, so a face that will not cut or
// triangulate is a fault in this code: stop at start-up rather than draw the
// hatch with a hole in it.
[[noreturn]] void HatchFault(const char* what, const std::vector<Point>& corners) {
    std::fprintf(stderr, "Dromid hatch: %s:", what);
    for (const Point& p : corners)
        std::fprintf(stderr, " (%.9g, %.9g, %.9g)", p.x, p.y, p.z);
    std::fprintf(stderr, "\n");
    std::abort();
}

} // namespace

std::vector<HatchDomePiece> CutHatchDomeFace(const std::vector<Point>& face) {
    const std::vector<PlanRect> footprints = Footprints();
    std::vector<std::vector<CutCorner>> cuts;
    if (!CutRectsFromFace(Plan(face), footprints, cuts))
        HatchFault("a dome face cannot be cut by the slot footprints", face);

    std::vector<HatchDomePiece> pieces;
    for (const std::vector<CutCorner>& cut : cuts) {
        HatchDomePiece piece;
        std::vector<PlanPoint> outline;
        for (const CutCorner& c : cut) {
            Point p;
            if (c.kind == cutFaceCorner) {
                p = face[c.edge];
            } else if (c.kind == cutEdgeCrossing) {
                p = EdgeCrossing(face[c.edge], face[(c.edge + 1) % face.size()],
                                 SideAcrossX(c.side), SideValue(footprints[c.rect], c.side));
            } else {
                p = SlotCornerPoint(RectCorner(footprints[c.rect], c.side));
            }
            piece.corners.push_back(p);
            outline.push_back(c.at);
        }
        std::vector<std::array<int, 3>> triangles = TriangulatePolygon(outline);
        if (triangles.empty())
            HatchFault("a piece of a dome face cannot be triangulated", piece.corners);
        for (const auto& t : triangles)
            piece.triangles.push_back(
                Triangle(piece.corners[t[0]], piece.corners[t[1]], piece.corners[t[2]]));
        pieces.push_back(piece);
    }
    return pieces;
}

namespace {

// The body sector by sector from the one centred at 210 degrees: bevel, dome
// band, crown fan and skirt. The dome faces a footprint overlaps go to
// cutFaces instead, a dome band quad as one face when both its halves do.
std::vector<RawTriangle> BuildHatchBody(const std::vector<PlanRect>& footprints,
                                        std::vector<std::vector<Point>>& cutFaces) {
    std::vector<RawTriangle> body;
    for (int i = 0; i < hatchSides; ++i) {
        int k = (firstBodySector + i) % hatchSides;
        auto band = [k](int near, Point first[3], Point second[3]) {
            first[0] = RingPoint(k + 1, near);
            first[1] = RingPoint(k, near);
            first[2] = RingPoint(k, near + 1);
            second[0] = RingPoint(k + 1, near + 1);
            second[1] = RingPoint(k + 1, near);
            second[2] = RingPoint(k, near + 1);
        };
        Point first[3], second[3];
        band(shoulderRing, first, second);
        body.push_back(Triangle(first[0], first[1], first[2]));
        body.push_back(Triangle(second[0], second[1], second[2]));

        band(crownRing, first, second);
        std::vector<Point> firstFace(first, first + 3), secondFace(second, second + 3);
        bool cutFirst = OverlapsAFootprint(firstFace, footprints);
        bool cutSecond = OverlapsAFootprint(secondFace, footprints);
        if (cutFirst && cutSecond) {
            Point quad[4];
            DomeBandQuad(k, quad);
            cutFaces.push_back(std::vector<Point>(quad, quad + 4));
        } else if (cutFirst) {
            cutFaces.push_back(firstFace);
        } else if (cutSecond) {
            cutFaces.push_back(secondFace);
        }
        if (!cutFirst)
            body.push_back(Triangle(first[0], first[1], first[2]));
        if (!cutSecond)
            body.push_back(Triangle(second[0], second[1], second[2]));

        std::vector<Point> fan = {RingPoint(k + 1, crownRing), RingPoint(0, apexRing),
                                  RingPoint(k, crownRing)};
        if (OverlapsAFootprint(fan, footprints))
            cutFaces.push_back(fan);
        else
            body.push_back(Triangle(fan[0], fan[1], fan[2]));

        band(edgeRing, first, second);
        body.push_back(Triangle(first[0], first[1], first[2]));
        body.push_back(Triangle(second[0], second[1], second[2]));
    }
    return body;
}

// What the footprints leave of the cut dome faces, piece by piece, each
// piece placed in the sweep by the middle of its corners.
std::vector<RawTriangle> BuildHatchRemainders(const std::vector<std::vector<Point>>& cutFaces,
                                              std::vector<int>& pieceCorners) {
    std::vector<Swept> runs;
    for (const std::vector<Point>& face : cutFaces)
        for (const HatchDomePiece& piece : CutHatchDomeFace(face)) {
            pieceCorners.push_back((int)piece.corners.size());
            Swept run;
            double x = 0, z = 0;
            for (const Point& p : piece.corners) {
                x += p.x / piece.corners.size();
                z += p.z / piece.corners.size();
            }
            run.angle = SweepAngle(x, z, remainderSweepStart);
            run.triangles = piece.triangles;
            runs.push_back(run);
        }
    return Sweep(runs);
}

// The slot floors, facing outward.
std::vector<RawTriangle> BuildHatchFloors(const std::vector<PlanRect>& footprints) {
    std::vector<RawTriangle> floors;
    for (const PlanRect& r : footprints) {
        Point loHi = {r.uLo, slotFloorY, r.vHi}, loLo = {r.uLo, slotFloorY, r.vLo};
        Point hiHi = {r.uHi, slotFloorY, r.vHi}, hiLo = {r.uHi, slotFloorY, r.vLo};
        floors.push_back(Triangle(loHi, loLo, hiHi));
        floors.push_back(Triangle(hiHi, loLo, hiLo));
    }
    return floors;
}

// The dome edges a footprint side can cross: the crown fan's spokes, the
// dome band's spokes and the crown ring.
std::vector<std::pair<Point, Point>> DomeEdges() {
    std::vector<std::pair<Point, Point>> edges;
    for (int k = 0; k < hatchSides; ++k) {
        edges.push_back({RingPoint(0, apexRing), RingPoint(k, crownRing)});
        edges.push_back({RingPoint(k, crownRing), RingPoint(k, shoulderRing)});
        edges.push_back({RingPoint(k, crownRing), RingPoint(k + 1, crownRing)});
    }
    return edges;
}

// The wall under one footprint side, from the floor up to where the side
// meets the dome: its floor corners at side corners side and side + 1, the
// dome point above side + 1, the dome edges it crosses back along the side,
// and the dome point above side.
std::vector<Point> SlotWall(const PlanRect& r, int side,
                            const std::vector<std::pair<Point, Point>>& domeEdges) {
    bool acrossX = SideAcrossX(side);
    double value = SideValue(r, side);
    PlanPoint from = RectCorner(r, side), to = RectCorner(r, side + 1);
    double runFrom = acrossX ? from.v : from.u, runTo = acrossX ? to.v : to.u;

    // Crossings along the side, from its end at corner side + 1 back.
    std::vector<std::pair<double, Point>> crossings;
    for (const auto& e : domeEdges) {
        double da = acrossX ? e.first.x : e.first.z, db = acrossX ? e.second.x : e.second.z;
        if (da == db)
            continue;
        double t = (value - da) / (db - da);
        if (!(t > 0 && t < 1))
            continue;
        double ra = acrossX ? e.first.z : e.first.x, rb = acrossX ? e.second.z : e.second.x;
        double run = ra + t * (rb - ra);
        double along = (run - runTo) / (runFrom - runTo);
        if (along > 0 && along < 1)
            crossings.push_back({along, EdgeCrossing(e.first, e.second, acrossX, value)});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const std::pair<double, Point>& a, const std::pair<double, Point>& b) {
                  return a.first < b.first;
              });

    std::vector<Point> wall = {{from.u, slotFloorY, from.v},
                               {to.u, slotFloorY, to.v},
                               SlotCornerPoint(RectCorner(r, side + 1))};
    for (const auto& c : crossings)
        wall.push_back(c.second);
    wall.push_back(SlotCornerPoint(RectCorner(r, side)));
    return wall;
}

// A wall point seen from inside the slot, in a frame turning
// counter-clockwise from there: walls at z = zLo face +z, at x = xHi -x, at
// z = zHi -z, at x = xLo +x.
PlanPoint WallFrame(int side, const Point& p) {
    switch (side) {
    case 0:
        return PlanPoint{p.x, p.y};
    case 1:
        return PlanPoint{p.z, p.y};
    case 2:
        return PlanPoint{p.y, p.x};
    default:
        return PlanPoint{p.y, p.z};
    }
}

// The slot walls, each turned to face into its slot and placed in the sweep
// by the middle of its side; the side walls on the x axis tie and go in the
// order built, the outer -x slot's first.
std::vector<RawTriangle> BuildHatchWalls(const std::vector<PlanRect>& footprints,
                                         std::vector<int>& wallCorners) {
    const std::vector<std::pair<Point, Point>> domeEdges = DomeEdges();
    std::vector<Swept> runs;
    for (const PlanRect& r : footprints)
        for (int side = 0; side < 4; ++side) {
            std::vector<Point> wall = SlotWall(r, side, domeEdges);
            std::vector<PlanPoint> outline;
            for (const Point& p : wall)
                outline.push_back(WallFrame(side, p));
            if (SignedArea(outline) < 0) {
                // Run it the other way, still starting on the floor.
                std::reverse(wall.begin(), wall.end());
                std::rotate(wall.begin(), wall.end() - 2, wall.end());
                std::reverse(outline.begin(), outline.end());
                std::rotate(outline.begin(), outline.end() - 2, outline.end());
            }
            wallCorners.push_back((int)wall.size());
            std::vector<std::array<int, 3>> triangles = TriangulatePolygon(outline);
            if (triangles.empty())
                HatchFault("a slot wall cannot be triangulated", wall);
            PlanPoint from = RectCorner(r, side), to = RectCorner(r, side + 1);
            Swept run;
            run.angle = SweepAngle((from.u + to.u) / 2, (from.v + to.v) / 2, wallSweepStart);
            for (const auto& t : triangles)
                run.triangles.push_back(Triangle(wall[t[0]], wall[t[1]], wall[t[2]]));
            runs.push_back(run);
        }
    return Sweep(runs);
}

struct Hatch {
    std::vector<RawTriangle> body, remainders, floors, walls;
    DromidHatchCuts cuts;
};

Hatch BuildBottomHatch() {
    const std::vector<PlanRect> footprints = Footprints();
    Hatch h;
    for (int s = 0; s < slotCount; ++s)
        for (int c = 0; c < 4; ++c) {
            Point p = SlotCornerPoint(RectCorner(footprints[s], c));
            h.cuts.slotCorner[s][c][0] = p.x;
            h.cuts.slotCorner[s][c][1] = p.y;
            h.cuts.slotCorner[s][c][2] = p.z;
        }
    std::vector<std::vector<Point>> cutFaces;
    h.body = BuildHatchBody(footprints, cutFaces);
    h.remainders = BuildHatchRemainders(cutFaces, h.cuts.pieceCorners);
    h.floors = BuildHatchFloors(footprints);
    h.walls = BuildHatchWalls(footprints, h.cuts.wallCorners);
    return h;
}

const Hatch& BottomHatch() {
    static const Hatch hatch = BuildBottomHatch();
    return hatch;
}

} // namespace

DromidHatchCuts DescribeDromidHatchCuts() {
    return BottomHatch().cuts;
}

std::vector<RawTriangle> BuildDromidHatch(bool top) {
    const Hatch& h = BottomHatch();
    std::vector<RawTriangle> out;
    for (const auto* group : {&h.body, &h.remainders, &h.floors, &h.walls})
        out.insert(out.end(), group->begin(), group->end());
    if (top) {
        // Half a turn about the line y = 0, z = hatchAxisZ.
        for (RawTriangle& t : out)
            for (auto& p : t.p) {
                p[1] = -p[1];
                p[2] = 2 * hatchAxisZ - p[2];
            }
    }
    return out;
}

} // namespace dromid
