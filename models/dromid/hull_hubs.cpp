// The +x wing hub: a hexagonal plate and a hexagonal double frustum through
// it, both regular, with corners at the wing's six corner angles.
#include "models/dromid/hull_wing_shapes.h"

namespace dromid {

static Point HubCorner(double x, double radius, double angle) {
    return {x, radius * WingSinDegrees(angle), radius * WingCosDegrees(angle)};
}

std::vector<RawTriangle> BuildDromidWingHubPlate() {
    const double radius = 45.0596, inboardX = 162.171, outboardX = 170.62;
    Point in[6], out6[6];
    // Front, upper front, upper rear, rear, lower rear, lower front.
    for (int k = 0; k < 6; ++k) {
        in[k] = HubCorner(inboardX, radius, 60.0 * k);
        out6[k] = HubCorner(outboardX, radius, 60.0 * k);
    }
    const Point inCentre = {inboardX, 0, 0}, outCentre = {outboardX, 0, 0};
    std::vector<RawTriangle> out;
    for (int k = 0; k < 6; ++k) {
        int n = (k + 1) % 6;
        AddTriangle(out, in[k], out6[n], in[n]);
        AddTriangle(out, in[k], out6[k], out6[n]);
    }
    for (int k = 0; k < 6; ++k)
        AddTriangle(out, in[(k + 1) % 6], inCentre, in[k]);
    for (int k = 0; k < 6; ++k)
        AddTriangle(out, out6[k], outCentre, out6[(k + 1) % 6]);
    return out;
}

std::vector<RawTriangle> BuildDromidWingHubBoss() {
    const double endRadius = 26.1656, middleRadius = 33.7947;
    const double inboardX = 157.709, middleX = 166.157, outboardX = 174.606;
    Point in[6], mid[6], out6[6];
    // Rear, upper rear, upper front, front, lower front, lower rear.
    for (int j = 0; j < 6; ++j) {
        double angle = 180.0 - 60.0 * j;
        in[j] = HubCorner(inboardX, endRadius, angle);
        mid[j] = HubCorner(middleX, middleRadius, angle);
        out6[j] = HubCorner(outboardX, endRadius, angle);
    }
    const Point inCentre = {inboardX, 0, 0}, outCentre = {outboardX, 0, 0};
    std::vector<RawTriangle> out;
    for (int j = 0; j < 6; ++j) {
        int n = (j + 1) % 6;
        AddTriangle(out, in[j], in[n], mid[n]);
        AddTriangle(out, in[j], mid[n], mid[j]);
    }
    for (int j = 0; j < 6; ++j) {
        int n = (j + 1) % 6;
        AddTriangle(out, mid[j], mid[n], out6[n]);
        AddTriangle(out, mid[j], out6[n], out6[j]);
    }
    for (int j = 0; j < 6; ++j)
        AddTriangle(out, in[(j + 1) % 6], in[j], inCentre);
    for (int j = 0; j < 6; ++j)
        AddTriangle(out, out6[j], out6[(j + 1) % 6], outCentre);
    return out;
}

} // namespace dromid
