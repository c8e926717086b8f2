/*
 * Checks that a user's second start of the program hands over to the first, and how the program
 * ends on SIGTERM or a database it cannot open. The naming tests change this process's own
 * environment and restore it through ScopedEnvironment. The others run real children through
 * ChildProcess, giving each its own home but a common runtime folder, where two instances find
 * each other. Parent and child keep in step through the lines the child prints, so a test waits
 * for a line before it takes the step that depends on it.
 */
#include "Startup/SingleApplication.h"

#include "calorix/testsupport/TempDir.h"
#include "calorix/testsupport/TreePaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using calorix::testsupport::TempDir;

namespace {

QString startupChild()
{
    return QString::fromStdString(calorix::testsupport::buildPath("bin/" CALORIX_STARTUP_CHILD_NAME));
}

// Bounds each single wait, not a child's whole life: waitForLine begins a new wait whenever it
// needs more output.
const int kProcessTimeOutMs = 30000;

QString qPath(const TempDir& folder, const char* name)
{
    return QString::fromStdString(folder.filePath(name));
}

// Restores an environment variable (or its absence) when it goes.
class ScopedEnvironment {
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object; the
    // callers pass string literals.
    explicit ScopedEnvironment(const char* name) : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        // An unset variable and an empty one both read as an empty array here, which is why
        // m_wasSet is recorded separately.
        m_value = qgetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (m_wasSet)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_wasSet;
    QByteArray m_value;
};

mode_t modeOf(const QString& path)
{
    // lstat does not follow a link, so the mode is that of the entry itself. If the call fails,
    // the zeroed struct makes the result 0 beside the failed expectation. The mask drops the file
    // type and keeps the permission, set-id and sticky bits.
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

TEST(SingleInstanceNameTest, UsesTheRuntimeFolderOrAPrivateFolderInTemp)
{
    ScopedEnvironment runtime("XDG_RUNTIME_DIR");
    ScopedEnvironment temp("TMPDIR");
    TempDir folder;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder.path()));
    EXPECT_EQ(SingleApplication::serverNameFor(QStringLiteral("calorix")), qPath(folder, "calorix"));

    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", QByteArray::fromStdString(folder.path()));
    const QString privateFolder = qPath(folder, "calorix-") + QString::number(::getuid());
    // This call also creates the private folder, so it has to come before the mode check. With
    // user id 1000 the name is calorix-1000/calorix below TMPDIR; with a runtime folder it has no
    // such folder in between.
    EXPECT_EQ(SingleApplication::serverNameFor(QStringLiteral("calorix")), privateFolder + QStringLiteral("/calorix"));
    EXPECT_EQ(modeOf(privateFolder), mode_t(0700)) << "made for this user only";
}

