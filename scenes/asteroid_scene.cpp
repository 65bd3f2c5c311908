#include "scenes/frame.h"

#include <GL/gl.h>

#include "models/asteroid/asteroid.h"
#include "models/korvan/korvan.h"
#include "shell/timeline.h"

void DrawAsteroidScene() {
    const AnimationState& s = animationState;

    glPushMatrix();
    glTranslated(5000, -80, 3750);
    glRotated(160, 0, 1, 0);
    glRotatef(s.objectPitch, 1, 0, 0);
    glRotatef(s.objectYaw, 0, 1, 0);
    DrawAsteroidWithSign();
    glPopMatrix();

    // The Korvan climbs away past the rock at half size. Its exhaust undoes
    // only korvanYaw and korvanPitch, which this scene leaves as scene 5 set
    // them, so the plumes keep the turns made here.
    glPushMatrix();
    glTranslated(-800, -2600, -1000);
    glRotatef(50, 0, 1, 0);
    glRotatef(-19.4f, 1, 0, 0);
    glTranslatef(0, 0, s.approach);
    glPushMatrix();
    glScalef(0.5f, 0.5f, 0.5f);
    DrawKorvanWithExhaust(1);
    glPopMatrix();
    glPopMatrix();
}
