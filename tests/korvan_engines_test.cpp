#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "models/korvan/engine_shapes.h"
#include "models/korvan/korvan.h"
#include "models/meshkit.h"
#include "tests/fakegl/fakegl.h"
#include "tests/meshcheck.h"

namespace {

// Every vertex lies within this of the value its rule gives.
const double positionTolerance = 0.0015;

const MeshPart& EnginesPart() {
    static const MeshPart part = BuildKorvanEnginesAndCannons();
    return part;
}

const MeshPart& IntakesPart() {
    static const MeshPart part = BuildKorvanIntakesAndCockpitWell();
    return part;
}

MeshPart EmptyPart() {
    return MeshHeader(15, 0, 0, 0, true, 0.4f, 0.4f, 0.4f);
}

MeshPart Slice(const MeshPart& part, size_t first, size_t count) {
    MeshPart slice = EmptyPart();
    slice.vertices.assign(part.vertices.begin() + first * 3,
                          part.vertices.begin() + (first + count) * 3);
    return slice;
}

// Face normal against the sum of the corner normals, as the winding rule
// counts a triangle clockwise.
bool RunsClockwise(const MeshVertex* v) {
    double face[3];
    FaceNormal(v[0].position, v[1].position, v[2].position, face);
    double dot = 0;
    for (int i = 0; i < 3; ++i)
        dot += face[i] * ((double)v[0].normal[i] + v[1].normal[i] + v[2].normal[i]);
    return dot <= 0;
}

std::set<size_t> ClockwiseTriangles(const MeshPart& part) {
    std::set<size_t> found;
    for (size_t t = 0; t < TriangleCount(part); ++t)
        if (RunsClockwise(&part.vertices[t * 3]))
            found.insert(t);
    return found;
}

void ExpectPosition(const MeshVertex& v, double x, double y, double z, double tolerance,
                    const std::string& what) {
    EXPECT_NEAR(v.position[0], (float)x, tolerance) << what;
    EXPECT_NEAR(v.position[1], (float)y, tolerance) << what;
    EXPECT_NEAR(v.position[2], (float)z, tolerance) << what;
}

void ExpectNormal(const MeshVertex& v, double x, double y, double z, double degrees,
                  const std::string& what) {
    const double expected[3] = {x, y, z};
    EXPECT_LE(AngleDegrees(v.normal, expected), degrees) << what;
}

void ExpectRulesHold(const MeshPart& part, size_t triangles, size_t clockwise,
                     double smoothingDegrees, const std::string& what) {
    MeshCheck check;
    check.triangles = triangles;
    check.clockwise = clockwise;
    check.smoothingDegrees = smoothingDegrees;
    check.plainTexCoords = true;
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << what << ": " << fault;
}

TEST(KorvanEngines, EnginesPartFollowsTheMeshRules) {
    const MeshPart& part = EnginesPart();
    EXPECT_EQ(part.shininess, 15.0f);
    EXPECT_EQ(part.specular[0], 0.0f);
    EXPECT_TRUE(part.hasColor);
    EXPECT_EQ(part.color[0], 0.4f);
    EXPECT_TRUE(part.hasTexCoord);
    ExpectRulesHold(part, 10482, 152, 0.4, "engines and cannons");
}

TEST(KorvanEngines, IntakesPartFollowsTheMeshRules) {
    const MeshPart& part = IntakesPart();
    EXPECT_EQ(part.shininess, 15.0f);
    EXPECT_EQ(part.specular[1], 0.235294f);
    EXPECT_EQ(part.color[2], 0.1f);
    MeshCheck check;
    check.triangles = 152;
    check.clockwise = 0;
    check.plainTexCoords = true;
    // The well is one smoothing group; every disc triangle stands alone.
    check.groups.assign(152, 0);
    for (int t = 8; t < 152; ++t)
        check.groups[t] = t;
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;
}

struct PieceRow {
    const char* name;
    size_t first, count, clockwise;
    // Builds the piece alone; empty for the small pieces kept in the part.
    std::function<void(MeshPart&)> build;
};

std::vector<PieceRow> PieceTable() {
    auto body = [](EngineCorner c) { return [c](MeshPart& p) { AppendEngineBody(p, c); }; };
    auto nozzle = [](EngineCorner c) { return [c](MeshPart& p) { AppendNozzle(p, c); }; };
    auto ring = [](EngineCorner c) { return [c](MeshPart& p) { AppendIntakeRing(p, c); }; };
    auto spinner = [](EngineCorner c) { return [c](MeshPart& p) { AppendSpinner(p, c); }; };
    auto cannon = [](EngineCorner c) { return [c](MeshPart& p) { AppendWingtipCannon(p, c); }; };
    return {
        {"stray quad", 0, 2, 0, nullptr},
        {"console", 2, 8, 0, nullptr},
        {"strut right front", 10, 24, 0, nullptr},
        {"strut right rear", 34, 24, 0, nullptr},
        {"strut left rear", 58, 24, 0, nullptr},
        {"strut left front", 82, 24, 0, nullptr},
        {"body lower right", 106, 252, 6, body(lowerRight)},
        {"body upper left", 358, 252, 6, body(upperLeft)},
        {"nozzle lower right", 610, 540, 0, nozzle(lowerRight)},
        {"nozzle upper left", 1150, 540, 0, nozzle(upperLeft)},
        {"intake ring lower right", 1690, 638, 0, ring(lowerRight)},
        {"intake ring upper left", 2328, 638, 0, ring(upperLeft)},
        {"spinner lower right", 2966, 144, 0, spinner(lowerRight)},
        {"spinner upper left", 3110, 144, 0, spinner(upperLeft)},
        {"cannon lower right", 3254, 1020, 32, cannon(lowerRight)},
        {"cannon upper left", 4274, 1020, 32, cannon(upperLeft)},
        {"body upper right", 5294, 252, 6, body(upperRight)},
        {"body lower left", 5546, 252, 6, body(lowerLeft)},
        {"nozzle lower left", 5798, 540, 0, nozzle(lowerLeft)},
        {"nozzle upper right", 6338, 540, 0, nozzle(upperRight)},
        {"intake ring upper right", 6878, 638, 0, ring(upperRight)},
        {"intake ring lower left", 7516, 638, 0, ring(lowerLeft)},
        {"spinner lower left", 8154, 144, 0, spinner(lowerLeft)},
        {"spinner upper right", 8298, 144, 0, spinner(upperRight)},
        {"cannon upper right", 8442, 1020, 32, cannon(upperRight)},
        {"cannon lower left", 9462, 1020, 32, cannon(lowerLeft)},
    };
}

// Each piece sits at its place in the part, is smoothed over itself alone and
// holds its own share of the backward triangles.
TEST(KorvanEngines, PiecesComeInOrderEachSmoothedAlone) {
    const MeshPart& part = EnginesPart();
    size_t next = 0;
    for (const PieceRow& row : PieceTable()) {
        EXPECT_EQ(row.first, next) << row.name;
        next = row.first + row.count;
        MeshPart slice = Slice(part, row.first, row.count);
        ExpectRulesHold(slice, row.count, row.clockwise, 0.4, row.name);
        if (!row.build)
            continue;
        MeshPart alone = EmptyPart();
        row.build(alone);
        ASSERT_EQ(alone.vertices.size(), slice.vertices.size()) << row.name;
        for (size_t k = 0; k < alone.vertices.size(); ++k) {
            const MeshVertex& a = alone.vertices[k];
            const MeshVertex& b = slice.vertices[k];
            bool same = true;
            for (int i = 0; i < 3; ++i)
                same = same && a.position[i] == b.position[i] && a.normal[i] == b.normal[i];
            if (!same) {
                ADD_FAILURE() << row.name << ": vertex " << k << " differs";
                break;
            }
        }
    }
    EXPECT_EQ(next, 10482u);
}

TEST(KorvanEngines, FirstAndLastTrianglesAndExtent) {
    const MeshPart& part = EnginesPart();
    const MeshVertex* first = &part.vertices[0];
    const double quad[3][3] = {
        {0.1489, 28.8341, 22.1354}, {20.1489, 28.8341, 17.1354}, {-24.8511, 28.8341, -2.86236}};
    const double quadST[3][2] = {{29.3341, -22.6354}, {29.3341, -17.6354}, {29.3341, 2.36236}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(first[c].position[0], (float)quad[c][0]);
        EXPECT_EQ(first[c].position[1], (float)quad[c][1]);
        EXPECT_EQ(first[c].position[2], (float)quad[c][2]);
        EXPECT_EQ(first[c].texCoord[0], (float)quadST[c][0]);
        EXPECT_EQ(first[c].texCoord[1], (float)quadST[c][1]);
        EXPECT_EQ(first[c].normal[0], 0.0f);
        EXPECT_EQ(first[c].normal[1], 1.0f);
        EXPECT_EQ(first[c].normal[2], 0.0f);
    }
    // The lower left cannon's last rear-face triangle (r13 c0 r0).
    const MeshVertex* last = &part.vertices[10481 * 3];
    ExpectPosition(last[0], 228.573, 67.4145, 51.9203, positionTolerance, "last r13");
    ExpectPosition(last[1], 228.149, 67.4145, 55.7443, positionTolerance, "last c0");
    ExpectPosition(last[2], 224.399, 67.4145, 55.7442, positionTolerance, "last r0");
    EXPECT_EQ(last[0].position[1], 67.4145f);

    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    float lowS = 1e9f, highS = -1e9f;
    for (const MeshVertex& v : part.vertices) {
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v.position[i]);
            high[i] = std::max(high[i], v.position[i]);
        }
        lowS = std::min(lowS, v.texCoord[0]);
        highS = std::max(highS, v.texCoord[0]);
    }
    const double expectedLow[3] = {-234.613, 4.1062, -62.1274};
    const double expectedHigh[3] = {234.475, 357.415, 62.035};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], expectedLow[i], positionTolerance) << "axis " << i;
        EXPECT_NEAR(high[i], expectedHigh[i], positionTolerance) << "axis " << i;
    }
    EXPECT_EQ(high[1], 357.415f); // the needle's flat tip
    EXPECT_NEAR(lowS, 4.6062, 0.001);
    EXPECT_NEAR(highS, 357.915, 0.001);
}

