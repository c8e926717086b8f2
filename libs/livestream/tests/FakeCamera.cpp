/*
 * Runs a camera script as a peer process on a leased loopback address and reads back what it
 * recorded. The constructor takes the lease, starts the script and waits for it; setScenario then
 * changes its behaviour through an HTTP request to the same address, whichever protocol the camera
 * plays. The records are a file with one JSON object per line, parsed anew on each call.
 */
#include "FakeCamera.h"

#include "calorix/common/TcpConnection.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <strings.h>

namespace calorix::livestream::test {

namespace {

constexpr uint16_t kCameraPort = 23021;

} // namespace

std::string RecordedRequest::header(const std::string& name) const
{
    for (const auto& entry : headers) {
        // Header names match in any case, as HTTP demands. The first match wins, and a missing
        // header gives the same empty string as an empty one.
        if (::strcasecmp(entry.first.c_str(), name.c_str()) == 0)
            return entry.second;
    }
    return std::string();
}

Json::Value parseJson(const std::string& text)
{
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string errors;
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller still gets a value
    // to go on with.
    if (!reader->parse(text.data(), text.data() + text.size(), &value, &errors))
        ADD_FAILURE() << "not JSON: " << text << " (" << errors << ")";
    return value;
}

FakeCamera::FakeCamera(Protocol protocol, std::vector<std::string> extraArguments)
    : m_protocol(protocol), m_recordsPath(m_folder.filePath("requests.jsonl"))
{
    // The lease has to come first, because the script's arguments contain its address.
    m_lease = testsupport::LoopbackLease::acquire({kCameraPort});
    std::vector<std::string> arguments = {"--address", m_lease.address(), "--records", m_recordsPath};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    const char* script = protocol == Protocol::Http ? "fake_camera.py" : "fake_legacy_camera.py";
    m_process = std::make_unique<testsupport::PeerProcess>(testsupport::PeerProcess::Options{script, arguments, 90});
    // GoogleTest's ASSERT macros cannot be used in a constructor, so the outcome is kept for the
    // test to check through isReady().
    m_isReady = m_process->waitReady();
}

// Members are destroyed in reverse order of declaration: the process object goes before the lease
// and the folder that its script uses.
FakeCamera::~FakeCamera() = default;

void FakeCamera::setScenario(const std::string& key, const Json::Value& settings)
{
    Json::Value changes(Json::objectValue);
    changes[key] = settings;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    const std::string body = Json::writeString(writer, changes);
    const std::string request =
        "POST /__control/scenario HTTP/1.1\r\nHost: camera\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    const TcpExchangeResult result = tcpExchange(m_lease.address(), kCameraPort, request);
    // A fatal failure here leaves only this function; the calling test runs on.
    ASSERT_EQ(result.status, TcpStatus::Ok) << tcpStatusName(result.status);
    ASSERT_NE(std::string(result.reply.begin(), result.reply.end()).find("{\"ok\":true}"), std::string::npos);
}

std::vector<RecordedRequest> FakeCamera::records() const
{
    std::vector<RecordedRequest> requests;
    std::istringstream lines(testsupport::readFileBytes(m_recordsPath));
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty())
            continue;
        const Json::Value entry = parseJson(line);
        RecordedRequest request;
        request.method = entry["method"].asString();
        request.path = entry["path"].asString();
        request.body = entry["body"].asString();
        request.verdict = entry["verdict"].asString();
        request.head = entry["head"].asString();
        // A header is recorded as a pair of name and value. Order and repeated names are kept.
        for (const Json::Value& header : entry["headers"])
            request.headers.emplace_back(header[0].asString(), header[1].asString());
        requests.push_back(std::move(request));
    }
    return requests;
}

std::vector<std::string> FakeCamera::recordedNames() const
{
    std::vector<std::string> names;
    for (const RecordedRequest& request : records())
        names.push_back(request.path);
    return names;
}

} // namespace calorix::livestream::test
