/*
 * Checks a built MeshPart against the data rules and returns each broken rule as a line of text.
 * CheckMeshPart first runs the part-wide checks, then the table-row checks through CheckHeader
 * when a name is given, then one pass over every triangle and corner. That pass compares each
 * stored normal with the one SmoothNormalsByCorner gives for the same corner groups. Every fault
 * goes through one lambda that keeps at most 20 lines. The partHeaders table backs both
 * FindMeshPartHeader and the named checks.
 */
#include "tests/meshcheck.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>

#include "models/meshkit.h"

double AngleDegrees(const float a[3], const double b[3]) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    double la = std::sqrt((double)a[0] * a[0] + (double)a[1] * a[1] + (double)a[2] * a[2]);
    double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    double c = dot / (la * lb);
    // Rounding can carry the cosine just past ±1, where acos has no real result, so it is clamped
    // first.
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return std::acos(c) * 180.0 / M_PI;
}

// Prefix for per-corner faults, such as "triangle 3 corner 1: ".
static std::string Where(size_t triangle, int corner) {
    char text[64];
    std::snprintf(text, sizeof text, "triangle %zu corner %d: ", triangle, corner);
    return text;
}

// A float meets the rule when rounding it to six significant digits gives back the same float.
static bool SixDigits(float v) {
    return Round6(v) == v;
}

// One unit of the sixth significant digit of v.
static double SixthDigitUnit(double v) {
    // Zero has no logarithm, so it gets a fixed unit of 1e-6.
    if (v == 0)
        return 1e-6;
    // For 250.5, floor(log10) is 2, so the unit is 10^(2-5) = 0.001; for 0.5 it is 10^-6.
    return std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 5);
}

