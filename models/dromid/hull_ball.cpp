// The cockpit ball and the four blocks sunk into it: two chin gun mounts
// under the window and two rear side mounts on its rear flanks.
#include "models/dromid/hull_body.h"

#include <cmath>

#include "models/dromid/hull_geometry.h"
#include "models/vector_math.h"

namespace dromid {

namespace {

// Chin gun mount corners of the -x side: rear/front, bottom/top,
// outboard/inboard.
enum { A, B, C, D, E, F, G, H };
constexpr Point chinMountNegX[8] = {
    {-25.7685, -49.4755, 23.1606}, // A rear bottom outboard
    {-12.8842, -49.4755, 23.1606}, // B rear bottom inboard
    {-23.1916, -43.8064, 43.7754}, // C front bottom outboard
    {-15.9765, -43.8064, 43.7754}, // D front bottom inboard
    {-25.7685, -29.3761, 46.3523}, // E front top outboard
    {-12.8842, -31.9529, 46.3523}, // F front top inboard
    {-25.7685, -31.9529, 28.3143}, // G rear top outboard
    {-12.8842, -31.9529, 28.3143}, // H rear top inboard
};
// The +x mount mirrors the -x one but for its raised front top corner.
constexpr Point chinMountPosXE = {25.7685, -28.8607, 46.3523};

// Rear side mount corners of the -x side.
enum { P, Q, R, S, T, U, V, W };
constexpr Point rearMountNegX[8] = {
    {-46.3833, -5.15368, -52.5987}, // P rear bottom outboard
    {-46.3833, 5.15371, -52.5987},  // Q rear top outboard
    {-25.7685, 5.15371, -52.5987},  // R rear top inboard
    {-25.7685, -5.15368, -52.5987}, // S rear bottom inboard
    {-51.537, -10.3074, -30.9531},  // T front bottom outboard
    {-51.537, 10.3074, -30.9531},   // U front top outboard
    {-25.7685, 10.3074, -36.1068},  // V front top inboard
    {-25.7685, -10.3074, -36.1069}, // W front bottom inboard
};

// Ball: radius and centre, and the front edge ring, which lies inside the
// sphere so that the window frame's band covers it.
constexpr double ballRadius = 61.8444;
constexpr double ballCentreZ = -0.031;
constexpr double frontRingZ = 49.4048;
constexpr double frontRingRadius = 35.3286;
constexpr int ballSegments = 24;
constexpr int ballRings = 10;

} // namespace

std::vector<RawTriangle> BuildDromidChinGunMount(bool posX) {
    Point k[8];
    for (int i = 0; i < 8; ++i)
        k[i] = chinMountNegX[i];
    std::vector<RawTriangle> out;
    if (!posX) {
        AddQuad(out, k[C], k[D], k[F], k[E]); // front
        AddQuad(out, k[C], k[A], k[B], k[D]); // bottom
        AddQuad(out, k[D], k[B], k[H], k[F]); // inboard side
        AddQuad(out, k[F], k[H], k[G], k[E]); // top
        out.push_back(Triangle(k[G], k[C], k[E]));
        out.push_back(Triangle(k[C], k[G], k[A])); // outboard side
        return out;
    }
    for (Point& p : k)
        p.x = -p.x;
    k[E] = chinMountPosXE;
    AddQuad(out, k[D], k[C], k[E], k[F]); // front
    AddQuad(out, k[D], k[B], k[A], k[C]); // bottom
    AddQuad(out, k[C], k[A], k[G], k[E]); // outboard side
    AddQuad(out, k[E], k[G], k[H], k[F]); // top
    AddQuad(out, k[F], k[H], k[B], k[D]); // inboard side
    return out;
}

std::vector<RawTriangle> BuildDromidCockpitBall() {
    // Ring j > 0 lies on the sphere at 15 * (j + 2) degrees from +z.
    Point ring[ballRings][ballSegments];
    for (int j = 0; j < ballRings; ++j) {
        double z = frontRingZ, r = frontRingRadius;
        if (j > 0) {
            double theta = Radians(15.0 * (j + 2));
            z = ballCentreZ + ballRadius * std::cos(theta);
            r = ballRadius * std::sin(theta);
        }
        for (int k = 0; k < ballSegments; ++k) {
            double azimuth = Radians(15.0 * k);
            ring[j][k] = {r * std::cos(azimuth), r * std::sin(azimuth), z};
        }
    }
    std::vector<RawTriangle> out;
    for (int b = 0; b + 1 < ballRings; ++b) {
        const Point* front = ring[b];
        const Point* back = ring[b + 1];
        for (int k = 0; k < ballSegments; ++k) {
            int next = (k + 1) % ballSegments;
            out.push_back(Triangle(front[k], back[k], back[next]));
            out.push_back(Triangle(front[k], back[next], front[next]));
        }
    }
    return out;
}

std::vector<RawTriangle> BuildDromidRearSideMount(bool posX) {
    Point k[8];
    for (int i = 0; i < 8; ++i) {
        k[i] = rearMountNegX[i];
        if (posX) { // half a turn about z
            k[i].x = -k[i].x;
            k[i].y = -k[i].y;
        }
    }
    std::vector<RawTriangle> out;
    AddQuad(out, k[P], k[Q], k[R], k[S]); // rear
    AddQuad(out, k[P], k[T], k[U], k[Q]); // outboard side
    AddQuad(out, k[Q], k[U], k[V], k[R]); // top (bottom on the turned copy)
    AddQuad(out, k[R], k[V], k[W], k[S]); // inboard side
    AddQuad(out, k[S], k[W], k[T], k[P]); // bottom (top on the turned copy)
    return out;
}

} // namespace dromid
