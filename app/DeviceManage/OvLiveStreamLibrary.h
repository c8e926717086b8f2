/*
 * An adapter that puts the live camera functions behind the LiveCameraLibrary interface. It
 * declares no data members of its own, so creating or destroying an object neither opens nor
 * closes a camera; callers do that through the open and close calls.
 */
#pragma once

#include "DeviceManage/LiveCameraLibrary.h"

// LiveCameraLibrary over libOvLiveStream.so: each call forwards to the export of the same name.
class OvLiveStreamLibrary final : public LiveCameraLibrary {
public:
    int openY8AndY16Camera(const char* address, const StreamCallbacks& callbacks) override;
    int closeCamera() override;
    bool reopenServer() override;
    const char* getCameraType() override;
    bool getWhetherSupportNewProtocol() override;
    bool setFocusing(int action) override;
    bool shutter(int mode) override;
    float getFramePointTemperature(int x, int y) override;
    float getFrameTemperatureWithY16(short y16) override;
    int scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                       RecordEndCallback ended, void* context) override;
    int scopeStop() override;
    int scopeStopQueued() override;
    // The timeout is passed on as it is, with zero and negative values not treated specially here.
    int scopeWaitFinished(int timeoutMs) override;
    int scopeAbandon() override;
    int slap(const char* jpgPath, ScreenshotCallback callback) override;
};
