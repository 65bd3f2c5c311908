#include "scenes/frame.h"

#include <GL/gl.h>

// Minimal version until the scene renderers land.
void DrawFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glFlush();
}

void DrawTexturedQuad(float, float, QuadNormal) {}
