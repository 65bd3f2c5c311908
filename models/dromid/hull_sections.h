// Pieces of the Dromid hull, each built by its own rule with unrounded
// positions, triangles in the order the hull sends them. The hull rounds them
// and gives every corner its normal.
#pragma once

#include <vector>

#include "models/meshkit.h"

namespace dromid {

// The bottom hatch, or its half-turned copy on top: 336 triangles.
std::vector<RawTriangle> BuildDromidHatch(bool top);

// Everything the hull sends after the rear cap: wing rims and spars, pylons,
// collars and hubs (hull triangles 1231 to 2366).
std::vector<RawTriangle> BuildDromidHullWingSection();

} // namespace dromid
