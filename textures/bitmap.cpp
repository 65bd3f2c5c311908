// Bitmap file reader and the blue-red swap into OpenGL's RGB row layout.
//
// The reader trusts nothing in the headers: every size is worked out in 64
// bits and checked against what the file really holds before anything is
// allocated, so a damaged or hostile file can neither make it allocate more
// than the file justifies nor read past what it holds. A file that fails a
// check fails like a missing one.
#include "textures/textures.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "bitmap headers are read in place as little-endian");

namespace {

const int fileHeaderSize = 14;
const int infoHeaderSize = (int)sizeof(BitmapInfoHeader);

uint32_t ReadU32(const unsigned char* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Bytes in the file from the current position to its end, or -1 when it
// cannot be told (a pipe, say).
long long BytesLeft(FILE* f) {
    long here = std::ftell(f);
    if (here < 0 || std::fseek(f, 0, SEEK_END) != 0)
        return -1;
    long end = std::ftell(f);
    if (end < 0 || std::fseek(f, here, SEEK_SET) != 0)
        return -1;
    return end - here;
}

// Bytes per stored row: whole bytes, padded to 4.
uint64_t RowBytes(int32_t width, uint16_t bitCount) {
    return ((uint64_t)width * bitCount + 31) / 32 * 4;
}

// Bytes per RGB output row: three per pixel, padded to 4.
uint64_t RgbStride(int32_t width) {
    return ((uint64_t)width * 3 + 3) & ~(uint64_t)3;
}

unsigned char* Fail(FILE* f, BitmapInfoHeader** info, void* infoBlock, void* pixels) {
    std::free(pixels);
    std::free(infoBlock);
    *info = nullptr;
    if (f)
        std::fclose(f);
    return nullptr;
}

} // namespace

unsigned char* LoadBitmapFile(const char* path, BitmapInfoHeader** info) {
    *info = nullptr;
    FILE* f = std::fopen(path, "rb");
    if (!f)
        return nullptr;

    long long fileSize = BytesLeft(f);
    unsigned char header[fileHeaderSize];
    if (fileSize < fileHeaderSize || std::fread(header, fileHeaderSize, 1, f) != 1)
        return Fail(f, info, nullptr, nullptr);
    if (header[0] != 'B' || header[1] != 'M')
        return Fail(f, info, nullptr, nullptr);

    // The info block runs from the file header to the pixels; it must hold a
    // whole info header and lie inside the file.
    uint64_t offBits = ReadU32(header + 10);
    if (offBits < (uint64_t)(fileHeaderSize + infoHeaderSize) || offBits > (uint64_t)fileSize)
        return Fail(f, info, nullptr, nullptr);
    size_t infoSize = (size_t)(offBits - fileHeaderSize);
    BitmapInfoHeader* block = static_cast<BitmapInfoHeader*>(std::malloc(infoSize));
    if (!block)
        return Fail(f, info, nullptr, nullptr);
    if (std::fread(block, 1, infoSize, f) != infoSize)
        return Fail(f, info, block, nullptr);

    int32_t width = block->biWidth;
    int32_t height = block->biHeight;
    if (width <= 0 || height <= 0 || block->biBitCount == 0) // top-down files are refused too
        return Fail(f, info, block, nullptr);

    // The pixel block must hold the rows the header describes, at its own
    // bit depth, even when the data is compressed: the RGB image made from
    // it is as large as those rows say, so the file has to justify it.
    uint64_t available = (uint64_t)fileSize - offBits;
    uint64_t rowBytes = RowBytes(width, block->biBitCount);
    if (rowBytes > available / (uint64_t)height)
        return Fail(f, info, block, nullptr);
    uint64_t rowsNeed = rowBytes * (uint64_t)height;
    uint64_t pixelSize = block->biSizeImage ? block->biSizeImage : rowsNeed;
    if (pixelSize < rowsNeed || pixelSize > available)
        return Fail(f, info, block, nullptr);

    unsigned char* pixels = static_cast<unsigned char*>(std::malloc((size_t)pixelSize));
    if (!pixels)
        return Fail(f, info, block, nullptr);
    if (std::fread(pixels, 1, (size_t)pixelSize, f) != (size_t)pixelSize)
        return Fail(f, info, block, pixels);

    std::fclose(f);
    *info = block;
    return pixels;
}

unsigned char* SwapRedBlue(const BitmapInfoHeader* info, const unsigned char* bits) {
    int32_t width = info->biWidth;
    int32_t height = info->biHeight;
    if (width <= 0 || height <= 0)
        return nullptr;
    uint64_t stride = RgbStride(width);
    if (stride > SIZE_MAX / (uint64_t)height)
        return nullptr;
    unsigned char* image = static_cast<unsigned char*>(std::calloc((size_t)height, (size_t)stride));
    if (!image)
        return nullptr;
    if (info->biCompression != 0 || info->biBitCount != 24)
        return image; // black, of the file's size

    for (size_t r = 0; r < (size_t)height; ++r) {
        const unsigned char* source = bits + r * stride;
        unsigned char* target = image + r * stride;
        for (size_t p = 0; p < (size_t)width; ++p) {
            target[3 * p + 0] = source[3 * p + 2];
            target[3 * p + 1] = source[3 * p + 1];
            target[3 * p + 2] = source[3 * p + 0];
        }
    }
    return image;
}
