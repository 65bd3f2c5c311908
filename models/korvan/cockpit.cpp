#include "models/korvan/korvan.h"

#include <cmath>

#include "models/korvan/plain_part.h"
#include "models/vector_math.h"

using namespace korvan;

// The cockpit: the pilot (three boxes, a helmet and a visor cut from one
// sphere), the canopy glass and the dome behind it.
namespace {

typedef double Vec3[3];

// Eight corners: c0..c3 around one face, c4..c7 opposite.
const int boxTriangles[12][3] = {
    {0, 1, 2}, {0, 2, 3}, {0, 4, 5}, {0, 5, 1}, {1, 5, 6}, {1, 6, 2},
    {2, 6, 7}, {2, 7, 3}, {3, 7, 4}, {3, 4, 0}, {4, 7, 6}, {4, 6, 5},
};

// Torso, then the arm on +x, then the arm on -x.
const Vec3 pilotBodyCorners[24] = {
    {-11.3449, 222.177, -11.7339}, {-11.3449, 236.061, -11.7339}, {-11.3449, 236.061, -27.8385},
    {-11.3449, 222.177, -27.8385}, {11.9751, 222.177, -11.7339},  {11.9752, 236.061, -11.7339},
    {11.9752, 236.061, -27.8385},  {11.9751, 222.177, -27.8385},  {13.367, 227.307, -26.7459},
    {10.2156, 227.307, -26.7459},  {10.2157, 254.161, -23.0912},  {13.367, 254.161, -23.0912},
    {13.367, 226.706, -22.3299},   {10.2156, 226.706, -22.3299},  {10.2157, 253.56, -18.6752},
    {13.367, 253.56, -18.6752},    {-9.3674, 227.307, -26.7459},  {-12.5186, 227.307, -26.7459},
    {-12.5188, 254.161, -23.0912}, {-9.3674, 254.161, -23.0912},  {-9.3674, 226.706, -22.3299},
    {-12.5188, 226.706, -22.3299}, {-12.5188, 253.56, -18.6752},  {-9.3674, 253.56, -18.6752},
};

struct SphereTriangle {
    Vec3 p[3];
    int band, segment;
};

// The 16-segment, 8-band sphere in generator order, top pole along -z.
std::vector<SphereTriangle> Sphere(const Vec3 centre, double radius) {
    auto point = [&](int ring, int k, double* p) {
        double theta = Radians(22.5 * ring);
        double phi = Radians(90.0 - 22.5 * ((k + 16) % 16));
        p[0] = centre[0] + radius * std::sin(theta) * std::cos(phi);
        p[1] = centre[1] + radius * std::sin(theta) * std::sin(phi);
        p[2] = centre[2] - radius * std::cos(theta);
        if (ring == 0 || ring == 8)
            p[0] = centre[0], p[1] = centre[1];
    };
    std::vector<SphereTriangle> triangles;
    auto add = [&](int band, int segment, int r0, int k0, int r1, int k1, int r2, int k2) {
        SphereTriangle t;
        t.band = band;
        t.segment = (segment + 16) % 16;
        point(r0, k0, t.p[0]);
        point(r1, k1, t.p[1]);
        point(r2, k2, t.p[2]);
        triangles.push_back(t);
    };
    for (int k = 0; k < 16; ++k)
        add(0, k, 0, 0, 1, k, 1, k + 1);
    for (int b = 1; b <= 6; ++b)
        for (int k = 0; k < 16; ++k) {
            add(b, k, b, k, b + 1, k, b + 1, k + 1);
            add(b, k, b, k, b + 1, k + 1, b, k + 1);
        }
    for (int m = 0; m < 16; ++m) {
        int k = 15 - m;
        add(7, k - 1, 8, 0, 7, k, 7, k - 1);
    }
    return triangles;
}

void AddTriangle(std::vector<PlainCorner>& corners, const double* a, const double* b,
                 const double* c) {
    for (const double* p : {a, b, c})
        corners.push_back({{p[0], p[1], p[2]}, false});
}

const Vec3 helmetCentre = {0.129954, 229.107, -37.2073};
const double helmetRadius = 8.49137;

// The visor is the front lower half of the helmet's sphere, less one
// triangle that stays with the helmet.
bool InVisor(const SphereTriangle& t, bool secondOfPair) {
    bool frontSegment = t.segment >= 12 || t.segment <= 3;
    if (t.band < 3 || !frontSegment)
        return false;
    return !(t.band == 3 && t.segment == 3 && secondOfPair);
}

MeshPart BuildPilotHead(bool visor, const MeshPart& header) {
    MeshPart part = header;
    std::vector<SphereTriangle> sphere = Sphere(helmetCentre, helmetRadius);
    std::vector<PlainCorner> corners;
    for (size_t i = 0; i < sphere.size(); ++i) {
        // Band triangles come in pairs; the caps have none.
        bool second = sphere[i].band >= 1 && sphere[i].band <= 6 && (i - 16) % 2 == 1;
        if (InVisor(sphere[i], second) == visor)
            AddTriangle(corners, sphere[i].p[0], sphere[i].p[1], sphere[i].p[2]);
    }
    AppendPlainTriangles(part, corners);
    return part;
}

// Canopy stations: y, then (x, z) of A (top +x), B (top -x), C (bottom -x)
// and D (bottom +x).
struct CanopyStation {
    double y;
    double corner[4][2];
};

const CanopyStation canopyStations[6] = {
    {185.071, {{17.7778, -43.2043}, {-17.7778, -43.2043}, {-20, -43.2043}, {20, -43.2043}}},
    {195.071, {{17.7778, -50.7043}, {-17.7778, -50.7043}, {-20, -35.3382}, {20, -35.3382}}},
    {215.071, {{17.7778, -50.7043}, {-17.7778, -50.7043}, {-20, -19.6088}, {20, -19.6088}}},
    {220.071,
     {{17.5438, -50.7043}, {-17.5438, -50.7043}, {-19.7368, -19.8793}, {19.7368, -19.8793}}},
    {307.485,
     {{13.4543, -30.2149}, {-13.4543, -30.2149}, {-15.1361, -24.6088}, {15.1361, -24.6088}}},
    {310.071, {{13.3333, -29.6088}, {-13.3333, -29.6088}, {-15, -29.6088}, {15, -29.6088}}},
};

} // namespace

