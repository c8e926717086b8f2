/*
 * Forwards the live camera calls to global functions and returns their results unchecked. Neither
 * the camera nor a running recording is represented by a handle here, so the calls act on whatever
 * the library itself has open.
 */
#include "DeviceManage/OvLiveStreamLibrary.h"

int OvLiveStreamLibrary::openY8AndY16Camera(const char* address, const StreamCallbacks& callbacks)
{
    // The struct is taken apart into separate arguments in the order the export expects; a
    // callback added to StreamCallbacks reaches the library only if it is passed here too.
    return ::openY8AndY16Camera(address, callbacks.state, callbacks.yuv, callbacks.rgb, callbacks.audio,
                                callbacks.measure, callbacks.paramCache);
}

int OvLiveStreamLibrary::closeCamera()
{
    // Without :: this would call the member itself again, as the two names are the same.
    return ::closeCamera();
}

bool OvLiveStreamLibrary::reopenServer()
{
    return ::ReopenServer();
}

const char* OvLiveStreamLibrary::getCameraType()
{
    // The text is not copied; the caller gets the export's own pointer.
    return ::GetCameraType();
}

bool OvLiveStreamLibrary::getWhetherSupportNewProtocol()
{
    return ::GetWhetherSupportNewProtocol();
}

bool OvLiveStreamLibrary::setFocusing(int action)
{
    return ::SetFocusing(action);
}

bool OvLiveStreamLibrary::shutter(int mode)
{
    return ::Shutter(mode);
}

float OvLiveStreamLibrary::getFramePointTemperature(int x, int y)
{
    return ::getFramePointTemperature(x, y);
}

float OvLiveStreamLibrary::getFrameTemperatureWithY16(short y16)
{
    return ::getFrameTemperatureWithY16(y16);
}

int OvLiveStreamLibrary::scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                                        RecordEndCallback ended, void* context)
{
    return ::scopeStartTold(pathWithoutExtension, callback, type, ended, context);
}

int OvLiveStreamLibrary::scopeStop()
{
    return ::scopeStop();
}

int OvLiveStreamLibrary::scopeStopQueued()
{
    return ::scopeStopQueued();
}

int OvLiveStreamLibrary::scopeWaitFinished(int timeoutMs)
{
    return ::scopeWaitFinished(timeoutMs);
}

int OvLiveStreamLibrary::scopeAbandon()
{
    return ::scopeAbandon();
}

int OvLiveStreamLibrary::slap(const char* jpgPath, ScreenshotCallback callback)
{
    return ::slap(jpgPath, callback);
}
