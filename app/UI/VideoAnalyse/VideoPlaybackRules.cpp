/*
 * Converts a speed choice, a byte count and frame sizes into player values, keeping no state.
 */
#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include "UI/Common/DisplayHelpers.h"

namespace videoplayback {

float speedRate(int speedIndex)
{
    switch (speedIndex) {
    case 1:
        return 1.2f;
    case 2:
        return 1.5f;
    case 3:
        return 2.0f;
    default:
        return 1.0f;
    }
}

QString fileSizeText(qint64 bytes)
{
    // The integer division drops any partial KiB: 2047 bytes count as 1 KiB and give "0.0MB".
    const double megabytes = double(bytes / 1024) / 1024.0;
    return QStringLiteral("%1MB").arg(megabytes, 0, 'f', 1);
}

float frameZoom(const QSize& frame, const QSize& canvas)
{
    return getDisplayZoom(frame, canvas);
}

} // namespace videoplayback
