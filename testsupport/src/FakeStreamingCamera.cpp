/*
 * Runs a Python script as a camera on a leased loopback address and talks to it over HTTP. The
 * constructor leases the ports, turns the options into arguments, starts the process and waits for
 * it to be ready. Afterwards the control methods post JSON to the running peer, while the record
 * methods read the files it was told to write into the fixture's folder.
 */
#include "calorix/testsupport/FakeStreamingCamera.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace calorix::testsupport {

namespace {

constexpr uint16_t kCommandPort = 23021;
constexpr uint16_t kRtspPort = 8554;
constexpr uint16_t kVideoInnerPort = 8555;

// One HTTP request to address:port; the whole reply, empty when there is none.
std::string postRequest(const std::string& address, uint16_t port, const std::string& path, const std::string& body)
{
    // Close-on-exec keeps the socket from being inherited by programs started meanwhile.
    const int connection = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return {};
    // The ten seconds apply to each receive, not to the whole reply. When they run out, recv
    // fails, the loop ends and whatever arrived so far is returned.
    timeval timeout{10, 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    std::string reply;
    if (::inet_pton(AF_INET, address.c_str(), &target.sin_addr) == 1 &&
        ::connect(connection, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0) {
        // The reply's length is not parsed: the reading loop ends when the peer closes, which is
        // why the request asks for Connection: close.
        const std::string request = "POST " + path +
                                    " HTTP/1.1\r\nHost: camera\r\nContent-Length: " + std::to_string(body.size()) +
                                    "\r\nConnection: close\r\n\r\n" + body;
        // MSG_NOSIGNAL turns a connection closed by the peer into a failed send instead of a
        // SIGPIPE that would end the test process. A partial send counts as failed and leaves the
        // reply empty.
        if (::send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
            char buffer[4096];
            ssize_t received = 0;
            while ((received = ::recv(connection, buffer, sizeof buffer, 0)) > 0)
                reply.append(buffer, static_cast<size_t>(received));
        }
    }
    ::close(connection);
    return reply;
}

// The text has to match exactly, without spaces inside the JSON. An empty reply, as after a failed
// connection, counts as not taken.
bool isTaken(const std::string& reply)
{
    return reply.find("{\"ok\":true}") != std::string::npos;
}

// A missing file gives an empty string, so records can be asked for before any have been written.
std::string readIfPresent(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? readFileBytes(path) : std::string();
}

} // namespace

FakeStreamingCamera::FakeStreamingCamera(const Options& options)
{
    // The lease comes first because its address goes into the arguments.
    m_lease = LoopbackLease::acquire({kCommandPort, kRtspPort, kVideoInnerPort});
    std::vector<std::string> arguments = {"--address",      m_lease.address(),
                                          "--protocol",     options.protocol == Protocol::Http ? "http" : "legacy",
                                          "--records",      m_folder.filePath("commands.jsonl"),
                                          "--rtsp-records", m_folder.filePath("rtsp.jsonl"),
                                          "--video-size",   options.videoSize,
                                          "--fps",          std::to_string(options.videoFramesPerSecond),
                                          "--video-mode",   options.videoMode,
                                          "--raw-mode",     options.rawMode};
    // The scenario is given as JSON text and written to a file for the script, whereas the raw
    // script below is already a path and is passed on unchanged.
    if (!options.commandScenario.empty()) {
        arguments.push_back("--scenario");
        arguments.push_back(m_folder.writeFile("scenario.json", options.commandScenario));
    }
    if (!options.rawScriptPath.empty()) {
        arguments.push_back("--raw-script");
        arguments.push_back(options.rawScriptPath);
    }
    if (!options.hasVideo)
        arguments.push_back("--no-video");
    if (options.hasAudio)
        arguments.push_back("--audio");
    m_process = std::make_unique<PeerProcess>(
        PeerProcess::Options{"fake_streaming_camera.py", arguments, options.lifetimeSeconds});
    // A peer that does not get ready only leaves this flag false here, so a test should check it
    // before using the camera.
    m_isReady = m_process->waitReady();
}

FakeStreamingCamera::~FakeStreamingCamera() = default;

bool FakeStreamingCamera::controlStreams(const std::string& json)
{
    return isTaken(postRequest(m_lease.address(), kRtspPort, "/__control/streams", json));
}

// Scenarios go to the command port, stream control to the RTSP port.
bool FakeStreamingCamera::setCommandScenario(const std::string& json)
{
    return isTaken(postRequest(m_lease.address(), kCommandPort, "/__control/scenario", json));
}

std::string FakeStreamingCamera::commandRecords() const
{
    return readIfPresent(m_folder.filePath("commands.jsonl"));
}

std::string FakeStreamingCamera::rtspRecords() const
{
    return readIfPresent(m_folder.filePath("rtsp.jsonl"));
}

// The records stay readable after this, since they come from files in the folder and not from the
// process.
void FakeStreamingCamera::stop()
{
    if (m_process)
        m_process->stop();
}

} // namespace calorix::testsupport
