#include "models/backdrop/geodesic.h"

#include <cmath>

#include "models/vector_math.h"

namespace backdrop {

namespace {

const int pointCount = 162;

// Icosahedron vertices: N, the upper ring U0..U4, the lower ring L0..L4, S.
const int north = 0;
const int south = 11;

int Upper(int i) {
    return 1 + (i + 5) % 5;
}

int Lower(int i) {
    return 6 + (i + 5) % 5;
}

struct Face {
    int a, b, c; // apex first, counter-clockwise seen from outside
};

// North cap, the belt faces pointing north, those pointing south, south cap;
// each group of five is one face turned about +y in steps of 72 degrees.
Face IcosahedronFace(int f) {
    int i = f % 5;
    switch (f / 5) {
    case 0:
        return {north, Upper(i), Upper(i + 1)};
    case 1:
        return {Upper(i), Lower(i - 1), Lower(i)};
    case 2:
        return {Lower(i), Upper(i + 1), Upper(i)};
    default:
        return {south, Lower(i + 1), Lower(i)};
    }
}

// Zeros of the construction come out of sin and cos as residues near 1e-16,
// which six-digit rounding would keep; they are made exact.
double SnapZero(double v) {
    return std::fabs(v) < 1e-12 ? 0.0 : v;
}

// The point at fraction t along the shorter great-circle arc from x to y.
void Slerp(const double x[3], const double y[3], double t, double out[3]) {
    double omega = std::acos(x[0] * y[0] + x[1] * y[1] + x[2] * y[2]);
    double wx = std::sin((1 - t) * omega);
    double wy = std::sin(t * omega);
    double s = std::sin(omega);
    for (int i = 0; i < 3; ++i)
        out[i] = (wx * x[i] + wy * y[i]) / s;
}

// Every distinct point is computed once; corners refer to it by index, so
// corners at one point carry bit-identical positions.
struct PointTable {
    double p[pointCount][3];
    int count;
    int edgeFirst[12][12]; // first inner point of edge lo-hi, counted from lo; -1 if none yet
    int faceFirst[20];     // inner points (2,1,1), (1,2,1), (1,1,2)
};

int AddPoint(PointTable& table, const double v[3]) {
    int index = table.count++;
    for (int i = 0; i < 3; ++i)
        table.p[index][i] = SnapZero(v[i]);
    return index;
}

// The point at quarter q (0 to 4) of the edge walked from x to y.
int EdgePoint(const PointTable& table, int x, int y, int q) {
    if (q == 0)
        return x;
    if (q == 4)
        return y;
    if (x < y)
        return table.edgeFirst[x][y] + q - 1;
    return table.edgeFirst[y][x] + 3 - q;
}

void AddEdge(PointTable& table, int x, int y) {
    int lo = x < y ? x : y;
    int hi = x < y ? y : x;
    if (table.edgeFirst[lo][hi] >= 0)
        return;
    table.edgeFirst[lo][hi] = table.count;
    for (int q = 1; q <= 3; ++q) {
        double v[3];
        Slerp(table.p[lo], table.p[hi], q / 4.0, v);
        AddPoint(table, v);
    }
}

// Grid point (a, b, c) of face f: the shares of its corners A, B and C.
int GridPoint(const PointTable& table, int f, int a, int b, int c) {
    Face face = IcosahedronFace(f);
    if (c == 0)
        return EdgePoint(table, face.a, face.b, b);
    if (b == 0)
        return EdgePoint(table, face.a, face.c, c);
    if (a == 0)
        return EdgePoint(table, face.b, face.c, c);
    return table.faceFirst[f] + (a == 2 ? 0 : (b == 2 ? 1 : 2));
}

void BuildPoints(PointTable& table) {
    table.count = 0;
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j)
            table.edgeFirst[i][j] = -1;

    const double ringY = 1 / std::sqrt(5.0);
    const double ringR = 2 / std::sqrt(5.0);
    const double pole[2][3] = {{0, 1, 0}, {0, -1, 0}};
    AddPoint(table, pole[0]);
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 5; ++i) {
            double azimuth = Radians(72.0 * i + 36.0 * ring);
            double v[3] = {ringR * std::cos(azimuth), ring == 0 ? ringY : -ringY,
                           -ringR * std::sin(azimuth)};
            AddPoint(table, v);
        }
    AddPoint(table, pole[1]);

    for (int f = 0; f < 20; ++f) {
        Face face = IcosahedronFace(f);
        AddEdge(table, face.a, face.b);
        AddEdge(table, face.a, face.c);
        AddEdge(table, face.b, face.c);
    }
    // Inside a face each row is the arc between its two edge points, cut
    // into equal parts; these depend on which corner is the apex.
    for (int f = 0; f < 20; ++f) {
        double v[3];
        table.faceFirst[f] = table.count;
        Slerp(table.p[GridPoint(table, f, 2, 2, 0)], table.p[GridPoint(table, f, 2, 0, 2)], 0.5, v);
        AddPoint(table, v);
        const double* p = table.p[GridPoint(table, f, 1, 3, 0)];
        const double* q = table.p[GridPoint(table, f, 1, 0, 3)];
        Slerp(p, q, 1 / 3.0, v);
        AddPoint(table, v);
        Slerp(p, q, 2 / 3.0, v);
        AddPoint(table, v);
    }
}

