#pragma once

#include "calorix/livestream/CameraRecords.h"
#include "calorix/livestream/LegacyProtocol.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace calorix::livestream {

// The transceiver of the older protocol: one request per connection to port 23021 (connect at
// most 5 s, send, half-close, read until the camera closes, at most 10 s and under 2,000,000
// bytes; a longer answer is cut there). Sends never raise SIGPIPE.
class CommandSocket {
public:
    struct Timeouts {
        int connectMs = 5000;
        int sendMs = 5000;
        int receiveMs = 10000;
    };

    // The answer's bytes; empty when there was no connection, the send failed, the camera did not
    // finish in time or answered nothing.
    std::vector<uint8_t> exchange(const std::string& host, const std::string& request) const;

    void setTimeouts(const Timeouts& timeouts) { m_timeouts = timeouts; }

private:
    Timeouts m_timeouts;
};

// The client of the older cameras' text protocol for one camera address. It holds what the camera
// sent: the fixed-parameter set (header, calibration records, curves), the position record and
// nothing else. Every command makes one exchange and reports failure (false, 0 or no change) when
// there is no answer or the answer lacks its key. Camera answers are untrusted.
//
// Threads: the commands, the fetches and the views may be called from any thread. Exchanges run
// one at a time (a command waits for the exchange in progress and its decoding); the views hand
// out copies and never wait for an exchange.
class LegacyCommandClient {
public:
    // host: the camera's dotted IPv4 address; anything else makes every command fail unsent.
    explicit LegacyCommandClient(std::string host);

    // 1 when the camera reports its emissivity mode ("get_device=1"), else 0.
    int queryEmissMode();
    // The key of the camera's current parameter set; false without an answer, the key, or for 0.
    bool fetchParamsKey(int32_t& key);
    // Fetches the whole fixed-parameter set. The set held so far stays until a new one decodes,
    // so a failed fetch leaves measurement working.
    bool fetchFixParams();
    // Asks for the position; an answer of at least 44 bytes replaces the position record.
    void fetchGps();
    // Palette 0..5; other indexes are refused unsent. True when the camera echoes the index.
    bool setColorPalette(int32_t index);
    // Actions above 3 or negative are sent as 0. True for any answer.
    bool setFocus(int32_t action);
    // Modes above 1 or negative are sent as 1. True when the camera echoes the mode sent.
    bool setShutter(int32_t mode);
    // True for any answer.
    bool requestRtspReconnect();

    std::optional<FixParamHeader> fixHeader() const;
    CameraGpsInfo gpsRecord() const;
    // The first record or curve whose keys equal the given ones, in list order.
    std::optional<FixParamRecord> findFixRecord(int32_t gear, int32_t lens, int32_t range) const;
    std::optional<FixCurve> findCurve(int32_t key0, int32_t key1, int32_t key2) const;
    std::optional<RangeKeyedRecord> findRangeRecord(int32_t range) const;

    // The parameter cache file. Read: 1, -1 when the file cannot be opened, -2 when it is not a
    // whole cache file (wrong magic, truncated, impossible counts); a good file replaces the held
    // set as a fetch does, a bad one leaves it. Write: 1, -1 when no header, record or curve is
    // held (nothing written), -2 when the file cannot be written; the old file stays intact then.
    int readCacheFile(const std::string& path);
    int writeCacheFile(const std::string& path) const;

    void setTimeouts(const CommandSocket::Timeouts& timeouts) { m_socket.setTimeouts(timeouts); }
    // Replaces the held set as a fetch or a cache read does (tests and fuzzing, without a camera).
    void setFixParams(FixParamSet set);

private:
    // One exchange of the request with this key ("get_gps=1"); empty without an answer.
    std::vector<uint8_t> exchange(const std::string& key);
    bool echoes(const std::string& key, const std::string& replyKey, int32_t value);

    const std::string m_host;
    CommandSocket m_socket;
    std::mutex m_exchangeMutex; // one exchange at a time, with its decoding

    mutable std::mutex m_dataMutex;
    std::optional<FixParamSet> m_set;
    CameraGpsInfo m_gps;
};

} // namespace calorix::livestream
