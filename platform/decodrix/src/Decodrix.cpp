// The caller's side of the decoder (state, queue, commands) and the decode thread that fills the
// queue and serves seeks and steps.
#include "Decodrix.h"

#include "MediaSource.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/Thread.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace decodrix {

namespace decodrix_detail {

struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

// A seek or step: deliver the first frame whose index is at least target. A forward step may take
// it from the frames that follow the last one delivered; a seek always starts from a key frame.
struct Command {
    int64_t target = 0;
    bool fromFollowingFrames = false;
};

} // namespace decodrix_detail

using namespace decodrix_detail;

struct Decodrix::Private {
    // Declared ahead of source, which keeps a reference to it: members are constructed in this
    // order.
    std::atomic<bool> interrupt{false};
    detail::MediaSource source{interrupt};
    // Serialises opening, starting and stopping.
    std::mutex controlMutex;

    mutable std::mutex mutex;
    // One condition serves both sides: the decode thread waits on it for room, a command or the
    // stop, callers wait on it for frames or idleness. Hence notify_all, as waking one waiter
    // could wake the wrong one.
    mutable std::condition_variable changed;
    std::deque<std::unique_ptr<VideoFrame>> queue;
    VideoProperty property;
    bool opened = false;
    bool openFailed = false;
    bool started = false;
    bool stopRequested = false;
    bool paused = false;
    bool inputEnded = false;
    bool failed = false;
    // The failure was a read that waited the stall limit. Written by the decode thread.
    std::atomic<bool> readStalled{false};
    bool threadIdle = false;
    // While paused: frames at the queue's head that a seek or step delivered.
    size_t releasable = 0;
    std::optional<Command> command;
    // Target of the command serve() is working on. It keeps state() from settling and steps
    // counting on while command itself is already empty.
    std::optional<int64_t> commandInFlight;
    // Bumped by every seek and step; work begun under an older value is dropped. Written under
    // mutex, read without it by the decode thread to abandon superseded work early.
    std::atomic<uint64_t> generation{0};
    // The queue and the input continue right after the last frame delivered.
    bool continuous = true;
    // Index of the last frame taken or delivered by a seek or step; -1 before the first.
    int64_t reference = -1;
    calorix::JoiningThread thread;

    void run();
    void serve(std::unique_lock<std::mutex>& lock, AVFrame* picture);
    bool nothingToDecode() const { return paused || failed || inputEnded || queue.size() >= kQueueCapacity; }
    bool idleWithNothingToDo() const { return threadIdle && !command && nothingToDecode(); }
    // Frames decoded ahead before a pause stay hidden while it lasts; a step makes the head
    // releasable.
    bool frameReady() const
    {
        if (!started || queue.empty())
            return false;
        return !paused || releasable > 0;
    }
    // Where a new step counts from: the pending or running command's target, else the reference.
    int64_t stepBase() const
    {
        // Lets quick steps add up although each replaces the one before: with reference 10, three
        // calls of getNextFrame() in a row ask for 11, 12 and 13.
        if (command)
            return command->target;
        return commandInFlight ? *commandInFlight : reference;
    }
    // A pull or seek failed: notes whether the file's disk stopped answering. The decode thread's.
    void noteFailure(const char* what)
    {
        if (source.hasReadStalled()) {
            readStalled = true;
            calorix::debugOutput(std::string("Decodrix: ") + what + ": the file's disk stopped answering");
        }
    }
    // The caller holds mutex. A command not yet taken is overwritten, so the newest one wins, and
    // the new generation makes run() and serve() drop what they are decoding for an older one.
    void postCommand(Command next)
    {
        command = next;
        ++generation;
        changed.notify_all();
    }
};

Decodrix::Decodrix() : d(std::make_unique<Private>()) {}

Decodrix::~Decodrix()
{
    stop();
}

bool Decodrix::initDecoder(DecoderSettingsBase& settings)
{
    // controlMutex is taken before mutex, here as in start() and stop(). mutex is free while the
    // source opens, so state() and videoProperty() do not wait for a slow disk.
    std::lock_guard<std::mutex> control(d->controlMutex);
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (d->started)
            return false;
    }
    const std::string reason = d->source.open(settings);
    std::lock_guard<std::mutex> lock(d->mutex);
    d->opened = reason.empty();
    d->openFailed = !d->opened;
    d->property = d->source.property();
    if (!d->opened)
        calorix::debugOutput("Decodrix: cannot open \"" + settings.path + "\": " + reason);
    return d->opened;
}

bool Decodrix::start()
{
    std::lock_guard<std::mutex> control(d->controlMutex);
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        if (!d->opened || d->started)
            return false;
        d->opened = false; // one run per opening
        d->started = true;
        d->stopRequested = false;
        d->paused = false;
        d->inputEnded = false;
        d->failed = false;
        d->readStalled = false;
        d->threadIdle = false;
        d->releasable = 0;
        d->command.reset();
        d->commandInFlight.reset();
        d->continuous = true;
        d->reference = -1;
        d->queue.clear();
    }
    // Cleared before the thread exists, since pull() returns Interrupted at once while it is set.
    d->interrupt = false;
    d->thread = calorix::JoiningThread(&Private::run, d.get());
    return true;
}

