// Two small vector routines on single-precision triples; nothing in the film
// calls them (the meshes carry stored normals).
#pragma once

void NormalizeVector(float v[3]);

// p holds three corners (nine floats); n receives the unit normal.
void CalcTriangleNormal(const float p[9], float n[3]);
