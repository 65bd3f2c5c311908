/*
 * Builds part headers that hold one material, and draws a part by sending that material through
 * fixed-function OpenGL, followed by its triangles.
 */
#include "models/mesh.h"

#include <GL/gl.h>

#include <cassert>

// Zero-initialised, so the part starts with no colour and no vertices.
MeshPart MeshHeader(float shininess, float specR, float specG, float specB, bool hasTexCoord) {
    MeshPart part = {};
    part.shininess = shininess;
    part.specular[0] = specR;
    part.specular[1] = specG;
    part.specular[2] = specB;
    part.hasTexCoord = hasTexCoord;
    return part;
}

MeshPart MeshHeader(float shininess, float specR, float specG, float specB, bool hasTexCoord,
                    float r, float g, float b) {
    MeshPart part = MeshHeader(shininess, specR, specG, specB, hasTexCoord);
    part.hasColor = true;
    part.color[0] = r;
    part.color[1] = g;
    part.color[2] = b;
    return part;
}

void DrawMeshPart(const MeshPart& part) {
    // Every part has triangles: an empty one is drawn before BuildModels().
    assert(!part.vertices.empty());
    // Set before glColor3f so that the colour feeds ambient and diffuse. It has that effect only
    // while the caller keeps GL_COLOR_MATERIAL enabled.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, part.shininess);
    const GLfloat specular[4] = {part.specular[0], part.specular[1], part.specular[2], 1.0f};
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, specular);
    // Without a colour, the current GL colour from earlier calls is left in place.
    if (part.hasColor)
        glColor3f(part.color[0], part.color[1], part.color[2]);

    const MeshVertex* v = part.vertices.data();
    const MeshVertex* end = v + part.vertices.size();
    // The texture branch is chosen once per part. The other branch sends no texture coordinate, so
    // GL keeps whichever one was last set.
    if (part.hasTexCoord) {
        for (; v != end; v += 3) {
            glBegin(GL_TRIANGLES);
            for (int i = 0; i < 3; ++i) {
                glNormal3f(v[i].normal[0], v[i].normal[1], v[i].normal[2]);
                glTexCoord2f(v[i].texCoord[0], v[i].texCoord[1]);
                glVertex3f(v[i].position[0], v[i].position[1], v[i].position[2]);
            }
            glEnd();
        }
    } else {
        for (; v != end; v += 3) {
            glBegin(GL_TRIANGLES);
            for (int i = 0; i < 3; ++i) {
                glNormal3f(v[i].normal[0], v[i].normal[1], v[i].normal[2]);
                glVertex3f(v[i].position[0], v[i].position[1], v[i].position[2]);
            }
            glEnd();
        }
    }
}
