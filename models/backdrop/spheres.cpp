#include "models/backdrop/backdrop.h"

#include <vector>

#include "models/backdrop/geodesic.h"
#include "models/meshkit.h"

using namespace backdrop;

// The unit geodesic sphere at one radius. Every value is taken to six digits
// from its own unrounded value, never from another radius's decimals. Facing
// inward, each triangle swaps its first two corners and its normals turn
// round, so it shows from the centre.
static void AppendGeodesicSphere(MeshPart& part, double radius, bool inward) {
    const GeodesicSphere& sphere = UnitGeodesicSphere();
    std::vector<RawCorner> corners;
    corners.reserve(geodesicTriangles * 3);
    for (int t = 0; t < geodesicTriangles; ++t)
        for (int c = 0; c < 3; ++c) {
            int from = inward && c < 2 ? 1 - c : c;
            const SphereCorner& corner = sphere.corners[3 * t + from];
            RawCorner raw;
            for (int i = 0; i < 3; ++i) {
                raw.normal[i] = inward ? -corner.normal[i] : corner.normal[i];
                raw.position[i] = radius * corner.position[i];
            }
            raw.st[0] = corner.texCoord[0];
            raw.st[1] = corner.texCoord[1];
            corners.push_back(raw);
        }
    AppendRounded(part, corners);
}

MeshPart BuildSkySphere() {
    MeshPart part = MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
    AppendGeodesicSphere(part, 10000, true);
    return part;
}

MeshPart BuildPlanet() {
    MeshPart part = MeshHeader(1, 1, 1, 1, true, 1, 1, 1);
    AppendGeodesicSphere(part, 1000, false);
    return part;
}

// The planet's sphere 100 units higher, with half the red in its highlight.
MeshPart BuildCloudShell() {
    MeshPart part = MeshHeader(1, 0.5f, 1, 1, true, 1, 1, 1);
    AppendGeodesicSphere(part, 1100, false);
    return part;
}
