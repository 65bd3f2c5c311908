/*
 * Checks the cockpit interior mesh from BuildDromidCockpitInterior: a slab between rearZ and
 * frontZ whose outline is a 240-degree arc closed by two notch corners, with three recesses sunk
 * from the rear face to floors at floorZ. Interior builds the part once and every test reads that
 * same copy, indexing triangles from 0 through Triangle. The surfaces table fixes the stored order
 * of triangle runs, and the tests check its material and smoothing groups, closure and volume,
 * per-surface normals and depths, reference corners, the arc wall's normal lean, and the recess
 * floors as glyphs of whole grid cells.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "models/dromid/dromid.h"
#include "tests/dromid_checks.h"
#include "tests/meshcheck.h"

namespace {

using namespace dromid_checks;

// A function-local static, so the build runs on the first call only and no test may change the
// part.
const MeshPart& Interior() {
    static const MeshPart interior = BuildDromidCockpitInterior();
    return interior;
}

// t counts from 0 and must stay below the part's 200 triangles.
const MeshVertex* Triangle(size_t t) {
    return &Interior().vertices[t * 3];
}

// floorZ lies between the other two, so each recess is 3.1324 deep, measured from the rear face
// toward the front.
constexpr double frontZ = 45.0595, rearZ = 33.7949, floorZ = 36.9273;

// The outline corners: A(0) to A(16) on the arc, then L and R.
std::vector<std::array<double, 2>> Outline() {
    std::vector<std::array<double, 2>> corners;
    for (int k = 0; k <= 16; ++k) {
        // The angle falls by 15 degrees per corner from 30 (k = 0) to -210 (k = 16, that is 150),
        // so the arc runs clockwise through -90 and leaves the top open between 150 and 30
        // degrees.
        double a = (30 - 15 * k) * M_PI / 180;
        corners.push_back({36.1744 * std::cos(a), 36.1744 * std::sin(a)});
    }
    // L and R close that opening inside the circle, at x of -15.5033 and 15.5033.
    corners.push_back({-15.5033, -7.75142});
    corners.push_back({15.5033, -7.75142});
    return corners;
}

double OutlineArea() {
    std::vector<std::array<double, 2>> c = Outline();
    // The shoelace sum; the outline runs clockwise, so the sum is negative and fabs takes its
    // size.
    double area = 0;
    for (size_t k = 0; k < c.size(); ++k) {
        const auto& a = c[k];
        // The modulo closes the polygon from R back to A(0).
        const auto& b = c[(k + 1) % c.size()];
        area += (a[0] * b[1] - b[0] * a[1]) / 2;
    }
    return std::fabs(area);
}

// The surfaces in stored order.
struct Surface {
    const char* name;
    size_t first, count;
    Vec normal; // all zero: not flat
};
// The runs are contiguous and together cover triangles 0 to 199 exactly once: 17, 32, 2, 2, 2, 53,
// 6, 10, 10, 64 and 2.
const Surface surfaces[] = {
    {"front face", 0, 17, {0, 0, 1}},
    {"arc wall", 17, 32, {0, 0, 0}},
    {"notch face A(16)-L", 49, 2, {0.852779, 0.522272, 0}},
    {"notch face L-R", 51, 2, {0, 1, 0}},
    {"notch face R-A(0)", 53, 2, {-0.852779, 0.522272, 0}},
    {"rear face", 55, 53, {0, 0, -1}},
    {"floor of block 3", 108, 6, {0, 0, -1}},
    {"floor of block 2", 114, 10, {0, 0, -1}},
    {"floor of block 1", 124, 10, {0, 0, -1}},
    {"recess walls", 134, 64, {0, 0, 0}},
    {"rear face, last two", 198, 2, {0, 0, -1}},
};

TEST(DromidCockpitInterior, MaterialAndMeshRules) {
    const MeshPart& part = Interior();
    ExpectDetailMaterial(part, 64.0f, 1.0f, 1.0f, 1.0f);

    // One smoothing group per surface, the recess walls one per direction.
    MeshCheck check;
    check.triangles = 200;
    // Every entry is overwritten, since the table covers all 200 triangles.
    check.groups.assign(200, -1);
    for (size_t s = 0; s < std::size(surfaces); ++s)
        for (size_t t = surfaces[s].first; t < surfaces[s].first + surfaces[s].count; ++t)
            check.groups[t] = (int)s;
    for (size_t t = 134; t < 198; ++t) {
        Vec f = Face(Triangle(t));
        // Recess walls are regrouped by the dominant axis of their face: 100 for -x, 101 for +x,
        // 102 for -y, 103 for +y. For a face of (-2, 0.1, 0), |x| wins and x > 0 is false, giving
        // 100. Starting at 100 keeps these apart from the surface indices 0 to 10.
        check.groups[t] = 100 + (std::fabs(f[0]) > std::fabs(f[1]) ? (f[0] > 0) : 2 + (f[1] > 0));
    }
    for (const std::string& fault : CheckMeshPart(part, check))
        ADD_FAILURE() << fault;
}

TEST(DromidCockpitInterior, ClosedSolidOfTheOutline) {
    Topology topology = MeshTopology(Interior(), 0, 200);
    // With every edge paired, 600 edge uses give 300 edges, and 102 - 300 + 200 = 2 fits one
    // closed surface without handles.
    EXPECT_EQ(topology.positions, 102u);
    EXPECT_EQ(topology.edges, 300u);
    EXPECT_EQ(topology.unpaired, 0u);

    // The front face covers the outline once; the rear face and the floors
    // together cover it once more from behind.
    double front = 0, back = 0, floors = 0;
    for (size_t t = 0; t < 200; ++t) {
        Vec f = Face(Triangle(t));
        // Half of Face's z is summed as the triangle's area projected on xy; wall triangles, with
        // no z, fall through and add nothing.
        if (t < 17)
            front += f[2] / 2;
        else if (f[2] < 0 && Triangle(t)[0].position[2] == (float)floorZ)
            floors -= f[2] / 2;
        else if (f[2] < 0)
            back -= f[2] / 2;
    }
    EXPECT_NEAR(front, OutlineArea(), 0.01);
    EXPECT_NEAR(back + floors, OutlineArea(), 0.01);
    // So the volume is the slab's less the recesses', and it faces outward.
    double volume = OutlineArea() * (frontZ - rearZ) - floors * (floorZ - rearZ);
    EXPECT_NEAR(SignedVolume(Interior(), 0, 200), volume, 0.5);
}

TEST(DromidCockpitInterior, SurfacesInStoredOrder) {
    for (const Surface& s : surfaces) {
        SCOPED_TRACE(s.name);
        for (size_t t = s.first; t < s.first + s.count; ++t)
            for (int c = 0; c < 3; ++c) {
                const MeshVertex& v = Triangle(t)[c];
                // An all-zero table normal marks the curved arc wall and the recess walls, which
                // skip this check.
                if (s.normal != Vec{0, 0, 0}) {
                    EXPECT_LE(Distance(v.normal, s.normal), 4e-6) << t;
                }
                float z = v.position[2];
                if (s.normal == Vec{0, 0, 1}) {
                    EXPECT_EQ(z, (float)frontZ) << t;
                }
                if (s.normal == Vec{0, 0, -1}) {
                    // The -z runs starting from 108 to 133 are the floors; the other -z runs sit
                    // on the rear face.
                    bool floor = s.first >= 108 && s.first < 134;
                    EXPECT_EQ(z, floor ? (float)floorZ : (float)rearZ) << t;
                }
            }
    }
    // Floors block by block, block 3 first: blocks lie between the grid
    // columns c0-c3, c4-c7 and c8-c11.
    const double blockLeft[3] = {7.32374, -3.94117, -15.2061};
    // b = 0 reads triangles 108 to 113 (block 3), b = 1 reads 114 to 123 (block 2), b = 2 reads
    // 124 to 133 (block 1), matching blockLeft's order.
    for (int b = 0; b < 3; ++b)
        for (size_t t = b == 0 ? 108 : 104 + 10 * b; t < (b == 0 ? 114u : 114u + 10 * b); ++t)
            for (int c = 0; c < 3; ++c) {
                double x = Triangle(t)[c].position[0];
                EXPECT_GE(x, blockLeft[b] - 1e-4) << t;
                // Each block spans three grid cells of 2.81623, from its left column to 8.44869
                // beyond it.
                EXPECT_LE(x, blockLeft[b] + 3 * 2.81623 + 1e-3) << t;
            }
    // The recess walls: axis-aligned, between the rear face and the floors.
    for (size_t t = 134; t < 198; ++t)
        for (int c = 0; c < 3; ++c) {
            const float* n = Triangle(t)[c].normal;
            EXPECT_EQ(std::fabs(n[0]) + std::fabs(n[1]), 1.0f) << t;
            EXPECT_EQ(n[2], 0.0f) << t;
        }
}

TEST(DromidCockpitInterior, ReferenceCornersAndNormals) {
    // The first triangle, (A(1), A(0), R) on the front face. The reference A(1)
    // and A(0) lie 2.6e-4 and 3e-4 off the circle of radius 36.1744.
    const Vec first[3] = {
        {34.9418, 9.36288, 45.0595}, {31.328, 18.0875, 45.0595}, {15.5033, -7.75142, 45.0595}};
    for (int c = 0; c < 3; ++c) {
        // The 0.001 tolerance absorbs the reference corners' offsets from the circle.
        EXPECT_LE(Distance(Triangle(0)[c].position, first[c]), 0.001) << c;
        EXPECT_EQ(ToVec(Triangle(0)[c].normal), (Vec{0, 0, 1})) << c;
    }
    // The first arc-wall triangle (A(0), A(1), A(1)'), and the corner A(2)
    // at 0 degrees, front and rear.
    const Vec arc[3] = {{0.92388, 0.382683, 0}, {0.976344, 0.216222, 0}, {0.95365, 0.300918, 0}};
    for (int c = 0; c < 3; ++c)
        EXPECT_LT(Angle(ToVec(Triangle(17)[c].normal), arc[c]), 0.07) << c;
    // Quad 1 is (A(1), A(2), A(2)'), (A(1), A(2)', A(1)').
    EXPECT_LT(Angle(ToVec(Triangle(19)[1].normal), {0.999038, -0.0438422, 0}), 0.07);
    EXPECT_LT(Angle(ToVec(Triangle(19)[2].normal), {0.999038, 0.0438419, 0}), 0.07);
    // A(2) lies at 0 degrees, so its y is exactly zero.
    EXPECT_EQ(Triangle(19)[1].position[1], 0.0f);

    // Extents, and everything within 57.784 of the origin.
    float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
    double farthest = 0;
    for (const MeshVertex& v : Interior().vertices) {
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], v.position[i]);
            high[i] = std::max(high[i], v.position[i]);
        }
        // The squares are taken in double so that float rounding does not affect the 0.001 check.
        farthest = std::max(farthest, std::sqrt((double)v.position[0] * v.position[0] +
                                                (double)v.position[1] * v.position[1] +
                                                (double)v.position[2] * v.position[2]));
    }
    // The lowest y is the arc's point at -90 degrees (k = 8); the highest is 36.1744 times sin 30
    // at A(0) and A(16).
    const double expectLow[3] = {-36.1744, -36.1744, rearZ},
                 expectHigh[3] = {36.1744, 18.0875, frontZ};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(low[i], expectLow[i], 0.001) << i;
        EXPECT_NEAR(high[i], expectHigh[i], 0.001) << i;
    }
    // A rim corner on the front face: the square root of 36.1744 squared plus 45.0595 squared is
    // 57.784.
    EXPECT_NEAR(farthest, 57.784, 0.001);
}

TEST(DromidCockpitInterior, ArcWallLeansOffTheRadius) {
    for (size_t t = 17; t < 49; ++t)
        for (int c = 0; c < 3; ++c) {
            const MeshVertex& v = Triangle(t)[c];
            double corner = std::atan2(v.position[1], v.position[0]) * 180 / M_PI;
            double normal = std::atan2(v.normal[1], v.normal[0]) * 180 / M_PI;
            bool front = v.position[2] == (float)frontZ;
            // remainder wraps the difference into -180 to 180, so a corner near 150 degrees
            // compared with a normal near -200 degrees still gives a small lean.
            double lean = std::remainder(normal - corner, 360.0);
            double expect = front ? -2.513 : 2.513;
            // The arc's ends lie in one quad only: 7.5 degrees off.
            if (std::fabs(corner - 30) < 0.01)
                expect = -7.5;
            // Each end corner belongs to a single 15-degree quad, so its normal is that quad's
            // middle direction, half a step off.
            if (std::fabs(corner - 150) < 0.01)
                expect = 7.5;
            EXPECT_NEAR(lean, expect, 0.07) << t << " " << c;
            EXPECT_EQ(v.normal[2], 0.0f);
        }
    // Not mirror-symmetric: at A(1) the front normal points at 12.487
    // degrees, at A(15) at 162.487.
    EXPECT_NEAR(std::atan2(Triangle(17)[1].normal[1], Triangle(17)[1].normal[0]) * 180 / M_PI,
                12.487, 0.07);
    // A(15) lies at -195 degrees, or 165; 165 - 2.513 gives 162.487, where a mirror of A(1)'s
    // 12.487 would give 167.513.
    EXPECT_NEAR(std::atan2(Triangle(45)[1].normal[1], Triangle(45)[1].normal[0]) * 180 / M_PI,
                162.487, 0.07);
}

// Whether the xy point lies inside triangle t.
bool Covers(const MeshVertex* t, double x, double y) {
    // The bool result is added as 0 or 1 when hits are counted below.
    return MeetsZLine(t, x, y);
}

TEST(DromidCockpitInterior, RecessesAreGlyphsOfWholeCells) {
    // The columns are 2.81623 apart. Block b uses columns 4b to 4b+3, so each block holds three
    // cells and one cell separates it from the next. The rows run downward, five cells deep.
    const double gridX[12] = {-15.2061, -12.3898, -9.57362, -6.75739, -3.94117, -1.12494,
                              1.69129,  4.50752,  7.32374,  10.14,    12.956,   15.7724};
    const double gridY[6] = {-10.0149, -12.8312, -15.6474, -18.4636, -21.2799, -24.0961};
    // Floors and walls of blocks 1, 2, 3; rim corners 12, 12, 8.
    const size_t floorFirst[3] = {124, 114, 108}, floorCount[3] = {10, 10, 6};
    // These are the counts of distinct floor positions expected per block.
    const size_t rimCorners[3] = {12, 12, 8};
    std::vector<std::string> glyphs;
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b + 1);
        // Cells of the block that the floor covers, each wholly or not at all.
        std::vector<std::string> cells(5, std::string(3, '.'));
        double floorArea = 0, cellArea = 0;
        // Floors face -z, so the area is subtracted to come out positive.
        for (size_t t = floorFirst[b]; t < floorFirst[b] + floorCount[b]; ++t)
            floorArea -= Face(Triangle(t))[2] / 2;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                double x0 = gridX[4 * b + col], x1 = gridX[4 * b + col + 1];
                double y0 = gridY[row], y1 = gridY[row + 1];
                int covered = 0;
                for (double fx : {0.1, 0.5, 0.9})
                    for (double fy : {0.1, 0.5, 0.9})
                        for (size_t t = floorFirst[b]; t < floorFirst[b] + floorCount[b]; ++t)
                            covered +=
                                Covers(Triangle(t), x0 + fx * (x1 - x0), y0 + fy * (y1 - y0));
                // Nine samples at 10, 50 and 90 percent of the cell must all hit a floor or all
                // miss it; a mixed count means a floor edge crosses the cell.
                EXPECT_TRUE(covered == 0 || covered == 9) << row << " " << col;
                if (covered == 9) {
                    cells[row][col] = '#';
                    // gridY descends, so y0 - y1 is positive.
                    cellArea += (x1 - x0) * (y0 - y1);
                }
            }
        // Matching the areas catches floor pieces that lie outside the sampled cells.
        EXPECT_NEAR(floorArea, cellArea, 1e-3);
        std::set<std::array<float, 3>> corners;
        for (size_t t = floorFirst[b]; t < floorFirst[b] + floorCount[b]; ++t)
            for (int c = 0; c < 3; ++c) {
                const float* p = Triangle(t)[c].position;
                corners.insert({p[0], p[1], p[2]});
            }
        EXPECT_EQ(corners.size(), rimCorners[b]);

        // Reaches all four sides; strokes one cell wide.
        EXPECT_NE(cells[0].find('#'), std::string::npos);
        EXPECT_NE(cells[4].find('#'), std::string::npos);
        bool left = false, right = false;
        for (const std::string& row : cells) {
            left = left || row[0] == '#';
            right = right || row[2] == '#';
        }
        EXPECT_TRUE(left && right);
        // A full 2 by 2 square anywhere would make a stroke two cells wide.
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_FALSE(cells[row][col] == '#' && cells[row][col + 1] == '#' &&
                             cells[row + 1][col] == '#' && cells[row + 1][col + 1] == '#');
        // One piece, and no holes: the empty cells all reach the border.
        auto connected = [&cells](char what, bool fromBorder) {
            std::vector<std::string> seen(5, std::string(3, ' '));
            std::vector<std::array<int, 2>> stack;
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col) {
                    bool border = row == 0 || row == 4 || col == 0 || col == 2;
                    if (cells[row][col] == what && (fromBorder ? border : stack.empty()))
                        stack.push_back({row, col});
                }
            while (!stack.empty()) {
                auto [row, col] = stack.back();
                stack.pop_back();
                // Bounds and visits are checked on pop, so neighbours can be pushed without
                // checking them first.
                if (row < 0 || row > 4 || col < 0 || col > 2 || seen[row][col] == 'x' ||
                    cells[row][col] != what)
                    continue;
                seen[row][col] = 'x';
                for (auto step : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    stack.push_back({row + step[0], col + step[1]});
            }
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (cells[row][col] == what && seen[row][col] != 'x')
                        return false;
            return true;
        };
        EXPECT_TRUE(connected('#', false));
        EXPECT_TRUE(connected('.', true));
        std::string glyph;
        for (const std::string& row : cells)
            glyph += row + "\n";
        glyphs.push_back(glyph);
    }
    // glyphs[0] is block 1 and glyphs[1] is block 2; block 3, with fewer triangles and corners, is
    // not compared.
    EXPECT_EQ(glyphs[0], glyphs[1]);

    // Each recess wall faces into its recess: a step along its normal from
    // the middle of the wall lands on a floor.
    for (size_t t = 134; t < 198; ++t) {
        const MeshVertex* v = Triangle(t);
        double x = 0, y = 0;
        for (int c = 0; c < 3; ++c) {
            x += v[c].position[0] / 3;
            y += v[c].position[1] / 3;
        }
        // A step of 0.01 along corner 0's normal from the wall's centroid must land on one of the
        // floor triangles 108 to 133.
        x += v[0].normal[0] * 0.01;
        y += v[0].normal[1] * 0.01;
        bool onFloor = false;
        for (size_t f = 108; f < 134; ++f)
            onFloor = onFloor || Covers(Triangle(f), x, y);
        EXPECT_TRUE(onFloor) << t;
    }
}

} // namespace
