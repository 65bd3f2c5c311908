/*
 * Draws one frame: clears, puts the camera on the projection matrix, draws the backdrop unless it
 * is switched off, sets white specular, then runs the renderer for the current scene index. The
 * camera is pushed at the start and popped at the end, so the projection set elsewhere comes back
 * each frame. Also holds the quad the scenes draw their cards with.
 */
#include "scenes/frame.h"

#include <GL/gl.h>

#include "models/backdrop/backdrop.h"
#include "shell/timeline.h"
#include "textures/textures.h"

static const GLfloat whiteSpecular[4] = {1.0f, 1.0f, 1.0f, 1.0f};

// Star sphere, planet and cloud shell; each piece switches on what it needs
// and leaves texturing and blending off.
static void DrawBackdrop() {
    const AnimationState& s = animationState;

    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    CallTextureList(gwiazdyTex);
    glScalef(4, 4, 4);
    DrawSkySphere();
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();

    glPushMatrix();
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    CallTextureList(ziemiaTex);
    glTranslatef(-2000, -2000, -1000);
    glRotatef(s.planetSpin, 0, 1, 0);
    DrawPlanet();
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();

    glPushMatrix();
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    CallTextureList(chmuryTex);
    glTranslatef(-2000, -2000, -1000);
    glRotatef(s.cloudSpin, 0, 1, 0);
    DrawCloudShell();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glPopMatrix();
}

// Indices 0 to 10 pick a scene; 4 is the flare and 5 the sun pass. Any other index draws only the
// backdrop.
static void DrawScene(int sceneIndex) {
    switch (sceneIndex) {
    case 0:
        DrawSplash1Scene();
        break;
    case 1:
        DrawSplash2Scene();
        break;
    case 2:
        DrawTitleGlowScene();
        break;
    case 3:
        DrawTextCrawlScene();
        break;
    case 4:
        DrawSunFlareScene();
        break;
    case 5:
        DrawSunPassScene();
        break;
    case 6:
        DrawAsteroidScene();
        break;
    case 7:
        DrawChaseScene();
        break;
    case 8:
        DrawDogfightScene();
        break;
    case 9:
        DrawDuelScene();
        break;
    case 10:
        DrawCreditsScene();
        break;
    default:
        break;
    }
}

void DrawFrame() {
    const AnimationState& s = animationState;
    // The pitch is applied after the yaw and both after the translate, so the world is first moved
    // by minus the camera position; with cameraYaw 90 the turn is 270.
    const float turn = 360.0f - s.cameraYaw;

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    // The camera lives on the projection matrix, so lighting stays in world
    // coordinates and the modelview carries object transforms only.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glRotatef(s.cameraPitch, 1, 0, 0);
    glRotatef(turn, 0, 1, 0);
    glTranslatef(-s.cameraX, -s.cameraY, -s.cameraZ);
    glMatrixMode(GL_MODELVIEW);

    if (s.backdropOff == 0)
        DrawBackdrop();

    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, whiteSpecular);

    DrawScene(s.sceneIndex);

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glFlush();
}

// Strip order top-right, top-left, bottom-right, bottom-left makes two triangles with texture
// corners from 0 to 1; with quadNormalNone no normal is sent and the current one stays in force.
void DrawTexturedQuad(float halfWidth, float halfHeight, QuadNormal quadNormal) {
    glBegin(GL_TRIANGLE_STRIP);
    if (quadNormal == quadNormalPosZ)
        glNormal3f(0, 0, 1);
    else if (quadNormal == quadNormalNegZ)
        glNormal3f(0, 0, -1);
    glTexCoord2d(1, 1);
    glVertex3f(halfWidth, halfHeight, 0);
    glTexCoord2d(0, 1);
    glVertex3f(-halfWidth, halfHeight, 0);
    glTexCoord2d(1, 0);
    glVertex3f(halfWidth, -halfHeight, 0);
    glTexCoord2d(0, 0);
    glVertex3f(-halfWidth, -halfHeight, 0);
    glEnd();
}
