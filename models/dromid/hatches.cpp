#include "models/dromid/hull_pieces.h"

// Minimal version until the hatches land.
std::vector<RawTriangle> BuildDromidHatch(bool) {
    return {};
}
