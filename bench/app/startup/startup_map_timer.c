/* Times a program from its start to its first window mapped, as the X server reports it.
 *
 *   startup_map_timer [-v] [-t TIMEOUT_MS] [-o LOG] PROGRAM [ARGUMENT...]
 *
 * Listens for MapNotify on the root window (SubstructureNotify) before starting PROGRAM, so no map
 * goes unseen and nothing polls. The window counts when its _NET_WM_PID is the program's. Prints
 * one line, "wall_ms <ms> cpu_ms <ms>": the time from the start to the map event and the program's
 * CPU time (all its threads, ended ones too) at that moment. Ends the program afterwards. The
 * program's output goes to LOG (default /dev/null). Exits 1 when the program ends or the time-out
 * (60 s) passes before a window is mapped. -v names the window and its size on standard error. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "x11_program.h"

int main(int argc, char** argv)
{
    long timeoutMs = 60000;
    const char* logPath = "/dev/null";
    int verbose = 0;
    int opt;
    while ((opt = getopt(argc, argv, "+vt:o:")) != -1) {
        if (opt == 'v')
            verbose = 1;
        else if (opt == 't')
            timeoutMs = strtol(optarg, NULL, 10);
        else if (opt == 'o')
            logPath = optarg;
        else
            return 2;
    }
    if (optind >= argc) {
        fprintf(stderr, "usage: startup_map_timer [-v] [-t TIMEOUT_MS] [-o LOG] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Atom pidAtom = None;
    Display* display = openMapListener("startup_map_timer", &pidAtom);
    if (!display)
        return 1;
    const int connection = ConnectionNumber(display);

    struct timespec start, now;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        perror("startup_map_timer: fork");
        return 1;
    }
    if (pid == 0) {
        const int log = open(logPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        execvp(argv[optind], argv + optind);
        fprintf(stderr, "startup_map_timer: cannot start %s: %s\n", argv[optind], strerror(errno));
        _exit(127);
    }
    clockid_t cpuClock;
    const int haveCpuClock = clock_getcpuclockid(pid, &cpuClock) == 0;

    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != MapNotify)
                continue;
            clock_gettime(CLOCK_MONOTONIC, &now);
            struct timespec cpu = {0, 0};
            if (haveCpuClock)
                clock_gettime(cpuClock, &cpu);
            if (windowPid(display, event.xmap.window, pidAtom) != (long)pid)
                continue;
            if (verbose) {
                XWindowAttributes attributes;
                char* name = NULL;
                XFetchName(display, event.xmap.window, &name);
                if (XGetWindowAttributes(display, event.xmap.window, &attributes))
                    fprintf(stderr, "window 0x%lx \"%s\" %dx%d\n", event.xmap.window, name ? name : "",
                            attributes.width, attributes.height);
                if (name)
                    XFree(name);
            }
            printf("wall_ms %.1f cpu_ms %.1f\n", elapsedMs(&start, &now),
                   haveCpuClock ? (double)cpu.tv_sec * 1e3 + (double)cpu.tv_nsec / 1e6 : -1.0);
            fflush(stdout);
            stopProgram(pid);
            return 0;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "startup_map_timer: the program ended (status %d) before a window was mapped\n", status);
            return 1;
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (elapsedMs(&start, &now) > (double)timeoutMs) {
            fprintf(stderr, "startup_map_timer: no window within %ld ms\n", timeoutMs);
            stopProgram(pid);
            return 1;
        }
        struct pollfd wait = {connection, POLLIN, 0};
        poll(&wait, 1, 20);
    }
}
