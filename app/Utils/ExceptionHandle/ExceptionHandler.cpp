#include "Utils/ExceptionHandle/ExceptionHandler.h"

#include "Common/ConfigInfo.h"
#include "Utils/ExceptionHandle/CrashContext.h"
#include "Utils/Logger/OvMessageLogger.h"

#include <QFile>

#include "calorix_version.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>
#include <unwind.h>

namespace {

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::size_t kMaxFrames = 64;

// Filled before the handlers are installed and only read by them afterwards: where the report goes
// (a NUL-terminated path; none means standard error), the version line and the program's own path,
// which the loader does not name.
char g_reportPath[4096];
std::atomic<bool> g_hasReportPath{false};
char g_versionLine[128];
char g_programPath[4096];

// One report at a time: a second thread that crashes meanwhile waits for the first to end the process.
std::atomic<bool> g_isReporting{false};

// The handler runs on its own stack, so a stack overflow can still be reported.
alignas(16) char g_alternateStack[64 * 1024];

class ReportWriter {
public:
    ReportWriter(char* buffer, std::size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void character(char value)
    {
        if (m_length < m_capacity)
            m_buffer[m_length++] = value;
    }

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
        while (count > 0)
            character(digits[--count]);
    }

    // At least minimumDigits digits, zeros in front.
    void decimal(std::uint64_t value, int minimumDigits = 1)
    {
        char digits[20];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int padding = count; padding < minimumDigits; ++padding)
            character('0');
        while (count > 0)
            character(digits[--count]);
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

// One frame of the stack: the instruction's address and whether it is exact (the faulting one, or
// one the unwinder knows to be before the return address) rather than a return address.
struct StackFrame {
    std::uint64_t address = 0;
    bool isExact = false;
};

struct StackWalk {
    StackFrame frames[kMaxFrames];
    std::size_t count = 0;
};

_Unwind_Reason_Code collectFrame(struct _Unwind_Context* context, void* argument)
{
    auto* walk = static_cast<StackWalk*>(argument);
    if (walk->count == kMaxFrames)
        return _URC_END_OF_STACK;
    int isBeforeInstruction = 0;
    const _Unwind_Ptr address = _Unwind_GetIPInfo(context, &isBeforeInstruction);
    walk->frames[walk->count].address = static_cast<std::uint64_t>(address);
    walk->frames[walk->count].isExact = isBeforeInstruction != 0;
    ++walk->count;
    return _URC_NO_REASON;
}

// The module of one address and the address relative to the module's load address.
struct FrameModule {
    std::uint64_t address = 0;
    const char* module = nullptr;
    std::uint64_t offset = 0;
};

int findModule(struct dl_phdr_info* info, std::size_t, void* argument)
{
    auto* frame = static_cast<FrameModule*>(argument);
    for (int index = 0; index < info->dlpi_phnum; ++index) {
        const ElfW(Phdr)& header = info->dlpi_phdr[index];
        if (header.p_type != PT_LOAD)
            continue;
        const std::uint64_t start = info->dlpi_addr + header.p_vaddr;
        if (frame->address >= start && frame->address - start < header.p_memsz) {
            const bool isProgram = !info->dlpi_name || info->dlpi_name[0] == '\0';
            frame->module = isProgram ? g_programPath : info->dlpi_name;
            frame->offset = frame->address - info->dlpi_addr;
            return 1;
        }
    }
    return 0;
}

void writeFrame(int descriptor, std::size_t index, const StackFrame& frame)
{
    FrameModule module;
    module.address = frame.isExact || frame.address == 0 ? frame.address : frame.address - 1;
    dl_iterate_phdr(findModule, &module);
    char line[4200];
    ReportWriter writer(line, sizeof line);
    writer.character('#');
    writer.decimal(index);
    writer.character(' ');
    if (module.module) {
        writer.text(module.module);
        writer.character('+');
        writer.hex(module.offset);
    } else {
        writer.hex(module.address);
        writer.text(" (in no module)");
    }
    writer.character('\n');
    writeReportBytes(descriptor, line, writer.length());
}

void writeStack(int descriptor, std::uint64_t faultAddress)
{
    static StackWalk walk;
    walk.count = 0;
    _Unwind_Backtrace(collectFrame, &walk);

    const char header[] = "Stack:  module+offset, innermost first; resolve with addr2line -f -C -e <module> <offset>\n";
    writeReportBytes(descriptor, header, sizeof header - 1);
    // The handler's own frames and the kernel's signal frame come first: the interrupted code
    // begins at the first exact frame, the faulting instruction.
    std::size_t first = 0;
    while (first < walk.count && !walk.frames[first].isExact)
        ++first;
    std::size_t shown = 0;
    if (first == walk.count) {
        // The unwinder did not get past the signal frame: the faulting instruction, then all it saw.
        writeFrame(descriptor, shown++, StackFrame{faultAddress, true});
        first = 0;
    }
    for (std::size_t index = first; index < walk.count; ++index) {
        // The outermost frame's return address is 0: no frame of the program.
        if (walk.frames[index].address == 0 && index != first)
            continue;
        writeFrame(descriptor, shown++, walk.frames[index]);
    }
}

void logExceptionInfos(const ExceptionRecord& record)
{
    int descriptor = STDERR_FILENO;
    if (g_hasReportPath.load())
        descriptor = ::open(g_reportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        descriptor = STDERR_FILENO;

    // The lines that need nothing but the record first, so a failure further on still leaves them.
    char report[512];
    writeReportBytes(descriptor, report, formatExceptionReport(record, report, sizeof report));
    struct timespec now;
    std::memset(&now, 0, sizeof now);
    ::clock_gettime(CLOCK_REALTIME, &now);
    writeReportBytes(descriptor, report, formatCrashTime(now.tv_sec, report, sizeof report));
    writeReportBytes(descriptor, g_versionLine, std::strlen(g_versionLine));
    writeStack(descriptor, record.address);

    if (descriptor != STDERR_FILENO)
        ::close(descriptor);
}

void unhandledExceptionFilter(int signalNumber, siginfo_t* info, void* context)
{
    const int savedErrno = errno;
    if (g_isReporting.exchange(true)) {
        // Another thread is writing its report and ends the process when done.
        for (;;)
            ::pause();
    }
    ExceptionRecord record;
    record.code = static_cast<std::uint64_t>(signalNumber);
    record.flags = info ? static_cast<std::uint64_t>(static_cast<unsigned>(info->si_code)) : 0;
    record.address = crashInstructionAddress(context);
    // A sent signal carries the sender's process id where a fault carries its data address.
    const bool isSent = info && (info->si_code == SI_USER || info->si_code == SI_QUEUE || info->si_code == SI_TKILL);
    if (isSent) {
        // raise() and abort() send to the process itself: nothing to tell.
        if (info->si_pid > 0 && info->si_pid != ::getpid())
            record.senderProcess = static_cast<std::uint64_t>(info->si_pid);
    } else if (info && info->si_code > 0 && (signalNumber == SIGSEGV || signalNumber == SIGBUS)) {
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

void prepareVersionLine()
{
    ReportWriter writer(g_versionLine, sizeof g_versionLine - 1);
    writer.text("Version: " CALORIX_VERSION_STRING " (edition ");
    const int edition = ConfigInfo::getVersionType();
    if (edition < 0)
        writer.character('-');
    writer.decimal(static_cast<std::uint64_t>(edition < 0 ? -static_cast<std::int64_t>(edition) : edition));
    writer.text(")\n");
    g_versionLine[writer.length()] = '\0';
}

void prepareProgramPath()
{
    const ssize_t length = ::readlink("/proc/self/exe", g_programPath, sizeof g_programPath - 1);
    g_programPath[length > 0 ? length : 0] = '\0';
}

// The unwinder finds and caches its tables on first use, which may allocate: do that now.
void warmUpUnwinder()
{
    static StackWalk walk;
    walk.count = 0;
    _Unwind_Backtrace(collectFrame, &walk);
    FrameModule module;
    module.address = walk.count > 0 ? walk.frames[0].address : 0;
    dl_iterate_phdr(findModule, &module);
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
    if (record.senderProcess != 0) {
        writer.text("\nSender: process ");
        writer.decimal(record.senderProcess);
    }
    // The same ending as every log entry.
    writer.text("  \n");
    return writer.length();
}

std::size_t formatCrashTime(std::int64_t unixSeconds, char* buffer, std::size_t capacity)
{
    // Days since 1970-01-01 to the proleptic Gregorian date, in 400-year eras starting on 1 March.
    std::int64_t days = unixSeconds / 86400;
    std::int64_t secondOfDay = unixSeconds % 86400;
    if (secondOfDay < 0) {
        secondOfDay += 86400;
        --days;
    }
    const std::int64_t shifted = days + 719468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const std::int64_t dayOfEra = shifted - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthFromMarch + 2) / 5 + 1;
    const std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    ReportWriter writer(buffer, capacity);
    writer.text("Time:   ");
    if (year < 0)
        writer.character('-');
    writer.decimal(static_cast<std::uint64_t>(year < 0 ? -year : year), 4);
    writer.character('-');
    writer.decimal(static_cast<std::uint64_t>(month), 2);
    writer.character('-');
    writer.decimal(static_cast<std::uint64_t>(day), 2);
    writer.character(' ');
    writer.decimal(static_cast<std::uint64_t>(secondOfDay / 3600), 2);
    writer.character(':');
    writer.decimal(static_cast<std::uint64_t>(secondOfDay / 60 % 60), 2);
    writer.character(':');
    writer.decimal(static_cast<std::uint64_t>(secondOfDay % 60), 2);
    writer.text(" UTC\n");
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
    prepareVersionLine();
    prepareProgramPath();
    warmUpUnwinder();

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
