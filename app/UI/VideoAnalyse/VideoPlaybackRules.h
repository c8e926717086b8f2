#pragma once

#include "DeviceManage/PlaybackTime.h"

#include <QSize>
#include <QString>
#include <QTime>
#include <QtGlobal>

// The video page's arithmetic of playback and recording, apart from the widgets (the play times are
// the sources' own).
namespace videoplayback {

// The rate of a speed choice of the player bar: 1 -> 1.2, 2 -> 1.5, 3 -> 2.0, any other -> 1.0.
float speedRate(int speedIndex);

// "%1MB" with the size in whole KiB divided by 1024, one decimal: 1572864 -> "1.5MB".
QString fileSizeText(qint64 bytes);

// The canvas zoom a new frame size starts at: the pages' one rule, getDisplayZoom (a frame that fits
// twice over is doubled, a larger one shrinks as the picture page shrinks a picture).
float frameZoom(const QSize& frame, const QSize& canvas);

} // namespace videoplayback
