#include "models/asteroid/asteroid.h"

#include "models/meshkit.h"

// Minimal version until the geometry lands: the material alone.
MeshPart BuildAsteroidRock() {
    return MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
}

static const MeshPart asteroidRockData = BuildAsteroidRock();

void DrawAsteroidRock() {
    DrawMeshPart(asteroidRockData);
}
