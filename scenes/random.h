// The one pseudo-random sequence both particle systems draw from: the 32-bit
// linear congruential generator, started at 1 and never reseeded. Ours, not
// the C library's, whose sequence differs between platforms.
#pragma once

#include <cstdint>

// Next value, 0 to 32767.
int FilmRand();

// Back to the start of the sequence; tests only.
void ResetFilmRand();

// Where the sequence stands, to replay a stretch of it; tests only.
uint32_t FilmRandState();
void SetFilmRandState(uint32_t state);
