#include <GL/gl.h>

#include <cmath>

#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "scenes/bolts.h"
#include "scenes/frame.h"
#include "scenes/particles.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"

// Four bolts along the Korvan's wingtip cannons, from their rear ends.
static void DrawKorvanVolley(float boltOffset) {
    glDisable(GL_LIGHTING);
    glPushMatrix();
    glTranslatef(0, 0, boltOffset);
    glTranslatef(22.85f, 5.6f, 7);
    DrawBolt();
    glTranslatef(-45.65f, -0.1f, 0);
    DrawBolt();
    glTranslatef(0, -11, 0);
    DrawBolt();
    glTranslatef(45.6f, -0.05f, 0);
    DrawBolt();
    glPopMatrix();
    glEnable(GL_LIGHTING);
}

void DrawDogfightScene() {
    AnimationState& s = animationState;
    AdvanceBolt(s.dogfightDromid1BoltOffset, s.dogfightDromid1BoltFireTick, 7150, 7405, 17);
    AdvanceBolt(s.dogfightDromid2BoltOffset, s.dogfightDromid2BoltFireTick, 7150, 7405, 20);
    AdvanceBolt(s.dogfightKorvanBoltOffset, s.dogfightKorvanBoltFireTick, 7250, 7405, 15);
    const int tick = s.tick;
    const double t6700 = (double)(tick - 6700);
    const double t7150 = (double)(tick - 7150);

    // The Korvan, seen from behind: its nose follows the camera's heading.
    glPushMatrix();
    glTranslatef(11000, 5000, 9000);
    s.korvanYaw = 180.0f + s.cameraYaw;
    glRotatef(s.korvanYaw, 0, 1, 0);
    glTranslatef(0, -20, 50);
    glPushMatrix();
    s.dogfightKorvanBob = Wave(std::sin, t6700, 20, 3);
    s.dogfightKorvanSway = Wave(std::sin, t6700, 15, 4);
    glTranslatef(0, s.dogfightKorvanBob, 0);
    glRotatef(s.dogfightKorvanSway, 0, 0, 1);
    glRotatef(-s.korvanRoll, 0, 0, 1);
    glTranslatef(0, 0, s.approach);
    glColor3f(1, 0.4f, 0);
    if (7260 < tick && tick < 7320)
        DrawKorvanVolley(s.dogfightKorvanBoltOffset);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawKorvanWithExhaust(0);
    glPopMatrix();
    glPopMatrix();

    glPushMatrix();
    glTranslated(11000, 4950, 8700);
    if (tick < 7310) {
        glPushMatrix();
        glDisable(GL_CULL_FACE);
        glTranslated(-20, 30, -300);
        s.dogfightDromid1X = Wave(std::cos, t7150, 35, 30);
        s.dogfightDromid1Y = Wave(std::sin, t7150, 25, 30);
        s.dogfightDromid1Roll = Wave(std::cos, t7150, 17, 4);
        glTranslatef(s.dogfightDromid1X, 0, 0);
        glTranslatef(0, s.dogfightDromid1Y, 0);
        glRotatef(s.dogfightDromid1Roll, 0, 0, 1);
        glColor3f(0, 1, 0);
        glDisable(GL_LIGHTING);
        DrawBoltPair(s.dogfightDromid1BoltOffset);
        glEnable(GL_LIGHTING);
        glScalef(0.1f, 0.1f, 0.1f);
        DrawDromid();
        glEnable(GL_CULL_FACE);
        glPopMatrix();
    }
    if (tick > 7310) {
        glPushMatrix();
        glTranslatef(-15, 40, -500);
        DrawExplosionParticles();
        glPopMatrix();
    }

    // The second Dromid stops firing and tumbles away once the first is hit.
    glPushMatrix();
    glDisable(GL_CULL_FACE);
    glTranslated(-20, 50, -250);
    s.dogfightDromid2X = Wave(std::sin, t7150, 20, 30);
    s.dogfightDromid2Y = Wave(std::cos, t7150, 30, 30);
    s.dogfightDromid2Roll = Wave(std::sin, t7150, 13, 4);
    if (tick > 7310) {
        Accumulate(s.dogfightDromid2DriftX, 2);
        Accumulate(s.dogfightDromid2DriftY, 2);
        Accumulate(s.dogfightDromid2Tumble, 10);
    }
    glTranslatef(s.dogfightDromid2X + s.dogfightDromid2DriftX, 0, 0);
    glTranslatef(0, s.dogfightDromid2Y + s.dogfightDromid2DriftY, 0);
    glRotatef(s.dogfightDromid2Roll, 0, 0, 1);
    glRotatef(s.dogfightDromid2Tumble, -1, 1, 0);
    glRotatef(3, 1, 0, 0);
    glColor3f(0, 1, 0);
    glDisable(GL_LIGHTING);
    if (tick < 7310)
        DrawBoltPair(s.dogfightDromid2BoltOffset);
    glEnable(GL_LIGHTING);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawDromid();
    glEnable(GL_CULL_FACE);
    glPopMatrix();

    glPopMatrix();
}
