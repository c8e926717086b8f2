/*
 * Checks crash reports at two levels: the formatting functions are called here with hand-filled
 * records, and a real child process is brought down by a signal and its log read back. For the
 * second, the fixture starts the child in a private data folder, finds its log there, checks the
 * time and version lines, collects the stack frames and has addr2line name them. The time check
 * compares against the moments noted around the child's run, so the child must have been started
 * through the fixture's run helper before the details are checked.
 */
#include "Utils/ExceptionHandle/ExceptionHandler.h"

#include "Common/AppResources.h"
#include "Common/ConfigInfo.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/TreePaths.h"
#include "calorix_version.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// The macro must be a string literal, since it is joined to "bin/" at compile time.
QString crashChild()
{
    return QString::fromStdString(calorix::testsupport::buildPath("bin/" CALORIX_CRASH_CHILD_NAME));
}

using calorix::apptest::holdsSanitizerReport;
using calorix::apptest::passSanitizerOptions;
using calorix::apptest::readFile;
using calorix::apptest::ScopedDataHome;

// Formats a record and splits it at newlines. The text ends with a newline, so the list has one
// more element than the report has lines, and that last one is empty. The capacity must not exceed
// the 512 bytes of the local buffer.
QStringList reportLines(const ExceptionRecord& record, std::size_t capacity = 512)
{
    char buffer[512];
    const std::size_t length = formatExceptionReport(record, buffer, capacity);
    return QString::fromLatin1(buffer, static_cast<int>(length)).split(QLatin1Char('\n'));
}

// Trailing spaces count in these comparisons: two follow each parameter, and two more end the
// record.
TEST(ExceptionReport, AccessViolationListsItsParameters)
{
    ExceptionRecord record;
    record.code = SIGSEGV;
    record.flags = 1;
    record.address = 0x55d0c0ffee10;
    record.parameterCount = 2;
    record.parameters[0] = 1;
    record.parameters[1] = 0;
    const QStringList lines = reportLines(record);
    ASSERT_EQ(lines.size(), 6);
    // The number in the brackets may be any run of digits; its value is not checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\[logExceptionInfos \\d+\\] Unhandled Exception$"))
                    .match(lines[0])
                    .hasMatch())
        << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Code:   0xb"));
    EXPECT_EQ(lines[2], QStringLiteral("Flags:  0x1"));
    EXPECT_EQ(lines[3], QStringLiteral("Address:0x55d0c0ffee10"));
    EXPECT_EQ(lines[4], QStringLiteral("Parameters:0x1  0x0    "));
    EXPECT_EQ(lines[5], QString());
}

// Without parameters their line is left out, which gives five elements instead of six, and the two
// closing spaces move to the address line. Flags with the top bit set print as unsigned hex,
// without a sign.
TEST(ExceptionReport, OtherCrashesHaveNoParametersAndTheBufferBounds)
{
    ExceptionRecord record;
    record.code = SIGABRT;
    record.flags = 0xfffffffa;
    const QStringList lines = reportLines(record);
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[1], QStringLiteral("Code:   0x6"));
    EXPECT_EQ(lines[2], QStringLiteral("Flags:  0xfffffffa"));
    EXPECT_EQ(lines[3], QStringLiteral("Address:0x0  "));

    char small[8];
    // A report that does not fit is cut, and the result is the buffer's size, 8, not the length
    // the whole text would need as snprintf would return.
    EXPECT_EQ(formatExceptionReport(record, small, sizeof small), sizeof small);
}

