#include "scenes/frame.h"

// Minimal versions until the chase scene lands.
void AdvanceBolt(float&, int&, int, int, int) {}
void DrawBoltPair(float) {}
void DrawChaseScene() {}
