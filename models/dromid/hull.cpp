#include "models/dromid/dromid.h"

#include "models/dromid/hull_body.h"
#include "models/dromid/hull_sections.h"
#include "models/meshkit.h"

using namespace dromid;

// Faces of one piece meeting at less than this shade as one surface. The
// hull's faces meet either below 33 degrees or at 41.93 degrees and more, so
// any crease between the two gives the same normals.
static constexpr double hullCreaseDegrees = 37.0;

MeshPart BuildDromidHull() {
    MeshPart hull = MeshHeader(16, 0.25f, 0.25f, 0.25f, false, 0.5803f, 0.698f, 0.792f);
    // Normals are worked out piece by piece: no two pieces share a position.
    auto append = [&hull](const std::vector<RawTriangle>& piece) {
        AppendCreaseSmoothed(hull, piece, hullCreaseDegrees);
    };

    // The -x chin gun mount's outboard side is sent after the rear side
    // mounts, so that mount is finished whole first and sent in two runs.
    MeshPart chinNegX = MeshHeader(0, 0, 0, 0, false);
    AppendCreaseSmoothed(chinNegX, BuildDromidChinGunMount(false), hullCreaseDegrees);
    const size_t chinFirstRun = 8 * 3;
    hull.vertices.insert(hull.vertices.end(), chinNegX.vertices.begin(),
                         chinNegX.vertices.begin() + chinFirstRun);
    append(BuildDromidChinGunMount(true));
    append(BuildDromidCockpitBall());
    append(BuildDromidRearSideMount(false));
    append(BuildDromidRearSideMount(true));
    hull.vertices.insert(hull.vertices.end(), chinNegX.vertices.begin() + chinFirstRun,
                         chinNegX.vertices.end());

    append(BuildDromidHatch(false));
    append(BuildDromidHatch(true));
    append(BuildDromidDorsalFin());
    append(BuildDromidRearCap());
    append(BuildDromidHullWingSection());
    return hull;
}
