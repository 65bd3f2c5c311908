// The Dromid: assembly and its six part meshes. Model frame: +z forward,
// +y up, the wings at x about +-166.
#pragma once

#include "models/mesh.h"

void DrawDromid();

void DrawDromidHull();
void DrawDromidDarkDetails();
void DrawDromidOrangePlates();
void DrawDromidCockpitInterior();
void DrawDromidWingPanelsPosX();
void DrawDromidWingPanelsNegX();

// The generators behind the parts, for the data checks.
MeshPart BuildDromidHull();
MeshPart BuildDromidDarkDetails();
MeshPart BuildDromidOrangePlates();
MeshPart BuildDromidCockpitInterior();
MeshPart BuildDromidWingPanelsPosX();
MeshPart BuildDromidWingPanelsNegX();
