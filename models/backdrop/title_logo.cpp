#include "models/backdrop/backdrop.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildTitleLogo() {
    return MeshHeader(6, 0.01f, 0.01f, 0.01f, false);
}

static const MeshPart titleLogoData = BuildTitleLogo();

void DrawTitleLogo() {
    DrawMeshPart(titleLogoData);
}
