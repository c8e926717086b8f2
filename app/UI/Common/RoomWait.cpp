#include "UI/Common/RoomWait.h"

#include "UI/Common/CustomLoadBox.h"

#include "calorix/common/AtomicFileWriter.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <chrono>

namespace {

// A local file answers in milliseconds: no box flashes for it.
constexpr std::chrono::milliseconds kQuietWait{150};
// How often the window looks for the job's outcome while it waits.
constexpr int kPollMs = 20;

} // namespace

RoomOutcome waitInRoom(QWidget* parent, RoomJob job)
{
    Q_ASSERT(QThread::currentThread() == qApp->thread());
    if (const std::optional<RoomOutcome> outcome = job.pollWithin(kQuietWait))
        return *outcome;
    std::optional<RoomOutcome> outcome;
    {
        CustomLoadBox box(parent);
        box.setCancelable(true);
        QEventLoop loop;
        QObject::connect(&box, &CustomLoadBox::sglCancelRequested, &loop, [&job, &outcome, &loop] {
            job.giveUp(); // the job is left behind: the window does not wait for its disk
            outcome = job.poll();
            if (outcome)
                loop.quit();
        });
        box.startLoading();
        // The window answers meanwhile; the outcome is looked for between events.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&job, &outcome, &loop] {
            if (!outcome)
                outcome = job.poll();
            if (outcome)
                loop.quit();
        });
        poll.start(kPollMs);
        outcome = job.poll();
        if (!outcome)
            loop.exec();
        box.onCloseTimeOut();
    }
    // The loop also ends when the program quits: the job is then no longer waited for.
    if (!outcome) {
        job.giveUp();
        outcome = job.poll();
    }
    return outcome.value_or(RoomOutcome::Ended);
}

RoomOutcome waitInRoom(QWidget* parent, std::function<void(RoomCall&)> work, RoomJobKind kind, const QString& what)
{
    return waitInRoom(parent, RoomJob::start(std::move(work), kind, what));
}

RoomWrite writeInRoom(QWidget* parent, const QString& path, const QByteArray& bytes,
                      const calorix::AtomicFileWriter* writer)
{
    auto result = std::make_shared<userfiles::WriteResult>(userfiles::WriteResult::GivenUp);
    // A copy: the job may outlive this call and the caller's writer.
    auto ownWriter = writer ? std::make_shared<calorix::AtomicFileWriter>(*writer) : nullptr;
    RoomWrite write;
    write.outcome = waitInRoom(
        parent,
        [result, ownWriter, path, bytes](RoomCall& call) {
            *result = userfiles::writeFile(path, bytes, call, ownWriter.get());
        },
        RoomJobKind::UserWork, QStringLiteral("the write of %1").arg(path));
    if (write.outcome == RoomOutcome::Done)
        write.result = *result;
    if (write.isStalled())
        qWarning().noquote() << "file not written:" << path << "- the disk of its folder did not answer";
    else if (write.isGivenUp())
        qInfo().noquote() << "file not written:" << path << "- given up; the old file stays as it was";
    else if (!write.isWritten())
        qWarning().noquote() << "file not written:" << path
                             << (write.result == userfiles::WriteResult::CannotCreate ? "- its folder takes no new file"
                                                                                       : "- the write failed");
    return write;
}

void whenRoomJobEnds(QObject* receiver, RoomJob job, std::function<void(RoomOutcome)> done)
{
    auto* poll = new QTimer(receiver);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, job, done = std::move(done)]() mutable {
        const std::optional<RoomOutcome> outcome = job.poll();
        if (!outcome)
            return;
        poll->stop();
        poll->deleteLater();
        done(*outcome);
    });
    // Gone with the receiver: the job is no longer wanted.
    QObject::connect(poll, &QObject::destroyed, [job]() mutable { job.giveUp(); });
    poll->start(kPollMs);
}
