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

// Reads the files in order and compiles one list per file; stops at the first
// file that cannot be read, leaving it and every later list at 0.
void BuildTextureLists();

// Binds a texture by calling its list. A list whose file failed has the name
// 0, which names no list: nothing is called, so no GL reports an error.
void CallTextureList(GLuint list);

// Load one bitmap into the current texture, no display list: one row or one
// column gives a 1D texture, anything else a 2D one. 0 on success, -1 when
// the file cannot be read or converted.
int LoadTextureFile(const char* path);
int LoadMipmappedTextureFile(const char* path);