bool Decodrix::stop()
{
    std::lock_guard<std::mutex> control(d->controlMutex);
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        // Set under mutex, so the decode thread cannot test it, miss the notification and then
        // sleep; interrupt ends a read it may be blocked in. The join comes after the lock is
        // released because the thread needs mutex to finish.
        d->stopRequested = true;
        d->interrupt = true;
        d->changed.notify_all();
    }
    d->thread.join();
    // Outlives the lock below, so the frames are freed after mutex is released.
    std::deque<std::unique_ptr<VideoFrame>> dropped;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        dropped.swap(d->queue);
        d->started = false;
        d->opened = false;
        d->paused = false;
        d->command.reset();
        d->commandInFlight.reset();
        d->releasable = 0;
        d->changed.notify_all();
    }
    // The decode thread uses source without a lock, so it must have been joined by now.
    d->source.close();
    // Left set, it would make the next open give up at once.
    d->interrupt = false;
    return true;
}

bool Decodrix::hasOpenStalled() const
{
    std::lock_guard<std::mutex> control(d->controlMutex);
    return d->source.hasOpenStalled();
}

bool Decodrix::hasReadStalled() const
{
    return d->readStalled.load();
}

void Decodrix::setOpenStallLimit(std::chrono::milliseconds limit)
{
    std::lock_guard<std::mutex> control(d->controlMutex);
    d->source.setOpenStallLimit(limit);
}

VideoProperty Decodrix::videoProperty() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->property;
}

DecodeState Decodrix::state() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started)
        return d->openFailed ? DecodeState::Error : DecodeState::Ended;
    // End and failure are reported once the caller has taken the queued frames: with three left
    // when the input ends, the state stays Running until the third is taken. A settled failure
    // shows even while paused, whereas a pause hides the end.
    const bool settled = d->queue.empty() && !d->command && !d->commandInFlight;
    if (d->failed && settled)
        return DecodeState::Error;
    if (d->paused)
        return DecodeState::Paused;
    if (d->inputEnded && settled)
        return DecodeState::Ended;
    return DecodeState::Running;
}

bool Decodrix::nextFrameReady() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->frameReady();
}

std::unique_ptr<VideoFrame> Decodrix::nextFrame()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->frameReady())
        return nullptr;
    std::unique_ptr<VideoFrame> frame = std::move(d->queue.front());
    d->queue.pop_front();
    if (d->paused)
        --d->releasable;
    d->reference = frame->index;
    d->changed.notify_all();
    return frame;
}

bool Decodrix::pause()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started)
        return false;
    // A repeated pause must not reset releasable, or a frame just delivered by a step would be
    // hidden again.
    if (!d->paused) {
        d->paused = true;
        d->releasable = 0;
        d->changed.notify_all();
    }
    return true;
}

bool Decodrix::resume()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started)
        return false;
    d->paused = false;
    d->releasable = 0;
    d->changed.notify_all();
    return true;
}

bool Decodrix::seek(int64_t positionUs)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started || positionUs < 0)
        return false;
    // At 25 frames a second, 2010000 us gives 50.25 and so frame 50. The cap below is applied
    // before the conversion, as a double beyond int64_t has no defined result there.
    const double index = std::round(double(positionUs) / 1e6 * d->property.frameRate);
    // Frames decoded for the old position must not be shown after the call.
    d->queue.clear();
    d->releasable = 0;
    d->postCommand({index < 2147483647.0 ? int64_t(index) : int64_t(2147483647), false});
    return true;
}

bool Decodrix::getLastFrame()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started || !d->paused)
        return false;
    // Zero is the first frame and -1 means none was taken yet; neither has a predecessor.
    // Otherwise the step back is a seek, since decoding runs forwards.
    const int64_t base = d->stepBase();
    if (base <= 0)
        return false;
    d->postCommand({base - 1, false});
    return true;
}

bool Decodrix::getNextFrame()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (!d->started || !d->paused)
        return false;
    // Before the first frame the base is -1, so the step asks for frame 0.
    d->postCommand({d->stepBase() + 1, true});
    return true;
}

bool Decodrix::waitForNextFrame(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    // An idle thread ends the wait early: at the end, after a failure or in a pause no frame will
    // come by itself, so sitting out the timeout would gain nothing.
    d->changed.wait_for(lock, timeout, [&] { return !d->started || d->frameReady() || d->idleWithNothingToDo(); });
    return d->frameReady();
}

bool Decodrix::waitUntilIdle(std::chrono::milliseconds timeout)
{
    std::unique_lock<std::mutex> lock(d->mutex);
    return d->changed.wait_for(lock, timeout, [&] { return !d->started || d->idleWithNothingToDo(); });
}

size_t Decodrix::queuedFrames() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->queue.size();
}

