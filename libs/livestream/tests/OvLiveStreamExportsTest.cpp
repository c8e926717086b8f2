// The library's exports before any camera was opened: every call gets its no-device answer.
#include "OvLiveStream.h"

#include <gtest/gtest.h>

namespace {

TEST(OvLiveStreamExports, BeforeAnyOpenEveryCallGetsItsNoDeviceAnswer)
{
    EXPECT_EQ(GetCameraType(), nullptr);
    EXPECT_FALSE(GetWhetherSupportNewProtocol());
    EXPECT_FALSE(ReopenServer());
    EXPECT_FALSE(SetFocusing(1));
    CameraGpsInfo gps;
    EXPECT_EQ(GetGPS(&gps), -1);
    float temperatures[4] = {};
    EXPECT_EQ(getFrameTemperature(temperatures), -1);
    EXPECT_EQ(getAdvancedFrameTemperature(temperatures, 0.95f, 1.0f, 50, 20.0f), -1);
    EXPECT_EQ(getFramePointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(getFrameTemperatureWithY16(1000), -1000.0f);
    CameraLocalParam local;
    EXPECT_EQ(getCurrentLocalParam(&local), -1);
    EXPECT_EQ(setLocalParamEnabled(1), -1);
    EXPECT_EQ(closeCamera(), -1);
    EXPECT_EQ(scopeStop(), -1);
    EXPECT_EQ(slap("x.jpg", nullptr), -1);
    EXPECT_EQ(scopeStart("x", nullptr, 0), -1);
    // The reduced interface answers the same, its commands as 0 or 1.
    EXPECT_EQ(OrvelSDK::getCameraType(), nullptr);
    EXPECT_EQ(OrvelSDK::setFocusing(1), 0);
    EXPECT_EQ(OrvelSDK::getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(OrvelSDK::closeCamera(), -1);
    EXPECT_EQ(OrvelSDK::stopRecordVideo(), -1);
    // Refused addresses: nothing is asked of any camera.
    EXPECT_EQ(openY8AndY16Camera(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(openY8Camera("", nullptr, nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(openY16Camera("camera.local", nullptr, nullptr, nullptr), -1);
    EXPECT_EQ(
        openY8CameraWithRTSPAddress("rtsp://127.0.0.1:8554/video;rm -rf", nullptr, nullptr, nullptr, nullptr, nullptr),
        -1);
    EXPECT_EQ(openY8CameraWithRTSPAddress("http://127.0.0.1/video", nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

} // namespace
