// The recording layer: this program defines the GL entry points that the film
// (and GLU, drawing the bolts) calls in a frame, so the linker binds those
// calls here; each one is recorded while a capture runs and then passed on
// to the next definition, OSMesa's.
#include "bench/capture.h"

#include <GL/gl.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "textures/bitmap.h"
#include "textures/textures.h"

namespace {

// Looks up the definition of name that comes after this object in symbol lookup order, which skips
// this file's own. This runs during static initialisation, and the program aborts if no such
// definition exists.
template <typename F> F Real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "film_bench: no %s below the recording layer\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// decltype(&name) takes the pointer type from the GL header's prototype, so each real_ pointer
// matches the function it wraps.
#define REAL(name) const auto real_##name = Real<decltype(&name)>(#name)
REAL(glBegin);
REAL(glEnd);
REAL(glVertex2f);
REAL(glVertex3f);
REAL(glVertex3fv);
REAL(glNormal3f);
REAL(glNormal3fv);
REAL(glTexCoord2f);
REAL(glTexCoord2d);
REAL(glColor3f);
REAL(glColor4f);
REAL(glEnable);
REAL(glDisable);
REAL(glMatrixMode);
REAL(glPushMatrix);
REAL(glPopMatrix);
REAL(glLoadIdentity);
REAL(glTranslatef);
REAL(glTranslated);
REAL(glRotatef);
REAL(glRotated);
REAL(glScalef);
REAL(glScaled);
REAL(glMaterialf);
REAL(glMateriali);
REAL(glMaterialfv);
REAL(glColorMaterial);
REAL(glCallList);
REAL(glClear);
REAL(glFlush);
REAL(glGenLists);
#undef REAL

// One tag for each kind of recorded call. Both 3f vertex forms share opVertex and both normal
// forms share opNormal, since their values are stored the same way.
enum Op : unsigned {
    opBegin,
    opEnd,
    opVertex,
    opVertex2f,
    opNormal,
    opTexCoord2f,
    opTexCoord2d,
    opColor3f,
    opColor4f,
    opEnable,
    opDisable,
    opMatrixMode,
    opPushMatrix,
    opPopMatrix,
    opLoadIdentity,
    opTranslatef,
    opTranslated,
    opRotatef,
    opRotated,
    opScalef,
    opScaled,
    opMaterialf,
    opMateriali,
    opMaterialfv,
    opColorMaterial,
    opCallList,
    opClear,
    opFlush,
};

// One call: its enums (or list name) and up to four numbers, doubles so that
// every variant is sent again with its own values.
struct Call {
    Op op;
    // For opCallList, a holds the list name and for opClear the clear mask; for materials, a is
    // the face and b the parameter name.
    GLenum a, b;
    double v[4];
};

// Every wrapper tests this flag, so outside a capture the wrappers only forward.
bool capturing;
// Pre-sized storage: only the first callCount entries belong to the current capture, so a new
// capture reuses the slots without clearing them.
std::vector<Call> calls;
size_t callCount;

void Record(Op op, GLenum a = 0, GLenum b = 0, double v0 = 0, double v1 = 0, double v2 = 0,
            double v3 = 0) {
    // Doubles the storage when it is full. This relies on PrepareCapture having given calls a
    // nonzero size first.
    if (callCount == calls.size())
        calls.resize(calls.size() * 2);
    calls[callCount++] = {op, a, b, {v0, v1, v2, v3}};
}

// The number of floats glMaterialfv reads for pname, so that recording never reads past a shorter
// array: 1 for shininess, 3 for colour indexes, 4 for the colour parameters.
int MaterialValueCount(GLenum pname) {
    switch (pname) {
    case GL_SHININESS:
        return 1;
    case GL_COLOR_INDEXES:
        return 3;
    default:
        return 4;
    }
}

} // namespace

// Both marks use 0 to mean the call has not been seen yet.
double firstGenListsTime;
double firstClearTime;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ---- the entry points the film and GLU call ----

