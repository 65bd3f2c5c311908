/*
 * Stands in for the OpenGL and GLU C entry points so tests can run drawing code without a GL
 * context. Each entry point calls Record, which counts the call by name, checks it against
 * glBegin/glEnd nesting and appends it, with its arguments widened to double, to a call list. Many
 * entry points also copy what they set into a State that tests read back. Tests drive the fake
 * through the fakegl namespace functions: Reset wipes everything, SetRecording and
 * SetRecordVertices filter what is kept, Mark and Section cut the call list into labelled runs,
 * and QueueError, SetString and FailQuadric script query results. All of it lives in one
 * function-local static Recorder, so calls from different tests share it until Reset.
 */
#include "tests/fakegl/fakegl.h"

#include <GL/glu.h>

#include <cstring>
#include <deque>
#include <map>
#include <unordered_map>

struct GLUquadric {
    int unused;
};

namespace fakegl {
namespace {

// Single shared store behind every fake entry point; Reset replaces it wholesale with a
// default-built one.
struct Recorder {
    // When false, Record still counts and checks calls but keeps none in calls, and Mark adds no
    // labels.
    bool recording = true;
    std::vector<Call> calls;
    // Readable misuse reports, such as nesting and matrix stack errors, appended in call order and
    // never deduplicated.
    std::vector<std::string> problems;
    // Keyed by the name literal: one per entry point, so no string is built
    // per call. Whether GL takes the call inside glBegin is worked out once.
    struct Seen {
        size_t count = 0;
        // -1 until the name is first seen, then 0 or 1 from AllowedInBegin.
        int allowedInBegin = -1;
    };
    // The key compares by address, so Count matches on the text instead and adds up every entry
    // whose name equals the query.
    std::unordered_map<const char*, Seen> counts;
    // When false, glVertex*, glNormal*, glTexCoord*, glBegin and glEnd are counted and checked but
    // not stored, which keeps long meshes out of calls.
    bool recordVertices = true;
    State state;
    // First-in, first-out queue filled by QueueError and drained one entry per glGetError call.
    std::deque<GLenum> errors;
    // Answers for glGetString and gluGetString; a name with no entry makes those functions return
    // null.
    std::map<GLenum, std::string> strings;
    std::map<GLenum, std::string> gluStrings;
    // Makes gluNewQuadric return null, so a test can drive the caller's failure path.
    bool failQuadric = false;
};

// A function-local static is built on first use, so entry points called from other files' static
// initialisers still find it ready.
Recorder& R() {
    static Recorder r;
    return r;
}

// Calls that real GL accepts between glBegin and glEnd.
bool AllowedInBegin(const char* name) {
    // Matched as prefixes, so every suffixed form such as glVertex3f or glMaterialfv passes with
    // one entry.
    static const char* const allowed[] = {"glVertex",   "glNormal",   "glTexCoord", "glColor",
                                          "glMaterial", "glCallList", "glEnd"};
    for (const char* prefix : allowed)
        if (std::strncmp(name, prefix, std::strlen(prefix)) == 0)
            return true;
    return false;
}

// The calls that carry a mesh's triangles, vertex by vertex.
bool IsVertexCall(const char* name) {
    // glBegin and glEnd count as vertex calls too, so dropping vertices removes whole primitives
    // rather than leaving empty begin/end pairs in calls.
    return std::strncmp(name, "glVertex", 8) == 0 || std::strncmp(name, "glNormal", 8) == 0 ||
           std::strncmp(name, "glTexCoord", 10) == 0 || std::strcmp(name, "glBegin") == 0 ||
           std::strcmp(name, "glEnd") == 0;
}

Call& Record(const char* name, std::initializer_list<double> args) {
    Recorder& r = R();
    // operator[] inserts a zeroed Seen the first time a name is called.
    Recorder::Seen& seen = r.counts[name];
    ++seen.count;
    // AllowedInBegin does string compares, so its answer is worked out once and cached in the
    // entry.
    if (seen.allowedInBegin < 0)
        seen.allowedInBegin = AllowedInBegin(name);
    // Checked before the recording filter, so misuse is reported even while nothing is being kept.
    if (r.state.inBegin && !seen.allowedInBegin)
        r.problems.push_back(std::string(name) + " inside glBegin");
    // glMaterialfv, glLightfv and the matrix and image entry points write into the returned Call
    // without checking, so a filtered call still needs a Call to write into.
    static Call scratch;
    if (!r.recording || (!r.recordVertices && IsVertexCall(name))) {
        // Emptied, not rebuilt: this runs for every call of a long unrecorded
        // stretch, and callers only append to it.
        scratch.args.clear();
        scratch.data.clear();
        return scratch;
    }
    // The returned reference is only good until the next push, because calls may reallocate; each
    // caller finishes with it before recording again.
    r.calls.push_back(Call{name, std::vector<double>(args), {}});
    return r.calls.back();
}

// Returns the depth counter for the stack that a push or pop acts on; any mode other than
// projection or texture maps to modelview.
int* DepthOf(GLenum mode) {
    State& s = R().state;
    if (mode == GL_PROJECTION)
        return &s.projectionDepth;
    if (mode == GL_TEXTURE)
        return &s.textureDepth;
    return &s.modelviewDepth;
}

int MaxDepth(GLenum mode) {
    // Modelview allows 32 entries and the other stacks 2; for example, a push in projection mode
    // at depth 2 is reported as overflow.
    return mode == GL_MODELVIEW ? 32 : 2;
}

// Bytes per pixel for unsigned-byte data; formats not listed, such as GL_LUMINANCE or GL_ALPHA,
// count as one.
int Components(GLenum format) {
    switch (format) {
    case GL_RGB:
        return 3;
    case GL_RGBA:
        return 4;
    case GL_LUMINANCE_ALPHA:
        return 2;
    default:
        return 1;
    }
}

// Copies the pixel bytes a texture upload would read, so tests can inspect the image after the
// caller frees its buffer; null data, other pixel types or an empty size leave data empty.
void KeepImage(Call& call, int width, int height, GLenum format, GLenum type, const void* pixels) {
    if (!pixels || type != GL_UNSIGNED_BYTE || width <= 0 || height <= 0)
        return;
    size_t align = (size_t)R().state.unpackAlignment;
    size_t row = (size_t)width * Components(format);
    // Every row but the last is padded up to the unpack alignment. For width 3 RGB with alignment
    // 4 and height 2: row is 9, stride 12, and size 12 + 9 = 21 bytes.
    size_t stride = (row + align - 1) / align * align;
    size_t size = stride * (height - 1) + row;
    const unsigned char* p = static_cast<const unsigned char*>(pixels);
    call.data.assign(p, p + size);
}

void SetMaterial(GLenum face, GLenum pname, const float* v) {
    State& s = R().state;
    // Index 0 is the front face and 1 the back; GL_FRONT_AND_BACK writes both.
    for (int f = 0; f < 2; ++f) {
        bool hit = face == GL_FRONT_AND_BACK || (f == 0 && face == GL_FRONT) ||
                   (f == 1 && face == GL_BACK);
        if (!hit)
            continue;
        // Only shininess and specular are copied into State; other parameters are recorded but not
        // tracked.
        if (pname == GL_SHININESS)
            s.shininess[f] = v[0];
        if (pname == GL_SPECULAR)
            for (int i = 0; i < 4; ++i)
                s.specular[f][i] = v[i];
    }
}

} // namespace

// Also turns recording and vertex recording back on, and drops queued errors, scripted strings,
// counts and the quadric failure flag.
void Reset() {
    Recorder& r = R();
    r = Recorder();
}

void SetRecording(bool on) {
    R().recording = on;
}

void SetRecordVertices(bool on) {
    R().recordVertices = on;
}

const std::vector<Call>& Calls() {
    return R().calls;
}

const State& GetState() {
    return R().state;
}

const std::vector<std::string>& Problems() {
    return R().problems;
}

// Counts come from counts, not calls, so they include calls made while recording or vertex
// recording was off.
size_t Count(const std::string& name) {
    size_t count = 0;
    for (const auto& entry : R().counts)
        if (name == entry.first)
            count += entry.second.count;
    return count;
}

// Returns copies, so the result stays valid after later calls grow the list.
std::vector<Call> Find(const std::string& name) {
    std::vector<Call> found;
    for (const Call& c : R().calls)
        if (c.name == name)
            found.push_back(c);
    return found;
}

// The leading '#' marks the entry as a label; Section uses it as the boundary between runs.
void Mark(const std::string& label) {
    Recorder& r = R();
    if (r.recording)
        r.calls.push_back(Call{"#" + label, {}, {}});
}

// Returns the calls after the nth Mark with this label, counting from zero, up to the next label
// of any name. With calls #a, x, #b, y, #a, z: Section("a", 0) gives x and Section("a", 1) gives
// z.
std::vector<Call> Section(const std::string& label, size_t nth) {
    const std::vector<Call>& calls = R().calls;
    std::vector<Call> section;
    size_t seen = 0;
    size_t i = 0;
    for (; i < calls.size(); ++i)
        if (calls[i].name == "#" + label && seen++ == nth)
            break;
    // If the label or its nth occurrence is missing, the first loop leaves i at the end, so the
    // result is empty.
    for (++i; i < calls.size() && calls[i].name[0] != '#'; ++i)
        section.push_back(calls[i]);
    return section;
}

void QueueError(GLenum error) {
    R().errors.push_back(error);
}

void SetString(GLenum name, const char* value) {
    R().strings[name] = value;
}

void SetGluString(GLenum name, const char* value) {
    R().gluStrings[name] = value;
}

void FailQuadric(bool fail) {
    R().failQuadric = fail;
}

} // namespace fakegl

