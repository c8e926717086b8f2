// Applies both reply rules of the camera's HTTP interface to arbitrary bytes: any reply body is
// either accepted with a short, printable device type or refused, never a crash.

#include "Common/Camera/CameraRequest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    QString deviceType = QStringLiteral("unchanged");
    const int deviceInfo = camerarequest::parseDeviceInfoReply(body, &deviceType);
    if (deviceInfo == 0) {
        if (deviceType.size() > camerarequest::kMaxDeviceTypeLength)
            std::abort();
    } else if (deviceInfo != -1 || deviceType != QLatin1String("unchanged")) {
        std::abort();
    }
    const int taskList = camerarequest::parseTaskListReply(body);
    if (taskList != 0 && taskList != -1)
        std::abort();
    // Whatever satisfies the device-information rules satisfies the task-list rules.
    if (deviceInfo == 0 && taskList != 0)
        std::abort();
    return 0;
}
