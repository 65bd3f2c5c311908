// The six hull panels, all cut from one table of ten cross-sections so that
// neighbouring panels share their edge points exactly.
#include "models/korvan/korvan.h"

#include "models/meshkit.h"

namespace {

// One cross-section: a heptagon of top corners, chines, bottom corners and
// the keel; the left (+x) points are stored, the right ones mirror them.
struct HullStation {
    // y places the station along the nose axis. cornerX serves both the top and the bottom
    // corners; zTop is negative (canopy side) and zBottom is positive.
    float y, cornerX, zTop, chineX, chineZ, zBottom, keelX, keelZ;
};

// Stations run from the tail at y = 15 (station 0, also the rear panel) to the nose at y = 525
// (station 9); every station index used must stay within 0–9.
const HullStation hullStations[10] = {
    {15, 17.8571f, -39.548f, 25, -3.168f, 22.8177f, -5.96047e-07f, 28.0149f},
    {34.5294f, 20.4727f, -44.5527f, 28.6618f, -2.96728f, 26.7366f, 7.7486e-07f, 32.6773f},
    {55, 23.2143f, -44.5527f, 32.5f, -1.23917f, 29.6991f, 8.94069e-07f, 35.8867f},
    {129.632f, 23.2143f, -44.5527f, 32.5f, 2.60661f, 36.2918f, 8.94069e-07f, 43.0289f},
    {185, 23.2143f, -44.2889f, 32.5f, -3.79304f, 25.1325f, 8.94069e-07f, 30.9177f},
    {209.706f, 20.273f, -23.6992f, 28.3822f, 2.79941f, 21.727f, -8.34465e-07f, 25.5125f},
    {215, 19.6429f, -19.545f, 27.5f, 4.85931f, 22.291f, 5.96046e-07f, 25.7773f},
    {307.212f, 17.9095f, -24.534f, 25.0733f, 5.03923f, 26.163f, -1.78814e-07f, 30.3878f},
    {310, 17.8571f, -29.52f, 25, 2.80017f, 25.886f, -5.96047e-07f, 30.5032f},
    {525, 10.7143f, -9.52007f, 15, 3.95401f, 13.5784f, -1.49012e-07f, 15.5032f},
};

// The points are listed around a station from top left down to the keel and back up the right
// side; HullPosition mirrors the R points from the L values, and the keel is not mirrored.
enum HullPoint { TL, CL, BL, K, BR, CR, TR };

struct HullCorner {
    int station;
    HullPoint point;
};

void HullPosition(HullCorner c, double p[3]) {
    const HullStation& s = hullStations[c.station];
    p[1] = s.y;
    switch (c.point) {
    case TL:
    case TR:
        p[0] = s.cornerX;
        p[2] = s.zTop;
        break;
    case CL:
    case CR:
        p[0] = s.chineX;
        p[2] = s.chineZ;
        break;
    case BL:
    case BR:
        p[0] = s.cornerX;
        p[2] = s.zBottom;
        break;
    case K:
        p[0] = s.keelX;
        p[2] = s.keelZ;
        break;
    }
    if (c.point == TR || c.point == CR || c.point == BR)
        p[0] = -p[0];
}

// Maps a panel point to its texture coordinate.
typedef void (*HullProjection)(const double p[3], double st[2]);

// s runs from 0 at the tail to 1 at the nose. t runs from 0 at z = -44.5527 (the highest top
// corner) to -1 at z = 36.2918 (the lowest bottom corner). Station 0's top corner, z = -39.548,
// gives t = -5.0047 / 80.8445 ≈ -0.062.
void SideProjection(const double p[3], double st[2]) {
    st[0] = (p[1] - 15) / (525.0 - 15);
    st[1] = -(p[2] + 44.5527) / (36.2918 + 44.5527);
}

// The bottom panel uses only BL, BR and K, whose x stays within ±23.2143, so s stays in 0 to 1.
void BottomProjection(const double p[3], double st[2]) {
    st[0] = (23.2143 - p[0]) / (23.2143 + 23.2143);
    st[1] = -(p[1] - 15) / (525.0 - 15);
}

void TopRearProjection(const double p[3], double st[2]) {
    st[0] = (23.2143 - p[0]) / (23.2143 + 23.2143);
    st[1] = (p[1] - 185) / (185.0 - 15);
}

// At station 9, the left corner x = 10.7143 gives s = 7.1428 / 35.7142 = 0.2, and y = 525 gives t
// = 0. At station 8, y = 310 gives t = -1.
void TopFrontProjection(const double p[3], double st[2]) {
    st[0] = (17.8571 - p[0]) / (17.8571 + 17.8571);
    st[1] = (p[1] - 525) / (525.0 - 310);
}

// Station 0's chines at x = ±25 map to s = 0 and 1, its top corners at z = -39.548 to t = 0, and
// its keel at z = 28.0149 to t = -1.
void RearProjection(const double p[3], double st[2]) {
    st[0] = (25 - p[0]) / (25.0 + 25);
    st[1] = -(p[2] + 39.548) / (28.0149 + 39.548);
}

// cornerGroups holds one entry per triangle corner, three per triangle, in the same order as
// triangles.
struct HullPanel {
    std::vector<RawTriangle> triangles;
    std::vector<int> cornerGroups;
};

// Where the side breaks sharply at the chine, the upper quads smooth apart
// from the lower ones.
bool ChineSplit(HullCorner c) {
    // Both chines split at stations 5 and 6, and only the right chine splits at station 9. So {5,
    // CL} gets group 1 in an upper quad but group 0 in a lower one.
    if (c.point != CL && c.point != CR)
        return false;
    return c.station == 5 || c.station == 6 || (c.point == CR && c.station == 9);
}

// The a, b, c order is kept and sets the triangle's winding. A corner goes to group 1 only when
// upperQuad is set and ChineSplit accepts it.
void AddTriangle(HullPanel& panel, HullProjection project, HullCorner a, HullCorner b, HullCorner c,
                 bool upperQuad = false) {
    RawTriangle t = {};
    const HullCorner corners[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        HullPosition(corners[i], t.p[i]);
        project(t.p[i], t.st[i]);
        panel.cornerGroups.push_back(upperQuad && ChineSplit(corners[i]) ? 1 : 0);
    }
    panel.triangles.push_back(t);
}

// The smoothing receives only this panel's triangles, so normals never blend across panels.
MeshPart FinishPanel(const HullPanel& panel) {
    MeshPart part = MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
    AppendSmoothedByCorner(part, panel.triangles, panel.cornerGroups);
    return part;
}

// One bay of a side panel: the upper quad runs from the top corner to the
// chine, the lower quad from the chine to the bottom corner. The two sides
// split their quads along opposite diagonals.
enum Quad { Lower, Upper };

// Bay i joins stations i and i + 1, so i must be 0 to 8. Only the upper quads pass upperQuad, so
// only their chine corners can land in group 1.
void AddSideQuad(HullPanel& panel, int i, Quad quad, bool right) {
    HullProjection side = SideProjection;
    if (!right) {
        if (quad == Lower) {
            AddTriangle(panel, side, {i, BL}, {i, CL}, {i + 1, CL});
            AddTriangle(panel, side, {i, BL}, {i + 1, CL}, {i + 1, BL});
        } else {
            AddTriangle(panel, side, {i, CL}, {i, TL}, {i + 1, TL}, true);
            AddTriangle(panel, side, {i, CL}, {i + 1, TL}, {i + 1, CL}, true);
        }
    } else {
        if (quad == Upper) {
            AddTriangle(panel, side, {i, TR}, {i, CR}, {i + 1, CR}, true);
            AddTriangle(panel, side, {i, TR}, {i + 1, CR}, {i + 1, TR}, true);
        } else {
            AddTriangle(panel, side, {i, CR}, {i, BR}, {i + 1, BR});
            AddTriangle(panel, side, {i, CR}, {i + 1, BR}, {i + 1, CR});
        }
    }
}

struct SideStep {
    int bay;
    Quad quad;
};

// The stored quad order: the upper quads of bays 6 and 8 come last.
const SideStep leftSideOrder[18] = {
    {0, Lower}, {0, Upper}, {1, Lower}, {1, Upper}, {2, Lower}, {2, Upper},
    {3, Lower}, {3, Upper}, {4, Lower}, {4, Upper}, {5, Lower}, {5, Upper},
    {6, Lower}, {7, Lower}, {7, Upper}, {8, Lower}, {6, Upper}, {8, Upper},
};

// Each order lists every bay's upper and lower quad once, 18 steps in all, giving 36 triangles per
// side. The right side puts Upper first in bays 0–5 and bay 7; the order sets where each quad's
// triangles are stored.
const SideStep rightSideOrder[18] = {
    {0, Upper}, {0, Lower}, {1, Upper}, {1, Lower}, {2, Upper}, {2, Lower},
    {3, Upper}, {3, Lower}, {4, Upper}, {4, Lower}, {5, Upper}, {5, Lower},
    {6, Lower}, {7, Upper}, {7, Lower}, {8, Lower}, {6, Upper}, {8, Upper},
};

MeshPart BuildSide(const SideStep order[18], bool right) {
    HullPanel panel;
    for (int k = 0; k < 18; ++k)
        AddSideQuad(panel, order[k].bay, order[k].quad, right);
    return FinishPanel(panel);
}

} // namespace

