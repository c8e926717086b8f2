#include "Utils/ExceptionHandle/CrashContext.h"

#include <ucontext.h>

namespace {

// Bit 1 of the x86 page-fault error code: the access was a write.
constexpr greg_t kPageFaultWriteBit = 0x2;

} // namespace

std::uint64_t crashInstructionAddress(const void* context)
{
    if (!context)
        return 0;
    return static_cast<std::uint64_t>(static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_RIP]);
}

std::uint64_t crashAccessKind(const void* context)
{
    if (!context)
        return 0;
    return (static_cast<const ucontext_t*>(context)->uc_mcontext.gregs[REG_ERR] & kPageFaultWriteBit) ? 1 : 0;
}
