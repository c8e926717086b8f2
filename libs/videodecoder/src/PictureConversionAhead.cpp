/*
 * Runs picture conversions and posted functions in queue order on one worker thread, started by
 * the first submit() or post(). A job moves from Queued to Converting to Converted, or to Dropped
 * when finish() claims it first; the owner's mutex guards these changes, so a picture is converted
 * by one side only. The conversion itself runs unlocked. When the last holder releases a job, its
 * buffers go back to a shared list for later jobs.
 */
#include "PictureConversionAhead.h"

#include "InfraredVideoDecoderPrivate.h"
#include "calorix/irvideo/PictureConversion.h"

#include <utility>

namespace calorix::irvideo {

// sws_getCachedContext frees the context passed in when the parameters no longer match, so the
// caller must replace its pointer with the one returned.
SwsContext* pictureConverterFor(SwsContext* context, const AVFrame& source, AVPixelFormat output)
{
    return sws_getCachedContext(context, source.width, source.height, normalisedPixelFormat(source.format),
                                source.width, source.height, output, SWS_BICUBIC, nullptr, nullptr, nullptr);
}

// Buffers of finished jobs, kept for the next ones: a fresh picture buffer costs its page faults.
struct PictureConversionAhead::Spares {
    static constexpr size_t kMaxKept = 8;

    ConvertedPicture take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (kept.empty())
            return {};
        ConvertedPicture spare = std::move(kept.back());
        kept.pop_back();
        return spare;
    }

    void give(ConvertedPicture&& picture)
    {
        // A job that was never converted has no buffers worth keeping.
        if (!picture.scratch && picture.packed.empty())
            return;
        std::lock_guard<std::mutex> lock(mutex);
        // With eight kept, a ninth picture is not moved from and is freed with its job.
        if (kept.size() < kMaxKept)
            kept.push_back(std::move(picture));
    }

    std::mutex mutex;
    std::vector<ConvertedPicture> kept;
};

class PictureConversionAhead::Job {
public:
    Job(FramePtr source, AVPixelFormat output, std::shared_ptr<Spares> spares)
        : m_source(std::move(source)), m_output(output), m_spares(std::move(spares))
    {
    }
    // Buffers are given back only here, so the picture finish() returned stays untouched while the
    // job is held.
    ~Job() { m_spares->give(std::move(m_picture)); }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

private:
    friend class PictureConversionAhead;
    enum class State { Queued, Converting, Converted, Dropped };

    // Guarded by the owner's mutex.
    State m_state = State::Queued;
    FramePtr m_source;
    const AVPixelFormat m_output;
    ConvertedPicture m_picture;
    // Shared, so that a job outliving its owner can still give its buffers back.
    std::shared_ptr<Spares> m_spares;
};

PictureConversionAhead::~PictureConversionAhead()
{
    stop();
}

std::shared_ptr<PictureConversionAhead::Job> PictureConversionAhead::submit(const AVFrame& source, AVPixelFormat output)
{
    FramePtr reference = makeFrame();
    // On null the caller has no job and converts the picture itself when delivering it.
    if (!reference || av_frame_ref(reference.get(), &source) < 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_spares)
        m_spares = std::make_shared<Spares>();
    auto job = std::make_shared<Job>(std::move(reference), output, m_spares);
    startThreadLocked();
    m_queue.push_back({job, nullptr});
    m_queued.notify_one();
    return job;
}

void PictureConversionAhead::post(std::function<void()> task)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    startThreadLocked();
    m_queue.push_back({{}, std::move(task)});
    m_queued.notify_one();
}

void PictureConversionAhead::startThreadLocked()
{
    if (m_thread.joinable())
        return;
    // stop() leaves the flag set; a new thread would otherwise end at once.
    m_stopping = false;
    m_thread = calorix::JoiningThread([this] { run(); });
}

const ConvertedPicture* PictureConversionAhead::finish(Job& job)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_converted.wait(lock, [&] { return job.m_state != Job::State::Converting; });
    if (job.m_state == Job::State::Converted)
        return &job.m_picture;
    // run() skips a job in this state, so the caller can convert the picture without a second
    // conversion.
    job.m_state = Job::State::Dropped;
    job.m_source.reset();
    return nullptr;
}

void PictureConversionAhead::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_queue.clear();
    }
    m_queued.notify_all();
    // Joined without the mutex: the worker needs it to finish its current job and see the flag.
    m_thread.join();
}

void PictureConversionAhead::run()
{
    calorix::setCurrentThreadName("irvideo-convert");
    SwsContext* context = nullptr;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_queued.wait(lock, [&] { return m_stopping || !m_queue.empty(); });
        if (m_stopping)
            break;
        Queued next = std::move(m_queue.front());
        m_queue.pop_front();
        if (next.task) {
            lock.unlock();
            next.task();
            // Destroys what the function captured before the mutex is taken again.
            next.task = nullptr;
            lock.lock();
            continue;
        }
        // The queue holds only a weak reference; this strong one keeps the job alive through the
        // unlocked conversion.
        const std::shared_ptr<Job> job = next.job.lock();
        if (!job || job->m_state != Job::State::Queued)
            continue;
        job->m_state = Job::State::Converting;
        lock.unlock();

        const AVFrame& source = *job->m_source;
        ConvertedPicture picture = m_spares->take();
        context = pictureConverterFor(context, source, job->m_output);
        ensurePooledPictureFrame(picture.scratch, job->m_output, source.width, source.height, m_memory);
        picture.size =
            convertToPacked(context, source, job->m_output, m_alignment, picture.scratch, picture.packed, picture.data);

        lock.lock();
        // Moving hands over the heap buffers without relocating them, so data still points into
        // them.
        job->m_picture = std::move(picture);
        job->m_source.reset();
        job->m_state = Job::State::Converted;
        m_converted.notify_all();
    }
    lock.unlock();
    sws_freeContext(context);
}

} // namespace calorix::irvideo
