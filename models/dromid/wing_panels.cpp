// The dark hexagonal panels that close the two wings: an outer face looking
// away from the ship and an inner face looking at the ball, with no edge
// strips between them.
#include "models/dromid/dromid.h"

#include "models/meshkit.h"

namespace {

// The hexagon in the y-z plane about the wing's axis, from the aft tip round
// over the top; the tips lie on the fore-aft axis.
constexpr double hexagon[6][2] = {
    {0, -174.536}, {211.211, -121.943}, {211.211, 121.943},
    {0, 174.536},  {-211.211, 121.943}, {-211.211, -121.943},
};

// The +x panel: the outer face fanned from the aft tip from the top down,
// its last triangle begun at the far corner; each inner triangle is the
// outer one four places before with its first two corners swapped.
constexpr int posXCorners[8][3] = {
    {0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {5, 0, 4}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {0, 5, 4},
};

// The -x panel is the +x one turned half a turn about z, but thinner: its
// outer face lies nearer the centre plane.
MeshPart BuildWingPanel(bool posX) {
    const double outerX = posX ? 167.785 : -167.222;
    const double innerX = posX ? 164.406 : -164.406;
    const double outerNormalX = posX ? 1 : -1;
    MeshPart part = MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 0.2549f, 0.3176f, 0.4078f);
    std::vector<RawCorner> corners;
    for (int t = 0; t < 8; ++t)
        for (int k : posXCorners[t]) {
            int corner = posX ? k : (6 - k) % 6;
            RawCorner rc = {};
            rc.normal[0] = t < 4 ? outerNormalX : -outerNormalX;
            rc.position[0] = t < 4 ? outerX : innerX;
            rc.position[1] = hexagon[corner][0];
            rc.position[2] = hexagon[corner][1];
            corners.push_back(rc);
        }
    AppendRounded(part, corners);
    return part;
}

} // namespace

MeshPart BuildDromidWingPanelsPosX() {
    return BuildWingPanel(true);
}

MeshPart BuildDromidWingPanelsNegX() {
    return BuildWingPanel(false);
}
