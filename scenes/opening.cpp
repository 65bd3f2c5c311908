#include "scenes/frame.h"

// Minimal versions until the opening scenes land.
void DrawSplash1Scene() {}
void DrawSplash2Scene() {}
void DrawTitleGlowScene() {}
void DrawTextCrawlScene() {}
