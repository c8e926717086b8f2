// The cloud tests' main: a QCoreApplication for the account calls' event loops, and a capture of
// every diagnostic line of the run, checked at the end for the secrets the tests used.
#include "CloudTestSupport.h"

#include "calorix/common/DebugOutput.h"

#include <QCoreApplication>
#include <QMutex>

#include <gmock/gmock.h>

#include <cstdio>

namespace cloudtest {

namespace {

// Guards gCaptured. Messages may come from other threads, as one download test runs its download
// through std::async.
QMutex gCaptureMutex;
QStringList gCaptured;
QtMessageHandler gPreviousHandler = nullptr;

void capture(const QString& line)
{
    QMutexLocker lock(&gCaptureMutex);
    gCaptured.append(line);
}

// Keeps the message for the final check and passes it on, so that Qt's messages still appear as
// usual.
void captureQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    capture(message);
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

// Its TearDown runs after the last test, so it sees the lines of the whole run. A match fails the
// run even when each test passed.
class NoSecretInDiagnostics : public testing::Environment {
public:
    void TearDown() override
    {
        const QStringList lines = capturedDiagnostics();
        for (const std::string& secret : secrets()) {
            for (const QString& line : lines)
                EXPECT_FALSE(line.toStdString().find(secret) != std::string::npos)
                    << "a secret in: " << line.toStdString();
        }
    }
};

} // namespace

// The key ids are not in the list; only passwords, the digest, tokens and key secrets count as
// secrets.
std::vector<std::string> secrets()
{
    return {kPassword, kPasswordDigest, kToken, kOtherToken, kKeySecret, kDefaultKeySecret};
}

QStringList capturedDiagnostics()
{
    QMutexLocker lock(&gCaptureMutex);
    return gCaptured;
}

// Each header is stored as a [name, value] pair. The first match wins whatever its case, and a
// missing header gives a null string.
QString Record::header(const QString& name) const
{
    for (const QJsonValue header : entry.value("headers").toArray()) {
        if (header.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return header.toArray().at(1).toString();
    }
    return QString();
}

QList<QPair<QString, QString>> Record::fields() const
{
    QList<QPair<QString, QString>> pairs;
    for (const QJsonValue field : entry.value("fields").toArray())
        pairs.append({field.toArray().at(0).toString(), field.toArray().at(1).toString()});
    return pairs;
}

// The first field of that name wins. A missing field gives a null string, which compares equal to
// an empty one.
QString Record::field(const QString& name) const
{
    for (const auto& pair : fields()) {
        if (pair.first == name)
            return pair.second;
    }
    return QString();
}

QList<Record> parseRecords(const std::vector<std::string>& lines)
{
    QList<Record> records;
    // A line that is not a JSON object becomes a record with an empty entry, so the number of
    // records still matches the number of requests.
    for (const std::string& line : lines)
        records.append(Record{QJsonDocument::fromJson(QByteArray::fromStdString(line)).object()});
    return records;
}

} // namespace cloudtest

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    // Installed before the tests start so that no line of theirs is missed; each line is still
    // printed.
    calorix::setDebugSink([](const std::string& line) {
        cloudtest::capture(QString::fromStdString(line));
        std::fprintf(stderr, "%s\n", line.c_str());
    });
    cloudtest::gPreviousHandler = qInstallMessageHandler(cloudtest::captureQtMessage);
    testing::InitGoogleMock(&argc, argv);
    // GoogleTest takes ownership of the environment and deletes it.
    testing::AddGlobalTestEnvironment(new cloudtest::NoSecretInDiagnostics);
    return RUN_ALL_TESTS();
}
