/*
 * Exercises temperature measurement through the public file API, then the factory that picks a
 * measuring class for a device model. The API tests write a small synthetic picture to a temporary
 * directory, open it and start measuring, then swap the raw frame, curve or parameters under the
 * running measurement and compare the answers. The library keeps the open file and the running
 * measurement between calls, so the order is open, start, query, stop, close, and the answer to a
 * failed query depends on how far that sequence has got. The debug sink is shared state too, and a
 * test that installs one clears it before the captured variables go away. The factory tests need
 * no file and create the family objects directly.
 */
#include "FileAnalysisApi.h"
#include "MeasureFamilyFactory.h"

#include "FileFixtures.h"

#include "FileSeriesGMeasure.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/fileanalysis/JpegLayout.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/testsupport/TempDir.h"

#include "calorix/thermo/PelluraMeasure.h"
#include "calorix/thermo/SeriesA2Measure.h"
#include "calorix/thermo/SeriesAMeasure.h"
#include "calorix/thermo/SeriesBMeasure.h"
#include "calorix/thermo/SeriesCMeasure.h"
#include "calorix/thermo/SeriesDMeasure.h"
#include "calorix/thermo/SeriesEMeasure.h"
#include "calorix/thermo/SeriesFMeasure.h"
#include "calorix/thermo/SeriesH2Measure.h"
#include "calorix/thermo/SeriesH3Measure.h"
#include "calorix/thermo/SeriesH4Measure.h"
#include "calorix/thermo/SeriesHMeasure.h"
#include "calorix/thermo/SeriesJ2Measure.h"
#include "calorix/thermo/SeriesJ3Measure.h"
#include "calorix/thermo/SeriesJMeasure.h"
#include "calorix/thermo/SeriesK2Measure.h"
#include "calorix/thermo/SeriesKMeasure.h"
#include "calorix/thermo/SeriesLMeasure.h"
#include "calorix/thermo/TableSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

namespace calorix::fileanalysis {
namespace {

using testsupport::TempDir;

// Compares bit patterns instead of using ==, so two results count as equal only when the same
// arithmetic produced them. Unlike ==, it matches a NaN with an identical NaN and tells 0.0f from
// -0.0f.
bool sameTemperature(float left, float right)
{
    return std::memcmp(&left, &right, sizeof left) == 0;
}

// Shared fixture: every test built on it starts with an empty log and no file opened by the
// fixture, and TearDown closes whatever the test left open. The API under test is a set of free
// functions with state behind them, so without that close a file opened in one test could still be
// open in the next.
class Measure : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds this, so the sink must not outlive the fixture object; TearDown
        // replaces it with an empty one for that reason.
        setDebugSink([this](const std::string& line) { debugLines.push_back(line); });
    }
    void TearDown() override
    {
        // Closing comes before the sink is removed, so anything logged while closing still reaches
        // a live debugLines.
        api::closeFile();
        setDebugSink({});
    }

    // Opens a picture of the model and starts measuring it.
    void openMeasured(const std::string& model, int width = 4, int height = 3)
    {
        // The parts are kept in the fixture because tests read the raw values and the curve back
        // from them to work out what to expect. A failed ASSERT below leaves only this helper, and
        // the calling test runs on.
        parts = testing::pictureParts(model, width, height);
        ASSERT_EQ(api::openFile(testing::writePicture(dir, "measured.jpg", parts).c_str()), FileOpenRadiometric);
        ASSERT_EQ(api::startMeasure(), FileResultOk);
    }

    TempDir dir;
    testing::PictureParts parts;
    std::vector<std::string> debugLines;
};

