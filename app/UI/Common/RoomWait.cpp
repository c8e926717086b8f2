#include "UI/Common/RoomWait.h"

#include "Common/TranslateKey.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomWarningBox.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <chrono>
#include <mutex>
#include <utility>

namespace {

// A local file answers in milliseconds: no box flashes for it.
constexpr std::chrono::milliseconds kQuietWait{150};
// How often the window looks at a job while it waits.
constexpr int kLookMs = 20;

bool isGuiThread()
{
    return QThread::currentThread() == qApp->thread();
}

// What a worker thread posts to the GUI thread is posted under this lock, and the posted call takes
// it first.
std::mutex& workerPostMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Waits for job between events until it has an outcome; box, when given, is up meanwhile and its
// Cancel gives the job up. The loop also ends when the program quits: the job is then no longer
// waited for.
RoomOutcome waitBetweenEvents(RoomJob job, CustomLoadBox* box)
{
    std::optional<RoomOutcome> outcome;
    QEventLoop loop;
    if (box) {
        QObject::connect(box, &CustomLoadBox::sglCancelRequested, &loop, [job]() mutable {
            job.giveUp(); // the job is left behind: the window does not wait for its disk
        });
        if (box->isCancelRequested())
            job.giveUp();
    }
    watchRoomJob(&loop, job, [&outcome, &loop](std::optional<RoomOutcome> looked) {
        if (!looked)
            return false;
        outcome = looked;
        loop.quit();
        return true;
    });
    loop.exec();
    if (!outcome) {
        job.giveUp();
        outcome = job.poll();
    }
    return outcome.value_or(RoomOutcome::Ended);
}

// ---- The one write ----

// What a write's job did so far, readable while it runs: the files it finished and the one under way.
struct WriteProgress {
    std::mutex mutex;
    QList<userfiles::FileWritten> finished;
    QString current;
};

RoomJob startWrite(QList<userfiles::FileToWrite> files, const QString& what,
                   const std::shared_ptr<WriteProgress>& progress)
{
    if (!files.isEmpty())
        progress->current = files.first().path;
    return RoomJob::start(
        [files = std::move(files), progress](RoomCall& call) {
            for (const userfiles::FileToWrite& file : files) {
                {
                    const std::lock_guard<std::mutex> lock(progress->mutex);
                    progress->current = file.path;
                }
                const userfiles::FileWritten written =
                    userfiles::writeUserFile(file, call, [&progress](const QString& path) {
                        const std::lock_guard<std::mutex> lock(progress->mutex);
                        progress->current = path;
                    });
                const std::lock_guard<std::mutex> lock(progress->mutex);
                progress->finished << written;
                progress->current.clear();
                if (written.result == userfiles::WriteResult::GivenUp)
                    return;
            }
        },
        RoomJobKind::UserWork, what);
}

// The write as its job left it (whole once Done), the file under way last included as given up.
RoomWrite writeOf(RoomOutcome outcome, WriteProgress& progress)
{
    RoomWrite write;
    write.outcome = outcome;
    const std::lock_guard<std::mutex> lock(progress.mutex);
    write.files = progress.finished;
    if (outcome != RoomOutcome::Done && !progress.current.isEmpty())
        write.files << userfiles::FileWritten{progress.current, userfiles::WriteResult::GivenUp};
    return write;
}

const char* whyNotWritten(userfiles::WriteResult result)
{
    switch (result) {
    case userfiles::WriteResult::Written:
        break;
    case userfiles::WriteResult::CannotCreate:
        return "its folder takes no new file";
    case userfiles::WriteResult::CannotWrite:
        return "the write failed";
    case userfiles::WriteResult::GivenUp:
        return "given up; the old file stays as it was";
    case userfiles::WriteResult::Gone:
        return "it is no longer there";
    case userfiles::WriteResult::Taken:
        return "the name is taken";
    }
    return "";
}

// The log of a write's end: a line for each file tried.
void logWrite(const RoomWrite& write, const char* when = nullptr)
{
    for (int index = 0; index < write.files.size(); ++index) {
        const userfiles::FileWritten& file = write.files.at(index);
        const bool isLast = index == write.files.size() - 1;
        const QString after = when ? QStringLiteral(" (%1)").arg(QLatin1String(when)) : QString();
        if (isLast && write.outcome == RoomOutcome::CommitStalled) {
            qWarning().noquote() << "file being replaced:" << file.path
                                 << "- the disk of its folder stopped answering during the rename; what became of it"
                                    " is told once it answers";
        } else if (isLast && write.outcome == RoomOutcome::Stalled) {
            qWarning().noquote() << "file not written:" << file.path << "- the disk of its folder did not answer";
        } else if (file.result == userfiles::WriteResult::Written) {
            qInfo().noquote() << "file written:" << file.path + after;
        } else if (file.result == userfiles::WriteResult::GivenUp || file.result == userfiles::WriteResult::Taken) {
            qInfo().noquote() << "file not written:" << file.path << "-" << whyNotWritten(file.result) + after;
        } else {
            qWarning().noquote() << "file not written:" << file.path << "-" << whyNotWritten(file.result) + after;
        }
    }
}

void warnInBox(QWidget* parent, const QString& text, const char* titleKey = "PUBLIC_MODULE_MESSAGE_TIPS")
{
    CustomWarningBox box(parent);
    box.setTitle(QString::fromLatin1(titleKey));
    box.setText(text);
    box.exec();
}

// How the user hears of an unsettled write: what became of it never before the word that it is
// unsettled has been read.
struct SettleTelling {
    QPointer<QWidget> parent;
    bool isUnsettledShown = false;
    QString settledText;

