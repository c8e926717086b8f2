/*
 * Talks to cameras of the older protocol over short TCP exchanges and keeps the last fix parameter
 * set and position for lookup. A request goes through the private exchange, the answer is located
 * and decoded by the legacy functions, and the result is stored under m_dataMutex. m_exchangeMutex
 * lets one exchange run at a time; where both are needed it is taken first, and this order must be
 * kept to avoid a deadlock. Lookups take just m_dataMutex, so they do not wait for the network.
 */
#include "calorix/livestream/LegacyCommandClient.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/TcpConnection.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace calorix::livestream {

namespace {

constexpr uint16_t kCommandPort = 23021;
// The answer is read while it stays below this size; a longer one is cut here.
constexpr size_t kMaxAnswerBytes = 2000000 - 1;
// Position answers decode into at most this many bytes.
constexpr size_t kMaxGpsBytes = 10000;

// The host ends up in a header line, which is why exchange checks the address before it sends this
// text.
std::string requestText(const std::string& key, const std::string& host)
{
    return "GET ?" + key + " HTTP/1.1\r\nAccept: */*\r\nUser-Agent: ovSync\r\nHost: " + host +
           "\r\nConnection: Close\r\nCache-Control: no-cache\r\n\r\n";
}

std::string rangeKeyedModel()
{
    return catalogue::models(ModelList::LiveRangeKeyed)[0];
}

} // namespace

std::vector<uint8_t> CommandSocket::exchange(const std::string& host, const std::string& request) const
{
    TcpExchangeOptions options;
    options.connectTimeoutMs = m_timeouts.connectMs;
    options.sendTimeoutMs = m_timeouts.sendMs;
    options.receiveTimeoutMs = m_timeouts.receiveMs;
    options.maxReplyBytes = kMaxAnswerBytes;
    options.halfCloseAfterSend = true;
    TcpExchangeResult result = tcpExchange(host, kCommandPort, request, options);
    // A reply that hit the size limit is still handed on, cut short. Any other failure becomes an
    // empty vector, in which findReplyKey finds nothing.
    if (result.status == TcpStatus::Ok || result.status == TcpStatus::ReplyTooLarge)
        return std::move(result.reply);
    return {};
}

LegacyCommandClient::LegacyCommandClient(std::string host) : m_host(std::move(host)) {}

// Callers hold m_exchangeMutex already. Locking it here as well would deadlock, since std::mutex
// is not recursive.
std::vector<uint8_t> LegacyCommandClient::exchange(const std::string& key)
{
    // The host goes into the request text: only a dotted IPv4 address is ever sent.
    if (!isIpv4DottedAddress(m_host))
        return {};
    return m_socket.exchange(m_host, requestText(key, m_host));
}

int LegacyCommandClient::queryEmissMode()
{
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    // A failed exchange and a camera that answers differently both give 0; the caller cannot tell
    // them apart.
    return legacy::findReplyKey(exchange("get_device=1"), "OK&emissMode=1&get_device=") ? 1 : 0;
}

bool LegacyCommandClient::fetchParamsKey(int32_t& key)
{
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    const std::vector<uint8_t> reply = exchange("get_fix_params_efficacy=1");
    const std::optional<size_t> value = legacy::findReplyKey(reply, "OK&get_fix_params_efficacy=");
    if (!value)
        return false;
    // The key is written even when it is 0, though 0 is then reported as failure. Text without
    // digits also decodes to 0.
    key = legacy::decimalValueAt(reply, *value);
    return key != 0;
}

bool LegacyCommandClient::fetchFixParams()
{
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    const std::vector<uint8_t> reply = exchange("get_fix_params=1");
    const std::optional<size_t> value = legacy::findReplyKey(reply, "OK&get_fix_params=");
    if (!value)
        return false;
    const std::vector<uint8_t> data =
        legacy::decodeBase64Variant(reply.data() + *value, reply.size() - *value, catalogue::legacyBase64Alphabet());
    debugPrintf("decode length :%zu", data.size());
    // The model name decides which record layout is expected. The set may be incomplete when the
    // data ends early; nullopt comes back just for an unreadable header.
    std::optional<FixParamSet> set = legacy::decodeFixParamSet(data.data(), data.size(), rangeKeyedModel());
    if (!set)
        return false;
    // Takes m_dataMutex inside setFixParams, while m_exchangeMutex is still held.
    setFixParams(std::move(*set));
    return true;
}

void LegacyCommandClient::fetchGps()
{
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    const std::vector<uint8_t> reply = exchange("get_gps=1");
    const std::optional<size_t> value = legacy::findReplyKey(reply, "OK&get_gps=");
    if (!value)
        return;
    // Limits the text before decoding: 10000 / 3 * 4 is 13332 characters, which decode to 9999
    // bytes.
    const size_t textLength = std::min(reply.size() - *value, kMaxGpsBytes / 3 * 4);
    const std::vector<uint8_t> data =
        legacy::decodeBase64Variant(reply.data() + *value, textLength, catalogue::legacyBase64Alphabet());
    // A short answer is no position.
    if (data.size() < sizeof(CameraGpsInfo))
        return;
    std::lock_guard<std::mutex> dataLock(m_dataMutex);
    // The decoded bytes are taken over as the struct's memory, so the layout of CameraGpsInfo is
    // the wire layout. Bytes beyond it are ignored.
    std::memcpy(&m_gps, data.data(), sizeof m_gps);
}

