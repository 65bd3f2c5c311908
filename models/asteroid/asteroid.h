// The asteroid set piece: the rock, the signpost and their assembly.
#pragma once

#include "models/mesh.h"

void DrawAsteroidWithSign();

void DrawSignPost();
void DrawSignBoard();
void DrawAsteroidRock();

// The generators behind the parts, for the data checks.
MeshPart BuildSignPost();
MeshPart BuildSignBoard();
MeshPart BuildAsteroidRock();
