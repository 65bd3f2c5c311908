// The wing and pylon pieces of the Dromid hull, each built for one side in
// its own triangle order; the other side's pieces are half-turned copies.
#pragma once

#include <vector>

#include "models/dromid/hull_geometry.h"

namespace dromid {

// Sine and cosine of an angle in degrees, exactly symmetric between the
// quadrants and exactly 0 on the axes, so mirrored corners match bit for bit.
double WingSinDegrees(double degrees);
double WingCosDegrees(double degrees);

// The wing on the -x side: its rim, and the spar to rim corner k (corner k
// lies at 180 - 60k degrees from +z toward +y).
std::vector<RawTriangle> BuildDromidWingRim();
std::vector<RawTriangle> BuildDromidWingSpar(int corner);

// The +x pylon's pieces.
std::vector<RawTriangle> BuildDromidPylonTube();
std::vector<RawTriangle> BuildDromidPylonRootFairing();
std::vector<RawTriangle> BuildDromidPylonPlate();
std::vector<RawTriangle> BuildDromidPylonFinPlate();
std::vector<RawTriangle> BuildDromidPylonBrace(bool vertical);

// One collar on the pylon tube; side is +1 or -1, the faces at the x given.
std::vector<RawTriangle> BuildDromidPylonCollar(int side, double inboardX, double outboardX);

// The +x wing hub's plate and boss.
std::vector<RawTriangle> BuildDromidWingHubPlate();
std::vector<RawTriangle> BuildDromidWingHubBoss();

} // namespace dromid
