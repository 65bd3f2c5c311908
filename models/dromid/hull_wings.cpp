#include "models/dromid/hull_sections.h"

#include <cmath>
#include <utility>

#include "models/dromid/hull_wing_shapes.h"
#include "models/vector_math.h"

namespace dromid {

double WingSinDegrees(double degrees) {
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    // Fold into the first quadrant so that every quadrant uses one value.
    double sign = 1.0;
    if (r > 180.0) {
        r -= 180.0;
        sign = -1.0;
    }
    if (r > 90.0)
        r = 180.0 - r;
    return sign * std::sin(Radians(r));
}

double WingCosDegrees(double degrees) {
    return WingSinDegrees(degrees + 90.0);
}

// Wing rim of the -x wing: an outer and an inner hexagon, the inner one
// inset along the corner angles, between the outboard and inboard planes.
static const double rimOutboardX = -168.371;
static const double rimInboardX = -163.865;
static const double rimOuterPointRadius = 177.584;
static const double rimOuterSideRadius = 246.934;
static const double rimInnerPointRadius = 171.487;
static const double rimInnerSideRadius = 240.837;

static double RimCornerAngle(int k) {
    return 180.0 - 60.0 * k;
}

// Corners 0 and 3 are the rear and front points.
static double RimRadius(int k, double pointRadius, double sideRadius) {
    return k % 3 == 0 ? pointRadius : sideRadius;
}

static Point RimCorner(int k, double x, double pointRadius, double sideRadius) {
    double r = RimRadius(k, pointRadius, sideRadius);
    double a = RimCornerAngle(k);
    return {x, r * WingSinDegrees(a), r * WingCosDegrees(a)};
}

std::vector<RawTriangle> BuildDromidWingRim() {
    Point oa[6], ia[6], ob[6], ib[6];
    for (int k = 0; k < 6; ++k) {
        oa[k] = RimCorner(k, rimOutboardX, rimOuterPointRadius, rimOuterSideRadius);
        ia[k] = RimCorner(k, rimOutboardX, rimInnerPointRadius, rimInnerSideRadius);
        ob[k] = RimCorner(k, rimInboardX, rimOuterPointRadius, rimOuterSideRadius);
        ib[k] = RimCorner(k, rimInboardX, rimInnerPointRadius, rimInnerSideRadius);
    }
    std::vector<RawTriangle> out;
    // Outboard face; sides 5 and 4 take the other diagonal.
    std::vector<RawTriangle> outboard;
    const int faceSides[6] = {0, 1, 2, 3, 5, 4};
    for (int k : faceSides) {
        int n = (k + 1) % 6;
        if (k <= 3) {
            AddTriangle(outboard, oa[n], oa[k], ia[k]);
            AddTriangle(outboard, oa[n], ia[k], ia[n]);
        } else {
            AddTriangle(outboard, ia[n], oa[n], oa[k]);
            AddTriangle(outboard, ia[k], ia[n], oa[k]);
        }
    }
    out.insert(out.end(), outboard.begin(), outboard.end());
    // Outer wall.
    for (int k = 0; k < 6; ++k) {
        int n = (k + 1) % 6;
        AddTriangle(out, oa[k], oa[n], ob[n]);
        AddTriangle(out, oa[k], ob[n], ob[k]);
    }
    // Inner wall, walked the other way round from corner 0.
    const int innerOrder[6] = {0, 5, 4, 3, 2, 1};
    for (int k : innerOrder) {
        int j = (k + 5) % 6;
        AddTriangle(out, ia[k], ia[j], ib[j]);
        AddTriangle(out, ia[k], ib[j], ib[k]);
    }
    // Inboard face: the outboard face moved across, each triangle reversed.
    for (RawTriangle t : outboard) {
        for (int c = 0; c < 3; ++c)
            t.p[c][0] = rimInboardX;
        for (int i = 0; i < 3; ++i)
            std::swap(t.p[0][i], t.p[2][i]);
        out.push_back(t);
    }
    return out;
}

// Spars of the -x wing: tapered boxes from inside the hub to the middle of
// the rim at each corner. The rim end sits on the rim's mid-line.
static const double sparHubRadius = 12.1943;
static const double sparHubOutboardX = -174.003;
static const double sparHubInboardX = -158.232;
static const double sparHubHalfWidth = 4.8777;
static const double sparRimOutboardX = -169.497;
static const double sparRimInboardX = -162.738;
static const double sparRimHalfWidth = 2.4388;

// Corners c0..c3 of a spar section: outboard on the k-1 flank, outboard on
// the k+1 flank, inboard on the k+1 flank, inboard on the k-1 flank.
static void SparSection(double angle, double radius, double halfWidth, double outboardX,
                        double inboardX, Point section[4]) {
    double s = WingSinDegrees(angle), c = WingCosDegrees(angle);
    double y = radius * s, z = radius * c;
    // Toward corner k+1, which lies 60 degrees back in angle.
    double ty = -c * halfWidth, tz = s * halfWidth;
    section[0] = {outboardX, y - ty, z - tz};
    section[1] = {outboardX, y + ty, z + tz};
    section[2] = {inboardX, y + ty, z + tz};
    section[3] = {inboardX, y - ty, z - tz};
}

std::vector<RawTriangle> BuildDromidWingSpar(int corner) {
    double angle = RimCornerAngle(corner);
    double rimRadius = RimRadius(corner, (rimOuterPointRadius + rimInnerPointRadius) / 2,
                                 (rimOuterSideRadius + rimInnerSideRadius) / 2);
    Point r[4], h[4];
    SparSection(angle, rimRadius, sparRimHalfWidth, sparRimOutboardX, sparRimInboardX, r);
    SparSection(angle, sparHubRadius, sparHubHalfWidth, sparHubOutboardX, sparHubInboardX, h);
    std::vector<RawTriangle> out;
    AddTriangle(out, r[0], r[1], r[2]);
    AddTriangle(out, r[0], r[2], r[3]);
    for (int m = 0; m < 4; ++m) {
        int n = (m + 1) % 4;
        AddTriangle(out, r[m], h[m], h[n]);
        AddTriangle(out, r[m], h[n], r[n]);
    }
    AddTriangle(out, h[0], h[3], h[2]);
    AddTriangle(out, h[0], h[2], h[1]);
    return out;
}

// Half a turn about the z axis: the +x side's copy of a -x piece and back.
static std::vector<RawTriangle> TurnAboutZ(std::vector<RawTriangle> piece) {
    for (RawTriangle& t : piece)
        for (int c = 0; c < 3; ++c) {
            t.p[c][0] = -t.p[c][0];
            t.p[c][1] = -t.p[c][1];
        }
    return piece;
}

// Half a turn about the upright line x = 0 through the cockpit ball's centre.
static std::vector<RawTriangle> TurnAboutUpright(std::vector<RawTriangle> piece) {
    for (RawTriangle& t : piece)
        for (int c = 0; c < 3; ++c) {
            t.p[c][0] = -t.p[c][0];
            t.p[c][2] = -0.062 - t.p[c][2];
        }
    return piece;
}

static void Append(std::vector<RawTriangle>& out, const std::vector<RawTriangle>& piece) {
    out.insert(out.end(), piece.begin(), piece.end());
}

std::vector<RawTriangle> BuildDromidHullWingSection() {
    std::vector<RawTriangle> negWing = BuildDromidWingRim();
    // Spars by corner angle 60, 120, 180, 240, 300, 0 degrees.
    const int sparCorners[6] = {2, 1, 0, 5, 4, 3};
    for (int k : sparCorners)
        Append(negWing, BuildDromidWingSpar(k));

    std::vector<RawTriangle> plate = BuildDromidPylonPlate();
    std::vector<RawTriangle> horizontalBrace = BuildDromidPylonBrace(false);
    std::vector<RawTriangle> verticalBrace = BuildDromidPylonBrace(true);
    std::vector<RawTriangle> finPlate = BuildDromidPylonFinPlate();
    std::vector<RawTriangle> fairing = BuildDromidPylonRootFairing();
    std::vector<RawTriangle> tube = BuildDromidPylonTube();
    std::vector<RawTriangle> hubPlate = BuildDromidWingHubPlate();
    std::vector<RawTriangle> hubBoss = BuildDromidWingHubBoss();

    std::vector<RawTriangle> out;
    Append(out, negWing);
    Append(out, TurnAboutZ(negWing));
    Append(out, TurnAboutUpright(plate));
    Append(out, horizontalBrace);
    Append(out, plate);
    Append(out, finPlate);
    Append(out, BuildDromidPylonCollar(1, 113.86, 119.014));
    Append(out, verticalBrace);
    Append(out, BuildDromidPylonCollar(1, 152.513, 157.667));
    Append(out, BuildDromidPylonCollar(1, 131.898, 137.052));
    Append(out, TurnAboutZ(horizontalBrace));
    Append(out, TurnAboutZ(finPlate));
    Append(out, BuildDromidPylonCollar(-1, -113.86, -119.014));
    Append(out, TurnAboutZ(verticalBrace));
    Append(out, BuildDromidPylonCollar(-1, -152.513, -157.666));
    Append(out, BuildDromidPylonCollar(-1, -131.898, -137.052));
    Append(out, fairing);
    Append(out, TurnAboutZ(fairing));
    Append(out, tube);
    Append(out, TurnAboutZ(tube));
    Append(out, hubPlate);
    Append(out, hubBoss);
    Append(out, TurnAboutZ(hubBoss));
    Append(out, TurnAboutZ(hubPlate));
    return out;
}

} // namespace dromid
