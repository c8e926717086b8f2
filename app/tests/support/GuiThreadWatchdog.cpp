#include "GuiThreadWatchdog.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <cxxabi.h>
#include <execinfo.h>

#include <sys/syscall.h>
#include <unistd.h>

namespace calorix::apptest {

namespace {

const QEvent::Type kPingType = QEvent::Type(QEvent::registerEventType());
// How often the GUI thread is looked at while a ping waits, and the pause between pings.
constexpr std::chrono::milliseconds kSampleInterval{5};
constexpr std::chrono::milliseconds kPingPause{10};

class PingEvent : public QEvent {
public:
    explicit PingEvent(unsigned sequence) : QEvent(kPingType), m_sequence(sequence) {}
    unsigned sequence() const { return m_sequence; }

private:
    unsigned m_sequence;
};

// Where the GUI thread stood when it froze: its handler of this signal takes its own stack (only
// after a blocking read returns: a thread asleep in the kernel takes signals on its way out).
constexpr int kStackSignal = SIGUSR2;
constexpr int kStackDepth = 48;
void* g_frames[kStackDepth];
std::atomic<int> g_frameCount{-1};

void takeStack(int)
{
    g_frameCount = backtrace(g_frames, kStackDepth);
}

// The frames of the stack taken, innermost first, by function name and without the test's own
// frames: what a reader needs to find the call that waited. The program's functions are hidden
// from the dynamic symbol table, so frames without a name are looked up by addr2line.
QString ownFrames()
{
    const int count = g_frameCount.load();
    if (count <= 0)
        return QStringLiteral("(no stack)");
    char** symbols = backtrace_symbols(g_frames, count);
    if (!symbols)
        return QStringLiteral("(no stack)");
    QStringList names;
    // Per object, the frames without a name: where they stand in names, and their offsets.
    QMap<QString, QList<QPair<int, QString>>> unnamed;
    for (int index = 0; index < count; ++index) {
        // "object(mangled+0x1f) [0x...]" or "object(+0x1f) [0x...]"
        const QByteArray symbol(symbols[index]);
        const int open = symbol.indexOf('(');
        const int plus = symbol.indexOf('+', open);
        const int close = symbol.indexOf(')', plus);
        if (open < 0 || plus < 0 || close < 0)
            continue;
        if (plus == open + 1) {
            unnamed[QString::fromLocal8Bit(symbol.left(open))].append(
                {int(names.size()), QString::fromLatin1(symbol.mid(plus + 1, close - plus - 1))});
            names << QString();
            continue;
        }
        const QByteArray mangled = symbol.mid(open + 1, plus - open - 1);
        int status = 0;
        char* demangled = abi::__cxa_demangle(mangled.constData(), nullptr, nullptr, &status);
        names << QString::fromLatin1(status == 0 && demangled ? demangled : mangled.constData());
        std::free(demangled);
    }
    std::free(symbols);
    for (auto object = unnamed.cbegin(); object != unnamed.cend(); ++object) {
        QStringList arguments{QStringLiteral("-f"), QStringLiteral("-C"), QStringLiteral("-e"), object.key()};
        for (const auto& frame : object.value())
            arguments << frame.second;
        QProcess lookUp;
        lookUp.start(QStringLiteral("addr2line"), arguments);
        if (!lookUp.waitForFinished(10000))
            continue;
        // Two lines a frame: the function, then its file and line.
        const QStringList lines = QString::fromLocal8Bit(lookUp.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (int frame = 0; frame < object.value().size() && frame * 2 < lines.size(); ++frame)
            names[object.value().at(frame).first] = lines.at(frame * 2);
    }
    QStringList kept;
    for (const QString& name : qAsConst(names)) {
        if (name.isEmpty() || name == QLatin1String("??") || name.contains(QLatin1String("testing::")) ||
            name.contains(QLatin1String("takeStack")))
            continue;
        kept << name.left(120);
        if (kept.size() == 14)
            break;
    }
    return kept.join(QStringLiteral(" <- "));
}

// A kernel wait channel inside a request of a FUSE file system: a disk's answer is awaited.
bool isDiskRequest(const QString& waitChannel)
{
    return waitChannel == QLatin1String("request_wait_answer") || waitChannel.startsWith(QLatin1String("fuse_"));
}

std::chrono::milliseconds asMs(std::chrono::nanoseconds duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration);
}

} // namespace

GuiThreadWatchdog::GuiThreadWatchdog(std::chrono::milliseconds limit, std::function<void()> onFreeze)
    : m_limit(limit), m_onFreeze(std::move(onFreeze)), m_guiThreadId(pid_t(::syscall(SYS_gettid)))
{
    pthread_getcpuclockid(pthread_self(), &m_guiThreadClock);
    m_guiThread = pthread_self();
    struct sigaction action {};
    action.sa_handler = takeStack;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(kStackSignal, &action, &m_previousAction);
    // backtrace loads its unwinder at first use: not in a signal handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    // Each ping is made on the GUI thread, which alone reads and frees it: the thread sanitizer
    // sees none of Qt's hand-over of a posted event.
    m_nextPing = new PingEvent(1);
    m_thread = std::thread([this] { watch(); });
}

GuiThreadWatchdog::~GuiThreadWatchdog()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_isStopping = true;
    }
    m_stopped.notify_all();
    m_thread.join();
    sigaction(kStackSignal, &m_previousAction, nullptr);
    QCoreApplication::removePostedEvents(this, kPingType);
    delete m_nextPing;
}

