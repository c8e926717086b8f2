#include "FileAnalysisApi.h"

#include "FileFixtures.h"

#include "calorix/common/DebugOutput.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace calorix::fileanalysis {
namespace {

// Two threads open, measure and close pictures at once: the one slot and its lock keep every
// answer either a measurement or a refusal, never a mixture.
TEST(Concurrency, TwoThreadsShareTheStillFileSafely)
{
    testsupport::TempDir dir;
    const std::string paths[] = {testing::writePicture(dir, "a.jpg", testing::pictureParts("QXa-01", 8, 4)),
                                 testing::writePicture(dir, "b.jpg", testing::pictureParts("QXf-03", 8, 4))};
    setDebugSink([](const std::string&) {});
    std::atomic<int> measured{0};
    std::atomic<bool> isWrong{false};
    const auto work = [&](const std::string& path) {
        std::vector<float> frame(32);
        for (int round = 0; round < 200; ++round) {
            if (api::openFile(path.c_str()) == 2) {
                api::startMeasure();
                const float point = api::getPointTemperature(1, 1);
                const int image = api::getImageTemperature(frame.data());
                // The other thread may close the file between calls: then -1.0 and -1.
                if (point != -1.0f && (point < -100.0f || point > 300.0f))
                    isWrong = true;
                if (image != 1 && image != -1 && image != 0)
                    isWrong = true;
                measured += image == 1;
                api::closeFile();
            } else {
                api::getTemperatureWithY16(600);
            }
        }
    };
    std::thread first(work, paths[0]);
    std::thread second(work, paths[1]);
    first.join();
    second.join();
    setDebugSink({});
    EXPECT_FALSE(isWrong);
    EXPECT_GT(measured, 0);
}

} // namespace
} // namespace calorix::fileanalysis
