// How the slots cut the bottom hatch's dome, for checking the cut.
#pragma once

#include <vector>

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

} // namespace dromid
