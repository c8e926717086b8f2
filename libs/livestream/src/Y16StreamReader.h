#pragma once

#include "StreamTimings.h"
#include "Y16PacketAssembler.h"

#include "calorix/common/Thread.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct AVFormatContext;

namespace calorix::livestream {

// What the raw-stream reader reports to (the session).
class Y16CameraCallBack {
public:
    virtual ~Y16CameraCallBack() = default;
    // Events: 0 ready, 1 started (first connection), 2 restarted after a read error, -1 ended
    // (stop requested), -2 failed. An answer of 0 or less to event 0 fails every connection.
    virtual int onY16State(int event);
    // A frame is ready for takeFrame.
    virtual void onY16Frame();
};

// Receives the camera's raw stream: an RTSP session (FFmpeg's demuxer) whose one data stream
// carries the raw frames as a byte stream, cut by Y16PacketAssembler. One thread opens the
// stream, reads it and hands every frame over.
//
// Connection rules: a first connection that fails ends the thread with -2 at once; after a stream
// has run, a read error (or the stream's end) reconnects, and more than 3 read errors or 3
// connection errors in a row end it with -2. An open is abandoned after the open time-out, a read
// after the read-poll limit, either at once when a stop is requested.
//
// Hand-over: the reader cuts into a buffer of its own and swaps it into a waiting slot; takeFrame
// swaps the slot's frame out, so a frame being processed is never overwritten. A frame not taken
// before the next one is ready is replaced (skipped).
class Y16StreamReader {
public:
    explicit Y16StreamReader(const StreamTimings& timings = {});
    // Requests the stop and waits for the thread: never on the reader's own thread.
    ~Y16StreamReader();
    Y16StreamReader(const Y16StreamReader&) = delete;
    Y16StreamReader& operator=(const Y16StreamReader&) = delete;

    void setAddress(const std::string& url) { m_url = url; }
    // The demuxer's "rtsp_transport": "tcp" (default) or "udp".
    void setTransport(const std::string& transport) { m_transport = transport; }
    // The camera's model: the catalogue's sequenced models prefix their packets.
    void setModel(const std::string& model);
    const std::string& address() const { return m_url; }
    const std::string& transport() const { return m_transport; }

    // False when already started or without a sink.
    bool start(Y16CameraCallBack* sink);
    // Asks the thread to end; it reports -1 once it has.
    void requestStop();
    // The thread has left its read loop.
    bool ended() const { return m_ended.load(); }
    bool takeFrame(std::vector<uint8_t>& frame);

private:
    void run();
    bool openStream();
    void closeStream();
    void readStream();
    void publish(std::vector<uint8_t>& frame);
    static int interruptCheck(void* opaque);

    const StreamTimings m_timings;
    std::string m_url;
    std::string m_transport = "tcp";
    Y16CameraCallBack* m_sink = nullptr;
    std::atomic<int> m_state{-1}; // -1 idle, 0 stop requested, 1 starting, 2 streaming
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_opening{false};
    std::atomic<bool> m_reading{false};
    std::atomic<int64_t> m_openStartMs{0};
    std::atomic<int> m_readPolls{0};
    int m_readErrors = 0;
    AVFormatContext* m_formatContext = nullptr;
    int m_streamIndex = -1;
    Y16PacketAssembler m_assembler;
    std::mutex m_frameMutex;
    std::vector<uint8_t> m_readyFrame;
    bool m_hasReadyFrame = false;
    JoiningThread m_thread;
};

} // namespace calorix::livestream
