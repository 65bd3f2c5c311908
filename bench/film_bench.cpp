// What each frame of the film costs on this machine's OpenGL: the whole film
// on the offscreen host, every tick one timer step and one frame, finished
// (glFinish) inside the timed frame. Prints per scene the median, 99th
// percentile and worst frame against the 20 ms tick, the start-up and the
// total, writes every tick's time as CSV, and measures the busiest frames
// against the least the same geometry costs as client vertex arrays.
//
// With --desktop it then plays the film twice more as a window's timer
// delivers it, each tick waiting for its due time on the 20 ms grid, each film
// in a process of its own: the desktop program's timed twin under an X server
// of the benchmark's own, and offscreen again at the desktop's picture size;
// and sets the three side by side.
#include <GL/gl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include "bench/capture.h"
#include "bench/desktop_run.h"
#include "models/models.h"
#include "platform/offscreen/offscreen_host.h"
#include "shell/timeline.h"

namespace {

const char usage[] =
    "usage: film_bench [--size WxH] [--csv FILE] [--capture LIST] [--until TICK]\n"
    "                  [--desktop PROGRAM] [--paced]\n"
    "  Plays the whole film offscreen, reading its pictures from the working\n"
    "  directory, and times every frame.\n"
    "  --size WxH         picture size (default 700x500, the film's window)\n"
    "  --csv FILE         per-tick times (default film_bench.csv)\n"
    "  --capture LIST     ticks whose frames are also sent as client vertex arrays\n"
    "                     (default 1065,6268,7000,7250,7311,7531)\n"
    "  --until TICK       stop after this tick (default: the whole film)\n"
    "  --desktop PROGRAM  then play the film with PROGRAM (film_desktop_probe) under\n"
    "                     Xvfb, and offscreen on the 20 ms timer at its picture\n"
    "                     size, and compare; their times go to FILE-desktop.csv\n"
    "                     and FILE-timer.csv\n"
    "  --paced            play on the 20 ms timer instead, without the lower bound\n";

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
    double start; // steady clock, s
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

void SleepUntil(double seconds) {
    timespec t = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v)
        sum += x;
    return v.empty() ? 0 : sum / (double)v.size();
}

// A tick of a film played on the timer: when it began to be served and what
// its frame cost.
struct TickTime {
    int tick;
    int scene;
    double start;
    double frameMs;
};

std::vector<TickTime> TickTimes(const std::vector<Frame>& frames) {
    std::vector<TickTime> ticks;
    for (const Frame& f : frames)
        ticks.push_back({f.tick, f.scene, f.start, f.ms});
    return ticks;
}

// The desktop draws extra frames of a tick when its window is exposed; the
// tick's own is the first.
std::vector<TickTime> TickTimes(const std::vector<DesktopFrame>& frames) {
    std::vector<TickTime> ticks;
    for (const DesktopFrame& f : frames)
        if (f.tick > 0 && (ticks.empty() || f.tick != ticks.back().tick))
            ticks.push_back({f.tick, f.scene, f.start, f.drawMs + f.swapMs});
    return ticks;
}

const int sceneCount = 11;

// Seconds each scene played: from its first tick to the next scene's first
// tick; the last one played ends a period after its last tick. -1 for a
// scene not played.
std::vector<double> SceneSeconds(const std::vector<TickTime>& ticks) {
    std::vector<double> seconds(sceneCount, -1);
    for (size_t i = 0; i < ticks.size(); ++i) {
        int scene = ticks[i].scene;
        if (seconds[scene] < 0)
            seconds[scene] = 0;
        double end = i + 1 < ticks.size() ? ticks[i + 1].start : ticks[i].start + tickMs / 1000;
        seconds[scene] += end - ticks[i].start;
    }
    return seconds;
}

std::vector<double> SceneFrameMeans(const std::vector<TickTime>& ticks) {
    std::vector<std::vector<double>> times(sceneCount);
    for (const TickTime& t : ticks)
        times[t.scene].push_back(t.frameMs);
    std::vector<double> means;
    for (const std::vector<double>& v : times)
        means.push_back(v.empty() ? -1 : Mean(v));
    return means;
}

void ReadTickCsv(const char* path, std::vector<Frame>& frames) {
    FILE* file = std::fopen(path, "r");
    if (!file)
        return;
    char line[256];
    while (std::fgets(line, sizeof line, file)) {
        Frame f = {};
        int captured = 0;
        if (std::sscanf(line, "%d,%d,%lf,%lf,%d,%lf", &f.tick, &f.scene, &f.ms, &f.cpuMs, &captured,
                        &f.start) == 6)
            frames.push_back(f);
    }
    std::fclose(file);
}

