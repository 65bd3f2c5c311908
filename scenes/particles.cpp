/*
 * Runs two particle systems over fixed arrays: exhaust particles that respawn at the origin when
 * they fade out, and explosion particles that go inactive instead. Each Init function fills its
 * array with random fades and velocities from FilmRand. Each Draw call both draws the live
 * particles as blended textured quads and steps them once, so motion is tied to drawn frames.
 * Exhaust respawns also draw from the shared random sequence, so call order changes later values.
 */
#include "scenes/particles.h"

#include <GL/gl.h>

#include <cmath>

#include "scenes/frame.h"
#include "scenes/random.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"
#include "textures/textures.h"

Particle exhaustParticles[exhaustParticleCount];
Particle explosionParticles[explosionParticleCount];
uint32_t exhaustIndex;
uint32_t explosionIndex;

// The three shapes of a random draw. Stored fields are computed in double
// from single-precision constants and rounded once.
static float FadeDraw() {
    // FilmRand() % 100 gives 0 to 99, so the rate runs from about 0.003 to 0.102: from life 1 that
    // is about 334 steps at the slowest and 10 at the fastest.
    return (float)((double)(FilmRand() % 100) / (double)1000.0f + (double)0.003f);
}

static float VelocityDraw() {
    // Components from -30 to 29.
    return (float)(FilmRand() % 60 - 30);
}

static float SpinDraw() {
    return (float)(FilmRand() % 360);
}

int InitExhaustParticles() {
    for (exhaustIndex = 0; exhaustIndex < exhaustParticleCount; ++exhaustIndex) {
        Particle& p = exhaustParticles[exhaustIndex];
        p.active = 1;
        p.life = 1;
        p.fadeRate = FadeDraw();
        p.velX = VelocityDraw();
        p.velY = VelocityDraw();
        p.velZ = VelocityDraw();
        p.gravX = 0;
        // Only y has gravity: each step velY drops by 15.
        p.gravY = -15;
        p.gravZ = 0;
    }
    return 1;
}

int InitExplosionParticles() {
    for (explosionIndex = 0; explosionIndex < explosionParticleCount; ++explosionIndex) {
        Particle& p = explosionParticles[explosionIndex];
        p.active = 1;
        p.life = 1;
        p.fadeRate = FadeDraw();
        p.velX = VelocityDraw();
        p.velY = VelocityDraw();
        // Explosion particles move in x and y only, so z and its velocity are not set here.
        p.gravX = 0;
        p.gravY = 0;
        p.spin = SpinDraw();
    }
    return 1;
}

void DrawExhaustParticles() {
    const AnimationState& s = animationState;

    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glScaled(30, 30, 30);

    for (exhaustIndex = 0; exhaustIndex < exhaustParticleCount; ++exhaustIndex) {
        Particle& p = exhaustParticles[exhaustIndex];
        if (!p.active)
            continue;

        glColor4f(0.7f, 0.3f, 0.0f, p.life);
        glEnable(GL_TEXTURE_2D);
        CallTextureList(particleTex);
        glEnable(GL_BLEND);

        // Undo, innermost first, the nozzle turn, the Korvan's turn and the
        // camera's, so the quad faces the viewer.
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        glRotated(-90, 1, 0, 0);
        glRotatef(-s.korvanYaw, 0, 1, 0);
        glRotatef(-s.korvanPitch, 1, 0, 0);
        glRotatef(-(360.0f - s.cameraYaw), 0, 1, 0);
        glRotatef(-s.cameraPitch, 1, 0, 0);
        DrawTexturedQuad(0.5f, 0.5f, quadNormalNone);
        glPopMatrix();
        glDisable(GL_BLEND);

        // The position moves with the velocity from before this step's gravity.
        Accumulate(p.x, (double)p.velX / (double)2000.0f);
        Accumulate(p.y, (double)p.velY / (double)2000.0f);
        Accumulate(p.z, (double)p.velZ / (double)2000.0f);
        // Example: with velY 10, y moves by 0.005 this step, then velY becomes -5.
        Accumulate(p.velX, p.gravX);
        Accumulate(p.velY, p.gravY);
        Accumulate(p.velZ, p.gravZ);
        Accumulate(p.life, -p.fadeRate);

        // A faded exhaust particle restarts at the origin with a fresh fade and velocity, drawing
        // four values from FilmRand; its gravity stays as set at start.
        if (p.life < 0) {
            p.life = 1;
            p.fadeRate = FadeDraw();
            p.x = p.y = p.z = 0;
            p.velX = VelocityDraw();
            p.velY = VelocityDraw();
            p.velZ = VelocityDraw();
        }
    }

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void DrawExplosionParticles() {
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glScaled(30, 30, 30);

    for (explosionIndex = 0; explosionIndex < explosionParticleCount; ++explosionIndex) {
        Particle& p = explosionParticles[explosionIndex];
        if (!p.active)
            continue;

        glColor4f(1.0f, 1.0f, 0.5f, p.life);
        glEnable(GL_TEXTURE_2D);
        CallTextureList(wybuchTex);
        glEnable(GL_BLEND);

        glPushMatrix();
        glTranslatef(p.x, p.y, 0);
        glRotatef(p.spin, 0, 0, 1);
        // The quad shrinks as x + y grows. A negative sum has no root: such a
        // particle is not shown this step rather than scaled by NaN.
        float root = (float)std::pow((double)p.x + (double)p.y, 0.5);
        if (!std::isnan(root)) {
            // At x + y = 0 the factor is 1 and the quad spans 5 units; at x + y = 4 the root is 2
            // and the quad shrinks to a third.
            float k = (float)(1.0 / ((double)root + 1.0));
            glScalef(k, k, k);
            DrawTexturedQuad(2.5f, 2.5f, quadNormalNone);
        }
        glPopMatrix();
        glDisable(GL_BLEND);

        Accumulate(p.x, (double)p.velX / (double)3000.0f);
        Accumulate(p.y, (double)p.velY / (double)3000.0f);
        Accumulate(p.life, -p.fadeRate);

        // Nothing here reactivates a spent explosion particle; InitExplosionParticles sets active
        // back to 1.
        if (p.life < 0)
            p.active = 0;
    }

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}