using fakegl::R;
using fakegl::Record;

extern "C" {

// Primitives.
void glBegin(GLenum mode) {
    // Record runs before inBegin is set, so an opening glBegin is not flagged by Record's own
    // inside-glBegin check.
    fakegl::State& s = R().state;
    if (s.inBegin)
        R().problems.push_back("glBegin inside glBegin");
    Record("glBegin", {(double)mode});
    s.inBegin = true;
    s.primitive = mode;
}

void glEnd() {
    fakegl::State& s = R().state;
    if (!s.inBegin)
        R().problems.push_back("glEnd without glBegin");
    Record("glEnd", {});
    s.inBegin = false;
}

void glVertex2f(GLfloat x, GLfloat y) {
    Record("glVertex2f", {x, y});
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z) {
    Record("glVertex3f", {x, y, z});
}
void glVertex3d(GLdouble x, GLdouble y, GLdouble z) {
    Record("glVertex3d", {x, y, z});
}
void glVertex3fv(const GLfloat* v) {
    Record("glVertex3fv", {v[0], v[1], v[2]});
}

void glNormal3f(GLfloat x, GLfloat y, GLfloat z) {
    Record("glNormal3f", {x, y, z});
    // The current normal, texture coordinate and colour are copied into State so tests can read
    // the last value set.
    float* n = R().state.normal;
    n[0] = x, n[1] = y, n[2] = z;
}
void glNormal3d(GLdouble x, GLdouble y, GLdouble z) {
    Record("glNormal3d", {x, y, z});
    float* n = R().state.normal;
    n[0] = (float)x, n[1] = (float)y, n[2] = (float)z;
}
void glNormal3fv(const GLfloat* v) {
    Record("glNormal3fv", {v[0], v[1], v[2]});
    std::memcpy(R().state.normal, v, 3 * sizeof(float));
}

void glTexCoord2f(GLfloat s, GLfloat t) {
    Record("glTexCoord2f", {s, t});
    R().state.texCoord[0] = s, R().state.texCoord[1] = t;
}
void glTexCoord2d(GLdouble s, GLdouble t) {
    Record("glTexCoord2d", {s, t});
    R().state.texCoord[0] = (float)s, R().state.texCoord[1] = (float)t;
}

static void SetColor(float r, float g, float b, float a) {
    float* c = R().state.color;
    c[0] = r, c[1] = g, c[2] = b, c[3] = a;
}
void glColor3f(GLfloat r, GLfloat g, GLfloat b) {
    Record("glColor3f", {r, g, b});
    SetColor(r, g, b, 1);
}
void glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    Record("glColor4f", {r, g, b, a});
    SetColor(r, g, b, a);
}
void glColor3d(GLdouble r, GLdouble g, GLdouble b) {
    Record("glColor3d", {r, g, b});
    SetColor((float)r, (float)g, (float)b, 1);
}
void glColor4d(GLdouble r, GLdouble g, GLdouble b, GLdouble a) {
    Record("glColor4d", {r, g, b, a});
    SetColor((float)r, (float)g, (float)b, (float)a);
}
void glColor3ub(GLubyte r, GLubyte g, GLubyte b) {
    Record("glColor3ub", {(double)r, (double)g, (double)b});
    // Byte colours are recorded as raw 0 to 255 values but stored in State scaled to 0 to 1, so
    // 128 becomes about 0.502.
    SetColor(r / 255.0f, g / 255.0f, b / 255.0f, 1);
}
void glColor4ub(GLubyte r, GLubyte g, GLubyte b, GLubyte a) {
    Record("glColor4ub", {(double)r, (double)g, (double)b, (double)a});
    SetColor(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// Materials and lights.
void glMaterialf(GLenum face, GLenum pname, GLfloat param) {
    Record("glMaterialf", {(double)face, (double)pname, param});
    // Only GL_SHININESS is passed on, because SetMaterial reads four values for GL_SPECULAR and a
    // scalar call supplies one.
    if (pname == GL_SHININESS)
        fakegl::SetMaterial(face, pname, &param);
}
void glMateriali(GLenum face, GLenum pname, GLint param) {
    Record("glMateriali", {(double)face, (double)pname, (double)param});
    float f = (float)param;
    if (pname == GL_SHININESS)
        fakegl::SetMaterial(face, pname, &f);
}
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* v) {
    // Number of floats read from v: 1 for shininess, 3 for colour indexes and 4 otherwise. They
    // are appended after face and pname.
    int n = pname == GL_SHININESS ? 1 : (pname == GL_COLOR_INDEXES ? 3 : 4);
    fakegl::Call& c = Record("glMaterialfv", {(double)face, (double)pname});
    for (int i = 0; i < n; ++i)
        c.args.push_back(v[i]);
    fakegl::SetMaterial(face, pname, v);
}
void glColorMaterial(GLenum face, GLenum mode) {
    Record("glColorMaterial", {(double)face, (double)mode});
    R().state.colorMaterialFace = face;
    R().state.colorMaterialMode = mode;
}
static int LightValues(GLenum pname) {
    switch (pname) {
    case GL_SPOT_DIRECTION:
        return 3;
    case GL_AMBIENT:
    case GL_DIFFUSE:
    case GL_SPECULAR:
    case GL_POSITION:
        return 4;
    default:
        return 1;
    }
}
void glLightfv(GLenum light, GLenum pname, const GLfloat* v) {
    fakegl::Call& c = Record("glLightfv", {(double)light, (double)pname});
    // Spot direction has 3 values, the colours and position 4, and every other parameter one.
    for (int i = 0; i < LightValues(pname); ++i)
        c.args.push_back(v[i]);
}
void glLightf(GLenum light, GLenum pname, GLfloat param) {
    Record("glLightf", {(double)light, (double)pname, param});
}
void glLighti(GLenum light, GLenum pname, GLint param) {
    Record("glLighti", {(double)light, (double)pname, (double)param});
}
void glLightModelfv(GLenum pname, const GLfloat* v) {
    fakegl::Call& c = Record("glLightModelfv", {(double)pname});
    for (int i = 0; i < (pname == GL_LIGHT_MODEL_AMBIENT ? 4 : 1); ++i)
        c.args.push_back(v[i]);
}
void glLightModeli(GLenum pname, GLint param) {
    Record("glLightModeli", {(double)pname, (double)param});
}
void glShadeModel(GLenum mode) {
    Record("glShadeModel", {(double)mode});
}

// Enables.
void glEnable(GLenum cap) {
    Record("glEnable", {(double)cap});
    // enabled is a set, so repeated glEnable of a cap makes one entry and a single glDisable
    // clears it.
    R().state.enabled.insert(cap);
}
void glDisable(GLenum cap) {
    Record("glDisable", {(double)cap});
    R().state.enabled.erase(cap);
}
GLboolean glIsEnabled(GLenum cap) {
    Record("glIsEnabled", {(double)cap});
    return R().state.enabled.count(cap) ? GL_TRUE : GL_FALSE;
}

// Matrices.
void glMatrixMode(GLenum mode) {
    Record("glMatrixMode", {(double)mode});
    R().state.matrixMode = mode;
}
void glLoadIdentity() {
    Record("glLoadIdentity", {});
}
void glPushMatrix() {
    Record("glPushMatrix", {});
    // Depth follows the matrix mode current at the time of the call, so a push and its pop must
    // happen in the same mode to balance.
    GLenum mode = R().state.matrixMode;
    int* depth = fakegl::DepthOf(mode);
    if (*depth >= fakegl::MaxDepth(mode))
        R().problems.push_back("matrix stack overflow");
    else
        ++*depth;
}
void glPopMatrix() {
    Record("glPopMatrix", {});
    int* depth = fakegl::DepthOf(R().state.matrixMode);
    // Depth 1 is treated as the bottom, so a pop there reports underflow and leaves the depth
    // unchanged.
    if (*depth <= 1)
        R().problems.push_back("matrix stack underflow");
    else
        --*depth;
}
void glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) {
    Record("glRotatef", {a, x, y, z});
}
void glRotated(GLdouble a, GLdouble x, GLdouble y, GLdouble z) {
    Record("glRotated", {a, x, y, z});
}
void glTranslatef(GLfloat x, GLfloat y, GLfloat z) {
    Record("glTranslatef", {x, y, z});
}
void glTranslated(GLdouble x, GLdouble y, GLdouble z) {
    Record("glTranslated", {x, y, z});
}
void glScalef(GLfloat x, GLfloat y, GLfloat z) {
    Record("glScalef", {x, y, z});
}
void glScaled(GLdouble x, GLdouble y, GLdouble z) {
    Record("glScaled", {x, y, z});
}
void glMultMatrixf(const GLfloat* m) {
    fakegl::Call& c = Record("glMultMatrixf", {});
    // Sixteen floats are read from m and become the whole argument list.
    c.args.assign(m, m + 16);
}
void glLoadMatrixf(const GLfloat* m) {
    fakegl::Call& c = Record("glLoadMatrixf", {});
    c.args.assign(m, m + 16);
}
void glFrustum(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    Record("glFrustum", {l, r, b, t, n, f});
}
void glOrtho(GLdouble l, GLdouble r, GLdouble b, GLdouble t, GLdouble n, GLdouble f) {
    Record("glOrtho", {l, r, b, t, n, f});
}
void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    Record("glViewport", {(double)x, (double)y, (double)w, (double)h});
}

