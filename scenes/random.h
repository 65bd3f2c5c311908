// The one pseudo-random sequence both particle systems draw from: the 32-bit
// linear congruential generator, started at 1 and never reseeded. Ours, not
// the C library's, whose sequence differs between platforms.
#pragma once

// Next value, 0 to 32767.
int FilmRand();

// Back to the start of the sequence; tests only.
void ResetFilmRand();
