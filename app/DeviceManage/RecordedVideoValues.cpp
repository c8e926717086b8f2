/*
 * Formats a capture time and tests a file's suffix; neither checks its input, so a month of 13 is
 * printed as 13.
 */
#include "DeviceManage/RecordedVideoValues.h"

#include <QFileInfo>

QString captureTimeText(const int32_t (&dateTime)[6])
{
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", int(dateTime[0]), int(dateTime[1]), int(dateTime[2]),
                             int(dateTime[3]), int(dateTime[4]), int(dateTime[5]));
}

bool hasSuffix(const QString& path, const char* suffix)
{
    return QFileInfo(path).suffix().compare(QLatin1String(suffix), Qt::CaseInsensitive) == 0;
}
