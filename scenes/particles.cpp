#include "scenes/particles.h"

Particle exhaustParticles[exhaustParticleCount];
Particle explosionParticles[explosionParticleCount];
uint32_t exhaustIndex;
uint32_t explosionIndex;

// Minimal versions until the particle systems land.
int InitExhaustParticles() {
    return 1;
}

int InitExplosionParticles() {
    for (explosionIndex = 0; explosionIndex < explosionParticleCount; ++explosionIndex) {
        explosionParticles[explosionIndex].active = 1;
        explosionParticles[explosionIndex].life = 1;
    }
    return 1;
}

void DrawExhaustParticles() {}

void DrawExplosionParticles() {}
