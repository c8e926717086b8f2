/*
 * Turns QtKeychain's asynchronous jobs into blocking calls. Write, read and remove each create
 * their own job and pass it to runJob, which spins a local event loop until the job reports or the
 * time runs out; each then judges the outcome by its own rule.
 */
#include "Database/KeychainCredentialStore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QtDebug>

#include <qt5keychain/keychain.h>

namespace keychainstore {

const char* const kServiceName = "Calorix";

// The defaults describe a job that never reported, so an early return or a time-out counts as
// failure.
struct JobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};

// Runs job (which deletes itself once finished) and waits for it at most timeoutMs.
JobOutcome runJob(QKeychain::Job* job, const QString& user, int timeoutMs)
{
    JobOutcome outcome;
    // The event loop needs an application object. The job was never started and so would not
    // delete itself, hence the explicit delete.
    if (!QCoreApplication::instance()) {
        delete job;
        return outcome;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(user);
    // Declared after outcome and so destroyed before it: the connection ends while the captured
    // references are still valid.
    QEventLoop loop;
    // Connected to the loop: a job that finishes after the time-out reports to nobody.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&outcome, &loop](QKeychain::Job* finishedJob) {
        outcome.finished = true;
        outcome.error = finishedJob->error();
        // The cast gives null for write and delete jobs, whose text stays empty.
        if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finishedJob))
            outcome.text = reader->textData();
        loop.quit();
    });
    // Tied to the loop, so the timer does nothing once the loop is gone.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // Keys and clicks are held back while waiting, but timers and other events still run, so code
    // of the caller's thread can be re-entered here.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome.finished)
        qWarning() << "credential store did not answer within" << timeoutMs << "ms";
    else if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        qWarning() << "credential store failed with error" << outcome.error;
    return outcome;
}

} // namespace keychainstore

KeychainCredentialStore::KeychainCredentialStore(int timeoutMs) : m_timeoutMs(timeoutMs) {}

bool KeychainCredentialStore::write(const QString& user, const QString& secret)
{
    auto* job = new QKeychain::WritePasswordJob(QString::fromLatin1(keychainstore::kServiceName));
    job->setTextData(secret);
    const keychainstore::JobOutcome outcome = keychainstore::runJob(job, user, m_timeoutMs);
    return outcome.finished && outcome.error == QKeychain::NoError;
}

std::optional<QString> KeychainCredentialStore::read(const QString& user)
{
    auto* job = new QKeychain::ReadPasswordJob(QString::fromLatin1(keychainstore::kServiceName));
    const keychainstore::JobOutcome outcome = keychainstore::runJob(job, user, m_timeoutMs);
    // A missing entry and a failure both read as nothing; a stored empty secret still comes back
    // as a value.
    if (!outcome.finished || outcome.error != QKeychain::NoError)
        return std::nullopt;
    return outcome.text;
}

bool KeychainCredentialStore::remove(const QString& user)
{
    auto* job = new QKeychain::DeletePasswordJob(QString::fromLatin1(keychainstore::kServiceName));
    const keychainstore::JobOutcome outcome = keychainstore::runJob(job, user, m_timeoutMs);
    // An entry that was not there counts as removed.
    return outcome.finished && (outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound);
}
