// The shared object itself: its exports measure a picture it wrote.

#include "OvFileAnalysis.h"

#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

namespace BlockWord = calorix::BlockWord;

// Calls the exported functions directly, without the api namespace, and goes full circle: write a
// picture with measurement data, open it, measure, close.
TEST(SharedObject, WritesOpensAndMeasuresAPicture)
{
    calorix::testsupport::TempDir dir;
    const std::string path = dir.writeFile("so.jpg", calorix::testsupport::makeBaselineJpeg(8, 8));
    FileImageParamInfo image{};
    std::memcpy(image.fields.model, "QXa-05", 6);
    MeasureParamInfo measure{};
    // A frame 3 wide and 2 high needs exactly the six Y16 values given below.
    measure.words[BlockWord::Width] = 3;
    measure.words[BlockWord::Height] = 2;
    measure.words[BlockWord::Emissivity] = 100;
    measure.words[BlockWord::Humidity] = 70;
    measure.words[BlockWord::GainCoefficient] = 78;
    measure.words[BlockWord::CurveStartValue] = -401;
    std::vector<int16_t> curve;
    // A steadily rising curve from -400 to 1599, so a larger Y16 value should give a higher
    // temperature.
    for (int i = 0; i < 2000; ++i)
        curve.push_back(static_cast<int16_t>(-400 + i));
    const std::vector<int16_t> y16 = {400, 500, 600, 700, -32768, 900};
    ExifSaveInfo exif{};
    exif.orientation = -1;
    exif.altitudeRef = -1;
    ASSERT_EQ(saveFileWithExifAndMeasureInfo(path.c_str(), &exif, &image, &measure, curve.data(), 2000, y16.data(), 6,
                                             nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0),
              FileResultOk);

    ASSERT_EQ(openFile(path.c_str()), FileOpenRadiometric);
    ASSERT_EQ(startMeasure(), FileResultOk);
    std::vector<float> frame(6);
    ASSERT_EQ(getImageTemperature(frame.data()), FileResultOk);
    // Index 4 holds -32768, for which the measurement gives the marker value -1000 instead of a
    // temperature.
    EXPECT_EQ(frame[4], -1000.0f);
    // The frame is stored row by row: column 2 of row 1 is index 1 * 3 + 2 = 5.
    EXPECT_EQ(frame[5], getPointTemperature(2, 1));
    // Compares order, not exact degrees: Y16 value 400 at index 0 must be colder than 700 at index
    // 3.
    EXPECT_LT(frame[0], frame[3]);
    EXPECT_EQ(closeFile(), FileResultOk);
    // With no file open the answer is -1, distinct from the -1000 above.
    EXPECT_EQ(getPointTemperature(0, 0), -1.0f);
}

// What the camera stream library's tests do: write a record and read it back through the exports.
TEST(SharedObject, WritesAndReplaysARecord)
{
    calorix::testsupport::TempDir dir;
    const std::string path = dir.filePath("so.irov");
    RecordHeaderInfo header{};
    std::memcpy(header.model, "QXk-03", 6);
    header.width = 3;
    header.height = 2;
    ASSERT_EQ(startRecord(path.c_str(), &header), FileResultOk);
    std::vector<int16_t> curve;
    // Rises by one per entry, from -400 to 11599, so that temperatures can again be compared by
    // order.
    for (int i = 0; i < 12000; ++i)
        curve.push_back(static_cast<int16_t>(-400 + i));
    const std::vector<int16_t> y16 = {400, 500, 600, 700, 800, 900};
    MeasureParamInfo params{};
    params.words[BlockWord::Width] = 3;
    params.words[BlockWord::Height] = 2;
    params.words[BlockWord::Emissivity] = 100;
    params.words[BlockWord::GainCoefficient] = 78;
    const RecordFrameOtherParamBlock other{};
    const RecordFrameGpsData gps{};
    ASSERT_GT(recordOneFrame(curve.data(), 12000, y16.data(), 6, nullptr, 0, &params, &other, &gps), 0);
    // The second frame passes no curve, which is accepted; the checks further down read
    // temperatures from this very frame.
    ASSERT_GT(recordOneFrame(nullptr, 0, y16.data(), 6, nullptr, 0, &params, &other, &gps), 0);
    ASSERT_EQ(stopRecord(), FileResultOk);

    ASSERT_EQ(openRecord(path.c_str()), FileResultOk);
    RecordHeaderInfo read{};
    ASSERT_EQ(getRecordHeaderInfo(&read), FileResultOk);
    EXPECT_EQ(read.frameCount, 2);
    // Indexes count from zero, so 1 selects the second of the two frames.
    ASSERT_EQ(setRecordIndex(1), FileResultOk);
    int count = 0;
    EXPECT_NE(getRecordCurrFrameY16Data(&count), nullptr);
    EXPECT_EQ(count, 6);
    // Column 2 of row 1 holds 900 and column 0 of row 0 holds 400, so the first must be the
    // warmer.
    EXPECT_LT(getRecordCurrFramePointTemperature(0, 0), getRecordCurrFramePointTemperature(2, 1));
    EXPECT_EQ(closeRecord(), FileResultOk);

    // The returned 0 is the handle of this measurement, passed as first argument to the point
    // calls below, and not just a success code.
    ASSERT_EQ(startMultiRealTimeMeasure("QXk-03", y16.data(), 6, curve.data(), 12000, &params), 0);
    EXPECT_LT(getMultiRealTimePointTemperature(0, 0, 0), getMultiRealTimePointTemperature(0, 2, 1));
    EXPECT_EQ(DisposeAllMultiRealTimeMeasure(), FileResultOk);
}

} // namespace
