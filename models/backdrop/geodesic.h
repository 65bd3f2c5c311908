// The unit geodesic sphere behind the star sphere, the planet and the cloud
// shell: an icosahedron with its poles on the y axis, each face split at
// frequency 4 along great-circle arcs. Everything is held in double and
// unrounded; the parts scale and round it.
#pragma once

namespace backdrop {

const int geodesicTriangles = 320;

struct SphereCorner {
    double position[3]; // unit length; corners at one point hold the same bits
    double texCoord[2]; // s by azimuth, t by latitude
    double normal[3];   // unit, pointing out of the sphere
};

// Triangle 16 * face + place holds corners 3 * triangle to 3 * triangle + 2,
// each triangle counter-clockwise seen from outside.
struct GeodesicSphere {
    SphereCorner corners[geodesicTriangles * 3];
};

// Built on first use, never changed afterwards.
const GeodesicSphere& UnitGeodesicSphere();

} // namespace backdrop
