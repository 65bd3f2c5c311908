// The pieces of the +x wing pylon and the collars of both pylons. The pylon
// is laid out about the line y = 0, z = -0.031 parallel to x; a corner's
// depth d is its offset from that line along z.
#include <cmath>

#include "models/dromid/hull_wing_shapes.h"

namespace dromid {

static const double pylonAxisZ = -0.031;

static Point PylonCorner(double x, double y, double d) {
    return {x, y, pylonAxisZ + d};
}

// 16-sided open tube, corner 0 in front and corner 4 on top.
std::vector<RawTriangle> BuildDromidPylonTube() {
    const double radius = 12.8842, innerX = 46.3833, outerX = 170.035;
    Point inner[16], outer[16];
    for (int k = 0; k < 16; ++k) {
        double y = radius * WingSinDegrees(22.5 * k), d = radius * WingCosDegrees(22.5 * k);
        inner[k] = PylonCorner(innerX, y, d);
        outer[k] = PylonCorner(outerX, y, d);
    }
    std::vector<RawTriangle> out;
    for (int k = 0; k < 16; ++k) {
        int n = (k + 1) % 16;
        AddTriangle(out, inner[k], outer[n], inner[n]);
        AddTriangle(out, inner[k], outer[k], outer[n]);
    }
    return out;
}

// Six-sided block around the tube's root, open at the ball, closed outboard
// by two faces meeting in a ridge from the rear corner to the front corner.
std::vector<RawTriangle> BuildDromidPylonRootFairing() {
    const double innerX = 48.9601;
    const Point i[6] = {
        PylonCorner(innerX, 0, -25.7685),       PylonCorner(innerX, 25.7685, -12.8842),
        PylonCorner(innerX, 25.7685, 12.8842),  PylonCorner(innerX, 0, 25.7685),
        PylonCorner(innerX, -25.7685, 12.8842), PylonCorner(innerX, -25.7685, -12.8842),
    };
    const Point o[6] = {
        PylonCorner(90.1897, 0, -18.0379),      PylonCorner(85.036, 18.0379, -10.3074),
        PylonCorner(85.036, 18.0379, 10.3074),  PylonCorner(90.1897, 0, 18.0379),
        PylonCorner(85.036, -18.0379, 10.3074), PylonCorner(85.036, -18.0379, -10.3074),
    };
    std::vector<RawTriangle> out;
    AddTriangle(out, o[0], o[1], o[2]); // upper end face
    AddTriangle(out, o[0], o[2], o[3]);
    AddTriangle(out, o[1], i[1], i[2]); // top
    AddTriangle(out, o[1], i[2], o[2]);
    AddTriangle(out, i[5], o[5], o[4]); // bottom
    AddTriangle(out, i[5], o[4], i[4]);
    AddTriangle(out, o[5], o[0], o[3]); // lower end face
    AddTriangle(out, o[5], o[3], o[4]);
    AddTriangle(out, o[1], o[0], i[0]); // upper rear bevel
    AddTriangle(out, i[1], o[1], i[0]);
    AddTriangle(out, o[5], i[5], i[0]); // lower rear bevel
    AddTriangle(out, o[0], o[5], i[0]);
    AddTriangle(out, o[3], o[2], i[3]); // upper front bevel
    AddTriangle(out, o[2], i[2], i[3]);
    AddTriangle(out, i[4], o[4], i[3]); // lower front bevel
    AddTriangle(out, o[4], o[3], i[3]);
    return out;
}

// Level plate of six-sided section, open at the ball, with a flat outer end.
std::vector<RawTriangle> BuildDromidPylonPlate() {
    const double innerX = 51.537, outerX = 113.86;
    const Point i[6] = {
        PylonCorner(innerX, 0, -28.3453),       PylonCorner(innerX, 10.3074, -23.1916),
        PylonCorner(innerX, 10.3074, 23.1916),  PylonCorner(innerX, 0, 28.3453),
        PylonCorner(innerX, -10.3074, 23.1916), PylonCorner(innerX, -10.3074, -23.1916),
    };
    const Point o[6] = {
        PylonCorner(outerX, 0, -18.5533),      PylonCorner(outerX, 5.1537, -16.4918),
        PylonCorner(outerX, 5.1537, 16.4918),  PylonCorner(outerX, 0, 18.5533),
        PylonCorner(outerX, -5.1537, 16.4918), PylonCorner(outerX, -5.1537, -16.4918),
    };
    std::vector<RawTriangle> out;
    for (int k = 0; k < 6; ++k) {
        int n = (k + 1) % 6;
        AddTriangle(out, i[k], i[n], o[n]);
        AddTriangle(out, i[k], o[n], o[k]);
    }
    AddTriangle(out, o[4], o[5], o[0]);
    AddTriangle(out, o[4], o[0], o[1]);
    AddTriangle(out, o[4], o[1], o[2]);
    AddTriangle(out, o[3], o[4], o[2]);
    return out;
}

// Thin upright plate across the line of flight, chamfered at its tip and
// open along its root inside the ball.
std::vector<RawTriangle> BuildDromidPylonFinPlate() {
    // Front face corners: upper root, upper shoulder, upper tip, lower tip,
    // lower shoulder, lower root.
    const Point f[6] = {
        {46.3833, 33.499, 2.65799},   {119.014, 18.0379, 2.58635},  {124.168, 12.8842, 2.57984},
        {124.168, -12.8842, 2.57984}, {119.014, -18.0379, 2.58635}, {46.3833, -33.499, 2.65799},
    };
    Point b[6];
    for (int k = 0; k < 6; ++k)
        b[k] = {f[k].x - 0.0067, f[k].y, f[k].z - 5.2658};
    std::vector<RawTriangle> out;
    // Front face, a fan about the upper shoulder.
    AddTriangle(out, f[1], f[0], f[5]);
    AddTriangle(out, f[1], f[5], f[4]);
    AddTriangle(out, f[1], f[4], f[3]);
    AddTriangle(out, f[1], f[3], f[2]);
    // Tip, lower chamfer, lower long edge, upper long edge, upper chamfer.
    const int edges[5][2] = {{2, 3}, {3, 4}, {4, 5}, {0, 1}, {1, 2}};
    for (const int* e : edges) {
        AddTriangle(out, f[e[0]], f[e[1]], b[e[1]]);
        AddTriangle(out, f[e[0]], b[e[1]], b[e[0]]);
    }
    // Back face, a fan about the upper shoulder, which comes last.
    AddTriangle(out, b[5], b[0], b[1]);
    AddTriangle(out, b[4], b[5], b[1]);
    AddTriangle(out, b[3], b[4], b[1]);
    AddTriangle(out, b[2], b[3], b[1]);
    return out;
}

// Thin tapered plate through the pylon axis from the fin plate's tip into
// the hub: level (open at both ends) or upright (closed at its inner end).
std::vector<RawTriangle> BuildDromidPylonBrace(bool vertical) {
    const double halfThickness = 3.0922, innerHalfWidth = 15.4611, outerHalfWidth = 19.584;
    const double innerX = 124.167, innerFrontX = 124.168, outerX = 165.397;
    // Signs of height and depth of the corners c0..c3: the level brace is
    // wide in depth, the upright one in height.
    const int levelSigns[4][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    const int uprightSigns[4][2] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    const int(*signs)[2] = vertical ? uprightSigns : levelSigns;
    Point inner[4], outer[4];
    for (int j = 0; j < 4; ++j) {
        double innerH = signs[j][0] * (vertical ? innerHalfWidth : halfThickness);
        double innerD = signs[j][1] * (vertical ? halfThickness : innerHalfWidth);
        double outerH = signs[j][0] * (vertical ? outerHalfWidth : halfThickness);
        double outerD = signs[j][1] * (vertical ? halfThickness : outerHalfWidth);
        inner[j] = PylonCorner(innerD > 0 ? innerFrontX : innerX, innerH, innerD);
        outer[j] = PylonCorner(outerX, outerH, outerD);
    }
    std::vector<RawTriangle> out;
    for (int j = 0; j < 4; ++j) {
        int n = (j + 1) % 4;
        AddTriangle(out, outer[j], outer[n], inner[n]);
        AddTriangle(out, outer[j], inner[n], inner[j]);
    }
    if (vertical) {
        AddTriangle(out, inner[2], inner[3], inner[0]);
        AddTriangle(out, inner[2], inner[0], inner[1]);
    }
    return out;
}

// A closed 24-sided drum on the tube. Its rim runs from the front vertex
// downward on the +x side and upward on the -x side, so the -x collars are
// the +x ones turned half a turn about z.
std::vector<RawTriangle> BuildDromidPylonCollar(int side, double inboardX, double outboardX) {
    const double axisZ = -0.0309832, radius = 15.4611;
    Point in[24], out24[24];
    for (int k = 0; k < 24; ++k) {
        double y = -side * radius * WingSinDegrees(15.0 * k);
        double z = axisZ + radius * WingCosDegrees(15.0 * k);
        in[k] = {inboardX, y, z};
        out24[k] = {outboardX, y, z};
    }
    const Point inCentre = {inboardX, 0, axisZ}, outCentre = {outboardX, 0, axisZ};
    std::vector<RawTriangle> out;
    for (int k = 0; k < 24; ++k) {
        int n = (k + 1) % 24;
        AddTriangle(out, out24[k], in[n], out24[n]);
        AddTriangle(out, out24[k], in[k], in[n]);
    }
    for (int k = 0; k < 24; ++k)
        AddTriangle(out, out24[(k + 1) % 24], outCentre, out24[k]);
    for (int k = 0; k < 24; ++k)
        AddTriangle(out, in[k], inCentre, in[(k + 1) % 24]);
    return out;
}

} // namespace dromid