extern "C" {

void glBegin(GLenum mode) {
    if (capturing)
        Record(opBegin, mode);
    real_glBegin(mode);
}
void glEnd() {
    if (capturing)
        Record(opEnd);
    real_glEnd();
}
void glVertex2f(GLfloat x, GLfloat y) {
    if (capturing)
        Record(opVertex2f, 0, 0, x, y);
    real_glVertex2f(x, y);
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    if (capturing)
        Record(opVertex, 0, 0, x, y, z);
    real_glVertex3f(x, y, z);
}
// The array form is stored as three values, so replays send it through glVertex3f.
void glVertex3fv(const GLfloat* v) {
    if (capturing)
        Record(opVertex, 0, 0, v[0], v[1], v[2]);
    real_glVertex3fv(v);
}
void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    if (capturing)
        Record(opNormal, 0, 0, x, y, z);
    real_glNormal3f(x, y, z);
}
void glNormal3fv(const GLfloat* v) {
    if (capturing)
        Record(opNormal, 0, 0, v[0], v[1], v[2]);
    real_glNormal3fv(v);
}
void glTexCoord2f(GLfloat s, GLfloat t) {
    if (capturing)
        Record(opTexCoord2f, 0, 0, s, t);
    real_glTexCoord2f(s, t);
}
void glTexCoord2d(GLdouble s, GLdouble t) {
    if (capturing)
        Record(opTexCoord2d, 0, 0, s, t);
    real_glTexCoord2d(s, t);
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    if (capturing)
        Record(opColor3f, 0, 0, r, g, b);
    real_glColor3f(r, g, b);
}
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    if (capturing)
        Record(opColor4f, 0, 0, r, g, b, a);
    real_glColor4f(r, g, b, a);
}
void glEnable(GLenum cap) {
    if (capturing)
        Record(opEnable, cap);
    real_glEnable(cap);
}
void glDisable(GLenum cap) {
    if (capturing)
        Record(opDisable, cap);
    real_glDisable(cap);
}
void glMatrixMode(GLenum mode) {
    if (capturing)
        Record(opMatrixMode, mode);
    real_glMatrixMode(mode);
}
void glPushMatrix() {
    if (capturing)
        Record(opPushMatrix);
    real_glPushMatrix();
}
void glPopMatrix() {
    if (capturing)
        Record(opPopMatrix);
    real_glPopMatrix();
}
void glLoadIdentity() {
    if (capturing)
        Record(opLoadIdentity);
    real_glLoadIdentity();
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    if (capturing)
        Record(opTranslatef, 0, 0, x, y, z);
    real_glTranslatef(x, y, z);
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    if (capturing)
        Record(opTranslated, 0, 0, x, y, z);
    real_glTranslated(x, y, z);
}
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
    if (capturing)
        Record(opRotatef, 0, 0, angle, x, y, z);
    real_glRotatef(angle, x, y, z);
}
void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z) {
    if (capturing)
        Record(opRotated, 0, 0, angle, x, y, z);
    real_glRotated(angle, x, y, z);
}
void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    if (capturing)
        Record(opScalef, 0, 0, x, y, z);
    real_glScalef(x, y, z);
}
void glScaled(GLdouble x, GLdouble y, GLdouble z) {
    if (capturing)
        Record(opScaled, 0, 0, x, y, z);
    real_glScaled(x, y, z);
}
void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    if (capturing)
        Record(opMaterialf, face, pname, param);
    real_glMaterialf(face, pname, param);
}
void glMateriali(GLenum face, GLenum pname, GLint param) {
    if (capturing)
        Record(opMateriali, face, pname, param);
    real_glMateriali(face, pname, param);
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params) {
    if (capturing) {
        double v[4] = {0, 0, 0, 0};
        // Values beyond the count stay 0 and are sent again as zeros, which GL does not read.
        for (int i = 0; i < MaterialValueCount(pname); ++i)
            v[i] = params[i];
        Record(opMaterialfv, face, pname, v[0], v[1], v[2], v[3]);
    }
    real_glMaterialfv(face, pname, params);
}
void glColorMaterial(GLenum face, GLenum mode) {
    if (capturing)
        Record(opColorMaterial, face, mode);
    real_glColorMaterial(face, mode);
}
void glCallList(GLuint list) {
    if (capturing)
        Record(opCallList, list);
    real_glCallList(list);
}
void glClear(GLbitfield mask) {
    // Only the first clear sets the mark, and it does so whether or not a capture is running.
    if (firstClearTime == 0)
        firstClearTime = SteadySeconds();
    if (capturing)
        Record(opClear, mask);
    real_glClear(mask);
}
void glFlush() {
    if (capturing)
        Record(opFlush);
    real_glFlush();
}
GLuint glGenLists(GLsizei range) {
    // List creation is timed but never recorded, so replays only call lists that already exist.
    if (firstGenListsTime == 0)
        firstGenListsTime = SteadySeconds();
    return real_glGenLists(range);
}

} // extern "C"

