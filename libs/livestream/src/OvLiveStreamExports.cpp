// The interface of libOvLiveStream.so: each export forwards to the library's session
// (DeviceManager.h); without a session every call gets its no-device answer.

#include "OvLiveStream.h"

#include "DeviceManager.h"

using calorix::livestream::deviceManager;
using calorix::livestream::librarySession;

namespace {

// The markers that stand for the camera's own parameters.
constexpr float kOwnEmissivity = -1.0f;
constexpr float kOwnDistance = -1.0f;
constexpr int kOwnHumidity = -1;
// Its value is apart from the other three because -1 could be a real reflected temperature, while
// emissivity, distance and humidity have no negative values to collide with.
constexpr float kOwnReflectedTemperature = -1000.0f;

// Runs call on the library's session, or answers noSession without running it. Result is deduced
// from noSession, so that argument also fixes the type the call's answer is converted to: -1 makes
// it int, -1000.0f makes it float.
template <typename Result, typename Call> Result forward(Result noSession, Call&& call)
{
    // Looked up afresh on every call and read once, so the null test and the call use the same
    // pointer.
    deviceManager* session = librarySession();
    return session != nullptr ? call(*session) : noSession;
}

} // namespace

extern "C" {

// The callbacks are handed to the session unchanged. Some may be null: OrvelSDK::openCamera passes
// none for yuv, audio and paramCache.
OV_LIVE_STREAM_EXPORT int openY8AndY16Camera(const char* ip, CameraStateCallback state, YuvFrameCallback yuv,
                                             RgbFrameCallback rgb, AudioFrameCallback audio,
                                             MeasureFrameCallback measure, ParamCacheCallback paramCache)
{
    return forward(-1, [&](deviceManager& s) { return s.openDual(ip, state, yuv, rgb, audio, measure, paramCache); });
}

// Takes no measure or parameter callback, so a caller who needs temperature frames has to open
// through openY8AndY16Camera or openY16Camera.
OV_LIVE_STREAM_EXPORT int openY8Camera(const char* ip, CameraStateCallback state, YuvFrameCallback yuv,
                                       RgbFrameCallback rgb, AudioFrameCallback audio)
{
    return forward(-1, [&](deviceManager& s) { return s.openVisualOnly(ip, state, yuv, rgb, audio); });
}

OV_LIVE_STREAM_EXPORT int openY16Camera(const char* ip, CameraStateCallback state, MeasureFrameCallback measure,
                                        ParamCacheCallback paramCache)
{
    return forward(-1, [&](deviceManager& s) { return s.openRawOnly(ip, state, measure, paramCache); });
}

// Takes a full stream address where the other openers take an ip, and a ParamBlockCallback, which
// is a different type from the ParamCacheCallback of the others.
OV_LIVE_STREAM_EXPORT int openY8CameraWithRTSPAddress(const char* rtspUrl, CameraStateCallback state,
                                                      YuvFrameCallback yuv, RgbFrameCallback rgb,
                                                      AudioFrameCallback audio, ParamBlockCallback paramBlock)
{
    return forward(-1, [&](deviceManager& s) { return s.openVisualAt(rtspUrl, state, yuv, rgb, audio, paramBlock); });
}

OV_LIVE_STREAM_EXPORT int closeCamera(void)
{
    return forward(-1, [](deviceManager& s) { return s.close(); });
}

// Result is spelled out because a bare nullptr would deduce std::nullptr_t, to which the session's
// string pointer cannot be converted.
OV_LIVE_STREAM_EXPORT const char* GetCameraType(void)
{
    return forward<const char*>(nullptr, [](deviceManager& s) { return s.cameraType(); });
}

// False also stands for a missing session, so a caller cannot tell that case from a camera without
// the support.
OV_LIVE_STREAM_EXPORT bool GetWhetherSupportNewProtocol(void)
{
    return forward(false, [](deviceManager& s) { return s.supportsNewProtocol(); });
}

OV_LIVE_STREAM_EXPORT bool ReopenServer(void)
{
    return forward(false, [](deviceManager& s) { return s.reopenServer(); });
}

OV_LIVE_STREAM_EXPORT bool SetColorPallete(int paletteIndex)
{
    return forward(false, [&](deviceManager& s) { return s.setPalette(paletteIndex); });
}

OV_LIVE_STREAM_EXPORT bool SetFocusing(int action)
{
    return forward(false, [&](deviceManager& s) { return s.setFocus(action); });
}

OV_LIVE_STREAM_EXPORT bool Shutter(int mode)
{
    return forward(false, [&](deviceManager& s) { return s.setShutter(mode); });
}

// Without a session out is not written, so read it only after checking the result.
OV_LIVE_STREAM_EXPORT int GetGPS(CameraGpsInfo* out)
{
    return forward(-1, [&](deviceManager& s) { return s.gps(out); });
}

// Passes the four markers, so the frame is computed with the camera's own parameters.
OV_LIVE_STREAM_EXPORT int getFrameTemperature(float* out)
{
    return forward(-1, [&](deviceManager& s) {
        return s.frameTemperature(out, kOwnEmissivity, kOwnDistance, kOwnHumidity, kOwnReflectedTemperature);
    });
}

// The markers work here too: -1, -1, -1 and -1000 make exactly the call that getFrameTemperature
// makes, and a single marker can be mixed with given values.
OV_LIVE_STREAM_EXPORT int getAdvancedFrameTemperature(float* out, float emissivity, float distance, int humidity,
                                                      float reflectedTemp)
{
    return forward(
        -1, [&](deviceManager& s) { return s.frameTemperature(out, emissivity, distance, humidity, reflectedTemp); });
}

// A missing session is answered with -1000, not the -1 of the int exports, because -1 could be a
// measured temperature. It equals kOwnReflectedTemperature in value only; here it is an answer,
// not a parameter.
OV_LIVE_STREAM_EXPORT float getFramePointTemperature(int x, int y)
{
    return forward(-1000.0f, [&](deviceManager& s) {
        return s.pointTemperature(x, y, kOwnEmissivity, kOwnDistance, kOwnHumidity, kOwnReflectedTemperature);
    });
}

OV_LIVE_STREAM_EXPORT float getAdvancedFramePointTemperature(int x, int y, float emissivity, float distance,
                                                             int humidity, float reflectedTemp)
{
    return forward(-1000.0f, [&](deviceManager& s) {
        return s.pointTemperature(x, y, emissivity, distance, humidity, reflectedTemp);
    });
}

// The raw value arrives in a signed short, so a caller holding the unsigned 16-bit value 40000
// passes it as -25536.
OV_LIVE_STREAM_EXPORT float getFrameTemperatureWithY16(short y16)
{
    return forward(-1000.0f, [&](deviceManager& s) {
        return s.rawTemperature(y16, kOwnEmissivity, kOwnDistance, kOwnHumidity, kOwnReflectedTemperature);
    });
}

OV_LIVE_STREAM_EXPORT float getAdvancedFrameTemperatureWithY16(short y16, float emissivity, float distance,
                                                               int humidity, float reflectedTemp)
{
    return forward(-1000.0f, [&](deviceManager& s) {
        return s.rawTemperature(y16, emissivity, distance, humidity, reflectedTemp);
    });
}

OV_LIVE_STREAM_EXPORT int getCurrentLocalParam(CameraLocalParam* out)
{
    return forward(-1, [&](deviceManager& s) { return s.localParam(out); });
}

// The struct is taken by value, so the caller's own copy need not outlive the call.
OV_LIVE_STREAM_EXPORT int setCurrentLocalParam(CameraLocalParam param)
{
    return forward(-1, [&](deviceManager& s) { return s.setLocalParam(param); });
}

OV_LIVE_STREAM_EXPORT int setLocalParamEnabled(int enabled)
{
    return forward(-1, [&](deviceManager& s) { return s.setLocalParamEnabled(enabled); });
}

// Does not use forward, which needs a value to return. Without a session the tables are dropped
// silently and not kept for a later one, so the caller has to set them again.
OV_LIVE_STREAM_EXPORT void setCustomPalette(const uint8_t* yTable, const uint8_t* uTable, const uint8_t* vTable,
                                            int length)
{
    if (deviceManager* session = librarySession())
        session->setCustomPalette(yTable, uTable, vTable, length);
}

OV_LIVE_STREAM_EXPORT int slap(const char* jpgPath, ScreenshotCallback callback)
{
    return forward(-1, [&](deviceManager& s) { return s.slap(jpgPath, callback); });
}

// Uses the same session method as scopeStartTold, but without an end callback and its context.
OV_LIVE_STREAM_EXPORT int scopeStart(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type)
{
    return forward(-1, [&](deviceManager& s) { return s.scopeStart(pathWithoutExtension, callback, type); });
}

OV_LIVE_STREAM_EXPORT int scopeStop(void)
{
    return forward(-1, [](deviceManager& s) { return s.scopeStop(); });
}

OV_LIVE_STREAM_EXPORT int scopeStopQueued(void)
{
    return forward(-1, [](deviceManager& s) { return s.scopeStopQueued(); });
}

// Without a session it returns -1 at once and does not wait out timeoutMs.
OV_LIVE_STREAM_EXPORT int scopeWaitFinished(int timeoutMs)
{
    return forward(-1, [&](deviceManager& s) { return s.scopeWaitFinished(timeoutMs); });
}

// The only int export in this extern "C" block that answers 0 without a session: with nothing to
// abandon, the call does not count as failed.
OV_LIVE_STREAM_EXPORT int scopeAbandon(void)
{
    return forward(0, [](deviceManager& s) { return s.scopeAbandon(); });
}

// Without a session nothing starts and ended is not called, so on that -1 the caller still has to
// dispose of whatever context points to.
OV_LIVE_STREAM_EXPORT int scopeStartTold(const char* pathWithoutExtension, RecordAnalysersCallback callback, int type,
                                         RecordEndCallback ended, void* context)
{
    return forward(
        -1, [&](deviceManager& s) { return s.scopeStart(pathWithoutExtension, callback, type, ended, context); });
}

OV_LIVE_STREAM_EXPORT int scopeSetQueueLimit(int64_t bytes)
{
    return forward(-1, [&](deviceManager& s) { return s.scopeSetQueueLimit(bytes); });
}

} // extern "C"

