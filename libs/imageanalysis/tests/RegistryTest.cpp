/*
 * Exercises the handle-based image functions: how handles are numbered and refused, what a new
 * image holds, which data is copied, when thermometry parameters are loaded again, and whether
 * threads can share handles. A test creates an image, passes its 64-bit handle to the calls under
 * test and reads state back through the getters, since the image itself is not reachable. Loads
 * are counted by a function installed through a process-wide seam, so the test that installs it
 * has to remove it again.
 */
#include "ImageEngine.h"
#include "ImageFixtures.h"

#include "calorix/common/ModelCatalogue.h"
#include "calorix/common/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace calorix::imageanalysis {
namespace {

using fixtures::ImageHandle;

// Atomic, so the count stays right whichever thread a load runs on. It is never reset by the hook
// itself: a test zeroes it after its own set-up.
std::atomic<int> g_loads{0};

void countingLoad(uint64_t, const InfraredImageParam*)
{
    ++g_loads;
}

TEST(Registry, HandlesRunInOrderOfSuccessAndAreNeverReused)
{
    // The three refused creations below must not use up a number: with first = n, second is n + 1,
    // and the next success is n + 2 even though n has been closed by then. A stale handle
    // therefore can't come to mean a newer image.
    const uint64_t first = CreateInfraredImage(2, "m");
    const uint64_t second = CreateInfraredImage(1, "m");
    ASSERT_NE(first, 0u);
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(CreateInfraredImage(5, "m"), 0u);
    EXPECT_EQ(CreateInfraredImage(0, "m"), 0u);
    EXPECT_EQ(CreateInfraredImage(2, nullptr), 0u);
    EXPECT_EQ(OpenInfraredImage(nullptr), nullptr);
    CloseInfraredImage(first);
    const uint64_t third = CreateInfraredImage(3, "m");
    EXPECT_EQ(third, first + 2);
    CloseInfraredImage(first); // already closed: nothing happens
    CloseInfraredImage(0);
    DestroyInfraredImage(second);
    DestroyInfraredImage(third);
}

TEST(Registry, UnknownHandlesAreRefused)
{
    const uint64_t closed = CreateInfraredImage(2, "m");
    CloseInfraredImage(closed);
    ImageAttributeParam attribute{};
    ImageMeasureParam measure{};
    ImageMeasureData data{};
    ImageNoteParam note{};
    ImageAnalyserRecord analyser{};
    float value = 0;
    uint8_t gray = 0;
    uint32_t bgra = 0;
    // Starts at a non-zero value so that the 0 expected after the first refused array query proves
    // that the call wrote it.
    int count = 7;
    // Three kinds of bad handle: the value a failed creation returns, one that was valid until it
    // was closed, and one far above the numbers in use.
    for (const uint64_t handle : {uint64_t{0}, closed, uint64_t{1} << 40}) {
        // The output buffers hold a single element, which is enough only because a refused call
        // has no frame to write.
        const int results[] = {
            GetImageAttributeParam(handle, &attribute),
            SetImageMeasureParam(handle, &measure),
            SetImageMeasureData(handle, &data),
            SetImageNoteParam(handle, &note),
            SetImageAnalyserArray(handle, &analyser, 1),
            SetImageTextNote(handle, "x", 1),
            SaveInfraredImage(handle, "/nonexistent/a.jpg"),
            SaveAsInfraredImage(handle, "/nonexistent/a.jpg", "/nonexistent/b.jpg"),
            GetImageGrayData(handle, &gray, &value, &value, 0),
            ConvertGrayToBGRA(handle, &bgra, &gray, 0),
            GetImageTemperature(handle, &value),
            GetAdvancedImageTemperature(handle, &value, 0.95f, 2.0f, 60, 25.0f),
        };
        for (const int result : results)
            EXPECT_EQ(result, -1) << handle;
        // Functions that return a temperature have no result code, so they signal refusal with
        // this value. A float holds it exactly, which makes the plain equality check sound.
        const float temperatures[] = {
            GetTemperatureWithY16(handle, 1000),
            GetAdvancedTemperatureWithY16(handle, 1000, 0.95f, 2.0f, 60, 25.0f),
            GetPointTemperature(handle, 0, 0),
            GetAdvancedPointTemperature(handle, 0, 0, 0.95f, 2.0f, 60, 25.0f),
            GetSecondaryTemperature(handle, 30.0f, 0.95f, 2.0f, 60, 25.0f),
        };
        for (const float temperature : temperatures)
            EXPECT_EQ(temperature, -1000000.0f) << handle;
        EXPECT_EQ(GetImageAnalyserArray(handle, &count), nullptr);
        EXPECT_EQ(count, 0);
        EXPECT_EQ(GetImageY16Data(handle, &count), nullptr);
        EXPECT_EQ(GetImageTextNote(handle, &count), nullptr);
        EXPECT_EQ(GetImageAudioNote(handle, &count), nullptr);
    }
}

TEST(Registry, CreatedImagesHaveTheRecordDefaults)
{
    ImageHandle image(CreateInfraredImage(2, "m"));
    ImageAttributeParam attribute{};
    ImagePaletteParam palette{};
    ImageMeasureParam measure{};
    ImageIsoParam iso{};
    ASSERT_EQ(GetImageAttributeParam(image.get(), &attribute), ImageResultOk);
    ASSERT_EQ(GetImagePaletteParam(image.get(), &palette), ImageResultOk);
    ASSERT_EQ(GetImageMeasureParam(image.get(), &measure), ImageResultOk);
    ASSERT_EQ(GetImageISOParam(image.get(), &iso), ImageResultOk);
    // Fields of different widths are brought to int32_t so that one loop can compare them. A
    // failure names the row counted from 0: "field 4" is the first character of the device name.
    const std::pair<int32_t, int32_t> fields[] = {
        {attribute.year, 2000},
        {attribute.month, 1},
        {attribute.second, 1},
        {attribute.gridFormat, 256},
        {attribute.deviceName[0], 0}, // the model is not stored
        {palette.paletteIndex, 2},
        {palette.paletteIndexBase, 2},
        {palette.hue, -1},
        {palette.saturation, -1},
        {measure.atmosphericTransmittance, -1},
        {measure.opticalTransmittance, -1},
        {iso.colour, -1},
        {iso.otherColour, -1},
    };
    for (size_t i = 0; i < std::size(fields); ++i)
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;
}

TEST(Registry, AnalyserArraysAreDeepCopies)
{
    ImageHandle image(CreateInfraredImage(2, "m"));
    std::vector<ImagePoint> four = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    std::vector<ImagePoint> two = {{9, 10}, {11, 12}};
    // Zeroed records leave the middle one without points, so an empty record between two filled
    // ones is covered. Its reserved value shows that fields without a meaning here are carried
    // along too.
    ImageAnalyserRecord records[3] = {};
    records[0].pointCount = 4;
    records[0].points = four.data();
    records[2].pointCount = 2;
    records[2].points = two.data();
    records[1].reserved[4] = 77;
    std::strcpy(records[2].name, "box");
    // A count of 0 is refused even with a valid pointer, so this call can't be used to clear the
    // array.
    EXPECT_EQ(SetImageAnalyserArray(image.get(), records, 0), ImageResultFailed);
    ASSERT_EQ(SetImageAnalyserArray(image.get(), records, 3), ImageResultOk);
    four[0].x = 100; // the image keeps its own copy

    int count = 0;
    ImageAnalyserRecord* copy = GetImageAnalyserArray(image.get(), &count);
    // Stops the test on a wrong count, because the lines below index up to copy[2].
    ASSERT_EQ(count, 3);
    EXPECT_EQ(copy[0].pointCount, 4);
    EXPECT_EQ(copy[0].points[0].x, 1);
    EXPECT_EQ(copy[1].pointCount, 0);
    EXPECT_EQ(copy[1].points, nullptr);
    EXPECT_EQ(copy[1].reserved[4], 77);
    EXPECT_EQ(copy[2].points[1].y, 12);
    EXPECT_STREQ(copy[2].name, "box");
    EXPECT_NE(copy[0].points, four.data());
    // The returned array belongs to the caller and goes back with the count it came with; a null
    // array with count 0 is accepted as well.
    ReleaseImageAnalyserArray(copy, count);
    ReleaseImageAnalyserArray(nullptr, 0);

    // A refused set keeps what the image has.
    EXPECT_EQ(SetImageAnalyserArray(image.get(), nullptr, 2), ImageResultFailed);
    copy = GetImageAnalyserArray(image.get(), &count);
    EXPECT_EQ(count, 3);
    ReleaseImageAnalyserArray(copy, count);

    ASSERT_EQ(SetImageTextNote(image.get(), "note", 4), ImageResultOk);
    char* note = GetImageTextNote(image.get(), &count);
    // Built from the pointer and the count, so the check doesn't depend on a terminating zero.
    EXPECT_EQ(std::string(note, count), "note");
    ReleaseImageBuffer(note);
}

TEST(Registry, AdvancedQueriesStoreAndReloadOnlyOnChange)
{
    ImageHandle image(fixtures::createGridImage(4, 3));
    // Installed after the image exists and followed by a reset of the counter, so loads made while
    // creating it are not counted.
    setThermometryInfoSeam(&countingLoad);
    g_loads = 0;
    ImageMeasureParam measure{};
    GetImageMeasureParam(image.get(), &measure);
    measure.emissivityHundredths = 50;
    SetImageMeasureParam(image.get(), &measure);
    EXPECT_EQ(g_loads, 1) << "the measure setter refreshes";

    // The arguments are stored in scaled integers: 0.95 becomes 95, 2.0 becomes 20 and 25.0
    // becomes 250. Emissivity was 50 until now, so the stored set changes and one load follows.
    GetAdvancedTemperatureWithY16(image.get(), 1000, 0.95f, 2.0f, 60, 25.0f);
    EXPECT_EQ(g_loads, 2);
    GetImageMeasureParam(image.get(), &measure);
    EXPECT_EQ(measure.emissivityHundredths, 95);
    EXPECT_EQ(measure.distanceTenths, 20);
    EXPECT_EQ(measure.humidityPercent, 60);
    EXPECT_EQ(measure.reflectedTenths, 250);
    GetAdvancedPointTemperature(image.get(), 1, 1, 0.95f, 2.0f, 60, 25.0f);
    // One value a pixel: 4 x 3.
    float matrix[12];
    GetAdvancedImageTemperature(image.get(), matrix, 0.95f, 2.0f, 60, 25.0f);
    EXPECT_EQ(g_loads, 2) << "identical values do not reload";

    // Rounded half away from zero, negatives stored as passed.
    GetAdvancedTemperatureWithY16(image.get(), 1000, 0.535f, -1.0f, 60, -0.25f);
    GetImageMeasureParam(image.get(), &measure);
    EXPECT_EQ(measure.emissivityHundredths, 54);
    EXPECT_EQ(measure.distanceTenths, -10);
    EXPECT_EQ(measure.reflectedTenths, -3);
    EXPECT_EQ(g_loads, 3);

    // Setters that do not refresh, and the secondary temperature, load nothing.
    ImagePaletteParam palette{};
    SetImagePaletteParam(image.get(), &palette);
    GetSecondaryTemperature(image.get(), 30.0f, 0.5f, 1.0f, 40, 20.0f);
    EXPECT_EQ(g_loads, 3);
    // The checks above are all EXPECT, so a failed one still gets here and the hook doesn't leak
    // into later tests.
    setThermometryInfoSeam(nullptr);
}

TEST(Registry, SecondaryTemperatureRecomputesOnGridImages)
{
    // A stored temperature recomputed under a lower emissivity reads hotter than under the
    // image's own; the image's parameters are not touched.
    for (const char* model :
         {catalogue::models(ModelList::GridChain)[0], catalogue::models(ModelList::GridRecompute)[0]}) {
        ImageHandle image(fixtures::createGridImage(4, 3, model));
        // These are the parameters the image already has, so the temperature should come back
        // nearly unchanged; the tolerance leaves room for conversion steps.
        const float same = GetSecondaryTemperature(image.get(), 40.0f, 0.95f, 2.0f, 60, 25.0f);
        const float other = GetSecondaryTemperature(image.get(), 40.0f, 0.5f, 2.0f, 60, 25.0f);
        EXPECT_NEAR(same, 40.0f, 0.5f) << model;
        EXPECT_GT(other, same + 5.0f) << model;
        ImageMeasureParam measure{};
        GetImageMeasureParam(image.get(), &measure);
        EXPECT_EQ(measure.emissivityHundredths, 95) << model;
    }
}

TEST(Registry, ConcurrentCreateQueryAndCloseStayConsistent)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 40;
    std::atomic<uint64_t> shared{0};
    std::atomic<int> failures{0};
    {
        // The inner block destroys the thread objects before the final close and the failure
        // check. The lambdas capture shared and failures by reference, so both are declared
        // outside it.
        std::vector<JoiningThread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&] {
                for (int round = 0; round < kRounds; ++round) {
                    const uint64_t handle = fixtures::createGridImage(8, 4);
                    // Until the exchange below publishes it, no other thread knows this handle, so
                    // the attribute query on it must succeed.
                    if (handle == 0)
                        ++failures;
                    ImageAttributeParam attribute{};
                    if (GetImageAttributeParam(handle, &attribute) != ImageResultOk || attribute.width != 8)
                        ++failures;
                    // Query an image another thread may be closing: either answer is fine.
                    GetPointTemperature(shared.load(), 1, 1);
                    // The exchange hands each published handle to exactly one thread, which closes
                    // it. The very first exchange yields 0, which closes nothing.
                    CloseInfraredImage(shared.exchange(handle));
                }
            });
        }
    }
    // The last handle published was never exchanged out, so it is closed here.
    CloseInfraredImage(shared.load());
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace calorix::imageanalysis
