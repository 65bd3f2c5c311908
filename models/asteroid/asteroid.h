// The asteroid set piece: the rock, the signpost and their assembly.
#pragma once

#include "models/mesh.h"

void DrawAsteroidWithSign();

void DrawSignPost();
void DrawSignBoard();
void DrawAsteroidRock();

// Fills the parts' data from the generators below; BuildModels() calls it
// once, before any part is drawn.
void BuildAsteroidData();

// The generators behind the parts: pure, each call builds its part afresh.
MeshPart BuildSignPost();
MeshPart BuildSignBoard();
MeshPart BuildAsteroidRock();