    void tellSettled()
    {
        if (isUnsettledShown || settledText.isEmpty())
            return;
        const QString text = std::exchange(settledText, QString());
        warnInBox(parent ? parent.data() : QApplication::activeWindow(), text);
    }
};

// Once an unsettled write's job returned: the log, the caller and the user are told what became of
// its files. GUI thread.
void tellWhenSettled(RoomJob job, const std::shared_ptr<WriteProgress>& progress,
                     const std::shared_ptr<SettleTelling>& telling, QPointer<QObject> receiver,
                     std::function<void(const RoomWrite&)> settled)
{
    // Watched as long as the program lives: the log is told even when the page is gone.
    watchRoomJob(qApp, job, [progress, telling, receiver, settled](std::optional<RoomOutcome> looked) {
        if (!looked || *looked == RoomOutcome::CommitStalled)
            return false;
        const RoomWrite write = writeOf(*looked, *progress);
        logWrite(write, "its disk answered again");
        if (receiver && settled)
            settled(write);
        const userfiles::FileWritten last = write.files.isEmpty() ? userfiles::FileWritten{} : write.files.last();
        const bool isWritten = write.outcome == RoomOutcome::Done && last.result == userfiles::WriteResult::Written;
        telling->settledText = translateKey(isWritten ? "PUBLIC_FILE_WRITE_SETTLED_WRITTEN"
                                                      : "PUBLIC_FILE_WRITE_SETTLED_NOT_WRITTEN")
                                   .arg(QDir::toNativeSeparators(last.path));
        // Not from inside the look: the box waits on its own.
        QTimer::singleShot(0, qApp, [telling] { telling->tellSettled(); });
        return true;
    });
}

// An unsettled write: the user is told so, and what became of it once the job returns.
void tellUnsettled(RoomJob job, const std::shared_ptr<WriteProgress>& progress, QWidget* parent,
                   QPointer<QObject> receiver, std::function<void(const RoomWrite&)> settled)
{
    auto telling = std::make_shared<SettleTelling>();
    telling->parent = parent;
    telling->isUnsettledShown = true;
    tellWhenSettled(std::move(job), progress, telling, std::move(receiver), std::move(settled));
    warnInBox(parent, QStringLiteral("PUBLIC_FILE_WRITE_UNSETTLED"));
    telling->isUnsettledShown = false;
    telling->tellSettled();
}

} // namespace

