/*
 * Runs an RTSP connection on its own thread and leaves the frames cut from its data stream in a
 * waiting slot. run opens, reads and reconnects; readStream feeds the assembler, whose sink is
 * publish, and takeFrame empties the slot. A stop travels through m_stopRequested, which the
 * interrupt callback checks during FFmpeg's blocking calls, while m_state tells run whether a
 * stream has been established before. The thread reads address, transport and model without a
 * lock, so they have to be set before start.
 */
#include "Y16StreamReader.h"

#include "LibraryThread.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/SteadyClock.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace calorix::livestream {

namespace {

// More read errors in a row than this end the reader; so do this many connection errors.
constexpr int kMaxReadErrors = 3;
constexpr int kMaxConnectErrors = 3;

} // namespace

int Y16CameraCallBack::onY16State(int)
{
    return 1;
}

void Y16CameraCallBack::onY16Frame() {}

Y16StreamReader::Y16StreamReader(const StreamTimings& timings)
    : m_timings(timings), m_assembler([this](std::vector<uint8_t>& frame) { publish(frame); })
{
}

Y16StreamReader::~Y16StreamReader()
{
    requestStop();
    m_thread.join();
}

void Y16StreamReader::setModel(const std::string& model)
{
    m_assembler.setSequenced(catalogue::contains(ModelList::LiveSequenced, model.c_str()));
}

// The sink and state 1 are set before the thread exists, because run uses both at once. A stop
// requested earlier is not cleared, so the thread then ends without connecting.
bool Y16StreamReader::start(Y16CameraCallBack* sink)
{
    if (sink == nullptr || m_state.load() != -1 || m_thread.joinable())
        return false;
    m_sink = sink;
    m_state = 1;
    m_thread = JoiningThread([this] { run(); });
    return true;
}

void Y16StreamReader::requestStop()
{
    m_stopRequested = true;
    int running = 1;
    // Only 1 or 2 becomes 0, so an ended reader keeps its -1. If the reader moves from 1 to 2
    // between the two attempts, the second one still catches it.
    if (!m_state.compare_exchange_strong(running, 0)) {
        running = 2;
        m_state.compare_exchange_strong(running, 0);
    }
}

bool Y16StreamReader::takeFrame(std::vector<uint8_t>& frame)
{
    std::lock_guard<std::mutex> lock(m_frameMutex);
    if (!m_hasReadyFrame)
        return false;
    // The caller's old vector goes into the slot and is reused for a later frame, which saves
    // allocations once the buffers have grown.
    frame.swap(m_readyFrame);
    m_hasReadyFrame = false;
    return true;
}

void Y16StreamReader::publish(std::vector<uint8_t>& frame)
{
    {
        std::lock_guard<std::mutex> lock(m_frameMutex);
        frame.swap(m_readyFrame);
        m_hasReadyFrame = true;
    }
    // Called without the lock, so that the sink can call takeFrame from here without deadlocking.
    m_sink->onY16Frame();
}

int Y16StreamReader::interruptCheck(void* opaque)
{
    auto* reader = static_cast<Y16StreamReader*>(opaque);
    if (reader->m_stopRequested.load())
        return 1;
    if (reader->m_reading.load()) {
        // With a limit of 100, the 101st check during one read gives up.
        if (reader->m_readPolls.fetch_add(1) + 1 > reader->m_timings.rawReadPollLimit) {
            reader->m_readPolls = 0;
            return 1;
        }
        return 0;
    }
    if (reader->m_opening.load() &&
        SteadyClock::system().nowMs() - reader->m_openStartMs.load() > reader->m_timings.rawOpenTimeout.count())
        return 1;
    return 0;
}

bool Y16StreamReader::openStream()
{
    AVFormatContext* context = avformat_alloc_context();
    if (context == nullptr)
        return false;
    context->interrupt_callback.callback = &Y16StreamReader::interruptCheck;
    context->interrupt_callback.opaque = this;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", m_transport.c_str(), 0);
    m_openStartMs = SteadyClock::system().nowMs();
    m_opening = true;
    // On failure avformat_open_input frees the context itself, so the error path has nothing to
    // close.
    int result = avformat_open_input(&context, m_url.c_str(), nullptr, &options);
    av_dict_free(&options);
    if (result < 0) {
        m_opening = false;
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(result, text, sizeof text);
        debugPrintf("Couldn't open file %d(%s)\n", result, text);
        return false;
    }
    // Reading the stream information waits for data too: the open time-out bounds it.
    result = avformat_find_stream_info(context, nullptr);
    m_opening = false;
    if (result < 0) {
        avformat_close_input(&context);
        debugOutput("find stream fail...");
        return false;
    }
    m_formatContext = context;
    debugOutput("prepareVideo");
    m_streamIndex = -1;
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        if (context->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_DATA) {
            m_streamIndex = static_cast<int>(i);
            break;
        }
    }
    if (m_streamIndex < 0) {
        closeStream();
        return false;
    }
    return true;
}

void Y16StreamReader::closeStream()
{
    if (m_formatContext != nullptr)
        avformat_close_input(&m_formatContext);
}

void Y16StreamReader::readStream()
{
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && !m_stopRequested.load()) {
        // The count starts anew for each read, so the limit bounds one wait and not the stream's
        // life.
        m_readPolls = 0;
        m_reading = true;
        const int result = av_read_frame(m_formatContext, packet);
        m_reading = false;
        if (result < 0) {
            debugOutput("read error, restart thread...\n");
            ++m_readErrors;
            break;
        }
        // Any packet, even one of another stream, clears the count, so only reads failing in a row
        // add up.
        m_readErrors = 0;
        if (packet->stream_index == m_streamIndex)
            m_assembler.addPacket(packet->data, static_cast<size_t>(packet->size));
        av_packet_unref(packet);
        if (m_state.load() <= 1)
            break;
    }
    av_packet_free(&packet);
}

void Y16StreamReader::run()
{
    markStreamThread("y16 reader");
    const int answer = m_sink->onY16State(0);
    int connectErrors = 0;
    bool isFirstAttempt = true;
    m_readErrors = 0;
    while (!m_stopRequested.load()) {
        if (m_state.load() > 0 && answer > 0 && openStream()) {
            debugOutput("start y16 camera...");
            int starting = 1;
            // Exchanged only from 1, so a stop that has just set 0 is not overwritten; after a
            // reconnect the state is already 2.
            m_state.compare_exchange_strong(starting, 2);
            m_ended = false;
            m_assembler.reset();
            connectErrors = 0;
            m_sink->onY16State(isFirstAttempt ? 1 : 2);
            readStream();
            closeStream();
            if (m_readErrors > kMaxReadErrors)
                break;
        } else {
            debugOutput("connect error...\n");
            if (++connectErrors >= kMaxConnectErrors)
                break;
        }
        isFirstAttempt = false;
        // Retries only after a stream has run: a first connection that fails ends the reader.
        if (m_state.load() < 2)
            break;
    }
    // Set, like the final state, before the last event, so the sink finds ended() true when it is
    // told.
    m_ended = true;
    const bool hasFailed = !m_stopRequested.load();
    m_state = -1;
    m_sink->onY16State(hasFailed ? -2 : -1);
}

} // namespace calorix::livestream
