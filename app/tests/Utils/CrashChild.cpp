// A small program for the crash filter's tests: sets up the edition, logging and the crash filter
// like the program's start-up, then crashes as its argument says ("segv", "abort"; "wait" says
// "waiting" on standard output and waits for a signal another process sends; anything else
// returns). The crash happens two named calls deep, so a test can resolve the report's frames.

#include "Common/ConfigInfo.h"
#include "Utils/ExceptionHandle/ExceptionHandler.h"
#include "Utils/Logger/OvMessageLogger.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

// Out of line and called for their effect, so each keeps a frame of its own. The store through null
// is left to the processor to fault on: UndefinedBehaviorSanitizer would otherwise end the child
// before the crash filter sees the fault.
__attribute__((noinline, no_sanitize("undefined"))) void crashChildWriteThroughNull()
{
    // An address the compiler cannot see, so it emits a real store instead of a trap.
    volatile std::uintptr_t address = 0;
    *reinterpret_cast<volatile int*>(address) = 1;
}

__attribute__((noinline)) void crashChildAbort()
{
    std::abort();
}

__attribute__((noinline)) void crashChildWait()
{
    static const char line[] = "waiting\n";
    if (::write(STDOUT_FILENO, line, sizeof line - 1) < 0)
        return;
    for (;;)
        ::pause();
}

__attribute__((noinline)) int crashChildCrash(const char* mode)
{
    if (std::strcmp(mode, "segv") == 0)
        crashChildWriteThroughNull();
    else if (std::strcmp(mode, "abort") == 0)
        crashChildAbort();
    else if (std::strcmp(mode, "wait") == 0)
        crashChildWait();
    // Work after the calls keeps them calls rather than jumps.
    asm volatile("" ::: "memory");
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ConfigInfo::loadVersionType();
    installMessageLogger();
    installExceptionFilter();
    qDebug("crash child ready");
    return crashChildCrash(argc > 1 ? argv[1] : "");
}
