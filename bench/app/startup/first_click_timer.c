/* Times the answer to one click a given time after a program's first window is mapped.
 *
 *   first_click_timer [-t TIMEOUT_MS] [-o LOG] -d DELAY_MS -x X -y Y -w TEXT PROGRAM [ARGUMENT...]
 *
 * Starts PROGRAM with CALORIX_LOG_PAGE_PAINTS=1, under which it writes a line "page painted NAME at
 * MICROSECONDS" on standard error once a page it was asked to show has painted (MICROSECONDS on
 * CLOCK_MONOTONIC, which every process shares). Waits for the X server's map event of the program's
 * first window (MapNotify on the root window, as startup_map_timer), then DELAY_MS after it clicks
 * at X, Y of the screen with xdotool, an outside client like a user's pointer, and waits for a
 * painted line that contains TEXT. Prints one line:
 *
 *   map_ms <ms> click_ms <ms> answer_ms <ms> cpu_click_ms <ms> cpu_answer_ms <ms>
 *
 * map_ms and click_ms from the start, answer_ms from the moment xdotool was started to the paint,
 * CPU times of the program (all its threads) at the click and at the paint. The program's output
 * goes to LOG (default /dev/null). Ends the program afterwards. Exits 1 when the program ends or
 * the time-out (60 s) passes first. */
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

static double timespecMs(const struct timespec* t)
{
    return (double)t->tv_sec * 1e3 + (double)t->tv_nsec / 1e6;
}

static pid_t startClick(int x, int y)
{
    char xs[16], ys[16];
    snprintf(xs, sizeof xs, "%d", x);
    snprintf(ys, sizeof ys, "%d", y);
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execlp("xdotool", "xdotool", "mousemove", xs, ys, "click", "1", (char*)NULL);
        _exit(127);
    }
    return pid;
}

/* The program's standard error, copied to the log line by line; a painted line containing the
 * text sets *paintedUs. */
struct Lines {
    char buffer[65536];
    size_t used;
};

static void takeLines(struct Lines* lines, FILE* log, const char* text, double* paintedUs)
{
    char* start = lines->buffer;
    char* end;
    while ((end = memchr(start, '\n', lines->used - (size_t)(start - lines->buffer))) != NULL) {
        *end = '\0';
        if (log)
            fprintf(log, "%s\n", start);
        const char* painted = strstr(start, "page painted ");
        const char* at = painted ? strstr(painted, " at ") : NULL;
        if (at && strstr(painted, text) && *paintedUs < 0)
            *paintedUs = strtod(at + 4, NULL);
        start = end + 1;
    }
    const size_t rest = lines->used - (size_t)(start - lines->buffer);
    memmove(lines->buffer, start, rest);
    lines->used = rest;
    if (lines->used == sizeof lines->buffer) { /* a line longer than the buffer: dropped */
        lines->used = 0;
    }
}

