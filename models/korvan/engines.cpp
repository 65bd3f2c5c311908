#include "models/korvan/korvan.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildKorvanEnginesAndCannons() {
    return MeshHeader(15, 0, 0, 0, true, 0.4f, 0.4f, 0.4f);
}

MeshPart BuildKorvanIntakesAndCockpitWell() {
    return MeshHeader(15, 0.235294f, 0.235294f, 0.235294f, true, 0.1f, 0.1f, 0.1f);
}

static const MeshPart korvanEnginesAndCannonsData = BuildKorvanEnginesAndCannons();
static const MeshPart korvanIntakesAndCockpitWellData = BuildKorvanIntakesAndCockpitWell();

void DrawKorvanEnginesAndCannons() {
    DrawMeshPart(korvanEnginesAndCannonsData);
}

void DrawKorvanIntakesAndCockpitWell() {
    DrawMeshPart(korvanIntakesAndCockpitWellData);
}
