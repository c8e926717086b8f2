#pragma once

#include "calorix/ftp/FtpClient.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

// Readable QStrings in test failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace calorix::ftp::test {

// Runs the event loop until condition holds or timeoutMs pass; returns the condition.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs);
// Runs the event loop for durationMs (to see that nothing more happens).
void runEventLoopFor(int durationMs);

// Records every signal of a client as a line ("started 3", "finished 3 error", "entry a.jpg",
// "readyRead", "done ok") and takes the fetched bytes on each readyRead.
class FtpSignalLog {
public:
    explicit FtpSignalLog(FtpClient& client);

    // The waits end when the signal comes: generous, for a client a busy machine holds back.
    bool waitForFinished(int id, int timeoutMs = 30000) const;
    // Until the first done.
    bool waitForDone(int timeoutMs = 30000) const;
    bool isFinished(int id) const { return m_finished.count(id) != 0; }
    // Whether command id failed; the client's error and state when it finished.
    bool failed(int id) const { return m_finished.at(id).failed; }
    FtpClient::Error errorOf(int id) const { return m_finished.at(id).error; }
    FtpClient::State stateAfter(int id) const { return m_finished.at(id).state; }

    QStringList lines;
    std::vector<FtpUrlInfo> entries;
    QByteArray data;
    int doneCount = 0;

private:
    struct Finished {
        bool failed = false;
        FtpClient::Error error = FtpClient::NoError;
        FtpClient::State state = FtpClient::Unconnected;
    };
    std::map<int, Finished> m_finished;
};

} // namespace calorix::ftp::test
