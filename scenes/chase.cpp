/*
 * Draws the chase: the Korvan and two trailing Dromids share one frame set at a fixed point plus
 * the chase drift. Bolts advance before anything is drawn, and the wave values are recomputed from
 * the tick and stored in animationState.
 */
#include <GL/gl.h>

#include <cmath>

#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "scenes/bolts.h"
#include "scenes/frame.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"

// The Dromids' firing window opens after this tick.
const int chaseFireAfterTick = 6720;

// Bolts are drawn unlit and before the tenth scale, so the pair keeps its full length of 100 while
// the Dromid shrinks; lighting comes back on for the hull.
static void DrawChaseDromid(double x, double y, double z, float sideX, float roll, float pitch,
                            float boltOffset) {
    glPushMatrix();
    glTranslated(x, y, z);
    glTranslatef(sideX, 0, 0);
    glRotatef(roll, 0, 0, 1);
    glRotatef(pitch, 1, 0, 0);
    glColor3f(0, 1, 0);
    glDisable(GL_LIGHTING);
    DrawBoltPair(boltOffset);
    glEnable(GL_LIGHTING);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawDromid();
    glPopMatrix();
}

void DrawChaseScene() {
    AnimationState& s = animationState;
    // Both windows open strictly after 6720: with period 25 the first firing is at 6725, with
    // period 20 it is at 6740.
    AdvanceBolt(s.chaseDromid1BoltOffset, s.chaseDromid1BoltFireTick, chaseFireAfterTick,
                dogfightFirstTick, 25);
    AdvanceBolt(s.chaseDromid2BoltOffset, s.chaseDromid2BoltFireTick, chaseFireAfterTick,
                dogfightFirstTick, 20);
    const double t = (double)(s.tick - chaseFirstTick);

    glPushMatrix();
    glTranslated(3950, -70, 1900);
    glTranslatef(s.chaseDriftX, s.chaseDriftY, s.chaseDriftZ);
    glRotated(50, 0, 1, 0);
    glRotated(-20, 1, 0, 0);

    glPushMatrix();
    s.chaseKorvanBob = Wave(std::sin, t, 20, 3);
    s.chaseKorvanSway = Wave(std::sin, t, 15, 4);
    glTranslatef(0, s.chaseKorvanBob, 0);
    glRotatef(s.chaseKorvanSway, 0, 0, 1);
    // Approach moves the Korvan along +x and -y by the same amount in the turned frame, after its
    // bob and sway.
    glTranslatef(s.approach, -s.approach, 0);
    glRotatef(-s.korvanRoll, 0, 0, 1);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawKorvanWithExhaust(1);
    glPopMatrix();

    s.chaseDromid1X = Wave(std::cos, t, 40, 20);
    s.chaseDromid1Roll = Wave(std::cos, t, 17, 4);
    DrawChaseDromid(-20, 30, -300, s.chaseDromid1X, s.chaseDromid1Roll, 1,
                    s.chaseDromid1BoltOffset);
    s.chaseDromid2X = Wave(std::sin, t, 70, 20);
    s.chaseDromid2Roll = Wave(std::sin, t, 13, 4);
    DrawChaseDromid(-20, 50, -250, s.chaseDromid2X, s.chaseDromid2Roll, 3,
                    s.chaseDromid2BoltOffset);

    glPopMatrix();
}