TEST(SingleInstanceNameTest, RefusesAFallbackFolderOthersCouldReachAndLeavesItAlone)
{
    ScopedEnvironment runtime("XDG_RUNTIME_DIR");
    ScopedEnvironment temp("TMPDIR");
    qunsetenv("XDG_RUNTIME_DIR");
    TempDir folder;
    qputenv("TMPDIR", QByteArray::fromStdString(folder.path()));
    const QString uid = QString::number(::getuid());
    // The fallback folder is the asked name, a dash and the user id, so asking for "loose" meets
    // exactly this folder.
    const QString loose = qPath(folder, "loose-") + uid;
    ASSERT_TRUE(QDir().mkpath(loose));
    // Set explicitly because the mode mkpath gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0755), 0);
    QFile keep(loose + QStringLiteral("/keep"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();

    EXPECT_TRUE(SingleApplication::serverNameFor(QStringLiteral("loose")).isEmpty());
    EXPECT_EQ(modeOf(loose), mode_t(0755)) << "refused, not repaired";
    EXPECT_TRUE(QFile::exists(loose + QStringLiteral("/keep"))) << "refused, not cleaned";

    // A link to a private folder is not that folder.
    const QString target = qPath(folder, "target");
    // The target has the right owner and mode, so the link is the only reason left to refuse it.
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(target, qPath(folder, "linked-") + uid));
    EXPECT_TRUE(SingleApplication::serverNameFor(QStringLiteral("linked")).isEmpty());

    if (::getuid() == 0) {
        // Only root can hand a folder to another user: one of another owner is refused too.
        const QString foreign = qPath(folder, "foreign-0");
        // The mode is the accepted 0700, so after the chown the owner alone is wrong. The name
        // ends in 0 because this branch runs as user 0.
        ASSERT_EQ(::mkdir(QFile::encodeName(foreign).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        EXPECT_TRUE(SingleApplication::serverNameFor(QStringLiteral("foreign")).isEmpty());
    }
}

// The child program (see StartupChild.cpp) in a home of its own, with a shared runtime folder.
class ChildProcess {
public:
    // Each name in settings becomes a variable with the value 1 in the child's environment.
    ChildProcess(const QString& home, const QString& runtime, const QStringList& settings = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& setting : settings)
            environment.insert(setting, QStringLiteral("1"));
        // These inserts come after the copy of the system's environment and replace its values, so
        // the child uses the test's folders and needs no display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        m_process.setProcessEnvironment(environment);
        // Keeps standard error out of the lines read below, which some tests compare as a complete
        // list.
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(startupChild(), QStringList());
    }
    ~ChildProcess()
    {
        // Reached with a live child when a failed ASSERT leaves a test early; waiting after the
        // kill makes sure it is gone before the test's folders are.
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(kProcessTimeOutMs);
        }
    }

    // Waits for the line (up to the time-out); false when the process ended or stayed silent.
    bool waitForLine(const QString& line)
    {
        // Lines read earlier are kept, so one that has already arrived is found without waiting.
        // The match is on the whole trimmed line, not a part of it.
        while (!m_lines.contains(line)) {
            // Takes one line and checks again, so whatever follows the wanted line stays buffered
            // for a later call or for finish().
            if (m_process.canReadLine()) {
                m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
                continue;
            }
            if (!m_process.waitForReadyRead(kProcessTimeOutMs))
                return false;
        }
        return true;
    }
    // Waits for the end; the exit code (-1000 when it did not end normally in time).
    int finish()
    {
        // An exit code on Unix lies between 0 and 255, so -1000 cannot be mistaken for one.
        if (!m_process.waitForFinished(kProcessTimeOutMs) || m_process.exitStatus() != QProcess::NormalExit)
            return -1000;
        // Collects the lines printed since the last wait, so lines() is complete only after this.
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
        return m_process.exitCode();
    }
    QStringList lines() const { return m_lines; }
    qint64 processId() const { return m_process.processId(); }

private:
    QProcess m_process;
    QStringList m_lines;
};

class SingleInstanceProcessTest : public testing::Test {
protected:
    SingleInstanceProcessTest()
    {
        // Both homes exist before any child runs. The runtime folder gets its mode by chmod, so
        // that the umask has no say in it.
        for (const char* name : {"first", "second", "run"})
            QDir().mkpath(qPath(m_folder, name));
        ::chmod(m_folder.filePath("run").c_str(), 0700);
    }

    QString path(const char* name) const { return qPath(m_folder, name); }
    // Every file below folder, relative to it.
    static QStringList filesBelow(const QString& folder)
    {
        QStringList files;
        // Hidden adds dot files and System adds sockets and other special files. Folders are not
        // listed, so an empty folder does not count as a trace.
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(folder).relativeFilePath(it.next());
        return files;
    }

    TempDir m_folder;
};

TEST_F(SingleInstanceProcessTest, ASecondStartShowsTheFirstAndEndsWithoutATrace)
{
    ChildProcess first(path("first"), path("run"));
    // The second child may start only after this line; earlier, it could become the first instance
    // itself.
    ASSERT_TRUE(first.waitForLine(QStringLiteral("READY"))) << first.lines().join('\n').toStdString();
    ASSERT_FALSE(filesBelow(path("first")).isEmpty()) << "the first one did start up";
    // The channel is a socket file in the shared runtime folder, named after the child's
    // executable.
    const QString channel = path("run") + QLatin1Char('/') + QFileInfo(startupChild()).fileName();
    // The mask keeps the bits of group and others: 0600 gives 0 and passes, 0660 gives 060 and
    // fails.
    EXPECT_EQ(modeOf(channel) & 077, mode_t(0)) << "the channel is this user's alone";

    ChildProcess second(path("second"), path("run"));
    EXPECT_EQ(second.finish(), 0);
    EXPECT_TRUE(second.lines().isEmpty());
    EXPECT_EQ(filesBelow(path("second")), QStringList()) << "no log line, no configinfo.ini, no database";

    // Nothing here stops the first child: it has to end by itself after this line, or finish()
    // returns -1000.
    EXPECT_TRUE(first.waitForLine(QStringLiteral("SHOWN"))) << "the hidden window was shown again";
    EXPECT_EQ(first.finish(), 0);
    EXPECT_FALSE(QFileInfo::exists(channel)) << "the channel goes with its instance";
}

TEST_F(SingleInstanceProcessTest, ASocketFileLeftBehindIsReplaced)
{
    // What an instance that crashed leaves: a socket file nobody listens on.
    const QByteArray leftOver =
        QFile::encodeName(path("run") + QLatin1Char('/') + QFileInfo(startupChild()).fileName());
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socketHandle, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, because the copy below takes size() + 1 bytes to include the terminating
    // zero: a field of 108 bytes holds a path of at most 107.
    ASSERT_LT(static_cast<size_t>(leftOver.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, leftOver.constData(), leftOver.size() + 1);
    // bind creates the socket file, and closing the descriptor does not remove it, so the path
    // stays with no listener behind it.
    ASSERT_EQ(::bind(socketHandle, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(socketHandle);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(leftOver)));

    ChildProcess first(path("first"), path("run"));
    ASSERT_TRUE(first.waitForLine(QStringLiteral("READY"))) << first.lines().join('\n').toStdString();
    // READY alone would not show that the channel works; a second start that ends with 0 and makes
    // the first print SHOWN does.
    ChildProcess second(path("second"), path("run"));
    EXPECT_EQ(second.finish(), 0) << "the new instance listens where the old file was";
    EXPECT_TRUE(first.waitForLine(QStringLiteral("SHOWN")));
    EXPECT_EQ(first.finish(), 0);
}

// A SIGTERM ends the program as a close does, without its questions: the question up is left, the
// end finishes the work the user started and logs its end line, and the status is a close's.
TEST_F(SingleInstanceProcessTest, ASigtermEndsAsACloseWithoutQuestions)
{
    ChildProcess child(path("first"), path("run"), {QStringLiteral("CALORIX_CHILD_ASKS")});
    ASSERT_TRUE(child.waitForLine(QStringLiteral("ASKING"))) << child.lines().join('\n').toStdString();
    // The wait above also guards this call: QProcess gives 0 as the id when no process runs, and
    // kill with 0 signals the caller's whole process group.
    ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), SIGTERM), 0);
    EXPECT_EQ(child.finish(), 0);
    const QStringList lines = child.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("LEFT"))) << "the question did not hold the end";
    EXPECT_TRUE(lines.contains(QStringLiteral("FINISHED"))) << "the end ran the user's work";
    // indexOf returns -1 for a missing line, which would pass as the smaller index, so the two
    // contains checks have to stand beside this one.
    EXPECT_LT(lines.indexOf(QStringLiteral("LEFT")), lines.indexOf(QStringLiteral("FINISHED")));

    // Empty parts are skipped, so the newline at the end of a file adds no entry and the last
    // element is really the last line logged.
    QStringList log;
    for (const QFileInfo& file : QDir(path("first") + QStringLiteral("/data/Calorix/logs")).entryInfoList(QDir::Files)) {
        QFile opened(file.filePath());
        if (opened.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(opened.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Gives the index of the first line that contains the text, or -1.
    const auto lineWith = [&log](const QString& text) {
        for (int index = 0; index < log.size(); ++index) {
            if (log.at(index).contains(text))
                return index;
        }
        return -1;
    };
    const int asked = lineWith(QStringLiteral("asked to end by SIGTERM"));
    const int finished = lineWith(QStringLiteral("finished at the end: the child's work"));
    const int ended = lineWith(QStringLiteral("Calorix ends with exit code 0"));
    // Once this index is known to be at least 0, the two comparisons after it also prove that
    // their lines exist, since a missing one would be -1.
    EXPECT_GE(asked, 0) << log.join('\n').toStdString();
    EXPECT_GT(finished, asked);
    EXPECT_GT(ended, finished);
    EXPECT_EQ(ended, log.size() - 1) << "the end line is the last";
}

// The database failure in a real process: the box in the configured language, then status 255.
TEST_F(SingleInstanceProcessTest, AnUnopenableDatabaseEndsTheProcessWithStatus255)
{
    struct Case {
        const char* language;
        QString expectedBox;
    };
    const Case cases[] = {
        {"english", QStringLiteral("BOX Tip|Open program database failed！")},
        // A language without translation file shows the keys themselves.
        {"klingon", QStringLiteral("BOX PUBLIC_MODULE_MESSAGE_TIPS|SYSTEM_MESSAGE_DATABASE_OPEN_FAIL")},
    };
    for (const Case& c : cases) {
        // A new home for each case, so neither the configuration nor the data of one language
        // reaches the next.
        TempDir home;
        // The edition compiled in keeps its data in "Calorix".
        const QString dataFolder = qPath(home, "data/Calorix");
        // Makes a folder where the database file belongs, so opening it fails whatever the user's
        // rights, even for root.
        ASSERT_TRUE(QDir().mkpath(dataFolder + QStringLiteral("/db/QX17B.db")));
        QFile config(dataFolder + QStringLiteral("/configinfo.ini"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(QByteArray("[language]\nlanguage=") + c.language + "\n");
        // Closing writes out the buffered text; the child started below has to find the language
        // in the file.
        config.close();

        ChildProcess child(QString::fromStdString(home.path()), path("run"));
        EXPECT_EQ(child.finish(), 255) << c.language;
        // Compares the whole output, so any further line, such as READY, fails the case too.
        EXPECT_EQ(child.lines(), QStringList{c.expectedBox}) << c.language << ": and no window";
        // The obstacle is still a folder: the failed start neither removed it nor put a file in
        // its place.
        EXPECT_TRUE(QFileInfo(dataFolder + QStringLiteral("/db/QX17B.db")).isDir());
    }
}

} // namespace