MeshPart BuildKorvanPilotBody() {
    MeshPart part =
        MeshHeader(15, 0.235294f, 0.0666667f, 0.0666667f, true, 0.7f, 0.282609f, 0.282609f);
    std::vector<PlainCorner> corners;
    for (int box = 0; box < 3; ++box)
        for (const int* t : boxTriangles)
            AddTriangle(corners, pilotBodyCorners[box * 8 + t[0]], pilotBodyCorners[box * 8 + t[1]],
                        pilotBodyCorners[box * 8 + t[2]]);
    AppendPlainTriangles(part, corners);
    return part;
}

MeshPart BuildKorvanPilotHelmet() {
    return BuildPilotHead(false, MeshHeader(16, 0.7f, 0.7f, 0.7f, true, 0.2f, 0.2f, 0.6f));
}

MeshPart BuildKorvanPilotVisor() {
    return BuildPilotHead(true, MeshHeader(16, 0.7f, 0.7f, 0.7f, true, 0.2f, 0.2f, 0.2f));
}

MeshPart BuildKorvanCanopy() {
    MeshPart part = MeshHeader(32, 0.666667f, 0.890196f, 1, true, 0.3f, 0.6f, 0.7f);
    enum { A, B, C, D };
    std::vector<PlainCorner> corners;
    auto corner = [&](int letter, int station, bool alone) {
        const CanopyStation& s = canopyStations[station - 1];
        corners.push_back({{s.corner[letter][0], s.y, s.corner[letter][1]}, alone});
    };
    // (p s, q s, q s+1), (p s, q s+1, p s+1). Two flat-end corners stand
    // alone: C1 of the first -x triangle and D6 of the last +x triangle.
    auto quad = [&](int s, int p, int q) {
        corner(p, s, false), corner(q, s, s == 1 && q == C), corner(q, s + 1, false);
        corner(p, s, false), corner(q, s + 1, false), corner(p, s + 1, s == 5 && p == D);
    };
    for (int s = 1; s <= 5; ++s) {
        // The frame hoop covers the top and sides between the third and
        // fourth stations.
        if (s != 3) {
            quad(s, A, B);
            quad(s, B, C);
        }
        quad(s, C, D);
        if (s != 3)
            quad(s, D, A);
    }
    AppendPlainTriangles(part, corners);
    return part;
}

MeshPart BuildKorvanDome() {
    MeshPart part = MeshHeader(15, 0, 0, 0, true, 0.3f, 0.4f, 0.6f);
    const Vec3 centre = {-0.194443, 151.155, -44.4831};
    std::vector<PlainCorner> corners;
    for (const SphereTriangle& t : Sphere(centre, 18.2585))
        AddTriangle(corners, t.p[0], t.p[1], t.p[2]);
    AppendPlainTriangles(part, corners);
    return part;
}