namespace OrvelSDK {

// The functions of this namespace have C++ linkage, which lets them share names with the C exports
// and overload each other. They go through those exports and so inherit their no-session answers.
OV_LIVE_STREAM_EXPORT int openCamera(const char* ip, int (*state)(int), int (*rgb)(const LiveVideoStreamRGBCallBack*),
                                     int (*measure)(const MeasureStreamCallBack*))
{
    return ::openY8AndY16Camera(ip, state, nullptr, rgb, nullptr, measure, nullptr);
}

// The leading :: is required: an unqualified closeCamera would find this function first and
// recurse without end.
OV_LIVE_STREAM_EXPORT int closeCamera()
{
    return ::closeCamera();
}

// With no callback passed, the return value is all the caller gets from this call.
OV_LIVE_STREAM_EXPORT int captureImage(const char* jpgPath)
{
    return ::slap(jpgPath, nullptr);
}

// The recording type is fixed at 1; other types need the C export scopeStart.
OV_LIVE_STREAM_EXPORT int startRecordVideo(const char* pathWithoutExtension)
{
    return ::scopeStart(pathWithoutExtension, nullptr, 1);
}

OV_LIVE_STREAM_EXPORT int stopRecordVideo()
{
    return ::scopeStop();
}

OV_LIVE_STREAM_EXPORT const char* getCameraType()
{
    return ::GetCameraType();
}

// As in closeCamera, the :: keeps this from calling itself.
OV_LIVE_STREAM_EXPORT bool GetWhetherSupportNewProtocol()
{
    return ::GetWhetherSupportNewProtocol();
}

OV_LIVE_STREAM_EXPORT int getImageTemperature(float* out)
{
    return ::getFrameTemperature(out);
}

// Chosen over the one-argument form by its parameters; the C exports need two different names for
// the same pair.
OV_LIVE_STREAM_EXPORT int getImageTemperature(float* out, float emissivity, float distance, int humidity,
                                              float reflectedTemp)
{
    return ::getAdvancedFrameTemperature(out, emissivity, distance, humidity, reflectedTemp);
}

OV_LIVE_STREAM_EXPORT float getPointTemperature(int x, int y)
{
    return ::getFramePointTemperature(x, y);
}

OV_LIVE_STREAM_EXPORT float getPointTemperature(int x, int y, float emissivity, float distance, int humidity,
                                                float reflectedTemp)
{
    return ::getAdvancedFramePointTemperature(x, y, emissivity, distance, humidity, reflectedTemp);
}

// The bool becomes 1 or 0, so a missing session gives 0 here, not the -1 of the other int
// functions in this namespace. A caller testing for a negative result would miss the failure.
OV_LIVE_STREAM_EXPORT int setColorPallete(int paletteIndex)
{
    return ::SetColorPallete(paletteIndex) ? 1 : 0;
}

OV_LIVE_STREAM_EXPORT int setFocusing(int action)
{
    return ::SetFocusing(action) ? 1 : 0;
}

OV_LIVE_STREAM_EXPORT int shutter(int mode)
{
    return ::Shutter(mode) ? 1 : 0;
}

} // namespace OrvelSDK