TEST_F(Measure, TemperaturesAnswerWhatCanBeMeasured)
{
    openMeasured("QXa-01");
    // This plain call with the file's stored parameters is the reference for the rest of the test;
    // the later variants have to reproduce it bit for bit or differ from it on purpose.
    const float stored = api::getPointTemperature(1, 1);
    ASSERT_GT(stored, -100.0f);
    ASSERT_LT(stored, 200.0f);
    EXPECT_NE(api::getPointTemperature(2, 1), stored) << "distinct raw values, distinct temperatures";

    struct Point {
        int x;
        int y;
    };
    // The picture is 4 x 3, so x = 4 and y = 3 are the first coordinates outside it. INT32_MIN
    // guards against index arithmetic that would overflow before the range check. While measuring,
    // an outside point answers -1000.
    for (const Point point : {Point{-1, 0}, Point{4, 0}, Point{0, -1}, Point{0, 3}, Point{INT32_MIN, 0}})
        EXPECT_EQ(api::getPointTemperature(point.x, point.y), -1000.0f) << point.x << "," << point.y;

    // Stored parameters: negative arguments and reflected temperatures at or below -1000.
    for (const float reflected : {-1000.0f, -2000.0f, -5000.0f})
        EXPECT_TRUE(sameTemperature(api::getAdvancedPointTemperature(1, 1, -1.0f, -1.0f, -1, reflected), stored));
    EXPECT_TRUE(sameTemperature(api::getAdvancedPointTemperature(1, 1, 0.95f, 2.0f, 70, -1000.0f), stored))
        << "the file's own values";
    // Changing the emissivity alone must change the result, which shows that the equalities above
    // do not come from arguments being ignored.
    EXPECT_NE(api::getAdvancedPointTemperature(1, 1, 0.5f, -1.0f, -1, -1000.0f), stored);

    // Row-major index y * width + x: for point (1, 1) in a frame 4 wide that is 1 * 4 + 1 = 5.
    // Line by line below, the raw value of that cell has to convert to the same temperature as the
    // point itself.
    const int16_t raw = parts.y16[1 * 4 + 1];
    EXPECT_TRUE(sameTemperature(api::getTemperatureWithY16(raw), stored));
    EXPECT_TRUE(sameTemperature(api::getAdvancedTemperatureWithY16(raw, -1.0f, -1.0f, -1, -3000.0f), stored));

    std::vector<int16_t> y16 = parts.y16;
    // Index 5 is the cell of point (1, 1) again, so the replaced frame must turn exactly the point
    // read above into the no-value answer.
    y16[5] = -32768;
    ASSERT_EQ(api::setFileY16Info(y16.data(), static_cast<int>(y16.size())), FileResultOk);
    EXPECT_EQ(api::getPointTemperature(1, 1), -1000.0f) << "the invalid raw value";
    // The measurement is still running here, so the null output pointer is the reason for the
    // failure.
    EXPECT_EQ(api::getImageTemperature(nullptr), FileResultFailed);
    EXPECT_EQ(api::getAdvancedImageTemperature(nullptr, 0.9f, 3.0f, 50, 25.0f), FileResultFailed);

    // From here the answers follow the state. With a file open but no measurement, a second stop
    // is not applicable and a conversion gives -1000; with no file, stop fails and conversions
    // give -1. Callers can therefore tell the two situations apart by value.
    EXPECT_EQ(api::stopMeasure(), FileResultOk);
    EXPECT_EQ(api::stopMeasure(), FileResultNotApplicable);
    EXPECT_EQ(api::getTemperatureWithY16(raw), -1000.0f);
    api::closeFile();
    EXPECT_EQ(api::getTemperatureWithY16(raw), -1.0f);
    EXPECT_EQ(api::getPointTemperature(1, 1), -1.0f);
    EXPECT_EQ(api::stopMeasure(), FileResultFailed);
}

// Checks the whole-frame functions against the point functions cell by cell, so a frame loop that
// treats a pixel differently shows up for the family concerned.
TEST_F(Measure, FramesMeasureEachPixelLikeThePointFunction)
{
    // Every family of the table, on a frame of many distinct raw values and some invalid ones.
    const int width = 16;
    const int height = 8;
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::FileAnalysis)) {
        SCOPED_TRACE(row.model);
        openMeasured(row.model, width, height);
        std::vector<int16_t> y16(width * height);
        // The values climb in steps of 13 from 300, and the last of the 128 cells would be 300 +
        // 13 * 127 = 1951, well inside int16_t. Cells 4, 13, 22 and so on become -32768, which
        // puts 14 invalid values among the valid ones.
        for (size_t i = 0; i < y16.size(); ++i)
            y16[i] = static_cast<int16_t>(i % 9 == 4 ? -32768 : 300 + 13 * static_cast<int>(i));
        ASSERT_EQ(api::setFileY16Info(y16.data(), width * height), FileResultOk);

        // The filler 12345 is not a plausible temperature, so a cell the function skipped would
        // fail the comparison with its point.
        std::vector<float> frame(width * height, 12345.0f);
        ASSERT_EQ(api::getAdvancedImageTemperature(frame.data(), 0.9f, 3.0f, 50, 25.0f), FileResultOk);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const float point = api::getAdvancedPointTemperature(x, y, 0.9f, 3.0f, 50, 25.0f);
                // ASSERT rather than EXPECT stops at the first differing pixel, so one broken
                // family does not print up to 128 failures.
                ASSERT_TRUE(sameTemperature(frame[y * width + x], point)) << x << "," << y;
            }
        }
        ASSERT_EQ(api::getImageTemperature(frame.data()), FileResultOk);
        // One sample is enough for the version with stored parameters: index 16 + 3 = 19 is point
        // (3, 1), and 19 % 9 is 1, so it holds the valid raw value 547.
        EXPECT_TRUE(sameTemperature(frame[width + 3], api::getPointTemperature(3, 1)));
        api::closeFile();
    }
}

