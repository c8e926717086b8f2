#pragma once

#include <cstdint>

// Processor-specific reading of a signal's machine context (the third argument of an SA_SIGINFO
// handler); one implementation file per processor, chosen by the build. Async-signal-safe.

// The address of the instruction that faulted; 0 when the context does not tell.
std::uint64_t crashInstructionAddress(const void* context);
// For a memory fault: 1 when the faulting access was a write, 0 for a read (or when unknown).
std::uint64_t crashAccessKind(const void* context);