void Decodrix::Private::run()
{
    calorix::setCurrentThreadName("decodrix");
    std::unique_ptr<AVFrame, FrameDeleter> picture(av_frame_alloc());
    std::unique_lock<std::mutex> lock(mutex);
    if (!picture) {
        failed = true;
        changed.notify_all();
    }
    while (!stopRequested) {
        // Commands go before filling and are served even when paused, failed or at the end, which
        // is how a seek leaves those last two states.
        if (command && picture) {
            serve(lock, picture.get());
            continue;
        }
        if (!picture || nothingToDecode()) {
            // Announced before sleeping, for the waiters on idleWithNothingToDo(). The wait needs
            // no condition of its own, because the loop tests everything again after each wake.
            threadIdle = true;
            changed.notify_all();
            changed.wait(lock);
            threadIdle = false;
            continue;
        }
        // Remembered while mutex is still held; decoding then runs unlocked so that callers are
        // not held up by a slow read.
        const uint64_t fillGeneration = generation.load();
        lock.unlock();
        const detail::PullResult result = source.pull(picture.get());
        std::unique_ptr<VideoFrame> frame;
        if (result == detail::PullResult::Picture) {
            const int64_t index = source.indexOf(picture.get());
            if (index >= 0) // pictures before the stream's start are not shown
                frame = source.toRgb(picture.get(), index);
            av_frame_unref(picture.get());
        } else if (result == detail::PullResult::Failed) {
            calorix::debugOutput("Decodrix: the input cannot be read on");
            noteFailure("reading on");
        }
        lock.lock();
        if (fillGeneration != generation.load()) {
            continuous = false; // a seek came meanwhile; this frame belongs to the old position
            continue;
        }
        if (frame) {
            // A pause during the decoding does not change generation, so the frame is still
            // queued, but frameReady() keeps it hidden.
            queue.push_back(std::move(frame));
        } else if (result == detail::PullResult::End) {
            inputEnded = true;
        } else if (result == detail::PullResult::Failed) {
            failed = true;
            continuous = false; // where the input stands after a fault is unknown
        }
        changed.notify_all();
    }
    threadIdle = false;
    changed.notify_all();
}

// Called and left with lock held, but releases it while decoding. Frames already queued are tried
// first, then the input is read on or repositioned until a picture reaches the target.
void Decodrix::Private::serve(std::unique_lock<std::mutex>& lock, AVFrame* picture)
{
    const Command current = *command;
    command.reset();
    commandInFlight = current.target;
    const uint64_t served = generation.load();
    if (current.fromFollowingFrames && continuous) {
        // With 11, 12 and 13 queued and target 12, frame 11 goes, 12 becomes the one releasable
        // frame and 13 stays hidden behind it while paused.
        while (!queue.empty() && queue.front()->index < current.target)
            queue.pop_front();
        if (!queue.empty()) {
            releasable = paused ? 1 : 0;
            reference = queue.front()->index;
            commandInFlight.reset();
            changed.notify_all();
            return;
        }
    } else {
        queue.clear();
    }
    // Without a seek the queue has run dry and the input stands right behind it, so decoding on
    // reaches the target.
    const bool seekFirst = !(current.fromFollowingFrames && continuous);
    lock.unlock();

    std::unique_ptr<VideoFrame> frame;
    detail::PullResult result = detail::PullResult::Failed;
    if (!seekFirst || source.seekBefore(current.target)) {
        while (!frame) {
            // Tested for each picture, because a key frame may lie far before the target and a
            // newer command should not wait for the whole stretch.
            if (interrupt.load() || generation.load() != served) {
                result = detail::PullResult::Interrupted;
                break;
            }
            result = source.pull(picture);
            if (result != detail::PullResult::Picture)
                break;
            // Pictures short of the target are decoded but not converted: with a key frame at 50
            // and target 57, 50 to 56 are passed over. If a conversion fails, frame stays null and
            // the next picture is tried.
            const int64_t index = source.indexOf(picture);
            if (index >= current.target)
                frame = source.toRgb(picture, index);
            av_frame_unref(picture);
        }
    }
    if (result == detail::PullResult::Failed) {
        calorix::debugOutput("Decodrix: cannot reach frame " + std::to_string(current.target));
        noteFailure("seeking");
    }

    lock.lock();
    commandInFlight.reset();
    if (served != generation.load() || result == detail::PullResult::Interrupted) {
        // The input stopped somewhere on the way, so the next forward step has to seek.
        continuous = false;
        changed.notify_all();
        return;
    }
    // All three are set anew, so a successful seek also clears an earlier failure or end. At the
    // end no frame arrives and reference stays where it was.
    continuous = result != detail::PullResult::Failed;
    failed = result == detail::PullResult::Failed;
    inputEnded = result == detail::PullResult::End;
    if (frame) {
        reference = frame->index;
        queue.push_back(std::move(frame));
        // The queue is empty up to the push above, so this frame is the head that releasable
        // counts from. paused is read now because it may have changed while unlocked.
        releasable = paused ? 1 : 0;
    }
    changed.notify_all();
}

} // namespace decodrix
