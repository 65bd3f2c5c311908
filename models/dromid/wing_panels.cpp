#include "models/dromid/dromid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildDromidWingPanelsPosX() {
    return MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 0.2549f, 0.3176f, 0.4078f);
}

MeshPart BuildDromidWingPanelsNegX() {
    return MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 0.2549f, 0.3176f, 0.4078f);
}

static const MeshPart dromidWingPanelsPosXData = BuildDromidWingPanelsPosX();
static const MeshPart dromidWingPanelsNegXData = BuildDromidWingPanelsNegX();

void DrawDromidWingPanelsPosX() {
    DrawMeshPart(dromidWingPanelsPosXData);
}

void DrawDromidWingPanelsNegX() {
    DrawMeshPart(dromidWingPanelsNegXData);
}
