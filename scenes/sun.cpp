#include "scenes/frame.h"

#include <GL/gl.h>

#include "models/korvan/korvan.h"
#include "shell/timeline.h"
#include "textures/textures.h"

struct FlareRing {
    const GLuint* texture;
    double xFactor;
    double yFactor;
    float halfSize;
};

// The rings lie on one line through the disc and slide along it as the
// camera turns away from facing the sun.
static const FlareRing flareRings[] = {
    {&kolocTex, 60, -15, 900}, {&kolozTex, -40, 10, 600},  {&kolonTex, 30, -7.5, 400},
    {&kolocTex, -80, 20, 800}, {&kolonTex, 80, -20, 1500},
};

void DrawSunFlareScene() {
    const AnimationState& s = animationState;

    // The sun stands in world coordinates whatever the caller's modelview.
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glTranslated(0, 0, 5000);
    glRotated(180, 0, 1, 0);
    glRotatef(18.43f, 0, 1, 0);
    glRotatef(18.43f, 1, 0, 0);
    glTranslated(0, 0, 500);

    // Drawn over everything, and writing no depth, so nothing later is hidden.
    glDisable(GL_DEPTH_TEST);

    glPushMatrix();
    CallTextureList(slonceTex);
    glRotatef(s.cloudSpin * 2.0f, 0, 0, 1);
    glColor4f(1, 1, 1, 1);
    DrawTexturedQuad(900, 900, quadNormalNegZ);
    glPopMatrix();

    glPushMatrix();
    glTranslated(0, 0, 20);
    CallTextureList(promienieTex);
    glRotatef(-s.cloudSpin * 2.0f, 0, 0, 1);
    glColor4f(1, 1, 1, 1);
    DrawTexturedQuad(900, 900, quadNormalNegZ);
    glPopMatrix();

    for (const FlareRing& ring : flareRings) {
        glPushMatrix();
        double d = 180.0 - (double)s.cameraYaw;
        glTranslatef((float)(d * ring.xFactor), (float)(d * ring.yFactor), 0);
        CallTextureList(*ring.texture);
        glColor4f(1, 1, 1, 0.12f);
        DrawTexturedQuad(ring.halfSize, ring.halfSize, quadNormalNegZ);
        glPopMatrix();
    }

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void DrawSunPassScene() {
    AnimationState& s = animationState;

    DrawSunFlareScene();

    glPushMatrix();
    glTranslated(-1700, -2900, -2700);
    glTranslatef(s.approach, 0, s.approach);
    // The exhaust quads undo this turn to face the viewer.
    s.korvanYaw = 45;
    glRotatef(s.korvanYaw, 0, 1, 0);
    DrawKorvanWithExhaust(0);
    glPopMatrix();
}