QStringList GuiThreadWatchdog::freezes() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_freezes;
}

int GuiThreadWatchdog::longestOwnWorkMs() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_longestOwnWorkMs;
}

void GuiThreadWatchdog::customEvent(QEvent* event)
{
    if (event->type() != kPingType)
        return;
    const unsigned sequence = static_cast<PingEvent*>(event)->sequence();
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_nextPing)
            m_nextPing = new PingEvent(sequence + 1);
    }
    m_served = sequence;
}

char GuiThreadWatchdog::threadState(pid_t thread, QString* waitChannel)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray line = stat.readAll();
    // "tid (name) S ...": the name may hold spaces and parentheses, the last ")" ends it.
    const int nameEnd = line.lastIndexOf(')');
    const char state = nameEnd >= 0 && nameEnd + 2 < line.size() ? line.at(nameEnd + 2) : '?';
    if (waitChannel) {
        QFile channel(QStringLiteral("/proc/self/task/%1/wchan").arg(thread));
        if (channel.open(QIODevice::ReadOnly))
            *waitChannel = QString::fromLatin1(channel.readAll().trimmed());
    }
    return state;
}

GuiThreadWatchdog::OtherThreads GuiThreadWatchdog::otherThreads(pid_t watcher) const
{
    OtherThreads others;
    const QStringList threads = QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : threads) {
        const pid_t thread = pid_t(name.toInt());
        if (thread == m_guiThreadId || thread == watcher)
            continue;
        QString channel;
        const char state = threadState(thread, &channel);
        others.isOneRunnable = others.isOneRunnable || state == 'R';
        others.isOneOnTheDisk = others.isOneOnTheDisk || ((state == 'S' || state == 'D') && isDiskRequest(channel));
    }
    return others;
}

std::chrono::nanoseconds GuiThreadWatchdog::guiThreadCpuTime() const
{
    timespec time{};
    if (clock_gettime(m_guiThreadClock, &time) != 0)
        return std::chrono::nanoseconds(0);
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

void GuiThreadWatchdog::watch()
{
    using Clock = std::chrono::steady_clock;
    const pid_t watcher = pid_t(::syscall(SYS_gettid));
    unsigned posted = 0;
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_isStopping) {
        ++posted;
        QEvent* ping = m_nextPing;
        m_nextPing = nullptr;
        lock.unlock();
        QCoreApplication::postEvent(this, ping, Qt::HighEventPriority);
        const std::chrono::nanoseconds cpuAtPost = guiThreadCpuTime();
        std::chrono::nanoseconds onTheDisk{0};
        std::chrono::nanoseconds asleepOtherwise{0};
        Clock::time_point lastSample = Clock::now();
        bool wasAsleep = false;
        bool isReported = false;
        // Where it slept, by how often it was found there: the most seen names the wait.
        QMap<QString, int> waitChannels;
        std::chrono::nanoseconds ownWork{0};
        lock.lock();
        while (!m_isStopping && m_served.load() != posted) {
            m_stopped.wait_for(lock, kSampleInterval);
            lock.unlock();
            QString channel;
            const char state = threadState(m_guiThreadId, &channel);
            const Clock::time_point now = Clock::now();
            const bool isAsleep = state == 'S' || state == 'D';
            // Only an interval asleep at both ends is taken as slept, and as slept where the GUI
            // thread was found at its end: a sample late by the machine's load says nothing of what
            // came between.
            if (isAsleep && wasAsleep) {
                bool isOnTheDisk = isDiskRequest(channel);
                if (!isOnTheDisk) {
                    const OtherThreads others = otherThreads(watcher);
                    isOnTheDisk = others.isOneOnTheDisk && !others.isOneRunnable;
                }
                (isOnTheDisk ? onTheDisk : asleepOtherwise) += now - lastSample;
            }
            if (isAsleep)
                ++waitChannels[channel.isEmpty() ? QStringLiteral("-") : channel];
            wasAsleep = isAsleep;
            lastSample = now;
            ownWork = (guiThreadCpuTime() - cpuAtPost) + onTheDisk;
            const bool isFrozen = ownWork > m_limit && !isReported && m_served.load() != posted;
            if (isFrozen) {
                isReported = true;
                g_frameCount = -1;
                pthread_kill(m_guiThread, kStackSignal);
                if (m_onFreeze)
                    m_onFreeze();
            }
            lock.lock();
        }
        if (isReported) {
            QString mostSeen = QStringLiteral("-");
            for (auto channel = waitChannels.cbegin(); channel != waitChannels.cend(); ++channel) {
                if (channel.value() > waitChannels.value(mostSeen))
                    mostSeen = channel.key();
            }
            // The handler runs once the GUI thread is out of its wait, which the release above ends.
            lock.unlock();
            for (int look = 0; look < 200 && g_frameCount.load() < 0; ++look)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            lock.lock();
            m_freezes.append(QStringLiteral("%1 ms (%2 ms of it waiting on the disk, %3 ms asleep otherwise; mostly "
                                            "in %4) at %5")
                                 .arg(asMs(ownWork).count())
                                 .arg(asMs(onTheDisk).count())
                                 .arg(asMs(asleepOtherwise).count())
                                 .arg(mostSeen, ownFrames()));
        }
        m_longestOwnWorkMs = std::max<int>(m_longestOwnWorkMs, int(asMs(ownWork).count()));
        m_stopped.wait_for(lock, kPingPause);
    }
}

} // namespace calorix::apptest
