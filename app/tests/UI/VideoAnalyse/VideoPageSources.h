/*
 * Finds a page's video source by its id and hands it out as its concrete class, so that a test can
 * call members and connect signals which the VideoSource base does not offer.
 */
#pragma once

// The page's sources by their factories' ids, as the classes the tests drive.

#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/RealTimeVideo.h"
#include "DeviceManage/RecordVideo.h"
#include "DeviceManage/VideoPlayer.h"
#include "UI/VideoAnalyse/VideoAnalysePage.h"

#include <QString>

namespace calorix::apptest {

inline RealTimeVideo* liveOf(const VideoAnalysePage& page)
{
    // The cast checks nothing at run time, so the id must belong to a source of this class.
    return static_cast<RealTimeVideo*>(page.source(QStringLiteral("live")));
}
inline VideoPlayer* playerOf(const VideoAnalysePage& page)
{
    return static_cast<VideoPlayer*>(page.source(QStringLiteral("infrared-video")));
}
inline RecordVideo* recordOf(const VideoAnalysePage& page)
{
    return static_cast<RecordVideo*>(page.source(QStringLiteral("raw-record")));
}
inline Mp4Video* mp4Of(const VideoAnalysePage& page)
{
    return static_cast<Mp4Video*>(page.source(QStringLiteral("mp4")));
}

} // namespace calorix::apptest
