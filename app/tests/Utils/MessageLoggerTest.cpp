/*
 * Checks the message log by passing Qt messages to its handler and reading back what was written.
 * The fixture gives each test a private data folder, a configuration that puts every entry on a
 * line of its own, and a path for the log. The logger is reached through static calls, so it is
 * shared by the whole process: a test configures it first, then logs, then compares logLines()
 * with the expected text. The failure tests read standard error through StderrCapture, and the
 * last test goes through installMessageLogger() instead of the fixture's configuration.
 */
#include "Common/ConfigInfo.h"
#include "Utils/Logger/OvMessageLogger.h"

#include "AppTestSupport.h"
#include "StderrCapture.h"

#include "calorix/common/DebugOutput.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using calorix::apptest::readFile;
using calorix::apptest::ScopedDataHome;
using calorix::apptest::StderrCapture;
using calorix::apptest::writeFile;

// Writes logger name, priority and text of every entry, so a test reads back what the handler sent.
const QByteArray kTestProperties = "logging.formatters.plain.class = PatternFormatter\n"
                                   "logging.formatters.plain.pattern = %s|%l|%t\n"
                                   "logging.channels.trace.class = FileChannel\n"
                                   "logging.channels.trace.formatter = plain\n"
                                   "logging.channels.trace.flush = true\n"
                                   "logging.loggers.root.channel = trace\n"
                                   "logging.loggers.root.level = debug\n";

class MessageLoggerTest : public testing::Test {
protected:
    // The fixture makes no "logs" folder, so tests that read entries from m_logFile rely on the
    // logger to make it.
    MessageLoggerTest()
        : m_properties(m_home.path() + QStringLiteral("/test.properties")),
          m_logFile(m_home.path() + QStringLiteral("/logs/test.log"))
    {
        writeFile(m_properties, kTestProperties);
    }

    // Returns void because ASSERT_TRUE requires it; a failure leaves this helper, not the calling
    // test.
    void configureTestLog() { ASSERT_TRUE(OvMessageLogger::configure(m_properties, m_logFile)); }

    // Gives the log as one string per entry. A file that is missing or cannot be read gives an
    // empty list, just as an empty log does.
    QStringList logLines() const
    {
        QString text = QString::fromUtf8(readFile(m_logFile));
        // Only the last line feed goes: "a\nb\n" gives two lines, while an extra empty entry at
        // the end would still show up in the list.
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        // Splitting an empty text would give a list of one empty string, not an empty list.
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    }

    // Calls the handler directly, without installing it, so that a test chooses the function
    // signature and line number that qDebug() would take from the place of the call.
    static void log(QtMsgType type, const char* function, int line, const QString& text)
    {
        messageHandler(type, QMessageLogContext("file.cpp", line, function, "default"), text);
    }

    // Must stay the first member: members are initialized in order of declaration, and both paths
    // below are built from its folder.
    ScopedDataHome m_home;
    QString m_properties;
    QString m_logFile;
};

TEST_F(MessageLoggerTest, EachMessageTypeGoesToItsLoggerAsOneEntry)
{
    configureTestLog();
    EXPECT_EQ(OvMessageLogger::logFilePath(), m_logFile);
    // The function name is what stands between the last blank before the parenthesis and the
    // parenthesis itself, so "void Class::method(int)" gives "Class::method". Without a
    // parenthesis or a blank before it the signature stays whole, and a null function gives an
    // empty name, hence "[ 0]". Each text ends with two blanks. The number in the entry is the
    // priority: 2 critical, 4 warning, 6 information, 7 debug.
    const struct {
        QtMsgType type;
        const char* function;
        int line;
        QString text;
        QString entry;
    } cases[] = {
        {QtWarningMsg, "void Class::method(int)", 123, "abc", "warning|4|[Class::method 123] abc  "},
        {QtInfoMsg, "static void OvMessageLogger::init()", 7, "started",
         "information|6|[OvMessageLogger::init 7] started  "},
        {QtCriticalMsg, "bool {anonymous}::probe(const QString&) const", 9, "Grüße ℃",
         "critical|2|[{anonymous}::probe 9] Grüße ℃  "},
        {QtDebugMsg, "main", 3, "no parenthesis", "debug|7|[main 3] no parenthesis  "},
        {QtDebugMsg, "operator()(int)", 5, "no blank", "debug|7|[operator()(int) 5] no blank  "},
        {QtDebugMsg, nullptr, 0, "no context", "debug|7|[ 0] no context  "},
    };
    QStringList expected;
    for (const auto& c : cases) {
        log(c.type, c.function, c.line, c.text);
        expected << c.entry;
    }
    // The handler has to return here for the test to go on. The comparison below then shows that
    // no seventh entry was written.
    log(QtFatalMsg, "void f()", 1, QStringLiteral("fatal messages are not logged"));
    EXPECT_EQ(logLines(), expected);
}

TEST_F(MessageLoggerTest, MultiLineMessageGivesOneEntryPerNonEmptyLine)
{
    configureTestLog();
    // The prefix with function and line stands only before the first part, the two closing blanks
    // only after the last, and the empty third line gives no entry.
    log(QtDebugMsg, "void Page::load()", 42, QStringLiteral("first\nsecond\n\nthird"));
    EXPECT_EQ(logLines(), (QStringList{"debug|7|[Page::load 42] first", "debug|7|second", "debug|7|third  "}));
}

