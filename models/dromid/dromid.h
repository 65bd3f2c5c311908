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

// Fills the parts' data from the generators below; BuildModels() calls it
// once, before any part is drawn.
void BuildDromidData();

// The generators behind the parts: pure, each call builds its part afresh.
MeshPart BuildDromidHull();
MeshPart BuildDromidDarkDetails();
MeshPart BuildDromidOrangePlates();
MeshPart BuildDromidCockpitInterior();
MeshPart BuildDromidWingPanelsPosX();
MeshPart BuildDromidWingPanelsNegX();
