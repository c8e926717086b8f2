#pragma once

#include "OvLiveStream.h"

// The calls the live camera source makes into the camera stream library (OvLiveStream.h holds the
// contract of each: results, threads, callbacks). The program uses production(), which forwards
// to libOvLiveStream.so; tests put a scripted camera in its place. Implementations may be called
// from any thread. Exceptions are not part of the library's contract, but a caller guards every
// call as if one could come.
class LiveCameraLibrary {
public:
    // The callbacks of openY8AndY16Camera, in its argument order.
    struct StreamCallbacks {
        CameraStateCallback state = nullptr;
        YuvFrameCallback yuv = nullptr;
        RgbFrameCallback rgb = nullptr;
        AudioFrameCallback audio = nullptr;
        MeasureFrameCallback measure = nullptr;
        ParamCacheCallback paramCache = nullptr;
    };

    virtual ~LiveCameraLibrary() = default;

    // 1 once both stream paths started (progress then arrives as state codes); -1 when refused.
    virtual int openY8AndY16Camera(const char* address, const StreamCallbacks& callbacks) = 0;
    // 1; -1 when nothing is open.
    virtual int closeCamera() = 0;
    // Asks the open camera to restart its stream server; the library then ends its session itself.
    virtual bool reopenServer() = 0;
    // The camera's model text, valid until the next open; null without a camera.
    virtual const char* getCameraType() = 0;
    virtual bool getWhetherSupportNewProtocol() = 0;
    // 0 stop, 1 far, 2 near, 3 auto.
    virtual bool setFocusing(int action) = 0;
    // 0 scene compensation, 1 shutter compensation.
    virtual bool shutter(int mode) = 0;
    // Degrees Celsius of the latest raw frame; -1000.0 while none is known.
    virtual float getFramePointTemperature(int x, int y) = 0;
    virtual float getFrameTemperatureWithY16(short y16) = 0;
    // Recording to path + ".mp4" / ".irov", ended told with context when the recording ends by
    // itself; see scopeStartTold and scopeStop in OvLiveStream.h.
    virtual int scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                               RecordEndCallback ended, void* context) = 0;
    virtual int scopeStop() = 0;
    // The stop without its wait, the wait for the stopped recordings' files, and leaving every file
    // still unfinished as it is; see scopeStopQueued, scopeWaitFinished and scopeAbandon there.
    virtual int scopeStopQueued() = 0;
    virtual int scopeWaitFinished(int timeoutMs) = 0;
    virtual int scopeAbandon() = 0;
    // A snapshot of the next picture; see slap in OvLiveStream.h.
    virtual int slap(const char* jpgPath, ScreenshotCallback callback) = 0;

    // The library itself.
    static LiveCameraLibrary& production();
};
