#include "models/korvan/korvan.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildKorvanPilotBody() {
    return MeshHeader(15, 0.235294f, 0.0666667f, 0.0666667f, true, 0.7f, 0.282609f, 0.282609f);
}

MeshPart BuildKorvanPilotHelmet() {
    return MeshHeader(16, 0.7f, 0.7f, 0.7f, true, 0.2f, 0.2f, 0.6f);
}

MeshPart BuildKorvanPilotVisor() {
    return MeshHeader(16, 0.7f, 0.7f, 0.7f, true, 0.2f, 0.2f, 0.2f);
}

MeshPart BuildKorvanCanopy() {
    return MeshHeader(32, 0.666667f, 0.890196f, 1, true, 0.3f, 0.6f, 0.7f);
}

MeshPart BuildKorvanDome() {
    return MeshHeader(15, 0, 0, 0, true, 0.3f, 0.4f, 0.6f);
}

static const MeshPart korvanPilotBodyData = BuildKorvanPilotBody();
static const MeshPart korvanPilotHelmetData = BuildKorvanPilotHelmet();
static const MeshPart korvanPilotVisorData = BuildKorvanPilotVisor();
static const MeshPart korvanCanopyData = BuildKorvanCanopy();
static const MeshPart korvanDomeData = BuildKorvanDome();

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
