// Helpers for the frame, particle and scene tests: expected call streams,
// a replay of the recorded matrix calls, and the film's start-up conditions.
#pragma once

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "models/korvan/korvan.h"
#include "scenes/particles.h"
#include "scenes/random.h"
#include "shell/timeline.h"
#include "tests/fakegl/fakegl.h"
#include "textures/textures.h"

namespace scenecalls {

using fakegl::Call;
using CallList = std::vector<Call>;

inline Call C(const std::string& name, std::vector<double> args = {}) {
    return Call{name, std::move(args), {}};
}

// What a routine sends on its own, recorded on a fresh stand-in.
inline CallList Capture(const std::function<void()>& draw) {
    fakegl::Reset();
    draw();
    return fakegl::Calls();
}

// A value rounded to single precision and widened back. Through memory:
// GCC 12's SLP vectorizer drops a paired (double)(float) round trip at -O2.
inline double Single(double v) {
    volatile float rounded = (float)v;
    return rounded;
}

inline void Append(CallList& to, const CallList& from) {
    to.insert(to.end(), from.begin(), from.end());
}

inline std::string Describe(const Call& c) {
    std::ostringstream out;
    out.precision(9);
    out << c.name << "(";
    for (size_t i = 0; i < c.args.size(); ++i)
        out << (i ? ", " : "") << c.args[i];
    out << ")";
    return out.str();
}

// Names and arguments must match exactly, call for call.
inline ::testing::AssertionResult SameCalls(const CallList& actual, const CallList& expected) {
    size_t n = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < n; ++i)
        if (actual[i].name != expected[i].name || actual[i].args != expected[i].args)
            return ::testing::AssertionFailure() << "call " << i << ": got " << Describe(actual[i])
                                                 << ", expected " << Describe(expected[i]);
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "got " << actual.size() << " calls, expected " << expected.size();
    return ::testing::AssertionSuccess();
}

inline CallList Slice(const CallList& calls, size_t from, size_t count) {
    from = std::min(from, calls.size());
    count = std::min(count, calls.size() - from);
    return CallList(calls.begin() + from, calls.begin() + from + count);
}

inline size_t CountOf(const CallList& calls, const std::string& name) {
    size_t n = 0;
    for (const Call& c : calls)
        n += c.name == name;
    return n;
}

inline bool AllFinite(const CallList& calls) {
    for (const Call& c : calls)
        for (double a : c.args)
            if (!std::isfinite(a))
                return false;
    return true;
}

// A 4x4 matrix, column-major as GL keeps it.
struct Matrix {
    double m[16];
};

inline Matrix Identity() {
    Matrix r = {};
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
}

inline Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r = {};
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k)
                r.m[col * 4 + row] += a.m[k * 4 + row] * b.m[col * 4 + k];
    return r;
}

inline Matrix Rotation(double degrees, double x, double y, double z) {
    double len = std::sqrt(x * x + y * y + z * z);
    x /= len, y /= len, z /= len;
    double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    Matrix r = Identity();
    r.m[0] = x * x * (1 - c) + c;
    r.m[1] = y * x * (1 - c) + z * s;
    r.m[2] = x * z * (1 - c) - y * s;
    r.m[4] = x * y * (1 - c) - z * s;
    r.m[5] = y * y * (1 - c) + c;
    r.m[6] = y * z * (1 - c) + x * s;
    r.m[8] = x * z * (1 - c) + y * s;
    r.m[9] = y * z * (1 - c) - x * s;
    r.m[10] = z * z * (1 - c) + c;
    return r;
}

inline Matrix Translation(double x, double y, double z) {
    Matrix r = Identity();
    r.m[12] = x, r.m[13] = y, r.m[14] = z;
    return r;
}

inline Matrix Scaling(double x, double y, double z) {
    Matrix r = Identity();
    r.m[0] = x, r.m[5] = y, r.m[10] = z;
    return r;
}

