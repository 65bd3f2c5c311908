/*
 * Builds one texture display list per bitmap file at start-up and binds a texture by calling its
 * list. textureFiles and textureLists are parallel tables: entry i's file feeds the list whose
 * name is stored through entry i's pointer. Each file goes through LoadBitmapFile, then
 * SwapRedBlue, then glTexImage2D, which is compiled into the list.
 */
#include "textures/bitmap.h"
#include "textures/textures.h"

#include <cstdlib>

GLuint hullSide1Tex, hullBtmTex, hullTop1Tex, hullTop2Tex, wing1Tex, wing2Tex, backgzmoTex;
GLuint particleTex, gwiazdyTex, splash1Tex, splash2Tex, napisTex, ziemiaTex, chmuryTex;
GLuint slonceTex, promienieTex, kolocTex, kolonTex, kolozTex, tablicaTex, rockTex;
GLuint wybuchTex, plomienTex, outroTex;

// Index order must match textureLists; these paths are the ones make_pictures writes.
const char* const textureFiles[textureFileCount] = {
    "graf/hullside1.bmp", "graf/hullbtm.bmp", "graf/hulltop1.bmp", "graf/hulltop2.bmp",
    "graf/wing1.bmp",     "graf/wing2.bmp",   "graf/backgzmo.bmp", "Particle.bmp",
    "gwiazdy.bmp",        "splash1.bmp",      "splash2.bmp",       "napis.bmp",
    "ziemia.bmp",         "chmury.bmp",       "slonce.bmp",        "promienie.bmp",
    "koloc.bmp",          "kolon.bmp",        "koloz.bmp",         "tablica.bmp",
    "rock.bmp",           "wybuch.bmp",       "plomien.bmp",       "outro.bmp",
};

GLuint* const textureLists[textureFileCount] = {
    &hullSide1Tex, &hullBtmTex,  &hullTop1Tex, &hullTop2Tex,  &wing1Tex,   &wing2Tex,
    &backgzmoTex,  &particleTex, &gwiazdyTex,  &splash1Tex,   &splash2Tex, &napisTex,
    &ziemiaTex,    &chmuryTex,   &slonceTex,   &promienieTex, &kolocTex,   &kolonTex,
    &kolozTex,     &tablicaTex,  &rockTex,     &wybuchTex,    &plomienTex, &outroTex,
};

// Every call of a list sets the parameters and specifies its whole image again.
void BuildTextureLists() {
    for (int i = 0; i < textureFileCount; ++i) {
        BitmapInfoHeader* info;
        unsigned char* pixels = LoadBitmapFile(textureFiles[i], &info);
        // Returning here leaves this and every later name at its zero initial value.
        if (!pixels)
            return;
        unsigned char* image = SwapRedBlue(info, pixels);
        // Both blocks from LoadBitmapFile belong to the caller, so both are freed on this path.
        if (!image) {
            std::free(info);
            std::free(pixels);
            return;
        }

        GLuint list = glGenLists(1);
        *textureLists[i] = list;
        glNewList(list, GL_COMPILE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Not compiled into the list: they govern how the image below is read.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        // Width and height are positive here because SwapRedBlue refuses anything else. Compiling
        // copies the pixels into the list.
        glTexImage2D(GL_TEXTURE_2D, 0, 3, info->biWidth, info->biHeight, 0, GL_RGB,
                     GL_UNSIGNED_BYTE, image);
        glEndList();

        // Safe after glEndList, since the list keeps its own copy of the image.
        std::free(image);
        std::free(info);
        std::free(pixels);
    }
}

void CallTextureList(GLuint list) {
    if (list != 0)
        glCallList(list);
}
