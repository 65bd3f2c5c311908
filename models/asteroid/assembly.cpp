#include "models/asteroid/asteroid.h"

// Minimal version until the set piece lands.
void DrawAsteroidWithSign() {}
