#include "models/korvan/engine_shapes.h"

#include <cmath>
#include <cstdlib>

#include "models/meshkit.h"
#include "models/vector_math.h"

namespace korvan {

// ---------------------------------------------------------------------------
// Placements

static constexpr PieceCentre engineBodyCentres[4] = {
    {-55.1783, 34.2324}, {55.0632, -33.8999}, {-54.7911, -34.0577}, {54.7512, 34.8042}};
static constexpr PieceCentre nozzleCentres[4] = {
    {-53.7462, 43.8532}, {54.921, -43.3426}, {-53.3562, -44.1828}, {54.6091, 44.0726}};
static constexpr PieceCentre cannonCentres[4] = {
    {-228.3257, 55.0362}, {228.2619, -55.8367}, {-228.2334, -54.9567}, {228.1863, 55.7442}};
static constexpr PieceCentre intakeRingCentres[4] = {
    {-55.1919, 33.8057}, {54.8216, -34.2472}, {-54.8048, -34.2487}, {54.5098, 34.3777}};
static constexpr PieceCentre spinnerCentres[4] = {
    {-55.6833, 32.9254}, {54.7542, -33.4483}, {-55.2198, -33.561}, {54.664, 33.486}};

PieceCentre EngineBodyCentre(EngineCorner corner) {
    return engineBodyCentres[corner];
}
PieceCentre NozzleCentre(EngineCorner corner) {
    return nozzleCentres[corner];
}
PieceCentre CannonCentre(EngineCorner corner) {
    return cannonCentres[corner];
}
PieceCentre IntakeRingCentre(EngineCorner corner) {
    return intakeRingCentres[corner];
}
PieceCentre SpinnerCentre(EngineCorner corner) {
    return spinnerCentres[corner];
}

// The upper right engine came out a touch wider than the others.
double EngineScale(EngineCorner corner) {
    return corner == upperRight ? 1.002 : 1.0;
}

// ---------------------------------------------------------------------------
// The 18-point section: six uneven directions per third, three-fold.

static constexpr double sectionAngle[6] = {180, 159.363, 139.254, 120, 100.746, 80.637};
static constexpr double sectionRadial[6] = {0.0465, 0.1076, 0.0309, -0.0465, 0.0309, 0.1076};
static constexpr double sectionSide[6] = {0, -0.3015, 0.1336, 0, -0.1336, 0.3015};

void SectionOffset(double r, double f, int column, double offset[2]) {
    int j = column / 6, i = column % 6;
    double theta = Radians(sectionAngle[i] - 120.0 * j);
    double c = std::cos(theta), s = std::sin(theta);
    double radial = r + f * sectionRadial[i];
    double side = f * sectionSide[i];
    offset[0] = radial * c - side * s;
    offset[1] = radial * s + side * c;
}

// ---------------------------------------------------------------------------
// Labelled triangle lists: "r0 c0 c1, r13 c0 r0" names corners by a letter
// (which ring or contour) and an index.

struct Label {
    char name;
    int index;
};

// Reads the next label; false at the end of the text.
static bool ReadLabel(const char*& text, Label& label) {
    while (*text == ' ' || *text == ',')
        ++text;
    if (*text == '\0')
        return false;
    label.name = *text++;
    char* end;
    label.index = (int)std::strtol(text, &end, 10);
    text = end;
    return true;
}

static void AddTriangle(PieceMesh& mesh, int a, int b, int c) {
    mesh.corners.push_back(a);
    mesh.corners.push_back(b);
    mesh.corners.push_back(c);
}

static int AddPoint(PieceMesh& mesh, double x, double y, double z) {
    mesh.points.push_back(x);
    mesh.points.push_back(y);
    mesh.points.push_back(z);
    return (int)(mesh.points.size() / 3 - 1);
}

void AppendPiece(MeshPart& part, const PieceMesh& piece, bool smoothed) {
    // Each point is rounded once; corners share its stored values.
    size_t pointCount = piece.points.size() / 3;
    std::vector<float> stored(pointCount * 5);
    for (size_t k = 0; k < pointCount; ++k) {
        float* p = &stored[k * 5];
        for (int i = 0; i < 3; ++i)
            p[i] = Round6(piece.points[k * 3 + i]);
        p[3] = Round6((double)p[1] + 0.5);
        p[4] = Round6(-(double)p[2] - 0.5);
    }
    size_t cornerCount = piece.corners.size();
    std::vector<MeshVertex> added(cornerCount);
    for (size_t k = 0; k < cornerCount; ++k) {
        const float* p = &stored[piece.corners[k] * 5];
        MeshVertex& v = added[k];
        for (int i = 0; i < 3; ++i)
            v.position[i] = p[i];
        v.texCoord[0] = p[3];
        v.texCoord[1] = p[4];
    }
    // One group for the whole piece, or one per triangle.
    std::vector<int> groups;
    if (!smoothed)
        for (size_t t = 0; t < cornerCount / 3; ++t)
            groups.push_back((int)t);
    std::vector<double> normals = SmoothNormals(added, groups);
    // Corners at one point mostly share a normal: round it once.
    std::vector<const double*> roundedFrom(pointCount, nullptr);
    std::vector<float> rounded(pointCount * 3);
    for (size_t k = 0; k < cornerCount; ++k) {
        const double* n = &normals[k * 3];
        size_t point = piece.corners[k];
        const double* from = roundedFrom[point];
        if (!from || from[0] != n[0] || from[1] != n[1] || from[2] != n[2]) {
            for (int i = 0; i < 3; ++i)
                rounded[point * 3 + i] = Round6(n[i]);
            roundedFrom[point] = n;
        }
        for (int i = 0; i < 3; ++i)
            added[k].normal[i] = rounded[point * 3 + i];
    }
    part.vertices.insert(part.vertices.end(), added.begin(), added.end());
}

// ---------------------------------------------------------------------------
// Turned pieces

struct ProfileRing {
    double y, r;
    int collapsed; // columns k, k+6, k+12 sit on k-1, k+5, k+11; -1: none
};

// A cap: per column, the triangles of a flat face, over two rings.
struct CapList {
    const char* columns[18];
    char names[2];
    int rings[2];
};

// One item of a column: the quad of a segment, or a cap's triangles.
struct LayoutItem {
    int segment; // -1 for a cap
    const CapList* cap;
};

struct TurnedPiece {
    const ProfileRing* rings;
    int ringCount;
    double f;
    const LayoutItem* layout;
    int layoutCount;
};

// Every ring point of a piece, 18 per ring: point s * 18 + m.
static void AddRingPoints(PieceMesh& mesh, const TurnedPiece& piece, PieceCentre centre,
                          double scale) {
    for (int s = 0; s < piece.ringCount; ++s) {
        const ProfileRing& ring = piece.rings[s];
        for (int m = 0; m < 18; ++m) {
            int source = m;
            if (ring.collapsed >= 0 && m % 6 == ring.collapsed)
                source = m - 1;
            double offset[2];
            SectionOffset(ring.r, piece.f, source, offset);
            AddPoint(mesh, centre.x + scale * offset[0], ring.y, centre.z + scale * offset[1]);
        }
    }
}

static int RingPoint(int ring, int column) {
    return ring * 18 + column % 18;
}

static void AddLabelled(PieceMesh& mesh, const char* text, const char names[2],
                        const int rings[2]) {
    int corner[3];
    int count = 0;
    Label label;
    while (ReadLabel(text, label)) {
        int ring = label.name == names[0] ? rings[0] : rings[1];
        corner[count++] = RingPoint(ring, label.index);
        if (count == 3) {
            AddTriangle(mesh, corner[0], corner[1], corner[2]);
            count = 0;
        }
    }
}

static void AppendTurnedPiece(MeshPart& part, const TurnedPiece& piece, PieceCentre centre,
                              double scale, std::vector<size_t>* columnStarts) {
    PieceMesh mesh;
    AddRingPoints(mesh, piece, centre, scale);
    // Points are the same when their stored (six-digit) values are.
    std::vector<float> stored(mesh.points.size());
    for (size_t k = 0; k < mesh.points.size(); ++k)
        stored[k] = Round6(mesh.points[k]);
    auto samePoint = [&](int a, int b) {
        const float* p = &stored[a * 3];
        const float* q = &stored[b * 3];
        return p[0] == q[0] && p[1] == q[1] && p[2] == q[2];
    };
    if (columnStarts)
        columnStarts->clear();
    for (int m = 0; m < 18; ++m) {
        if (columnStarts)
            columnStarts->push_back(TriangleCount(part) + mesh.corners.size() / 3);
        for (int k = 0; k < piece.layoutCount; ++k) {
            const LayoutItem& item = piece.layout[k];
            if (item.cap) {
                AddLabelled(mesh, item.cap->columns[m], item.cap->names, item.cap->rings);
                continue;
            }
            int s = item.segment;
            int a = RingPoint(s, m), b = RingPoint(s + 1, m);
            int c = RingPoint(s + 1, m + 1), d = RingPoint(s, m + 1);
            // Collapsed columns leave one or both halves of a quad flat.
            if (!samePoint(a, b) && !samePoint(b, c) && !samePoint(a, c))
                AddTriangle(mesh, a, b, c);
            if (!samePoint(a, c) && !samePoint(c, d) && !samePoint(a, d))
                AddTriangle(mesh, a, c, d);
        }
    }
    AppendPiece(part, mesh, true);
}

// Engine body: a drum with a recessed band, a rear face and a core tube.
static constexpr ProfileRing engineBodyRings[] = {
    {148.549, 21.9188, -1}, {139.474, 21.9188, -1}, {139.474, 20.3532, -1}, {83.5115, 20.3532, -1},
    {83.5115, 21.9188, -1}, {75.949, 21.9188, -1},  {75.949, 0, -1},        {148.549, 0, -1},
};

static constexpr CapList engineBodyRearFace = {
    {
        "r0 c0 c1",
        "r0 c1 c2",
        "r0 c2 c3",
        "r0 c3 c4, r0 c4 r1",
        "r1 c4 c5",
        "r1 c5 c6, r1 c6 r2",
        "r4 r3 r5, r2 c6 c7, r2 c7 r3",
        "r5 r3 c8, r3 c7 c8",
        "r5 c8 r6",
        "r6 c8 r7, c8 c9 c10, c8 c10 r7",
        "r7 c10 c11",
        "r7 c11 c12, r7 c12 r8",
        "r10 r9 r11, r8 c12 c13, r8 c13 r9",
        "r11 r9 c14, r9 c13 c14",
        "r11 c14 r12",
        "r12 c14 r13, c14 c15 c16, c14 c16 r13",
        "r16 r15 r17, r13 c16 c17",
        "r17 r15 r0, r15 r14 r0, r14 r13 r0, r13 c17 c0, r13 c0 r0",
    },
    {'r', 'c'},
    {5, 6},
};

static constexpr LayoutItem engineBodyLayout[] = {
    {0, nullptr}, {1, nullptr}, {2, nullptr}, {3, nullptr}, {4, nullptr}, {-1, &engineBodyRearFace},
    {6, nullptr},
};

static constexpr TurnedPiece engineBody = {engineBodyRings, 8, 1.0, engineBodyLayout, 7};

// Nozzle: a front face hidden in the body, a collar, a waist and a rim.
static constexpr ProfileRing nozzleRings[] = {
    {76.2957, 0, -1},       {76.2957, 9.3949, -1},  {75.3049, 10.7575, -1}, {73.2706, 10.9605, -1},
    {73.2706, 12.5261, -1}, {70.2456, 12.5261, -1}, {70.2456, 10.9605, -1}, {52.0957, 10.9605, -1},
    {46.0457, 12.5261, -1}, {24.8705, 12.5261, -1}, {17.3081, 10.9605, -1}, {14.2831, 10.9605, -1},
    {13.7575, 11.6719, -1}, {12.7705, 12.5261, -1}, {5.2082, 12.5261, -1},  {4.1069, 12.1004, -1},
};

static constexpr CapList nozzleFrontFace = {
    {
        "c0 r1 c1, c0 r0 r1",
        "c1 r1 c2",
        "c2 r1 c3, r1 r2 r3",
        "c3 r1 c4, r1 r3 r4",
        "c4 r1 c5, r1 r4 r5",
        "c5 r1 c6, r1 r5 r6",
        "c6 r1 r7, c6 r7 c7, r1 r6 r7",
        "c7 r7 c8",
        "c8 r7 c9, r7 r8 r9",
        "c9 r7 c10, r7 r9 r10",
        "c10 r7 c11, r7 r10 r11",
        "c11 r7 c12, r7 r11 r12",
        "c12 r7 r13, c12 r13 c13, r7 r12 r13",
        "c13 r13 c14",
        "c14 r13 c15, r13 r14 r15",
        "c15 r13 c16, r13 r15 r16",
        "c16 r13 c17, r13 r16 r17",
        "c17 r13 c0, r13 r17 r0, r13 r0 c0",
    },
    {'c', 'r'},
    {0, 1},
};

static constexpr LayoutItem nozzleLayout[] = {
    {-1, &nozzleFrontFace}, {1, nullptr},  {2, nullptr},  {3, nullptr},  {4, nullptr},
    {5, nullptr},           {6, nullptr},  {7, nullptr},  {8, nullptr},  {9, nullptr},
    {10, nullptr},          {11, nullptr}, {12, nullptr}, {13, nullptr}, {14, nullptr},
};

static constexpr TurnedPiece nozzle = {nozzleRings, 16, 1.0, nozzleLayout, 15};

// Wingtip cannon: rear sleeve, neck, body, collar, barrels and a muzzle cup
// around a needle, with a core tube from the rear face to the tip.
static constexpr ProfileRing cannonRings[] = {
    {67.4145, 0, -1},      {357.415, 0, -1},      {357.415, 0.625, 3},  {330.54, 0.625, 3},
    {332.005, 2.7982, -1}, {335.54, 4.9715, -1},  {335.54, 5.6309, -1}, {331.556, 3.1279, -1},
    {329.915, 0.625, 3},   {329.915, 2.5, -1},    {327.415, 2.5, -1},   {327.415, 1.875, -1},
    {327.209, 1.4119, 2},  {326.79, 1.25, -1},    {244.915, 1.25, -1},  {244.915, 2.5, -1},
    {166.165, 2.5, -1},    {164.696, 2.7763, -1}, {163.665, 3.75, -1},  {163.665, 5, -1},
    {162.415, 5, -1},      {162.415, 6.25, -1},   {154.915, 6.25, -1},  {154.915, 3.75, -1},
    {79.9145, 3.75, -1},   {79.9145, 2.5, -1},    {72.4145, 2.5, -1},   {72.4145, 3.75, -1},
    {67.4145, 3.75, -1},   {67.4145, 0, -1},
};

static constexpr CapList cannonTipFace = {
    {
        "c0 h0 h1, c0 h1 c1",
        "c1 h1 h2, c1 h2 c2",
        "",
        "c3 c2 c4, c2 h3 h4, c2 h4 c4",
        "c4 h4 h5, c4 h5 c5",
        "c5 h5 h6",
        "c6 c5 h7, c6 h7 c7, c5 h6 h7",
        "c7 h7 c8, h7 h8 c8",
        "",
        "c9 c8 c10, c8 h9 h10, c8 h10 c10",
        "c10 h10 h11, c10 h11 c11",
        "c11 h11 h12",
        "c12 c11 h13, c12 h13 c13, c11 h12 h13",
        "c13 h13 c14, h13 h14 c14",
        "",
        "c15 c14 c16, c14 h15 h16, c14 h16 c16",
        "c16 h16 h17, c16 h17 c17",
        "c17 h17 h0, c17 h0 c0",
    },
    {'c', 'h'},
    {1, 2},
};

static constexpr CapList cannonRearFace = {
    {
        "r0 c0 c1",
        "r1 r0 r2, r0 c1 c2",
        "r2 r0 r3, r0 c2 c3",
        "r0 c3 c4, r0 c4 r3",
        "r4 r3 r5, r3 c4 c5",
        "r5 r3 r6, r3 c5 c6",
        "r6 r3 r7, r3 c6 c7",
        "r3 c7 c8, r3 c8 r7",
        "r8 r7 r9, r7 c8 c9",
        "r9 r7 r10, r7 c9 c10",
        "r10 r7 r11, r7 c10 c11",
        "r7 c11 c12, r7 c12 r11",
        "r12 r11 r13, r11 c12 c13",
        "r11 c13 c14, r11 c14 r13",
        "r14 r13 r15, r13 c14 c15",
        "r15 r13 r16, r13 c15 c16",
        "r16 r13 r17, r13 c16 c17",
        "r17 r13 r0, r13 c17 c0, r13 c0 r0",
    },
    {'r', 'c'},
    {28, 29},
};

static constexpr LayoutItem cannonLayout[] = {
    {0, nullptr},  {-1, &cannonTipFace}, {2, nullptr},  {3, nullptr},          {4, nullptr},
    {5, nullptr},  {6, nullptr},         {7, nullptr},  {8, nullptr},          {9, nullptr},
    {10, nullptr}, {11, nullptr},        {12, nullptr}, {13, nullptr},         {14, nullptr},
    {15, nullptr}, {16, nullptr},        {17, nullptr}, {18, nullptr},         {19, nullptr},
    {20, nullptr}, {21, nullptr},        {22, nullptr}, {23, nullptr},         {24, nullptr},
    {25, nullptr}, {26, nullptr},        {27, nullptr}, {-1, &cannonRearFace},
};

static constexpr TurnedPiece cannon = {cannonRings, 30, 0.8, cannonLayout, 29};

void AppendEngineBody(MeshPart& part, EngineCorner corner, std::vector<size_t>* columnStarts) {
    AppendTurnedPiece(part, engineBody, engineBodyCentres[corner], EngineScale(corner),
                      columnStarts);
}

void AppendNozzle(MeshPart& part, EngineCorner corner, std::vector<size_t>* columnStarts) {
    AppendTurnedPiece(part, nozzle, nozzleCentres[corner], EngineScale(corner), columnStarts);
}

void AppendWingtipCannon(MeshPart& part, EngineCorner corner, std::vector<size_t>* columnStarts) {
    AppendTurnedPiece(part, cannon, cannonCentres[corner], 1.0, columnStarts);
}

// ---------------------------------------------------------------------------
// Intake disc: the body's front rim filled down to a core at the same y,
// with the nozzle front face's triangles (three pairs reordered).

static constexpr ProfileRing intakeDiscRings[] = {{148.549, 21.9188, -1}, {148.549, 0, -1}};

static constexpr char intakeDiscFace[] =
    "c0 r1 c1, c0 r0 r1, c1 r1 c2, r1 r2 r3, c3 c2 r1, c3 r1 c4, r1 r3 r4, c4 r1 c5, "
    "r1 r4 r5, c5 r1 c6, r1 r5 r6, c6 r1 r7, c6 r7 c7, r1 r6 r7, c7 r7 c8, r7 r8 r9, "
    "c9 c8 r7, c9 r7 c10, r7 r9 r10, c10 r7 c11, r7 r10 r11, c11 r7 c12, r7 r11 r12, "
    "c12 r7 r13, c12 r13 c13, r7 r12 r13, c13 r13 c14, r13 r14 r15, c15 c14 r13, "
    "c15 r13 c16, r13 r15 r16, c16 r13 c17, r13 r16 r17, c17 r13 c0, r13 r17 r0, r13 r0 c0";

static constexpr TurnedPiece intakeDisc = {intakeDiscRings, 2, 1.0, nullptr, 0};

void AppendIntakeDisc(MeshPart& part, EngineCorner corner) {
    static const char names[2] = {'r', 'c'};
    static const int rings[2] = {0, 1};
    PieceMesh mesh;
    AddRingPoints(mesh, intakeDisc, engineBodyCentres[corner], EngineScale(corner));
    AddLabelled(mesh, intakeDiscFace, names, rings);
    // Not smoothed: every corner keeps its own triangle's face normal.
    AppendPiece(part, mesh, false);
}

// ---------------------------------------------------------------------------
// Intake ring: a flat shape with a T-shaped grille, pushed along y through
// seven levels. Drawn in its own (u, v) frame.

static constexpr double intakeLevel0 = 148.102;
static constexpr int intakeLevels = 7;

static constexpr double intakeOuterAngle[5] = {0, 18.405, 36.187, 53.813, 71.596};
static constexpr double intakeOuterRadius[5] = {24.1497, 24.1518, 24.1411, 24.1411, 24.1518};

static constexpr double intakeOpeningU[11][2] = {
    {0, 21.2578},       {-5.1614, 20.0734}, {-11.1055, 16.8904}, {-16.5041, 12.2642},
    {-20.0293, 6.7505}, {-20.3531, 0.9049}, {20.3532, 0.9048},   {19.8579, 6.7508},
    {16.3113, 12.2643}, {10.977, 16.8903},  {5.1187, 20.0734},
};
static constexpr double intakeOpeningP[7][2] = {
    {1.5656, -21.0141}, {6.4944, -20.1433}, {11.7665, -16.8996}, {16.4532, -12.213},
    {19.6251, -7.0124}, {20.3531, -2.2264}, {1.5657, -2.2263},
};
static constexpr double intakeOpeningQ[7][2] = {
    {-20.3531, -2.2264}, {-19.6965, -7.1551}, {-16.5603, -12.4276}, {-11.8737, -17.1139},
    {-6.5657, -20.2858}, {-1.5656, -21.014},  {-1.5656, -2.2264},
};

static constexpr char intakeFace[] =
    "p6 p5 o10, o6 o5 q5, o6 q5 q4, u6 o0 o19, u7 u6 o19, u7 o19 o18, u8 u7 o18, "
    "u8 o18 o17, u9 u8 o17, u9 o17 o16, u10 u9 o16, u10 o16 o15, u0 u10 o15, u0 o15 o14, "
    "u1 u0 o14, u2 u1 o14, u2 o14 o13, u3 u2 o13, u3 o13 o12, u3 o12 o11, u4 u3 o11, "
    "u4 o11 o10, u5 u4 o10, u5 o10 p5, u6 u5 p5, o0 u6 p5, o1 o0 p5, o1 p5 p4, o2 o1 p4, "
    "o2 p4 p3, o3 o2 p3, o3 p3 p2, o4 o3 p2, o4 p2 p1, o5 o4 p1, o5 p1 p0, q5 o5 p0, "
    "o7 o6 q4, o7 q4 q3, o7 q3 q2, o8 o7 q2, o9 o8 q2, o9 q2 q1, q5 p0 p6, q6 q5 p6, "
    "q6 p6 o10, q0 q6 o10, q0 o10 o9, q1 q0 o9";

// How each copy lies: the angle of its u axis from +x toward +z, whether v
// is flipped (a mirror image, whose triangles then run the other way), and
// its scale.
struct IntakeRingPose {
    double axisDegrees;
    bool mirrored;
};
static constexpr IntakeRingPose intakeRingPoses[4] = {
    {-10, false}, // lower right, as drawn
    {-10, true},  // upper left: mirrored across its own bar
    {10, true},   // upper right: mirrored z -> -z
    {10, false},  // lower left: turned by 20 degrees
};

struct IntakeContour {
    char name;
    int count;
    int first; // index of its first point in the shape's point list
};
// Walls are walked in this order: outer contour, P, Q, U.
static constexpr IntakeContour intakeContours[4] = {
    {'o', 20, 0}, {'p', 7, 20}, {'q', 7, 27}, {'u', 11, 34}};
static constexpr int intakeShapePoints = 45;

static int IntakePointIndex(const Label& label) {
    for (const IntakeContour& c : intakeContours)
        if (c.name == label.name)
            return c.first + label.index;
    return 0;
}

// The shape points of the face's triangles, three by three.
static std::vector<int> IntakeFaceCorners() {
    std::vector<int> corners;
    const char* text = intakeFace;
    Label label;
    while (ReadLabel(text, label))
        corners.push_back(IntakePointIndex(label));
    return corners;
}

void AppendIntakeRing(MeshPart& part, EngineCorner corner) {
    const IntakeRingPose& pose = intakeRingPoses[corner];
    const PieceCentre centre = intakeRingCentres[corner];
    const double scale = EngineScale(corner);

    double shape[intakeShapePoints][2];
    for (int k = 0; k < 20; ++k) {
        int q = k / 5, i = k % 5;
        double angle = Radians(-(90.0 * q + intakeOuterAngle[i]));
        shape[k][0] = intakeOuterRadius[i] * std::cos(angle);
        shape[k][1] = intakeOuterRadius[i] * std::sin(angle);
    }
    for (int k = 0; k < 7; ++k) {
        shape[20 + k][0] = intakeOpeningP[k][0];
        shape[20 + k][1] = intakeOpeningP[k][1];
        shape[27 + k][0] = intakeOpeningQ[k][0];
        shape[27 + k][1] = intakeOpeningQ[k][1];
    }
    for (int k = 0; k < 11; ++k) {
        shape[34 + k][0] = intakeOpeningU[k][0];
        shape[34 + k][1] = intakeOpeningU[k][1];
    }

    // Point k of level l is number l * 45 + k.
    PieceMesh mesh;
    double ca = std::cos(Radians(pose.axisDegrees)), sa = std::sin(Radians(pose.axisDegrees));
    for (int level = 0; level < intakeLevels; ++level)
        for (int k = 0; k < intakeShapePoints; ++k) {
            double u = shape[k][0];
            double v = pose.mirrored ? -shape[k][1] : shape[k][1];
            AddPoint(mesh, centre.x + scale * (u * ca - v * sa), intakeLevel0 + 10.0 * level / 6.0,
                     centre.z + scale * (u * sa + v * ca));
        }
    // A mirror image runs every triangle the other way round.
    auto add = [&](int a, int b, int c) {
        if (pose.mirrored)
            AddTriangle(mesh, c, b, a);
        else
            AddTriangle(mesh, a, b, c);
    };
    // Rear face, facing -y.
    const std::vector<int> face = IntakeFaceCorners();
    for (size_t k = 0; k + 2 < face.size(); k += 3)
        add(face[k], face[k + 1], face[k + 2]);
    // Walls, band by band.
    for (int b = 0; b + 1 < intakeLevels; ++b)
        for (const IntakeContour& c : intakeContours)
            for (int k = 0; k < c.count; ++k) {
                int x = c.first + k, y = c.first + (k + 1) % c.count;
                int low = b * intakeShapePoints, high = (b + 1) * intakeShapePoints;
                add(low + x, low + y, high + y);
                add(low + x, high + y, high + x);
            }
    // Front face, the rear face's triangles turned over.
    const int top = (intakeLevels - 1) * intakeShapePoints;
    for (size_t k = 0; k + 2 < face.size(); k += 3)
        add(top + face[k + 2], top + face[k + 1], top + face[k]);
    AppendPiece(part, mesh, true);
}

// ---------------------------------------------------------------------------
// Spinner: a 16-sided half-ellipsoid dome on a short skirt.

static constexpr double spinnerRingY[5] = {148.057, 155.848, 158.863, 161.419, 163.127};
static constexpr double spinnerRingRadius[5] = {5.4015, 5.8465, 5.4015, 4.1341, 2.2374};
static constexpr double spinnerApexY = 163.726;

void AppendSpinner(MeshPart& part, EngineCorner corner) {
    const PieceCentre centre = spinnerCentres[corner];
    // Point j of ring k is number k * 16 + j; the apex comes last.
    PieceMesh mesh;
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 16; ++j) {
            double angle = Radians(-90.0 - 22.5 * j);
            AddPoint(mesh, centre.x + spinnerRingRadius[k] * std::cos(angle), spinnerRingY[k],
                     centre.z + spinnerRingRadius[k] * std::sin(angle));
        }
    const int apex = AddPoint(mesh, centre.x, spinnerApexY, centre.z);

    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 16; ++j) {
            int a = k * 16, b = (k + 1) * 16, next = (j + 1) % 16;
            AddTriangle(mesh, a + j, b + next, b + j);
            AddTriangle(mesh, a + j, a + next, b + next);
        }
    // Fan n runs from -45 + 22.5 n degrees back to -67.5 + 22.5 n: points
    // 14 - n and 15 - n of the top ring.
    for (int n = 0; n < 16; ++n)
        AddTriangle(mesh, apex, 64 + (30 - n) % 16, 64 + (31 - n) % 16);
    AppendPiece(part, mesh, true);
}

} // namespace korvan
