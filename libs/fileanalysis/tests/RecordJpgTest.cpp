/*
 * Exports the current frame of a recorded file into a rendered JPEG and reads the result back as a
 * radiometric picture. The fixture fixes the clock and writes a one-frame record with known
 * extremes, so the stored statistics, positions and capture time can be worked out by hand. The
 * cases cover the caller's settings, the record's own settings when none are given, and inputs
 * that must be refused with the picture's bytes unchanged. The record has to be open while
 * exporting; the picture is then opened through the separate file calls, with the record still
 * open beside it.
 */
#include "FileAnalysisApi.h"
#include "RecordFixtures.h"
#include "RecordJpgExport.h"

#include "FileFixtures.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/LocalTime.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using testing::RecordedFrame;
using testing::recordedFrame;

class RecordJpg : public testing::RecordTest {
protected:
    void SetUp() override
    {
        RecordTest::SetUp();
        // Differs from the header's start time of 29 February 2024, so a picture stamped with the
        // start of the recording would be noticed.
        setLocalTimeSource([] { return LocalDateTime{2025, 6, 7, 8, 9, 10}; });
    }
    void TearDown() override
    {
        api::closeFile();
        setLocalTimeSource({});
        RecordTest::TearDown();
    }

    // Records one frame of 12 raw values (highest 530 first at index 6, lowest 480 first at index 5,
    // mean 504) and opens the record.
    RecordedFrame openRecordOf(int headerWidth)
    {
        const std::string path = dir.filePath("take.irov");
        const RecordHeaderInfo header = testing::recordHeader("QXa-01", headerWidth, 3);
        // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
        RecordedFrame frame = recordedFrame(4, 3);
        // 530 stands at 6 and 8 and 480 at 5 and 9, so a search that keeps the last match would
        // store another position. The sum is 6050, and 6050 / 12 is 504 with the fraction dropped.
        frame.y16 = {500, 510, 505, 495, 520, 480, 530, 500, 530, 480, 499, 501};
        EXPECT_GT(frame.write(), 0);
        EXPECT_EQ(api::stopRecord(), FileResultOk);
        EXPECT_EQ(api::openRecord(path.c_str()), FileResultOk);
        return frame;
    }

    std::string renderedPicture(const std::string& name)
    {
        return dir.writeFile(name, testsupport::makeBaselineJpeg(16, 8));
    }

    static int32_t tenthsOf(int16_t raw) { return storedTenths(api::getRecordCurrFrameTemperatureWithY16(raw)); }
};

