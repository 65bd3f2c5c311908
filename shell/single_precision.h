// How the film updates its stored single-precision values: each update is
// worked out in double from the stored value and rounded once, when stored.
// That rounding is part of the film's numbers: values stepped thousands of
// times drift apart if a sum is done in float or left in double.
#pragma once

// Adds `step` to a stored single. The step keeps the precision its caller
// gives it: (double)0.35f enters at its single value, 0.35 as the nearest
// double. Returns the unrounded sum, which the spin wraps compare.
inline double Accumulate(float& field, double step) {
    double sum = (double)field + step;
    field = (float)sum;
    return sum;
}

// f(t / period) * amplitude, in double and rounded once: the swings that the
// scenes set anew from the tick.
inline float Wave(double (*f)(double), double t, double period, double amplitude) {
    return (float)(f(t / period) * amplitude);
}
