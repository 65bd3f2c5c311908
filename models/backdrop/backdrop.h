// The star sphere, planet, cloud shell and title logo.
#pragma once

#include "models/mesh.h"

void DrawSkySphere();
void DrawPlanet();
void DrawCloudShell();
void DrawTitleLogo();

// The generators behind the parts, for the data checks.
MeshPart BuildSkySphere();
MeshPart BuildPlanet();
MeshPart BuildCloudShell();
MeshPart BuildTitleLogo();
