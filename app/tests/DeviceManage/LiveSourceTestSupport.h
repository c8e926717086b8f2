#pragma once

// A live camera source on the scripted camera and a clock that stands still until the test moves
// it, with the steps most tests share.

#include "DeviceManage/RealTimeVideo.h"

#include "calorix/testsupport/ScriptedLiveCamera.h"
#include "calorix/testsupport/SteppedClock.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace calorix::apptest {

using namespace std::chrono_literals;
using testsupport::ScriptedLiveCamera;
using testsupport::SteppedClock;

// Stands in for a camera address; the scripted camera contacts nothing.
inline const QString kScriptedAddress = QStringLiteral("127.0.0.9");
// Real-time waits for what comes: generous, since they cost nothing when it does and a busy machine
// may hold a thread back for seconds.
constexpr int kSignalWaitMs = 30000;
constexpr std::chrono::milliseconds kRealWait = 30s;

inline std::vector<int16_t> rampFrame(int width, int height, int16_t base)
{
    std::vector<int16_t> values(size_t(width) * size_t(height));
    for (size_t index = 0; index < values.size(); ++index)
        values[index] = static_cast<int16_t>(base + static_cast<int>(index % 500));
    return values;
}

inline MeasureStreamCallBack measureRecord(int width, int height)
{
    MeasureStreamCallBack record;
    record.width = width;
    record.height = height;
    record.emissivityHundredths = 95;
    record.distanceDecimetres = 20;
    record.humidityPercent = 50;
    record.reflectedTemperatureTenths = 250;
    record.rangeMaxTenths = 5500;
    record.rangeMinTenths = -200;
    record.atmosphericTransmittance = 97;
    record.opticalTransmittance = 100;
    return record;
}

// The last call of that name (an empty record when there was none).
inline ScriptedLiveCamera::Call lastCall(const ScriptedLiveCamera& camera, const std::string& name)
{
    ScriptedLiveCamera::Call last;
    for (const ScriptedLiveCamera::Call& call : camera.calls()) {
        if (call.name == name)
            last = call;
    }
    return last;
}

class LiveSourceTest : public testing::Test {
protected:
    // Runs the camera's pending callbacks, then the queued signals they emitted.
    void deliver()
    {
        m_camera.drain();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Opens and sends the four start codes; fails the test unless the stream is confirmed.
    void openConfirmed()
    {
        QSignalSpy connected(m_video.get(), &RealTimeVideo::sglVideoConnectedState);
        m_camera.queueOpen({1, {7, 10, 1, 4}});
        ASSERT_TRUE(m_video->openStream(kScriptedAddress));
        ASSERT_TRUE(connected.count() > 0 || connected.wait(kSignalWaitMs));
        ASSERT_EQ(connected.count(), 1);
        ASSERT_TRUE(connected.at(0).at(0).toBool());
        ASSERT_EQ(m_video->state(), RealTimeVideo::StateStreaming);
    }

    // Sends one raw frame and lets the source store it.
    void sendMatrix(int width, int height, const std::vector<int16_t>& values)
    {
        m_camera.sendMeasure(measureRecord(width, height), values);
        deliver();
    }

    // Moves the clock to the end of the pause that starts now and lasts duration, once a thread
    // of the source is in it.
    void finishPause(std::chrono::milliseconds duration)
    {
        const auto deadline = m_clock.now() + duration;
        ASSERT_TRUE(m_clock.waitForPause(deadline, kRealWait)) << "no pause of " << duration.count() << " ms";
        m_clock.advance(duration);
    }

    ScriptedLiveCamera m_camera;
    SteppedClock m_clock{std::chrono::seconds(1000)};
    std::unique_ptr<RealTimeVideo> m_video = std::make_unique<RealTimeVideo>(m_camera, m_clock);
};

} // namespace calorix::apptest