// Frame buffer and fixed state.
void glClear(GLbitfield mask) {
    Record("glClear", {(double)mask});
}
void glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) {
    Record("glClearColor", {r, g, b, a});
}
void glClearDepth(GLclampd d) {
    Record("glClearDepth", {d});
}
void glFlush() {
    Record("glFlush", {});
}
void glFinish() {
    Record("glFinish", {});
}
void glDepthFunc(GLenum f) {
    Record("glDepthFunc", {(double)f});
}
void glDepthMask(GLboolean m) {
    Record("glDepthMask", {(double)m});
}
void glCullFace(GLenum m) {
    Record("glCullFace", {(double)m});
}
void glFrontFace(GLenum m) {
    Record("glFrontFace", {(double)m});
}
void glBlendFunc(GLenum s, GLenum d) {
    Record("glBlendFunc", {(double)s, (double)d});
}
void glHint(GLenum t, GLenum m) {
    Record("glHint", {(double)t, (double)m});
}
void glPolygonMode(GLenum f, GLenum m) {
    Record("glPolygonMode", {(double)f, (double)m});
}
void glAlphaFunc(GLenum f, GLclampf r) {
    Record("glAlphaFunc", {(double)f, r});
}
void glDrawBuffer(GLenum m) {
    Record("glDrawBuffer", {(double)m});
}
void glReadBuffer(GLenum m) {
    Record("glReadBuffer", {(double)m});
}
void glReadPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum t, GLvoid*) {
    Record("glReadPixels", {(double)x, (double)y, (double)w, (double)h, (double)f, (double)t});
}