void PrepareCapture() {
    // 1 << 19 slots is 524288 calls; Record doubles the storage past that.
    calls.resize(1 << 19); // a busy frame's calls, touched now so no capture pays page faults
}

void StartCapture() {
    // Resetting the count, and not the vector, keeps the storage allocated by PrepareCapture.
    callCount = 0;
    capturing = true;
}

void StopCapture() {
    capturing = false;
}

CaptureCounts CountCapture() {
    // Each comparison adds 1 or 0; one 2f and two 3f vertices give vertices = 3.
    CaptureCounts counts = {callCount, 0, 0, 0};
    for (size_t i = 0; i < callCount; ++i) {
        Op op = calls[i].op;
        counts.primitives += op == opBegin;
        counts.vertices += op == opVertex || op == opVertex2f;
        counts.listCalls += op == opCallList;
    }
    return counts;
}

// ---- sending the frame again ----

namespace {

// The stream's state calls, sent as recorded.
void SendStateCall(const Call& c) {
    const double* v = c.v;
    switch (c.op) {
    case opEnable:
        real_glEnable(c.a);
        break;
    case opDisable:
        real_glDisable(c.a);
        break;
    case opMatrixMode:
        real_glMatrixMode(c.a);
        break;
    case opPushMatrix:
        real_glPushMatrix();
        break;
    case opPopMatrix:
        real_glPopMatrix();
        break;
    case opLoadIdentity:
        real_glLoadIdentity();
        break;
    case opTranslatef:
        real_glTranslatef((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2]);
        break;
    case opTranslated:
        real_glTranslated(v[0], v[1], v[2]);
        break;
    case opRotatef:
        real_glRotatef((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2], (GLfloat)v[3]);
        break;
    case opRotated:
        real_glRotated(v[0], v[1], v[2], v[3]);
        break;
    case opScalef:
        real_glScalef((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2]);
        break;
    case opScaled:
        real_glScaled(v[0], v[1], v[2]);
        break;
    case opMaterialf:
        real_glMaterialf(c.a, c.b, (GLfloat)v[0]);
        break;
    case opMateriali:
        real_glMateriali(c.a, c.b, (GLint)v[0]);
        break;
    case opMaterialfv: {
        const GLfloat f[4] = {(GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2], (GLfloat)v[3]};
        real_glMaterialfv(c.a, c.b, f);
        break;
    }
    case opColorMaterial:
        real_glColorMaterial(c.a, c.b);
        break;
    case opCallList:
        real_glCallList(c.a);
        break;
    case opClear:
        real_glClear(c.a);
        break;
    case opFlush:
        real_glFlush();
        break;
    // The vertex, normal, texture coordinate, colour, begin and end calls reach here only if a
    // caller passes them on, and they are then dropped.
    default:
        break;
    }
}

// Sends every recorded call in order through the real_ pointers, so nothing is recorded again even
// if a capture is running.
void ReplayImmediate() {
    for (size_t i = 0; i < callCount; ++i) {
        const Call& c = calls[i];
        const double* v = c.v;
        switch (c.op) {
        case opBegin:
            real_glBegin(c.a);
            break;
        case opEnd:
            real_glEnd();
            break;
        case opVertex:
            real_glVertex3f((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2]);
            break;
        case opVertex2f:
            real_glVertex2f((GLfloat)v[0], (GLfloat)v[1]);
            break;
        case opNormal:
            real_glNormal3f((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2]);
            break;
        case opTexCoord2f:
            real_glTexCoord2f((GLfloat)v[0], (GLfloat)v[1]);
            break;
        case opTexCoord2d:
            real_glTexCoord2d(v[0], v[1]);
            break;
        case opColor3f:
            real_glColor3f((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2]);
            break;
        case opColor4f:
            real_glColor4f((GLfloat)v[0], (GLfloat)v[1], (GLfloat)v[2], (GLfloat)v[3]);
            break;
        default:
            SendStateCall(c);
            break;
        }
    }
}

// A vertex with everything current at it, laid out as GL_T2F_C4F_N3F_V3F.
struct ArrayVertex {
    GLfloat s, t;
    GLfloat r, g, b, a;
    GLfloat nx, ny, nz;
    GLfloat x, y, z;
};

// Triangles from consecutive begin/end pairs build up here until a state or list call, or the end
// of the replay, forces a draw, so drawing order matches the recorded stream.
std::vector<ArrayVertex> batch;     // triangles waiting for one draw
std::vector<ArrayVertex> primitive; // the corners of the open begin/end pair
// One texture name for each texture file, filled by MakeReplayTextures, at the same index as
// textureLists.
GLuint replayTextures[textureFileCount];

void DrawBatch() {
    if (batch.empty())
        return;
    // These calls go to GL directly; the layer records none of them.
    glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, batch.data());
    glDrawArrays(GL_TRIANGLES, 0, (GLsizei)batch.size());
    batch.clear();
}

