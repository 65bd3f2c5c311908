/*
 * Holds the one 32-bit state; FilmRand steps it and returns bits 16 to 30 of the new value.
 */
#include "scenes/random.h"

static uint32_t randomState = 1;

int FilmRand() {
    randomState = randomState * 214013u + 2531011u;
    return (int)((randomState >> 16) & 0x7fff);
}

void ResetFilmRand() {
    randomState = 1;
}

uint32_t FilmRandState() {
    return randomState;
}

void SetFilmRandState(uint32_t state) {
    randomState = state;
}