// Fields in order: name, triangles, texCoords, shininess, specular, hasColor, color,
// plainTexCoords.
static const MeshPartHeader partHeaders[] = {
    {"DrawKorvanHullSideLeft", 36, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanHullSideRight", 36, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanHullTopFront", 2, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanHullTopRear", 8, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanHullBottom", 36, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanHullRear", 5, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanPilotBody",
     36,
     true,
     15,
     {0.235294f, 0.0666667f, 0.0666667f},
     true,
     {0.7f, 0.282609f, 0.282609f},
     true},
    {"DrawKorvanPilotHelmet", 153, true, 16, {0.7f, 0.7f, 0.7f}, true, {0.2f, 0.2f, 0.6f}, true},
    {"DrawKorvanPilotVisor", 71, true, 16, {0.7f, 0.7f, 0.7f}, true, {0.2f, 0.2f, 0.2f}, true},
    {"DrawKorvanCanopy", 34, true, 32, {0.666667f, 0.890196f, 1}, true, {0.3f, 0.6f, 0.7f}, true},
    {"DrawKorvanDome", 224, true, 15, {0, 0, 0}, true, {0.3f, 0.4f, 0.6f}, true},
    {"DrawKorvanNoseTip",
     465,
     true,
     15,
     {0.184314f, 0.184314f, 0.184314f},
     true,
     {0.5f, 0.5f, 0.5f},
     true},
    {"DrawKorvanCanopyHoopAndNosePlate",
     11,
     true,
     15,
     {0.184314f, 0.184314f, 0.184314f},
     true,
     {0.5f, 0.5f, 0.5f},
     true},
    {"DrawKorvanLowerLeftWingOuter", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanLowerLeftWingInner", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanUpperLeftWingInner", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanUpperLeftWingOuter", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanLowerRightWingOuter", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanLowerRightWingInner", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanUpperRightWingInner", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanUpperRightWingOuter", 6, true, 15, {0, 0, 0}, true, {0.9f, 0.9f, 0.9f}, false},
    {"DrawKorvanAllWingEdges",
     88,
     true,
     15,
     {0.184314f, 0.184314f, 0.184314f},
     true,
     {0.9f, 0.9f, 0.9f},
     true},
    {"DrawKorvanEnginesAndCannons", 10482, true, 15, {0, 0, 0}, true, {0.4f, 0.4f, 0.4f}, true},
    {"DrawKorvanIntakesAndCockpitWell",
     152,
     true,
     15,
     {0.235294f, 0.235294f, 0.235294f},
     true,
     {0.1f, 0.1f, 0.1f},
     true},
    {"DrawDromidHull",
     2366,
     false,
     16,
     {0.25f, 0.25f, 0.25f},
     true,
     {0.5803f, 0.698f, 0.792f},
     false},
    {"DrawDromidDarkDetails",
     496,
     false,
     64,
     {0.25f, 0.25f, 0.25f},
     true,
     {0.2549f, 0.3176f, 0.4078f},
     false},
    {"DrawDromidOrangePlates",
     48,
     false,
     16,
     {0.25f, 0.25f, 0.25f},
     true,
     {1, 0.356863f, 0.00392157f},
     false},
    {"DrawDromidCockpitInterior", 200, false, 64, {0.25f, 0.25f, 0.25f}, true, {1, 1, 1}, false},
    {"DrawDromidWingPanelsPosX",
     8,
     false,
     64,
     {0.25f, 0.25f, 0.25f},
     true,
     {0.2549f, 0.3176f, 0.4078f},
     false},
    {"DrawDromidWingPanelsNegX",
     8,
     false,
     64,
     {0.25f, 0.25f, 0.25f},
     true,
     {0.2549f, 0.3176f, 0.4078f},
     false},
    {"DrawSkySphere", 320, true, 15, {0.898039f, 0.898039f, 0.898039f}, true, {1, 1, 1}, false},
    {"DrawPlanet", 320, true, 1, {1, 1, 1}, true, {1, 1, 1}, false},
    {"DrawCloudShell", 320, true, 1, {0.5f, 1, 1}, true, {1, 1, 1}, false},
    {"DrawTitleLogo", 563, false, 6, {0.01f, 0.01f, 0.01f}, false, {0, 0, 0}, false},
    {"DrawSignPost", 68, true, 15, {0.898039f, 0.898039f, 0.898039f}, true, {0.8f, 0.5f, 0}, false},
    {"DrawSignBoard", 2, true, 15, {0.898039f, 0.898039f, 0.898039f}, true, {1, 1, 1}, false},
    {"DrawAsteroidRock", 782, true, 15, {0.898039f, 0.898039f, 0.898039f}, true, {1, 1, 1}, false},
};

// A linear search by exact string where the first match wins; a null name returns null without any
// comparison.
const MeshPartHeader* FindMeshPartHeader(const char* name) {
    if (!name)
        return nullptr;
    for (const MeshPartHeader& h : partHeaders)
        if (std::strcmp(h.name, name) == 0)
            return &h;
    return nullptr;
}

// The header rules of a named part; returns whether its texture coordinates
// must be the plain ones.
static bool CheckHeader(const MeshPart& part, const char* name,
                        const std::function<void(const std::string&)>& fault) {
    const MeshPartHeader* h = FindMeshPartHeader(name);
    if (!h) {
        // An unknown name adds a fault and returns false, so the plain-coordinate rule then rests
        // only on the check's own flag.
        fault(std::string("unknown part ") + name);
        return false;
    }
    if (TriangleCount(part) != h->triangles)
        fault(std::string(name) + " has " + std::to_string(TriangleCount(part)) +
              " triangles, the table " + std::to_string(h->triangles));
    if (part.hasTexCoord != h->texCoords)
        fault(std::string(name) + (h->texCoords ? " lacks" : " carries") + " texture coordinates");
    // All comparisons use exact float equality, so each value must match the table to the bit.
    // Colour is compared only when the row has colour, though hasColor itself must always agree.
    bool same = part.shininess == h->shininess && part.hasColor == h->hasColor;
    for (int i = 0; i < 3; ++i)
        same = same && part.specular[i] == h->specular[i] &&
               (!h->hasColor || part.color[i] == h->color[i]);
    if (!same)
        fault(std::string(name) + " material differs from the table");
    // Returns the row's plain flag even when other rules have failed.
    return h->plainTexCoords;
}

std::vector<std::string> CheckMeshPart(const MeshPart& part, const MeshCheck& check) {
    std::vector<std::string> faults;
    // Once 20 faults are stored, further ones are dropped, so even a badly broken part gives a
    // bounded list.
    const size_t limit = 20;
    auto fault = [&](const std::string& text) {
        if (faults.size() < limit)
            faults.push_back(text);
    };
    if (part.vertices.size() % 3 != 0)
        fault("vertex count is not a multiple of three");
    // A named part may leave its count to the table.
    if (TriangleCount(part) != check.triangles && !(check.name && check.triangles == 0))
        fault("triangle count " + std::to_string(TriangleCount(part)) + ", expected " +
              std::to_string(check.triangles));
    if (!check.groups.empty() && check.groups.size() != TriangleCount(part))
        fault("group list does not match the triangles");

    for (float v : {part.shininess, part.specular[0], part.specular[1], part.specular[2]})
        if (!SixDigits(v))
            fault("header value is not six-digit");
    if (part.hasColor)
        for (float v : part.color)
            if (!SixDigits(v))
                fault("colour value is not six-digit");
    // Plain coordinates are required if either the check asks for them or the named row does.
    bool plain = check.plainTexCoords;
    if (check.name)
        plain = CheckHeader(part, check.name, fault) || plain;
    if (plain && !part.hasTexCoord)
        fault("no texture coordinates where plain ones are expected");

    size_t clockwise = 0;
    long farSide = 0;
    std::vector<int> corners;
    // Corner groups take precedence over triangle groups. A list of the wrong size is a fault and
    // leaves corners empty, which smooths every corner as a single group.
    if (!check.cornerGroups.empty()) {
        if (check.cornerGroups.size() != part.vertices.size())
            fault("corner group list does not match the corners");
        else
            corners = check.cornerGroups;
    } else if (check.groups.size() == TriangleCount(part)) {
        for (int g : check.groups)
            corners.insert(corners.end(), 3, g);
    }
    // Read as three doubles per corner at index (t*3 + c)*3 below.
    std::vector<double> smooth = SmoothNormalsByCorner(part.vertices, corners);
    // First corner seen at each point of each group: its stored and its rule normal.
    std::map<std::pair<int, std::vector<float>>, std::pair<const float*, const double*>>
        firstNormal;

    for (size_t t = 0; t < TriangleCount(part); ++t) {
        const MeshVertex* v = &part.vertices[t * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
        // Recomputed in double from the raw edges, so that zero area means exactly coincident or
        // collinear corners, whatever FaceNormal returns.
        double cross[3];
        {
            double a[3], b[3];
            for (int i = 0; i < 3; ++i) {
                a[i] = (double)v[1].position[i] - v[0].position[i];
                b[i] = (double)v[2].position[i] - v[0].position[i];
            }
            cross[0] = a[1] * b[2] - a[2] * b[1];
            cross[1] = a[2] * b[0] - a[0] * b[2];
            cross[2] = a[0] * b[1] - a[1] * b[0];
        }
        if (cross[0] == 0 && cross[1] == 0 && cross[2] == 0)
            fault(Where(t, 0) + "zero area");
        // The sum of the three stored normals, tested against the face normal after the corner
        // loop to judge the winding.
        double sum[3] = {0, 0, 0};
        bool behind = false;
        for (int c = 0; c < 3; ++c) {
            const float* n = v[c].normal;
            double length =
                std::sqrt((double)n[0] * n[0] + (double)n[1] * n[1] + (double)n[2] * n[2]);
            if (std::fabs(length - 1.0) > 1e-6)
                fault(Where(t, c) + "normal length " + std::to_string(length));
            for (int i = 0; i < 3; ++i) {
                sum[i] += n[i];
                if (!SixDigits(n[i]) || !SixDigits(v[c].position[i]))
                    fault(Where(t, c) + "value is not six-digit");
            }
            if (part.hasTexCoord && (!SixDigits(v[c].texCoord[0]) || !SixDigits(v[c].texCoord[1])))
                fault(Where(t, c) + "texture coordinate is not six-digit");
            // A corner counts as behind when its normal points against the face normal.
            behind = behind || face[0] * n[0] + face[1] * n[1] + face[2] * n[2] < 0;
            if (plain && part.hasTexCoord) {
                // For y = 250, s is 250.5, and the allowance is the stored value's sixth-digit
                // unit plus its float spacing: about 0.001 + 0.00003 there.
                double s = (double)v[c].position[1] + 0.5;
                double tt = -(double)v[c].position[2] - 0.5;
                float ss = v[c].texCoord[0], st = v[c].texCoord[1];
                // One unit, plus the float's own rounding of the decimal.
                if (std::fabs(ss - s) > SixthDigitUnit(ss) + std::fabs(ss) * 0x1p-23 ||
                    std::fabs(st - tt) > SixthDigitUnit(st) + std::fabs(st) * 0x1p-23)
                    fault(Where(t, c) + "texture coordinate is not (y + 0.5, -z - 0.5)");
            }
            if (check.smoothingDegrees >= 0) {
                double angle = AngleDegrees(n, &smooth[(t * 3 + c) * 3]);
                if (angle > check.smoothingDegrees)
                    fault(Where(t, c) + "normal off the smoothing rule by " +
                          std::to_string(angle) + " degrees");
            }
            // With no groups, every corner is in group 0.
            int group = corners.empty() ? 0 : corners[t * 3 + c];
            std::vector<float> key(v[c].position, v[c].position + 3);
            const double* rule = &smooth[(t * 3 + c) * 3];
            // insert leaves an existing entry in place, so the first corner seen at a point stays
            // the reference.
            auto inserted = firstNormal.insert({{group, key}, {n, rule}});
            const float* seenNormal = inserted.first->second.first;
            const double* seenRule = inserted.first->second.second;
            // Where a group's faces cancel, each corner keeps its own face normal.
            bool sameRule =
                seenRule[0] == rule[0] && seenRule[1] == rule[1] && seenRule[2] == rule[2];
            // Only a repeated key is compared, and only when both corners got the identical rule
            // normal and smoothing is checked; 0.05 degrees is the allowed spread.
            if (!inserted.second && sameRule && check.smoothingDegrees >= 0) {
                double other[3] = {seenNormal[0], seenNormal[1], seenNormal[2]};
                if (AngleDegrees(n, other) > 0.05)
                    fault(Where(t, c) + "corners of one group at one point disagree");
            }
        }
        // A triangle counts as clockwise when its summed corner normals don't point along the
        // face. Because of the else, a triangle counts as clockwise or far-side, never both.
        if (face[0] * sum[0] + face[1] * sum[1] + face[2] * sum[2] <= 0)
            ++clockwise;
        else if (behind)
            ++farSide;
    }
    if (clockwise != check.clockwise)
        fault(std::to_string(clockwise) + " clockwise triangles, expected " +
              std::to_string(check.clockwise));
    if (check.farSideTriangles >= 0 && farSide != check.farSideTriangles)
        fault(std::to_string(farSide) + " triangles with a corner normal behind them, expected " +
              std::to_string(check.farSideTriangles));
    return faults;
}
