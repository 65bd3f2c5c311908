#include "scenes/frame.h"

// Minimal versions until the finale lands.
void DrawDuelScene() {}
void DrawCreditsScene() {}
