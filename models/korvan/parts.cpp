// The Korvan's 24 part meshes, built once by BuildModels() before the window
// opens, and the routines that draw them.
#include "models/korvan/korvan.h"

// Each slot is a zero-initialised, empty MeshPart until BuildKorvanData assigns it. DrawMeshPart
// asserts on an empty part, so calling any Draw routine below first fails that assertion in builds
// that keep asserts.
static MeshPart korvanHullSideLeftData;
static MeshPart korvanHullSideRightData;
static MeshPart korvanHullTopFrontData;
static MeshPart korvanHullTopRearData;
static MeshPart korvanHullBottomData;
static MeshPart korvanHullRearData;
static MeshPart korvanPilotBodyData;
static MeshPart korvanPilotHelmetData;
static MeshPart korvanPilotVisorData;
static MeshPart korvanCanopyData;
static MeshPart korvanDomeData;
// Filled by BuildKorvanNoseTip: the lofted nose with merged points, grey 0.5 with a faint specular
// highlight and texture coordinates taken from position.
static MeshPart korvanNoseTipData;
static MeshPart korvanCanopyHoopAndNosePlateData;
static MeshPart korvanLowerLeftWingOuterData;
static MeshPart korvanLowerLeftWingInnerData;
static MeshPart korvanUpperLeftWingInnerData;
static MeshPart korvanUpperLeftWingOuterData;
static MeshPart korvanLowerRightWingOuterData;
static MeshPart korvanLowerRightWingInnerData;
static MeshPart korvanUpperRightWingInnerData;
static MeshPart korvanUpperRightWingOuterData;
// The leading, trailing, tip and brace faces of both wing beams share this one part and its single
// material.
static MeshPart korvanAllWingEdgesData;
static MeshPart korvanEnginesAndCannonsData;
static MeshPart korvanIntakesAndCockpitWellData;

// Runs every builder once and assigns its result to the matching slot. A second call rebuilds all
// 24 parts and replaces the old vertex lists rather than appending to them, since each result is
// assigned whole.
void BuildKorvanData() {
    korvanHullSideLeftData = BuildKorvanHullSideLeft();
    korvanHullSideRightData = BuildKorvanHullSideRight();
    korvanHullTopFrontData = BuildKorvanHullTopFront();
    korvanHullTopRearData = BuildKorvanHullTopRear();
    korvanHullBottomData = BuildKorvanHullBottom();
    korvanHullRearData = BuildKorvanHullRear();
    korvanPilotBodyData = BuildKorvanPilotBody();
    korvanPilotHelmetData = BuildKorvanPilotHelmet();
    korvanPilotVisorData = BuildKorvanPilotVisor();
    korvanCanopyData = BuildKorvanCanopy();
    korvanDomeData = BuildKorvanDome();
    korvanNoseTipData = BuildKorvanNoseTip();
    korvanCanopyHoopAndNosePlateData = BuildKorvanCanopyHoopAndNosePlate();
    korvanLowerLeftWingOuterData = BuildKorvanLowerLeftWingOuter();
    korvanLowerLeftWingInnerData = BuildKorvanLowerLeftWingInner();
    korvanUpperLeftWingInnerData = BuildKorvanUpperLeftWingInner();
    korvanUpperLeftWingOuterData = BuildKorvanUpperLeftWingOuter();
    korvanLowerRightWingOuterData = BuildKorvanLowerRightWingOuter();
    korvanLowerRightWingInnerData = BuildKorvanLowerRightWingInner();
    korvanUpperRightWingInnerData = BuildKorvanUpperRightWingInner();
    korvanUpperRightWingOuterData = BuildKorvanUpperRightWingOuter();
    korvanAllWingEdgesData = BuildKorvanAllWingEdges();
    korvanEnginesAndCannonsData = BuildKorvanEnginesAndCannons();
    korvanIntakesAndCockpitWellData = BuildKorvanIntakesAndCockpitWell();
}

// Each Draw routine sends only its slot's mesh and sets that part's material itself. It sets no
// matrix, so the caller places the part.
void DrawKorvanHullSideLeft() {
    DrawMeshPart(korvanHullSideLeftData);
}

void DrawKorvanHullSideRight() {
    DrawMeshPart(korvanHullSideRightData);
}

void DrawKorvanHullTopFront() {
    DrawMeshPart(korvanHullTopFrontData);
}

void DrawKorvanHullTopRear() {
    DrawMeshPart(korvanHullTopRearData);
}

void DrawKorvanHullBottom() {
    DrawMeshPart(korvanHullBottomData);
}

void DrawKorvanHullRear() {
    DrawMeshPart(korvanHullRearData);
}

void DrawKorvanPilotBody() {
    DrawMeshPart(korvanPilotBodyData);
}

void DrawKorvanPilotHelmet() {
    DrawMeshPart(korvanPilotHelmetData);
}

void DrawKorvanPilotVisor() {
    DrawMeshPart(korvanPilotVisorData);
}

void DrawKorvanCanopy() {
    DrawMeshPart(korvanCanopyData);
}

void DrawKorvanDome() {
    DrawMeshPart(korvanDomeData);
}

void DrawKorvanNoseTip() {
    DrawMeshPart(korvanNoseTipData);
}

// The canopy hoop and the nose plate are one mesh, so they cannot be drawn or hidden separately.
void DrawKorvanCanopyHoopAndNosePlate() {
    DrawMeshPart(korvanCanopyHoopAndNosePlateData);
}

// The eight wing faces carry texture coordinates that span each face, s along the span and t
// across the chord. Any texture binding is left to the caller.
void DrawKorvanLowerLeftWingOuter() {
    DrawMeshPart(korvanLowerLeftWingOuterData);
}

void DrawKorvanLowerLeftWingInner() {
    DrawMeshPart(korvanLowerLeftWingInnerData);
}

void DrawKorvanUpperLeftWingInner() {
    DrawMeshPart(korvanUpperLeftWingInnerData);
}

void DrawKorvanUpperLeftWingOuter() {
    DrawMeshPart(korvanUpperLeftWingOuterData);
}

void DrawKorvanLowerRightWingOuter() {
    DrawMeshPart(korvanLowerRightWingOuterData);
}

void DrawKorvanLowerRightWingInner() {
    DrawMeshPart(korvanLowerRightWingInnerData);
}

void DrawKorvanUpperRightWingInner() {
    DrawMeshPart(korvanUpperRightWingInnerData);
}

void DrawKorvanUpperRightWingOuter() {
    DrawMeshPart(korvanUpperRightWingOuterData);
}

// The edge part has texture coordinates that only follow position, so whatever texture is bound
// when it is drawn is sampled along y and z.
void DrawKorvanAllWingEdges() {
    DrawMeshPart(korvanAllWingEdgesData);
}

void DrawKorvanEnginesAndCannons() {
    DrawMeshPart(korvanEnginesAndCannonsData);
}

void DrawKorvanIntakesAndCockpitWell() {
    DrawMeshPart(korvanIntakesAndCockpitWellData);
}
