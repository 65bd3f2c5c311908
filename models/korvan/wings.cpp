// The four wings: two four-sided beams that cross inside the hull, each a
// wing, a brace through the centre line and the opposite wing. The broad
// sides along the wings are the eight textured faces; everything else
// (leading, trailing and tip edges, braces) is the one untextured edge part.
#include "models/korvan/korvan.h"

#include <cmath>

#include "models/meshkit.h"

namespace {

// A section of beam A: upper and lower surface (x, z), leading and trailing
// edge y. S0 is the upper-left tip, S4 the centre, S8 the lower-right tip.
struct WingSection {
    float upperX, upperZ, lowerX, lowerZ, leadingY, trailingY;
};

const WingSection beamASections[9] = {
    {234.55f, -51.9097f, 235.418f, -46.9857f, 153.519f, 82.523f},
    {116.373f, -31.0719f, 117.269f, -25.9906f, 148.519f, 52.523f},
    {84.7258f, -37.7866f, 87.7307f, -20.7449f, 148.519f, 52.5229f},
    {20.7131f, -26.4994f, 23.7319f, -9.37905f, 148.519f, 52.5229f},
    {-1.52947f, -8.67407f, 1.50938f, 8.56018f, 113.519f, 87.5229f},
    {-23.7721f, 9.15144f, -20.7132f, 26.4994f, 148.519f, 52.5229f},
    {-87.7986f, 20.36f, -84.7259f, 37.7865f, 148.519f, 52.5228f},
    {-117.349f, 25.5331f, -116.509f, 30.2998f, 148.519f, 52.5228f},
    {-235.554f, 46.2136f, -234.686f, 51.1376f, 153.519f, 82.5227f},
};

enum Beam { BeamA, BeamB };

// The corners of a section in ring order: lower fore, upper fore, upper aft,
// lower aft. Side j of the ring runs from corner j to corner j + 1.
enum WingCorner { DF, UF, UA, DA };
enum WingSide { Leading, UpperSurface, Trailing, LowerSurface };

// Beam B is beam A mirrored in z = 0: its upper surface is A's lower one.
void WingPosition(Beam beam, int section, WingCorner corner, double p[3]) {
    const WingSection& s = beamASections[section];
    bool upper = corner == UF || corner == UA;
    bool fromUpper = beam == BeamA ? upper : !upper;
    p[0] = fromUpper ? s.upperX : s.lowerX;
    p[1] = corner == UF || corner == DF ? s.leadingY : s.trailingY;
    double z = fromUpper ? s.upperZ : s.lowerZ;
    p[2] = beam == BeamA ? z : -z;
}

// One side of the beam between section k and k + 1, as two triangles that
// run counter-clockwise seen from outside.
void AddWingQuad(std::vector<RawTriangle>& out, Beam beam, int k, WingSide side) {
    WingCorner p = (WingCorner)side, q = (WingCorner)((side + 1) % 4);
    RawTriangle a = {}, b = {};
    WingPosition(beam, k, p, a.p[0]);
    WingPosition(beam, k, q, a.p[1]);
    WingPosition(beam, k + 1, q, a.p[2]);
    WingPosition(beam, k, p, b.p[0]);
    WingPosition(beam, k + 1, q, b.p[1]);
    WingPosition(beam, k + 1, p, b.p[2]);
    out.push_back(a);
    out.push_back(b);
}

void AddWingTriangle(std::vector<RawTriangle>& out, Beam beam, int section, WingCorner a,
                     WingCorner b, WingCorner c) {
    RawTriangle t = {};
    WingPosition(beam, section, a, t.p[0]);
    WingPosition(beam, section, b, t.p[1]);
    WingPosition(beam, section, c, t.p[2]);
    out.push_back(t);
}

enum WingTexture { Wing1, Wing2 };

// A broad face over the three segments of one wing, tip first on the left,
// root first on the right; its texture spans the face's own extent, s along
// the span (reversed for the wing1 picture), t across the chord.
MeshPart BuildWingFace(Beam beam, bool leftWing, WingSide surface, WingTexture texture) {
    std::vector<RawTriangle> raw;
    int first = leftWing ? 0 : 5;
    for (int k = first; k < first + 3; ++k)
        AddWingQuad(raw, beam, k, surface);

    double minY = INFINITY, maxY = -INFINITY, rootX = INFINITY, tipX = -INFINITY;
    for (const RawTriangle& t : raw)
        for (int c = 0; c < 3; ++c) {
            double y = Round6(t.p[c][1]), x = std::fabs(Round6(t.p[c][0]));
            minY = std::fmin(minY, y);
            maxY = std::fmax(maxY, y);
            rootX = std::fmin(rootX, x);
            tipX = std::fmax(tipX, x);
        }
    for (RawTriangle& t : raw)
        for (int c = 0; c < 3; ++c) {
            double y = Round6(t.p[c][1]), x = std::fabs(Round6(t.p[c][0]));
            double f = (x - rootX) / (tipX - rootX);
            t.st[c][0] = texture == Wing1 ? 1 - f : f;
            t.st[c][1] = (y - maxY) / (maxY - minY);
        }

    MeshPart part = MeshHeader(15, 0, 0, 0, true, 0.9f, 0.9f, 0.9f);
    AppendSmoothed(part, raw);
    return part;
}

void AddBeamEdges(std::vector<RawTriangle>& out, Beam beam) {
    AddWingTriangle(out, beam, 0, DF, DA, UA);
    AddWingTriangle(out, beam, 0, DF, UA, UF);
    for (int k = 0; k < 8; ++k) {
        bool brace = k == 3 || k == 4;
        AddWingQuad(out, beam, k, Leading);
        if (brace)
            AddWingQuad(out, beam, k, UpperSurface);
        AddWingQuad(out, beam, k, Trailing);
        if (brace)
            AddWingQuad(out, beam, k, LowerSurface);
    }
    AddWingTriangle(out, beam, 8, UA, DA, DF);
    AddWingTriangle(out, beam, 8, UF, UA, DF);
}

} // namespace

