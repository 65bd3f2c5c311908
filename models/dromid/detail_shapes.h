// Pieces and tools shared by the Dromid's detail meshes (dark details, plates,
// cockpit interior).
#pragma once

#include <vector>

#include "models/meshkit.h"

namespace dromid {

// The spoked window frame on the front of the cockpit ball: 352 triangles,
// the outer band first, every corner counter-clockwise seen from outside.
std::vector<RawTriangle> BuildDromidWindowFrame();

// This model's normal rule: a corner's normal is the unit sum of the face
// normals of the triangles at its position whose face normals lie within
// creaseDegrees of its own triangle's (its own included, each once). Unlike
// AppendCreaseSmoothed the face normals come from the unrounded positions, so
// small pieces keep their exact normals; positions match by their six-digit
// values. Components below 1e-12 are stored as 0.
void AppendCreaseSmoothedExact(MeshPart& part, const std::vector<RawTriangle>& triangles,
                               double creaseDegrees);

} // namespace dromid
