#include "Utils/ExceptionHandle/ExceptionHandler.h"

#include "Utils/ExceptionHandle/CrashContext.h"
#include "Utils/Logger/OvMessageLogger.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Where the report goes: a NUL-terminated path, written before the handlers are installed and only
// read by them afterwards (an empty path means standard error).
char g_reportPath[4096];
std::atomic<bool> g_hasReportPath{false};

// The handler runs on its own stack, so a stack overflow can still be reported.
alignas(16) char g_alternateStack[64 * 1024];

class ReportWriter {
public:
    ReportWriter(char* buffer, std::size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void text(const char* text)
    {
        while (*text && m_length < m_capacity)
            m_buffer[m_length++] = *text++;
    }

    void hex(std::uint64_t value)
    {
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789abcdef"[value & 0xf];
            value >>= 4;
        } while (value != 0);
        text("0x");
        while (count > 0 && m_length < m_capacity)
            m_buffer[m_length++] = digits[--count];
    }

    void decimal(unsigned value)
    {
        char digits[10];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (count > 0 && m_length < m_capacity)
            m_buffer[m_length++] = digits[--count];
    }

    std::size_t length() const { return m_length; }

private:
    char* m_buffer;
    std::size_t m_capacity;
    std::size_t m_length = 0;
};

void writeReportBytes(int descriptor, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(descriptor, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void logExceptionInfos(const ExceptionRecord& record)
{
    char report[512];
    const std::size_t length = formatExceptionReport(record, report, sizeof report);
    int descriptor = STDERR_FILENO;
    if (g_hasReportPath.load())
        descriptor = ::open(g_reportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        descriptor = STDERR_FILENO;
    writeReportBytes(descriptor, report, length);
    if (descriptor != STDERR_FILENO)
        ::close(descriptor);
}

void unhandledExceptionFilter(int signalNumber, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    ExceptionRecord record;
    record.code = static_cast<std::uint64_t>(signalNumber);
    record.flags = info ? static_cast<std::uint64_t>(static_cast<unsigned>(info->si_code)) : 0;
    record.address = crashInstructionAddress(context);
    if (info && (signalNumber == SIGSEGV || signalNumber == SIGBUS)) {
        record.parameterCount = 2;
        record.parameters[0] = crashAccessKind(context);
        record.parameters[1] = reinterpret_cast<std::uintptr_t>(info->si_addr);
    }
    logExceptionInfos(record);

    // End by the same signal with its default action: pending now, delivered when this returns
    // (a fault also recurs at the faulting instruction).
    struct sigaction defaultAction;
    std::memset(&defaultAction, 0, sizeof defaultAction);
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signalNumber, &defaultAction, nullptr);
    ::raise(signalNumber);
    errno = savedErrno;
}

} // namespace

std::size_t formatExceptionReport(const ExceptionRecord& record, char* buffer, std::size_t capacity)
{
    ReportWriter writer(buffer, capacity);
    writer.text("[logExceptionInfos ");
    writer.decimal(__LINE__);
    writer.text("] Unhandled Exception\nCode:   ");
    writer.hex(record.code);
    writer.text("\nFlags:  ");
    writer.hex(record.flags);
    writer.text("\nAddress:");
    writer.hex(record.address);
    if (record.parameterCount > 0) {
        writer.text("\nParameters:");
        for (std::size_t index = 0; index < record.parameterCount && index < 2; ++index) {
            writer.hex(record.parameters[index]);
            writer.text("  ");
        }
    }
    // The same ending as every log entry.
    writer.text("  \n");
    return writer.length();
}

void installExceptionFilter()
{
    const QByteArray path = QFile::encodeName(OvMessageLogger::logFilePath());
    g_hasReportPath.store(false);
    if (!path.isEmpty() && static_cast<std::size_t>(path.size()) < sizeof g_reportPath) {
        std::memcpy(g_reportPath, path.constData(), static_cast<std::size_t>(path.size()) + 1);
        g_hasReportPath.store(true);
    }

    stack_t alternateStack;
    std::memset(&alternateStack, 0, sizeof alternateStack);
    alternateStack.ss_sp = g_alternateStack;
    alternateStack.ss_size = sizeof g_alternateStack;
    ::sigaltstack(&alternateStack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = unhandledExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : kCrashSignals)
        ::sigaction(signalNumber, &action, nullptr);
}
