#include "scenes/bolts.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "scenes/frame.h"
#include "shell/single_precision.h"
#include "shell/timeline.h"

void AdvanceBolt(float& boltOffset, int& boltFireTick, int fireAfter, int fireBefore, int period) {
    const int tick = animationState.tick;
    if (fireAfter < tick && tick < fireBefore && tick % period == 0) {
        boltOffset = 0;
        boltFireTick = tick;
    }
    if (tick < boltFireTick + 50)
        Accumulate(boltOffset, 50.0);
}

// One open six-sided tube, 100 long along +z. Without a quadric there is
// nothing to draw it with, so the bolt is left out.
void DrawBolt() {
    if (quadric)
        gluCylinder(quadric, 0.1, 0.1, 100, 6, 1);
}

void DrawBoltPair(float boltOffset) {
    glPushMatrix();
    glTranslatef(0, 0, boltOffset);
    glTranslatef(2.25f, -3.75f, 0);
    DrawBolt();
    glTranslatef(-4.5f, 0, 0);
    DrawBolt();
    glPopMatrix();
}
