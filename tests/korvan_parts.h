// The Korvan's parts as they reach GL, read back from the recorded call
// stream, and the expected figures they are held to: header, triangle
// count, first and last corners, and corners that only one part sends.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "models/korvan/korvan.h"
#include "models/mesh.h"
#include "tests/fakegl/fakegl.h"

namespace korvan_checks {

// ------------------------------------------------------------ the stream

// A part as sent: its material calls, then its corners in sent order.
struct SentPart {
    float shininess = 0;
    float specular[4] = {0, 0, 0, 0};
    float color[3] = {0, 0, 0};
    std::vector<MeshVertex> vertices; // three per triangle
    std::string fault;                // first departure from the part call form
};

inline size_t Triangles(const SentPart& part) {
    return part.vertices.size() / 3;
}

// Reads one part from calls[at]: colour material, shininess, specular,
// colour, then per triangle glBegin(GL_TRIANGLES), normal, texture
// coordinate and vertex three times, glEnd. Returns the index after it.
inline size_t ReadPart(const std::vector<fakegl::Call>& calls, size_t at, SentPart& part) {
    auto take = [&](const char* name, size_t args) -> const std::vector<double>* {
        if (!part.fault.empty())
            return nullptr;
        if (at >= calls.size() || calls[at].name != name || calls[at].args.size() != args) {
            part.fault = std::string("expected ") + name + " at call " + std::to_string(at) +
                         ", got " + (at < calls.size() ? calls[at].name : "the end");
            return nullptr;
        }
        return &calls[at++].args;
    };
    if (const auto* a = take("glColorMaterial", 2))
        if ((*a)[0] != GL_FRONT_AND_BACK || (*a)[1] != GL_AMBIENT_AND_DIFFUSE)
            part.fault = "colour material not on both faces' ambient and diffuse";
    if (const auto* a = take("glMaterialf", 3)) {
        if ((*a)[0] != GL_FRONT_AND_BACK || (*a)[1] != GL_SHININESS)
            part.fault = "shininess not set for both faces";
        part.shininess = (float)(*a)[2];
    }
    if (const auto* a = take("glMaterialfv", 6)) {
        if ((*a)[0] != GL_FRONT_AND_BACK || (*a)[1] != GL_SPECULAR)
            part.fault = "specular not set for both faces";
        for (int i = 0; i < 4; ++i)
            part.specular[i] = (float)(*a)[2 + i];
    }
    if (const auto* a = take("glColor3f", 3))
        for (int i = 0; i < 3; ++i)
            part.color[i] = (float)(*a)[i];
    while (part.fault.empty() && at < calls.size() && calls[at].name == "glBegin") {
        if (calls[at].args != std::vector<double>{GL_TRIANGLES})
            part.fault = "glBegin of another primitive at call " + std::to_string(at);
        ++at;
        for (int c = 0; c < 3; ++c) {
            MeshVertex v = {};
            if (const auto* a = take("glNormal3f", 3))
                for (int i = 0; i < 3; ++i)
                    v.normal[i] = (float)(*a)[i];
            if (const auto* a = take("glTexCoord2f", 2))
                for (int i = 0; i < 2; ++i)
                    v.texCoord[i] = (float)(*a)[i];
            if (const auto* a = take("glVertex3f", 3))
                for (int i = 0; i < 3; ++i)
                    v.position[i] = (float)(*a)[i];
            part.vertices.push_back(v);
        }
        take("glEnd", 0);
    }
    return at;
}

// What one draw routine sends, recorded once.
inline const SentPart& Sent(void (*draw)()) {
    static std::map<void (*)(), SentPart> cache;
    auto found = cache.find(draw);
    if (found != cache.end())
        return found->second;
    fakegl::Reset();
    draw();
    SentPart part;
    const std::vector<fakegl::Call>& calls = fakegl::Calls();
    size_t end = ReadPart(calls, 0, part);
    if (part.fault.empty() && end != calls.size())
        part.fault = "call " + std::to_string(end) + " (" + calls[end].name + ") after the part";
    if (part.fault.empty() && !fakegl::Problems().empty())
        part.fault = fakegl::Problems()[0];
    return cache.emplace(draw, part).first->second;
}

// The sent corners in the form the data checks take.
inline MeshPart AsMeshPart(const SentPart& sent) {
    MeshPart part = MeshHeader(sent.shininess, sent.specular[0], sent.specular[1], sent.specular[2],
                               true, sent.color[0], sent.color[1], sent.color[2]);
    part.vertices = sent.vertices;
    return part;
}

// The corners of triangles [first, first + count) of a sent part.
inline std::vector<MeshVertex> Slice(const SentPart& part, size_t first, size_t count) {
    if ((first + count) * 3 > part.vertices.size())
        return {};
    return std::vector<MeshVertex>(part.vertices.begin() + first * 3,
                                   part.vertices.begin() + (first + count) * 3);
}

// ------------------------------------------------------------ corners

const double unpinned = std::numeric_limits<double>::quiet_NaN();
// Texture coordinates s = y + 0.5, t = -z - 0.5, good to one unit of their
// sixth significant digit.
const double plainST = -1;

// One expected corner. A position tolerance of 0 asks for the single-
// precision value of the figure exactly; a NaN normal or texture coordinate
// is not pinned.
struct Corner {
    double position[3];
    double positionTolerance;
    double st[2];
    double stTolerance;
    double normal[3];
    double normalTolerance;
};

inline Corner At(double x, double y, double z, double tolerance = 0) {
    return {{x, y, z}, tolerance, {unpinned, unpinned}, 0, {unpinned, unpinned, unpinned}, 0};
}

inline Corner Plain(double x, double y, double z, double tolerance = 0) {
    Corner c = At(x, y, z, tolerance);
    c.st[0] = y + 0.5;
    c.st[1] = -z - 0.5;
    c.stTolerance = plainST;
    return c;
}

inline Corner WithST(Corner c, double s, double t, double tolerance) {
    c.st[0] = s;
    c.st[1] = t;
    c.stTolerance = tolerance;
    return c;
}

inline Corner WithNormal(Corner c, double x, double y, double z, double tolerance) {
    c.normal[0] = x;
    c.normal[1] = y;
    c.normal[2] = z;
    c.normalTolerance = tolerance;
    return c;
}

inline double SixthDigitUnit(double v) {
    if (v == 0)
        return 1e-6;
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 5);
}

