// Shared tools of the mesh generators: six-digit storage and the smoothing
// rule for normals. Generators compute in double, then finish a part here.
#pragma once

#include <vector>

#include "models/mesh.h"

// The nearest single-precision value to v taken to six significant digits,
// as every stored mesh value is.
float Round6(double v);

// One triangle as a generator computes it, before rounding. Corners whose
// positions round to the same point and whose triangles share a smoothing
// group share one normal.
struct RawTriangle {
    double p[3][3];
    double st[3][2];
    int group;
};

// Unit face normal (p1 - p0) x (p2 - p0) of three stored corners, in double.
void FaceNormal(const float p0[3], const float p1[3], const float p2[3], double n[3]);

// Rounds every position and texture coordinate to six digits, gives every
// corner its smoothed normal (unit sum of the unit face normals of the
// triangles of its group at its position; its own face normal where that sum
// vanishes), rounds the normals, and appends the triangles to the part.
void AppendSmoothed(MeshPart& part, const std::vector<RawTriangle>& triangles);

// Crease-angle smoothing for parts whose groups follow from their shape: a
// corner's normal is the unit sum of the face normals of the triangles at its
// position (its own included, each once) whose face normals lie less than
// creaseDegrees from its own triangle's; its own face normal where that sum
// vanishes. Positions and texture coordinates are rounded to six digits
// first, and the normals are computed on the rounded positions, then rounded.
void AppendCreaseSmoothed(MeshPart& part, const std::vector<RawTriangle>& triangles,
                          double creaseDegrees);

// The crease-angle normal of every corner of triangles already stored.
std::vector<double> CreaseNormals(const std::vector<MeshVertex>& vertices, double creaseDegrees);

// The same, but with the normals given per corner (already unit); only
// rounding is applied.
struct RawCorner {
    double normal[3];
    double st[2];
    double position[3];
};
void AppendRounded(MeshPart& part, const std::vector<RawCorner>& corners);

// The smoothed normal of every corner of triangles already stored with
// rounded positions; groups has one entry per triangle (empty: one group).
std::vector<double> SmoothNormals(const std::vector<MeshVertex>& vertices,
                                  const std::vector<int>& groups);

// Smoothing groups per corner, three per triangle, for creases that end at a
// point: a triangle adds its face normal at each corner's point under that
// corner's own group. A corner alone in its group keeps its face normal.
std::vector<double> SmoothNormalsByCorner(const std::vector<MeshVertex>& vertices,
                                          const std::vector<int>& cornerGroups);
void AppendSmoothedByCorner(MeshPart& part, const std::vector<RawTriangle>& triangles,
                            const std::vector<int>& cornerGroups);
