#include <GL/gl.h>

#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "scenes/frame.h"
#include "scenes/particles.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"
#include "textures/textures.h"

// The Dromid flies up to this tick; after it the explosion and the flame
// rings take its place.
const int dromidLastTick = 7530;
// After this tick the picture fades to white.
const int whiteOutAfterTick = 7640;

static void DrawFlameRing(float turn, float scale) {
    glRotatef(-75, 1, 0, 0);
    glRotatef(turn, 0, 0, 1);
    glScalef(scale, scale, scale);
    CallTextureList(plomienTex);
    glColor4f(1, 1, 1, 0.6f);
    DrawTexturedQuad(1, 1, quadNormalNegZ);
}

// A white square across the view, unlit, blended by alpha.
static void DrawWhiteOverlay(float alpha) {
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    glColor4f(1, 1, 1, alpha);
    DrawTexturedQuad(100, 100, quadNormalNone);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
}

void DrawDuelScene() {
    AnimationState& s = animationState;

    // Both ships and the explosion stand in the frame of the crossing point.
    glPushMatrix();
    glTranslatef(500, 500, -500);
    glPushMatrix();
    glRotatef(46, 1, 0, 0);
    glRotatef(-36, 0, 1, 0);
    if (s.tick <= dromidLastTick) {
        glTranslatef(0, 0, -s.duelSeparation);
        glRotatef(s.duelDromidTumble, -1, 1, 0);
        glScalef(0.1f, 0.1f, 0.1f);
        DrawDromid();
    } else {
        // The burst and its rings stay at the crossing point.
        glPushMatrix();
        glTranslatef(0, -20, 0);
        DrawExplosionParticles();
        glPopMatrix();
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glEnable(GL_BLEND);
        glPushMatrix();
        DrawFlameRing(s.cloudSpin * 4.0f, s.duelFlameScale);
        glPopMatrix();
        glPushMatrix();
        glTranslatef(0, 0, 10);
        DrawFlameRing(-s.cloudSpin * 4.0f, (float)(s.duelFlameScale * 1.01));
        glPopMatrix();
        glDisable(GL_BLEND);
        glEnable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        Accumulate(s.duelFlameScale, 3);
    }
    glPopMatrix();

    // The Korvan's turn equals the frame's, so its exhaust faces the viewer.
    glPushMatrix();
    s.korvanPitch = 46;
    s.korvanYaw = -36;
    glRotatef(s.korvanPitch, 1, 0, 0);
    glRotatef(s.korvanYaw, 0, 1, 0);
    glTranslatef(0, 0, s.duelSeparation);
    glTranslatef(0, -20, 0);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawKorvanWithExhaust(1);
    glPopMatrix();

    Accumulate(s.duelDromidTumble, 10);
    Accumulate(s.duelSeparation, 5);
    if (s.tick > whiteOutAfterTick)
        Accumulate(s.duelWhiteAlpha, 0.02);
    glPopMatrix();

    // The white-out undoes the camera's turn: square to the view, just ahead.
    glPushMatrix();
    glRotatef(-45, 0, 1, 0);
    glRotatef(45, 1, 0, 0);
    glTranslatef(0, 0, -10);
    DrawWhiteOverlay(s.duelWhiteAlpha);
    glPopMatrix();
}

void DrawCreditsScene() {
    AnimationState& s = animationState;

    glPushMatrix();
    glTranslatef(0, -150, -50);
    glTranslatef(0, s.creditsScroll, 0);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glEnable(GL_BLEND);
    CallTextureList(outroTex);
    glColor4f(1, 1, 1, 1);
    DrawTexturedQuad(20, 100, quadNormalNone);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();

    // A white overlay in the same plane, clearing over the first 50 frames.
    glPushMatrix();
    glTranslatef(0, 0, -50);
    DrawWhiteOverlay(s.creditsWhiteAlpha);
    glPopMatrix();

    Accumulate(s.creditsWhiteAlpha, -0.02);
    Accumulate(s.creditsScroll, 0.1);
}
