#pragma once

// The record and MP4 players on the real measurement file library and Decodrix, on a clock that stands
// still until the test moves it. Its MP4 decoders wait for Decodrix's decode thread before they
// answer, so the timer's passes see every frame the same way however fast the machine decodes.

#include "RecordedVideoFixtures.h"

#include "Common/Palette/LoadPaletteData.h"
#include "DeviceManage/Mp4Video.h"
#include "DeviceManage/OvFileRecordLibrary.h"
#include "DeviceManage/RecordVideo.h"

#include "calorix/testsupport/SteppedClock.h"
#include "calorix/testsupport/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace calorix::apptest {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kPlaybackWait = 10s;

class WaitingMp4Decoder final : public Mp4Decoder {
public:
    bool initDecoder(decodrix::DecoderSettingsBase& settings) override { return m_inner.initDecoder(settings); }
    bool start() override { return m_inner.start(); }
    bool stop() override { return m_inner.stop(); }
    decodrix::VideoProperty videoProperty() override { return m_inner.videoProperty(); }
    decodrix::DecodeState state() override
    {
        m_inner.decoder().waitUntilIdle(kPlaybackWait);
        return m_inner.state();
    }
    bool nextFrameReady() override { return m_inner.decoder().waitForNextFrame(kPlaybackWait); }
    std::unique_ptr<decodrix::VideoFrame> nextFrame() override { return m_inner.nextFrame(); }
    bool pause() override { return m_inner.pause(); }
    bool resume() override { return m_inner.resume(); }
    bool seek(int64_t positionUs) override { return m_inner.seek(positionUs); }
    bool getLastFrame() override { return m_inner.getLastFrame(); }
    bool getNextFrame() override { return m_inner.getNextFrame(); }
    bool hasReadStalled() override { return m_inner.hasReadStalled(); }
    bool waitForNextFrame(std::chrono::milliseconds timeout) override { return m_inner.waitForNextFrame(timeout); }

private:
    DecodrixMp4Decoder m_inner;
};

class WaitingRecordLibrary final : public OvFileRecordLibrary {
public:
    std::unique_ptr<Mp4Decoder> createDecoder() override { return std::make_unique<WaitingMp4Decoder>(); }
};

class RecordPlaybackTest : public ::testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    // Waits until the record thread's current pass is over.
    void settle() { awaitPassEnd(m_clock); }
    // Lets the record thread run count more passes, 10 ms apart, and waits until the last is over.
    void runPasses(int count) { calorix::apptest::runPasses(m_clock, count); }

    // The timer's passes, 10 ms apart on the clock, on this thread.
    void runMp4Passes(int count)
    {
        for (int pass = 0; pass < count; ++pass) {
            m_clock.advance(10ms);
            m_mp4->processMP4Video();
        }
    }

    static QList<int> frameIds(const QSignalSpy& spy)
    {
        QList<int> ids;
        for (const QList<QVariant>& arguments : spy)
            ids << arguments.at(0).toInt();
        return ids;
    }

    testsupport::TempDir m_dir;
    WaitingRecordLibrary m_library;
    testsupport::SteppedClock m_clock{std::chrono::seconds(1000)};
    std::unique_ptr<RecordVideo> m_video = std::make_unique<RecordVideo>(m_library, m_clock);
    std::unique_ptr<Mp4Video> m_mp4 = std::make_unique<Mp4Video>(m_library, m_clock);
};

} // namespace calorix::apptest