TEST(ExceptionReport, TimeLineIsTheUtcCalendarDate)
{
    // Each case sits at an edge. Second -1 must round down into 1969, not towards zero. 2000 has a
    // leap day because it divides by 400, while in 2100 March 1 is day 60 because that year has
    // none. 2147483647 is the largest signed 32-bit value, and the last two are the first and last
    // seconds of years 1 to 9999.
    const struct {
        std::int64_t seconds;
        const char* line;
    } cases[] = {
        {0, "Time:   1970-01-01 00:00:00 UTC\n"},
        {-1, "Time:   1969-12-31 23:59:59 UTC\n"},
        {951782399, "Time:   2000-02-28 23:59:59 UTC\n"},
        {951782400, "Time:   2000-02-29 00:00:00 UTC\n"},
        {4107542400, "Time:   2100-03-01 00:00:00 UTC\n"},
        {2147483647, "Time:   2038-01-19 03:14:07 UTC\n"},
        {1714566896, "Time:   2024-05-01 12:34:56 UTC\n"},
        {-62135596800, "Time:   0001-01-01 00:00:00 UTC\n"},
        {253402300799, "Time:   9999-12-31 23:59:59 UTC\n"},
    };
    for (const auto& c : cases) {
        char buffer[64];
        const std::size_t length = formatCrashTime(c.seconds, buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer, length), c.line) << c.seconds;
    }
    char small[10];
    EXPECT_EQ(formatCrashTime(0, small, sizeof small), sizeof small);
}

// One frame of a report's stack.
struct ReportFrame {
    // An absolute path, as the report prints it.
    QString module;
    // Kept as the report's hex text, "0x" included, because it is handed to addr2line unchanged.
    QString offset;
};

// Runs the crash child with a private data folder and returns the finished process.
class CrashChildTest : public testing::Test {
protected:
    // Starts the program with one argument and waits for its end. A failed ASSERT here leaves only
    // this helper, so the calling test carries on with its own checks.
    void run(const QString& program, const QString& mode)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Under the sanitizers the child's deliberate faults must reach the program's own handler.
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           QStringLiteral("handle_segv=0:handle_abort=0:handle_sigfpe=0:handle_sigill=0"));
        passSanitizerOptions(environment);
        m_process.setProcessEnvironment(environment);
        // Whole seconds taken before the start and after the end, so the crash time in the report
        // must lie between them.
        m_started = QDateTime::currentSecsSinceEpoch();
        m_process.start(program, {mode});
        ASSERT_TRUE(m_process.waitForFinished(60000)) << "the child did not end";
        m_ended = QDateTime::currentSecsSinceEpoch();
        expectNoSanitizerReport();
    }

    // A sanitizer's report in the child fails the test, whatever the child's end.
    void expectNoSanitizerReport()
    {
        // Reading empties the process's error buffer, so a second call would see only output that
        // came later.
        const QByteArray errors = m_process.readAllStandardError();
        EXPECT_FALSE(holdsSanitizerReport(errors)) << errors.toStdString();
    }

    // The log of the child's edition, wherever its data folder is.
    QString log() const
    {
        // Searches the whole private tree. When there is no log the result is an empty string, and
        // the callers' checks on its text then fail.
        QDirIterator logs(m_home.path(), {QStringLiteral("QX17B.log")}, QDir::Files, QDirIterator::Subdirectories);
        return logs.hasNext() ? QString::fromUtf8(readFile(logs.next())) : QString();
    }

    // Checks the lines after the first ones and returns the stack's frames.
    std::vector<ReportFrame> checkedDetails(const QString& text) const
    {
        // Uses EXPECT throughout, because googletest's ASSERT macros need a function returning
        // void.
        const QRegularExpressionMatch time =
            QRegularExpression(QStringLiteral("\nTime:   (\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d) UTC\n"))
                .match(text);
        EXPECT_TRUE(time.hasMatch()) << text.toStdString();
        QDateTime when = QDateTime::fromString(time.captured(1), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        // The parsed time counts as local; this relabels the same clock reading as UTC without
        // converting it. Otherwise the comparison would be off by the machine's distance from UTC.
        when.setTimeSpec(Qt::UTC);
        EXPECT_GE(when.toSecsSinceEpoch(), m_started - 1) << time.captured(1).toStdString();
        EXPECT_LE(when.toSecsSinceEpoch(), m_ended + 1) << time.captured(1).toStdString();

        // Goes before the read below, whose ":/" path is looked up among Qt's registered
        // resources.
        initAppResources();
        const int edition = ConfigInfo::readVersionType(QStringLiteral(":/version/versioncontrol.ini"));
        EXPECT_TRUE(text.contains(QStringLiteral("UTC\nVersion: %1 (edition %2)\nStack:  ")
                                      .arg(QStringLiteral(CALORIX_VERSION_STRING))
                                      .arg(edition)))
            << text.toStdString();

        std::vector<ReportFrame> frames;
        // Multiline mode lets ^ and $ match at every line of the log. A line "#0
        // /tmp/child+0x1a2b" gives number 0, module "/tmp/child" and offset "0x1a2b". A module
        // path containing a space would not match.
        const QRegularExpression frameLine(QStringLiteral("^#(\\d+) (/\\S+)\\+(0x[0-9a-f]+)$"),
                                           QRegularExpression::MultilineOption);
        QRegularExpressionMatchIterator matches = frameLine.globalMatch(text);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // The count so far is the number expected next, so numbering must start at 0 and a gap
            // or repeat fails.
            EXPECT_EQ(match.captured(1).toULongLong(), frames.size()) << "frames are numbered in order";
            frames.push_back({match.captured(2), match.captured(3)});
        }
        return frames;
    }

    // The function addr2line names for each frame, from the module file alone. A part the optimiser
    // split off a function ("[clone .cold]" in a release build) counts as that function.
    static QStringList resolved(const std::vector<ReportFrame>& frames)
    {
        // Strips one or more suffixes at the end only: "crashChildAbort() [clone .cold]" becomes
        // "crashChildAbort()".
        const QRegularExpression clone(QStringLiteral("( \\[clone [^]]*\\])+$"));
        QStringList names;
        for (const ReportFrame& frame : frames) {
            QProcess addr2line;
            // With -f the function name comes on a line before the source position, and -C
            // demangles it; only that first line is kept below.
            addr2line.start(QStringLiteral("addr2line"), {QStringLiteral("-f"), QStringLiteral("-C"),
                                                          QStringLiteral("-e"), frame.module, frame.offset});
            EXPECT_TRUE(addr2line.waitForFinished(30000)) << "addr2line ran";
            names
                << QString::fromUtf8(addr2line.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).remove(clone);
        }
        return names;
    }

    // Declared before the process and so destroyed after it: QProcess's destructor ends a child
    // that is still running while this object still exists.
    ScopedDataHome m_home;
    QProcess m_process;
    // Set only by run(). A test that starts the process itself leaves both at 0, and the time
    // check in checkedDetails() would then fail.
    qint64 m_started = 0;
    qint64 m_ended = 0;
};

