// The star sphere, planet, cloud shell and title logo, built once by
// BuildModels() before the window opens, and the routines that draw them.
#include "models/backdrop/backdrop.h"

static MeshPart skySphereData;
static MeshPart planetData;
static MeshPart cloudShellData;
static MeshPart titleLogoData;

void BuildBackdropData() {
    skySphereData = BuildSkySphere();
    planetData = BuildPlanet();
    cloudShellData = BuildCloudShell();
    titleLogoData = BuildTitleLogo();
}

void DrawSkySphere() {
    DrawMeshPart(skySphereData);
}

void DrawPlanet() {
    DrawMeshPart(planetData);
}

void DrawCloudShell() {
    DrawMeshPart(cloudShellData);
}

void DrawTitleLogo() {
    DrawMeshPart(titleLogoData);
}
