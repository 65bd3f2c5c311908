// The 24 texture display lists, read from bitmaps once at start-up. Binding a
// texture means calling its list; a list whose file failed keeps the name 0.
#pragma once

#include <GL/gl.h>

#include <cstdint>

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

// The 40-byte header at the start of a bitmap's info block, as stored in the
// file (little-endian). Whatever follows it up to the pixels (masks, a colour
// table) stays in the block unused.
struct BitmapInfoHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight; // positive: bottom row first
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression; // 0: uncompressed
    uint32_t biSizeImage;   // pixel block bytes, or 0
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;
    uint32_t biClrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40, "the info header is 40 bytes in the file");

// Reads a bitmap file's info block and pixel block into two malloc'ed blocks,
// as stored, whatever the bit depth or compression. The pixel block is
// biSizeImage bytes, or, when that is 0, the padded rows at the declared
// depth. Returns the pixel block and sets *info, or returns null (with *info
// null and nothing left allocated) when the file cannot be opened, is not a
// bitmap, or holds less than its headers declare. The caller frees both.
unsigned char* LoadBitmapFile(const char* path, BitmapInfoHeader** info);

// A new calloc'ed image of red, green, blue pixels in rows padded to 4 bytes,
// in the stored row order. A file that is not 24-bit uncompressed gives an
// all-black image of its size, up to a fixed limit of 64 MiB. Null for a
// top-down or empty image, for a 24-bit block that does not hold its rows,
// and when the image cannot be allocated.
unsigned char* SwapRedBlue(const BitmapInfoHeader* info, const unsigned char* bits);

// Load one bitmap into the current texture, no display list: one row or one
// column gives a 1D texture, anything else a 2D one. 0 on success, -1 when
// the file cannot be read or converted.
int LoadTextureFile(const char* path);
int LoadMipmappedTextureFile(const char* path);