// Sub-triangles of a face by row band r from the apex, from the AB side to
// the AC side: up(r, k), then down(r, k) while k < r. Each starts on its
// row nearer the apex and runs counter-clockwise like the face.
void SubTriangle(int place, int weights[3][3]) {
    int r = 0;
    while ((r + 1) * (r + 1) <= place)
        ++r;
    int k = (place - r * r) / 2;
    bool up = (place - r * r) % 2 == 0;
    const int corners[2][3][3] = {
        {{4 - r, r - k, k}, {3 - r, r + 1 - k, k}, {3 - r, r - k, k + 1}},
        {{4 - r, r - k, k}, {3 - r, r - k, k + 1}, {4 - r, r - k - 1, k + 1}},
    };
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 3; ++i)
            weights[c][i] = corners[up ? 0 : 1][c][i];
}

// s by azimuth about y from +x toward -z, the seam (s = 0) on -x; t by
// latitude. A pole has no azimuth and is settled per triangle.
void PlainTexCoord(const double p[3], double st[2]) {
    const double pi = std::acos(-1.0);
    // The seam itself is azimuth -180 (s = 0), never +180, whatever the sign
    // of its zero z.
    st[0] = p[2] == 0 && p[0] < 0 ? 0.0 : 0.5 + std::atan2(-p[2], p[0]) / (2 * pi);
    st[1] = 0.5 + std::asin(p[1]) / pi;
}

void TriangleTexCoords(const int points[3], const double p[3][3], double st[3][2]) {
    int poleCorner = -1;
    for (int c = 0; c < 3; ++c) {
        if (points[c] == north || points[c] == south)
            poleCorner = c;
        else
            PlainTexCoord(p[c], st[c]);
    }
    double lo = 2, hi = -2;
    for (int c = 0; c < 3; ++c)
        if (c != poleCorner) {
            lo = st[c][0] < lo ? st[c][0] : lo;
            hi = st[c][0] > hi ? st[c][0] : hi;
        }
    // A triangle across the seam takes the far side down by one turn, so the
    // image runs on across it through the repeat wrapping.
    if (hi - lo > 0.5)
        for (int c = 0; c < 3; ++c)
            if (c != poleCorner && st[c][0] > 0.5)
                st[c][0] -= 1.0;
    if (poleCorner >= 0) {
        int a = (poleCorner + 1) % 3;
        int b = (poleCorner + 2) % 3;
        st[poleCorner][0] = (st[a][0] + st[b][0]) / 2;
        st[poleCorner][1] = points[poleCorner] == north ? 1.0 : 0.0;
    }
    for (int c = 0; c < 3; ++c)
        st[c][0] = SnapZero(st[c][0]);
}

GeodesicSphere BuildGeodesicSphere() {
    PointTable table;
    BuildPoints(table);

    GeodesicSphere sphere;
    int pointOf[geodesicTriangles * 3];
    for (int f = 0; f < 20; ++f)
        for (int place = 0; place < 16; ++place) {
            int t = 16 * f + place;
            int weights[3][3];
            SubTriangle(place, weights);
            int points[3];
            double p[3][3];
            for (int c = 0; c < 3; ++c) {
                points[c] = GridPoint(table, f, weights[c][0], weights[c][1], weights[c][2]);
                pointOf[3 * t + c] = points[c];
                for (int i = 0; i < 3; ++i)
                    p[c][i] = sphere.corners[3 * t + c].position[i] = table.p[points[c]][i];
            }
            double st[3][2];
            TriangleTexCoords(points, p, st);
            for (int c = 0; c < 3; ++c)
                for (int i = 0; i < 2; ++i)
                    sphere.corners[3 * t + c].texCoord[i] = st[c][i];
        }

    // Normals: the first corner met at a point fixes its texture coordinate;
    // the corners that share it are smoothed over their own triangles, each
    // counted once, and every other corner there (beside the seam, at the
    // poles) keeps its own triangle's face normal.
    double face[geodesicTriangles][3];
    for (int t = 0; t < geodesicTriangles; ++t) {
        const SphereCorner* v = &sphere.corners[3 * t];
        UnitFaceNormal(v[0].position, v[1].position, v[2].position, face[t]);
    }
    bool seen[pointCount] = {};
    double primary[pointCount][2];
    double sum[pointCount][3] = {};
    bool smoothed[geodesicTriangles * 3];
    for (int k = 0; k < geodesicTriangles * 3; ++k) {
        int point = pointOf[k];
        const double* st = sphere.corners[k].texCoord;
        if (!seen[point]) {
            seen[point] = true;
            primary[point][0] = st[0];
            primary[point][1] = st[1];
        }
        smoothed[k] = st[0] == primary[point][0] && st[1] == primary[point][1];
        if (smoothed[k])
            for (int i = 0; i < 3; ++i)
                sum[point][i] += face[k / 3][i];
    }
    for (int k = 0; k < geodesicTriangles * 3; ++k) {
        double n[3];
        for (int i = 0; i < 3; ++i)
            n[i] = smoothed[k] ? sum[pointOf[k]][i] : face[k / 3][i];
        if (smoothed[k])
            Normalize(n);
        for (int i = 0; i < 3; ++i)
            sphere.corners[k].normal[i] = SnapZero(n[i]);
    }
    return sphere;
}

} // namespace

const GeodesicSphere& UnitGeodesicSphere() {
    static const GeodesicSphere sphere = BuildGeodesicSphere();
    return sphere;
}

} // namespace backdrop
