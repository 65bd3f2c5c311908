// The whole Korvan: its 24 parts in a fixed order with their textures, and
// the four exhaust plumes.
#include "models/korvan/korvan.h"

#include <GL/gl.h>

#include "scenes/particles.h"
#include "textures/textures.h"

// The parts are stored with +y to the nose and -z to the canopy; the turn
// puts the nose along the caller's +z and the canopy along its +y.
void DrawKorvan() {
    glPushMatrix();
    glRotatef(90, 1, 0, 0);

    glDisable(GL_TEXTURE_2D);
    DrawKorvanNoseTip();
    DrawKorvanPilotHelmet();
    DrawKorvanPilotBody();
    DrawKorvanPilotVisor();
    DrawKorvanIntakesAndCockpitWell();

    // The glass adds its lit colour over the pilot and the well behind it.
    glEnable(GL_BLEND);
    DrawKorvanCanopy();
    glDisable(GL_BLEND);

    DrawKorvanDome();
    DrawKorvanCanopyHoopAndNosePlate();
    DrawKorvanEnginesAndCannons();
    // The pilot again, at the same depths, where the glass does not cover it.
    DrawKorvanPilotBody();
    DrawKorvanPilotVisor();
    DrawKorvanAllWingEdges();

    glEnable(GL_TEXTURE_2D);
    CallTextureList(hullSide1Tex);
    DrawKorvanHullSideLeft();
    DrawKorvanHullSideRight();
    CallTextureList(hullTop1Tex);
    DrawKorvanHullTopFront();
    CallTextureList(hullTop2Tex);
    DrawKorvanHullTopRear();
    CallTextureList(backgzmoTex);
    DrawKorvanHullRear();
    CallTextureList(hullBtmTex);
    DrawKorvanHullBottom();
    CallTextureList(wing2Tex);
    DrawKorvanLowerLeftWingOuter();
    DrawKorvanLowerLeftWingInner();
    DrawKorvanUpperLeftWingInner();
    CallTextureList(wing1Tex);
    DrawKorvanUpperLeftWingOuter();
    DrawKorvanLowerRightWingOuter();
    CallTextureList(wing2Tex);
    DrawKorvanLowerRightWingInner();
    DrawKorvanUpperRightWingOuter();
    DrawKorvanUpperRightWingInner();

    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// The nozzles in the caller's frame, outside the ship's own turn: lower
// right, lower left, upper left, upper right.
static const float exhaustOrigins[4][2] = {{-50, -45}, {50, -45}, {50, 45}, {-50, 45}};

// One particle array serves all four plumes, so each call shows it one step
// further on. The turn sends the particles' fall away from the nose.
void DrawKorvanExhaust() {
    for (const float* origin : exhaustOrigins) {
        glPushMatrix();
        glTranslatef(origin[0], origin[1], 0);
        glRotated(90, 1, 0, 0);
        DrawExhaustParticles();
        glPopMatrix();
    }
}

void DrawKorvanWithExhaust(int exhaustFirst) {
    if (exhaustFirst) {
        DrawKorvanExhaust();
        DrawKorvan();
    } else {
        DrawKorvan();
        DrawKorvanExhaust();
    }
}
