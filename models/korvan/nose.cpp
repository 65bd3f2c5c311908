#include "models/korvan/korvan.h"

#include <cstdlib>
#include <cstring>

#include "models/korvan/plain_part.h"

using namespace korvan;

// The nose: one outline lofted through 13 stations, with points merged where
// the surface is nearly flat; then the canopy frame hoop and the nose plate.
namespace {

const int outlinePoints = 13; // per side, 0 at the top corner, 12 at the bottom
const int noseStations = 13;

struct Bezier {
    double p[4][2];
};

const Bezier outlineSegments[2] = {
    {{{0.75, -0.5}, {0.820561, -0.586844}, {1.023521, -0.053343}, {1, 1.0 / 13}}},
    {{{1, 1.0 / 13}, {0.976479, 0.207189}, {0.75, 0.5}, {0.75, 0.5}}},
};

// (u, v) of outline point h on the +x side.
void OutlinePoint(int h, double& u, double& v) {
    const Bezier& b = outlineSegments[h < 6 ? 0 : 1];
    double t = (h < 6 ? h : h - 6) / 6.0;
    double s = 1 - t;
    double w[4] = {s * s * s, 3 * s * s * t, 3 * s * t * t, t * t * t};
    u = v = 0;
    for (int i = 0; i < 4; ++i) {
        u += w[i] * b.p[i][0];
        v += w[i] * b.p[i][1];
    }
}

struct NoseStation {
    double y, x, halfWidth, centreZ, height, inset;
};

const NoseStation noseStationTable[noseStations] = {
    {486.699, 0, 20, 19.73688, 1.86578, 1},
    {492.113, -0.01859, 19.71479, 17.16327, 5.44621, 0},
    {497.527, -0.03657, 19.4078, 14.53535, 9.51828, 0},
    {502.941, -0.05397, 19.08245, 11.80171, 13.81619, 0},
    {508.354, -0.07102, 18.73861, 8.9411, 18.35593, 0},
    {513.768, -0.08729, 18.37598, 5.87639, 23.28022, 0},
    {519.182, -0.10281, 17.99256, 2.01569, 29.76281, 0},
    {528.349, -0.1278, 17.28966, 1.37844, 28.8404, 0},
    {537.515, -0.15004, 16.50425, 2.06159, 25.10858, 0},
    {546.682, -0.1687, 15.60553, 2.84701, 20.92773, 0},
    {555.849, -0.18232, 14.53473, 3.70683, 16.2174, 0},
    {565.015, -0.18437, 13.13706, 4.64541, 10.60732, 0},
    {574.182, 0, 10, 5.66977, 0, 1},
};

// Points left out of each station, each merged into another point: "+11>+12"
// within the station, "+12>7:+12" into station 7.
const char* const noseMerges[noseStations] = {
    "+1>+0 +2>+3 +12>+11 -0>+0 -1>-2 -7>-6 -12>-11",
    "+0>+1 +12>+11 -0>+1 -11>-12",
    "+0>+1 +11>+12 -0>+1 -12>1:-12",
    "+0>+1 +11>+10 +12>4:+12 -0>+1 -10>-11",
    "+11>+12 -0>3:-1 -1>3:-1 -5>6:-5 -9>-10 -11>-10 -12>5:-12",
    "+0>+1 +11>+10 -0>-1 -5>6:-5 -6>4:-6 -10>-11",
    "+10>+11 +12>7:+12 -0>-1 -8>-9 -11>-10 -12>8:-12",
    "+0>+1 +3>+2 +4>+5 +9>+8 +10>6:+11 +11>+12 -0>-1 -3>-2 -4>-5 -6>6:-6 -7>6:-7 -8>6:-7 "
    "-9>6:-9 -10>6:-10 -11>6:-10 -12>8:-12",
    "+4>+3 +5>9:+5 +6>9:+6 +7>7:+7 +8>7:+8 +9>6:+11 +10>7:+12 +11>7:+12 +12>7:+12 -0>-1 "
    "-3>7:-2 -4>-5 -7>6:-7 -8>-9 -10>-9 -11>-9",
    "+0>+1 +9>+8 +10>+12 +11>+12 -0>-1 -8>-7 -10>-11",
    "+9>+8 +10>+12 +11>+12 -0>-1 -10>-9",
    "+0>+1 +12>+11 -0>-1 -12>-11",
    "+0>+12 -0>-12 +1>+2 +5>+6 +7>+6 +11>+12 -1>-12 -4>-5 -6>-5 -7>-5 -10>-11",
};

// A point of the loft: station, side (+1 or -1) and outline index.
struct NosePoint {
    int station, side, h;
    bool operator==(const NosePoint& o) const {
        return station == o.station && side == o.side && h == o.h;
    }
};

// Reads "+h", "-h" or "k:+h" up to the next '>', space or end.
const char* ReadPoint(const char* text, int station, NosePoint& point) {
    point.station = station;
    if (*text != '+' && *text != '-') {
        point.station = 0;
        for (; *text >= '0' && *text <= '9'; ++text)
            point.station = point.station * 10 + (*text - '0');
        ++text; // ':'
    }
    point.side = *text == '-' ? -1 : 1;
    point.h = 0;
    for (++text; *text >= '0' && *text <= '9'; ++text)
        point.h = point.h * 10 + (*text - '0');
    return text;
}

NosePoint Merged(NosePoint point) {
    const char* text = noseMerges[point.station];
    while (*text) {
        NosePoint from, to;
        text = ReadPoint(text, point.station, from);
        text = ReadPoint(text + 1, point.station, to); // past '>'
        while (*text == ' ')
            ++text;
        if (from == point)
            return to;
    }
    return point;
}

void NosePosition(NosePoint point, double p[3]) {
    const NoseStation& s = noseStationTable[point.station];
    double u, v;
    OutlinePoint(point.h, u, v);
    p[0] = s.x + point.side * (s.halfWidth * u - s.inset);
    p[1] = s.y;
    p[2] = s.centreZ + s.height * v;
}

// The ring of 26 outline points: up the +x side from the bottom corner,
// across the top, down the -x side.
NosePoint RingPoint(int station, int i) {
    if (i == 0)
        return {station, -1, 12};
    if (i <= 13)
        return {station, 1, 13 - i};
    return {station, -1, i - 14};
}

// Back cap over station 0, facing -y: (side * (h + 1)) per corner.
const int backCap[17][3] = {
    {11, 12, -12}, {11, -12, -11}, {11, -11, -10}, {10, 11, -10}, {10, -10, -9}, {9, 10, -9},
    {8, 9, -9},    {8, -9, -7},    {8, -7, -6},    {8, -6, -5},   {7, 8, -5},    {6, 7, -5},
    {5, 6, -5},    {5, -5, -4},    {4, 5, -4},     {4, -4, -3},   {4, -3, 1},
};

void AddPoint(std::vector<PlainCorner>& corners, NosePoint point) {
    PlainCorner c = {};
    NosePosition(point, c.position);
    corners.push_back(c);
}

void AddCorner(std::vector<PlainCorner>& corners, const double* p) {
    corners.push_back({{p[0], p[1], p[2]}, false});
}

} // namespace

