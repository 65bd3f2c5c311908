#include "models/dromid/dromid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildDromidOrangePlates() {
    return MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 1, 0.356863f, 0.00392157f);
}

static const MeshPart dromidOrangePlatesData = BuildDromidOrangePlates();

void DrawDromidOrangePlates() {
    DrawMeshPart(dromidOrangePlatesData);
}
