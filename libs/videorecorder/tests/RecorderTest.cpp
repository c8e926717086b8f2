#include "OrvelInfraredVideoRecorder.h"
#include "TestRecording.h"
#include "calorix/testsupport/MediaFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

namespace calorix::irvideo::testing {
namespace {

using calorix::testsupport::probeMediaFile;
using calorix::testsupport::TempDir;

TEST(Recorder, Smoke)
{
    TempDir dir;
    TestRecordingSpec spec;
    spec.audio = true;
    spec.ir = true;
    spec.deviceName = "XT-900";
    spec.compressFormat = 2;
    spec.curve = {1, 2, 3};
    const std::string path = dir.filePath("a.mp4");
    const TestRecording recording = writeTestRecording(path, spec);
    EXPECT_TRUE(recording.ok);
    const auto probe = probeMediaFile(path);
    ASSERT_TRUE(probe.opened);
    std::printf("format %s\n", probe.formatName.c_str());
    for (auto& [k, v] : probe.tags)
        std::printf("tag %s=%s\n", k.c_str(), v.c_str());
    for (auto& s : probe.streams)
        std::printf("stream %d %s %s tb %d/%d dur %lld extra %d rate %d/%d\n", s.index, s.mediaType.c_str(),
                    s.codecName.c_str(), s.timeBaseNumerator, s.timeBaseDenominator, (long long)s.duration,
                    s.extradataSize, s.averageFrameRateNumerator, s.averageFrameRateDenominator);
    for (auto& p : probe.packets)
        std::printf("packet %d pts %lld dts %lld dur %lld key %d size %zu\n", p.stream, (long long)p.pts,
                    (long long)p.dts, (long long)p.duration, p.isKey, p.data.size());
    auto counts = calorix::testsupport::decodeMediaFile(path);
    std::printf("pictures %d samples %lld written %lld\n", counts.pictures, (long long)counts.audioSamples,
                (long long)recording.audioSamplesWritten);
}

} // namespace
} // namespace calorix::irvideo::testing
