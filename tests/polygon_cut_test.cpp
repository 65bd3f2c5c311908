#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "models/dromid/polygon_cut.h"

namespace {

using namespace dromid;

double Area(const std::vector<PlanPoint>& polygon) {
    double sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PlanPoint& a = polygon[i];
        const PlanPoint& b = polygon[(i + 1) % polygon.size()];
        sum += a.u * b.v - a.v * b.u;
    }
    return sum / 2;
}

std::vector<PlanPoint> Outline(const std::vector<CutCorner>& piece) {
    std::vector<PlanPoint> outline;
    for (const CutCorner& c : piece)
        outline.push_back(c.at);
    return outline;
}

bool InsidePolygon(const PlanPoint& p, const std::vector<PlanPoint>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PlanPoint& a = polygon[i];
        const PlanPoint& b = polygon[j];
        if ((a.v > p.v) != (b.v > p.v) && p.u < a.u + (p.v - a.v) * (b.u - a.u) / (b.v - a.v))
            inside = !inside;
    }
    return inside;
}

const std::vector<PlanPoint> square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};

TEST(PolygonCut, RemaindersOfASquare) {
    struct Case {
        const char* what;
        std::vector<PlanRect> rects;
        std::vector<int> pieceCorners; // per piece, in the order traced
        double area;                   // of all pieces together
        int rectCorners;               // rectangle corners among the pieces' corners
    };
    const Case cases[] = {
        {"untouched", {{12, 0, 14, 10}}, {4}, 100, 0},
        {"covered", {{-1, -1, 11, 11}}, {}, 0, 0},
        {"slot right across", {{4, -1, 6, 11}}, {4, 4}, 80, 0},
        {"notch in one edge", {{4, -1, 6, 3}}, {8}, 94, 2},
        {"corner bitten off", {{8, 8, 12, 12}}, {6}, 96, 1},
        {"slot across and a notch", {{4, -1, 6, 11}, {7, 8, 9, 12}}, {4, 8}, 76, 2},
        {"two notches from opposite edges", {{2, -1, 3, 4}, {7, 6, 8, 11}}, {12}, 92, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<CutCorner>> pieces;
        ASSERT_TRUE(CutRectsFromFace(square, c.rects, pieces));
        ASSERT_EQ(pieces.size(), c.pieceCorners.size());
        double area = 0;
        int rectCorners = 0;
        for (size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ((int)pieces[i].size(), c.pieceCorners[i]) << i;
            double a = Area(Outline(pieces[i]));
            EXPECT_GT(a, 0) << i; // counter-clockwise
            area += a;
            for (const CutCorner& corner : pieces[i]) {
                rectCorners += corner.kind == cutRectCorner;
                // Every corner is what it says it is.
                if (corner.kind == cutFaceCorner) {
                    EXPECT_EQ(corner.at.u, square[corner.edge].u);
                    EXPECT_EQ(corner.at.v, square[corner.edge].v);
                } else {
                    const PlanRect& r = c.rects[corner.rect];
                    PlanPoint rc = RectCorner(r, corner.side);
                    if (corner.kind == cutRectCorner) {
                        EXPECT_EQ(corner.at.u, rc.u);
                        EXPECT_EQ(corner.at.v, rc.v);
                    } else if (corner.side % 2 == 0) {
                        EXPECT_EQ(corner.at.v, rc.v); // on the side's line
                    } else {
                        EXPECT_EQ(corner.at.u, rc.u);
                    }
                }
                // Never inside a rectangle.
                for (const PlanRect& r : c.rects)
                    EXPECT_FALSE(corner.at.u > r.uLo && corner.at.u < r.uHi &&
                                 corner.at.v > r.vLo && corner.at.v < r.vHi);
            }
        }
        EXPECT_NEAR(area, c.area, 1e-9);
        EXPECT_EQ(rectCorners, c.rectCorners);
    }
}

TEST(PolygonCut, PiecesStartAtTheFirstFaceCornerTheyKeep) {
    // A fan triangle (rim, apex, rim) crossed by a slot: a triangle at the
    // apex and a quadrilateral beyond, as on a domed cap.
    const std::vector<PlanPoint> fan = {{10, 2}, {0, 0}, {10, -2}};
    std::vector<std::vector<CutCorner>> pieces;
    ASSERT_TRUE(CutRectsFromFace(fan, {{4, -5, 7, 5}}, pieces));
    ASSERT_EQ(pieces.size(), 2u);
    ASSERT_EQ(pieces[0].size(), 4u);
    EXPECT_EQ(pieces[0][0].kind, cutFaceCorner);
    EXPECT_EQ(pieces[0][0].edge, 0);
    EXPECT_EQ(pieces[0][3].kind, cutFaceCorner);
    EXPECT_EQ(pieces[0][3].edge, 2);
    ASSERT_EQ(pieces[1].size(), 3u);
    EXPECT_EQ(pieces[1][0].kind, cutFaceCorner);
    EXPECT_EQ(pieces[1][0].edge, 1);
    // The apex piece's other corners are where the side u = 4 crosses the
    // two edges from the apex.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(pieces[1][i].kind, cutEdgeCrossing);
        EXPECT_EQ(pieces[1][i].side, 3);
        EXPECT_DOUBLE_EQ(pieces[1][i].at.u, 4);
        EXPECT_NEAR(std::fabs(pieces[1][i].at.v), 0.8, 1e-12);
    }

    // With the first corner cut away, the piece starts at the next one kept.
    ASSERT_TRUE(CutRectsFromFace(square, {{-1, -1, 3, 3}}, pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0][0].kind, cutFaceCorner);
    EXPECT_EQ(pieces[0][0].edge, 1);
}

