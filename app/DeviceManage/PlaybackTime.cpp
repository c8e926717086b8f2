#include "DeviceManage/PlaybackTime.h"

#include <cmath>

namespace videoplayback {

namespace {

QTime fromMidnight(qint64 milliseconds)
{
    return QTime(0, 0).addMSecs(int(milliseconds % (24LL * 3600 * 1000)));
}

} // namespace

QTime playerPlayTime(qint64 durationUs, int position)
{
    const qint64 microseconds = qint64(float(durationUs) * (position / 1000.0));
    return fromMidnight(microseconds / 1000);
}

QTime playerTotalTime(qint64 durationUs)
{
    return fromMidnight(durationUs / 1000);
}

QTime playerPositionTime(qint64 positionUs)
{
    return fromMidnight((qMax<qint64>(positionUs, 0) + 500) / 1000);
}

QTime recordPlayTime(qint64 frame, double frameRate)
{
    if (!(frameRate > 0.0))
        return QTime(0, 0);
    // Whole seconds on a clock face of one day, which longer times go round as the clock does; an
    // int of them would overflow past 68 years.
    constexpr double kSecondsADay = 24.0 * 3600.0;
    return QTime(0, 0).addSecs(int(std::fmod(std::trunc(double(frame) / frameRate), kSecondsADay)));
}

} // namespace videoplayback
