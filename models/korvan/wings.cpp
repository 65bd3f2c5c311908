#include "models/korvan/korvan.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildKorvanLowerLeftWingOuter() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanLowerLeftWingInner() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanUpperLeftWingInner() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanUpperLeftWingOuter() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanLowerRightWingOuter() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanLowerRightWingInner() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanUpperRightWingInner() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanUpperRightWingOuter() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanAllWingEdges() {
    return MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.9f, 0.9f, 0.9f);
}

static const MeshPart korvanLowerLeftWingOuterData = BuildKorvanLowerLeftWingOuter();
static const MeshPart korvanLowerLeftWingInnerData = BuildKorvanLowerLeftWingInner();
static const MeshPart korvanUpperLeftWingInnerData = BuildKorvanUpperLeftWingInner();
static const MeshPart korvanUpperLeftWingOuterData = BuildKorvanUpperLeftWingOuter();
static const MeshPart korvanLowerRightWingOuterData = BuildKorvanLowerRightWingOuter();
static const MeshPart korvanLowerRightWingInnerData = BuildKorvanLowerRightWingInner();
static const MeshPart korvanUpperRightWingInnerData = BuildKorvanUpperRightWingInner();
static const MeshPart korvanUpperRightWingOuterData = BuildKorvanUpperRightWingOuter();
static const MeshPart korvanAllWingEdgesData = BuildKorvanAllWingEdges();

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

void DrawKorvanAllWingEdges() {
    DrawMeshPart(korvanAllWingEdgesData);
}
