// The form of every part mesh: one material, then a fixed list of lit
// triangles sent in immediate mode, one triangle primitive each.
#pragma once

#include <cstddef>
#include <vector>

struct MeshVertex {
    float normal[3];
    float texCoord[2]; // unused when the part has none
    float position[3];
};

struct MeshPart {
    float shininess;
    float specular[3];
    bool hasColor; // false only for the title logo, which takes its caller's colour
    float color[3];
    bool hasTexCoord;
    std::vector<MeshVertex> vertices; // three per triangle, in stored order
};

inline size_t TriangleCount(const MeshPart& part) {
    return part.vertices.size() / 3;
}

// A part with its material and no triangles yet.
MeshPart MeshHeader(float shininess, float specR, float specG, float specB, bool hasTexCoord);
MeshPart MeshHeader(float shininess, float specR, float specG, float specB, bool hasTexCoord,
                    float r, float g, float b);

// Sends the material, then every triangle in its own glBegin/glEnd.
void DrawMeshPart(const MeshPart& part);