// Separates two needs: reading a frame takes as many raw values as the picture has pixels, whereas
// converting a given raw value takes only the curve.
TEST_F(Measure, AShortFrameOrAnEmptyCurveCannotBeMeasured)
{
    openMeasured("QXd-02");
    // Taken while the file is still whole, to be compared after the frame has been shortened.
    const float converted = api::getTemperatureWithY16(600);
    ASSERT_GT(converted, -100.0f);
    // Eleven values for a 4 x 3 picture. Installing them succeeds; the mismatch shows only when
    // the frame is read.
    std::vector<int16_t> shorter(parts.y16.begin(), parts.y16.end() - 1);
    ASSERT_EQ(api::setFileY16Info(shorter.data(), static_cast<int>(shorter.size())), FileResultOk);
    std::vector<float> frame(12, 0.0f);
    EXPECT_EQ(api::getImageTemperature(frame.data()), FileResultFailed);
    EXPECT_EQ(frame, std::vector<float>(12, 0.0f)) << "a refused frame writes nothing";
    // Pixel (0, 0) has a value in the short frame, yet it is refused as well: the frame counts as
    // a whole, not cell by cell.
    EXPECT_EQ(api::getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(api::getTemperatureWithY16(600), converted) << "a given raw value needs no frame";

    // Putting back the 12 values restores measuring without another start, so the frame check is
    // made at query time and not remembered.
    ASSERT_EQ(api::setFileY16Info(parts.y16.data(), 12), FileResultOk);
    EXPECT_NE(api::getPointTemperature(0, 0), -1000.0f);
    EXPECT_NE(api::getTemperatureWithY16(600), -1000.0f);
    // A null pointer with count 0 is an accepted way to empty the curve. After it even a given raw
    // value cannot be converted, in contrast to the short frame above.
    ASSERT_EQ(api::setFileCurveInfo(nullptr, 0), FileResultOk);
    EXPECT_EQ(api::getPointTemperature(0, 0), -1000.0f);
    EXPECT_EQ(api::getTemperatureWithY16(600), -1000.0f);
    EXPECT_EQ(api::getImageTemperature(frame.data()), FileResultFailed);
    EXPECT_EQ(frame, std::vector<float>(12, 0.0f));
    EXPECT_EQ(api::startMeasure(), FileResultNotApplicable) << "no curve to start with; the running measurement stays";
    // Stop answers OK only while something is running, which proves that the refused start left
    // the earlier measurement in place.
    EXPECT_EQ(api::stopMeasure(), FileResultOk);
}

// Where a typed segment of a written file sits: its length field and its payload's length.
struct StoredSegment {
    // Offset of the two length bytes, not of the payload, which begins 2 bytes further on.
    // payloadLength leaves those two bytes out.
    size_t lengthOffset = 0;
    size_t payloadLength = 0;
};

// Walks the segments that follow the two-byte start marker and returns the first with the given
// marker. A segment is a two-byte marker, a big-endian length that counts its own two bytes, and
// the payload. If none matches, the test is marked failed and a zeroed result comes back.
StoredSegment firstSegment(const std::vector<uint8_t>& file, uint16_t marker)
{
    size_t position = 2;
    // Needs four readable bytes for marker and length, and stops at the first marker below 0xe0,
    // so only the leading run of segments is searched.
    while (position + 4 <= file.size() && file[position] == 0xff && file[position + 1] >= 0xe0) {
        // Bytes 00 1a give a length of 26, hence a payload of 24, and the next marker lies 2 + 26
        // = 28 bytes after this one.
        const size_t length = size_t{file[position + 2]} << 8 | file[position + 3];
        if ((uint16_t{file[position]} << 8 | file[position + 1]) == marker)
            return {position + 2, length - 2};
        position += 2 + length;
    }
    ADD_FAILURE() << "no segment " << std::hex << marker;
    return {};
}

// Enlarges the width stored in the parameter block and leaves the raw frame alone, so the block
// claims 64 x 3 = 192 pixels while 12 values exist.
void raiseWidthTo64(std::vector<uint8_t>& file)
{
    const StoredSegment block = firstSegment(file, JpegMarker::Parameters);
    // Measure word 0 follows 1500 image bytes in the two short stored forms, the whole image part
    // in the others.
    const bool isShortForm = block.payloadLength == 2022 || block.payloadLength == 2024;
    const size_t width = block.lengthOffset + 2 + (isShortForm ? 1500 : ParamBlock::kMeasureOffset);
    // Confirms that the computed offset really hits the width, which is 4 in the written picture,
    // before the byte is overwritten; a wrong offset would otherwise damage some other field
    // unnoticed.
    ASSERT_EQ(file[width], 4);
    file[width] = 64;
}

// Drops the last payload byte and lowers the stored length to match, so the segment chain stays
// intact and only the frame is too short. The remaining 23 bytes hold 11 whole values.
void cutRawFrameByOneByte(std::vector<uint8_t>& file)
{
    const StoredSegment frame = firstSegment(file, JpegMarker::Y16);
    ASSERT_EQ(frame.payloadLength, 24u) << "the whole frame in one segment";
    file.erase(file.begin() + static_cast<std::ptrdiff_t>(frame.lengthOffset + 2 + frame.payloadLength - 1));
    // Only the low length byte is touched: 24 payload bytes are stored as length 26, and 25 needs
    // no borrow from the high byte. The erased byte lies behind it, so the index is still valid.
    file[frame.lengthOffset + 1] = static_cast<uint8_t>(file[frame.lengthOffset + 1] - 1);
}

// A radiometric still whose raw frame holds fewer values than its block's width x height opens and
// reads, but its frame is not measured: each function that reads the frame answers its failure
// value, never a success of no-value cells, while a raw value the caller gives converts as on the
// whole file. The mutants are edited byte by byte from a written picture.
TEST_F(Measure, AStillWithAShortRawFrameOpensButMeasuresNothing)
{
    struct Case {
        const char* name;
        // Null marks the unedited picture, which the loop below uses to choose between the success
        // and the refusal expectations.
        void (*edit)(std::vector<uint8_t>&);
        int y16Count;
    };
    // The unedited case has to stay first, because its conversions are the reference for the
    // edited ones.
    const Case cases[] = {
        {"as written", nullptr, 12},
        {"width raised to 64", &raiseWidthTo64, 12},
        {"raw-frame segment cut by one byte", &cutRawFrameByOneByte, 11},
    };
    parts = testing::pictureParts("QXd-02");
    const std::vector<uint8_t> written =
        testing::vectorOf(testsupport::readFileBytes(testing::writePicture(dir, "still.jpg", parts)));
    const int16_t raw = parts.y16[5];
    // Filled by the unedited case and read by the later ones; index 0 is the conversion with
    // stored parameters, index 1 the one with given parameters.
    float wholeConversions[2] = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file = written;
        if (c.edit != nullptr)
            c.edit(file);
        ASSERT_EQ(api::openFile(dir.writeFile("mutant.jpg", testing::bytesOf(file)).c_str()), FileOpenRadiometric);
        EXPECT_EQ(testing::fetched(&api::getFileY16Info).size(), size_t(c.y16Count));
        ASSERT_EQ(api::startMeasure(), FileResultOk);
        FileParamInfo view{};
        ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
        // Sized from the dimensions the opened file reports, not from the 12 raw values, so the
        // buffers fit the claimed picture: 192 cells once the width is 64.
        const size_t cells = size_t(view.width) * size_t(view.height);
        const bool isWhole = c.edit == nullptr;

        std::vector<float> frame(cells, 12345.0f);
        std::vector<float> advancedFrame(cells, 12345.0f);
        const int frameResult = api::getImageTemperature(frame.data());
        const int advancedResult = api::getAdvancedImageTemperature(advancedFrame.data(), 0.9f, 3.0f, 50, 25.0f);
        // The first two entries convert a raw value the caller supplies, and the last two read
        // point (1, 1) from the frame. In the unedited file they agree in pairs, since raw is cell
        // 5; in the edited ones only the first pair may still succeed.
        const float temperatures[] = {
            api::getTemperatureWithY16(raw),
            api::getAdvancedTemperatureWithY16(raw, 0.9f, 3.0f, 50, 25.0f),
            api::getPointTemperature(1, 1),
            api::getAdvancedPointTemperature(1, 1, 0.9f, 3.0f, 50, 25.0f),
        };
        std::vector<uint8_t> gray(cells);
        float maxTemp = 0.0f;
        float minTemp = 0.0f;
        const int mappingResult = api::imageMapping(gray.data(), &maxTemp, &minTemp, 1);
        if (isWhole) {
            ASSERT_EQ(frameResult, FileResultOk);
            ASSERT_EQ(advancedResult, FileResultOk);
            EXPECT_EQ(mappingResult, FileResultOk);
            EXPECT_GT(temperatures[0], -100.0f);
            EXPECT_TRUE(sameTemperature(temperatures[0], temperatures[2]));
            EXPECT_TRUE(sameTemperature(temperatures[1], temperatures[3]));
            wholeConversions[0] = temperatures[0];
            wholeConversions[1] = temperatures[1];
            for (int y = 0; y < view.height; ++y) {
                for (int x = 0; x < view.width; ++x) {
                    const size_t cell = size_t(y) * size_t(view.width) + size_t(x);
                    EXPECT_TRUE(sameTemperature(frame[cell], api::getPointTemperature(x, y)));
                    EXPECT_TRUE(sameTemperature(advancedFrame[cell],
                                                api::getAdvancedPointTemperature(x, y, 0.9f, 3.0f, 50, 25.0f)));
                }
            }
        } else {
            EXPECT_EQ(frameResult, FileResultFailed);
            EXPECT_EQ(advancedResult, FileResultFailed);
            // The filler must survive in all cells, so a refusal has to be decided before the
            // first write.
            EXPECT_EQ(frame, std::vector<float>(cells, 12345.0f)) << "nothing written";
            EXPECT_EQ(advancedFrame, std::vector<float>(cells, 12345.0f));
            EXPECT_EQ(mappingResult, FileResultFailed);
            EXPECT_TRUE(sameTemperature(temperatures[0], wholeConversions[0])) << temperatures[0];
            EXPECT_TRUE(sameTemperature(temperatures[1], wholeConversions[1])) << temperatures[1];
            EXPECT_EQ(temperatures[2], -1000.0f);
            EXPECT_EQ(temperatures[3], -1000.0f);
        }
        api::closeFile();
    }
}

