#include "models/asteroid/asteroid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildSignPost() {
    return MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 0.8f, 0.5f, 0);
}

MeshPart BuildSignBoard() {
    return MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
}

static const MeshPart signPostData = BuildSignPost();
static const MeshPart signBoardData = BuildSignBoard();

void DrawSignPost() {
    DrawMeshPart(signPostData);
}

void DrawSignBoard() {
    DrawMeshPart(signBoardData);
}