TEST(KorvanEngines, SmallPiecesCarryTheirBlendedNormals) {
    const MeshPart& part = EnginesPart();
    // Console vertex 0 is the first corner of triangle 2.
    ExpectNormal(part.vertices[2 * 3], -0.484964, -0.766346, -0.421337, 0.25, "console 0");
    // No console corner keeps a bare face normal.
    for (size_t t = 2; t < 10; ++t) {
        const MeshVertex* v = &part.vertices[t * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
        for (int c = 0; c < 3; ++c)
            EXPECT_GT(AngleDegrees(v[c].normal, face), 1.0) << "console triangle " << t;
    }
    // Each strut: vertex 0 opens its first triangle; the end centres 12 and 13
    // are the third corners of its triangles 12 and 18.
    for (size_t strut = 0; strut < 4; ++strut) {
        size_t base = 10 + strut * 24;
        EXPECT_EQ(part.vertices[(base + 12) * 3 + 2].position[2], 20.8289f);
        EXPECT_EQ(part.vertices[(base + 18) * 3 + 2].position[2], -18.8919f);
        EXPECT_EQ(part.vertices[(base + 12) * 3 + 2].normal[2], 1.0f) << "strut " << strut;
        EXPECT_EQ(part.vertices[(base + 18) * 3 + 2].normal[2], -1.0f) << "strut " << strut;
    }
    // Vertex 0 blends an end with two sides; the four posts are one shape moved.
    for (size_t strut = 0; strut < 4; ++strut)
        ExpectNormal(part.vertices[(10 + strut * 24) * 3], 0.186574, 0.756183, 0.627198, 0.25,
                     "strut " + std::to_string(strut) + " vertex 0");
}

TEST(KorvanEngines, TurnedPiecesHoldTheirColumns) {
    struct Row {
        const char* name;
        std::function<void(MeshPart&, std::vector<size_t>*)> build;
        std::vector<size_t> perColumn;
        size_t total;
    };
    const Row rows[] = {
        {"engine body",
         [](MeshPart& p, std::vector<size_t>* s) { AppendEngineBody(p, lowerRight, s); },
         {13, 13, 13, 14, 13, 14, 15, 14, 13, 15, 13, 14, 15, 14, 13, 15, 14, 17},
         252},
        {"nozzle",
         [](MeshPart& p, std::vector<size_t>* s) { AppendNozzle(p, upperRight, s); },
         {30, 29, 30, 30, 30, 30, 31, 29, 30, 30, 30, 30, 31, 29, 30, 30, 30, 31},
         540},
        {"cannon",
         [](MeshPart& p, std::vector<size_t>* s) { AppendWingtipCannon(p, lowerLeft, s); },
         {57, 56, 51, 59, 58, 57, 59, 56, 51, 59, 58, 57, 59, 56, 51, 59, 58, 59},
         1020},
    };
    for (const Row& row : rows) {
        MeshPart part = EmptyPart();
        std::vector<size_t> starts;
        row.build(part, &starts);
        ASSERT_EQ(starts.size(), 18u) << row.name;
        ASSERT_EQ(TriangleCount(part), row.total) << row.name;
        starts.push_back(row.total);
        for (int m = 0; m < 18; ++m)
            EXPECT_EQ(starts[m + 1] - starts[m], row.perColumn[m]) << row.name << " column " << m;
    }
}

// The backward triangles sit exactly where the sweep closes rings onto the
// core and the needle.
TEST(KorvanEngines, BackwardTrianglesSitInTheListedPlaces) {
    for (EngineCorner corner : {lowerRight, upperLeft, upperRight, lowerLeft}) {
        MeshPart body = EmptyPart();
        std::vector<size_t> s;
        AppendEngineBody(body, corner, &s);
        // Ten quad triangles open every column; then the rear face.
        std::set<size_t> expected = {s[1] + 10,  s[4] + 10,  s[7] + 11,
                                     s[10] + 10, s[13] + 11, s[16] + 11};
        EXPECT_EQ(ClockwiseTriangles(body), expected) << "body " << corner;

        MeshPart cannon = EmptyPart();
        AppendWingtipCannon(cannon, corner, &s);
        s.push_back(TriangleCount(cannon));
        expected = {s[0] + 1,
                    // Tip face.
                    s[4] + 3, s[7] + 2, s[7] + 3, s[10] + 3, s[13] + 2, s[13] + 3, s[16] + 3,
                    // Rear face, at the ends of their columns.
                    s[2] - 1, s[5] - 1, s[8] - 2, s[11] - 1, s[14] - 2, s[17] - 1};
        // Segments 3, 7 and 8 after the core tube and the tip's two.
        for (int m : {1, 4, 7, 10, 13, 16})
            for (size_t offset : {7, 14, 17})
                expected.insert(s[m] + offset);
        EXPECT_EQ(expected.size(), 32u);
        EXPECT_EQ(ClockwiseTriangles(cannon), expected) << "cannon " << corner;
    }
}

// Where a nozzle's six backward front triangles meet their one forward
// neighbour at the core, each corner keeps its own face normal.
TEST(KorvanEngines, NozzleFrontFaceKeepsFaceNormalsWhereTheyCancel) {
    MeshPart nozzle = EmptyPart();
    std::vector<size_t> s;
    AppendNozzle(nozzle, lowerLeft, &s);
    size_t down = 0, up = 0;
    for (const MeshVertex& v : nozzle.vertices) {
        if (v.position[1] != 76.2957f || v.normal[0] != 0 || v.normal[2] != 0)
            continue;
        down += v.normal[1] == -1.0f;
        up += v.normal[1] == 1.0f;
    }
    EXPECT_EQ(down, 12u);
    EXPECT_GT(up, 12u);
    // The backward ones are the lone front triangle of columns 1, 7 and 13 and
    // the first of columns 4, 10 and 16.
    for (int m : {1, 4, 7, 10, 13, 16}) {
        const MeshVertex* v = &nozzle.vertices[s[m] * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
        EXPECT_EQ(face[1], -1.0) << "column " << m;
        EXPECT_EQ(v[0].normal[1], -1.0f) << "column " << m;
        EXPECT_EQ(v[2].normal[1], -1.0f) << "column " << m;
    }
}

// Offsets of one copy's positions from its axis, in x and z.
std::vector<double> Offsets(const MeshPart& part, PieceCentre centre) {
    std::vector<double> offsets;
    for (const MeshVertex& v : part.vertices) {
        offsets.push_back(v.position[0] - centre.x);
        offsets.push_back(v.position[2] - centre.z);
    }
    return offsets;
}

double LargestDifference(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size())
        return 1e9;
    double largest = 0;
    for (size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::fabs(a[i] - b[i]));
    return largest;
}

TEST(KorvanEngines, CopiesAreTheSamePieceMoved) {
    struct Row {
        const char* name;
        std::function<void(MeshPart&, EngineCorner)> build;
        PieceCentre (*centre)(EngineCorner);
        bool widerUpperRight;
    };
    const Row rows[] = {
        {"body", [](MeshPart& p, EngineCorner c) { AppendEngineBody(p, c); }, EngineBodyCentre,
         true},
        {"nozzle", [](MeshPart& p, EngineCorner c) { AppendNozzle(p, c); }, NozzleCentre, true},
        {"cannon", [](MeshPart& p, EngineCorner c) { AppendWingtipCannon(p, c); }, CannonCentre,
         false},
        {"spinner", AppendSpinner, SpinnerCentre, false},
    };
    for (const Row& row : rows) {
        MeshPart model = EmptyPart();
        row.build(model, lowerRight);
        std::vector<double> expected = Offsets(model, row.centre(lowerRight));
        for (EngineCorner corner : {upperLeft, upperRight, lowerLeft}) {
            MeshPart copy = EmptyPart();
            row.build(copy, corner);
            std::vector<double> offsets = Offsets(copy, row.centre(corner));
            if (row.widerUpperRight && corner == upperRight)
                for (double& o : offsets)
                    o /= 1.002;
            EXPECT_LE(LargestDifference(offsets, expected), positionTolerance)
                << row.name << " " << corner;
            for (size_t k = 0; k < model.vertices.size() && k < copy.vertices.size(); ++k)
                ASSERT_EQ(model.vertices[k].position[1], copy.vertices[k].position[1]);
        }
    }
}

TEST(KorvanEngines, IntakeRingsAreMirroredOrTurnedCopies) {
    MeshPart model = EmptyPart();
    AppendIntakeRing(model, lowerRight);
    std::vector<double> base = Offsets(model, IntakeRingCentre(lowerRight));
    const double c10 = std::cos(10 * M_PI / 180), s10 = std::sin(10 * M_PI / 180);
    const double c20 = std::cos(20 * M_PI / 180), s20 = std::sin(20 * M_PI / 180);
    struct Row {
        EngineCorner corner;
        bool mirrored;
        std::function<void(double, double, double&, double&)> map;
    };
    const Row rows[] = {
        // Reflected across the line through the centre at -10 degrees.
        {upperLeft, true,
         [&](double x, double z, double& mx, double& mz) {
             double along = x * c10 - z * s10;
             mx = 2 * along * c10 - x;
             mz = -2 * along * s10 - z;
         }},
        {upperRight, true,
         [](double x, double z, double& mx, double& mz) {
             mx = 1.002 * x;
             mz = -1.002 * z;
         }},
        {lowerLeft, false,
         [&](double x, double z, double& mx, double& mz) {
             mx = x * c20 - z * s20;
             mz = x * s20 + z * c20;
         }},
    };
    for (const Row& row : rows) {
        MeshPart copy = EmptyPart();
        AppendIntakeRing(copy, row.corner);
        ASSERT_EQ(TriangleCount(copy), 638u);
        std::vector<double> offsets = Offsets(copy, IntakeRingCentre(row.corner));
        std::vector<double> expected(base.size());
        for (size_t t = 0; t < 638; ++t)
            for (int c = 0; c < 3; ++c) {
                // A mirror image runs its corners the other way round.
                size_t from = t * 3 + (row.mirrored ? 2 - c : c);
                size_t to = t * 3 + c;
                row.map(base[from * 2], base[from * 2 + 1], expected[to * 2], expected[to * 2 + 1]);
                EXPECT_EQ(copy.vertices[to].position[1], model.vertices[from].position[1]);
            }
        EXPECT_LE(LargestDifference(offsets, expected), positionTolerance) << row.corner;
    }
}

TEST(KorvanEngines, IntakeRingFacesAndSpinnerEnds) {
    MeshPart ring = EmptyPart();
    AppendIntakeRing(ring, lowerRight);
    PieceCentre centre = IntakeRingCentre(lowerRight);
    auto distance = [&](const MeshVertex& v) {
        return std::hypot(v.position[0] - centre.x, v.position[2] - centre.z);
    };
    // The face list starts (p6 p5 o10) and ends (q1 q0 o9); the front face
    // runs it in the same order with each triangle turned over.
    const double rearFirst[3] = {std::hypot(1.5657, -2.2263), std::hypot(20.3531, -2.2264),
                                 24.1497};
    const double rearLast[3] = {std::hypot(-19.6965, -7.1551), std::hypot(-20.3531, -2.2264),
                                24.1518};
    const MeshVertex* rear = &ring.vertices[0];
    const MeshVertex* rearEnd = &ring.vertices[48 * 3];
    const MeshVertex* front = &ring.vertices[589 * 3];
    const MeshVertex* frontEnd = &ring.vertices[637 * 3];
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(rear[c].position[1], 148.102f);
        EXPECT_EQ(front[c].position[1], 158.102f);
        EXPECT_EQ(frontEnd[c].position[1], 158.102f);
        EXPECT_NEAR(distance(rear[c]), rearFirst[c], positionTolerance);
        EXPECT_NEAR(distance(rearEnd[c]), rearLast[c], positionTolerance);
        EXPECT_NEAR(distance(front[2 - c]), rearFirst[c], positionTolerance);
        EXPECT_NEAR(distance(frontEnd[2 - c]), rearLast[c], positionTolerance);
    }
    // The walls of band 0 start at o0, on the ring's +u axis at -10 degrees.
    const MeshVertex& o0 = ring.vertices[49 * 3];
    EXPECT_NEAR(std::atan2(o0.position[2] - centre.z, o0.position[0] - centre.x) * 180 / M_PI, -10,
                0.01);

    MeshPart spinner = EmptyPart();
    AppendSpinner(spinner, upperLeft);
    PieceCentre axis = SpinnerCentre(upperLeft);
    auto angle = [&](const MeshVertex& v) {
        double a = std::atan2(v.position[2] - axis.z, v.position[0] - axis.x) * 180 / M_PI;
        return a > 0 ? a - 360 : a;
    };
    const MeshVertex* s = &spinner.vertices[0];
    EXPECT_EQ(s[0].position[1], 148.057f);
    EXPECT_EQ(s[1].position[1], 155.848f);
    EXPECT_NEAR(angle(s[0]), -90, 0.01);
    EXPECT_NEAR(angle(s[1]), -112.5, 0.01);
    EXPECT_NEAR(angle(s[2]), -90, 0.01);
    const MeshVertex* apex = &spinner.vertices[143 * 3];
    EXPECT_EQ(apex[0].position[1], 163.726f);
    EXPECT_NEAR(angle(apex[1]), -67.5, 0.01);
    EXPECT_NEAR(angle(apex[2]), -90, 0.01);
}

