// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports how long it took, from the
// fork, until the server mapped the program's top-level window and until the
// window's first picture was drawn on the server, and the program's peak
// resident memory.
//   bench_first_frame [--settle-ms N] [--quiet-ms N] [--timeout-ms N] [--trace]
//                     <program> [arguments...]
// Prints:
//   map_ms <milliseconds from fork to the MapNotify of the window>
//   frame_ms <milliseconds from fork to the last damage of the first frame>
//   frame_damages <how many damage reports made up the first frame>
//   frame_cpu_ms <the program's processor time, all its threads, user and
//                 system, when the first frame's last damage was reported>
//   maxrss_kib <the program's ru_maxrss>
// and with --trace, one "damage_ms <ms> <x> <y> <width> <height>" line for
// every damage report on the window up to the end.
//
// The first frame is what the X Damage extension reports as drawn into the
// window after its map: a burst of damage reports, one for each rectangle the
// program puts on the screen, that ends when the window has had no damage
// for --quiet-ms (default 100). Its time is the last report's. The program is
// left running until --settle-ms (default 300) after the map, and at least
// until the first frame has ended, so that its peak memory includes painting
// the first picture and whatever it does right after; then it is sent SIGTERM
// and reaped.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <map>
#include <string>
#include <vector>

namespace mokupita {

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A window may be gone by the time its property is read, and a window that
// takes no drawing (input only) refuses a damage object; neither is a reason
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

// The processor time every thread of `pid` has had so far, in milliseconds,
// as the scheduler counts it (nanoseconds, user and system time together).
double processorMs(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir)
        return -1;
    double total = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (FILE* stat = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long onCpuNs = 0;
            if (std::fscanf(stat, "%llu", &onCpuNs) == 1)
                total += static_cast<double>(onCpuNs) / 1e6;
            std::fclose(stat);
        }
    }
    closedir(dir);
    return total;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr,
                 "usage: bench_first_frame [--settle-ms N] [--quiet-ms N] [--timeout-ms N] [--trace] <program> "
                 "[arguments...]\n");
    std::exit(2);
}

struct DamageReport {
    double atMs;
    double processorMs;  // the program's, when the report came
    XRectangle area;
};

}  // namespace

}  // namespace mokupita

using namespace mokupita;

int main(int argc, char** argv)
{
    int settleMs = 300;
    int quietMs = 100;
    int timeoutMs = 30000;
    bool trace = false;
    int first = 1;
    while (first < argc && std::strncmp(argv[first], "--", 2) == 0) {
        const std::string option = argv[first];
        if (option == "--trace") {
            trace = true;
            first += 1;
            continue;
        }
        if (first + 1 >= argc)
            usage();
        if (option == "--settle-ms")
            settleMs = std::atoi(argv[first + 1]);
        else if (option == "--quiet-ms")
            quietMs = std::atoi(argv[first + 1]);
        else if (option == "--timeout-ms")
            timeoutMs = std::atoi(argv[first + 1]);
        else
            usage();
        first += 2;
    }
    if (first >= argc || quietMs <= 0)
        usage();

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_first_frame: cannot open display %s\n", XDisplayName(nullptr));
        return 1;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "bench_first_frame: the X server has no Damage extension\n");
        return 1;
    }
    XSetErrorHandler(ignoreXError);
    const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    const Window root = DefaultRootWindow(display);
    // Every top-level window is a child of the root: its creation and its map
    // are reported here. The selection must be in place at the server before
    // the child can possibly create anything.
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double startedAt = nowMs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_first_frame: fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("bench_first_frame: exec");
        _exit(127);
    }

    // Damage is watched on every top-level window from its creation, which
    // comes well before its map: nothing drawn into it after the map can be
    // missed.
    std::map<Window, Damage> watched;
    Window window = None;
    double mappedAt = -1;
    std::vector<DamageReport> damages;
    std::size_t frameDamages = 0;
    double frameAt = -1;
    double frameProcessorMs = -1;
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = nowMs();
            if (event.type == CreateNotify && event.xcreatewindow.parent == root
                && !event.xcreatewindow.override_redirect) {
                const Window created = event.xcreatewindow.window;
                watched[created] = XDamageCreate(display, created, XDamageReportRawRectangles);
                XFlush(display);
            } else if (event.type == MapNotify && mappedAt < 0 && !event.xmap.override_redirect) {
                // Nothing else runs on the benchmark's own display, but a
                // window that says whose it is must be the child's.
                const pid_t owner = windowPid(display, event.xmap.window, netWmPid);
                if ((owner == child || owner == 0) && watched.count(event.xmap.window)) {
                    mappedAt = at;
                    window = event.xmap.window;
                }
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (mappedAt >= 0 && notify.drawable == window)
                    damages.push_back({at, processorMs(child), notify.area});
            }
        }
        const double now = nowMs();
        // The first burst ends with the first gap of --quiet-ms.
        if (frameAt < 0 && !damages.empty() && now - damages.back().atMs >= quietMs) {
            frameDamages = damages.size();
            frameAt = damages.back().atMs;
            frameProcessorMs = damages.back().processorMs;
        }
        if (frameAt >= 0 && now >= mappedAt + settleMs)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "bench_first_frame: %s ended (status %d) before it showed its first frame\n",
                         argv[first], status);
            return 1;
        }
        if (now - startedAt > timeoutMs) {
            endChild(child);
            std::fprintf(stderr, "bench_first_frame: %s %s within %d ms\n", argv[first],
                         mappedAt < 0 ? "showed no window" : "drew nothing into its window", timeoutMs);
            return 1;
        }
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 5);
    }

    const rusage usage = endChild(child);
    XCloseDisplay(display);

    std::printf("map_ms %.3f\n", mappedAt - startedAt);
    std::printf("frame_ms %.3f\n", frameAt - startedAt);
    std::printf("frame_damages %zu\n", frameDamages);
    std::printf("frame_cpu_ms %.3f\n", frameProcessorMs);
    std::printf("maxrss_kib %ld\n", usage.ru_maxrss);
    if (trace)
        for (const DamageReport& d : damages)
            std::printf("damage_ms %.3f %d %d %u %u\n", d.atMs - startedAt, d.area.x, d.area.y, d.area.width,
                        d.area.height);
    return 0;
}