// Textures.
void glTexParameteri(GLenum t, GLenum p, GLint v) {
    Record("glTexParameteri", {(double)t, (double)p, (double)v});
}
void glTexParameterf(GLenum t, GLenum p, GLfloat v) {
    Record("glTexParameterf", {(double)t, (double)p, v});
}
void glTexEnvi(GLenum t, GLenum p, GLint v) {
    Record("glTexEnvi", {(double)t, (double)p, (double)v});
}
void glTexEnvf(GLenum t, GLenum p, GLfloat v) {
    Record("glTexEnvf", {(double)t, (double)p, v});
}
void glPixelStorei(GLenum p, GLint v) {
    Record("glPixelStorei", {(double)p, (double)v});
    // Only the unpack alignment is kept, because KeepImage needs it to size the rows of uploaded
    // images.
    if (p == GL_UNPACK_ALIGNMENT)
        R().state.unpackAlignment = v;
}
void glTexImage1D(GLenum target, GLint level, GLint internal, GLsizei w, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels) {
    // The pixel pointer is recorded only as 1 when present and 0 when null; the bytes themselves
    // go to data.
    fakegl::Call& c =
        Record("glTexImage1D", {(double)target, (double)level, (double)internal, (double)w,
                                (double)border, (double)format, (double)type, pixels ? 1.0 : 0.0});
    fakegl::KeepImage(c, w, 1, format, type, pixels);
}
void glTexImage2D(GLenum target, GLint level, GLint internal, GLsizei w, GLsizei h, GLint border,
                  GLenum format, GLenum type, const GLvoid* pixels) {
    fakegl::Call& c = Record("glTexImage2D",
                             {(double)target, (double)level, (double)internal, (double)w, (double)h,
                              (double)border, (double)format, (double)type, pixels ? 1.0 : 0.0});
    fakegl::KeepImage(c, w, h, format, type, pixels);
}
void glBindTexture(GLenum target, GLuint name) {
    Record("glBindTexture", {(double)target, (double)name});
}
void glGenTextures(GLsizei n, GLuint* names) {
    Record("glGenTextures", {(double)n});
    // Static outside Recorder, so Reset does not restart texture names; each call hands out
    // consecutive names counting up from 1.
    static GLuint next = 1;
    for (GLsizei i = 0; i < n; ++i)
        names[i] = next++;
}
void glDeleteTextures(GLsizei n, const GLuint*) {
    Record("glDeleteTextures", {(double)n});
}

