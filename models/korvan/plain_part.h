// Korvan parts drawn untextured: one smoothing group, and texture
// coordinates that are just s = y + 0.5, t = -z - 0.5 of each position.
#pragma once

#include <vector>

#include "models/mesh.h"

namespace korvan {

struct PlainCorner {
    double position[3];
    // Stands alone: takes no part in the sum at its point and keeps its own
    // triangle's face normal.
    bool alone;
};

// Appends the triangles (three corners each, in stored order), rounding
// positions to six digits and smoothing normals over the whole part.
void AppendPlainTriangles(MeshPart& part, const std::vector<PlainCorner>& corners);

} // namespace korvan
