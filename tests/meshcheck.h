// One checker for the data rules every mesh part obeys.
#pragma once

#include <string>
#include <vector>

#include "models/mesh.h"

struct MeshCheck {
    size_t triangles = 0;
    // Triangles that may run clockwise against their normals.
    size_t clockwise = 0;
    // Smoothing group of each triangle; empty: the whole part is one group.
    std::vector<int> groups;
    // Largest angle, in degrees, between a stored normal and the one the
    // smoothing rule gives; negative skips the comparison.
    double smoothingDegrees = 0.02;
    // Parts drawn untextured carry s = y + 0.5, t = -z - 0.5.
    bool plainTexCoords = false;
};

// Every broken rule, one line each; empty when the part is sound.
std::vector<std::string> CheckMeshPart(const MeshPart& part, const MeshCheck& check);

// Largest angle in degrees between two vectors.
double AngleDegrees(const float a[3], const double b[3]);
