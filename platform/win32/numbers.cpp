// Prints every number the film computes without drawing: the vertices of all
// mesh parts, the particles as start-up leaves them and the animation state
// after each tick. Built for Windows and for the build machine alike, so that
// tests/wine_numbers.sh can show that both compute the same film. A new mesh
// part needs its line in main.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "models/asteroid/asteroid.h"
#include "models/backdrop/backdrop.h"
#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "models/mesh.h"
#include "scenes/particles.h"
#include "shell/timeline.h"

namespace {

// Nine significant digits tell every float apart.
void PrintPart(const char* name, const MeshPart& part) {
    std::printf("part %s %zu %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", name, part.vertices.size(),
                part.shininess, part.specular[0], part.specular[1], part.specular[2], part.color[0],
                part.color[1], part.color[2]);
    for (const MeshVertex& v : part.vertices)
        std::printf("v %.9g %.9g %.9g %.9g %.9g %.9g %.9g %.9g\n", v.normal[0], v.normal[1],
                    v.normal[2], v.texCoord[0], v.texCoord[1], v.position[0], v.position[1],
                    v.position[2]);
}

// A record of 4-byte ints and floats, word by word.
template <typename Record> void PrintWords(const char* label, const Record& record) {
    static_assert(sizeof(Record) % 4 == 0, "4-byte fields");
    std::printf("%s", label);
    for (size_t i = 0; i < sizeof(Record); i += 4) {
        uint32_t word;
        std::memcpy(&word, reinterpret_cast<const char*>(&record) + i, 4);
        std::printf(" %08x", (unsigned)word);
    }
    std::printf("\n");
}

} // namespace

int main() {
    PrintPart("SignPost", BuildSignPost());
    PrintPart("SignBoard", BuildSignBoard());
    PrintPart("AsteroidRock", BuildAsteroidRock());
    PrintPart("SkySphere", BuildSkySphere());
    PrintPart("Planet", BuildPlanet());
    PrintPart("CloudShell", BuildCloudShell());
    PrintPart("TitleLogo", BuildTitleLogo());
    PrintPart("DromidHull", BuildDromidHull());
    PrintPart("DromidDarkDetails", BuildDromidDarkDetails());
    PrintPart("DromidOrangePlates", BuildDromidOrangePlates());
    PrintPart("DromidCockpitInterior", BuildDromidCockpitInterior());
    PrintPart("DromidWingPanelsPosX", BuildDromidWingPanelsPosX());
    PrintPart("DromidWingPanelsNegX", BuildDromidWingPanelsNegX());
    PrintPart("KorvanHullSideLeft", BuildKorvanHullSideLeft());
    PrintPart("KorvanHullSideRight", BuildKorvanHullSideRight());
    PrintPart("KorvanHullTopFront", BuildKorvanHullTopFront());
    PrintPart("KorvanHullTopRear", BuildKorvanHullTopRear());
    PrintPart("KorvanHullBottom", BuildKorvanHullBottom());
    PrintPart("KorvanHullRear", BuildKorvanHullRear());
    PrintPart("KorvanPilotBody", BuildKorvanPilotBody());
    PrintPart("KorvanPilotHelmet", BuildKorvanPilotHelmet());
    PrintPart("KorvanPilotVisor", BuildKorvanPilotVisor());
    PrintPart("KorvanCanopy", BuildKorvanCanopy());
    PrintPart("KorvanDome", BuildKorvanDome());
    PrintPart("KorvanNoseTip", BuildKorvanNoseTip());
    PrintPart("KorvanCanopyHoopAndNosePlate", BuildKorvanCanopyHoopAndNosePlate());
    PrintPart("KorvanLowerLeftWingOuter", BuildKorvanLowerLeftWingOuter());
    PrintPart("KorvanLowerLeftWingInner", BuildKorvanLowerLeftWingInner());
    PrintPart("KorvanUpperLeftWingInner", BuildKorvanUpperLeftWingInner());
    PrintPart("KorvanUpperLeftWingOuter", BuildKorvanUpperLeftWingOuter());
    PrintPart("KorvanLowerRightWingOuter", BuildKorvanLowerRightWingOuter());
    PrintPart("KorvanLowerRightWingInner", BuildKorvanLowerRightWingInner());
    PrintPart("KorvanUpperRightWingInner", BuildKorvanUpperRightWingInner());
    PrintPart("KorvanUpperRightWingOuter", BuildKorvanUpperRightWingOuter());
    PrintPart("KorvanAllWingEdges", BuildKorvanAllWingEdges());
    PrintPart("KorvanEnginesAndCannons", BuildKorvanEnginesAndCannons());
    PrintPart("KorvanIntakesAndCockpitWell", BuildKorvanIntakesAndCockpitWell());

    // In the order the window's creation runs them.
    InitExhaustParticles();
    InitExplosionParticles();
    for (const Particle& p : exhaustParticles)
        PrintWords("exhaust", p);
    for (const Particle& p : explosionParticles)
        PrintWords("explosion", p);

    PrintWords("tick", animationState);
    while (!AdvanceTimeline())
        PrintWords("tick", animationState);
    PrintWords("tick", animationState);
    return 0;
}
