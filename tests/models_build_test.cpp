/*
 * Checks every generated part against the shared table, with the models built once for the whole
 * run by a global gtest environment. Each Draw function must issue one glBegin per table triangle
 * and the same GL calls as drawing a freshly built copy of its part. Building a second time must
 * leave every draw unchanged.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "models/asteroid/asteroid.h"
#include "models/backdrop/backdrop.h"
#include "models/dromid/dromid.h"
#include "models/korvan/korvan.h"
#include "models/models.h"
#include "tests/meshcheck.h"
#include "tests/scene_calls.h"

namespace {

using scenecalls::CallList;
using scenecalls::Capture;
using scenecalls::CountOf;
using scenecalls::SameCalls;

// Any test in this binary may draw a part, directly or through a scene: the
// parts are built once for the whole run, as the shell builds them before its
// window.
class BuiltModels : public ::testing::Environment {
  public:
    // gtest runs this before the first test and takes ownership of the environment passed to it.
    void SetUp() override { BuildModels(); }
};
[[maybe_unused]] ::testing::Environment* const builtModels =
    ::testing::AddGlobalTestEnvironment(new BuiltModels);

struct PartRow {
    const char* name;
    void (*draw)();
    MeshPart (*build)();
};

// Turns one part name into its draw name, Draw function and Build function: PART(SignBoard) gives
// {"DrawSignBoard", DrawSignBoard, BuildSignBoard}.
#define PART(name)                                                                                 \
    { "Draw" #name, Draw##name, Build##name }

const PartRow parts[] = {
    PART(KorvanHullSideLeft),
    PART(KorvanHullSideRight),
    PART(KorvanHullTopFront),
    PART(KorvanHullTopRear),
    PART(KorvanHullBottom),
    PART(KorvanHullRear),
    PART(KorvanPilotBody),
    PART(KorvanPilotHelmet),
    PART(KorvanPilotVisor),
    PART(KorvanCanopy),
    PART(KorvanDome),
    PART(KorvanNoseTip),
    PART(KorvanCanopyHoopAndNosePlate),
    PART(KorvanLowerLeftWingOuter),
    PART(KorvanLowerLeftWingInner),
    PART(KorvanUpperLeftWingInner),
    PART(KorvanUpperLeftWingOuter),
    PART(KorvanLowerRightWingOuter),
    PART(KorvanLowerRightWingInner),
    PART(KorvanUpperRightWingInner),
    PART(KorvanUpperRightWingOuter),
    PART(KorvanAllWingEdges),
    PART(KorvanEnginesAndCannons),
    PART(KorvanIntakesAndCockpitWell),
    PART(DromidHull),
    PART(DromidDarkDetails),
    PART(DromidOrangePlates),
    PART(DromidCockpitInterior),
    PART(DromidWingPanelsPosX),
    PART(DromidWingPanelsNegX),
    PART(SkySphere),
    PART(Planet),
    PART(CloudShell),
    PART(TitleLogo),
    PART(SignPost),
    PART(SignBoard),
    PART(AsteroidRock),
};

#undef PART

TEST(ModelsBuild, EveryPartDrawsTheDataItsGeneratorBuilds) {
    const size_t expectedParts = 37;
    // The list must hold exactly 37 rows, so a row cannot be added or dropped unnoticed.
    ASSERT_EQ(std::size(parts), expectedParts);
    std::set<std::string> names;
    for (const PartRow& part : parts) {
        SCOPED_TRACE(part.name);
        names.insert(part.name);
        const MeshPartHeader* header = FindMeshPartHeader(part.name);
        ASSERT_NE(header, nullptr);

        CallList drawn = Capture(part.draw);
        // DrawMeshPart issues one glBegin per triangle, so this ties each draw to its table count.
        EXPECT_EQ(CountOf(drawn, "glBegin"), header->triangles);
        // Each call to build() makes a new part, whose draw must match the prebuilt one call for
        // call.
        EXPECT_TRUE(SameCalls(drawn, Capture([&] { DrawMeshPart(part.build()); })));
    }
    // A set smaller than the list means some row repeats a name.
    EXPECT_EQ(names.size(), expectedParts);
}

TEST(ModelsBuild, ASecondBuildLeavesEveryPartAsItWas) {
    std::vector<CallList> before;
    for (const PartRow& part : parts)
        before.push_back(Capture(part.draw));

    // A rebuild in the middle of the run; every later draw must give the same calls, so building
    // twice must neither add to nor change the parts.
    BuildModels();

    for (size_t i = 0; i < std::size(parts); ++i) {
        SCOPED_TRACE(parts[i].name);
        EXPECT_TRUE(SameCalls(Capture(parts[i].draw), before[i]));
    }
}

} // namespace