// Turns a finished primitive into triangles with their corners in the order
// that keeps each one's winding; points and lines are drawn on their own.
void AddPrimitive(GLenum mode) {
    const std::vector<ArrayVertex>& p = primitive;
    size_t n = p.size();
    switch (mode) {
    case GL_TRIANGLES:
        // Any leftover vertices beyond a multiple of three are dropped.
        for (size_t i = 0; i + 2 < n; i += 3)
            batch.insert(batch.end(), {p[i], p[i + 1], p[i + 2]});
        break;
    case GL_TRIANGLE_STRIP:
    case GL_QUAD_STRIP: // the same triangles as a strip, for smooth shading
        // Odd triangles swap their first two corners: corners 0 to 4 give (0,1,2), (2,1,3),
        // (2,3,4).
        for (size_t i = 0; i + 2 < n; ++i)
            if (i % 2 == 0)
                batch.insert(batch.end(), {p[i], p[i + 1], p[i + 2]});
            else
                batch.insert(batch.end(), {p[i + 1], p[i], p[i + 2]});
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        // Fans out from the first corner: four corners give (0,1,2) and (0,2,3).
        for (size_t i = 1; i + 1 < n; ++i)
            batch.insert(batch.end(), {p[0], p[i], p[i + 1]});
        break;
    case GL_QUADS:
        for (size_t i = 0; i + 3 < n; i += 4)
            batch.insert(batch.end(), {p[i], p[i + 1], p[i + 2], p[i], p[i + 2], p[i + 3]});
        break;
    default:
        // Points and lines cannot join the triangle batch, so the batch is drawn first to keep the
        // order, and then the primitive is drawn on its own.
        DrawBatch();
        glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, p.data());
        glDrawArrays(mode, 0, (GLsizei)n);
        break;
    }
}