TEST(KorvanEngines, SectionHasItsUnevenShape) {
    // The core cluster: 15 distinct points, 0/9, 3/12 and 6/15 together.
    double core[18][2];
    for (int m = 0; m < 18; ++m)
        SectionOffset(0, 1, m, core[m]);
    std::set<std::pair<long, long>> distinct;
    for (int m = 0; m < 18; ++m) {
        distinct.insert({std::lround(core[m][0] * 1e6), std::lround(core[m][1] * 1e6)});
        EXPECT_LE(std::hypot(core[m][0], core[m][1]), 0.3202 + 1e-4);
        int n = (m + 1) % 18;
        EXPECT_GT(std::hypot(core[m][0] - core[n][0], core[m][1] - core[n][1]), 0.01);
    }
    EXPECT_EQ(distinct.size(), 15u);
    for (int m : {0, 3, 6}) {
        EXPECT_NEAR(core[m][0], core[m + 9][0], 1e-12);
        EXPECT_NEAR(core[m][1], core[m + 9][1], 1e-12);
    }
    EXPECT_NEAR(core[0][0], -0.0465, 1e-12);
    EXPECT_NEAR(std::hypot(core[1][0], core[1][1]), 0.3202, 1e-4);

    // A large ring: three columns inside, three outside the radius.
    for (int m = 0; m < 18; m += 3) {
        double p[2];
        SectionOffset(20, 1, m, p);
        EXPECT_NEAR(std::hypot(p[0], p[1]), m % 6 ? 20 - 0.0465 : 20 + 0.0465, 1e-9) << m;
    }
    // The needle is out of angular order: column 1 before column 2.
    const double needle[3] = {0.6622, 0.7509, 0.6584};
    double p[3][2];
    for (int m = 0; m < 3; ++m) {
        SectionOffset(0.625, 0.8, m, p[m]);
        EXPECT_NEAR(std::hypot(p[m][0], p[m][1]), needle[m], 1e-4);
    }
    EXPECT_NEAR(std::atan2(p[1][1], p[1][0]) * 180 / M_PI, 140.62, 0.01);
    EXPECT_NEAR(std::atan2(p[2][1], p[2][0]) * 180 / M_PI, 148.60, 0.01);
}

