// Two general loaders that put one bitmap straight into the current texture,
// with no display list. Nothing in the film calls them.
#include "textures/bitmap.h"
#include "textures/textures.h"

#include <GL/glu.h>

#include <cstdlib>
#include <cstring>

namespace {

// A column image holds one pixel per 4-byte row; a 1D upload reads its
// texels back to back. Close the gaps in place: pixel p moves from 4p to 3p,
// which never overwrites a pixel still to be moved.
void PackColumn(unsigned char* image, int32_t height) {
    for (size_t p = 1; p < (size_t)height; ++p)
        std::memmove(image + 3 * p, image + 4 * p, 3);
}

int LoadFile(const char* path, bool mipmapped) {
    BitmapInfoHeader* info;
    unsigned char* pixels = LoadBitmapFile(path, &info);
    if (!pixels)
        return -1;
    unsigned char* image = SwapRedBlue(info, pixels);
    if (!image) {
        std::free(info);
        std::free(pixels);
        return -1;
    }

    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);

    int32_t width = info->biWidth;
    int32_t height = info->biHeight;
    GLenum target = GL_TEXTURE_1D;
    GLsizei length = width;
    if (height != 1 && width == 1) {
        PackColumn(image, height);
        length = height;
    } else if (height != 1) {
        target = GL_TEXTURE_2D;
    }

    if (target == GL_TEXTURE_1D && mipmapped)
        gluBuild1DMipmaps(GL_TEXTURE_1D, 3, length, GL_RGB, GL_UNSIGNED_BYTE, image);
    else if (target == GL_TEXTURE_1D)
        glTexImage1D(GL_TEXTURE_1D, 0, 3, length, 0, GL_RGB, GL_UNSIGNED_BYTE, image);
    else if (mipmapped)
        gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, image);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, 3, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, image);

    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);

    std::free(image);
    std::free(info);
    std::free(pixels);
    return 0;
}

} // namespace

int LoadTextureFile(const char* path) {
    return LoadFile(path, false);
}

int LoadMipmappedTextureFile(const char* path) {
    return LoadFile(path, true);
}
