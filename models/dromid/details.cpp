#include "models/dromid/dromid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildDromidDarkDetails() {
    return MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 0.2549f, 0.3176f, 0.4078f);
}

static const MeshPart dromidDarkDetailsData = BuildDromidDarkDetails();

void DrawDromidDarkDetails() {
    DrawMeshPart(dromidDarkDetailsData);
}
