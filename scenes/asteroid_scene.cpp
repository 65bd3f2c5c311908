#include "scenes/frame.h"

// Minimal version until the asteroid scene lands.
void DrawAsteroidScene() {}
