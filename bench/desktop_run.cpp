/*
 * Starts an Xvfb server on a display it picks itself, then plays the desktop probe as a child
 * process on that display, with the CSV path, thread setting and optional stop tick passed in its
 * environment. RunChild forks and execs a program, polls until it exits or runs past a time limit,
 * and reports its CPU time from wait4. The X server's CPU time comes from /proc, read before and
 * after the child. After the server is stopped, ReadTimes turns the probe's CSV into DesktopFrame
 * rows. A run counts as ended only if the child exited with code 0 and the CSV held at least one
 * frame row.
 */
#include "bench/desktop_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "shell/timeline.h"

namespace {

// The size of Xvfb's screen 0, as width x height x depth; it is also reported as the screen of the
// run.
const char serverScreen[] = "1024x768x24";

double Steady() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

void Pause(double seconds) {
    // Splits the time into whole seconds and nanoseconds, so 0.05 becomes {0, 50000000}.
    timespec t = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
    nanosleep(&t, nullptr);
}

// The strings must outlive the exec because args points into them. If execvp fails the child
// leaves with 127, which RunChild reports as "cannot run".
[[noreturn]] void Exec(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// CPU seconds a process has used so far, from /proc; -1 when unknown.
double ProcessCpuSeconds(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* file = std::fopen(path, "r");
    if (!file)
        return -1;
    char text[1024];
    size_t n = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[n] = '\0';
    // The fields after the command name, which may hold spaces.
    const char* p = std::strrchr(text, ')');
    unsigned long user = 0, system = 0;
    // Skips the state, five integer fields and five counter fields after the closing parenthesis,
    // so the two numbers read are the user and system times, counted in clock ticks.
    if (!p || std::sscanf(p + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user,
                          &system) != 2)
        return -1;
    // Ticks become seconds: 250 user plus 50 system ticks at 100 ticks per second give 3 s.
    return (double)(user + system) / (double)sysconf(_SC_CLK_TCK);
}

struct Server {
    pid_t pid = -1;
    std::string display;
};

// Xvfb on the first free display, which it writes to a pipe once it takes
// clients.
Server StartServer(std::string& failure) {
    Server server;
    int fds[2];
    if (pipe(fds) != 0) {
        failure = "no pipe for the X server";
        return server;
    }
    pid_t pid = fork();
    // The child discards its output and becomes Xvfb, which writes the display number it chose and
    // a newline to the pipe's write end.
    if (pid == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_RDWR);
        dup2(null, 1);
        dup2(null, 2);
        Exec({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", serverScreen,
              "-nolisten", "tcp"});
    }
    // The parent closes its copy of the write end so that a read returns end of file if Xvfb dies
    // before it writes.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        failure = "cannot start Xvfb";
        return server;
    }
    std::string number;
    pollfd ready = {fds[0], POLLIN, 0};
    char c;
    // Reads the number one byte at a time and waits up to 20 s for each byte; a newline ends it.
    while (poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    // No number means Xvfb never became ready, so it is killed and reaped before the failure is
    // returned.
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        failure = "Xvfb did not start (is it installed? scripts/deps installs it)";
        return server;
    }
    server.pid = pid;
    // A written "1" becomes the display name ":1".
    server.display = ":" + number;
    return server;
}

void StopServer(const Server& server) {
    // A pid of -1 means that StartServer started no server.
    if (server.pid <= 0)
        return;
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

// Sets rest to the text after the prefix, and only when the prefix matches.
bool StartsWith(const char* text, const char* prefix, const char*& rest) {
    size_t n = std::strlen(prefix);
    if (std::strncmp(text, prefix, n) != 0)
        return false;
    rest = text + n;
    return true;
}

// Strips the line ending that fgets keeps.
std::string Trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
        s.pop_back();
    return s;
}

bool ReadTimes(const char* path, DesktopRun& desktop) {
    FILE* file = std::fopen(path, "r");
    if (!file)
        return false;
    char line[512];
    double previousSwapped = -1;
    while (std::fgets(line, sizeof line, file)) {
        const char* rest;
        if (StartsWith(line, "# renderer=", rest))
            desktop.renderer = Trimmed(rest);
        else if (StartsWith(line, "# LP_NUM_THREADS=", rest))
            desktop.threads = Trimmed(rest);
        else if (StartsWith(line, "# buffers=", rest))
            desktop.buffers = Trimmed(rest);
        else if (StartsWith(line, "# picture=", rest))
            std::sscanf(rest, "%dx%d", &desktop.width, &desktop.height);
        else if (StartsWith(line, "# process", rest)) {
            const char* lost = std::strstr(rest, "lost=");
            if (lost)
                desktop.framesLost = std::atoi(lost + 5);
        } else if (line[0] >= '0' && line[0] <= '9') {
            int tick, scene;
            double start, drawn, swapStart, swapped, startCpu, drawnCpu, swapStartCpu, swappedCpu;
            if (std::sscanf(line, "%d,%d,%lf,%lf,%lf,%lf,%lf,%lf,%lf,%lf", &tick, &scene, &start,
                            &drawn, &swapStart, &swapped, &startCpu, &drawnCpu, &swapStartCpu,
                            &swappedCpu) != 10)
                continue;
            // Wall durations and CPU durations become milliseconds. The host's share is this
            // frame's starting CPU time minus the CPU time after the previous swap: 1.200 s then
            // 1.215 s gives 15 ms, and the first frame gets 0.
            DesktopFrame f = {tick,
                              scene,
                              start,
                              (drawn - start) * 1000,
                              (swapped - swapStart) * 1000,
                              (drawnCpu - startCpu) * 1000,
                              (swappedCpu - swapStartCpu) * 1000,
                              previousSwapped < 0 ? 0 : (startCpu - previousSwapped) * 1000};
            previousSwapped = swappedCpu;
            desktop.frames.push_back(f);
        }
    }
    std::fclose(file);
    // A file that has headers but no frame rows counts as unread.
    return !desktop.frames.empty();
}

} // namespace