// Display lists.
GLuint glGenLists(GLsizei range) {
    Record("glGenLists", {(double)range});
    // Hands out the next block of range consecutive list names from State; glDeleteLists does not
    // return them.
    GLuint first = R().state.nextList;
    R().state.nextList += (GLuint)range;
    return first;
}
void glNewList(GLuint list, GLenum mode) {
    Record("glNewList", {(double)list, (double)mode});
    if (R().state.inList)
        R().problems.push_back("glNewList inside glNewList");
    // Nesting is reported but the flag is set either way, and glEndList always clears it.
    R().state.inList = true;
}
void glEndList() {
    Record("glEndList", {});
    if (!R().state.inList)
        R().problems.push_back("glEndList without glNewList");
    R().state.inList = false;
}
void glCallList(GLuint list) {
    Record("glCallList", {(double)list});
}
void glDeleteLists(GLuint list, GLsizei range) {
    Record("glDeleteLists", {(double)list, (double)range});
}

// Queries.
const GLubyte* glGetString(GLenum name) {
    Record("glGetString", {(double)name});
    auto it = R().strings.find(name);
    // The pointer is into the stored std::string, so it stays valid until that name is set again
    // or Reset runs.
    return it == R().strings.end() ? nullptr : reinterpret_cast<const GLubyte*>(it->second.c_str());
}
GLenum glGetError() {
    Record("glGetError", {});
    // Errors come back in QueueError order, then GL_NO_ERROR once the queue is empty.
    if (R().errors.empty())
        return GL_NO_ERROR;
    GLenum e = R().errors.front();
    R().errors.pop_front();
    return e;
}
void glGetIntegerv(GLenum pname, GLint* v) {
    Record("glGetIntegerv", {(double)pname});
    // Only the matrix mode and the modelview and projection stack depths are answered; every other
    // query writes 0.
    if (pname == GL_MATRIX_MODE)
        v[0] = (GLint)R().state.matrixMode;
    else if (pname == GL_MODELVIEW_STACK_DEPTH)
        v[0] = R().state.modelviewDepth;
    else if (pname == GL_PROJECTION_STACK_DEPTH)
        v[0] = R().state.projectionDepth;
    else
        v[0] = 0;
}

