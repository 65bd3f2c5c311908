// The engine-exhaust and explosion particle systems.
#pragma once

#include <cstdint>

// Shared by both systems: only explosions use spin and only exhaust uses the z fields; life starts
// at 1 and drops by fadeRate each drawn step.
struct Particle {
    int active;
    float spin;
    float life;
    float fadeRate;
    float x, y, z;
    float velX, velY, velZ;
    float gravX, gravY, gravZ;
};

const int exhaustParticleCount = 200;
const int explosionParticleCount = 50;

extern Particle exhaustParticles[exhaustParticleCount];
extern Particle explosionParticles[explosionParticleCount];
extern uint32_t exhaustIndex;
extern uint32_t explosionIndex;

int InitExhaustParticles();
int InitExplosionParticles();
void DrawExhaustParticles();
void DrawExplosionParticles();