inline bool Near(float got, double want, double tolerance) {
    if (tolerance == 0)
        return got == (float)want;
    return std::fabs(got - want) <= tolerance;
}

inline double STTolerance(const Corner& want, int i) {
    if (want.stTolerance != plainST)
        return want.stTolerance;
    return std::max(SixthDigitUnit(want.st[i]) * 1.01, want.positionTolerance * 1.01);
}

inline bool Matches(const MeshVertex& v, const Corner& want) {
    for (int i = 0; i < 3; ++i)
        if (!Near(v.position[i], want.position[i], want.positionTolerance))
            return false;
    if (!std::isnan(want.st[0]))
        for (int i = 0; i < 2; ++i)
            if (!Near(v.texCoord[i], want.st[i], STTolerance(want, i)))
                return false;
    if (!std::isnan(want.normal[0]))
        for (int i = 0; i < 3; ++i)
            if (!Near(v.normal[i], want.normal[i], want.normalTolerance))
                return false;
    return true;
}

// Empty when the sent corner matches; otherwise the sent and the wanted
// values. The one comparison every check of a sent Korvan corner goes
// through.
inline std::string CornerDifference(const MeshVertex& v, const Corner& want) {
    if (Matches(v, want))
        return "";
    std::ostringstream out;
    out.precision(9);
    out << "sent normal (" << v.normal[0] << ", " << v.normal[1] << ", " << v.normal[2] << ") st ("
        << v.texCoord[0] << ", " << v.texCoord[1] << ") position (" << v.position[0] << ", "
        << v.position[1] << ", " << v.position[2] << "); wants normal (" << want.normal[0] << ", "
        << want.normal[1] << ", " << want.normal[2] << ") st (" << want.st[0] << ", " << want.st[1]
        << ") position (" << want.position[0] << ", " << want.position[1] << ", "
        << want.position[2] << ")";
    return out.str();
}