MeshPart BuildKorvanNoseTip() {
    MeshPart part = MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.5f, 0.5f, 0.5f);
    std::vector<PlainCorner> corners;
    for (const int* t : backCap)
        for (int c = 0; c < 3; ++c)
            AddPoint(corners, {0, t[c] > 0 ? 1 : -1, std::abs(t[c]) - 1});
    for (int k = 0; k + 1 < noseStations; ++k)
        for (int i = 0; i < 26; ++i) {
            NosePoint a0 = Merged(RingPoint(k, i)), b0 = Merged(RingPoint(k, (i + 1) % 26));
            NosePoint a1 = Merged(RingPoint(k + 1, i)), b1 = Merged(RingPoint(k + 1, (i + 1) % 26));
            const NosePoint triangles[2][3] = {{a0, b0, b1}, {a0, b1, a1}};
            for (const NosePoint* t : triangles) {
                // A triangle whose corners merge together is left out.
                if (t[0] == t[1] || t[1] == t[2] || t[0] == t[2])
                    continue;
                for (int c = 0; c < 3; ++c)
                    AddPoint(corners, t[c]);
            }
        }
    AppendPlainTriangles(part, corners);
    return part;
}

MeshPart BuildKorvanCanopyHoopAndNosePlate() {
    MeshPart part = MeshHeader(15, 0.184314f, 0.184314f, 0.184314f, true, 0.5f, 0.5f, 0.5f);
    const double plate[7][3] = {
        {15, 525, 3.95401},       {10.7143, 525, -9.52007}, {-10.7143, 525, -9.52007},
        {-15, 525, 3.95401},      {10.7143, 525, 13.5784},  {0, 525, 15.5032},
        {-10.7143, 525, 13.5784},
    };
    const int plateTriangles[5][3] = {{0, 1, 2}, {0, 2, 3}, {4, 0, 3}, {5, 4, 3}, {5, 3, 6}};
    // The hoop fills the canopy glass's gap between its third and fourth
    // stations, on the glass's own corners.
    const double hoop[8][3] = {
        {17.7778, 215.071, -50.7043}, {-17.7778, 215.071, -50.7043}, {-17.5438, 220.071, -50.7043},
        {17.5438, 220.071, -50.7043}, {-20, 215.071, -19.6088},      {-19.7368, 220.071, -19.8793},
        {20, 215.071, -19.6088},      {19.7368, 220.071, -19.8793},
    };
    const int hoopTriangles[6][3] = {{0, 1, 2}, {0, 2, 3}, {1, 4, 5},
                                     {1, 5, 2}, {6, 0, 3}, {6, 3, 7}};
    std::vector<PlainCorner> corners;
    for (const int* t : plateTriangles)
        for (int c = 0; c < 3; ++c)
            AddCorner(corners, plate[t[c]]);
    for (const int* t : hoopTriangles)
        for (int c = 0; c < 3; ++c)
            AddCorner(corners, hoop[t[c]]);
    AppendPlainTriangles(part, corners);
    return part;
}