ChildRun RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    ChildRun run;
    const int ticks = lastTick;
    // With 3000 ticks the limit is 3000 × 0.020 × 3 + 120 = 300 s.
    const double limit = ticks * 0.020 * 3 + 120; // a film three times as long is broken
    // Flushed before the fork so that earlier output appears before anything the child prints.
    std::fflush(stdout);
    std::fflush(stderr);
    run.launch = Steady();
    pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& setting : env) {
            size_t eq = setting.find('=');
            std::string name = setting.substr(0, eq), value = setting.substr(eq + 1);
            // An empty value removes the variable, so a threads setting of "" leaves
            // LP_NUM_THREADS unset in the child.
            if (value.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), value.c_str(), 1);
        }
        Exec(argv);
    }
    if (pid < 0) {
        run.failure = "cannot start " + argv[0];
        return run;
    }
    int status = 0;
    rusage usage = {};
    bool killed = false;
    for (;;) {
        // Polls every 50 ms without blocking. A result of 0 means the child is still running. When
        // the child is reaped, usage holds its CPU times.
        pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid)
            break;
        if (done < 0) {
            run.failure = "lost " + argv[0];
            return run;
        }
        // The kill is sent once, and the loop keeps polling until the killed child is reaped.
        if (!killed && Steady() - run.launch > limit) {
            kill(pid, SIGKILL);
            killed = true;
        }
        Pause(0.05);
    }
    run.exit = Steady();
    run.cpuSeconds = (double)usage.ru_utime.tv_sec + (double)usage.ru_utime.tv_usec * 1e-6 +
                     (double)usage.ru_stime.tv_sec + (double)usage.ru_stime.tv_usec * 1e-6;
    // The checks run in order, so a kill is reported before a signal and before any exit code.
    if (killed)
        run.failure = argv[0] + " did not end; stopped";
    else if (!WIFEXITED(status))
        run.failure = argv[0] + " ended by a signal";
    else if (WEXITSTATUS(status) == 127)
        run.failure = "cannot run " + argv[0];
    else if (WEXITSTATUS(status) != 0)
        run.failure = argv[0] + " exited with " + std::to_string(WEXITSTATUS(status));
    run.ended = run.failure.empty();
    return run;
}

DesktopRun RunDesktopFilm(const char* program, const char* csvPath, int untilTick,
                          const std::string& threadsSetting) {
    DesktopRun desktop;
    desktop.screen = std::string("Xvfb ") + serverScreen;
    // StartServer writes its failure straight into the run's failure text.
    Server server = StartServer(desktop.run.failure);
    if (server.pid <= 0)
        return desktop;
    // Removes any CSV left by an earlier run so that old times are never read as this run's.
    std::remove(csvPath);
    std::vector<std::string> env = {"DISPLAY=" + server.display,
                                    std::string("FILM_PROBE_CSV=") + csvPath,
                                    "LP_NUM_THREADS=" + threadsSetting};
    if (untilTick > 0)
        env.push_back("FILM_PROBE_UNTIL=" + std::to_string(untilTick));
    // The server's CPU time is sampled around the child's run; if either sample fails,
    // serverCpuSeconds stays at -1.
    double serverStart = ProcessCpuSeconds(server.pid);
    desktop.run = RunChild({program}, env);
    double serverEnd = ProcessCpuSeconds(server.pid);
    if (serverStart >= 0 && serverEnd >= 0)
        desktop.serverCpuSeconds = serverEnd - serverStart;
    StopServer(server);
    // The CSV is only read after a clean exit, and a clean exit without frame rows becomes a
    // failure.
    if (desktop.run.ended && !ReadTimes(csvPath, desktop)) {
        desktop.run.ended = false;
        desktop.run.failure = std::string("no frame times in ") + csvPath;
    }
    return desktop;
}