void ReplayArrays(bool textureObjects) {
    // Saves all server and client state, so the state calls sent and the arrays set here leave GL
    // as it was before the replay.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
    // Starts from GL's defaults: texture coordinate (0,0), white, normal (0,0,1).
    ArrayVertex current = {0, 0, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0};
    GLenum mode = GL_TRIANGLES;
    batch.clear();
    for (size_t i = 0; i < callCount; ++i) {
        const Call& c = calls[i];
        const double* v = c.v;
        switch (c.op) {
        case opBegin:
            mode = c.a;
            primitive.clear();
            break;
        // The primitive is converted using the mode of the most recent begin.
        case opEnd:
            AddPrimitive(mode);
            break;
        case opVertex:
        case opVertex2f:
            current.x = (GLfloat)v[0];
            current.y = (GLfloat)v[1];
            // A 2f vertex is given z = 0, as glVertex2f does.
            current.z = c.op == opVertex ? (GLfloat)v[2] : 0;
            primitive.push_back(current);
            break;
        case opNormal:
            current.nx = (GLfloat)v[0];
            current.ny = (GLfloat)v[1];
            current.nz = (GLfloat)v[2];
            break;
        case opTexCoord2f:
        case opTexCoord2d:
            current.s = (GLfloat)v[0];
            current.t = (GLfloat)v[1];
            break;
        case opColor3f:
        case opColor4f:
            current.r = (GLfloat)v[0];
            current.g = (GLfloat)v[1];
            current.b = (GLfloat)v[2];
            // A three-component colour sets alpha to 1, as glColor3f does.
            current.a = c.op == opColor4f ? (GLfloat)v[3] : 1;
            break;
        case opCallList:
            DrawBatch();
            // With texture objects, a list whose name matches no texture list is neither called
            // nor bound.
            if (!textureObjects) {
                real_glCallList(c.a);
                break;
            }
            for (int t = 0; t < textureFileCount; ++t)
                if (*textureLists[t] == c.a)
                    glBindTexture(GL_TEXTURE_2D, replayTextures[t]);
            break;
        // Every other state call draws the pending batch first, so the batch's triangles use the
        // state that was current when they were recorded.
        default:
            DrawBatch();
            SendStateCall(c);
            break;
        }
    }
    // Draws what is left after the last recorded call, before the saved state comes back.
    DrawBatch();
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace

// replayArraysWithLists and replayArraysWithTextures both use the array path, and only the flag
// passed differs.
void ReplayCapture(ReplayKind kind) {
    if (kind == replayImmediate)
        ReplayImmediate();
    else
        ReplayArrays(kind == replayArraysWithTextures);
}

bool MakeReplayTextures() {
    // Restores the texture binding after the loop changes it.
    glPushAttrib(GL_TEXTURE_BIT);
    glGenTextures(textureFileCount, replayTextures);
    bool made = true;
    // Stops at the first file that fails to load or convert; texture names after it get no image,
    // and false is returned.
    for (int i = 0; i < textureFileCount && made; ++i) {
        BitmapInfoHeader* info = nullptr;
        unsigned char* pixels = LoadBitmapFile(textureFiles[i], &info);
        unsigned char* image = pixels ? SwapRedBlue(info, pixels) : nullptr;
        made = image != nullptr;
        if (made) {
            glBindTexture(GL_TEXTURE_2D, replayTextures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            // Uploads three components per texel as RGB bytes at the bitmap's size, using the
            // image after SwapRedBlue.
            glTexImage2D(GL_TEXTURE_2D, 0, 3, info->biWidth, info->biHeight, 0, GL_RGB,
                         GL_UNSIGNED_BYTE, image);
        }
        // Frees the buffers on both the success and the failure path; free does nothing with a
        // null pointer.
        std::free(image);
        std::free(info);
        std::free(pixels);
    }
    glPopAttrib();
    return made;
}
