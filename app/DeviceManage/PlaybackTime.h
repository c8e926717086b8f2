#pragma once

#include <QTime>
#include <QtGlobal>

// The play times of the recorded-video sources, as the player bar shows them.
namespace videoplayback {

// The infrared video player's slider runs over thousandths of the video: the play time at position
// (0 .. 1000) of a video lasting durationUs microseconds, and the whole length.
QTime playerPlayTime(qint64 durationUs, int position);
QTime playerTotalTime(qint64 durationUs);
// The time of a picture at positionUs microseconds, to the nearest millisecond (a frame time of
// 999999.6 us is the second it stands for).
QTime playerPositionTime(qint64 positionUs);
// The record player's slider runs over frame indexes: whole seconds at frame rate.
QTime recordPlayTime(qint64 frame, double frameRate);

} // namespace videoplayback
