#include "scenes/frame.h"

// Minimal versions until the sun scenes land.
void DrawSunPassScene() {}
void DrawSunFlareScene() {}
