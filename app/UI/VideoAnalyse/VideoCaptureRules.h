#pragma once

#include "calorix/common/LocalTime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QtGlobal>

// The video page's automatic capture settings with their progress, and the rules of its picture
// names and of the live screenshot's splice, apart from the widgets.

struct CaptureTaskInfo {
    // 0 interval capture, 1 fixed-frame capture.
    int screenshotType = 0;
    // Pictures interval capture has written since the settings were copied.
    int capturedCount = 0;
    QString screenshotPath;
    int imageCount = 0;
    // Seconds between interval pictures.
    int spaceTime = 0;
    // Fixed-frame capture on the reference clock; invalid until copied.
    QTime startTime;
    QTime stopTime;
    // Seconds between fixed-frame pictures.
    int timeSpace = 0;
    // Fixed-frame capture starts once per run, when the clock crosses startTime.
    bool hasFrameCaptureStarted = false;
    QTime lastWatchTime;
};

namespace videocapture {

// "IRI_yyyyMMdd_hhmmss" of the local time.
QString pictureBaseName(const calorix::LocalDateTime& time);
// folder + "/IRI_yyyyMMdd_hhmmss.jpg"; where a file has that name, a free one of
// freePictureCandidates is taken instead.
QString automaticPicturePath(const QString& folder, const calorix::LocalDateTime& time);
// path with ".jpg" appended unless it ends with it (any case).
QString withJpegSuffix(const QString& path);
// The text after the last "." of path's last part (empty without one): read from the text alone, so
// the window never asks a user's disk for it. Its folder: folderOf (UI/Common/DisplayHelpers.h).
QString suffixOf(const QString& path);
// The names an automatic picture may take, in order: path, then "_2", "_3" ... up to "_count"
// before its suffix. The first free one is chosen in the room (userfiles::firstFreePath).
QStringList freePictureCandidates(const QString& path, int count);

// Whether the clock moved from previous to current across start (previous < start <= current);
// an invalid previous counts as just before current.
bool hasCrossed(const QTime& previous, const QTime& current, const QTime& start);

// The offset of the first marker below 0xFFE0 after the start-of-image marker and the APPn and
// comment segments: 0 when the data does not start with that marker, ends before such a marker, or
// a segment length is below 2 or runs past the end.
int getJpegHeaderLength(const char* data, qint64 size);

// The camera's radiometric JPEG (cameraBytes, as the camera wrote it) repainted with what the view
// shows (repainted), given back the camera's header in front of the repainted picture. repainted
// as it is when either header is refused (0) or the picture after it is too short, or when it
// already carries that header.
QByteArray withCameraHeader(const QByteArray& repainted, const QByteArray& cameraBytes);

} // namespace videocapture
