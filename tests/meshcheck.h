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
    // Smoothing group of each corner, three per triangle; when given it
    // replaces groups.
    std::vector<int> cornerGroups;
    // The part's draw name ("DrawKorvanHullBottom"): its header, whether it
    // carries texture coordinates, its triangle count and, for the untextured
    // Korvan parts, the plain coordinates are checked against the table of
    // all parts. Null skips these checks; an unknown name is a fault.
    const char* name = nullptr;
    // Triangles with a corner whose normal lies behind the triangle's own
    // plane; negative skips the count.
    long farSideTriangles = -1;
};

// The fixed header of one of the film's parts, as the table gives it.
struct MeshPartHeader {
    const char* name;
    size_t triangles;
    bool texCoords;
    float shininess;
    float specular[3];
    bool hasColor;
    float color[3];
    bool plainTexCoords; // drawn untextured, with s = y + 0.5, t = -z - 0.5
};

// Null for a name that is not one of the parts.
const MeshPartHeader* FindMeshPartHeader(const char* name);

// Every broken rule, one line each; empty when the part is sound.
std::vector<std::string> CheckMeshPart(const MeshPart& part, const MeshCheck& check);

// Largest angle in degrees between two vectors.
double AngleDegrees(const float a[3], const double b[3]);