void PrintDesktopTable(const char* program, const DesktopRun& desktop) {
    std::printf("\ndesktop: %s under %s, %dx%d picture, %s, LP_NUM_THREADS=%s, %s\n", program,
                desktop.screen.c_str(), desktop.width, desktop.height, desktop.renderer.c_str(),
                desktop.threads.c_str(), desktop.buffers.c_str());
    std::printf("\nscene  ticks         frames  draw median  draw p99  swap ms  host cpu ms"
                "  frame ms  over 20 ms  film s  nominal s\n");
    std::vector<TickTime> ticks = TickTimes(desktop.frames);
    std::vector<double> filmSeconds = SceneSeconds(ticks);
    double drawSum = 0, swapSum = 0, hostSum = 0;
    for (int scene = 0; scene <= sceneCount; ++scene) {
        bool all = scene == sceneCount;
        std::vector<double> draw, swap, host, frame;
        int first = 0, last = 0, over = 0, tickCount = 0;
        for (const DesktopFrame& f : desktop.frames) {
            if (f.tick == 0 || (!all && f.scene != scene))
                continue;
            if (draw.empty())
                first = f.tick;
            tickCount += f.tick != last;
            last = f.tick;
            draw.push_back(f.drawMs);
            swap.push_back(f.swapMs);
            host.push_back(f.hostCpuMs);
            frame.push_back(f.drawMs + f.swapMs);
            over += f.drawMs + f.swapMs > tickMs;
        }
        if (draw.empty())
            continue;
        double film = 0;
        if (all) {
            for (double x : filmSeconds)
                film += std::max(x, 0.0);
            drawSum = Mean(draw) * (double)draw.size();
            swapSum = Mean(swap) * (double)swap.size();
            hostSum = Mean(host) * (double)host.size();
        } else {
            film = filmSeconds[scene];
        }
        std::printf(
            "%5s  %5d-%-5d  %6zu  %11.2f  %8.2f  %7.2f  %11.3f  %8.2f  %10d  %6.1f  %9.1f\n",
            all ? "all" : std::to_string(scene).c_str(), first, last, draw.size(), Median(draw),
            Percentile(draw, 0.99), Mean(swap), Mean(host), Mean(frame), over, film,
            tickCount * tickMs / 1000);
    }
    const ChildRun& run = desktop.run;
    double wall = run.exit - run.launch;
    double nominal = (ticks.empty() ? 0 : ticks.back().tick + 1) * tickMs / 1000;
    std::printf(
        "\nstart to exit %.1f s (nominal %.1f s, %+.1f %%); start-up to the first frame %.0f "
        "ms\n",
        wall, nominal, (wall / nominal - 1) * 100,
        (desktop.frames.front().start - run.launch) * 1000);
    if (ticks.size() > 1) {
        double span = (ticks.back().start - ticks.front().start) * 1000 + tickMs;
        std::printf("of the time the ticks took: drawing %.1f %%, buffer swap %.1f %%, host CPU "
                    "%.2f %%, the rest waiting for the timer\n",
                    drawSum / span * 100, swapSum / span * 100, hostSum / span * 100);
    }
    std::printf("the program used %.1f s of CPU", run.cpuSeconds);
    if (desktop.serverCpuSeconds >= 0)
        std::printf(", the X server %.2f ms a frame",
                    desktop.serverCpuSeconds * 1000 / (double)desktop.frames.size());
    std::printf("%s\n", desktop.framesLost ? " (some frame times lost)" : "");
}

