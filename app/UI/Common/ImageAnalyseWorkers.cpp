#include "UI/Common/ImageAnalyseWorkers.h"

#include <QRunnable>
#include <QThreadPool>

#include <algorithm>

#if defined(__SANITIZE_THREAD__)
// ThreadSanitizer's annotations (in its runtime): Qt's thread pool hands a job over through its own
// futex-based lock, which the sanitizer does not see.
extern "C" void AnnotateHappensBefore(const char* file, int line, const volatile void* address);
extern "C" void AnnotateHappensAfter(const char* file, int line, const volatile void* address);
#endif

namespace imageanalyseworkers {

std::function<void()>& beforeWaitHook()
{
    static std::function<void()> hook;
    return hook;
}

// One job on the pool: everything the GUI thread did before handing it over happens before its
// body runs.
class JobRunnable : public QRunnable {
public:
    explicit JobRunnable(std::function<void()> body) : m_body(std::move(body))
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateHappensBefore(__FILE__, __LINE__, this);
#endif
    }

    void run() override
    {
#if defined(__SANITIZE_THREAD__)
        AnnotateHappensAfter(__FILE__, __LINE__, this);
#endif
        m_body();
        m_body = nullptr;
    }

private:
    std::function<void()> m_body;
};

} // namespace imageanalyseworkers

ImageAnalyseWorkers::ImageAnalyseWorkers(QObject* parent) : QObject(parent)
{
    connect(this, &ImageAnalyseWorkers::sglJobEnded, this, &ImageAnalyseWorkers::deliverEnded, Qt::QueuedConnection);
}

ImageAnalyseWorkers::~ImageAnalyseWorkers()
{
    // Ended jobs still queued for delivery go with this object: no result reaches a receiver that
    // is being destroyed.
    waitForAll();
}

void ImageAnalyseWorkers::start(const std::shared_ptr<Job>& job, std::function<void()> body)
{
    for (int i = m_jobs.size() - 1; i >= 0; --i) {
        bool isFinished = false;
        {
            const std::lock_guard<std::mutex> lock(m_jobs.at(i)->mutex);
            isFinished = m_jobs.at(i)->isFinished;
        }
        // Dropped with its lock released: once delivered, the list holds the job's last reference,
        // and the job's mutex goes with it.
        if (isFinished)
            m_jobs.removeAt(i);
    }
    m_jobs.append(job);
    std::function<void()> run = [this, job, body = std::move(body)]() mutable {
        body();
        body = nullptr;
        endJob(job);
    };
    QThreadPool::globalInstance()->start(new imageanalyseworkers::JobRunnable(std::move(run)));
}

void startOnGlobalPool(std::function<void()> job)
{
    QThreadPool::globalInstance()->start(new imageanalyseworkers::JobRunnable(std::move(job)));
}

void ImageAnalyseWorkers::post(std::function<void()> call)
{
    {
        const std::lock_guard<std::mutex> lock(m_endedMutex);
        m_deliveries.append([this, call = std::move(call)] {
            if (!m_isLeftBehind)
                call();
        });
    }
    emit sglJobEnded();
}

void ImageAnalyseWorkers::endJob(const std::shared_ptr<Job>& job)
{
    {
        const std::lock_guard<std::mutex> lock(m_endedMutex);
        m_deliveries.append([this, job] {
            job->isDelivered = true;
            if (!m_isLeftBehind)
                job->deliver();
        });
    }
    // Sent while the runner surely lives: its destructor waits for the flag set below.
    emit sglJobEnded();
    {
        const std::lock_guard<std::mutex> lock(job->mutex);
        job->isFinished = true;
    }
    job->finished.notify_all();
}

void ImageAnalyseWorkers::deliverEnded()
{
    QList<std::function<void()>> deliveries;
    {
        const std::lock_guard<std::mutex> lock(m_endedMutex);
        deliveries.swap(m_deliveries);
    }
    for (const std::function<void()>& deliver : qAsConst(deliveries))
        deliver();
    if (m_isLeftBehind)
        deleteOnceDelivered();
}

void ImageAnalyseWorkers::leaveBehind()
{
    // A job delivered has ended but for setting its flag, so the destructor's wait is a moment.
    if (!isRunning()) {
        delete this;
        return;
    }
    m_isLeftBehind = true;
    setParent(nullptr);
}

void ImageAnalyseWorkers::deleteOnceDelivered()
{
    if (!isRunning())
        deleteLater();
}

bool ImageAnalyseWorkers::isRunning() const
{
    for (const std::shared_ptr<Job>& job : m_jobs) {
        if (!job->isDelivered)
            return true;
    }
    return false;
}

void ImageAnalyseWorkers::waitForAll()
{
    const bool wouldWait = std::any_of(m_jobs.cbegin(), m_jobs.cend(), [](const std::shared_ptr<Job>& job) {
        const std::lock_guard<std::mutex> lock(job->mutex);
        return !job->isFinished;
    });
    if (wouldWait && imageanalyseworkers::beforeWaitHook())
        imageanalyseworkers::beforeWaitHook()();
    for (const std::shared_ptr<Job>& job : qAsConst(m_jobs)) {
        std::unique_lock<std::mutex> lock(job->mutex);
        job->finished.wait(lock, [&job] { return job->isFinished; });
    }
    m_jobs.clear();
}

void ImageAnalyseWorkers::setBeforeWaitHookForTesting(std::function<void()> hook)
{
    imageanalyseworkers::beforeWaitHook() = std::move(hook);
}
