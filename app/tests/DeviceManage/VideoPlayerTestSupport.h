#pragma once

// The infrared video player on the scripted video library and a clock that stands still until the
// test moves it. The worker passes for each change of its inputs; a test waits until it is idle.

#include "RecordedVideoFixtures.h"
#include "ScriptedVideoLibrary.h"

#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/VideoPlayer.h"

#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace calorix::apptest {

using namespace std::chrono_literals;

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    // Opens a file the scripted library plays with that stream format.
    bool open(int format = 3, const std::string& name = "clip.irov")
    {
        m_library.setOpenResult(ScriptedVideoLibrary::kHandle, format);
        const QString path = QString::fromStdString(m_dir.writeFile(name, "scripted"));
        return m_player->openStream(path, StreamURLTypeFile);
    }

    // Waits until the worker has made the passes the changes so far call for (it passes only for
    // changes) and sleeps.
    void settle() { ASSERT_TRUE(m_player->waitUntilWorkerIdle(std::chrono::seconds(10))) << "the worker is not idle"; }

    static FrameMeasureInfo frameInfo(int emissivity = 95, int distance = 20)
    {
        FrameMeasureInfo info{};
        info.emissivityHundredths = emissivity;
        info.distanceTenths = distance;
        info.humidityPercent = 50;
        info.reflectedTenths = 250;
        info.atmosphericTransmittance = 97;
        info.opticalTransmittance = 100;
        info.rangeMaximumTenths = 5500;
        info.rangeMinimumTenths = -200;
        return info;
    }

    // width x height raw values rising from base by 3 a pixel.
    static std::vector<int16_t> samples(int width, int height, int base)
    {
        std::vector<int16_t> values(size_t(width) * size_t(height));
        for (size_t index = 0; index < values.size(); ++index)
            values[index] = int16_t(base + 3 * int(index));
        return values;
    }

    static VideoStreamInfo streamInfo(int width, int height, double frameRate, int64_t durationUs)
    {
        VideoStreamInfo info{};
        info.width = width;
        info.height = height;
        info.frameRate = frameRate;
        info.durationUs = durationUs;
        return info;
    }

    testsupport::TempDir m_dir;
    ScriptedVideoLibrary m_library;
    testsupport::SteppedClock m_clock{std::chrono::seconds(1000)};
    std::unique_ptr<VideoPlayer> m_player = std::make_unique<VideoPlayer>(m_library, m_clock);
};

} // namespace calorix::apptest
