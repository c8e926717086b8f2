// The library's exports before any camera was opened: every call gets its no-device answer.
#include "OvLiveStream.h"

#include <gtest/gtest.h>

namespace {

// The exports take no handle and so speak for state shared by the whole process. The answers hold
// as long as nothing in the same process opened a camera before this test.
TEST(OvLiveStreamExports, BeforeAnyOpenEveryCallGetsItsNoDeviceAnswer)
{
    EXPECT_EQ(GetCameraType(), nullptr);
    EXPECT_FALSE(GetWhetherSupportNewProtocol());
    EXPECT_FALSE(ReopenServer());
    EXPECT_FALSE(SetFocusing(1));
    CameraGpsInfo gps;
    EXPECT_EQ(GetGPS(&gps), LiveResultFailed);
    float temperatures[4] = {};
    EXPECT_EQ(getFrameTemperature(temperatures), LiveResultFailed);
    EXPECT_EQ(getAdvancedFrameTemperature(temperatures, 0.95f, 1.0f, 50, 20.0f), LiveResultFailed);
    // Calls that return a temperature have no separate result code; -1000 lies below absolute zero
    // on any common scale and so cannot be mistaken for a reading.
    EXPECT_EQ(getFramePointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(getFrameTemperatureWithY16(1000), -1000.0f);
    CameraLocalParam local;
    EXPECT_EQ(getCurrentLocalParam(&local), LiveResultFailed);
    EXPECT_EQ(setLocalParamEnabled(1), LiveResultFailed);
    EXPECT_EQ(closeCamera(), LiveResultFailed);
    EXPECT_EQ(scopeStop(), LiveRecordNoStream);
    EXPECT_EQ(slap("x.jpg", nullptr), LiveSnapshotNoVisualStream);
    EXPECT_EQ(scopeStart("x", nullptr, 0), LiveRecordNoStream);
    // The reduced interface answers the same, its commands as 0 or 1.
    EXPECT_EQ(OrvelSDK::getCameraType(), nullptr);
    // An int here, where SetFocusing above answers with a false value; closing and recording keep
    // the result codes of the full interface.
    EXPECT_EQ(OrvelSDK::setFocusing(1), 0);
    EXPECT_EQ(OrvelSDK::getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(OrvelSDK::closeCamera(), LiveResultFailed);
    EXPECT_EQ(OrvelSDK::stopRecordVideo(), LiveRecordNoStream);
    // Refused addresses: nothing is asked of any camera.
    EXPECT_EQ(openY8AndY16Camera(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), LiveResultFailed);
    EXPECT_EQ(openY8Camera("", nullptr, nullptr, nullptr, nullptr), LiveResultFailed);
    EXPECT_EQ(openY16Camera("camera.local", nullptr, nullptr, nullptr), LiveResultFailed);
    // The scheme is right, but the address carries a semicolon and a space with more text; the
    // next call has a clean address with a scheme other than rtsp.
    EXPECT_EQ(
        openY8CameraWithRTSPAddress("rtsp://127.0.0.1:8554/video;rm -rf", nullptr, nullptr, nullptr, nullptr, nullptr),
        LiveResultFailed);
    EXPECT_EQ(openY8CameraWithRTSPAddress("http://127.0.0.1/video", nullptr, nullptr, nullptr, nullptr, nullptr),
              LiveResultFailed);
}

} // namespace
