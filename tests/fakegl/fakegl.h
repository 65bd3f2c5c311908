// A recording stand-in for libGL and libGLU. Unit tests link it in place of
// the real libraries: every call is kept with its exact arguments, and the
// calls real GL would reject are flagged.
#pragma once

#include <GL/gl.h>

#include <set>
#include <string>
#include <vector>

namespace fakegl {

struct Call {
    std::string name;
    std::vector<double> args;        // every numeric argument, floats widened exactly
    std::vector<unsigned char> data; // image bytes of glTexImage*/gluBuild*Mipmaps
};

struct State {
    GLenum matrixMode = GL_MODELVIEW;
    int modelviewDepth = 1;
    int projectionDepth = 1;
    int textureDepth = 1;
    bool inBegin = false;
    GLenum primitive = 0;
    bool inList = false;
    std::set<GLenum> enabled;
    float color[4] = {1, 1, 1, 1};
    float normal[3] = {0, 0, 1};
    float texCoord[2] = {0, 0};
    float shininess[2] = {0, 0}; // front, back
    float specular[2][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}};
    GLenum colorMaterialFace = GL_FRONT_AND_BACK;
    GLenum colorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
    int unpackAlignment = 4;
    GLuint nextList = 1;
    int quadricsAlive = 0;
};

// Forget every call, problem and state; pending errors and strings too.
void Reset();

// Recording can be switched off for long runs; state and problems are still
// tracked, and calls are still counted.
void SetRecording(bool on);

// Leave glBegin, glEnd and the per-vertex calls out of the recording (still
// counted and checked): for long runs that look at transforms and state.
void SetRecordVertices(bool on);

const std::vector<Call>& Calls();
const State& GetState();

// What real GL would have rejected, in order: "glPushMatrix inside glBegin",
// "glEnd without glBegin", "modelview stack overflow", ...
const std::vector<std::string>& Problems();

// Number of calls of one function since the last reset (counted even when
// recording is off).
size_t Count(const std::string& name);
std::vector<Call> Find(const std::string& name);

// A marker in the stream ("#name"), for cutting it into frames or parts.
void Mark(const std::string& label);
// The calls after the nth marker with this label up to the next marker of any
// label (or the end).
std::vector<Call> Section(const std::string& label, size_t nth = 0);

// glGetError returns these, oldest first, then GL_NO_ERROR.
void QueueError(GLenum error);
// Strings glGetString/gluGetString return; unset ones return null.
void SetString(GLenum name, const char* value);
void SetGluString(GLenum name, const char* value);

// Make gluNewQuadric fail.
void FailQuadric(bool fail);

} // namespace fakegl
