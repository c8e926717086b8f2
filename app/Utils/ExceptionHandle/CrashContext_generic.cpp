#include "Utils/ExceptionHandle/CrashContext.h"

// Processors whose machine context the crash report does not read yet.

std::uint64_t crashInstructionAddress(const void*)
{
    return 0;
}

std::uint64_t crashAccessKind(const void*)
{
    return 0;
}