// Changes curve and parameters while a measurement runs and expects the next query to use them,
// which rules out values copied once at start.
TEST_F(Measure, ReplacedCurvesAndParametersTakeEffectWithoutRestarting)
{
    openMeasured("QXa-02");
    // Comparing the complete log also checks that one start writes a single line, and that the
    // line carries the text of the matching table row.
    EXPECT_EQ(debugLines, std::vector<std::string>{"MeasureDevice:QXa-02-QXa-01\n"});
    // Emissivity 1 leaves the curve's step visible as it is.
    const float before = api::getAdvancedPointTemperature(2, 2, 1.0f, -1.0f, -1, -1000.0f);
    // Raising all curve entries by 100 moves the result by 10 degrees, so the curve is held in
    // tenths. Ten entries fewer are passed as well, so the new count has to be accepted along with
    // the new values.
    std::vector<int16_t> warmer = parts.curve;
    for (int16_t& value : warmer)
        value = static_cast<int16_t>(value + 100);
    ASSERT_EQ(api::setFileCurveInfo(warmer.data(), static_cast<int>(warmer.size()) - 10), FileResultOk);
    EXPECT_NEAR(api::getAdvancedPointTemperature(2, 2, 1.0f, -1.0f, -1, -1000.0f), before + 10.0f, 0.01f);

    FileParamInfo view{};
    ASSERT_EQ(api::getFileParamInfo(&view), FileResultOk);
    // Computed through the argument before the stored value changes. The block keeps emissivity in
    // hundredths, so 50 below must give the same bits as 0.5f here.
    const float halfEmissivity = api::getAdvancedPointTemperature(2, 2, 0.5f, -1.0f, -1, -1000.0f);
    view.emissivity = 50;
    ASSERT_EQ(api::setFileParamInfo(&view), FileResultOk);
    EXPECT_TRUE(sameTemperature(api::getPointTemperature(2, 2), halfEmissivity));

    EXPECT_EQ(api::startMeasure(), FileResultOk) << "a second start replaces the family object";
    EXPECT_TRUE(sameTemperature(api::getPointTemperature(2, 2), halfEmissivity));
}

