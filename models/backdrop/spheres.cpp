#include "models/backdrop/backdrop.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildSkySphere() {
    return MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
}

MeshPart BuildPlanet() {
    return MeshHeader(1, 1, 1, 1, true, 1, 1, 1);
}

MeshPart BuildCloudShell() {
    return MeshHeader(1, 0.5f, 1, 1, true, 1, 1, 1);
}

static const MeshPart skySphereData = BuildSkySphere();
static const MeshPart planetData = BuildPlanet();
static const MeshPart cloudShellData = BuildCloudShell();

void DrawSkySphere() {
    DrawMeshPart(skySphereData);
}

void DrawPlanet() {
    DrawMeshPart(planetData);
}

void DrawCloudShell() {
    DrawMeshPart(cloudShellData);
}
