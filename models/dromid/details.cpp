// The Dromid's dark details: two chin gun barrels under the window, the
// window frame, and two rear stubs behind the ball, in one dark material.
#include "models/dromid/dromid.h"

#include "models/dromid/detail_shapes.h"

using namespace dromid;

namespace {

// A twelve-sided prism along z, open at one end.
struct Prism {
    double axisX, axisY;
    double radius;
    double rearZ, frontZ;
    bool frontCap; // barrels close their muzzle, stubs their rear end
};

// The radii are those the placed corners show (2.16448, not 2.165); the +x
// stub is wider and further forward than the -x one, and not its mirror.
constexpr Prism barrelNegX = {-19.584, -40.1988, 2.16448, 41.1986, 46.8677, true};
constexpr Prism barrelPosX = {19.584, -40.1988, 2.16448, 41.1986, 46.8677, true};
constexpr Prism stubNegX = {-41.2296, 0, 3.67435, -58.7831, -53.1141, false};
constexpr Prism stubPosX = {41.2296, 0, 3.67972, -57.237, -51.5679, false};

// Cosine and sine of 30k degrees, exact where they are 0, 1/2 or 1.
constexpr double root3Half = 0.86602540378443864676;
constexpr double cos30k[12] = {1,  root3Half,  0.5,  0, -0.5, -root3Half,
                               -1, -root3Half, -0.5, 0, 0.5,  root3Half};
constexpr double sin30k[12] = {0, 0.5,  root3Half,  1,  root3Half,  0.5,
                               0, -0.5, -root3Half, -1, -root3Half, -0.5};

void Rim(const Prism& prism, int k, double z, double p[3]) {
    p[0] = prism.axisX + prism.radius * cos30k[k % 12];
    p[1] = prism.axisY + prism.radius * sin30k[k % 12];
    p[2] = z;
}

RawTriangle Triangle(const double a[3], const double b[3], const double c[3]) {
    RawTriangle t = {};
    for (int i = 0; i < 3; ++i) {
        t.p[0][i] = a[i];
        t.p[1][i] = b[i];
        t.p[2][i] = c[i];
    }
    return t;
}

void AddPrism(std::vector<RawTriangle>& out, const Prism& prism) {
    double r[13][3], f[13][3];
    for (int k = 0; k <= 12; ++k) {
        Rim(prism, k, prism.rearZ, r[k]);
        Rim(prism, k, prism.frontZ, f[k]);
    }
    // Each facet split from R(k) to F(k+1).
    for (int k = 0; k < 12; ++k) {
        out.push_back(Triangle(r[k], r[k + 1], f[k + 1]));
        out.push_back(Triangle(r[k], f[k + 1], f[k]));
    }
    double centre[3] = {prism.axisX, prism.axisY, prism.frontCap ? prism.frontZ : prism.rearZ};
    for (int k = 0; k < 12; ++k) {
        if (prism.frontCap)
            out.push_back(Triangle(f[k], f[k + 1], centre));
        else
            out.push_back(Triangle(r[k + 1], r[k], centre));
    }
}

} // namespace

MeshPart BuildDromidDarkDetails() {
    std::vector<RawTriangle> triangles;
    AddPrism(triangles, barrelNegX);
    AddPrism(triangles, barrelPosX);
    std::vector<RawTriangle> frame = BuildDromidWindowFrame();
    triangles.insert(triangles.end(), frame.begin(), frame.end());
    AddPrism(triangles, stubNegX);
    AddPrism(triangles, stubPosX);

    MeshPart part = MeshHeader(64, 0.25f, 0.25f, 0.25f, false, 0.2549f, 0.3176f, 0.4078f);
    // No two pieces share a position, so one pass over the whole mesh gives
    // each piece its own normals.
    AppendCreaseSmoothedExact(part, triangles, 35);
    return part;
}
