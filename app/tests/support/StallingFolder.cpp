#include "StallingFolder.h"

#include "calorix/testsupport/PeerProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <poll.h>
#include <unistd.h>

namespace calorix::apptest {

namespace {

// Which python runs the folder's script (Debian's, which has fusepy).
#ifndef CALORIX_TEST_PYTHON
#error "CALORIX_TEST_PYTHON is set by the build"
#endif

const char* wordOf(StallingFolder::Disk disk)
{
    switch (disk) {
    case StallingFolder::Disk::Answers:
        return "answer";
    case StallingFolder::Disk::Dead:
        return "dead";
    case StallingFolder::Disk::AnswersOnce:
        return "once";
    }
    return "answer";
}

// The folder's script: as CTest names it, else beside the other peers of the tree the build was
// configured from (a test program started by hand). Found at run time, so that no compiled unit
// holds the path of one clone.
QString stallingFolderScript()
{
    const QString named = qEnvironmentVariable("CALORIX_STALLING_FOLDER_SCRIPT");
    if (!named.isEmpty())
        return named;
    return QString::fromStdString(testsupport::PeerProcess::peersDirectory()) + QStringLiteral("/stalling_folder.py");
}

// The count the peer keeps beside the control file.
int blockedIn(const QString& control)
{
    QFile count(control + QStringLiteral(".blocked"));
    if (!count.open(QIODevice::ReadOnly))
        return 0;
    return count.readAll().trimmed().toInt();
}

} // namespace

StallingFolder::StallingFolder()
{
    const QString root = QString::fromStdString(m_dir.path());
    m_source = root + QStringLiteral("/source");
    m_mount = root + QStringLiteral("/mount");
    m_control = root + QStringLiteral("/control");
    QDir().mkpath(m_source);
    QDir().mkpath(m_mount);
    setDisk(Disk::Answers);
    // The kernel's FUSE device (misc 229), which something else bound in its place is not.
    struct stat device {};
    if (::stat("/dev/fuse", &device) != 0 || !S_ISCHR(device.st_mode) || major(device.st_rdev) != 10 ||
        minor(device.st_rdev) != 229) {
        m_unavailableReason = QStringLiteral("there is no /dev/fuse here (a container without it?)");
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_unavailableReason = QStringLiteral("/dev/fuse cannot be opened here");
        return;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("fusermount")).isEmpty()) {
        m_unavailableReason = QStringLiteral("fusermount is missing (scripts/install-deps installs fuse3)");
        return;
    }
    if (QProcess::execute(QStringLiteral(CALORIX_TEST_PYTHON),
                          {QStringLiteral("-c"), QStringLiteral("import fusepy")}) != 0) {
        m_unavailableReason = QStringLiteral("python3-fusepy is missing (scripts/install-deps installs it)");
        return;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Its standard input stays a pipe of ours, open until the folder goes or this process ends.
    m_process->setInputChannelMode(QProcess::ManagedInputChannel);
    m_process->start(QStringLiteral(CALORIX_TEST_PYTHON),
                     {stallingFolderScript(), m_source, m_mount, m_control});
    if (!m_process->waitForStarted(10000) || !waitForMount(20000))
        m_unavailableReason = QStringLiteral("the FUSE folder did not mount (the peer said why above)");
}

StallingFolder::~StallingFolder()
{
    setDisk(Disk::Answers);
    if (!m_process)
        return;
    // Lazily: a thread left behind in a read may still hold a file open. The peer ends once nothing
    // does (its closed input tells it that its time is up in any case).
    QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), m_mount});
    m_process->closeWriteChannel();
    if (!m_process->waitForFinished(15000)) {
        m_process->terminate();
        if (!m_process->waitForFinished(10000))
            m_process->kill();
    }
}

QString StallingFolder::sourcePath(const QString& relativePath) const
{
    return m_source + QLatin1Char('/') + relativePath;
}

QString StallingFolder::mountedPath(const QString& relativePath) const
{
    return m_mount + QLatin1Char('/') + relativePath;
}

const char* StallingFolder::nameOf(Operation operation)
{
    switch (operation) {
    case Operation::Stat:
        return "getattr";
    case Operation::List:
        return "readdir";
    case Operation::Access:
        return "access";
    case Operation::OpenForReading:
        return "open-read";
    case Operation::OpenForWriting:
        return "open-write";
    case Operation::Create:
        return "create";
    case Operation::Read:
        return "read";
    case Operation::Write:
        return "write";
    case Operation::Rename:
        return "rename";
    case Operation::Remove:
        return "unlink";
    case Operation::MakeFolder:
        return "mkdir";
    case Operation::Sync:
        return "fsync";
    }
    return "";
}

void StallingFolder::writeControl(const QByteArray& word)
{
    const std::lock_guard<std::mutex> lock(m_controlMutex);
    // Whole or not at all: the script reads the word at every operation.
    const QString staged = m_control + QStringLiteral(".new");
    QFile file(staged);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(word);
        file.close();
        ::rename(QFile::encodeName(staged).constData(), QFile::encodeName(m_control).constData());
    }
}

void StallingFolder::setDisk(Disk disk)
{
    writeControl(wordOf(disk));
}

void StallingFolder::setStalling(Operation operation)
{
    writeControl(QByteArray("stall ") + nameOf(operation));
}

int StallingFolder::stallsUnder(const QString& relativeFolder) const
{
    QFile stalls(m_control + QStringLiteral(".stalls"));
    if (!stalls.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray folder = '/' + QFile::encodeName(relativeFolder);
    int count = 0;
    for (const QByteArray& line : stalls.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        const QByteArray path = space < 0 ? QByteArray() : line.mid(space + 1);
        count += path == folder || path.startsWith(folder + '/') ? 1 : 0;
    }
    return count;
}

int StallingFolder::opensUnder(const QString& relativeFolder) const
{
    QFile opens(m_control + QStringLiteral(".opens"));
    if (!opens.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = '/' + QFile::encodeName(relativeFolder) + '/';
    int count = 0;
    for (const QByteArray& line : opens.readAll().split('\n'))
        count += line.startsWith(prefix) ? 1 : 0;
    return count;
}

int StallingFolder::blockedOperations() const
{
    return blockedIn(m_control);
}

std::function<int()> StallingFolder::blockedOperationsCount() const
{
    return [control = m_control] { return blockedIn(control); };
}

qint64 StallingFolder::peerProcessId() const
{
    return m_process ? m_process->processId() : 0;
}

bool StallingFolder::isMounted() const
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    const QByteArray needle = ' ' + QFile::encodeName(m_mount) + ' ';
    return mounts.readAll().contains(needle);
}

bool StallingFolder::waitForMount(int timeoutMs) const
{
    // The mount table wakes a poller at each change: no sleeping between looks.
    const int descriptor = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool mounted = isMounted();
    // A peer that could not mount ends at once (no event loop runs here to tell its state).
    while (!mounted && std::chrono::steady_clock::now() < end && !m_process->waitForFinished(0)) {
        pollfd change{descriptor, POLLPRI, 0};
        ::poll(&change, 1, 200);
        mounted = isMounted();
    }
    ::close(descriptor);
    return mounted;
}

} // namespace calorix::apptest
