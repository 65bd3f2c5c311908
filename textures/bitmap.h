// The bitmap file reader and the blue-red swap into OpenGL's RGB row layout.
#pragma once

#include <cstdint>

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