// The film three ways: its frames back to back (the film's own cost and the
// estimate it gives), on the timer offscreen, and on the desktop.
void PrintComparison(const std::vector<Frame>& offscreen, const char* offscreenSize,
                     const std::vector<Frame>& paced, const char* pacedSize,
                     const ChildRun& pacedRun, const DesktopRun& desktop) {
    std::vector<TickTime> offscreenTicks = TickTimes(offscreen);
    std::vector<TickTime> pacedTicks = TickTimes(paced);
    std::vector<TickTime> desktopTicks = TickTimes(desktop.frames);
    std::vector<double> offscreenMs = SceneFrameMeans(offscreenTicks);
    std::vector<double> pacedMs = SceneFrameMeans(pacedTicks);
    std::vector<double> desktopMs = SceneFrameMeans(desktopTicks);
    std::vector<double> pacedS = SceneSeconds(pacedTicks);
    std::vector<double> desktopS = SceneSeconds(desktopTicks);
    std::vector<double> estimateS(sceneCount, -1);
    std::vector<int> tickCounts(sceneCount, 0);
    for (const Frame& f : offscreen) {
        estimateS[f.scene] = std::max(estimateS[f.scene], 0.0) + std::max(f.ms, tickMs) / 1000;
        ++tickCounts[f.scene];
    }

    std::printf("\nThe film three ways: mean frame and seconds played per scene\n");
    char desktopSize[32];
    std::snprintf(desktopSize, sizeof desktopSize, "%dx%d", desktop.width, desktop.height);
    std::printf("%29s  offscreen %-8s  offscreen %-8s  desktop %s\n", "", offscreenSize, pacedSize,
                desktopSize);
    std::printf("%29s  %-17s  %-17s  %s\n", "", "back to back", "on the 20 ms timer", "under Xvfb");
    std::printf("scene  ticks        nominal s  frame ms  est. s   frame ms  film s   frame ms  "
                "film s\n");
    auto cell = [](double ms, double seconds) {
        if (seconds < 0)
            std::printf("  %8s  %6s", "-", "-");
        else if (ms < 0)
            std::printf("  %8s  %6.1f", "", seconds);
        else
            std::printf("  %8.2f  %6.1f", ms, seconds);
    };
    double nominal = 0, totals[3] = {0, 0, 0};
    for (int scene = 0; scene < sceneCount; ++scene) {
        if (tickCounts[scene] == 0)
            continue;
        int first = 0, last = 0;
        for (const Frame& f : offscreen)
            if (f.scene == scene) {
                first = first ? first : f.tick;
                last = f.tick;
            }
        double sceneNominal = tickCounts[scene] * tickMs / 1000;
        nominal += sceneNominal;
        std::printf("%5d  %5d-%-5d  %9.1f", scene, first, last, sceneNominal);
        cell(offscreenMs[scene], estimateS[scene]);
        std::printf(" ");
        cell(pacedMs[scene], pacedS[scene]);
        std::printf(" ");
        cell(desktopMs[scene], desktopS[scene]);
        std::printf("\n");
        totals[0] += std::max(estimateS[scene], 0.0);
        totals[1] += std::max(pacedS[scene], 0.0);
        totals[2] += std::max(desktopS[scene], 0.0);
    }
    std::printf("%5s  %11s  %9.1f", "all", "", nominal);
    for (int i = 0; i < 3; ++i) {
        cell(-1, totals[i]);
        std::printf(i < 2 ? " " : "\n");
    }
    std::printf("%-29s  %8s  %6s ", "start to exit, s", "", "");
    cell(-1, pacedRun.ended ? pacedRun.exit - pacedRun.launch : -1);
    std::printf(" ");
    cell(-1, desktop.run.ended ? desktop.run.exit - desktop.run.launch : -1);
    std::printf("\n");
    std::printf(
        "The estimate counts every frame as at least one tick; on the timer a late tick "
        "is\nnot made up, but the next comes on time when the frame before it was quick.\n");
}

std::string SelfPath() {
    char path[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return "film_bench";
    path[n] = '\0';
    return path;
}

// FILE.csv -> FILE-name.csv
std::string SiblingCsv(const std::string& path, const char* name) {
    std::string stem = path;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".csv") == 0)
        stem.resize(stem.size() - 4);
    return stem + "-" + name + ".csv";
}

} // namespace

