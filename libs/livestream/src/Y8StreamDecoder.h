#pragma once

#include "StreamTimings.h"
#include "Y8StreamReceiver.h"

#include "calorix/common/Thread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;

namespace calorix::livestream {

// What the visual stream path reports to (the session). Every call but onReceiveState comes from
// the decode thread; onReceiveState comes from the receiver's threads.
class Y8CameraCallBack {
public:
    virtual ~Y8CameraCallBack() = default;
    // A decoded picture (null: the unit gave none, after a first picture) with its unit's packet;
    // show is cleared for pictures the decode thread leaves out of display.
    virtual void onVideoFrame(AVCodecContext* context, AVFrame* picture, AVPacket* packet, bool show);
    virtual void onAudioFrame(AVCodecContext* context, AVFrame* frame, AVPacket* packet, bool show);
    // A unit before decoding: sets out's data and size to the part the decoder gets.
    virtual void onMediaUnit(const uint8_t* data, int length, int kind, AVPacket* out);
    // 1 reception started, -2 reception failed to start, -1 reception ended.
    virtual void onReceiveState(int event);
    // 1 decoding started, -1 decoding ended.
    virtual void onDecodeState(int event);
};

// The visual stream's two threads: the receive thread of the Y8 stream receiver and a decode
// thread that takes its units, decodes H.264 video and AAC sound with FFmpeg and hands the
// results to the sink, thinning the display (never the recording) when the queue runs long.
class Y8StreamDecoder {
public:
    explicit Y8StreamDecoder(const StreamTimings& timings = {});
    // Stops the receiver and waits for both threads: never on one of them.
    ~Y8StreamDecoder();
    Y8StreamDecoder(const Y8StreamDecoder&) = delete;
    Y8StreamDecoder& operator=(const Y8StreamDecoder&) = delete;

    void setAddress(const std::string& url) { m_url = url; }
    // Starts the receive thread: 1, or -1 when already started or without a sink.
    int start(Y8CameraCallBack* sink);
    // Asks the receiver to end (the threads then end by themselves).
    void requestStop() { m_receiver.requestStop(); }
    void waitDecodeThread();
    bool audioSeen() const { return m_audioSeen.load(); }
    int queueDepth() { return m_receiver.queue().count(); }
    // Runs use with the decoder contexts (audio null until sound was decoded) while they exist;
    // false when the decode thread has none.
    bool withCodecContexts(const std::function<void(const AVCodecContext* video, const AVCodecContext* audio)>& use);

private:
    void onReceiverEvent(int event);
    void decode();

    std::string m_url;
    Y8CameraCallBack* m_sink = nullptr;
    Y8StreamReceiver m_receiver;
    const StreamTimings m_timings;
    std::atomic<bool> m_audioSeen{false};
    std::mutex m_contextMutex;
    AVCodecContext* m_videoContext = nullptr;
    AVCodecContext* m_audioContext = nullptr;
    std::mutex m_threadMutex;
    JoiningThread m_receiveThread;
    JoiningThread m_decodeThread;
};

} // namespace calorix::livestream