int main(int argc, char** argv)
{
    long timeoutMs = 60000, delayMs = -1;
    int x = -1, y = -1;
    const char* logPath = "/dev/null";
    const char* text = NULL;
    int opt;
    while ((opt = getopt(argc, argv, "+t:o:d:x:y:w:")) != -1) {
        switch (opt) {
        case 't':
            timeoutMs = strtol(optarg, NULL, 10);
            break;
        case 'o':
            logPath = optarg;
            break;
        case 'd':
            delayMs = strtol(optarg, NULL, 10);
            break;
        case 'x':
            x = (int)strtol(optarg, NULL, 10);
            break;
        case 'y':
            y = (int)strtol(optarg, NULL, 10);
            break;
        case 'w':
            text = optarg;
            break;
        default:
            return 2;
        }
    }
    if (optind >= argc || delayMs < 0 || x < 0 || y < 0 || !text) {
        fprintf(stderr, "usage: first_click_timer [-t TIMEOUT_MS] [-o LOG] -d DELAY_MS -x X -y Y -w TEXT PROGRAM "
                        "[ARGUMENT...]\n");
        return 2;
    }
    Atom pidAtom = None;
    Display* display = openMapListener("first_click_timer", &pidAtom);
    if (!display)
        return 1;
    const int connection = ConnectionNumber(display);
    FILE* log = fopen(logPath, "w");

    int errors[2];
    if (pipe2(errors, O_CLOEXEC) != 0) {
        perror("first_click_timer: pipe");
        return 1;
    }
    struct timespec start, now, mapped = {0, 0}, clicked = {0, 0};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0) {
        perror("first_click_timer: fork");
        return 1;
    }
    if (pid == 0) {
        dup2(errors[1], STDOUT_FILENO);
        dup2(errors[1], STDERR_FILENO);
        setenv("CALORIX_LOG_PAGE_PAINTS", "1", 1);
        execvp(argv[optind], argv + optind);
        fprintf(stderr, "first_click_timer: cannot start %s: %s\n", argv[optind], strerror(errno));
        _exit(127);
    }
    close(errors[1]);
    clockid_t cpuClock;
    const int haveCpuClock = clock_getcpuclockid(pid, &cpuClock) == 0;
    struct timespec cpuClick = {0, 0}, cpuAnswer = {0, 0};

    struct Lines lines = {.used = 0};
    double paintedUs = -1.0;
    int isMapped = 0, isClicked = 0, errorsOpen = 1;
    pid_t clicker = -1;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (isMapped || event.type != MapNotify)
                continue;
            if (windowPid(display, event.xmap.window, pidAtom) != (long)pid)
                continue;
            clock_gettime(CLOCK_MONOTONIC, &mapped);
            isMapped = 1;
        }
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (isMapped && !isClicked && elapsedMs(&mapped, &now) >= (double)delayMs) {
            paintedUs = -1.0; /* only a paint after the click answers it */
            clock_gettime(CLOCK_MONOTONIC, &clicked);
            if (haveCpuClock)
                clock_gettime(cpuClock, &cpuClick);
            clicker = startClick(x, y);
            isClicked = 1;
        }
        if (isClicked && paintedUs >= 0) {
            if (haveCpuClock)
                clock_gettime(cpuClock, &cpuAnswer);
            printf("map_ms %.1f click_ms %.1f answer_ms %.1f cpu_click_ms %.1f cpu_answer_ms %.1f\n",
                   elapsedMs(&start, &mapped), elapsedMs(&start, &clicked), paintedUs / 1e3 - timespecMs(&clicked),
                   timespecMs(&cpuClick), timespecMs(&cpuAnswer));
            fflush(stdout);
            break;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "first_click_timer: the program ended (status %d) before its answer\n", status);
            return 1;
        }
        if (elapsedMs(&start, &now) > (double)timeoutMs) {
            fprintf(stderr, "first_click_timer: no %s within %ld ms\n", isMapped ? "answer" : "window", timeoutMs);
            stopProgram(pid);
            return 1;
        }
        struct pollfd waits[2] = {{connection, POLLIN, 0}, {errorsOpen ? errors[0] : -1, POLLIN, 0}};
        long waitMs = 20;
        if (isMapped && !isClicked) {
            const double left = (double)delayMs - elapsedMs(&mapped, &now);
            waitMs = left < 1.0 ? 1 : (long)left;
            if (waitMs > 20)
                waitMs = 20;
        }
        poll(waits, 2, (int)waitMs);
        if (errorsOpen && (waits[1].revents & (POLLIN | POLLHUP))) {
            const ssize_t got = read(errors[0], lines.buffer + lines.used, sizeof lines.buffer - lines.used);
            if (got <= 0)
                errorsOpen = 0;
            else {
                lines.used += (size_t)got;
                takeLines(&lines, log, text, &paintedUs);
            }
        }
    }
    stopProgram(pid);
    if (clicker > 0)
        waitpid(clicker, NULL, 0);
    if (log)
        fclose(log);
    return 0;
}
