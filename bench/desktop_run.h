// Child processes of the benchmark: the film played again on the 20 ms timer,
// and the desktop program's timed twin (film_desktop_probe) played whole
// under an X server of the benchmark's own.
#pragma once

#include <string>
#include <vector>

// Runs a program to its end and times it from the start of the process to
// its exit, in seconds on the steady clock; the environment gets these
// NAME=VALUE settings on top (a setting with an empty value is removed).
struct ChildRun {
    bool ended = false; // exited by itself with code 0
    std::string failure;
    double launch = 0, exit = 0; // steady clock, s
    double cpuSeconds = 0;       // the program's own, user and system
};
ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env);

// One drawn frame of the desktop program, times in ms. The drawing runs
// from the clear that starts the frame to the end of its flush; the swap
// copies the picture to the X server; the host's share is the CPU time from
// the previous swap to this frame (toolkit, timer and timeline).
struct DesktopFrame {
    int tick, scene;
    double start; // steady clock, s
    double drawMs, swapMs;
    double drawCpuMs, swapCpuMs, hostCpuMs;
};

struct DesktopRun {
    ChildRun run;
    std::string renderer, threads, buffers, screen;
    int width = 0, height = 0;    // the picture, as its viewport has it
    double serverCpuSeconds = -1; // the X server's, while the film played
    int framesLost = 0;
    std::vector<DesktopFrame> frames;
};

// Plays the desktop program's twin under Xvfb, from the working directory,
// until the film ends or after untilTick (0: the whole film). threadsSetting
// is LP_NUM_THREADS as it was before this process set it ("" when unset).
DesktopRun RunDesktopFilm(const char* program, const char* csvPath, int untilTick,
                          const std::string& threadsSetting);
