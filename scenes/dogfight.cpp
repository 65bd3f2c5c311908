#include <GL/gl.h>

#include <cmath>

#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "scenes/bolts.h"
#include "scenes/frame.h"
#include "scenes/particles.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"

// The first Dromid is hit at this tick: it is drawn before it and its
// explosion after it, and the second Dromid stops firing and tumbles away.
const int dromid1HitTick = 7310;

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
    AdvanceBolt(s.dogfightDromid1BoltOffset, s.dogfightDromid1BoltFireTick, dogfightFirstTick,
                duelFirstTick, 17);
    AdvanceBolt(s.dogfightDromid2BoltOffset, s.dogfightDromid2BoltFireTick, dogfightFirstTick,
                duelFirstTick, 20);
    // The Korvan opens fire once the camera's sweep has turned it head-on.
    AdvanceBolt(s.dogfightKorvanBoltOffset, s.dogfightKorvanBoltFireTick, 7250, duelFirstTick, 15);
    const int tick = s.tick;
    // The Korvan's bob and sway go on from the chase.
    const double sinceChase = (double)(tick - chaseFirstTick);
    const double sinceFight = (double)(tick - dogfightFirstTick);

    // The Korvan, seen from behind: its nose follows the camera's heading.
    glPushMatrix();
    glTranslatef(11000, 5000, 9000);
    s.korvanYaw = 180.0f + s.cameraYaw;
    glRotatef(s.korvanYaw, 0, 1, 0);
    glTranslatef(0, -20, 50);
    glPushMatrix();
    s.dogfightKorvanBob = Wave(std::sin, sinceChase, 20, 3);
    s.dogfightKorvanSway = Wave(std::sin, sinceChase, 15, 4);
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
    if (tick < dromid1HitTick) {
        glPushMatrix();
        glDisable(GL_CULL_FACE);
        glTranslated(-20, 30, -300);
        s.dogfightDromid1X = Wave(std::cos, sinceFight, 35, 30);
        s.dogfightDromid1Y = Wave(std::sin, sinceFight, 25, 30);
        s.dogfightDromid1Roll = Wave(std::cos, sinceFight, 17, 4);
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
    if (tick > dromid1HitTick) {
        glPushMatrix();
        glTranslatef(-15, 40, -500);
        DrawExplosionParticles();
        glPopMatrix();
    }

    // The second Dromid stops firing and tumbles away once the first is hit.
    glPushMatrix();
    glDisable(GL_CULL_FACE);
    glTranslated(-20, 50, -250);
    s.dogfightDromid2X = Wave(std::sin, sinceFight, 20, 30);
    s.dogfightDromid2Y = Wave(std::cos, sinceFight, 30, 30);
    s.dogfightDromid2Roll = Wave(std::sin, sinceFight, 13, 4);
    if (tick > dromid1HitTick) {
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
    if (tick < dromid1HitTick)
        DrawBoltPair(s.dogfightDromid2BoltOffset);
    glEnable(GL_LIGHTING);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawDromid();
    glEnable(GL_CULL_FACE);
    glPopMatrix();

    glPopMatrix();
}
