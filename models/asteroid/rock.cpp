#include "models/asteroid/asteroid.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "models/meshkit.h"
#include "models/vector_math.h"

// The rock: a latitude-longitude sphere whose points are pushed region by
// region into a lump, walked band by band from the top, textured by a box
// projection and shaded per corner group: one smooth normal for the group, or
// flat facets.
namespace {

const double rockRadius = 30.9317;
const double rockCentre[3] = {-7.0482, 0, 7.7572};

struct Displacement {
    char name;
    double x, y, z;
};

const Displacement displacements[] = {
    {'A', 0, 0, 0},
    {'B', -19.2276, 0, -18.4207},
    {'C', -2.5667, 0, -9.0990},
    {'D', 18.2409, 0, -9.8661},
    {'E', 34.4736, 0, -9.8661},
    {'F', 9.6903, 0, -9.8661},
    {'G', -12.2021, 0, -18.4207},
    {'H', -2.5667, -5.0372, -9.0990},
    {'I', 4.4588, -5.0372, -9.0990},
    {'J', -6.6559, 0, -9.8661},
    {'K', 27.4505, 0, -9.8661},
    {'L', 7.0255, -5.0372, 0},
    {'M', 18.2409, 0, -6.5398},
    {'N', -4.0892, 0, -0.7670},
    {'O', 0, 4.6575, 0},
    {'P', -6.6559, -5.0372, -9.8661},
    {'Q', 7.0255, 0, 0},
    {'R', 0, -5.0372, 0},
    {'S', 0.3696, 0, -9.8661},
    {'T', -4.0892, -5.0372, -0.7670},
    {'U', -4.0892, 4.6575, -0.7670},
    {'V', 0.3696, -5.0372, -9.8661},
    {'W', 11.2179, 0, -9.8661},
    {'X', -16.6609, 0, -9.3216},
    {'Y', -3.1756, 0, -4.1778},
};

// Displacement of each point, rings 1 to 15, meridians 0 to 31: '-' no
// point, '*' placed on its own.
const char* const ringLetters[15] = {
    "----HHH-----H-----H---HHHH--H---", "-I-IIIIH-H-H--H--H-HHHHPPPHHHI-I",
    "-I--IIIJJJCCH--H--HHPJJD--DJSIII", "LLIIIVJJJBBBB-CCCCCPJD-DDDDDDSLL",
    "RLLLLBBBBBBBBBCCCCCJMMEEDDDDDDTR", "AQQQSBBBBBBBBBCCCCCJMEEEEEEEMDNA",
    "AAAQ-GBBBBBGBBCCCCJJMEE*KKEEMMNA", "AAAASGGGGGGGGBCCCCJDDEEKKKEEMMNA",
    "AAAAJGGGGGGGGBAAAAJJWEKKKKEEMMNA", "AAAAJBBBBBBBBXAAAA**FFKKKKEEDDNA",
    "AAAAAJBBBBBBAAAYAACJFFFFFKEDDDNA", "AAAAAANBBNNAAAAAAAAJJFFFFFFFFNAA",
    "-A-A-AAA-AAAAO--O-OUJJF-F-FFNNA-", "--A---A-A*-O-O---O-OOUNNN--NA-A-",
    "-A---A--AO-O------O--OOOA--AA--A",
};

struct PlacedPoint {
    int ring, meridian;
    double position[3];
};

// The cleft and a few points that no displacement reaches.
const PlacedPoint placedPoints[] = {
    {7, 23, {55.9493, 6.03447, -0.0952911}},
    {10, 18, {-16.9126, -11.837, -19.4979}},
    {10, 19, {0.532379, -11.837, 3.85878}},
    {14, 9, {-17.527, -28.5771, 18.6999}},
};

// Lower steps the band walk takes at each upper point before moving on;
// empty where both rings have 32 entries and the steps alternate.
const char* const bandSteps[15] = {
    "3122421133",
    "0111122112111101011121",
    "32111111113211012211111",
    "111111111111121111111211111111",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "01010110111110100111111010111101",
    "1100111011011111111010",
    "0111101001111111",
    "",
};

// Which corner groups are faceted, each corner keeping its own face's normal
// instead of sharing one. Per ring from the top pole, one token per meridian
// names the projections of the faceted groups at that point (X and x for +x
// and -x, Y y, Z z); '.' is none, '-' a ring without a point there. Only
// points where two or more projections meet have them. No rule over the shape
// gives them (a smooth group here folds 87 degrees, faceted ones part faces
// 0.4 degrees apart), so the tokens were fixed once by a search over the
// groups: 226 faceted groups of 617 corners scattered over every height and
// side, 1,143 distinct vertices, and the rock's crease and normal-angle
// figures.
const char* const facetedGroups[17] = {
    ".",
    "- - - - . . . - - - - - . - - - - - . - - - Y XY Y . - - Y - - -",
    "- . - . . x Yz Y - . - . - - . - - . - Y xY Y . XY . . . . Y y - .",
    "- . - - . . z z Y . . . . - - . - - . . Z . . Y - - . . Y xz Y Y",
    "yz X X Y y . . Y z Y Y . . - Z YZ Y YZ X XZ Y . - . Y Y Y . . x z .",
    "y . . . Y Y xY Y Y . . . . Y . . . . . Z YZ . Y XY X X X X X Y . Yz",
    "z y z Yz Y . . . . . . . . . . . . Z X Z . Y . X Y Y X . z Xz Y Yz",
    ". . z . - z . xy x y yZ xy . . . . . Z X Z . Z . z z . . z . z . .",
    ". . . y . z . y y xy x x y Z Y YZ Y X Z Y . X y . . . . X . . . .",
    ". . . . . x . . . . . . . x Y . Y X . y Z . y X . . . z . . . .",
    ". . . . . xy . . . . . . . yZ . y . Z . . Z y X y y XZ X yz . . . .",
    ". . . . . . y . . y y y Z y XZ . . X Y Y . X y y X . . . z yz . .",
    "y y y y . . z xz y . . y . y yZ yZ y y Xy X . . Xy y y y . . z . . yz",
    "- . - . - . . . - . . . Z . - - . - . Y Yy Y y - . - . . y . . -",
    "- - . - - - . - . . - Z - . - - - . - y y y . . y - - Y Y - . -",
    "- . - - - . - - yZ y - y - - - - - - . - - y x Z y - - . . - - .",
    "Z",
};

const double texelsPerUnit = 0.0127646;

void BasePoint(int ring, int meridian, const Displacement& d, double p[3]) {
    double latitude = Radians(90.0 - 11.25 * ring);
    double longitude = Radians(11.25 * meridian);
    p[0] = rockCentre[0] - rockRadius * std::cos(latitude) * std::sin(longitude) + d.x;
    p[1] = rockCentre[1] + rockRadius * std::sin(latitude) + d.y;
    p[2] = rockCentre[2] - rockRadius * std::cos(latitude) * std::cos(longitude) + d.z;
}

const Displacement& DisplacementNamed(char name) {
    for (const Displacement& d : displacements)
        if (d.name == name)
            return d;
    return displacements[0];
}

// A stored point, with the unrounded one it came from and its place on the
// sphere (the point ring 7 borrows keeps ring 6's).
struct Point {
    float p[3];
    double exact[3];
    int ring, meridian;
};

Point MakePoint(const double p[3], int ring, int meridian) {
    return {{Round6(p[0]), Round6(p[1]), Round6(p[2])}, {p[0], p[1], p[2]}, ring, meridian};
}

// Whether the group of the given projection row at this point is faceted.
bool Faceted(const Point& point, int row) {
    const char* token = facetedGroups[point.ring];
    for (int m = 0; m < point.meridian && *token; ++token)
        if (*token == ' ')
            ++m;
    const char letter = "XxYyZz"[row];
    for (; *token && *token != ' '; ++token)
        if (*token == letter)
            return true;
    return false;
}

// Faces lying in one plane of the unrounded shape: the halves of a quad whose
// corners share one displacement. Six-digit corners tilt such halves up to
// 0.005 degrees apart, which would split one flat facet into two normals;
// the nearest faces that are truly apart differ by 0.016 degrees.
bool Coplanar(const double a[3], const double b[3]) {
    double cross[3];
    Cross(a, b, cross);
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] > 0 && Length(cross) < 1e-9;
}

