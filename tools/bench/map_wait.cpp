// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports how long it took, from the
// fork, until the server mapped the program's top-level window, and the
// program's peak resident memory.
//   bench_map_wait [--settle-ms N] [--timeout-ms N] <program> [arguments...]
// Prints:
//   map_ms <milliseconds from fork to the MapNotify of the window>
//   maxrss_kib <the program's ru_maxrss>
// The program is left running for --settle-ms (default 300) after the map,
// so that its peak memory includes painting the window's first picture;
// then it is sent SIGTERM and reaped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A window may be gone by the time its property is read; that is no reason
// to stop the measurement.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

// The process id a client wrote on its window; 0 when it wrote none.
pid_t windowPid(Display* display, Window window, Atom netWmPid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Ends the child and returns its resource usage; SIGKILL if SIGTERM is not
// heeded within two seconds.
rusage endChild(pid_t child)
{
    rusage usage{};
    int status = 0;
    kill(child, SIGTERM);
    const double deadline = nowMs() + 2000;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (nowMs() > deadline) {
            kill(child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        usleep(2000);
    }
    return usage;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: bench_map_wait [--settle-ms N] [--timeout-ms N] <program> [arguments...]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    int settleMs = 300;
    int timeoutMs = 30000;
    int first = 1;
    while (first + 1 < argc && std::strncmp(argv[first], "--", 2) == 0) {
        const std::string option = argv[first];
        if (option == "--settle-ms")
            settleMs = std::atoi(argv[first + 1]);
        else if (option == "--timeout-ms")
            timeoutMs = std::atoi(argv[first + 1]);
        else
            usage();
        first += 2;
    }
    if (first >= argc)
        usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_map_wait: cannot open display %s\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    // Every top-level window is a child of the root: its map is reported
    // here. The selection must be in place at the server before the child
    // can possibly map anything.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double startedAt = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_map_wait: fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("bench_map_wait: exec");
        _exit(127);
    }

    double mappedAt = -1;
    const int fd = ConnectionNumber(display);
    while (mappedAt < 0) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect)
                continue;
            const double at = nowMs();
            // Nothing else runs on the benchmark's own display, but a window
            // that says whose it is must be the child's.
            const pid_t owner = windowPid(display, event.xmap.window, netWmPid);
            if (owner == child || owner == 0) {
                mappedAt = at;
                break;
            }
        }
        if (mappedAt >= 0)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "bench_map_wait: %s ended (status %d) before it showed a window\n", argv[first],
                         status);
            return 1;
        }
        if (nowMs() - startedAt > timeoutMs) {
            endChild(child);
            std::fprintf(stderr, "bench_map_wait: %s showed no window within %d ms\n", argv[first], timeoutMs);
            return 1;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 20);
    }

    if (settleMs > 0)
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    const rusage usage = endChild(child);
    XCloseDisplay(display);

    std::printf("map_ms %.3f\n", mappedAt - startedAt);
    std::printf("maxrss_kib %ld\n", usage.ru_maxrss);
    return 0;
}
