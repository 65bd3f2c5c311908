#include "models/korvan/korvan.h"

#include "scenes/particles.h"

// Minimal versions until the assembly lands.
void DrawKorvan() {}

void DrawKorvanExhaust() {}

void DrawKorvanWithExhaust(int exhaustFirst) {
    if (exhaustFirst) {
        DrawKorvanExhaust();
        DrawKorvan();
    } else {
        DrawKorvan();
        DrawKorvanExhaust();
    }
}
