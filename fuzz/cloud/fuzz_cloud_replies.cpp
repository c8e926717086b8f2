// The account service's answers: arbitrary bytes go through every reader (login, the other calls,
// both gallery pages). Any input is a result code, never a crash, and the readers agree.

#include "ReplyReader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<int>(size));

    std::string token = "unchanged";
    const int login = orveloss::readLoginReply(body, token);
    const int status = orveloss::readStatusReply(body);
    if (login != 0 && login != -1 && login != -2)
        std::abort();
    if ((login == 0) != (status == 0) || (login == -1 && token != "unchanged"))
        std::abort();

    QVector<DEVICE_INFO> devices(1);
    const int devicePage = orveloss::readDevicePage(body, devices);
    if ((devicePage == 0) != (devices.size() > 1) || (devicePage == 0 && status != 0))
        std::abort();
    QVector<ANALYSE_INFO> files;
    const int analysePage = orveloss::readAnalysePage(body, files);
    if (analysePage != devicePage || (analysePage == 0 && files.size() + 1 != devices.size()))
        std::abort();
    return 0;
}
