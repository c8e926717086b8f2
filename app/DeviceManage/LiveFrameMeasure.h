#pragma once

#include "DeviceManage/BufferPacket.h"
#include "DeviceManage/FrameMeasure.h"

class LiveCameraLibrary;

// Measures a live raw frame (see measureFrame) with the camera stream library's temperatures of
// its latest frame, which it converts with the camera's own parameters.
FrameMeasurement measureLiveFrame(const BufferPacket& matrix, int width, int height,
                                  const QMap<qint64, AnalyseParam>& areas, QPoint mouse, LiveCameraLibrary& library);
