#include "models/dromid/dromid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildDromidCockpitInterior() {
    return MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 1, 1, 1);
}

static const MeshPart dromidCockpitInteriorData = BuildDromidCockpitInterior();

void DrawDromidCockpitInterior() {
    DrawMeshPart(dromidCockpitInteriorData);
}
