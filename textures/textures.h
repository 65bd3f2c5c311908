// The 24 texture display lists, read from bitmaps once at start-up. Binding a
// texture means calling its list; a list whose file failed keeps the name 0.
#pragma once

#include <GL/gl.h>

extern GLuint hullSide1Tex, hullBtmTex, hullTop1Tex, hullTop2Tex, wing1Tex, wing2Tex, backgzmoTex;
extern GLuint particleTex, gwiazdyTex, splash1Tex, splash2Tex, napisTex, ziemiaTex, chmuryTex;
extern GLuint slonceTex, promienieTex, kolocTex, kolonTex, kolozTex, tablicaTex, rockTex;
extern GLuint wybuchTex, plomienTex, outroTex;

const int textureFileCount = 24;

// The files in load order, relative to the working directory.
extern const char* const textureFiles[textureFileCount];

// The list names, in the same order as the files.
extern GLuint* const textureLists[textureFileCount];

void BuildTextureLists();
