// The stalling folder's peer ends with the program that made it, however the program ends: no folder
// stays mounted, and nothing of it holds the program's output, which ctest reads to its end.

#include "NeedsFuse.h"
#include "StallingFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace calorix::apptest {
namespace {

// How the child ends: "crash" by itself, "kill" by its parent's SIGKILL.
constexpr char kChildMode[] = "CALORIX_STALLING_FOLDER_CHILD";

bool isMounted(const QString& mount)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    return mounts.open(QIODevice::ReadOnly) && mounts.readAll().contains(' ' + QFile::encodeName(mount) + ' ');
}

// The mount table wakes a poller at each change.
bool waitForUnmount(const QString& mount, int timeoutMs)
{
    const int descriptor = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    QDeadlineTimer deadline(timeoutMs);
    bool mounted = isMounted(mount);
    while (mounted && !deadline.hasExpired()) {
        pollfd change{descriptor, POLLPRI, 0};
        ::poll(&change, 1, int(std::min<qint64>(deadline.remainingTime(), 1000)));
        mounted = isMounted(mount);
    }
    ::close(descriptor);
    return !mounted;
}

// A process that is no child of ours ends: its pidfd turns readable.
bool waitForProcessEnd(qint64 pid, int timeoutMs)
{
    const int descriptor = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (descriptor < 0)
        return errno == ESRCH;
    pollfd end{descriptor, POLLIN, 0};
    int result = 0;
    do
        result = ::poll(&end, 1, timeoutMs);
    while (result < 0 && errno == EINTR);
    ::close(descriptor);
    return result == 1;
}

} // namespace

// The child: mounts a folder, leaves a thread of its own blocked in a read of it, says where the
// folder is and who serves it, and ends as it was told.
TEST(StallingFolderChild, MountsAndEndsAsTold)
{
    const QString mode = qEnvironmentVariable(kChildMode);
    if (mode.isEmpty())
        GTEST_SKIP() << "run by StallingFolderTest as its child";
    StallingFolder folder;
    if (!folder.unavailableReason().isEmpty()) {
        std::printf("unavailable %s\n", folder.unavailableReason().toLocal8Bit().constData());
        std::fflush(stdout);
        return;
    }
    QFile held(folder.sourcePath(QStringLiteral("held")));
    ASSERT_TRUE(held.open(QIODevice::WriteOnly));
    held.write("bytes");
    held.close();
    folder.setDisk(StallingFolder::Disk::Dead);
    std::thread([path = folder.mountedPath(QStringLiteral("held"))] {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            file.readAll();
    }).detach();
    ASSERT_TRUE(QTest::qWaitFor([&folder] { return folder.blockedOperations() > 0; }, 30000));
    std::printf("mounted %lld %s\n", folder.peerProcessId(),
                QDir::cleanPath(folder.mountedPath(QString())).toLocal8Bit().constData());
    std::fflush(stdout);
    if (mode == QLatin1String("crash")) {
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        std::abort();
    }
    for (;;)
        ::pause();
}

TEST(StallingFolderTest, ThePeerEndsWithItsProgramHoweverTheProgramEnds)
{
    for (const char* mode : {"crash", "kill"}) {
        SCOPED_TRACE(mode);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(kChildMode), QLatin1String(mode));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=StallingFolderChild.MountsAndEndsAsTold")});
        ASSERT_TRUE(child.waitForStarted(10000));
        // The test framework's own lines come first.
        QByteArray said;
        while (said.isEmpty() && (child.canReadLine() || child.waitForReadyRead(60000))) {
            while (said.isEmpty() && child.canReadLine()) {
                const QByteArray line = child.readLine().trimmed();
                if (line.startsWith("mounted ") || line.startsWith("unavailable "))
                    said = line;
            }
        }
        ASSERT_FALSE(said.isEmpty()) << child.readAllStandardError().toStdString();
        if (said.startsWith("unavailable ")) {
            child.waitForFinished(30000);
            GTEST_SKIP() << kNeedsFuse << said.mid(12).toStdString();
        }
        const QList<QByteArray> words = said.split(' ');
        ASSERT_EQ(words.size(), 3);
        const qint64 peer = words.at(1).toLongLong();
        const QString mount = QFile::decodeName(words.at(2));
        ASSERT_GT(peer, 0);
        ASSERT_TRUE(isMounted(mount));
        if (QByteArray(mode) == "kill")
            ::kill(pid_t(child.processId()), SIGKILL);
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

        EXPECT_TRUE(waitForProcessEnd(peer, 30000)) << "the peer outlived its program";
        EXPECT_TRUE(waitForUnmount(mount, 30000)) << "the folder stayed mounted at " << mount.toStdString();
    }
}

} // namespace calorix::apptest