inline bool Sends(const std::vector<MeshVertex>& vertices, const Corner& want) {
    for (const MeshVertex& v : vertices)
        if (Matches(v, want))
            return true;
    return false;
}

// Each corner of a triangle list against its expected corner, in order.
inline void ExpectCorners(const std::vector<MeshVertex>& got, const std::vector<Corner>& want,
                          const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
        std::string difference = CornerDifference(got[k], want[k]);
        EXPECT_EQ(difference, "") << what << ", triangle " << k / 3 << " corner " << k % 3;
    }
}

// ------------------------------------------------------------ shapes

// Point (ring, k) of the 8-band, 16-segment sphere: ring 0 the top pole
// (-z), k = 0 toward the nose, k = 4 toward +x.
inline Corner SpherePoint(const double c[3], double r, int ring, int k, double tolerance) {
    const double d = M_PI / 180;
    double theta = 22.5 * ring * d, phi = (90 - 22.5 * k) * d;
    return Plain(c[0] + r * std::sin(theta) * std::cos(phi),
                 c[1] + r * std::sin(theta) * std::sin(phi), c[2] - r * std::cos(theta), tolerance);
}

const double helmetCentre[3] = {0.129954, 229.107, -37.2073};
const double helmetRadius = 8.49137;
const double domeCentre[3] = {-0.194443, 151.155, -44.4831};
const double domeRadius = 18.2585;

// Beam A's sections: upper x, upper z, lower x, lower z, leading y,
// trailing y; S0 at the upper-left tip, S8 at the lower-right tip.
const double beamA[9][6] = {
    {234.55, -51.9097, 235.418, -46.9857, 153.519, 82.523},
    {116.373, -31.0719, 117.269, -25.9906, 148.519, 52.523},
    {84.7258, -37.7866, 87.7307, -20.7449, 148.519, 52.5229},
    {20.7131, -26.4994, 23.7319, -9.37905, 148.519, 52.5229},
    {-1.52947, -8.67407, 1.50938, 8.56018, 113.519, 87.5229},
    {-23.7721, 9.15144, -20.7132, 26.4994, 148.519, 52.5229},
    {-87.7986, 20.36, -84.7259, 37.7865, 148.519, 52.5228},
    {-117.349, 25.5331, -116.509, 30.2998, 148.519, 52.5228},
    {-235.554, 46.2136, -234.686, 51.1376, 153.519, 82.5227},
};

// A wing corner: beam 'A' or 'B', upper or lower, fore or aft, section k.
// Beam B is A mirrored in z = 0, its upper corners A's lower ones.
inline void WingPoint(char beam, bool upper, bool fore, int k, double p[3]) {
    bool fromUpper = beam == 'A' ? upper : !upper;
    p[0] = beamA[k][fromUpper ? 0 : 2];
    p[1] = beamA[k][fore ? 4 : 5];
    p[2] = beamA[k][fromUpper ? 1 : 3] * (beam == 'A' ? 1 : -1);
}

// Stored wing points are within 0.001 of the section table.
const double wingTolerance = 0.001;

