#pragma once

#include <cstddef>
#include <cstdint>

// The crash filter. After installExceptionFilter, a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// appends a short report to the log file (standard error while there is none) and the process then
// ends by the same signal, as it would have without the filter. Nothing is shown to the user.
//
// The report, one line each: "[logExceptionInfos <line>] Unhandled Exception", "Code:   " and the
// signal number, "Flags:  " and the signal's code, "Address:" and the address of the faulting
// instruction, and for SIGSEGV and SIGBUS "Parameters:" with the access kind (0 read, 1 write) and
// the faulting data address, each followed by two blanks. Numbers are lower-case hexadecimal with
// "0x". The report bypasses the message handler and the logging framework, which allocate and lock.

// Installs the crash filter for the whole process. Call it after installMessageLogger, so the report
// lands in the log file. Calling it again only picks up the current log file.
void installExceptionFilter();

// What a report tells about one crash.
struct ExceptionRecord {
    std::uint64_t code = 0;
    std::uint64_t flags = 0;
    std::uint64_t address = 0;
    std::size_t parameterCount = 0;
    std::uint64_t parameters[2] = {0, 0};
};

// Writes the report of record into buffer (not terminated) and returns its length, at most capacity.
// Async-signal-safe.
std::size_t formatExceptionReport(const ExceptionRecord& record, char* buffer, std::size_t capacity);