TEST_F(RecordJpg, TheCurrentFrameBecomesARadiometricPictureWithTheCallersSettings)
{
    RecordedFrame frame = openRecordOf(4);
    // Has to be set before objects() is called, which takes pointers into it. The second object
    // has no points.
    frame.objectPoints = {{{1, 2}, {3, 2}}, {}};
    const std::vector<FileAnalyserInfo> objects = frame.objects();
    const RecordJpgExportInfo info{7, 1, 900, 150, 88, 2};
    const std::string path = renderedPicture("shot.jpg");
    ASSERT_EQ(api::getRecordCurrFrameJPGData(path.c_str(), &info, objects.data(), 2), FileResultOk);
    // Converted with the frame's own emissivity of 95, not the 88 passed in info: the stored
    // statistics are expected to be those of the frame as recorded.
    const int32_t highest = tenthsOf(530);
    const int32_t lowest = tenthsOf(480);
    const int32_t mean = tenthsOf(504);
    EXPECT_LT(lowest, mean);
    EXPECT_LT(mean, highest);

    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    const FileImageFields& fields = view.fields;
    EXPECT_STREQ(fields.model, "QXa-01");
    EXPECT_EQ(fields.paletteIndex, 7);
    EXPECT_EQ(fields.maxTemperature, highest);
    // Index 6 in rows of 4 is column 2, row 1; the lowest value, at index 5, is column 1, row 1.
    EXPECT_EQ(fields.maxColumn, 2);
    EXPECT_EQ(fields.maxRow, 1);
    EXPECT_EQ(fields.minTemperature, lowest);
    EXPECT_EQ(fields.minColumn, 1);
    EXPECT_EQ(fields.minRow, 1);
    EXPECT_EQ(fields.averageTemperature, mean);
    // This range comes from the record header and the isotherm from the frame's other block, while
    // the manual range below is the caller's and replaces the frame's 800 and 100.
    EXPECT_EQ(fields.rangeUpper, 1200);
    EXPECT_EQ(fields.rangeLower, -200);
    const int32_t stamp[6] = {2025, 6, 7, 8, 9, 10};
    EXPECT_EQ(std::vector<int32_t>(fields.captureTime, fields.captureTime + 6), std::vector<int32_t>(stamp, stamp + 6));
    EXPECT_EQ(fields.isothermType, 2);
    EXPECT_EQ(fields.isothermUpper, 500);
    EXPECT_EQ(fields.isothermSecondColor, 0x00ff00);
    EXPECT_EQ(fields.manualRange, 1);
    EXPECT_EQ(fields.manualUpper, 900);
    EXPECT_EQ(fields.manualLower, 150);
    EXPECT_EQ(view.emissivity, 88);
    EXPECT_EQ(view.emissivityType, 2);
    EXPECT_EQ(view.distance, 20) << "the frame's measure block";
    EXPECT_EQ(view.width, 4);

    EXPECT_EQ(testing::fetched(api::getFileCurveInfo), frame.curve);
    EXPECT_EQ(testing::fetched(api::getFileY16Info), frame.y16);
    int count = 0;
    const FileAnalyserInfo* saved = api::getFileAnalysersInfo(&count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(saved[1].name, "P2");
    ASSERT_EQ(saved[0].pointCount, 2);
    EXPECT_EQ(saved[0].points[1].x, 3);
    ASSERT_EQ(api::startMeasure(), FileResultOk);
    EXPECT_EQ(api::getPointTemperature(2, 1),
              api::getAdvancedRecordCurrFrameTemperatureWithY16(530, 0.88f, -1.0f, -1, -1000.0f))
        << "the picture measures as the frame does with the caller's emissivity";
    ASSERT_EQ(api::closeFile(), FileResultOk);

    const std::string before = testsupport::readFileBytes(path);
    // The first export left its marker in the picture, so a second one is refused and has to leave
    // the bytes as they are.
    EXPECT_EQ(api::getRecordCurrFrameJPGData(path.c_str(), &info, nullptr, 0), FileResultFailed)
        << "a picture with the marker";
    EXPECT_EQ(testsupport::readFileBytes(path), before);
}

TEST_F(RecordJpg, WithoutSettingsTheRecordsOwnAreTaken)
{
    openRecordOf(0); // a header without a width puts every position in row 0
    const std::string path = renderedPicture("plain.jpg");
    ASSERT_EQ(api::getRecordCurrFrameJPGData(path.c_str(), nullptr, nullptr, 0), FileResultOk);
    ASSERT_EQ(api::openFile(path.c_str()), FileOpenRadiometric);
    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    // Palette 4 comes from the header, the manual range from the frame's other block and the
    // emissivity from its measure block.
    EXPECT_EQ(view.fields.paletteIndex, 4);
    EXPECT_EQ(view.fields.maxColumn, 6);
    EXPECT_EQ(view.fields.maxRow, 0);
    EXPECT_EQ(view.fields.minColumn, 5);
    EXPECT_EQ(view.fields.manualRange, 1);
    EXPECT_EQ(view.fields.manualUpper, 800);
    EXPECT_EQ(view.fields.manualLower, 100);
    EXPECT_EQ(view.emissivity, 95);
    EXPECT_EQ(view.emissivityType, 1);
    int count = -1;
    EXPECT_EQ(api::getFileAnalysersInfo(&count), nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(RecordJpg, RefusesWhatItCannotMakeAndWritesNothing)
{
    const std::string incomplete = testsupport::makeBaselineJpeg(16, 8);
    struct Case {
        const char* name;
        std::string path;
        int result;
    };
    openRecordOf(4);
    const FileAnalyserInfo* noObjects = nullptr;
    EXPECT_EQ(api::getRecordCurrFrameJPGData(renderedPicture("a.jpg").c_str(), nullptr, noObjects, 1),
              FileResultFailed);
    // The existing files each have one thing wrong: a.png holds a whole JPEG, and cut.jpg lacks
    // just its last two bytes, the end-of-image marker.
    const Case cases[] = {
        {"another extension", renderedPicture("a.png"), 0},
        {"no picture", dir.filePath("missing.jpg"), -1},
        {"an empty file", dir.writeFile("empty.jpg", ""), -2},
        {"no end marker", dir.writeFile("cut.jpg", incomplete.substr(0, incomplete.size() - 2)), -3},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string before = row.result == -1 ? std::string() : testsupport::readFileBytes(row.path);
        EXPECT_EQ(api::getRecordCurrFrameJPGData(row.path.c_str(), nullptr, nullptr, 0), row.result);
        if (row.result != -1) {
            EXPECT_EQ(testsupport::readFileBytes(row.path), before);
        }
    }
    api::closeRecord();

    // A frame without raw values has no statistics to store.
    const std::string path = dir.filePath("empty.irov");
    const RecordHeaderInfo header = testing::recordHeader("QXa-01", 4, 3);
    ASSERT_EQ(api::startRecord(path.c_str(), &header), FileResultOk);
    RecordedFrame frame = recordedFrame(4, 3);
    frame.y16.clear();
    ASSERT_GT(frame.write(), 0);
    ASSERT_EQ(api::stopRecord(), FileResultOk);
    ASSERT_EQ(api::openRecord(path.c_str()), FileResultOk);
    const std::string picture = renderedPicture("b.jpg");
    EXPECT_EQ(api::getRecordCurrFrameJPGData(picture.c_str(), nullptr, nullptr, 0), RecordEmptyY16);
    EXPECT_EQ(testsupport::readFileBytes(picture), testsupport::makeBaselineJpeg(16, 8));
}

TEST(StoredTenths, RoundsHalfUpFromTheFloatAndMarksWhatIsNotANumber)
{
    // The expected values are ten times the temperature plus a half, cut to an integer: 20.04
    // gives 200.9 and so 200, 20.06 gives 201.1 and so 201.
    EXPECT_EQ(storedTenths(20.04f), 200);
    EXPECT_EQ(storedTenths(20.06f), 201);
    EXPECT_EQ(storedTenths(-1000.0f), -9999) << "the integer part of -9999.5";
    // NaN and infinity share -10000, one below the -9999 that a temperature of -1000 gives, so the
    // two stay apart. A finite value too large for the field, such as 1e30, is held at the largest
    // int32_t.
    EXPECT_EQ(storedTenths(std::nanf("")), -10000);
    EXPECT_EQ(storedTenths(INFINITY), -10000);
    EXPECT_EQ(storedTenths(1e30f), 2147483647);
}

} // namespace
} // namespace calorix::fileanalysis
