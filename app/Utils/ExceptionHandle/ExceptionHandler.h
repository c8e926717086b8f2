#pragma once

#include <cstddef>
#include <cstdint>

// The crash filter. After installExceptionFilter, a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT)
// appends a report to the log file (standard error while there is none) and the process then ends
// by the same signal, as it would have without the filter. Nothing is shown to the user.
//
// The report begins, one line each, with "[logExceptionInfos <line>] Unhandled Exception",
// "Code:   " and the signal number, "Flags:  " and the signal's code, "Address:" and the address of
// the faulting instruction, and for a fault of memory (SIGSEGV, SIGBUS) "Parameters:" with the access
// kind (0 read, 1 write) and the faulting data address, each followed by two blanks; numbers are
// lower-case hexadecimal with "0x". A signal another process sent (kill, sigqueue, tgkill) is no
// fault and has no data address: "Sender: process <decimal id>" stands in place of the parameters.
// What a developer needs to act on it follows:
//
//     Time:   2024-05-01 12:34:56 UTC
//     Version: 1.0.0 (edition 15)
//     Stack:  module+offset, innermost first; resolve with addr2line -f -C -e <module> <offset>
//     #0 /usr/bin/Calorix+0x1a2b3
//     #1 /usr/lib/calorix/libOrvelImageProto.so.1+0x4c5d
//
// An offset is relative to the module's load address, so it resolves against the shipped file
// whatever address the module was loaded at. Frame 0 is the faulting instruction; every later
// frame names the call instruction (its return address less one), so addr2line gives the line of
// the call. A frame outside every module shows its absolute address instead.
//
// The report is written with async-signal-safe calls only and bypasses the message handler and the
// logging framework, which allocate and lock. The stack is walked by the unwinder of the C++
// runtime, which reads the modules' unwind tables; it takes the dynamic loader's lock, so a crash
// inside the loader itself (while a library is being loaded) may end without its stack.

// Installs the crash filter for the whole process and takes the program's version and edition of
// that moment into the report. Call it after the edition is known and after installMessageLogger,
// so the report lands in the log file. Calling it again picks up the current log file and edition.
void installExceptionFilter();

// What a report tells about one crash.
struct ExceptionRecord {
    std::uint64_t code = 0;
    std::uint64_t flags = 0;
    std::uint64_t address = 0;
    std::size_t parameterCount = 0;
    std::uint64_t parameters[2] = {0, 0};
    // The process that sent the signal, when another one did; 0 otherwise.
    std::uint64_t senderProcess = 0;
};

// Writes the first lines of the report of record (up to the parameters or the sender) into buffer (not
// terminated) and returns its length, at most capacity. Async-signal-safe.
std::size_t formatExceptionReport(const ExceptionRecord& record, char* buffer, std::size_t capacity);

// Writes the report's time line for unixSeconds (seconds since 1970-01-01 00:00 UTC, which may be
// negative) as "Time:   YYYY-MM-DD hh:mm:ss UTC" and a line feed; returns its length, at most
// capacity. Async-signal-safe.
std::size_t formatCrashTime(std::int64_t unixSeconds, char* buffer, std::size_t capacity);
