#include "models/asteroid/asteroid.h"

#include <GL/gl.h>

#include "shell/single_precision.h"
#include "shell/timeline.h"
#include "textures/textures.h"

// The signpost breaks away at this tick.
const int signBreakTick = 6498;

void DrawAsteroidWithSign() {
    AnimationState& s = animationState;

    glEnable(GL_TEXTURE_2D);
    CallTextureList(rockTex);
    if (s.tick < signBreakTick) {
        DrawAsteroidRock();
    } else {
        glPushMatrix();
        glRotatef((float)((double)s.signSpin / 10.0), 0, 0, 1);
        DrawAsteroidRock();
        glPopMatrix();
    }

    // The flight moves on once per drawn frame; this frame shows the values
    // from before its own step. The sign spins about the model origin, far
    // below the post, which sends it tumbling off in a wide arc.
    glPushMatrix();
    if (s.tick >= signBreakTick) {
        glTranslatef(s.signOffsetX, s.signOffsetY, 0);
        glRotatef(s.signSpin, 0, 0, 1);
        Accumulate(s.signOffsetX, -75.0f);
        Accumulate(s.signOffsetY, 5.0f);
        Accumulate(s.signSpin, 30.0f);
    }
    CallTextureList(tablicaTex);
    DrawSignBoard();
    glDisable(GL_TEXTURE_2D);
    DrawSignPost();
    glPopMatrix();
}