int main(int argc, char** argv) {
    // As the user had it: the offscreen host sets it for itself, and the
    // desktop program is to meet it as it would without this benchmark.
    const char* threadsAtStart = std::getenv("LP_NUM_THREADS");
    const std::string threadsSetting = threadsAtStart ? threadsAtStart : "";
    int width = 700, height = 500;
    const char* csvPath = "film_bench.csv";
    // The busiest frames: the title logo's sixteen copies close up, the
    // Korvan's exhaust filling the view, the Korvan with two Dromids in the
    // chase and the dogfight, the explosion's first frame, the duel's burst.
    std::set<int> captureTicks = {1065, 6268, 7000, 7250, 7311, 7531};
    int untilTick = lastTick - 1;
    const char* desktopProgram = nullptr;
    bool paced = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--paced") == 0) {
            paced = true;
            continue;
        }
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
        else if (ok && std::strcmp(argv[i], "--desktop") == 0)
            desktopProgram = value;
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
    std::printf("\nfilm_bench: %dx%d picture, %s, %s, LP_NUM_THREADS=%s%s\n", width, height,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                reinterpret_cast<const char*>(glGetString(GL_VERSION)), threads ? threads : "unset",
                paced ? ", on the 20 ms timer" : "");
    if (firstGenListsTime == 0 || firstClearTime == 0) {
        std::fprintf(stderr, "film_bench: the film made no texture list or drew no frame; are "
                             "its pictures in the working directory?\n");
        return 1;
    }
    if (paced)
        captureTicks.clear(); // replays would delay the next tick
    const bool boundTextures = !paced && MakeReplayTextures();
    if (!paced)
        PrepareCapture();

    std::fprintf(csv, "tick,scene,ms,cpu_ms,captured,start\n");
    std::vector<Frame> frames;
    std::vector<Bound> bounds;
    const bool interactive = isatty(2);
    const double playStart = SteadySeconds();
    // The timer's grid: a tick comes when it is due, or as soon as the frame
    // before it is done; the next is due at the first grid point after it.
    double due = playStart + tickMs / 1000;
    for (int tick = 1; tick < lastTick && tick <= untilTick; ++tick) {
        bool capture = captureTicks.count(tick) && boundTextures;
        if (capture)
            StartCapture();
        if (paced)
            SleepUntil(due);
        double start = SteadySeconds(), cpuStart = ProcessCpuSeconds();
        bool open = OffscreenTick(true); // the host finishes the frame
        double ms = (SteadySeconds() - start) * 1000;
        double cpuMs = (ProcessCpuSeconds() - cpuStart) * 1000;
        StopCapture();
        if (!open)
            break;
        while (due <= start)
            due += tickMs / 1000;
        Frame frame = {animationState.tick, animationState.sceneIndex, ms, cpuMs, capture, start};
        frames.push_back(frame);
        std::fprintf(csv, "%d,%d,%.3f,%.3f,%d,%.6f\n", frame.tick, frame.scene, frame.ms,
                     frame.cpuMs, capture, frame.start);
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

    if (paced) {
        std::printf("played %.1f s on the timer (nominal %.1f s); whole run %.1f s\n",
                    frames.empty() ? 0 : frames.back().start + tickMs / 1000 - playStart,
                    (double)(frames.size() + 1) * tickMs / 1000,
                    SteadySeconds() - processStartTime);
        return 0;
    }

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
    if (!desktopProgram)
        return 0;

    // Each in a process of its own, one after the other; offscreen at the
    // desktop's own picture size, so that the two differ by the host alone.
    const std::string pacedCsv = SiblingCsv(csvPath, "timer");
    const std::string desktopCsv = SiblingCsv(csvPath, "desktop");
    const int playedUntil = untilTick < lastTick - 1 ? untilTick : 0;
    std::fprintf(stderr, "film_bench: the desktop program under Xvfb\n");
    DesktopRun desktop =
        RunDesktopFilm(desktopProgram, desktopCsv.c_str(), playedUntil, threadsSetting);
    if (!desktop.run.ended) {
        std::printf("\ndesktop: %s\n", desktop.run.failure.c_str());
        return 1;
    }
    std::fprintf(stderr, "film_bench: the film offscreen on the 20 ms timer\n");
    char size[32];
    std::snprintf(size, sizeof size, "%dx%d", desktop.width > 0 ? desktop.width : width,
                  desktop.height > 0 ? desktop.height : height);
    ChildRun pacedRun = RunChild({SelfPath(), "--paced", "--size", size, "--csv", pacedCsv,
                                  "--until", std::to_string(untilTick)},
                                 {"LP_NUM_THREADS=" + threadsSetting});
    std::vector<Frame> pacedFrames;
    if (pacedRun.ended)
        ReadTickCsv(pacedCsv.c_str(), pacedFrames);
    else
        std::printf("\noffscreen on the timer: %s\n", pacedRun.failure.c_str());

    PrintDesktopTable(desktopProgram, desktop);
    char offscreenSize[32];
    std::snprintf(offscreenSize, sizeof offscreenSize, "%dx%d", width, height);
    PrintComparison(frames, offscreenSize, pacedFrames, size, pacedRun, desktop);
    std::printf("\nper-tick times in %s and %s\n", pacedCsv.c_str(), desktopCsv.c_str());
    return 0;
}