TEST_F(MessageLoggerTest, ConcurrentThreadsNeverShareALine)
{
    configureTestLog();
    const int threadCount = 8;
    const int messageCount = 200;
    // Long entries make it more likely that two threads' writes would mix if the logger did not
    // keep them apart.
    const QString padding(120, QLatin1Char('x'));
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value because the loop changes it while the threads run. The rest is
        // captured by reference, which holds because all threads are joined before these locals
        // end.
        threads.emplace_back([&, t] {
            for (int i = 0; i < messageCount; ++i)
                log(QtDebugMsg, "void worker()", t,
                    QStringLiteral("thread %1 message %2 %3").arg(t).arg(i).arg(padding));
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    // The order between threads is open, so the lines are compared as a set. A set hides
    // duplicates, so the number of lines, 8 * 200 = 1600, is checked as well.
    QSet<QString> expected;
    for (int t = 0; t < threadCount; ++t) {
        // The first arg(t) fills both places marked %1: the line number in the brackets and the
        // thread number in the text.
        for (int i = 0; i < messageCount; ++i)
            expected << QStringLiteral("debug|7|[worker %1] thread %1 message %2 %3  ").arg(t).arg(i).arg(padding);
    }
    const QStringList lines = logLines();
    EXPECT_EQ(lines.size(), threadCount * messageCount);
    EXPECT_EQ(QSet<QString>(lines.begin(), lines.end()), expected);
}

TEST_F(MessageLoggerTest, UnusableLogGoesToStandardError)
{
    const QByteArray rejected = "logging.channels.trace.class = NoSuchChannelClass\n";
    const QString rejectedProperties = m_home.path() + QStringLiteral("/rejected.properties");
    writeFile(rejectedProperties, rejected);
    // A plain file named "blocked" makes it impossible to create the folder "blocked/logs" below
    // it.
    writeFile(m_home.path() + QStringLiteral("/blocked"), "a file where the log folder belongs");

    StderrCapture standardError;
    // Two ways to fail: a channel class that does not exist, then a valid configuration whose log
    // folder cannot be made. After both, no log path is set and a message still reaches standard
    // error.
    EXPECT_FALSE(OvMessageLogger::configure(rejectedProperties, m_logFile));
    EXPECT_FALSE(OvMessageLogger::configure(m_properties, m_home.path() + QStringLiteral("/blocked/logs/a.log")));
    EXPECT_EQ(OvMessageLogger::logFilePath(), QString());
    log(QtWarningMsg, "void Page::save()", 17, QStringLiteral("still reported"));
    EXPECT_NE(standardError.text().find("[Page::save 17] still reported  \n"), std::string::npos)
        << standardError.text();
}

TEST_F(MessageLoggerTest, FailingWriteFallsBackWithoutStoppingTheLog)
{
    ASSERT_TRUE(QDir().mkpath(m_logFile)); // a folder where the log file belongs: every write fails
    // Configuring succeeds although the path is a folder, so the trouble shows only when an entry
    // is written.
    configureTestLog();
    StderrCapture standardError;
    log(QtWarningMsg, "void Page::save()", 1, QStringLiteral("first"));
    // A second message shows that the fallback works for each failing write, not just the first.
    log(QtWarningMsg, "void Page::save()", 2, QStringLiteral("second"));
    EXPECT_NE(standardError.text().find("[Page::save 1] first  \n"), std::string::npos);
    EXPECT_NE(standardError.text().find("[Page::save 2] second  \n"), std::string::npos);

    // Removes only the folder standing at the log's path; its parent "logs" stays for the healthy
    // log.
    ASSERT_TRUE(QDir(m_logFile).removeRecursively());
    const QString healthy = m_home.path() + QStringLiteral("/logs/healthy.log");
    ASSERT_TRUE(OvMessageLogger::configure(m_properties, healthy));
    log(QtWarningMsg, "void Page::save()", 3, QStringLiteral("third"));
    // The whole file is compared, so the two earlier messages must not turn up late in the new
    // log.
    EXPECT_EQ(readFile(healthy), QByteArray("warning|4|[Page::save 3] third  \n"));
}

TEST_F(MessageLoggerTest, InstalledLoggerWritesTheShippedLogInTheEditionsDataFolder)
{
    // The delivered edition's own folder, not that of edition 0 ("Dravik").
    ConfigInfo::setVersionTypeForTesting(15);
    // The edition has to be set before this call, since the name of the log file depends on it.
    installMessageLogger();
    const QString expectedLog = m_home.path() + QStringLiteral("/Calorix/logs/QX17B.log");
    EXPECT_EQ(OvMessageLogger::logFilePath(), expectedLog);
    qDebug("debug lines reach the shipped log");
    calorix::debugOutput("a library's diagnostic line");
    calorix::debugOutput("a line with its own line feed\n");
    calorix::debugOutput("MeasureDevice:QXa-05-QXa-01\n");
    // Handler and sink are process-wide, so both are reset before the checks, and later tests do
    // not write into this log.
    qInstallMessageHandler(nullptr);
    calorix::setDebugSink({});

    const QString text = QString::fromUtf8(readFile(expectedLog));
    // The pattern leaves room for a namespace before the class name and for what GoogleTest adds
    // to it, and accepts any line number.
    EXPECT_TRUE(text.contains(QRegExp(QStringLiteral(
        "\\[debug\\] \\[[^ ]*MessageLoggerTest[^ ]*TestBody \\d+\\] debug lines reach the shipped log  \n"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("] a library's diagnostic line  \n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("] a line with its own line feed  \n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("MeasureDevice"))) << "one trace per picture read is noise";
    EXPECT_FALSE(text.contains(QRegExp(QStringLiteral("\n\\s*\n")))) << "no empty entries: " << text.toStdString();
}

} // namespace