TEST_F(CrashChildTest, WriteThroughNullLeavesAReportWhoseStackResolvesToTheCrashingFunctions)
{
    run(crashChild(), QStringLiteral("segv"));
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    // For a crashed child Qt gives the signal number as exit code, so this shows that the child
    // still dies of the original signal after the report is written.
    EXPECT_EQ(m_process.exitCode(), SIGSEGV);
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("crash child ready"))) << text.toStdString();
    // At least five digits are asked of the address, so the null address the child writes to would
    // not pass here.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(
        "\\] Unhandled Exception\nCode:   0xb\nFlags:  0x1\nAddress:0x[0-9a-f]{5,}\nParameters:0x1  0x0    \nTime:"))))
        << text.toStdString();

    const std::vector<ReportFrame> frames = checkedDetails(text);
    ASSERT_GE(frames.size(), 3u) << text.toStdString();
    // Symbolic links are resolved, because the module paths are compared as plain text.
    const QString program = QFileInfo(crashChild()).canonicalFilePath();
    for (std::size_t index = 0; index < 3; ++index)
        EXPECT_EQ(frames[index].module, program) << index;
    // Innermost frame first: the faulting function, its caller, then main, which has no mangled
    // name and so shows no parentheses. The size check above keeps begin() + 3 in range.
    EXPECT_EQ(resolved({frames.begin(), frames.begin() + 3}),
              (QStringList{"crashChildWriteThroughNull()", "crashChildCrash(char const*)", "main"}))
        << text.toStdString();
}