// Success means the camera repeated the value it was sent. Needs m_exchangeMutex held, as exchange
// does.
bool LegacyCommandClient::echoes(const std::string& key, const std::string& replyKey, int32_t value)
{
    const std::vector<uint8_t> reply = exchange(key + "=" + std::to_string(value));
    const std::optional<size_t> position = legacy::findReplyKey(reply, replyKey);
    return position && legacy::decimalValueAt(reply, *position) == value;
}

bool LegacyCommandClient::setColorPalette(int32_t index)
{
    // An index outside 0 to 5 is refused without contacting the camera, unlike setFocus and
    // setShutter, which replace a bad value.
    if (index < 0 || index > 5)
        return false;
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    return echoes("set_color_palette", "OK&set_color_palette=", index);
}

bool LegacyCommandClient::setFocus(int32_t action)
{
    // Out of range actions are sent as 0. Any non-empty answer counts as success, as its content
    // is not examined.
    const int32_t sent = action < 0 || action > 3 ? 0 : action;
    const std::string key = "set_focus=" + std::to_string(sent);
    debugOutput(requestText(key, m_host));
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    return !exchange(key).empty();
}

bool LegacyCommandClient::setShutter(int32_t mode)
{
    // Any mode other than 0 or 1 is sent as 1, and the echo is compared with the value sent, not
    // with the argument.
    const int32_t sent = mode < 0 || mode > 1 ? 1 : mode;
    debugOutput(requestText("set_shutter=" + std::to_string(sent), m_host));
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    return echoes("set_shutter", "OK&set_shutter=", sent);
}

bool LegacyCommandClient::requestRtspReconnect()
{
    const std::string key = "set_reconnect_rtsp=0";
    debugOutput(requestText(key, m_host));
    std::lock_guard<std::mutex> lock(m_exchangeMutex);
    return !exchange(key).empty();
}

// Swaps in the whole set under the lock, so a lookup sees either the old set or the new one. Both
// the camera fetch and the cache file end here.
void LegacyCommandClient::setFixParams(FixParamSet set)
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_set = std::move(set);
}

std::optional<FixParamHeader> LegacyCommandClient::fixHeader() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (!m_set)
        return std::nullopt;
    return m_set->header;
}

CameraGpsInfo LegacyCommandClient::gpsRecord() const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    return m_gps;
}

// Returns a copy of the first match, which stays valid when another thread replaces the set. No
// set and no match both give nullopt.
std::optional<FixParamRecord> LegacyCommandClient::findFixRecord(int32_t gear, int32_t lens, int32_t range) const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_set) {
        for (const FixParamRecord& record : m_set->records) {
            if (record.gear == gear && record.lens == lens && record.range == range)
                return record;
        }
    }
    return std::nullopt;
}

std::optional<FixCurve> LegacyCommandClient::findCurve(int32_t key0, int32_t key1, int32_t key2) const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_set) {
        for (const FixCurve& curve : m_set->curves) {
            if (curve.key0 == key0 && curve.key1 == key1 && curve.key2 == key2)
                return curve;
        }
    }
    return std::nullopt;
}

// Searches the records that decodeFixParamSet fills for the range keyed model; a set read from a
// cache file has none.
std::optional<RangeKeyedRecord> LegacyCommandClient::findRangeRecord(int32_t range) const
{
    std::lock_guard<std::mutex> lock(m_dataMutex);
    if (m_set) {
        for (const RangeKeyedRecord& record : m_set->rangeRecords) {
            if (record.range == range)
                return record;
        }
    }
    return std::nullopt;
}

// Gives -1 when the file cannot be opened and -2 when it cannot be read or decoded. In both cases
// the current set stays.
int LegacyCommandClient::readCacheFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return -1;
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    FixParamSet set;
    if (file.bad() || !legacy::decodeCacheFile(bytes.data(), bytes.size(), set))
        return -2;
    setFixParams(std::move(set));
    return 1;
}

int LegacyCommandClient::writeCacheFile(const std::string& path) const
{
    std::vector<uint8_t> bytes;
    {
        // The lock covers the encoding alone, so lookups are not held up by the disk write that
        // follows.
        std::lock_guard<std::mutex> lock(m_dataMutex);
        // Also turns away range keyed sets, whose records vector is empty because their data sits
        // in rangeRecords, which the cache format does not hold.
        if (!m_set || m_set->records.empty() || m_set->curves.empty())
            return -1;
        bytes = legacy::encodeCacheFile(*m_set);
    }
    // Replaced whole or not at all: a failed write leaves the old file for the next start.
    return AtomicFileWriter().write(path, bytes.data(), bytes.size()) == AtomicWriteResult::Written ? 1 : -2;
}

} // namespace calorix::livestream
