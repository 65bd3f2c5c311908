// What each frame of the film costs on this machine's OpenGL: the whole film
// on the offscreen host, every tick one timer step and one frame, finished
// (glFinish) inside the timed frame. Prints per scene the median, 99th
// percentile and worst frame against the 20 ms tick, the start-up and the
// total, writes every tick's time as CSV, and measures the busiest frames
// against the least the same geometry costs as client vertex arrays.
#include <GL/gl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "bench/capture.h"
#include "models/models.h"
#include "platform/offscreen/offscreen_host.h"
#include "shell/timeline.h"

namespace {

const char usage[] = "usage: film_bench [--size WxH] [--csv FILE] [--capture LIST] [--until TICK]\n"
                     "  Plays the whole film offscreen, reading its pictures from the working\n"
                     "  directory, and times every frame.\n"
                     "  --size WxH      picture size (default 700x500, the film's window)\n"
                     "  --csv FILE      per-tick times (default film_bench.csv)\n"
                     "  --capture LIST  ticks whose frames are also sent as client vertex arrays\n"
                     "                  (default 1065,6268,7000,7250,7311,7531)\n"
                     "  --until TICK    stop after this tick (default: the whole film)\n";

const double tickMs = 20;
const int replayRounds = 7;

// Set before any other static initialiser of this program runs, so that the
// start-up counts from the process's start.
double processStartTime;
__attribute__((constructor(101))) void MarkProcessStart() {
    processStartTime = SteadySeconds();
}

struct Frame {
    int tick;
    int scene;
    double ms;
    double cpuMs; // all of this process's threads
    bool captured;
};

double ProcessCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

struct Bound {
    int tick;
    int scene;
    double filmMs;
    double immediateMs, arraysListsMs, arraysTexturesMs;
    CaptureCounts counts;
    // Pixels of the first replays that differ from the film's own picture:
    // the check that the capture holds the whole frame.
    long immediateDiffering, arraysDiffering;
    bool glError;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Nearest rank: the smallest time that p of the frames do not exceed.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    if (v.empty())
        return 0;
    size_t rank = (size_t)std::ceil(p * (double)v.size());
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// Pixels with a channel more than 8 levels off: the array replays round a
// little differently from immediate mode, a missing piece shows far more.
long CountDifferingPixels(const std::vector<unsigned char>& a, const unsigned char* b) {
    long differing = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        differing += std::abs(a[i] - b[i]) > 8 || std::abs(a[i + 1] - b[i + 1]) > 8 ||
                     std::abs(a[i + 2] - b[i + 2]) > 8;
    return differing;
}

double TimeReplay(ReplayKind kind) {
    glFinish();
    double start = SteadySeconds();
    ReplayCapture(kind);
    glFinish();
    return (SteadySeconds() - start) * 1000;
}

// The frame just drawn, sent again as recorded and as arrays, each several
// times in turn; the first replays are checked against the film's picture.
Bound MeasureBound(const Frame& frame) {
    Bound bound = {frame.tick, frame.scene, frame.ms, 0, 0, 0, CountCapture(), 0, 0, false};
    const int w = OffscreenWidth(), h = OffscreenHeight();
    std::vector<unsigned char> filmPicture(OffscreenPixels(), OffscreenPixels() + 4 * w * h);
    while (glGetError() != GL_NO_ERROR) {
    }
    std::vector<double> immediate, arraysLists, arraysTextures;
    for (int round = 0; round < replayRounds; ++round) {
        immediate.push_back(TimeReplay(replayImmediate));
        if (round == 0)
            bound.immediateDiffering = CountDifferingPixels(filmPicture, OffscreenPixels());
        arraysLists.push_back(TimeReplay(replayArraysWithLists));
        arraysTextures.push_back(TimeReplay(replayArraysWithTextures));
        if (round == 0)
            bound.arraysDiffering = CountDifferingPixels(filmPicture, OffscreenPixels());
    }
    bound.glError = glGetError() != GL_NO_ERROR;
    bound.immediateMs = Median(immediate);
    bound.arraysListsMs = Median(arraysLists);
    bound.arraysTexturesMs = Median(arraysTextures);
    return bound;
}

// Other work on the machine shows up as slow frames: the figures say how busy
// it was.
std::string LoadAverage() {
    double load = -1;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = -1;
        std::fclose(file);
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", load);
    return load < 0 ? "unknown" : text;
}

bool ParseSize(const char* text, int& width, int& height) {
    char tail = 0;
    return std::sscanf(text, "%dx%d%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
           width <= 8192 && height <= 8192;
}

bool ParseTicks(const char* text, std::set<int>& ticks) {
    ticks.clear();
    std::string list = text;
    size_t start = 0;
    while (start < list.size()) {
        size_t comma = list.find(',', start);
        std::string item = list.substr(start, comma == std::string::npos ? comma : comma - start);
        char* end = nullptr;
        long tick = std::strtol(item.c_str(), &end, 10);
        if (item.empty() || *end != '\0' || tick < 1 || tick >= lastTick)
            return false;
        ticks.insert((int)tick);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

// The slowest five consecutive frames of a scene, by their median: what the
// scene costs at its busiest, which one frame slowed by other work on the
// machine cannot set. Returns the middle tick.
double WorstOfFive(const std::vector<Frame>& frames, int scene, int& tick) {
    double worst = 0;
    tick = 0;
    for (size_t i = 2; i + 2 < frames.size(); ++i) {
        std::vector<double> window;
        for (size_t j = i - 2; j <= i + 2; ++j)
            if (frames[j].scene == scene)
                window.push_back(frames[j].ms);
        if (window.size() < 5)
            continue;
        double m = Median(window);
        if (m > worst) {
            worst = m;
            tick = frames[i].tick;
        }
    }
    return worst;
}

void PrintSceneTable(const std::vector<Frame>& frames) {
    std::printf("\nscene  ticks         frames  median ms  p99 ms  worst ms (tick)  worst of 5 "
                "(tick)  over 20 ms  total s\n");
    std::vector<double> all;
    double allTotal = 0;
    int allOver = 0;
    for (int scene = 0; scene <= 10; ++scene) {
        std::vector<double> times;
        int first = 0, last = 0, worstTick = 0, over = 0;
        double worst = -1, total = 0;
        for (const Frame& f : frames) {
            if (f.scene != scene)
                continue;
            if (times.empty())
                first = f.tick;
            last = f.tick;
            times.push_back(f.ms);
            total += f.ms;
            over += f.ms > tickMs;
            if (f.ms > worst) {
                worst = f.ms;
                worstTick = f.tick;
            }
        }
        if (times.empty())
            continue;
        all.insert(all.end(), times.begin(), times.end());
        allTotal += total;
        allOver += over;
        int steadyTick = 0;
        double steady = WorstOfFive(frames, scene, steadyTick);
        std::printf("%5d  %5d-%-5d  %6zu  %9.2f  %6.2f  %8.2f (%5d)  %10.2f (%5d)  %10d  %7.1f\n",
                    scene, first, last, times.size(), Median(times), Percentile(times, 0.99), worst,
                    worstTick, steady, steadyTick, over, total / 1000);
    }
    double worst = all.empty() ? 0 : *std::max_element(all.begin(), all.end());
    std::printf("  all  %5d-%-5d  %6zu  %9.2f  %6.2f  %8.2f                              %10d  "
                "%7.1f\n",
                frames.empty() ? 0 : frames.front().tick, frames.empty() ? 0 : frames.back().tick,
                all.size(), Median(all), Percentile(all, 0.99), worst, allOver, allTotal / 1000);
}

void PrintBounds(const std::vector<Bound>& bounds) {
    if (bounds.empty())
        return;
    std::printf("\nLower bound: the same frame sent again (median of %d), as recorded and as "
                "client vertex arrays\n",
                replayRounds);
    std::printf(" tick  scene  primitives  images  film ms  immediate ms  arrays+lists ms"
                "  arrays+textures ms  ratio  pixels differing\n");
    for (const Bound& b : bounds) {
        std::printf("%5d  %5d  %10zu  %6zu  %7.2f  %12.2f  %15.2f  %18.2f  %5.1f  %ld, %ld%s\n",
                    b.tick, b.scene, b.counts.primitives, b.counts.listCalls, b.filmMs,
                    b.immediateMs, b.arraysListsMs, b.arraysTexturesMs,
                    b.arraysTexturesMs > 0 ? b.immediateMs / b.arraysTexturesMs : 0,
                    b.immediateDiffering, b.arraysDiffering, b.glError ? ", GL ERROR" : "");
    }
    std::printf("primitives: begin/end pairs; images: texture images specified again by list "
                "calls;\nratio: immediate over arrays+textures; pixels differing (by more than 8 "
                "levels) from the film's\nown picture after the first immediate and the first "
                "array replay.\n");
}

} // namespace

int main(int argc, char** argv) {
    int width = 700, height = 500;
    const char* csvPath = "film_bench.csv";
    // The busiest frames: the title logo's sixteen copies close up, the
    // Korvan's exhaust filling the view, the Korvan with two Dromids in the
    // chase and the dogfight, the explosion's first frame, the duel's burst.
    std::set<int> captureTicks = {1065, 6268, 7000, 7250, 7311, 7531};
    int untilTick = lastTick - 1;
    for (int i = 1; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = value != nullptr;
        if (ok && std::strcmp(argv[i], "--size") == 0)
            ok = ParseSize(value, width, height);
        else if (ok && std::strcmp(argv[i], "--csv") == 0)
            csvPath = value;
        else if (ok && std::strcmp(argv[i], "--capture") == 0)
            ok = ParseTicks(value, captureTicks);
        else if (ok && std::strcmp(argv[i], "--until") == 0)
            ok = std::sscanf(value, "%d", &untilTick) == 1 && untilTick >= 1;
        else
            ok = false;
        if (!ok) {
            std::fputs(usage, stderr);
            return 2;
        }
        ++i;
    }

    FILE* csv = std::fopen(csvPath, "w");
    if (!csv) {
        std::fprintf(stderr, "film_bench: cannot write %s\n", csvPath);
        return 1;
    }

    const std::string startLoad = LoadAverage();
    // The window would build them; built here first, they are timed alone.
    const double buildStart = SteadySeconds();
    BuildModels();
    const double openStart = SteadySeconds();
    if (!OffscreenOpen(width, height)) {
        std::fprintf(stderr, "film_bench: no OSMesa context for a %dx%d picture\n", width, height);
        return 1;
    }
    const double openEnd = SteadySeconds();
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("film_bench: %dx%d picture, %s, %s, LP_NUM_THREADS=%s\n", width, height,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                threads ? threads : "unset");
    if (firstGenListsTime == 0 || firstClearTime == 0) {
        std::fprintf(stderr, "film_bench: the film made no texture list or drew no frame; are "
                             "its pictures in the working directory?\n");
        return 1;
    }
    const bool boundTextures = MakeReplayTextures();
    PrepareCapture();

    std::fprintf(csv, "tick,scene,ms,cpu_ms,captured\n");
    std::vector<Frame> frames;
    std::vector<Bound> bounds;
    const bool interactive = isatty(2);
    const double playStart = SteadySeconds();
    for (int tick = 1; tick < lastTick && tick <= untilTick; ++tick) {
        bool capture = captureTicks.count(tick) && boundTextures;
        if (capture)
            StartCapture();
        double start = SteadySeconds(), cpuStart = ProcessCpuSeconds();
        bool open = OffscreenTick(true); // the host finishes the frame
        double ms = (SteadySeconds() - start) * 1000;
        double cpuMs = (ProcessCpuSeconds() - cpuStart) * 1000;
        StopCapture();
        if (!open)
            break;
        Frame frame = {animationState.tick, animationState.sceneIndex, ms, cpuMs, capture};
        frames.push_back(frame);
        std::fprintf(csv, "%d,%d,%.3f,%.3f,%d\n", frame.tick, frame.scene, frame.ms, frame.cpuMs,
                     capture);
        if (capture)
            bounds.push_back(MeasureBound(frame));

        if (interactive ? tick % 50 == 0 : tick % 1000 == 0) {
            double elapsed = SteadySeconds() - playStart;
            std::fprintf(stderr, "%stick %5d/%d  scene %2d  %6.2f ms  %5.0f s elapsed%s",
                         interactive ? "\r" : "", tick, std::min(untilTick, lastTick - 1),
                         frame.scene, ms, elapsed, interactive ? "" : "\n");
        }
    }
    if (interactive)
        std::fputc('\n', stderr);
    const double playEnd = SteadySeconds();
    OffscreenClose();
    std::fclose(csv);

    // The tick that reaches the last tick closes the window and draws nothing.
    double played = 0;
    for (const Frame& f : frames)
        played += std::max(f.ms, tickMs);
    std::printf("\nstart-up %.0f ms: meshes %.0f ms, context %.0f ms, texture lists %.0f ms, first "
                "frame %.0f ms\n",
                (openEnd - processStartTime) * 1000, (openStart - buildStart) * 1000,
                (firstGenListsTime - openStart) * 1000, (firstClearTime - firstGenListsTime) * 1000,
                (openEnd - firstClearTime) * 1000);
    PrintSceneTable(frames);
    std::printf("\nframes %.1f s; on the 20 ms timer the film plays about %.1f s (nominal %.1f s); "
                "whole run %.1f s\n",
                playEnd - playStart, played / 1000, lastTick * tickMs / 1000,
                playEnd - processStartTime);
    std::printf("load average (1 min) %s at the start, %s at the end\n", startLoad.c_str(),
                LoadAverage().c_str());
    PrintBounds(bounds);
    if (!boundTextures)
        std::printf("\nno lower bound: the pictures could not be read again\n");
    std::printf("\nper-tick times in %s\n", csvPath);
    return 0;
}
