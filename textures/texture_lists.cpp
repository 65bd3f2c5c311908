#include "textures/textures.h"

GLuint hullSide1Tex, hullBtmTex, hullTop1Tex, hullTop2Tex, wing1Tex, wing2Tex, backgzmoTex;
GLuint particleTex, gwiazdyTex, splash1Tex, splash2Tex, napisTex, ziemiaTex, chmuryTex;
GLuint slonceTex, promienieTex, kolocTex, kolonTex, kolozTex, tablicaTex, rockTex;
GLuint wybuchTex, plomienTex, outroTex;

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

// Minimal version until the bitmap reader lands: every list keeps the name 0.
void BuildTextureLists() {}
