// The per-frame draw and the scene renderers it dispatches to.
#pragma once

#include <GL/glu.h>

enum QuadNormal { quadNormalNone, quadNormalPosZ, quadNormalNegZ };

void DrawFrame();
void DrawTexturedQuad(float halfWidth, float halfHeight, QuadNormal quadNormal);

void DrawSplash1Scene();
void DrawSplash2Scene();
void DrawTitleGlowScene();
void DrawTextCrawlScene();
void DrawSunPassScene();
void DrawSunFlareScene();
void DrawAsteroidScene();
void DrawChaseScene();
void DrawDogfightScene();
void DrawDuelScene();
void DrawCreditsScene();

// The one GLU quadric, made by the shell at start-up; null when it could not
// be made, and then no bolt is drawn.
extern GLUquadric* quadric;
