#include "Utils/ExceptionHandle/ExceptionHandler.h"

#include "AppTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::ScopedDataHome;

QStringList reportLines(const ExceptionRecord& record, std::size_t capacity = 512)
{
    char buffer[512];
    const std::size_t length = formatExceptionReport(record, buffer, capacity);
    return QString::fromLatin1(buffer, static_cast<int>(length)).split(QLatin1Char('\n'));
}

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
    EXPECT_EQ(formatExceptionReport(record, small, sizeof small), sizeof small);
}

// Runs the crash child with a private data folder and returns the finished process.
class CrashChildTest : public testing::Test {
protected:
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
        environment.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("halt_on_error=0"));
        m_process.setProcessEnvironment(environment);
        m_process.start(program, {mode});
        ASSERT_TRUE(m_process.waitForFinished(60000)) << "the child did not end";
    }
    QString log() const
    {
        return QString::fromUtf8(readFile(m_home.path() + QStringLiteral("/Dravik/logs/QX17B.log")));
    }

    ScopedDataHome m_home;
    QProcess m_process;
};

TEST_F(CrashChildTest, WriteThroughNullLeavesAReportAndEndsBySegv)
{
    run(QStringLiteral(CALORIX_CRASH_CHILD), QStringLiteral("segv"));
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(m_process.exitCode(), SIGSEGV);
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("crash child ready"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral(
        "\\] Unhandled Exception\nCode:   0xb\nFlags:  0x1\nAddress:0x[0-9a-f]{5,}\nParameters:0x1  0x0    \n"))))
        << text.toStdString();
}

TEST_F(CrashChildTest, AbortLeavesAReportWithoutParameters)
{
    run(QStringLiteral(CALORIX_CRASH_CHILD), QStringLiteral("abort"));
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(m_process.exitCode(), SIGABRT);
    EXPECT_TRUE(log().contains(QRegularExpression(
        QStringLiteral("\\] Unhandled Exception\nCode:   0x6\nFlags:  0x[0-9a-f]+\nAddress:0x[0-9a-f]+  \n$"))))
        << log().toStdString();
}

TEST_F(CrashChildTest, MissingPropertiesFileStopsBeforeAnythingElse)
{
    // A copy of the child in a folder without log_conf.properties (nor an installed share folder).
    const QString program = m_home.path() + QStringLiteral("/bin/crash_child");
    ASSERT_TRUE(QDir().mkpath(m_home.path() + QStringLiteral("/bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CALORIX_CRASH_CHILD), program));
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
    run(program, QString());
    EXPECT_EQ(m_process.exitStatus(), QProcess::CrashExit) << "the fatal stop aborts";
    const QString standardError = QString::fromUtf8(m_process.readAllStandardError());
    EXPECT_TRUE(standardError.contains(QStringLiteral("项目配置文件缺失，请重装客户端以解决此问题")))
        << standardError.toStdString();
    EXPECT_FALSE(QFile::exists(m_home.path() + QStringLiteral("/Dravik/logs"))) << "nothing was logged";
}

} // namespace
