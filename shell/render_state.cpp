#include "shell/context.h"

#include <GL/gl.h>

// Set once; much of it is never touched again and every drawing routine
// relies on it. The light is placed while the modelview is the identity, and
// since the camera lives on the projection it stays at world (0, 0, 5000).
void InitRenderState() {
    static const GLfloat lightAmbient[] = {0.05f, 0.05f, 0.05f, 1};
    static const GLfloat lightDiffuse[] = {0.5f, 0.5f, 0.5f, 1};
    static const GLfloat lightSpecular[] = {1, 1, 1, 1};
    static const GLfloat lightPosition[] = {0, 0, 5000, 1};
    static const GLfloat materialSpecular[] = {1, 1, 1, 1};

    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, lightSpecular);
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_POINT_SMOOTH_HINT, GL_NICEST);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, materialSpecular);
    glMateriali(GL_FRONT, GL_SHININESS, 128);
    glEnable(GL_NORMALIZE);
    glClearColor(0, 0, 0, 1);
    glColor3f(0, 0, 0);
}
