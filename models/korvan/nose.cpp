#include "models/korvan/korvan.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildKorvanNoseTip() {
    return MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.5f, 0.5f, 0.5f);
}

MeshPart BuildKorvanCanopyHoopAndNosePlate() {
    return MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.5f, 0.5f, 0.5f);
}

static const MeshPart korvanNoseTipData = BuildKorvanNoseTip();
static const MeshPart korvanCanopyHoopAndNosePlateData = BuildKorvanCanopyHoopAndNosePlate();

void DrawKorvanNoseTip() {
    DrawMeshPart(korvanNoseTipData);
}

void DrawKorvanCanopyHoopAndNosePlate() {
    DrawMeshPart(korvanCanopyHoopAndNosePlateData);
}
