#include "tests/meshcheck.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "models/meshkit.h"

double AngleDegrees(const float a[3], const double b[3]) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    double la = std::sqrt((double)a[0] * a[0] + (double)a[1] * a[1] + (double)a[2] * a[2]);
    double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    double c = dot / (la * lb);
    c = c > 1 ? 1 : (c < -1 ? -1 : c);
    return std::acos(c) * 180.0 / M_PI;
}

static std::string Where(size_t triangle, int corner) {
    char text[64];
    std::snprintf(text, sizeof text, "triangle %zu corner %d: ", triangle, corner);
    return text;
}

static bool SixDigits(float v) {
    return Round6(v) == v;
}

std::vector<std::string> CheckMeshPart(const MeshPart& part, const MeshCheck& check) {
    std::vector<std::string> faults;
    const size_t limit = 20;
    auto fault = [&](const std::string& text) {
        if (faults.size() < limit)
            faults.push_back(text);
    };
    if (part.vertices.size() % 3 != 0)
        fault("vertex count is not a multiple of three");
    if (TriangleCount(part) != check.triangles)
        fault("triangle count " + std::to_string(TriangleCount(part)) + ", expected " +
              std::to_string(check.triangles));
    if (!check.groups.empty() && check.groups.size() != TriangleCount(part))
        fault("group list does not match the triangles");

    for (float v : {part.shininess, part.specular[0], part.specular[1], part.specular[2]})
        if (!SixDigits(v))
            fault("header value is not six-digit");

    size_t clockwise = 0;
    std::vector<int> groups =
        check.groups.size() == TriangleCount(part) ? check.groups : std::vector<int>();
    std::vector<double> smooth = SmoothNormals(part.vertices, groups);
    // First corner seen at each point of each group: its stored and its rule normal.
    std::map<std::pair<int, std::vector<float>>, std::pair<const float*, const double*>>
        firstNormal;

    for (size_t t = 0; t < TriangleCount(part); ++t) {
        const MeshVertex* v = &part.vertices[t * 3];
        double face[3];
        FaceNormal(v[0].position, v[1].position, v[2].position, face);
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
        double sum[3] = {0, 0, 0};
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
            if (check.plainTexCoords) {
                double s = (double)v[c].position[1] + 0.5;
                double tt = -(double)v[c].position[2] - 0.5;
                if (std::fabs(Round6(s) - v[c].texCoord[0]) > std::fabs(s) * 1e-5 + 1e-6 ||
                    std::fabs(Round6(tt) - v[c].texCoord[1]) > std::fabs(tt) * 1e-5 + 1e-6)
                    fault(Where(t, c) + "texture coordinate is not (y + 0.5, -z - 0.5)");
            }
            if (check.smoothingDegrees >= 0) {
                double angle = AngleDegrees(n, &smooth[(t * 3 + c) * 3]);
                if (angle > check.smoothingDegrees)
                    fault(Where(t, c) + "normal off the smoothing rule by " +
                          std::to_string(angle) + " degrees");
            }
            int group = groups.empty() ? 0 : groups[t];
            std::vector<float> key(v[c].position, v[c].position + 3);
            const double* rule = &smooth[(t * 3 + c) * 3];
            auto inserted = firstNormal.insert({{group, key}, {n, rule}});
            const float* seenNormal = inserted.first->second.first;
            const double* seenRule = inserted.first->second.second;
            // Where a group's faces cancel, each corner keeps its own face normal.
            bool sameRule =
                seenRule[0] == rule[0] && seenRule[1] == rule[1] && seenRule[2] == rule[2];
            if (!inserted.second && sameRule && check.smoothingDegrees >= 0) {
                double other[3] = {seenNormal[0], seenNormal[1], seenNormal[2]};
                if (AngleDegrees(n, other) > 0.05)
                    fault(Where(t, c) + "corners of one group at one point disagree");
            }
        }
        if (face[0] * sum[0] + face[1] * sum[1] + face[2] * sum[2] <= 0)
            ++clockwise;
    }
    if (clockwise != check.clockwise)
        fault(std::to_string(clockwise) + " clockwise triangles, expected " +
              std::to_string(check.clockwise));
    return faults;
}
