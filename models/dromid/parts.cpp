// The Dromid's six part meshes, built once by BuildModels() before the window
// opens, and the routines that draw them.
#include "models/dromid/dromid.h"

// Keeps the six Dromid part meshes in file-level statics: BuildDromidData fills each from its
// Build function, and each Draw function passes one of them to DrawMeshPart. BuildDromidData has
// to run before any Draw call, since until then each static holds a default-constructed MeshPart.
static MeshPart dromidHullData;
static MeshPart dromidDarkDetailsData;
static MeshPart dromidOrangePlatesData;
static MeshPart dromidCockpitInteriorData;
static MeshPart dromidWingPanelsPosXData;
static MeshPart dromidWingPanelsNegXData;

// Calling this again rebuilds all six meshes and replaces the earlier ones by assignment.
void BuildDromidData() {
    dromidHullData = BuildDromidHull();
    dromidDarkDetailsData = BuildDromidDarkDetails();
    dromidOrangePlatesData = BuildDromidOrangePlates();
    dromidCockpitInteriorData = BuildDromidCockpitInterior();
    dromidWingPanelsPosXData = BuildDromidWingPanelsPosX();
    dromidWingPanelsNegXData = BuildDromidWingPanelsNegX();
}

void DrawDromidHull() {
    DrawMeshPart(dromidHullData);
}

void DrawDromidDarkDetails() {
    DrawMeshPart(dromidDarkDetailsData);
}

void DrawDromidOrangePlates() {
    DrawMeshPart(dromidOrangePlatesData);
}

void DrawDromidCockpitInterior() {
    DrawMeshPart(dromidCockpitInteriorData);
}

void DrawDromidWingPanelsPosX() {
    DrawMeshPart(dromidWingPanelsPosXData);
}

void DrawDromidWingPanelsNegX() {
    DrawMeshPart(dromidWingPanelsNegXData);
}