void watchRoomJob(QObject* receiver, RoomJob job, std::function<bool(std::optional<RoomOutcome>)> look)
{
    Q_ASSERT(isGuiThread());
    auto* timer = new QTimer(receiver);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, job, look = std::move(look)]() mutable {
        if (!look(job.poll()))
            return;
        timer->stop();
        timer->deleteLater();
    });
    // Gone with the receiver: the job is no longer wanted.
    QObject::connect(timer, &QObject::destroyed, [job]() mutable { job.giveUp(); });
    timer->start(kLookMs);
}

void whenRoomJobEnds(QObject* receiver, RoomJob job, std::function<void(RoomOutcome)> done)
{
    watchRoomJob(receiver, std::move(job), [done = std::move(done)](std::optional<RoomOutcome> looked) {
        if (!looked || *looked == RoomOutcome::CommitStalled)
            return false;
        done(*looked);
        return true;
    });
}

RoomOutcome waitInRoom(QWidget* parent, RoomJob job)
{
    Q_ASSERT(isGuiThread());
    if (const std::optional<RoomOutcome> outcome = job.pollWithin(kQuietWait))
        return *outcome;
    CustomLoadBox box(parent);
    box.setCancelable(true);
    box.startLoading();
    const RoomOutcome outcome = waitBetweenEvents(std::move(job), &box);
    box.onCloseTimeOut();
    return outcome;
}

RoomOutcome waitInRoom(QWidget* parent, std::function<void(RoomCall&)> work, RoomJobKind kind, const QString& what)
{
    return waitInRoom(parent, RoomJob::start(std::move(work), kind, what));
}

RoomOutcome waitInRoom(CustomLoadBox& box, RoomJob job)
{
    Q_ASSERT(isGuiThread());
    return waitBetweenEvents(std::move(job), &box);
}

bool RoomWrite::isWritten() const
{
    if (outcome != RoomOutcome::Done || files.isEmpty())
        return false;
    for (const userfiles::FileWritten& file : files) {
        if (file.result != userfiles::WriteResult::Written)
            return false;
    }
    return true;
}

RoomWrite writeInRoom(QWidget* parent, QList<userfiles::FileToWrite> files, const QString& what,
                      const RoomWriteWait& how)
{
    Q_ASSERT(isGuiThread());
    auto progress = std::make_shared<WriteProgress>();
    const RoomJob job = startWrite(std::move(files), what, progress);
    const RoomOutcome outcome = how.underBox ? waitInRoom(*how.underBox, job) : waitInRoom(parent, job);
    const RoomWrite write = writeOf(outcome, *progress);
    logWrite(write);
    if (write.isUnsettled())
        tellUnsettled(job, progress, parent, how.receiver, how.settled);
    return write;
}

RoomWrite writeInRoom(QWidget* parent, const QString& path, const QByteArray& bytes,
                      const calorix::AtomicFileWriter* writer)
{
    return writeInRoom(parent, {userfiles::fileToWrite(path, bytes, writer)},
                       QStringLiteral("the write of %1").arg(path));
}

RoomWrite writeInRoomFromWorker(QList<userfiles::FileToWrite> files, const QString& what,
                                const std::function<bool()>& givesUp)
{
    Q_ASSERT(!isGuiThread());
    auto progress = std::make_shared<WriteProgress>();
    RoomJob job = startWrite(std::move(files), what, progress);
    const RoomWrite write = writeOf(job.wait(givesUp), *progress);
    logWrite(write);
    if (write.isUnsettled()) {
        // Handed to the GUI thread through Qt's queue, which the sanitizer does not see: the call
        // is posted under this lock and takes it before it touches the job, so the job handed over
        // (and the posted call's own storage) is seen to be written before it is read.
        const std::lock_guard<std::mutex> lock(workerPostMutex());
        QMetaObject::invokeMethod(
            qApp,
            [job, progress] {
                {
                    const std::lock_guard<std::mutex> handedOver(workerPostMutex());
                }
                tellUnsettled(job, progress, QApplication::activeWindow(), nullptr, {});
            },
            Qt::QueuedConnection);
    }
    return write;
}

void tellDidNotAnswer(QWidget* parent, const QString& message, const char* titleKey)
{
    warnInBox(parent, message, titleKey);
}
