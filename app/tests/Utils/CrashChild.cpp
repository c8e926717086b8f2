// A small program for the crash filter's tests: sets up logging and the crash filter like the
// program's start-up, then crashes as its argument says ("segv", "abort"; anything else returns).

#include "Utils/ExceptionHandle/ExceptionHandler.h"
#include "Utils/Logger/OvMessageLogger.h"

#include <QCoreApplication>

#include <cstdint>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    installMessageLogger();
    installExceptionFilter();
    qDebug("crash child ready");
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "segv") == 0) {
        // An address the compiler cannot see, so it emits a real store instead of a trap.
        volatile std::uintptr_t address = 0;
        *reinterpret_cast<volatile int*>(address) = 1;
    } else if (std::strcmp(mode, "abort") == 0) {
        std::abort();
    }
    return 0;
}
