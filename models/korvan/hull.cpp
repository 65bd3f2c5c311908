#include "models/korvan/korvan.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildKorvanHullSideLeft() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanHullSideRight() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanHullTopFront() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanHullTopRear() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanHullBottom() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

MeshPart BuildKorvanHullRear() {
    return MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
}

static const MeshPart korvanHullSideLeftData = BuildKorvanHullSideLeft();
static const MeshPart korvanHullSideRightData = BuildKorvanHullSideRight();
static const MeshPart korvanHullTopFrontData = BuildKorvanHullTopFront();
static const MeshPart korvanHullTopRearData = BuildKorvanHullTopRear();
static const MeshPart korvanHullBottomData = BuildKorvanHullBottom();
static const MeshPart korvanHullRearData = BuildKorvanHullRear();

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
