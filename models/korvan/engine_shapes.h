// The Korvan's engine and cannon pieces: the turned pieces on the shared
// 18-point section, the intake rings and the spinners. Each Append call adds
// one piece to a part, its normals smoothed over that piece alone.
#pragma once

#include <cstddef>
#include <vector>

#include "models/mesh.h"

namespace korvan {

// A piece as built: its points (x, y, z each) and its triangles as point
// numbers, three per triangle.
struct PieceMesh {
    std::vector<double> points;
    std::vector<int> corners;
};

// Stores a piece: six-digit positions, texture coordinates s = y + 0.5 and
// t = -z - 0.5 of the stored position, and normals by the smoothing rule over
// this piece alone; unsmoothed, every corner keeps its triangle's face normal.
void AppendPiece(MeshPart& part, const PieceMesh& piece, bool smoothed);

// Where a copy sits: upper = -z (canopy side), left = +x.
enum EngineCorner { lowerRight, upperLeft, upperRight, lowerLeft };

// Offset from the axis of column m (0..17) of a ring of profile radius r with
// family factor f, in x and z.
void SectionOffset(double r, double f, int column, double offset[2]);

// The turned pieces. columnStarts, when given, receives the index (within
// the part) of the first triangle of each of the 18 columns.
void AppendEngineBody(MeshPart& part, EngineCorner corner,
                      std::vector<size_t>* columnStarts = nullptr);
void AppendNozzle(MeshPart& part, EngineCorner corner, std::vector<size_t>* columnStarts = nullptr);
void AppendWingtipCannon(MeshPart& part, EngineCorner corner,
                         std::vector<size_t>* columnStarts = nullptr);

void AppendIntakeRing(MeshPart& part, EngineCorner corner);
void AppendSpinner(MeshPart& part, EngineCorner corner);

// The flat disc closing an engine body's front; every corner keeps its own
// triangle's face normal.
void AppendIntakeDisc(MeshPart& part, EngineCorner corner);

// Axis centres (x, z) and the scale of the upper right engine.
struct PieceCentre {
    double x, z;
};
PieceCentre EngineBodyCentre(EngineCorner corner);
PieceCentre NozzleCentre(EngineCorner corner);
PieceCentre CannonCentre(EngineCorner corner);
PieceCentre IntakeRingCentre(EngineCorner corner);
PieceCentre SpinnerCentre(EngineCorner corner);
double EngineScale(EngineCorner corner);

} // namespace korvan
