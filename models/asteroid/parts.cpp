// The asteroid's signpost, sign board and rock, built once by BuildModels()
// before the window opens, and the routines that draw them.
#include "models/asteroid/asteroid.h"

static MeshPart signPostData;
static MeshPart signBoardData;
static MeshPart asteroidRockData;

void BuildAsteroidData() {
    signPostData = BuildSignPost();
    signBoardData = BuildSignBoard();
    asteroidRockData = BuildAsteroidRock();
}

void DrawSignPost() {
    DrawMeshPart(signPostData);
}

void DrawSignBoard() {
    DrawMeshPart(signBoardData);
}

void DrawAsteroidRock() {
    DrawMeshPart(asteroidRockData);
}