TEST(KorvanIntakes, CockpitWellAndDiscs) {
    const MeshPart& part = IntakesPart();
    ExpectPosition(part.vertices[0], 23.2143, 185, -44.2889, 0, "well 0");
    ExpectPosition(part.vertices[1], -23.2143, 185, -44.2889, 0, "well 1");
    ExpectPosition(part.vertices[2], -20.273, 209.706, -23.6992, 0, "well 2");
    // Stored normals of the well's vertices, each at a corner holding it.
    struct Row {
        size_t corner;
        double n[3];
    };
    const Row normals[] = {
        {0, {0, 0.6402, -0.768208}},     {1, {0, 0.6402, -0.768208}},
        {2, {0, 0.632649, -0.774439}},   {5, {0, 0.625036, -0.780596}},
        {8, {0, 0.417214, -0.908808}},   {11, {0, 0.179972, -0.983672}},
        {14, {0, -0.367131, -0.930169}}, {17, {0, -0.673599, -0.739097}},
        {20, {0, -0.872814, -0.488052}}, {23, {0, -0.872814, -0.488052}},
    };
    for (const Row& row : normals)
        ExpectNormal(part.vertices[row.corner], row.n[0], row.n[1], row.n[2], 0.02,
                     "well corner " + std::to_string(row.corner));

    const EngineCorner order[4] = {lowerRight, upperLeft, upperRight, lowerLeft};
    for (int d = 0; d < 4; ++d) {
        size_t first = 8 + d * 36;
        PieceCentre axis = EngineBodyCentre(order[d]);
        double scale = EngineScale(order[d]);
        for (size_t t = first; t < first + 36; ++t) {
            const MeshVertex* v = &part.vertices[t * 3];
            size_t k = t - first;
            bool backward = k == 2 || k == 7 || k == 14 || k == 19 || k == 26 || k == 31;
            for (int c = 0; c < 3; ++c) {
                EXPECT_EQ(v[c].position[1], 148.549f);
                EXPECT_EQ(v[c].normal[0], 0.0f);
                EXPECT_EQ(v[c].normal[1], backward ? -1.0f : 1.0f) << "disc " << d << " " << k;
                EXPECT_EQ(v[c].normal[2], 0.0f);
            }
        }
        // (c0 r1 c1): the core point toward -x, the rim, the core point 0.3202 out.
        const MeshVertex* v = &part.vertices[first * 3];
        ExpectPosition(v[0], axis.x - 0.0465 * scale, 148.549, axis.z, positionTolerance, "c0");
        EXPECT_NEAR(std::hypot(v[1].position[0] - axis.x, v[1].position[2] - axis.z),
                    std::hypot(21.9188 + 0.1076, 0.3015) * scale, positionTolerance);
        EXPECT_NEAR(std::hypot(v[2].position[0] - axis.x, v[2].position[2] - axis.z),
                    0.3202 * scale, positionTolerance);
    }
}

TEST(KorvanEngines, DrawSendsTheBuiltParts) {
    fakegl::Reset();
    fakegl::SetRecording(false);
    DrawKorvanEnginesAndCannons();
    EXPECT_EQ(fakegl::Count("glBegin"), 10482u);
    EXPECT_EQ(fakegl::Count("glVertex3f"), 31446u);
    EXPECT_EQ(fakegl::Count("glTexCoord2f"), 31446u);
    EXPECT_EQ(fakegl::GetState().color[0], 0.4f);

    fakegl::Reset();
    DrawKorvanIntakesAndCockpitWell();
    EXPECT_EQ(fakegl::Count("glBegin"), 152u);
    std::vector<fakegl::Call> vertices = fakegl::Find("glVertex3f");
    ASSERT_EQ(vertices.size(), 456u);
    EXPECT_EQ(vertices[0].args, (std::vector<double>{23.2143f, 185, -44.2889f}));
    EXPECT_EQ(fakegl::GetState().color[0], 0.1f);
    EXPECT_TRUE(fakegl::Problems().empty());
}

} // namespace