// One row of the box projection, chosen by the face normal's largest axis.
void Project(int axis, bool positive, const float p[3], double st[2]) {
    const double k = texelsPerUnit;
    double x = p[0], y = p[1], z = p[2];
    switch (axis * 2 + (positive ? 0 : 1)) {
    case 0:
        st[0] = 0.565395 - k * z, st[1] = 0.528356 + k * y;
        break;
    case 1:
        st[0] = 0.434605 + k * z, st[1] = 0.528356 + k * y;
        break;
    case 2:
        st[0] = 0.503897 + k * x, st[1] = 0.565395 - k * z;
        break;
    case 3:
        st[0] = 0.496103 - k * x, st[1] = 0.565395 - k * z;
        break;
    case 4:
        st[0] = 0.503897 + k * x, st[1] = 0.528356 + k * y;
        break;
    default:
        st[0] = 0.496103 - k * x, st[1] = 0.528356 + k * y;
        break;
    }
}

} // namespace

MeshPart BuildAsteroidRock() {
    // The points of each ring in walk order.
    std::vector<std::vector<Point>> rings(17);
    double pole[3];
    BasePoint(0, 0, DisplacementNamed('H'), pole);
    rings[0].push_back(MakePoint(pole, 0, 0));
    BasePoint(16, 0, DisplacementNamed('O'), pole);
    rings[16].push_back(MakePoint(pole, 16, 0));
    for (int ring = 1; ring <= 15; ++ring) {
        int first = ring == 14 ? 30 : 0;
        for (int k = 0; k < 32; ++k) {
            int meridian = (first + k) % 32;
            char letter = ringLetters[ring - 1][meridian];
            double p[3] = {0, 0, 0};
            if (letter == '-') {
                // Ring 7 borrows the point of the ring above in its gap.
                if (ring != 7)
                    continue;
                Point above = rings[6][(size_t)meridian];
                rings[ring].push_back(above);
                continue;
            }
            if (letter == '*') {
                for (const PlacedPoint& placed : placedPoints)
                    if (placed.ring == ring && placed.meridian == meridian)
                        std::memcpy(p, placed.position, sizeof p);
            } else {
                BasePoint(ring, meridian, DisplacementNamed(letter), p);
            }
            rings[ring].push_back(MakePoint(p, ring, meridian));
        }
    }

    std::vector<Point> corners;
    auto emit = [&](const Point& a, const Point& b, const Point& c) {
        // A step onto the borrowed point would repeat it: it emits nothing.
        auto same = [](const Point& u, const Point& v) {
            return u.ring == v.ring && u.meridian == v.meridian;
        };
        if (same(a, b) || same(b, c) || same(a, c))
            return;
        corners.insert(corners.end(), {a, b, c});
    };
    for (size_t k = 0; k < rings[1].size(); ++k)
        emit(rings[0][0], rings[1][k], rings[1][(k + 1) % rings[1].size()]);
    for (int r = 1; r <= 14; ++r) {
        const std::vector<Point>& upper = rings[r];
        const std::vector<Point>& lower = rings[r + 1];
        size_t m = upper.size(), n = lower.size();
        size_t j = 0;
        for (size_t i = 0; i < m; ++i) {
            int steps = bandSteps[r - 1][0] ? bandSteps[r - 1][i] - '0' : 1;
            for (int s = 0; s < steps; ++s, ++j)
                emit(upper[i], lower[j % n], lower[(j + 1) % n]);
            emit(upper[i], lower[j % n], upper[(i + 1) % m]);
        }
        // The last band takes one more lower step once back at its start.
        for (; j < n; ++j)
            emit(upper[0], lower[j % n], lower[(j + 1) % n]);
    }
    const std::vector<Point>& last = rings[15];
    for (size_t k = 0; k < last.size(); ++k)
        emit(rings[16][0], last[(k + 1) % last.size()], last[k]);

    // Projection row of each triangle, then texture coordinates and normals.
    size_t triangles = corners.size() / 3;
    std::vector<int> row(triangles);
    std::vector<double> faces(triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        double* n = &faces[t * 3];
        FaceNormal(corners[t * 3].p, corners[t * 3 + 1].p, corners[t * 3 + 2].p, n);
        int axis = 0;
        for (int i = 1; i < 3; ++i)
            if (std::fabs(n[i]) > std::fabs(n[axis]))
                axis = i;
        row[t] = axis * 2 + (n[axis] > 0 ? 0 : 1);
    }

    MeshPart part = MeshHeader(15, 0.898039f, 0.898039f, 0.898039f, true, 1, 1, 1);
    for (size_t t = 0; t < triangles; ++t)
        for (int c = 0; c < 3; ++c) {
            MeshVertex v = {};
            std::memcpy(v.position, corners[t * 3 + c].p, sizeof v.position);
            double st[2];
            Project(row[t] / 2, row[t] % 2 == 0, v.position, st);
            v.texCoord[0] = Round6(st[0]);
            v.texCoord[1] = Round6(st[1]);
            part.vertices.push_back(v);
        }
    // The triangles at each point, for the corner groups.
    std::vector<std::vector<size_t>> trianglesAt(17 * 32);
    std::vector<double> planes(triangles * 3);
    for (size_t t = 0; t < triangles; ++t) {
        const Point* c = &corners[t * 3];
        UnitFaceNormal(c[0].exact, c[1].exact, c[2].exact, &planes[t * 3]);
        for (int k = 0; k < 3; ++k)
            trianglesAt[(size_t)(c[k].ring * 32 + c[k].meridian)].push_back(t);
    }
    // A corner's group is the triangles at its point with its projection. Its
    // normal is the plain sum of their unit face normals, each counted once:
    // all of them in a smooth group, in a faceted one only those in its own
    // triangle's plane. A lone corner so keeps its own face's normal.
    for (size_t k = 0; k < part.vertices.size(); ++k) {
        size_t t = k / 3;
        const Point& point = corners[k];
        bool faceted = Faceted(point, row[t]);
        double sum[3] = {0, 0, 0};
        for (size_t u : trianglesAt[(size_t)(point.ring * 32 + point.meridian)]) {
            if (row[u] != row[t] || (faceted && !Coplanar(&planes[t * 3], &planes[u * 3])))
                continue;
            for (int i = 0; i < 3; ++i)
                sum[i] += faces[u * 3 + i];
        }
        Normalize(sum);
        for (int i = 0; i < 3; ++i)
            part.vertices[k].normal[i] = Round6(sum[i]);
    }
    return part;
}
