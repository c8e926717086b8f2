// The camera's HTTP replies: arbitrary bytes are read as a whole HTTP response (Poco's parser with
// our limits, through a socket pair) and its body, and the bytes themselves as a body, go through
// every reply handler. Any input is a reply, a refusal or no reply, never a crash.

#include "calorix/common/HttpExchange.h"
#include "calorix/livestream/CameraReplies.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using namespace calorix;
using namespace calorix::livestream;

namespace {

void judgeEveryWay(const std::string& body)
{
    std::string name;
    const int deviceInfo = replies::parseDeviceInfo(body, name);
    if (deviceInfo < -2 || deviceInfo > 1 || (deviceInfo == -2) != body.empty())
        std::abort();
    const int command = replies::judgeCommand(body);
    replies::BaseMeasureReply base;
    const int baseMeasure = replies::parseBaseMeasureParam(body, base);
    for (const MeasureCurve& curve : base.curves) {
        if (curve.curve_data.size() != MeasureCurve::kDataBytes || curve.values().size() > MeasureCurve::kDataBytes / 2)
            std::abort();
    }
    std::vector<RtspService> services;
    replies::parseRtspConfigInfo(body, services);
    CameraGpsInfo gps;
    replies::parseGpsInfo(body, gps);
    PaletteSettings palette;
    replies::parsePaletteId(body, palette);
    int32_t first = 0;
    int32_t second = 0;
    replies::parseIntegers(body, {{"emission", &first}, {"index", &second}});
    // Every handler's success needs the success envelope.
    if ((deviceInfo == 1 || baseMeasure == 1) && command != 1)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    judgeEveryWay(bytes);

    int ends[2];
    if (size > 60000 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return 0;
    // The whole input fits the socket's buffer, so writing it before reading cannot block.
    const ssize_t written = ::send(ends[0], data, size, MSG_NOSIGNAL);
    ::close(ends[0]);
    if (written != static_cast<ssize_t>(size)) {
        ::close(ends[1]);
        return 0;
    }
    HttpExchangeLimits limits;
    limits.ioTimeoutMs = 200;
    limits.totalTimeoutMs = 1000;
    limits.maxReplyBytes = 32768;
    const HttpExchangeReply reply = httpReadResponse(ends[1], limits);
    if (reply.status == HttpExchangeStatus::Replied)
        judgeEveryWay(reply.body);
    else if (!reply.body.empty())
        std::abort();
    return 0;
}