MeshPart BuildKorvanUpperLeftWingOuter() {
    return BuildWingFace(BeamA, true, UpperSurface, Wing1);
}

MeshPart BuildKorvanUpperLeftWingInner() {
    return BuildWingFace(BeamA, true, LowerSurface, Wing2);
}

MeshPart BuildKorvanLowerRightWingInner() {
    return BuildWingFace(BeamA, false, UpperSurface, Wing2);
}

MeshPart BuildKorvanLowerRightWingOuter() {
    return BuildWingFace(BeamA, false, LowerSurface, Wing1);
}

MeshPart BuildKorvanLowerLeftWingInner() {
    return BuildWingFace(BeamB, true, UpperSurface, Wing2);
}

MeshPart BuildKorvanLowerLeftWingOuter() {
    return BuildWingFace(BeamB, true, LowerSurface, Wing2);
}

MeshPart BuildKorvanUpperRightWingOuter() {
    return BuildWingFace(BeamB, false, UpperSurface, Wing2);
}

MeshPart BuildKorvanUpperRightWingInner() {
    return BuildWingFace(BeamB, false, LowerSurface, Wing2);
}

MeshPart BuildKorvanAllWingEdges() {
    std::vector<RawTriangle> raw;
    AddBeamEdges(raw, BeamA);
    AddBeamEdges(raw, BeamB);
    // Drawn untextured: the coordinates only follow the position.
    for (RawTriangle& t : raw)
        for (int c = 0; c < 3; ++c) {
            t.st[c][0] = (double)Round6(t.p[c][1]) + 0.5;
            t.st[c][1] = -(double)Round6(t.p[c][2]) - 0.5;
        }
    MeshPart part = MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.9f, 0.9f, 0.9f);
    AppendSmoothed(part, raw);
    return part;
}