// Pins the output of doubling a picture in both directions, and the states in which the call is
// refused: no file, not measuring, or a zero width.
TEST_F(Measure, ResizeMultipleDoublesFromNeighbours)
{
    const uint8_t source[] = {10, 20, 30, 40};
    std::vector<uint8_t> doubled(16, 0);
    EXPECT_EQ(api::resizeMultiple(doubled.data(), source, 2, 2), FileResultFailed) << "no file";

    openMeasured("QXa-01");
    ASSERT_EQ(api::resizeMultiple(doubled.data(), source, 2, 2), FileResultOk);
    // The source samples land on odd rows and columns: 10, 20, 30 and 40 sit at (1, 1), (3, 1),
    // (1, 3) and (3, 3). Cells between two samples hold their mean, such as 15 between 10 and 20,
    // and the first row and column repeat their neighbour. The middle cell is pinned at 24,
    // although the plain mean of the four samples is 25, so other rounding would fail here.
    EXPECT_EQ(doubled, (std::vector<uint8_t>{10, 10, 15, 20, 10, 10, 15, 20, 30, 20, 24, 30, 30, 30, 35, 40}));

    std::vector<uint8_t> inPlace = {10, 20, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Source and destination are the same buffer, with the samples in its first four bytes. The
    // equal result means the function must not overwrite samples it has yet to read.
    ASSERT_EQ(api::resizeMultiple(inPlace.data(), inPlace.data(), 2, 2), FileResultOk);
    EXPECT_EQ(inPlace, doubled);
    EXPECT_EQ(api::resizeMultiple(doubled.data(), source, 0, 2), FileResultFailed);
    api::stopMeasure();
    EXPECT_EQ(api::resizeMultiple(doubled.data(), source, 2, 2), FileResultFailed) << "not measuring";
}

// Maps a table family to the exact class the factory should create. The returned reference stays
// valid because type_info objects live until the program ends.
const std::type_info& familyClass(MeasureFamily family)
{
    switch (family) {
    case MeasureFamily::SeriesA:
        return typeid(thermo::SeriesAMeasure);
    case MeasureFamily::SeriesA2:
        return typeid(thermo::SeriesA2Measure);
    case MeasureFamily::SeriesB:
        return typeid(thermo::SeriesBMeasure);
    case MeasureFamily::SeriesC:
        return typeid(thermo::SeriesCMeasure);
    case MeasureFamily::SeriesD:
        return typeid(thermo::SeriesDMeasure);
    case MeasureFamily::SeriesE:
        return typeid(thermo::SeriesEMeasure);
    case MeasureFamily::SeriesF:
        return typeid(thermo::SeriesFMeasure);
    case MeasureFamily::SeriesG:
        return typeid(SeriesGMeasure); // the library's own form
    case MeasureFamily::SeriesH:
        return typeid(thermo::SeriesHMeasure);
    case MeasureFamily::SeriesH2:
        return typeid(thermo::SeriesH2Measure);
    case MeasureFamily::SeriesH3:
        return typeid(thermo::SeriesH3Measure);
    case MeasureFamily::SeriesH4:
        return typeid(thermo::SeriesH4Measure);
    case MeasureFamily::SeriesJ:
        return typeid(thermo::SeriesJMeasure);
    case MeasureFamily::SeriesJ2:
        return typeid(thermo::SeriesJ2Measure);
    case MeasureFamily::SeriesJ3:
        return typeid(thermo::SeriesJ3Measure);
    case MeasureFamily::Pellura:
        return typeid(thermo::PelluraMeasure);
    case MeasureFamily::SeriesK:
        return typeid(thermo::SeriesKMeasure);
    case MeasureFamily::SeriesK2:
        return typeid(thermo::SeriesK2Measure);
    case MeasureFamily::SeriesL:
        return typeid(thermo::SeriesLMeasure);
    case MeasureFamily::SeriesM:
        break; // the camera library's own family, in no row of this library's table
    }
    // Reached for SeriesM and for an enumerator without a case. No object has type void, so the
    // caller's type comparison fails instead of passing by accident.
    return typeid(void);
}

TEST(MeasureFamilyFactory, EveryRowGetsItsFamilyAndCreationValue)
{
    // The factory logs on creation; an empty consumer keeps those lines out of this test.
    setDebugSink([](const std::string&) {});
    int referenceDistanceFive = 0;
    for (const FamilyRow& row : catalogue::familyRows(FamilyTable::FileAnalysis)) {
        SCOPED_TRACE(row.model);
        const auto family = createMeasureFamily(row.model);
        // typeid on the dereferenced object gives its dynamic type and needs an exact match, so a
        // derived class such as A2 is not accepted where A is expected. ASSERT also protects the
        // cast below.
        ASSERT_EQ(typeid(*family), familyClass(row.family));
        if (row.family == MeasureFamily::SeriesA || row.family == MeasureFamily::SeriesA2) {
            // One cast serves both families because A2 is itself a SeriesAMeasure.
            const auto* a = static_cast<const thermo::SeriesAMeasure*>(family.get());
            EXPECT_EQ(a->referenceDistance(), row.referenceDistance);
            // The comparison adds 1 for a row whose distance is 5; the total after the loop must
            // be 2, so a table edit that adds or loses such a row is noticed.
            referenceDistanceFive += a->referenceDistance() == 5;
        }
        if (const auto* g = dynamic_cast<const SeriesGMeasure*>(family.get())) {
            EXPECT_EQ(g->secondReferenceIndex(), thermo::tableIndex(23));
            EXPECT_EQ(g->ownBlock().words[BlockWord::ShutterTemperature], 2300);
            EXPECT_EQ(g->ownBlock().words[BlockWord::OutputScale], 100);
        }
        EXPECT_EQ(family->curveCount(), 0);
        // A fresh object must not look as if it had already worked for some reflected temperature.
        // -999999 tenths would be -99999.9 degrees, which is below absolute zero and so matches no
        // real value.
        EXPECT_EQ(family->cachedReflectedTenths(), -999999);
    }
    setDebugSink({});
    EXPECT_EQ(referenceDistanceFive, 2) << "one A and the A2 row";
}

// Covers names the table does not list as well as listed ones: a longer name that merely resembles
// a row, an empty string and a null pointer all end in SeriesC with the same log text.
TEST(MeasureFamilyFactory, LogsTheRowsTextAndFallsBackToFamilyC)
{
    std::vector<std::string> lines;
    // The sink refers to the local vector, and there is no fixture here to remove it, so it has to
    // be cleared before the test returns.
    setDebugSink([&](const std::string& line) { lines.push_back(line); });
    const auto a = createMeasureFamily("QXa-10");
    const auto a2 = createMeasureFamily("QXa2-01");
    const auto longer = createMeasureFamily("QXa-010");
    const auto empty = createMeasureFamily("");
    const auto none = createMeasureFamily(nullptr);
    setDebugSink({});

    ASSERT_EQ(typeid(*a), typeid(thermo::SeriesAMeasure));
    EXPECT_EQ(static_cast<thermo::SeriesAMeasure&>(*a).referenceDistance(), -1);
    ASSERT_NE(dynamic_cast<thermo::SeriesA2Measure*>(a2.get()), nullptr);
    EXPECT_EQ(dynamic_cast<thermo::SeriesA2Measure*>(a2.get())->referenceDistance(), 5);
    for (const auto* fallback : {longer.get(), empty.get(), none.get()})
        EXPECT_EQ(typeid(*fallback), typeid(thermo::SeriesCMeasure));
    // The log shows the row's text and not the requested name: asking for QXa-10 logs
    // QXa-08-QXa-01. The order of the lines is the order of the five calls above.
    const std::vector<std::string> expected = {"MeasureDevice:QXa-08-QXa-01\n", "MeasureDevice:QXa2-01\n",
                                               "MeasureDevice:UnknownDevice\n", "MeasureDevice:UnknownDevice\n",
                                               "MeasureDevice:UnknownDevice\n"};
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace calorix::fileanalysis
