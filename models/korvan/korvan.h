// The Korvan: assembly, exhaust and its 24 part meshes. Model frame: +y to
// the nose, -z to the canopy, +x to the ship's left.
#pragma once

#include "models/mesh.h"

void DrawKorvan();
void DrawKorvanExhaust();
void DrawKorvanWithExhaust(int exhaustFirst);

void DrawKorvanHullSideLeft();
void DrawKorvanHullSideRight();
void DrawKorvanHullTopFront();
void DrawKorvanHullTopRear();
void DrawKorvanHullBottom();
void DrawKorvanHullRear();
void DrawKorvanPilotBody();
void DrawKorvanPilotHelmet();
void DrawKorvanPilotVisor();
void DrawKorvanCanopy();
void DrawKorvanDome();
void DrawKorvanNoseTip();
void DrawKorvanCanopyHoopAndNosePlate();
void DrawKorvanLowerLeftWingOuter();
void DrawKorvanLowerLeftWingInner();
void DrawKorvanUpperLeftWingInner();
void DrawKorvanUpperLeftWingOuter();
void DrawKorvanLowerRightWingOuter();
void DrawKorvanLowerRightWingInner();
void DrawKorvanUpperRightWingInner();
void DrawKorvanUpperRightWingOuter();
void DrawKorvanAllWingEdges();
void DrawKorvanEnginesAndCannons();
void DrawKorvanIntakesAndCockpitWell();

// Fills the parts' data from the generators below; BuildModels() calls it
// once, before any part is drawn.
void BuildKorvanData();

// The generators behind the parts: pure, each call builds its part afresh.
MeshPart BuildKorvanHullSideLeft();
MeshPart BuildKorvanHullSideRight();
MeshPart BuildKorvanHullTopFront();
MeshPart BuildKorvanHullTopRear();
MeshPart BuildKorvanHullBottom();
MeshPart BuildKorvanHullRear();
MeshPart BuildKorvanPilotBody();
MeshPart BuildKorvanPilotHelmet();
MeshPart BuildKorvanPilotVisor();
MeshPart BuildKorvanCanopy();
MeshPart BuildKorvanDome();
MeshPart BuildKorvanNoseTip();
MeshPart BuildKorvanCanopyHoopAndNosePlate();
MeshPart BuildKorvanLowerLeftWingOuter();
MeshPart BuildKorvanLowerLeftWingInner();
MeshPart BuildKorvanUpperLeftWingInner();
MeshPart BuildKorvanUpperLeftWingOuter();
MeshPart BuildKorvanLowerRightWingOuter();
MeshPart BuildKorvanLowerRightWingInner();
MeshPart BuildKorvanUpperRightWingInner();
MeshPart BuildKorvanUpperRightWingOuter();
MeshPart BuildKorvanAllWingEdges();
MeshPart BuildKorvanEnginesAndCannons();
MeshPart BuildKorvanIntakesAndCockpitWell();
