#pragma once

#include "calorix/common/LocalTime.h"

#include <QString>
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
// folder + "/IRI_yyyyMMdd_hhmmss.jpg", with "_2", "_3" ... before ".jpg" when that file exists.
QString automaticPicturePath(const QString& folder, const calorix::LocalDateTime& time);
// path when no file has it, else the first free of "_2", "_3" ... before its suffix.
QString freePicturePath(const QString& path);
// path with ".jpg" appended unless it ends with it (any case).
QString withJpegSuffix(const QString& path);

// Whether the clock moved from previous to current across start (previous < start <= current);
// an invalid previous counts as just before current.
bool hasCrossed(const QTime& previous, const QTime& current, const QTime& start);

// The offset of the first marker below 0xFFE0 after the start-of-image marker and the APPn and
// comment segments: 0 when the data does not start with that marker, ends before such a marker, or
// a segment length is below 2 or runs past the end.
int getJpegHeaderLength(const char* data, qint64 size);

// The camera's radiometric JPEG at path, already repainted in place with what the view shows, gets
// back the camera's header (cameraBytes, the file as the camera wrote it) in front of the repainted
// picture. Nothing happens when either header is refused (0) or the picture after it is too short,
// or when the file already carries that header; a change is written through a temporary file and
// one rename. False only when a needed write failed.
bool restoreCameraHeader(const QString& path, const QByteArray& cameraBytes);

} // namespace videocapture
