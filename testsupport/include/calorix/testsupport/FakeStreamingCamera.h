#pragma once

// One whole fake camera for tests of live streams (testsupport/peers/fake_streaming_camera.py, see
// testsupport/peers/camera/README.md): its command interface on port 23021 (the signed HTTP
// interface or the older text protocol) and its RTSP streams on port 8554 ("/video" from
// gst-rtsp-server, the raw stream at "/ir" and "/streamid=3" replaying a payload script), on a
// leased 127.0.0.N of its own, ending by itself after its lifetime.

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <memory>
#include <string>

namespace calorix::testsupport {

class FakeStreamingCamera {
public:
    enum class Protocol { Http, Legacy };

    struct Options {
        Protocol protocol = Protocol::Http;
        // The command server's scenario at start, JSON text (empty: its defaults).
        std::string commandScenario;
        // The raw stream's payload script (RawStreamScript::write); empty: it sends nothing.
        std::string rawScriptPath;
        bool hasVideo = true;
        bool hasAudio = false;
        std::string videoSize = "640x512";
        int videoFramesPerSecond = 25;
        // "serve", "refuse", "silent" or "off" (see rtsp_front.py).
        std::string videoMode = "serve";
        std::string rawMode = "serve";
        int lifetimeSeconds = 90;
    };

    explicit FakeStreamingCamera(const Options& options);
    ~FakeStreamingCamera();
    FakeStreamingCamera(const FakeStreamingCamera&) = delete;
    FakeStreamingCamera& operator=(const FakeStreamingCamera&) = delete;

    bool isReady() const { return m_isReady; }
    const std::string& address() const { return m_lease.address(); }
    // A folder of the test for scripts and files.
    std::string filePath(const std::string& name) const { return m_folder.filePath(name); }

    // Posts a JSON object to the stream control ({"video": {...}, "raw": {...}}); true when taken.
    bool controlStreams(const std::string& json);
    // Merges a JSON object into the command server's scenario; true when taken.
    bool setCommandScenario(const std::string& json);
    // The command server's and the raw stream's request records: one JSON object a line.
    std::string commandRecords() const;
    std::string rtspRecords() const;
    // Stops the whole camera now.
    void stop();

private:
    TempDir m_folder;
    LoopbackLease m_lease;
    std::unique_ptr<PeerProcess> m_process;
    bool m_isReady = false;
};

} // namespace calorix::testsupport
