#pragma once

#include "DeviceManage/LiveCameraLibrary.h"

#include <QByteArray>
#include <QString>

// The functions the live camera source hands to the camera stream library. They run on the
// library's threads, touch nothing but RealTimeFrame, catch every exception and return their
// fixed values.

// Emits RealTimeFrame::sglRealTimeVideoState(code); 0.
int realTimeStateCallback(int code);
// The planar pictures and the sound are not used: -1 when given a record, else 0.
int realTimeUnusedFrameCallback(const LiveVideoStreamYUVCallBack* picture);
int realTimeUnusedAudioCallback(const LiveAudioStreamCallBack* sound);
// Packed blue-green-red rows (3 x width bytes each) become a deep-copied RGB picture, emitted as
// RealTimeFrame::sglRealTimeVideoFrame; a missing record, null pixels or an empty size is ignored.
// 0.
int realTimeRgbFrameCallback(const LiveVideoStreamRGBCallBack* picture);
// Stores and emits the record's measurement parameters, emits its size text with the camera's
// measuring range, and emits a copy of the raw values: 0 then, -1 when their count is not
// width x height (nothing of them is emitted); 0 at once for a missing record.
int realTimeMeasureCallback(const MeasureStreamCallBack* record);
// Supplies no cache file: the path stays as the library handed it, so the library neither reads
// nor writes its parameter cache.
void realTimeParamCacheCallback(int stage, int key, const char** path);
// The screenshot sequence: code 2 fills in the EXIF record and the analysis objects (allocated
// here), 4 reports the completed file and releases them, -2 releases them and reports the failure
// when anything was handed over; other codes do nothing. 0.
int realTimeScreenshotCallback(int code, const char* jpgPath, void** analysers, int* count, void** header);
// Recordings carry no analysis objects: leaves the array null and the count 0; 0.
int realTimeRecordAnalysersCallback(int code, void** analysers, int* count);
// A recording ended by itself: emits RealTimeFrame::sglRecordingEnded with cause and the recording's
// number, which the source handed over as context (recordingContext).
void realTimeRecordEndCallback(int cause, void* context);
void* recordingContext(quint64 recording);

// The six stream callbacks above in openY8AndY16Camera's order: state, planar picture (unused),
// RGB picture, sound (unused), measurement record, parameter cache.
LiveCameraLibrary::StreamCallbacks realTimeStreamCallbacks();

// Text for the library's 8-bit paths and names (UTF-8 here) and back.
QByteArray toLibraryText(const QString& text);
QString fromLibraryText(const char* text);
