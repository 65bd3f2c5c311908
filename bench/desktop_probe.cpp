// The desktop program with a stopwatch: the same host and film, linked with
// these definitions of the calls that bound a frame (the clear that starts
// it, the flush that ends its drawing, the buffer swap), which note the time
// and pass each call on to GL. film_bench runs it under an X server of its
// own and reads what it leaves in FILM_PROBE_CSV when it exits.
//
// For profiling a stretch: FILM_PROBE_FROM=T steps the timeline to tick T
// after the first frame, without drawing the ticks between; FILM_PROBE_UNTIL=T
// ends the program after the frame of tick T.
#include <GL/gl.h>
#include <GL/glx.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "shell/timeline.h"

namespace {

template <typename F> F Real(const char* name) {
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "film_desktop_probe: no %s below the probe\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

const auto realClear = Real<decltype(&glClear)>("glClear");
const auto realFlush = Real<decltype(&glFlush)>("glFlush");
const auto realSwapBuffers = Real<decltype(&glXSwapBuffers)>("glXSwapBuffers");

double Seconds(clockid_t clock) {
    timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

// Wall times on the steady clock; CPU times of the drawing thread, which
// is the program's only one of its own.
struct Mark {
    double wall, cpu;
};
Mark Now() {
    return {Seconds(CLOCK_MONOTONIC), Seconds(CLOCK_THREAD_CPUTIME_ID)};
}

struct FrameTimes {
    int tick, scene;
    Mark start, drawn, swapStart, swapped;
};

// Plain storage, so that nothing is destroyed before the times are written.
const int maxFrames = 1 << 15;
FrameTimes frames[maxFrames];
int frameCount;
int framesLost;
FrameTimes current;
bool drawing;

Mark processStart = Now();
int fromTick, untilTick;
bool stepped;
char renderer[128] = "unknown";
GLint depthBits, stencilBits, alphaBits, accumBits;
GLint viewport[4];

int TickSetting(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 0;
}

void WriteTimes() {
    const char* path = std::getenv("FILM_PROBE_CSV");
    if (!path || frameCount == 0)
        return; // a child process, or no frame drawn
    FILE* file = std::fopen(path, "w");
    if (!file)
        return;
    const char* threads = std::getenv("LP_NUM_THREADS");
    Mark end = Now();
    std::fprintf(file,
                 "# renderer=%s\n# LP_NUM_THREADS=%s\n# buffers=depth %d stencil %d alpha %d "
                 "accum %d\n# picture=%dx%d\n# process start=%.6f end=%.6f lost=%d\n",
                 renderer, threads ? threads : "unset", depthBits, stencilBits, alphaBits,
                 accumBits, viewport[2], viewport[3], processStart.wall, end.wall, framesLost);
    std::fprintf(file, "tick,scene,start,drawn,swap_start,swapped,start_cpu,drawn_cpu,"
                       "swap_start_cpu,swapped_cpu\n");
    for (int i = 0; i < frameCount; ++i) {
        const FrameTimes& f = frames[i];
        std::fprintf(file, "%d,%d,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f,%.6f\n", f.tick, f.scene,
                     f.start.wall, f.drawn.wall, f.swapStart.wall, f.swapped.wall, f.start.cpu,
                     f.drawn.cpu, f.swapStart.cpu, f.swapped.cpu);
    }
    std::fclose(file);
}

__attribute__((constructor)) void ReadSettings() {
    fromTick = TickSetting("FILM_PROBE_FROM");
    untilTick = TickSetting("FILM_PROBE_UNTIL");
    std::atexit(WriteTimes);
}

void NoteFirstFrame() {
    if (const GLubyte* name = glGetString(GL_RENDERER))
        std::snprintf(renderer, sizeof renderer, "%s", reinterpret_cast<const char*>(name));
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    glGetIntegerv(GL_ACCUM_RED_BITS, &accumBits);
    glGetIntegerv(GL_VIEWPORT, viewport);
}

} // namespace

extern "C" {

void glClear(GLbitfield mask) {
    if (frameCount == 0 && !drawing)
        NoteFirstFrame();
    current = {animationState.tick, animationState.sceneIndex, Now(), {}, {}, {}};
    drawing = true;
    realClear(mask);
}

void glFlush() {
    realFlush();
    if (drawing)
        current.drawn = Now();
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    Mark swapStart = Now();
    realSwapBuffers(display, drawable);
    if (!drawing)
        return;
    drawing = false;
    current.swapStart = swapStart;
    current.swapped = Now();
    if (frameCount < maxFrames)
        frames[frameCount++] = current;
    else
        ++framesLost;
    if (!stepped && fromTick > 1) {
        stepped = true;
        while (animationState.tick < fromTick - 1 && animationState.tick < lastTick - 1)
            AdvanceTimeline();
    }
    if (untilTick > 0 && current.tick >= untilTick)
        std::exit(0);
}

} // extern "C"
