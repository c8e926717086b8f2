#pragma once

// Pictures converted for delivery on a thread of their own, ahead of the moment they are shown, so
// that the decode thread reads and decodes while the next pictures are converted. A conversion
// gives the same bytes on either thread: both take their converter from pictureConverterFor() and
// convert with convertToPacked().
#include "FrameMemory.h"
#include "calorix/common/Thread.h"
#include "calorix/irvideo/FfmpegHandles.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace calorix::irvideo {

// The cached converter (sws_getCachedContext) from source, at its own size, to output.
SwsContext* pictureConverterFor(SwsContext* context, const AVFrame& source, AVPixelFormat output);

// A converted picture: data and size as convertToPacked() gives them (size 0: nothing converted),
// pointing into scratch or packed.
struct ConvertedPicture {
    FramePtr scratch;
    std::vector<uint8_t> packed;
    const uint8_t* data = nullptr;
    int size = 0;
};

class PictureConversionAhead {
public:
    class Job;

    // alignment: the rows of the packed layout, in bytes.
    explicit PictureConversionAhead(int alignment) : m_alignment(alignment) {}
    ~PictureConversionAhead();
    PictureConversionAhead(const PictureConversionAhead&) = delete;
    PictureConversionAhead& operator=(const PictureConversionAhead&) = delete;

    // Queues the conversion of source (a new reference to its buffers is taken) to output. The
    // conversion is skipped when no one holds the job any more by the time its turn comes.
    std::shared_ptr<Job> submit(const AVFrame& source, AVPixelFormat output);

    // The job's picture, after waiting while it is being converted; null when its conversion had
    // not begun (it never will then: the caller converts the picture itself). Valid while the
    // caller holds the job.
    const ConvertedPicture* finish(Job& job);

    // Queues another function to run on the same thread, in turn with the conversions: the IR
    // frames decoded ahead share its wake-ups. Dropped unrun by stop().
    void post(std::function<void()> task);

    // Ends the thread; queued jobs are dropped unconverted, finish() then answers null for them.
    void stop();

private:
    struct Spares;
    // A conversion, or a posted function.
    struct Queued {
        std::weak_ptr<Job> job;
        std::function<void()> task;
    };
    void run();
    void startThreadLocked();

    const int m_alignment;
    std::mutex m_mutex;
    std::condition_variable m_queued;
    std::condition_variable m_converted;
    std::deque<Queued> m_queue;
    bool m_stopping = false;
    std::shared_ptr<Spares> m_spares;
    // Where converted pictures are made: the next decoder's conversions find its blocks warm.
    const std::shared_ptr<FrameMemory> m_memory = FrameMemory::shared();
    calorix::JoiningThread m_thread;
};

} // namespace calorix::irvideo