MeshPart BuildKorvanHullSideLeft() {
    return BuildSide(leftSideOrder, false);
}

MeshPart BuildKorvanHullSideRight() {
    return BuildSide(rightSideOrder, true);
}

MeshPart BuildKorvanHullTopFront() {
    HullPanel panel;
    AddTriangle(panel, TopFrontProjection, {8, TL}, {8, TR}, {9, TR});
    AddTriangle(panel, TopFrontProjection, {8, TL}, {9, TR}, {9, TL});
    return FinishPanel(panel);
}

MeshPart BuildKorvanHullTopRear() {
    HullPanel panel;
    for (int i = 0; i < 4; ++i) {
        AddTriangle(panel, TopRearProjection, {i, TL}, {i, TR}, {i + 1, TR});
        AddTriangle(panel, TopRearProjection, {i, TL}, {i + 1, TR}, {i + 1, TL});
    }
    return FinishPanel(panel);
}

// Each bay has a right half from BR to the keel and a left half from the keel to BL, so there are
// four triangles per bay and 36 in all.
MeshPart BuildKorvanHullBottom() {
    HullPanel panel;
    for (int i = 0; i < 9; ++i) {
        AddTriangle(panel, BottomProjection, {i, BR}, {i, K}, {i + 1, K});
        AddTriangle(panel, BottomProjection, {i, BR}, {i + 1, K}, {i + 1, BR});
        AddTriangle(panel, BottomProjection, {i, K}, {i, BL}, {i + 1, BL});
        AddTriangle(panel, BottomProjection, {i, K}, {i + 1, BL}, {i + 1, K});
    }
    return FinishPanel(panel);
}

// Five triangles cover station 0's seven-point outline, using only station 0's points.
MeshPart BuildKorvanHullRear() {
    HullPanel panel;
    AddTriangle(panel, RearProjection, {0, TR}, {0, TL}, {0, CL});
    AddTriangle(panel, RearProjection, {0, CR}, {0, TR}, {0, CL});
    AddTriangle(panel, RearProjection, {0, CR}, {0, CL}, {0, BL});
    AddTriangle(panel, RearProjection, {0, CR}, {0, BL}, {0, K});
    AddTriangle(panel, RearProjection, {0, BR}, {0, CR}, {0, K});
    return FinishPanel(panel);
}
