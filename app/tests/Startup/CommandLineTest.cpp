/*
 * Checks how arguments and environment decide what the program does, first by calling
 * commandLineAction directly on a table of cases, then by running the start-up child as a real
 * process. The process tests share a fixture whose run() builds the child's environment, starts
 * it, waits for its end and keeps its standard error. The tests then read the exit status and
 * standard output from the process it returns. Both halves write environments as NAME=value
 * strings, which environmentOf converts.
 */
#include "Startup/CommandLine.h"

#include "AppTestSupport.h"
#include "calorix/testsupport/TempDir.h"
#include "calorix/testsupport/TreePaths.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

using calorix::testsupport::TempDir;

namespace {

QString startupChild()
{
    return QString::fromStdString(calorix::testsupport::buildPath("bin/" CALORIX_STARTUP_CHILD_NAME));
}

QProcessEnvironment environmentOf(const QStringList& assignments)
{
    // Begins empty, not as a copy of the system's environment, so a display on the machine running
    // the tests cannot decide a case.
    QProcessEnvironment environment;
    // The first '=' alone separates name and value: "A=b=c" gives A the value "b=c", and
    // "DISPLAY=" sets an empty value instead of leaving the variable out.
    for (const QString& assignment : assignments)
        environment.insert(assignment.section(QLatin1Char('='), 0, 0), assignment.section(QLatin1Char('='), 1));
    return environment;
}

TEST(CommandLineTest, AnswersItsQuestionsAndStartsOnlyWhereAWindowCanBeShown)
{
    // Display variables that are present but empty count as no session, a platform named by
    // argument or variable stands in for a display, and the help and version questions are
    // answered without one.
    const struct {
        QStringList arguments;
        QStringList environment;
        CommandLineAction action;
    } cases[] = {
        {{}, {"DISPLAY=:0"}, CommandLineAction::Start},
        {{}, {"WAYLAND_DISPLAY=wayland-0"}, CommandLineAction::Start},
        {{}, {"QT_QPA_PLATFORM=offscreen"}, CommandLineAction::Start},
        {{"-platform", "offscreen"}, {}, CommandLineAction::Start},
        {{"picture.jpg"}, {"DISPLAY=:0"}, CommandLineAction::Start},
        {{}, {}, CommandLineAction::NoGraphicalSession},
        {{}, {"DISPLAY=", "WAYLAND_DISPLAY="}, CommandLineAction::NoGraphicalSession},
        {{"--help"}, {}, CommandLineAction::PrintUsage},
        {{"-style", "fusion", "-h"}, {"DISPLAY=:0"}, CommandLineAction::PrintUsage},
        {{"--version"}, {}, CommandLineAction::PrintVersion},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(commandLineAction(c.arguments, environmentOf(c.environment)), c.action)
            << c.arguments.join(' ').toStdString() << " | " << c.environment.join(' ').toStdString();
    }
}

// The program on the real start-up, with a private home and runtime folder.
class CommandLineProcessTest : public testing::Test {
protected:
    QProcess& run(const QStringList& arguments, const QStringList& environment)
    {
        QProcessEnvironment base = environmentOf(environment);
        // Inserted after the test's own assignments, so these private folders win over anything a
        // test passes under the same names.
        base.insert(QStringLiteral("HOME"), QString::fromStdString(m_home.path()));
        base.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(m_home.filePath("data")));
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(m_home.path()));
        base.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        // A sanitizer's report ends the child with an exit code of its own, and fails the test.
        calorix::apptest::passSanitizerOptions(base);
        m_process.setProcessEnvironment(base);
        m_process.start(startupChild(), arguments);
        // The function returns a value, so it can use EXPECT but not ASSERT; after a time-out it
        // still goes on and returns the process.
        EXPECT_TRUE(m_process.waitForFinished(30000));
        // This takes standard error out of the process, so tests must read m_errorOutput; standard
        // output is left for them to read.
        m_errorOutput = m_process.readAllStandardError();
        EXPECT_FALSE(calorix::apptest::holdsSanitizerReport(m_errorOutput)) << m_errorOutput.toStdString();
        return m_process;
    }
    // Nothing in the fixture creates this folder, so its existence means that the child did.
    bool touchedTheDataFolder() const { return QDir(QString::fromStdString(m_home.filePath("data"))).exists(); }

    // Declared before the process and so destroyed after it: QProcess ends a child that is still
    // running while its home is still there.
    TempDir m_home;
    QProcess m_process;
    QByteArray m_errorOutput;
};

TEST_F(CommandLineProcessTest, HelpPrintsTheUsageWithoutADisplayAndTouchesNothing)
{
    QProcess& process = run({QStringLiteral("--help")}, {});
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    const QString usage = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The usage names the program by the full path it was started with, alone on the first line.
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: ") + startupChild() + '\n')) << usage.toStdString();
    EXPECT_TRUE(usage.contains(QStringLiteral("takes no arguments of its own"))) << usage.toStdString();
    EXPECT_FALSE(touchedTheDataFolder());
}

TEST_F(CommandLineProcessTest, WithoutADisplayItSaysWhatItNeedsAndHowToTryIt)
{
    QProcess& process = run({}, {});
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort in Qt's platform set-up";
    EXPECT_EQ(process.exitCode(), 1);
    const QString message = QString::fromLocal8Bit(m_errorOutput);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Calorix needs a graphical session"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("xvfb-run -a"))) << message.toStdString();
    EXPECT_FALSE(touchedTheDataFolder());
}

} // namespace
