// Plays the film without a display and, on request, writes chosen frames as
// PNG files. Exits non-zero when OpenGL reported an error.
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "platform/offscreen/offscreen_host.h"
#include "shell/timeline.h"

namespace {

// Printed to stderr for an unknown option, an option without a value, or a value that fails to
// parse; main then returns 2.
const char usage[] =
    "usage: film_offscreen [--size WxH] [--ticks FIRST-LAST] [--png DIR] [--frames LIST]\n"
    "  Plays the film in memory, reading its pictures from the working directory.\n"
    "  --size WxH       picture size (default 700x500)\n"
    "  --ticks A-B      draw ticks A to B; earlier ticks are stepped without a frame\n"
    "                   (tick 0 is always drawn) and the film stops after B\n"
    "                   (default 0-10600)\n"
    "  --png DIR        write frames to DIR/frame-TTTTT.png\n"
    "  --frames LIST    the ticks to write, e.g. 0,250,5000-5100/10 (default: every frame)\n";

// Reads two decimal integers in 0..100000 joined by separator with nothing after, e.g. "700x500"
// with 'x' gives 700 and 500; on failure a and b keep their values.
bool ParsePair(const char* text, char separator, int& a, int& b) {
    char* end = nullptr;
    long first = std::strtol(text, &end, 10);
    if (end == text || *end != separator)
        return false;
    const char* rest = end + 1;
    long second = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || first < 0 || second < 0 || first > 100000 || second > 100000)
        return false;
    a = (int)first;
    b = (int)second;
    return true;
}

// "0,250,5000-5100/10": single ticks and ranges with an optional step.
bool ParseFrames(const char* text, std::set<int>& frames) {
    std::string list = text;
    size_t start = 0;
    // The <= lets a trailing comma yield an empty last item, which the single-tick branch rejects,
    // so both "1," and "" fail.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        std::string item =
            list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        int step = 1;
        size_t slash = item.find('/');
        if (slash != std::string::npos) {
            // The step follows the slash and must be positive; "5000-5100/10" inserts 5000, 5010,
            // ..., 5100.
            step = std::atoi(item.c_str() + slash + 1);
            item.resize(slash);
            if (step <= 0)
                return false;
        }
        int first = 0, last = 0;
        if (item.find('-') != std::string::npos) {
            if (!ParsePair(item.c_str(), '-', first, last) || last < first)
                return false;
        } else {
            char* end = nullptr;
            // A single tick must be a whole non-negative number with nothing after it.
            first = last = (int)std::strtol(item.c_str(), &end, 10);
            if (item.empty() || *end != '\0' || first < 0)
                return false;
        }
        // Ticks go into a set, so repeats and overlapping ranges merge, and repeated --frames
        // options add to the same set.
        for (int t = first; t <= last; t += step)
            frames.insert(t);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

// Counts every GL error seen over the run; any one makes the exit status 1.
int glErrors = 0;

void CheckErrors(int tick) {
    // Loops because glGetError returns one recorded error per call; draining them all keeps one
    // frame's errors from being reported at a later tick.
    for (GLenum error; (error = glGetError()) != GL_NO_ERROR;) {
        const GLubyte* text = gluErrorString(error);
        std::fprintf(stderr, "film_offscreen: GL error at tick %d: %s (0x%04x)\n", tick,
                     text ? reinterpret_cast<const char*>(text) : "unknown", error);
        ++glErrors;
    }
}

} // namespace

int main(int argc, char** argv) {
    int width = 700, height = 500;
    int firstTick = 0, finalTick = lastTick;
    const char* pngDir = nullptr;
    bool allFrames = true;
    std::set<int> frames;

    for (int i = 1; i < argc; ++i) {
        const char* option = argv[i];
        // Every option takes the next argument as its value, which the ++i below skips; an option
        // last on the line has none and fails.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool ok = value != nullptr;
        // The --frames branch keeps ParseFrames's result through the comma operator and clears
        // allFrames either way.
        if (ok && std::strcmp(option, "--size") == 0)
            ok = ParsePair(value, 'x', width, height) && width > 0 && height > 0;
        else if (ok && std::strcmp(option, "--ticks") == 0)
            ok = ParsePair(value, '-', firstTick, finalTick) && firstTick <= finalTick;
        else if (ok && std::strcmp(option, "--png") == 0)
            pngDir = value;
        else if (ok && std::strcmp(option, "--frames") == 0)
            ok = ParseFrames(value, frames), allFrames = false;
        else
            ok = false;
        if (!ok) {
            std::fputs(usage, stderr);
            return 2;
        }
        ++i;
    }

    if (!OffscreenOpen(width, height)) {
        std::fprintf(stderr, "film_offscreen: no OSMesa context for a %dx%d picture\n", width,
                     height);
        return 1;
    }

    int drawn = 0, written = 0, failedWrites = 0;
    auto frameDrawn = [&](int tick) {
        ++drawn;
        CheckErrors(tick);
        // Without --png nothing is written; with --frames only listed ticks are, otherwise every
        // drawn frame; tick 250 goes to DIR/frame-00250.png.
        if (!pngDir || (!allFrames && !frames.count(tick)))
            return;
        char path[4096];
        std::snprintf(path, sizeof path, "%s/frame-%05d.png", pngDir, tick);
        if (WriteFramePng(path)) {
            ++written;
        } else {
            std::fprintf(stderr, "film_offscreen: cannot write %s\n", path);
            ++failedWrites;
        }
    };

    // Tick 0 is counted and checked before any OffscreenTick call, whatever --ticks says.
    frameDrawn(0); // drawn when the window was shown
    for (int tick = 1; tick <= finalTick; ++tick) {
        // Ticks before firstTick are stepped without a frame; with --ticks 100-200, ticks 1 to 99
        // only advance and 100 to 200 are drawn.
        bool draw = tick >= firstTick;
        if (!OffscreenTick(draw))
            break; // the film has ended
        // The frame is named by the shell's animationState.tick rather than by the loop counter.
        if (draw)
            frameDrawn(animationState.tick);
    }
    OffscreenClose();

    std::printf("film_offscreen: %d frames to tick %d at %dx%d, %d written, %d GL errors\n", drawn,
                animationState.tick, width, height, written, glErrors);
    // Exits 1 on any GL error or failed write, otherwise 0.
    return glErrors || failedWrites ? 1 : 0;
}
