#pragma once

// The fake cameras of testsupport/peers for the camera library's tests: the HTTP interface
// (fake_camera.py) and the older text protocol (fake_legacy_camera.py), each on its own leased
// loopback address, with their request records and scenario control.

#include "calorix/testsupport/LoopbackAddress.h"
#include "calorix/testsupport/PeerProcess.h"
#include "calorix/testsupport/TempDir.h"

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

namespace calorix::livestream::test {

// The path prefix of the camera's HTTP interface.
inline const std::string kApiPrefix = "/api/v1/measure/";

// One request as a fake camera recorded it.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    std::string verdict;
    std::string head; // the request head exactly as it arrived

    std::string header(const std::string& name) const;
};

class FakeCamera {
public:
    enum class Protocol { Http, Legacy };

    // Starts the peer; extraArguments go to its command line (--app-id, --scenario, ...).
    explicit FakeCamera(Protocol protocol, std::vector<std::string> extraArguments = {});
    ~FakeCamera();

    bool isReady() const { return m_isReady; }
    const std::string& address() const { return m_lease.address(); }

    // Merges {path or key: settings} into the running scenario (a null settings value resets).
    void setScenario(const std::string& key, const Json::Value& settings);
    std::vector<RecordedRequest> records() const;
    // Paths (HTTP) or request keys (legacy) of the recorded requests, in order.
    std::vector<std::string> recordedNames() const;

private:
    Protocol m_protocol;
    testsupport::TempDir m_folder;
    std::string m_recordsPath;
    testsupport::LoopbackLease m_lease;
    std::unique_ptr<testsupport::PeerProcess> m_process;
    bool m_isReady = false;
};

Json::Value parseJson(const std::string& text);

} // namespace calorix::livestream::test
