// Bitmap file reader and the blue-red swap into OpenGL's RGB row layout.
//
// The reader trusts nothing in the headers: every size is worked out in 64
// bits and checked before anything is allocated. The reader allocates no
// more than the file holds, and the swap reads pixels only from a block that
// holds all the rows it reads. The one allocation the file does not back, the
// black image of a compressed or indexed file, is capped by
// maxBlackImageBytes. A file that fails a check fails like a missing one.
#include "textures/bitmap.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "bitmap headers are read in place as little-endian");

namespace {

const int fileHeaderSize = 14;
const int infoHeaderSize = (int)sizeof(BitmapInfoHeader);

// The largest black image made for a compressed or indexed file, whose size
// only its header vouches for. The film's largest picture, 1024 x 512, needs
// 1.5 MiB; 64 MiB still takes 4096 x 4096, and a hostile header cannot ask
// for more.
const uint64_t maxBlackImageBytes = 64u << 20;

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

// Rows in the pixel block: a negative height stores them top row first.
uint64_t RowCount(int32_t height) {
    return height < 0 ? (uint64_t)(-(int64_t)height) : (uint64_t)height;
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

    // The block is as large as declared, or, declared 0, as the rows at the
    // declared depth; either way it must lie inside the file.
    uint64_t available = (uint64_t)fileSize - offBits;
    uint64_t pixelSize = block->biSizeImage;
    if (pixelSize == 0) {
        if (block->biWidth < 0)
            return Fail(f, info, block, nullptr);
        uint64_t rowBytes = RowBytes(block->biWidth, block->biBitCount);
        uint64_t rows = RowCount(block->biHeight);
        if (rows != 0 && rowBytes > available / rows)
            return Fail(f, info, block, nullptr);
        pixelSize = rowBytes * rows;
    }
    if (pixelSize > available)
        return Fail(f, info, block, nullptr);

    // At least one byte, so that an empty block is not taken for a failure.
    unsigned char* pixels =
        static_cast<unsigned char*>(std::malloc(pixelSize ? (size_t)pixelSize : 1));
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
    if (width <= 0 || height <= 0) // top-down files and empty images are refused
        return nullptr;
    uint64_t stride = RgbStride(width);
    uint64_t size = stride * (uint64_t)height; // below 2^64: both factors are below 2^33
    bool swapped = info->biCompression == 0 && info->biBitCount == 24;
    if (swapped) {
        // 24-bit rows are stored at this very stride. A block declared 0 was
        // read as exactly these rows; a declared one must hold them all.
        if (info->biSizeImage != 0 && info->biSizeImage < size)
            return nullptr;
    } else if (size > maxBlackImageBytes) {
        return nullptr;
    }
    if (size != (size_t)size) // past a 32-bit address space
        return nullptr;
    unsigned char* image = static_cast<unsigned char*>(std::calloc((size_t)size, 1));
    if (!image)
        return nullptr;
    if (!swapped)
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
