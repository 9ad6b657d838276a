// mapwatch: starts a program and reports how long it took until its first
// top-level window was mapped on the X display, then closes that window the
// way a window manager would and reports the program's peak resident memory.
//
//   mapwatch [--settle MS] [--timeout MS] -- program [args...]
//
// Prints one line: map_ms=<float> maxrss_kib=<int> exit=<status> mapped_at=<float>
// where mapped_at is the wall-clock time of the map in seconds since the epoch,
// to set against the time stamps of a trace.
// The map is seen as a MapNotify on the root window, which is selected before
// the program starts, so the wait is one blocking read with no polling delay.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <X11/Xlib.h>

namespace
{

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

enum class Wait { Event, Timeout, ChildEnded };

// Waits for the next X event until the deadline, or until the child ends
// (SIGCHLD arrives on childFd), whichever comes first.
Wait nextEvent(Display *dpy, int childFd, XEvent *event, double deadlineMs)
{
    while (XPending(dpy) == 0) {
        const double left = deadlineMs - nowMs();
        if (left <= 0)
            return Wait::Timeout;
        pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {childFd, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left) + 1) < 0 && errno != EINTR)
            return Wait::Timeout;
        if (fds[1].revents & POLLIN)
            return Wait::ChildEnded;
    }
    XNextEvent(dpy, event);
    return Wait::Event;
}

// Asks the window to close as a window manager's close button would.
void sendDelete(Display *dpy, Window window)
{
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window, False, NoEventMask, &ev);
    XFlush(dpy);
}

// Waits for the child to end, at most timeoutMs; SIGCHLD is blocked, so the
// wait sleeps until it arrives.
bool waitChild(pid_t pid, int timeoutMs, int *status, rusage *usage)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    const double deadline = nowMs() + timeoutMs;
    for (;;) {
        const pid_t done = wait4(pid, status, WNOHANG, usage);
        if (done == pid)
            return true;
        const double left = deadline - nowMs();
        if (left <= 0)
            return false;
        timespec ts{static_cast<time_t>(left / 1000),
                    static_cast<long>(static_cast<long long>(left) % 1000 * 1000000)};
        sigtimedwait(&set, nullptr, &ts);
    }
}

int usage()
{
    std::fprintf(stderr, "usage: mapwatch [--settle MS] [--timeout MS] -- program [args...]\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int settleMs = 300;
    int timeoutMs = 10000;
    int i = 1;
    for (; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        }
        if (i + 1 < argc && std::strcmp(argv[i], "--settle") == 0)
            settleMs = std::atoi(argv[++i]);
        else if (i + 1 < argc && std::strcmp(argv[i], "--timeout") == 0)
            timeoutMs = std::atoi(argv[++i]);
        else
            return usage();
    }
    if (i >= argc)
        return usage();

    Display *dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fprintf(stderr, "mapwatch: cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    sigprocmask(SIG_BLOCK, &set, nullptr);
    const int childFd = signalfd(-1, &set, SFD_CLOEXEC);

    const double start = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("mapwatch: fork");
        return 2;
    }
    if (pid == 0) {
        sigprocmask(SIG_UNBLOCK, &set, nullptr);
        close(ConnectionNumber(dpy));
        setpgid(0, 0);
        execvp(argv[i], argv + i);
        std::perror("mapwatch: exec");
        _exit(127);
    }

    double mapMs = -1;
    timespec mappedAt{};
    Window mapped = 0;
    XEvent ev;
    Wait wait;
    while ((wait = nextEvent(dpy, childFd, &ev, start + timeoutMs)) == Wait::Event) {
        if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
            mapMs = nowMs() - start;
            clock_gettime(CLOCK_REALTIME, &mappedAt);
            mapped = ev.xmap.window;
            break;
        }
    }

    int status = 0;
    rusage usage{};
    bool ended = false;
    if (mapped != 0) {
        // Let the first frames be painted before the window is closed, so the
        // peak memory is that of a shown window.
        const double settleEnd = nowMs() + settleMs;
        while (nextEvent(dpy, childFd, &ev, settleEnd) == Wait::Event) {
        }
        sendDelete(dpy, mapped);
        ended = waitChild(pid, 5000, &status, &usage);
    }
    if (!ended) {
        kill(-pid, SIGKILL);
        wait4(pid, &status, 0, &usage);
    }
    XCloseDisplay(dpy);

    if (mapMs < 0) {
        if (wait == Wait::ChildEnded)
            std::fprintf(stderr, "mapwatch: the program ended before it mapped a window\n");
        else
            std::fprintf(stderr, "mapwatch: no window was mapped within %d ms\n", timeoutMs);
        return 1;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("map_ms=%.3f maxrss_kib=%ld exit=%d mapped_at=%ld.%06ld\n", mapMs, usage.ru_maxrss,
                code, static_cast<long>(mappedAt.tv_sec), mappedAt.tv_nsec / 1000);
    return ended ? 0 : 1;
}
