// The hull pieces seated on the cockpit ball, each with unrounded positions
// and its triangles in the order the hull sends them.
#pragma once

#include <vector>

#include "models/meshkit.h"

namespace dromid {

// Chin gun mount below the window, 10 triangles: front, bottom, and for the
// -x mount inboard side, top, outboard side; for the +x mount outboard side,
// top, inboard side. The -x mount's last two (its outboard side) are sent
// after the rear side mounts.
std::vector<RawTriangle> BuildDromidChinGunMount(bool posX);

// The faceted ball, open at front and rear: 9 bands of 48 triangles.
std::vector<RawTriangle> BuildDromidCockpitBall();

// Rear side mount, 10 triangles; the +x one is the -x one turned half a turn
// about the z axis.
std::vector<RawTriangle> BuildDromidRearSideMount(bool posX);

// Dorsal fin on top of the ball, 32 triangles.
std::vector<RawTriangle> BuildDromidDorsalFin();

// Eight-sided cap closing the rear of the ball, with its well: 54 triangles.
std::vector<RawTriangle> BuildDromidRearCap();

} // namespace dromid
