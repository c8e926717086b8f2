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

// Whether the file is a radiometric video by its suffix "irov" (any case): page mode 2, else 3.
bool isRadiometricVideo(const QString& path);

// What a recording writes, by the file type chosen in the save dialog.
struct RecordTarget {
    // 1 MP4, 2 raw record, 3 both.
    int type = 0;
    // The path without the extension the live source appends.
    QString basePath;
};
// typeLabel: the translated "record file" caption the three types start with. The MP4 type removes
// a ".mp4" at the end, the other two an ".irov" (any case); only the end of the path is touched.
RecordTarget recordTarget(const QString& chosenFilter, const QString& typeLabel, const QString& path);
// The save dialog's types: raw record, MP4, both, in this order.
QString recordFilters(const QString& typeLabel);

} // namespace videoplayback