// Replays the matrix calls of a stream onto `start`, pushes and pops
// included; other calls are passed over.
inline Matrix Replay(const CallList& calls, Matrix start = Identity()) {
    std::vector<Matrix> stack{start};
    for (const Call& c : calls) {
        Matrix& top = stack.back();
        const std::vector<double>& a = c.args;
        if (c.name == "glRotatef" || c.name == "glRotated")
            top = Multiply(top, Rotation(a[0], a[1], a[2], a[3]));
        else if (c.name == "glTranslatef" || c.name == "glTranslated")
            top = Multiply(top, Translation(a[0], a[1], a[2]));
        else if (c.name == "glScalef" || c.name == "glScaled")
            top = Multiply(top, Scaling(a[0], a[1], a[2]));
        else if (c.name == "glLoadIdentity")
            top = Identity();
        else if (c.name == "glPushMatrix")
            stack.push_back(top);
        else if (c.name == "glPopMatrix" && stack.size() > 1)
            stack.pop_back();
    }
    return stack.back();
}

inline void Transform(const Matrix& m, const double in[4], double out[4]) {
    for (int row = 0; row < 4; ++row)
        out[row] =
            m.m[row] * in[0] + m.m[4 + row] * in[1] + m.m[8 + row] * in[2] + m.m[12 + row] * in[3];
}

// The render state the shell sets once before the first frame, as far as the
// drawing code relies on it.
inline void EnterStartUpState() {
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_NORMALIZE);
    glColor3f(0, 0, 0);
    glMatrixMode(GL_MODELVIEW);
}

inline bool Enabled(GLenum cap) {
    return fakegl::GetState().enabled.count(cap) != 0;
}

// The film as it stands before its first tick: start values, the sequence
// at its start, both particle systems armed.
inline void StartFilm() {
    animationState = InitialAnimationState();
    std::memset(exhaustParticles, 0, sizeof exhaustParticles);
    std::memset(explosionParticles, 0, sizeof explosionParticles);
    ResetFilmRand();
    InitExhaustParticles();
    InitExplosionParticles();
}

// Everything a frame advances besides the stand-in: the animation state, both
// particle arrays with their loop indices, and the random sequence. Expected
// sub-streams are captured from a snapshot, and the snapshot is put back
// before the frame under test draws the same steps.
struct FilmSnapshot {
    AnimationState state;
    Particle exhaust[exhaustParticleCount];
    Particle explosion[explosionParticleCount];
    uint32_t exhaustAt, explosionAt, random;
};

inline FilmSnapshot SaveFilm() {
    FilmSnapshot s;
    s.state = animationState;
    std::memcpy(s.exhaust, exhaustParticles, sizeof exhaustParticles);
    std::memcpy(s.explosion, explosionParticles, sizeof explosionParticles);
    s.exhaustAt = exhaustIndex;
    s.explosionAt = explosionIndex;
    s.random = FilmRandState();
    return s;
}

inline void RestoreFilm(const FilmSnapshot& s) {
    animationState = s.state;
    std::memcpy(exhaustParticles, s.exhaust, sizeof exhaustParticles);
    std::memcpy(explosionParticles, s.explosion, sizeof explosionParticles);
    exhaustIndex = s.exhaustAt;
    explosionIndex = s.explosionAt;
    SetFilmRandState(s.random);
}

// The Korvan and its four plumes in the order the flag names, as the
// assembly draws them from the particle state of the moment.
inline CallList KorvanWithPlumes(bool plumesFirst) {
    CallList ship = Capture(DrawKorvan);
    CallList plumes = Capture(DrawKorvanExhaust);
    CallList both = plumesFirst ? plumes : ship;
    Append(both, plumesFirst ? ship : plumes);
    return both;
}

// Gives every texture list its own nonzero name for the life of the object,
// so the calls show which picture is bound.
struct DistinctTextureNames {
    GLuint saved[textureFileCount];
    DistinctTextureNames() {
        for (int i = 0; i < textureFileCount; ++i) {
            saved[i] = *textureLists[i];
            *textureLists[i] = 101 + i;
        }
    }
    ~DistinctTextureNames() {
        for (int i = 0; i < textureFileCount; ++i)
            *textureLists[i] = saved[i];
    }
};

} // namespace scenecalls
