#include "scenes/frame.h"

#include <GL/gl.h>

#include "models/backdrop/backdrop.h"
#include "shell/timeline.h"
#include "textures/textures.h"

// A title card at depth `approach`, lit from the front and added onto the
// backdrop with the card's alpha.
static void DrawSplashCard(GLuint cardTex) {
    const AnimationState& s = animationState;

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    CallTextureList(cardTex);
    glPushMatrix();
    glTranslatef(0, 0, s.approach);
    glColor4f(1, 1, 1, s.splashAlpha);
    DrawTexturedQuad(60, 55, quadNormalPosZ);
    glPopMatrix();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void DrawSplash1Scene() {
    DrawSplashCard(splash1Tex);
}

void DrawSplash2Scene() {
    DrawSplashCard(splash2Tex);
}

// Sixteen additive copies of the logo, each 2 units further forward and
// fainter, so the front edge glows.
void DrawTitleGlowScene() {
    AnimationState& s = animationState;

    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (int i = 1; i <= 16; ++i) {
        glPushMatrix();
        glTranslatef(0, -30, 100);
        glTranslatef(0, 0, s.titleDepth);
        glRotatef(50, 0, 1, 0);
        glRotatef(s.objectYaw, 0, 1, 0);
        glTranslatef(0, 0, (float)(2 * i));
        glColor3f((float)((double)0.25f / i), (float)((double)0.25f / i),
                  (float)((double)0.1f / i));
        DrawTitleLogo();
        glPopMatrix();
        // The crawl of the next scene slides on from here.
        s.approach = 0;
    }
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void DrawTextCrawlScene() {
    const AnimationState& s = animationState;

    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    CallTextureList(napisTex);
    glPushMatrix();
    glTranslatef(0, -250, 150);
    glRotatef(-45, 1, 0, 0);
    glTranslatef(0, s.approach, 0);
    glColor4f(1, 1, 1, 1);
    DrawTexturedQuad(80, 320, quadNormalPosZ);
    glPopMatrix();
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}