// A corner of a wing face: the face is the beam's upper or lower surface
// over one wing (sections 0-3 on the left, 5-8 on the right); its texture
// spans its own extent, s reversed on the faces drawn with wing1Tex.
inline Corner WingFaceCorner(char beam, bool upperSurface, bool left, bool wing1, bool fore,
                             int k) {
    double lowX = 1e9, highX = 0, lowY = 1e9, highY = 0;
    for (int j = left ? 0 : 5; j <= (left ? 3 : 8); ++j)
        for (bool f : {false, true}) {
            double q[3];
            WingPoint(beam, upperSurface, f, j, q);
            lowX = std::min(lowX, std::fabs(q[0]));
            highX = std::max(highX, std::fabs(q[0]));
            lowY = std::min(lowY, q[1]);
            highY = std::max(highY, q[1]);
        }
    double p[3];
    WingPoint(beam, upperSurface, fore, k, p);
    double along = (std::fabs(p[0]) - lowX) / (highX - lowX);
    return WithST(At(p[0], p[1], p[2], wingTolerance), wing1 ? 1 - along : along,
                  (p[1] - highY) / (highY - lowY), 2e-5);
}

// A wing-edge corner: untextured, so plain coordinates.
inline Corner WingEdgeCorner(char beam, bool upper, bool fore, int k) {
    double p[3];
    WingPoint(beam, upper, fore, k, p);
    return Plain(p[0], p[1], p[2], wingTolerance);
}

// Hull side, bottom, top and rear texture projections over each panel's box.
inline Corner HullSide(double x, double y, double z) {
    return WithST(At(x, y, z), (y - 15) / 510, -(z + 44.5527) / (36.2918 + 44.5527), 2e-6);
}
inline Corner HullBottom(double x, double y, double z) {
    return WithST(At(x, y, z), (23.2143 - x) / (2 * 23.2143), -(y - 15) / 510, 2e-6);
}
inline Corner HullTopRear(double x, double y, double z) {
    return WithST(At(x, y, z), (23.2143 - x) / (2 * 23.2143), (y - 185) / 170, 2e-6);
}
inline Corner HullTopFront(double x, double y, double z) {
    return WithST(At(x, y, z), (17.8571 - x) / (2 * 17.8571), (y - 525) / 215, 2e-6);
}
inline Corner HullRear(double x, double y, double z) {
    return WithST(At(x, y, z), (25 - x) / 50, -(z + 39.548) / (28.0149 + 39.548), 2e-6);
}

// The 18-point section of the turned engine and cannon pieces: offset of
// column m from the axis, in x and z, for profile radius r, family factor f
// and the piece's scale.
inline void SectionOffset(double r, double f, double scale, int m, double out[2]) {
    static const double angle[6] = {180, 159.363, 139.254, 120, 100.746, 80.637};
    static const double radial[6] = {0.0465, 0.1076, 0.0309, -0.0465, 0.0309, 0.1076};
    static const double side[6] = {0, -0.3015, 0.1336, 0, -0.1336, 0.3015};
    m = ((m % 18) + 18) % 18;
    int i = m % 6, j = m / 6;
    double theta = (angle[i] - 120.0 * j) * M_PI / 180;
    double a = r + f * radial[i], b = f * side[i];
    out[0] = scale * (a * std::cos(theta) - b * std::sin(theta));
    out[1] = scale * (a * std::sin(theta) + b * std::cos(theta));
}

// Turned-piece points are within 0.0015 of their rule.
const double pieceTolerance = 0.0015;

inline Corner RingPoint(double cx, double cz, double scale, double f, double y, double r, int m) {
    double o[2];
    SectionOffset(r, f, scale, m, o);
    return Plain(cx + o[0], y, cz + o[1], pieceTolerance);
}

// ------------------------------------------------------------ the 24 parts

struct PartRow {
    const char* name;
    void (*draw)();
    size_t triangles;
    float shininess;
    float specular[3];
    float color[3];
    Corner first, last;
    // Corners this part sends and no other part does.
    std::vector<Corner> telling;
};

