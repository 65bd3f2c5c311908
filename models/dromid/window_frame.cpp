// The spoked window frame on the front of the cockpit ball: an outer ring, a
// hub with its bore and eight spokes, with the windows open between them.
// Built as eight sectors, one per spoke, each the sector of the spoke at 0
// degrees turned about the z axis.
#include "models/dromid/detail_shapes.h"

#include <cmath>

#include "models/vector_math.h"

namespace dromid {

namespace {

// Outline points of a sector; the outer-edge points lie on the 24-gon.
enum Outline { O0, O15, O30, IPlus, IMinus, I15, I30, HPlus, HMinus, C, outlineCount };

struct SectorPoint {
    double x, y; // in the sector of the spoke at 0 degrees
    double backZ, frontZ;
};

// The inner points: ring corners and edge, hub corners, bore corner.
constexpr SectorPoint innerPoints[outlineCount] = {
    {0, 0, 0, 0},
    {0, 0, 0, 0},
    {0, 0, 0, 0},                         // outer edge, by angle below
    {32.9837, 1.5461, 47.8703, 54.2874},  // I+
    {32.9837, -1.5461, 47.8703, 54.2874}, // I-
    {31.8337, 8.52989, 48.0116, 54.4398}, // I15
    {28.561, 16.4898, 47.9977, 54.4247},  // I30
    {15.4611, 1.5461, 57.0159, 61.9636},  // H+
    {15.4611, -1.5461, 57.0159, 61.9636}, // H-
    {12.2631, 0, 57.9065, 62.8466},       // C
};

// The outer edge lies 0.001 further out at the front.
constexpr double outerBackRadius = 38.1867;
constexpr double outerFrontRadius = 38.1878;
constexpr double outerBackZ = 44.8062;
constexpr double outerFrontZ = 50.9802;

// Cosine and sine of the spoke angles 45k, exact where they are 0 or 1.
constexpr double half = 0.70710678118654752440;
constexpr double spokeCos[8] = {1, half, 0, -half, -1, -half, 0, half};
constexpr double spokeSin[8] = {0, half, 1, half, 0, -half, -1, -half};

struct Corner {
    int sector; // taken modulo 8
    Outline point;
    bool front;
};

void Position(const Corner& corner, double p[3]) {
    int k = ((corner.sector % 8) + 8) % 8;
    if (corner.point == O0 || corner.point == O15 || corner.point == O30) {
        double radius = corner.front ? outerFrontRadius : outerBackRadius;
        if (corner.point == O0) {
            p[0] = radius * spokeCos[k];
            p[1] = radius * spokeSin[k];
        } else {
            double angle = Radians(45.0 * k + (corner.point == O15 ? 15 : 30));
            p[0] = radius * std::cos(angle);
            p[1] = radius * std::sin(angle);
        }
        p[2] = corner.front ? outerFrontZ : outerBackZ;
        return;
    }
    const SectorPoint& s = innerPoints[corner.point];
    p[0] = s.x * spokeCos[k] - s.y * spokeSin[k];
    p[1] = s.x * spokeSin[k] + s.y * spokeCos[k];
    p[2] = corner.front ? s.frontZ : s.backZ;
}

RawTriangle Triangle(const Corner& a, const Corner& b, const Corner& c) {
    RawTriangle t = {};
    Position(a, t.p[0]);
    Position(b, t.p[1]);
    Position(c, t.p[2]);
    return t;
}

// How the quads and polygons that differ from spoke to spoke are split.
enum FrontSpoke { spokeHMinusIPlus, spokeHPlusIMinus };
enum BackFan { fanHPlus, fanHMinus, fanC };
enum BackHub { hubHPlusCNext, hubCHMinusNext };
enum Bore { boreCbCNextf, boreCNextbCf };
enum SpokeSide { sideHPlusbIPlusf, sideIPlusbHPlusf };

struct SectorChoice {
    FrontSpoke frontSpoke;
    BackFan backFan;
    BackHub backHub;
    Bore bore;
    SpokeSide side;
};

constexpr SectorChoice choices[8] = {
    {spokeHPlusIMinus, fanHPlus, hubCHMinusNext, boreCbCNextf, sideHPlusbIPlusf},  // 0
    {spokeHMinusIPlus, fanC, hubHPlusCNext, boreCNextbCf, sideHPlusbIPlusf},       // 45
    {spokeHPlusIMinus, fanHMinus, hubCHMinusNext, boreCbCNextf, sideHPlusbIPlusf}, // 90
    {spokeHMinusIPlus, fanHPlus, hubHPlusCNext, boreCNextbCf, sideHPlusbIPlusf},   // 135
    {spokeHMinusIPlus, fanHPlus, hubHPlusCNext, boreCNextbCf, sideIPlusbHPlusf},   // 180
    {spokeHMinusIPlus, fanC, hubHPlusCNext, boreCbCNextf, sideHPlusbIPlusf},       // 225
    {spokeHMinusIPlus, fanHPlus, hubCHMinusNext, boreCNextbCf, sideHPlusbIPlusf},  // 270
    {spokeHPlusIMinus, fanHMinus, hubHPlusCNext, boreCbCNextf, sideHPlusbIPlusf},  // 315
};

// The back hub between the spokes at 90 and 135 degrees is cut along the
// diagonal from the bore corner at 90 to the hub corner at 140.711 instead.
constexpr int exceptionSector = 2;

// Band segment from the outer-edge point at 15s degrees to the next.
void Band(std::vector<RawTriangle>& out, int s) {
    int k = s / 3;
    const Outline from[3] = {O0, O15, O30};
    Corner a = {k, from[s % 3], false};
    Corner b = s % 3 == 2 ? Corner{k + 1, O0, false} : Corner{k, from[s % 3 + 1], false};
    Corner af = a, bf = b;
    af.front = bf.front = true;
    out.push_back(Triangle(bf, af, a));
    out.push_back(Triangle(b, bf, a));
}

void FrontFace(std::vector<RawTriangle>& out, int k) {
    const SectorChoice& choice = choices[k];
    auto f = [k](Outline p) { return Corner{k, p, true}; };
    auto next = [k](Outline p) { return Corner{k + 1, p, true}; };
    // Ring part of the opening.
    out.push_back(Triangle(f(IPlus), f(O0), f(O15)));
    out.push_back(Triangle(f(I15), f(IPlus), f(O15)));
    out.push_back(Triangle(f(I15), f(O15), f(O30)));
    out.push_back(Triangle(f(I30), f(I15), f(O30)));
    out.push_back(Triangle(f(I30), f(O30), next(IMinus)));
    out.push_back(Triangle(next(IMinus), f(O30), next(O0)));
    // Outer end of the spoke, the spoke, its foot.
    out.push_back(Triangle(f(IPlus), f(IMinus), f(O0)));
    if (choice.frontSpoke == spokeHMinusIPlus) {
        out.push_back(Triangle(f(HMinus), f(IMinus), f(IPlus)));
        out.push_back(Triangle(f(HMinus), f(IPlus), f(HPlus)));
    } else {
        out.push_back(Triangle(f(HMinus), f(IMinus), f(HPlus)));
        out.push_back(Triangle(f(IMinus), f(IPlus), f(HPlus)));
    }
    out.push_back(Triangle(f(C), f(HMinus), f(HPlus)));
    // Hub part of the opening.
    out.push_back(Triangle(f(C), f(HPlus), next(C)));
    out.push_back(Triangle(next(HMinus), next(C), f(HPlus)));
}

void BackFace(std::vector<RawTriangle>& out, int k) {
    const SectorChoice& choice = choices[k];
    auto b = [k](Outline p) { return Corner{k, p, false}; };
    auto next = [k](Outline p) { return Corner{k + 1, p, false}; };
    auto previous = [k](Outline p) { return Corner{k - 1, p, false}; };
    // Ring part of the opening.
    out.push_back(Triangle(b(O0), b(IPlus), b(O15)));
    out.push_back(Triangle(b(IPlus), b(I15), b(O15)));
    out.push_back(Triangle(b(I15), b(O30), b(O15)));
    out.push_back(Triangle(b(I30), b(O30), b(I15)));
    out.push_back(Triangle(b(I30), next(O0), b(O30)));
    out.push_back(Triangle(b(I30), next(IMinus), next(O0)));
    // Along the spoke's clockwise edge, then the pentagon C H+ I+ O0 H-.
    out.push_back(Triangle(b(HMinus), b(O0), b(IMinus)));
    if (choice.backFan == fanC) {
        out.push_back(Triangle(b(C), b(HPlus), b(IPlus)));
        out.push_back(Triangle(b(C), b(IPlus), b(O0)));
        out.push_back(Triangle(b(HMinus), b(C), b(O0)));
    } else {
        if (k == exceptionSector + 1)
            out.push_back(Triangle(b(HMinus), previous(C), b(HPlus)));
        else
            out.push_back(Triangle(b(HMinus), b(C), b(HPlus)));
        if (choice.backFan == fanHPlus) {
            out.push_back(Triangle(b(HMinus), b(HPlus), b(O0)));
            out.push_back(Triangle(b(O0), b(HPlus), b(IPlus)));
        } else {
            out.push_back(Triangle(b(HMinus), b(HPlus), b(IPlus)));
            out.push_back(Triangle(b(HMinus), b(IPlus), b(O0)));
        }
    }
    // Hub part of the opening.
    if (choice.backHub == hubHPlusCNext) {
        out.push_back(Triangle(b(C), next(C), b(HPlus)));
        out.push_back(Triangle(next(HMinus), b(HPlus), next(C)));
    } else {
        out.push_back(Triangle(b(C), next(HMinus), b(HPlus)));
        if (k == exceptionSector)
            out.push_back(Triangle(next(HPlus), b(C), next(C)));
        else
            out.push_back(Triangle(next(HMinus), b(C), next(C)));
    }
}

void Walls(std::vector<RawTriangle>& out, int k) {
    const SectorChoice& choice = choices[k];
    auto b = [k](Outline p) { return Corner{k, p, false}; };
    auto f = [k](Outline p) { return Corner{k, p, true}; };
    auto nb = [k](Outline p) { return Corner{k + 1, p, false}; };
    auto nf = [k](Outline p) { return Corner{k + 1, p, true}; };
    // Ring wall of the opening.
    out.push_back(Triangle(b(I15), b(IPlus), f(IPlus)));
    out.push_back(Triangle(b(I15), f(IPlus), f(I15)));
    out.push_back(Triangle(f(I30), b(I30), b(I15)));
    out.push_back(Triangle(b(I15), f(I15), f(I30)));
    out.push_back(Triangle(nb(IMinus), b(I30), f(I30)));
    out.push_back(Triangle(nf(IMinus), nb(IMinus), f(I30)));
    // Spoke sides.
    out.push_back(Triangle(f(IMinus), b(HMinus), b(IMinus)));
    out.push_back(Triangle(f(HMinus), b(HMinus), f(IMinus)));
    if (choice.side == sideHPlusbIPlusf) {
        out.push_back(Triangle(f(IPlus), b(IPlus), b(HPlus)));
        out.push_back(Triangle(b(HPlus), f(HPlus), f(IPlus)));
    } else {
        out.push_back(Triangle(b(IPlus), f(HPlus), f(IPlus)));
        out.push_back(Triangle(f(HPlus), b(IPlus), b(HPlus)));
    }
    // Hub face of the opening.
    out.push_back(Triangle(nf(HMinus), b(HPlus), nb(HMinus)));
    out.push_back(Triangle(b(HPlus), nf(HMinus), f(HPlus)));
    // Bore side from this spoke's C to the next.
    if (choice.bore == boreCbCNextf) {
        out.push_back(Triangle(nf(C), nb(C), b(C)));
        out.push_back(Triangle(b(C), f(C), nf(C)));
    } else {
        out.push_back(Triangle(nb(C), b(C), f(C)));
        out.push_back(Triangle(f(C), nf(C), nb(C)));
    }
}

} // namespace

std::vector<RawTriangle> BuildDromidWindowFrame() {
    std::vector<RawTriangle> out;
    // The band from 180 degrees round to 180 again.
    for (int i = 0; i < 24; ++i)
        Band(out, (12 + i) % 24);
    for (int k = 0; k < 8; ++k) {
        FrontFace(out, k);
        BackFace(out, k);
    }
    for (int k = 0; k < 8; ++k)
        Walls(out, k);
    return out;
}

} // namespace dromid
