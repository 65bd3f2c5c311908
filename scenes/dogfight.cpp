#include "scenes/frame.h"

// Minimal version until the dogfight lands.
void DrawDogfightScene() {}