inline const std::vector<PartRow>& KorvanParts() {
    static const std::vector<PartRow> rows = [] {
        const float grey = 0.184314f, dark = 0.235294f;
        const Corner sideC0 = HullSide(25, 15, -3.168);
        const Corner sideCR0 = HullSide(-25, 15, -3.168);
        const Corner seam = Plain(8.62132, 229.107, -37.2073, 0.0012);
        const Corner bottomPole = SpherePoint(helmetCentre, helmetRadius, 8, 0, 0.0012);
        const Corner edgeTip =
            WithNormal(WingEdgeCorner('A', false, true, 0), 0.681714, 0.721677, -0.120202, 5e-5);
        // Wing faces: (beam, upper surface, left, wing1).
        auto face = [](char beam, bool upper, bool left, bool wing1, bool last) {
            // The quads run p -> q: uf -> ua on upper surfaces, da -> df on
            // lower ones; a face opens with p at its first section and
            // closes with p at its last.
            int k = (left ? 0 : 5) + (last ? 3 : 0);
            return WingFaceCorner(beam, upper, left, wing1, upper, k);
        };
        std::vector<PartRow> r = {
            {"DrawKorvanHullSideLeft",
             DrawKorvanHullSideLeft,
             36,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             HullSide(17.8571, 15, 22.8177),
             HullSide(15, 525, 3.95401),
             {WithNormal(sideC0, 0.982211, -0.18334, -0.0405892, 3e-5)}},
            {"DrawKorvanHullSideRight",
             DrawKorvanHullSideRight,
             36,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             HullSide(-17.8571, 15, -39.548),
             HullSide(-10.7143, 525, -9.52007),
             {WithNormal(sideCR0, -0.976386, -0.183838, 0.113464, 3e-5),
              WithNormal(HullSide(-15, 525, 3.95401), -0.91278, 0.0402736, 0.40646, 3e-5),
              WithNormal(HullSide(-15, 525, 3.95401), -0.964322, 0.0531915, -0.259334, 3e-5)}},
            {"DrawKorvanHullTopFront",
             DrawKorvanHullTopFront,
             2,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             WithNormal(HullTopFront(17.8571, 310, -29.52), 0, 0.0926233, -0.995701, 3e-5),
             WithNormal(HullTopFront(10.7143, 525, -9.52007), 0, 0.0926233, -0.995701, 3e-5),
             {}},
            {"DrawKorvanHullTopRear",
             DrawKorvanHullTopRear,
             8,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             WithNormal(HullTopRear(17.8571, 15, -39.548), 0, -0.248241, -0.968698, 3e-5),
             HullTopRear(23.2143, 185, -44.2889),
             {WithNormal(HullTopRear(-17.8571, 15, -39.548), 0, -0.248241, -0.968698, 3e-5)}},
            {"DrawKorvanHullBottom",
             DrawKorvanHullBottom,
             36,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             HullBottom(-17.8571, 15, 22.8177),
             HullBottom(-1.49012e-07, 525, 15.5032),
             {}},
            {"DrawKorvanHullRear",
             DrawKorvanHullRear,
             5,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             WithNormal(HullRear(-17.8571, 15, -39.548), 0, -1, 0, 3e-5),
             WithNormal(HullRear(-5.96047e-07, 15, 28.0149), 0, -1, 0, 3e-5),
             {}},
            {"DrawKorvanPilotBody",
             DrawKorvanPilotBody,
             36,
             15,
             {dark, 0.0666667f, 0.0666667f},
             {0.7f, 0.282609f, 0.282609f},
             WithNormal(Plain(-11.3449, 222.177, -11.7339), -0.666667, -0.333333, 0.666667, 2e-5),
             // The -x arm's corners round apart from the +x arm's, so its
             // normals meet corner 13's a little less closely.
             WithNormal(Plain(-12.5188, 226.706, -22.3299), -0.408248, -0.864091, 0.294415, 5e-5),
             {WithNormal(Plain(13.367, 227.307, -26.7459), 0.333334, -0.570677, -0.750477, 2e-5)}},
            {"DrawKorvanPilotHelmet",
             DrawKorvanPilotHelmet,
             153,
             16,
             {0.7f, 0.7f, 0.7f},
             {0.2f, 0.2f, 0.6f},
             SpherePoint(helmetCentre, helmetRadius, 0, 0, 0.0012),
             SpherePoint(helmetCentre, helmetRadius, 7, 4, 0.0012),
             {WithNormal(seam, 0.995091, -0.0989659, 0, 4e-4),
              WithNormal(bottomPole, 0, -0.128862, 0.991663, 4e-4)}},
            {"DrawKorvanPilotVisor",
             DrawKorvanPilotVisor,
             71,
             16,
             {0.7f, 0.7f, 0.7f},
             {0.2f, 0.2f, 0.2f},
             SpherePoint(helmetCentre, helmetRadius, 3, 0, 0.0012),
             SpherePoint(helmetCentre, helmetRadius, 7, 15, 0.0012),
             {WithNormal(seam, 0.980786, 0.195086, 0, 4e-4),
              WithNormal(bottomPole, 0, 0.128862, 0.991663, 4e-4)}},
            {"DrawKorvanCanopy",
             DrawKorvanCanopy,
             34,
             32,
             {0.666667f, 0.890196f, 1},
             {0.3f, 0.6f, 0.7f},
             WithNormal(Plain(17.7778, 185.071, -43.2043), 0, -0.6, -0.8, 1.2e-4),
             WithNormal(Plain(15, 310.071, -29.6088), 0, -0.888286, -0.459291, 1.2e-4),
             {WithNormal(Plain(-20, 185.071, -43.2043), 0, 0.618256, -0.785977, 1.2e-4),
              WithNormal(Plain(17.7778, 215.071, -50.7043), 0.852867, 0.0240422, -0.521575,
                         1.2e-4)}},
            {"DrawKorvanDome",
             DrawKorvanDome,
             224,
             15,
             {0, 0, 0},
             {0.3f, 0.4f, 0.6f},
             WithNormal(SpherePoint(domeCentre, domeRadius, 0, 0, 0.001), 0, 0, -1, 2e-5),
             SpherePoint(domeCentre, domeRadius, 7, 15, 0.001),
             {WithNormal(SpherePoint(domeCentre, domeRadius, 1, 0, 0.001), 0.0224638, 0.41854,
                         -0.90792, 2e-5)}},
            // The nose opens with the back cap's (+10, +11, -11) at station 0
            // and closes with (-11, -12, -11) of strip 11-12, on the tip.
            {"DrawKorvanNoseTip",
             DrawKorvanNoseTip,
             465,
             15,
             {grey, grey, grey},
             {0.5f, 0.5f, 0.5f},
             Plain(20 * 0.809588 - 1, 486.699, 19.73688 + 1.86578 * 0.419261, 1e-4),
             Plain(-(10 * 0.766885 - 1), 574.182, 5.66977, 1e-4),
             {Plain(19, 486.699, 19.8804, 1e-4), Plain(-8.94548, 574.182, 5.66977, 1e-4)}},
            {"DrawKorvanCanopyHoopAndNosePlate",
             DrawKorvanCanopyHoopAndNosePlate,
             11,
             15,
             {grey, grey, grey},
             {0.5f, 0.5f, 0.5f},
             WithNormal(Plain(15, 525, 3.95401), 0, 1, 0, 2e-5),
             WithNormal(Plain(19.7368, 220.071, -19.8793), 0.9963, 0.0486118, -0.0708795, 2e-5),
             {WithNormal(Plain(17.7778, 215.071, -50.7043), 0.433417, 0.0202799, -0.900965, 2e-5)}},
            {"DrawKorvanLowerLeftWingOuter",
             DrawKorvanLowerLeftWingOuter,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('B', false, true, false, false),
             WithNormal(face('B', false, true, false, true), -0.173648, 0, 0.984808, 2e-6),
             {WithST(At(84.7258, 52.5229, 37.7866, wingTolerance), 0.299353, -1, 2e-5)}},
            {"DrawKorvanLowerLeftWingInner",
             DrawKorvanLowerLeftWingInner,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('B', true, true, false, false),
             face('B', true, true, false, true),
             {}},
            {"DrawKorvanUpperLeftWingInner",
             DrawKorvanUpperLeftWingInner,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('A', false, true, false, false),
             face('A', false, true, false, true),
             {}},
            {"DrawKorvanUpperLeftWingOuter",
             DrawKorvanUpperLeftWingOuter,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             WithNormal(face('A', true, true, true, false), -0.173648, 0, -0.984808, 2e-6),
             WithNormal(face('A', true, true, true, true), -0.173648, 0, -0.984808, 2e-6),
             {WithNormal(WingFaceCorner('A', true, true, true, true, 1), 0.08182, 0, -0.996647,
                         2e-6)}},
            {"DrawKorvanLowerRightWingOuter",
             DrawKorvanLowerRightWingOuter,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('A', false, false, true, false),
             face('A', false, false, true, true),
             {}},
            {"DrawKorvanLowerRightWingInner",
             DrawKorvanLowerRightWingInner,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('A', true, false, false, false),
             face('A', true, false, false, true),
             {}},
            {"DrawKorvanUpperRightWingInner",
             DrawKorvanUpperRightWingInner,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('B', false, false, false, false),
             face('B', false, false, false, true),
             {}},
            {"DrawKorvanUpperRightWingOuter",
             DrawKorvanUpperRightWingOuter,
             6,
             15,
             {0, 0, 0},
             {0.9f, 0.9f, 0.9f},
             face('B', true, false, false, false),
             face('B', true, false, false, true),
             {}},
            // Beam A's end at S0 first, beam B's end at S8 last.
            {"DrawKorvanAllWingEdges",
             DrawKorvanAllWingEdges,
             88,
             15,
             {grey, grey, grey},
             {0.9f, 0.9f, 0.9f},
             edgeTip,
             WingEdgeCorner('B', false, true, 8),
             {edgeTip}},
            // The stray quad first; the lower left cannon's rear face last.
            {"DrawKorvanEnginesAndCannons",
             DrawKorvanEnginesAndCannons,
             10482,
             15,
             {0, 0, 0},
             {0.4f, 0.4f, 0.4f},
             WithNormal(WithST(At(0.1489, 28.8341, 22.1354), 29.3341, -22.6354, 0), 0, 1, 0, 0),
             Plain(224.399, 67.4145, 55.7442, 0.001),
             {Plain(-9.23608, 299.297, -22.7881)}},
            // The cockpit well first; the lower left disc's core point last.
            {"DrawKorvanIntakesAndCockpitWell",
             DrawKorvanIntakesAndCockpitWell,
             152,
             15,
             {dark, dark, dark},
             {0.1f, 0.1f, 0.1f},
             WithNormal(Plain(23.2143, 185, -44.2889), 0, 0.6402, -0.768208, 2e-5),
             WithNormal(Plain(54.7512 - 0.0465, 148.549, 34.8042, pieceTolerance), 0, 1, 0, 0),
             {WithNormal(Plain(-17.9095, 307.212, -24.534), 0, -0.367131, -0.930169, 2e-5)}},
        };
        // A part's first corner names it too, except where another part
        // sends the same point with the same coordinates: the visor's first
        // lies on the seam it shares with the helmet.
        for (PartRow& row : r)
            if (row.draw != DrawKorvanPilotVisor)
                row.telling.push_back(row.first);
        return r;
    }();
    return rows;
}

inline const PartRow& Row(void (*draw)()) {
    for (const PartRow& row : KorvanParts())
        if (row.draw == draw)
            return row;
    ADD_FAILURE() << "no row for a draw routine";
    return KorvanParts()[0];
}

} // namespace korvan_checks
