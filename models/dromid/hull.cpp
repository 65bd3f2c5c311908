#include "models/dromid/dromid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildDromidHull() {
    return MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 0.5803f, 0.698f, 0.792f);
}

static const MeshPart dromidHullData = BuildDromidHull();

void DrawDromidHull() {
    DrawMeshPart(dromidHullData);
}