TEST(PolygonCut, HoleIsRefused) {
    std::vector<std::vector<CutCorner>> pieces = {{}};
    EXPECT_FALSE(CutRectsFromFace(square, {{4, 4, 6, 6}}, pieces));
    EXPECT_TRUE(pieces.empty());
}

TEST(PolygonCut, OverlapMeansSharedArea) {
    const struct {
        PlanRect rect;
        bool overlaps;
    } cases[] = {
        {{4, 4, 6, 6}, true},       {{-5, -5, 1, 1}, true},   {{-5, -5, 20, 20}, true},
        {{10, 0, 12, 10}, false},   {{11, 0, 12, 10}, false}, {{-3, 10, 3, 12}, false},
        {{9.9, 9.9, 12, 12}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FaceOverlapsRect(square, c.rect), c.overlaps)
            << c.rect.uLo << " " << c.rect.vLo << " " << c.rect.uHi << " " << c.rect.vHi;
    // A triangle whose hypotenuse only passes the rectangle's corner.
    const std::vector<PlanPoint> triangle = {{0, 0}, {4, 0}, {0, 4}};
    EXPECT_FALSE(FaceOverlapsRect(triangle, {2.5, 2.5, 4, 4}));
    EXPECT_TRUE(FaceOverlapsRect(triangle, {1.5, 1.5, 4, 4}));
}

TEST(PolygonCut, TriangulatesBetweenItsOwnCorners) {
    auto turned = [](std::vector<PlanPoint> polygon, double angle = 0.3) {
        double c = std::cos(angle), s = std::sin(angle);
        for (PlanPoint& p : polygon)
            p = {c * p.u - s * p.v, s * p.u + c * p.v};
        return polygon;
    };
    // A notched square: its first corners do not all see each other.
    const std::vector<PlanPoint> notched = {{0, 0}, {4, 0},  {4, -1},  {6, -1},
                                            {6, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Case {
        std::string what;
        std::vector<PlanPoint> polygon;
    };
    std::vector<Case> cases = {
        {"convex pentagon", {{0, 0}, {3, 0}, {4, 2}, {2, 4}, {0, 3}}},
        {"notched square", notched},
        {"notched square, turned", turned(notched)},
        {"octagon with a notch",
         turned({{0, 0}, {5, 0}, {5, 1}, {4, 1}, {4, 3}, {5, 3}, {5, 6}, {0, 6}})},
    };
    // Corners 0, 2 and 3 on one line, turned so that rounding leaves them a
    // hair to either side of it: fanning from 0 would make a triangle of no area.
    for (int k = 1; k <= 12; ++k)
        cases.push_back({"three corners on a line, turned " + std::to_string(k),
                         turned({{0, 0}, {2, -1}, {1, 1}, {2, 2}, {0, 3}}, 0.37 * k)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<PlanPoint>& p = c.polygon;
        std::vector<std::array<int, 3>> triangles = TriangulatePolygon(p);
        ASSERT_EQ(triangles.size(), p.size() - 2);
        double area = 0;
        for (const auto& t : triangles) {
            for (int k : t)
                ASSERT_TRUE(k >= 0 && k < (int)p.size());
            std::vector<PlanPoint> tp = {p[t[0]], p[t[1]], p[t[2]]};
            double a = Area(tp);
            EXPECT_GT(a, 1e-6 * Area(p)); // counter-clockwise, no sliver
            area += a;
            PlanPoint middle = {(tp[0].u + tp[1].u + tp[2].u) / 3,
                                (tp[0].v + tp[1].v + tp[2].v) / 3};
            EXPECT_TRUE(InsidePolygon(middle, p));
        }
        EXPECT_NEAR(area, Area(p), 1e-9 * Area(p));
    }

    // A convex polygon fans from its first corner.
    std::vector<std::array<int, 3>> fan = TriangulatePolygon(cases[0].polygon);
    const std::array<int, 3> expected[] = {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(fan[i], expected[i]) << i;

    // Nothing to cut: too few corners, or all on one line.
    EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 0}}).empty());
    EXPECT_TRUE(TriangulatePolygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).empty());
}

} // namespace
