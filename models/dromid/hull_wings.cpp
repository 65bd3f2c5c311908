#include "models/dromid/hull_pieces.h"

// Minimal version until the wings and pylons land.
std::vector<RawTriangle> BuildDromidHullWingSection() {
    return {};
}