// GLU.
void gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar) {
    Record("gluPerspective", {fovy, aspect, zNear, zFar});
}
void gluLookAt(GLdouble ex, GLdouble ey, GLdouble ez, GLdouble cx, GLdouble cy, GLdouble cz,
               GLdouble ux, GLdouble uy, GLdouble uz) {
    Record("gluLookAt", {ex, ey, ez, cx, cy, cz, ux, uy, uz});
}
GLUquadric* gluNewQuadric() {
    Record("gluNewQuadric", {});
    if (R().failQuadric)
        return nullptr;
    // The live count is also the slot index, so the addresses handed out cycle through 64 static
    // objects.
    ++R().state.quadricsAlive;
    static GLUquadric quadrics[64];
    return &quadrics[R().state.quadricsAlive % 64];
}
void gluDeleteQuadric(GLUquadric*) {
    Record("gluDeleteQuadric", {});
    --R().state.quadricsAlive;
}
void gluCylinder(GLUquadric* q, GLdouble base, GLdouble top, GLdouble height, GLint slices,
                 GLint stacks) {
    // A null quadric is reported, but the call is still recorded.
    if (!q)
        R().problems.push_back("gluCylinder on a null quadric");
    Record("gluCylinder", {base, top, height, (double)slices, (double)stacks});
}
void gluDisk(GLUquadric* q, GLdouble inner, GLdouble outer, GLint slices, GLint loops) {
    if (!q)
        R().problems.push_back("gluDisk on a null quadric");
    Record("gluDisk", {inner, outer, (double)slices, (double)loops});
}
const GLubyte* gluGetString(GLenum name) {
    Record("gluGetString", {(double)name});
    auto it = R().gluStrings.find(name);
    return it == R().gluStrings.end() ? nullptr
                                      : reinterpret_cast<const GLubyte*>(it->second.c_str());
}
const GLubyte* gluErrorString(GLenum error) {
    Record("gluErrorString", {(double)error});
    // Each text is built once per error code and kept in a static map, so the returned pointer
    // stays valid across calls and across Reset.
    static std::map<GLenum, std::string> texts;
    std::string& text = texts[error];
    if (text.empty()) {
        switch (error) {
        case GL_NO_ERROR:
            text = "no error";
            break;
        case GL_INVALID_ENUM:
            text = "invalid enumerant";
            break;
        case GL_INVALID_VALUE:
            text = "invalid value";
            break;
        case GL_INVALID_OPERATION:
            text = "invalid operation";
            break;
        case GL_STACK_OVERFLOW:
            text = "stack overflow";
            break;
        case GL_STACK_UNDERFLOW:
            text = "stack underflow";
            break;
        case GL_OUT_OF_MEMORY:
            text = "out of memory";
            break;
        default:
            // Unknown codes return null; the empty map entry left behind sends later calls for
            // that code back through this switch.
            return nullptr;
        }
    }
    return reinterpret_cast<const GLubyte*>(text.c_str());
}
GLint gluBuild1DMipmaps(GLenum target, GLint internal, GLsizei w, GLenum format, GLenum type,
                        const void* data) {
    fakegl::Call& c = Record("gluBuild1DMipmaps", {(double)target, (double)internal, (double)w,
                                                   (double)format, (double)type});
    fakegl::KeepImage(c, w, 1, format, type, data);
    // Always reports success, 0, to the caller.
    return 0;
}
GLint gluBuild2DMipmaps(GLenum target, GLint internal, GLsizei w, GLsizei h, GLenum format,
                        GLenum type, const void* data) {
    fakegl::Call& c = Record("gluBuild2DMipmaps", {(double)target, (double)internal, (double)w,
                                                   (double)h, (double)format, (double)type});
    fakegl::KeepImage(c, w, h, format, type, data);
    return 0;
}

} // extern "C"
