// The star sphere, planet, cloud shell and title logo.
#pragma once

#include "models/mesh.h"

void DrawSkySphere();
void DrawPlanet();
void DrawCloudShell();
void DrawTitleLogo();

// Fills the parts' data from the generators below; BuildModels() calls it
// once, before any part is drawn.
void BuildBackdropData();

// The generators behind the parts: pure, each call builds its part afresh.
MeshPart BuildSkySphere();
MeshPart BuildPlanet();
MeshPart BuildCloudShell();
MeshPart BuildTitleLogo();
