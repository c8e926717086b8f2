/*
 * Lets tests drive an asynchronous client from straight-line code. The log's handlers run while
 * the wait functions process events, and the waits in turn poll what those handlers recorded.
 * Everything therefore happens on the test's own thread, and nothing is recorded unless a wait
 * runs the loop.
 */
#include "FtpClientTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTimer>

namespace calorix::ftp::test {

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // The condition is checked before the time, so one that already holds succeeds even with a
    // timeout of 0.
    while (!condition()) {
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (left <= 0)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(qMin<qint64>(left, 50)));
    }
    return true;
}

void runEventLoopFor(int durationMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.start(durationMs);
    // The timer normally ends the wait; the extra 5000 ms are only an upper bound.
    fired.wait(durationMs + 5000);
}

// The connections have no receiver object, so destroying the log does not end them: the client
// must emit nothing after that.
FtpSignalLog::FtpSignalLog(FtpClient& client)
{
    QObject::connect(&client, &FtpClient::commandStarted,
                     [this](int id) { lines << QStringLiteral("started %1").arg(id); });
    QObject::connect(&client, &FtpClient::commandFinished, [this, &client](int id, bool error) {
        lines << QStringLiteral("finished %1 %2").arg(id).arg(error ? "error" : "ok");
        // Error and state are copied now because later commands change them.
        m_finished[id] = {error, client.error(), client.state()};
    });
    QObject::connect(&client, &FtpClient::listInfo, [this](const FtpUrlInfo& info) {
        lines << QStringLiteral("entry ") + info.name();
        entries.push_back(info);
    });
    QObject::connect(&client, &FtpClient::readyRead, [this, &client] {
        // Successive readyRead signals make one line, since their number depends on how the bytes
        // arrive.
        if (lines.isEmpty() || lines.back() != QLatin1String("readyRead"))
            lines << QStringLiteral("readyRead");
        data += client.readAll();
    });
    QObject::connect(&client, &FtpClient::done, [this](bool error) {
        lines << QStringLiteral("done %1").arg(error ? "error" : "ok");
        ++doneCount;
    });
}

bool FtpSignalLog::waitForFinished(int id, int timeoutMs) const
{
    return waitUntil([this, id] { return isFinished(id); }, timeoutMs);
}

bool FtpSignalLog::waitForDone(int timeoutMs) const
{
    return waitUntil([this] { return doneCount > 0; }, timeoutMs);
}

} // namespace calorix::ftp::test
