/*
 * Decodes the units a receiver queues and reports pictures, sound and state changes to a sink.
 * start launches the receive thread, whose first event launches decode, so the decoders are opened
 * only after the stream headers have been stored. decode owns both codec contexts and lends them
 * out through withCodecContexts under m_contextMutex. The destructor stops the receiver and joins
 * the receive thread first, because that thread is the one that creates the decode thread.
 */
#include "Y8StreamDecoder.h"

#include "LibraryThread.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace calorix::livestream {

namespace {

// A decoder without frame or slice threads, with the stream's header as its extra data.
AVCodecContext* openDecoder(const char* name, const std::vector<uint8_t>& header)
{
    const AVCodec* codec = avcodec_find_decoder_by_name(name);
    if (codec == nullptr)
        return nullptr;
    AVCodecContext* context = avcodec_alloc_context3(codec);
    if (context == nullptr)
        return nullptr;
    context->thread_type = 0;
    context->thread_count = 1;
    if (!header.empty()) {
        // FFmpeg requires zeroed padding behind the extra data and frees the buffer with the
        // context, hence its own allocator.
        context->extradata = static_cast<uint8_t*>(av_mallocz(header.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (context->extradata != nullptr) {
            std::memcpy(context->extradata, header.data(), header.size());
            context->extradata_size = static_cast<int>(header.size());
        }
    }
    // Freeing also sets context to null, so the caller gets null for a decoder that did not open.
    if (avcodec_open2(context, codec, nullptr) < 0)
        avcodec_free_context(&context);
    return context;
}

} // namespace

void Y8CameraCallBack::onVideoFrame(AVCodecContext*, AVFrame*, AVPacket*, bool) {}
void Y8CameraCallBack::onAudioFrame(AVCodecContext*, AVFrame*, AVPacket*, bool) {}
void Y8CameraCallBack::onMediaUnit(const uint8_t* data, int length, int, AVPacket* out)
{
    // The packet only borrows the unit's memory; without a buffer reference, unreferencing it
    // later frees nothing.
    out->data = const_cast<uint8_t*>(data);
    out->size = length;
}
void Y8CameraCallBack::onReceiveState(int) {}
void Y8CameraCallBack::onDecodeState(int) {}

Y8StreamDecoder::Y8StreamDecoder(const StreamTimings& timings) : m_receiver(timings), m_timings(timings) {}

Y8StreamDecoder::~Y8StreamDecoder()
{
    m_receiver.requestStop();
    m_receiveThread.join();
    waitDecodeThread();
}

int Y8StreamDecoder::start(Y8CameraCallBack* sink)
{
    if (sink == nullptr || m_receiveThread.joinable())
        return -1;
    m_sink = sink;
    m_receiver.setEventCallback([this](int event) { onReceiverEvent(event); });
    m_receiveThread = JoiningThread([this] { m_receiver.run(m_url); });
    return 1;
}

void Y8StreamDecoder::waitDecodeThread()
{
    JoiningThread thread;
    {
        std::lock_guard<std::mutex> lock(m_threadMutex);
        // Moved out under the lock and joined outside it, so that onReceiverEvent is not blocked
        // on m_threadMutex for the whole wait.
        thread = std::move(m_decodeThread);
    }
    thread.join();
}

bool Y8StreamDecoder::withCodecContexts(
    const std::function<void(const AVCodecContext* video, const AVCodecContext* audio)>& use)
{
    // Held while use runs: decode takes the same lock to clear the pointers before it frees the
    // contexts. use must not call back into this method, as the mutex is not recursive.
    std::lock_guard<std::mutex> lock(m_contextMutex);
    if (m_videoContext == nullptr)
        return false;
    use(m_videoContext, m_audioSeen.load() ? m_audioContext : nullptr);
    return true;
}

// The receiver's codes 1, -1 and 0 reach the sink as 1, -2 and -1.
void Y8StreamDecoder::onReceiverEvent(int event)
{
    if (event == 1) {
        m_sink->onReceiveState(1);
        std::lock_guard<std::mutex> lock(m_threadMutex);
        if (!m_decodeThread.joinable())
            m_decodeThread = JoiningThread([this] { decode(); });
    } else if (event == -1) {
        m_sink->onReceiveState(-2);
    } else {
        m_sink->onReceiveState(-1);
    }
}

void Y8StreamDecoder::decode()
{
    markStreamThread("y8 decode");
    m_sink->onDecodeState(1);
    AVCodecContext* video = openDecoder("h264", m_receiver.videoHeader());
    AVCodecContext* audio = openDecoder("aac", m_receiver.audioHeader());
    {
        std::lock_guard<std::mutex> lock(m_contextMutex);
        m_videoContext = video;
        m_audioContext = audio;
    }
    AVFrame* picture = av_frame_alloc();
    AVFrame* sound = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    FrameQueue& queue = m_receiver.queue();
    SkipFactor skip;
    bool isPictureSeen = false;
    MediaUnit unit;
    while (picture != nullptr && sound != nullptr && packet != nullptr && m_receiver.isActive()) {
        if (!queue.pop(unit, m_timings.decodeIdleWait))
            continue;
        // Clears the fields the previous unit left before the sink fills the packet.
        av_packet_unref(packet);
        m_sink->onMediaUnit(unit.data.data(), static_cast<int>(unit.data.size()), unit.kind, packet);
        packet->flags = unit.isKey ? AV_PKT_FLAG_KEY : 0;
        bool isDecoded = false;
        if (unit.kind == AudioUnit) {
            if (audio == nullptr)
                continue;
            // Set once a sound unit reaches an open decoder, whether or not it then decodes.
            m_audioSeen = true;
            if (avcodec_send_packet(audio, packet) >= 0) {
                while (avcodec_receive_frame(audio, sound) >= 0) {
                    isDecoded = true;
                    m_sink->onAudioFrame(audio, sound, packet, true);
                    av_frame_unref(sound);
                }
            }
            if (!isDecoded)
                m_sink->onAudioFrame(audio, nullptr, nullptr, true);
            continue;
        }
        if (video == nullptr)
            continue;
        avcodec_send_packet(video, packet);
        // Asked once per video unit, so all pictures that come out for one unit share the same
        // show value.
        const bool show = skip.next(queue.count());
        while (avcodec_receive_frame(video, picture) >= 0) {
            isDecoded = true;
            isPictureSeen = true;
            m_sink->onVideoFrame(video, picture, packet, show);
            av_frame_unref(picture);
        }
        if (!isDecoded && isPictureSeen && video->width > 0 && video->height > 0)
            m_sink->onVideoFrame(video, nullptr, nullptr, show);
    }
    m_audioSeen = false;
    // Reported while the contexts still exist and the lock is free, so the sink can still use
    // withCodecContexts here.
    m_sink->onDecodeState(-1);
    {
        std::lock_guard<std::mutex> lock(m_contextMutex);
        m_videoContext = nullptr;
        m_audioContext = nullptr;
    }
    av_packet_unref(packet);
    av_packet_free(&packet);
    av_frame_free(&picture);
    av_frame_free(&sound);
    avcodec_free_context(&video);
    avcodec_free_context(&audio);
}

} // namespace calorix::livestream
