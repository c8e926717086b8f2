// Measures of several worker threads on one picture at once, as the analysis page runs them; the
// ThreadSanitizer build runs this too.
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "MeasureTestSupport.h"
#include "RadiometricTestPicture.h"

#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using calorix::picturetest::addObject;
using calorix::picturetest::makeObject;

// What one round of measures gives.
struct Results {
    IMAGE_MEASURE_TEMP_PARAM rectangle;
    QList<AnalysePointTemp> pixels;
    QList<QPointF> profile;
    QList<QPointF> histogram;
    // Takes part in the comparison, so a round in which one call fails is a mismatch even where
    // the lists agree.
    bool isComplete = false;

    bool operator==(const Results& other) const
    {
        return rectangle == other.rectangle && pixels == other.pixels && profile == other.profile &&
               histogram == other.histogram && isComplete == other.isComplete;
    }
};

Results measure(InfraredImage& image)
{
    Results results;
    IMAGE_MEASURE_TEMP_PARAM line;
    QList<AnalysePointTemp> lastProfile;
    // The chain stops at the first call that fails and leaves the later results empty. The
    // contents of line and lastProfile are dropped; for them just the success counts.
    results.isComplete = image.getAnalyserTemperature(1, results.rectangle) && image.getAnalyserTemperature(2, line) &&
                         image.getAnalyserTempMatrix(3, results.pixels) &&
                         image.getDiagram(2, false, results.profile) &&
                         image.getHistogram(1, false, results.histogram) && image.getDiagramPointTemps(lastProfile) &&
                         image.getAnalysers().size() == 3;
    return results;
}

void measureConcurrently(InfraredImage& image)
{
    addObject(image, 1, makeObject(2, {{1, 1}, {20, 14}}));
    addObject(image, 2, makeObject(4, {{0, 0}, {23, 15}}));
    addObject(image, 3, makeObject(3, {{2, 2}, {12, 9}}));
    // The baseline is taken on one thread, after the objects are added and before any worker
    // starts. It must be complete, or the workers could match a failure with a failure.
    const Results expected = measure(image);
    ASSERT_TRUE(expected.isComplete);
    // Atomic because four threads may increment it; the expectation itself stays on the main
    // thread.
    std::atomic<int> mismatches{0};
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 4; ++worker) {
        // The lambda holds references to locals of this function, which is sound because the joins
        // below come before they go out of scope.
        workers.emplace_back([&] {
            for (int round = 0; round < 20; ++round) {
                if (!(measure(image) == expected))
                    ++mismatches;
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(MeasureConcurrency, GridPicture)
{
    std::vector<float> temperatures;
    // The pattern repeats after 37 pixels, not after a row of 24, so neighbouring rows differ;
    // values run from 15.0 to about 25.8.
    for (int pixel = 0; pixel < 24 * 16; ++pixel)
        temperatures.push_back(15.0f + float(pixel % 37) * 0.3f);
    InfraredImage image;
    calorix::picturetest::openGridPicture(image, 24, 16, temperatures);
    measureConcurrently(image);
}

TEST(MeasureConcurrency, RadiometricJpegPicture)
{
    calorix::picturetest::RadiometricPictureRecipe recipe;
    recipe.width = 24;
    recipe.height = 16;
    // 13 and 900 share no factor and there are just 384 pixels, so each raw value is distinct,
    // within 600 to 1499.
    for (int pixel = 0; pixel < 24 * 16; ++pixel)
        recipe.y16.push_back(int16_t(600 + (pixel * 13) % 900));
    calorix::testsupport::TempDir dir;
    InfraredImage image;
    ASSERT_TRUE(calorix::picturetest::openRadiometricPicture(
        image, calorix::picturetest::writeRadiometricPicture(dir, "IRI_threads.jpg", recipe)));
    measureConcurrently(image);
}

} // namespace
