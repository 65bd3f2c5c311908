/*
 * Draws the whole Dromid untextured, with normals renormalized, by drawing its six part meshes in
 * turn.
 */
#include "models/dromid/dromid.h"

#include <GL/gl.h>

void DrawDromid() {
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_NORMALIZE);
    DrawDromidHull();
    DrawDromidDarkDetails();
    DrawDromidOrangePlates();
    DrawDromidWingPanelsNegX();
    DrawDromidWingPanelsPosX();
    DrawDromidCockpitInterior();
}