TEST_F(CrashChildTest, AbortLeavesAReportWithoutParametersWhoseStackReachesItsCaller)
{
    run(crashChild(), QStringLiteral("abort"));
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(m_process.exitCode(), SIGABRT);
    const QString text = log();
    // "Time:" must follow directly after the address line, which rules out a parameters line. The
    // flags may be any hex value.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral("\\] Unhandled Exception\nCode:   0x6\nFlags:  0x[0-9a-f]+\nAddress:0x[0-9a-f]+  \nTime:"))))
        << text.toStdString();

    // The C library's frames come first; the program's own follow in calling order.
    std::vector<ReportFrame> ours;
    const QString program = QFileInfo(crashChild()).canonicalFilePath();
    for (const ReportFrame& frame : checkedDetails(text)) {
        if (frame.module == program)
            ours.push_back(frame);
    }
    ASSERT_GE(ours.size(), 2u) << text.toStdString();
    EXPECT_EQ(resolved({ours.begin(), ours.begin() + 2}),
              (QStringList{"crashChildAbort()", "crashChildCrash(char const*)"}))
        << text.toStdString();
}

// A fault signal sent by another process (kill -SEGV) names its sender instead of a data address,
// which such a signal does not have.
TEST(ExceptionReport, ASentSignalNamesItsSenderInPlaceOfTheParameters)
{
    ExceptionRecord record;
    record.code = SIGSEGV;
    record.address = 0x7f0012345678;
    record.senderProcess = 4242;
    const QStringList lines = reportLines(record);
    // The sender line takes the place of the parameters line, so the count is six again.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[2], QStringLiteral("Flags:  0x0"));
    EXPECT_EQ(lines[3], QStringLiteral("Address:0x7f0012345678"));
    EXPECT_EQ(lines[4], QStringLiteral("Sender: process 4242  "));
}

TEST_F(CrashChildTest, ASignalSentByAnotherProcessIsReportedAsSentByIt)
{
    // Does not go through run(), which waits for the child's end, while here the signal must be
    // sent to a child that is still alive.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path());
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("handle_segv=0"));
    passSanitizerOptions(environment);
    m_process.setProcessEnvironment(environment);
    m_process.start(crashChild(), {QStringLiteral("wait")});
    // The child prints this line after installing its crash filter. A signal sent sooner could
    // arrive before the filter and leave no report.
    ASSERT_TRUE(m_process.waitForReadyRead(60000)) << "the child did not get ready";
    ASSERT_EQ(m_process.readAllStandardOutput(), QByteArray("waiting\n"));
    ASSERT_EQ(::kill(pid_t(m_process.processId()), SIGSEGV), 0);
    ASSERT_TRUE(m_process.waitForFinished(60000));
    expectNoSanitizerReport();
    EXPECT_EQ(m_process.exitCode(), SIGSEGV);
    const QString text = log();
    // The sender must be this test's own process, which called kill. Flags are 0x0 here, against
    // 0x1 for the real fault.
    EXPECT_TRUE(text.contains(QRegularExpression(
        QStringLiteral(
            "\\] Unhandled Exception\nCode:   0xb\nFlags:  0x0\nAddress:0x[0-9a-f]+\nSender: process %1  \nTime:")
            .arg(::getpid()))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Parameters:"))) << text.toStdString();
}

// A damaged installation still starts: without its logging set-up file the program logs with the
// installed defaults and says in the log which file is missing and where it looked.
TEST_F(CrashChildTest, MissingPropertiesFileStartsWithDefaultLoggingAndSaysSo)
{
    // A copy of the child in a folder without log_conf.properties (nor an installed share folder).
    const QString program = m_home.path() + QStringLiteral("/bin/crash_child");
    // The folder must exist first, since QFile::copy does not create it.
    ASSERT_TRUE(QDir().mkpath(m_home.path() + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::copy(crashChild(), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    // The empty mode matches none of the child's crash names, so it returns 0 and ends normally.
    run(program, QString());
    EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(m_process.exitCode(), 0);
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("log_conf.properties is missing"))) << text.toStdString();
    // The path named is beside the copied executable, which shows that the search starts from the
    // program's own folder.
    EXPECT_TRUE(text.contains(m_home.path() + QStringLiteral("/bin/log_conf.properties"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("default logging is used"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("crash child ready"))) << "later entries go to the log too";
}

} // namespace
