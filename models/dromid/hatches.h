// How the slots cut the bottom hatch's dome, for checking the cut.
#pragma once

#include <vector>

#include "models/dromid/hull_geometry.h"

namespace dromid {

struct DromidHatchCuts {
    // Corner count of every remainder piece left of the dome faces the slots cut.
    std::vector<int> pieceCorners;
    // Corner count of every slot wall: the slots in increasing x, each with its
    // walls at its smaller z, larger x, larger z and smaller x.
    std::vector<int> wallCorners;
    // The dome points straight outward of each slot's footprint corners
    // (smaller x and z, larger x, both larger, larger z), slots in increasing x.
    double slotCorner[4][4][3];
};

DromidHatchCuts DescribeDromidHatchCuts();

// A piece of a dome face left outside the slot footprints: its corners in the
// order the cut traced them, and its triangles between them.
struct HatchDomePiece {
    std::vector<Point> corners;
    std::vector<RawTriangle> triangles;
};

// Cuts the bottom hatch's slot footprints out of a convex dome face whose
// corners run counter-clockwise in plan (x, z). A face the cut or the
// triangulation fails on is a fault in the hatch's construction: it is
// reported on stderr and the program aborts.
std::vector<HatchDomePiece> CutHatchDomeFace(const std::vector<Point>& face);

} // namespace dromid
