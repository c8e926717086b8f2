/*
 * Writes the video files the player tests open, into the temporary directory they pass in: plain
 * H.264 MP4 files, MP4 files with infrared data, and raw records. Each writer returns the path of
 * the file, or an empty string when writing failed, so callers have to check it before use. Two of
 * the infrared writers share one recipe and differ in how frames get their times; a third builds a
 * recipe without temperatures. Raw records go through the measurement library's start, frame and
 * stop calls, which take no handle, so one record has to be stopped before another is started.
 * Their pixels come from rawRecordFrame, which tests call again to know the stored values.
 */
#include "RecordedVideoFiles.h"

#include "OvFileAnalysis.h"
#include "TestRecording.h"
#include "VideoTestSupport.h"
#include "calorix/common/ParamBlockWords.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace calorix::apptest {

std::string writePlainMp4(const testsupport::TempDir& dir, const std::string& name, int frames, int width, int height,
                          int frameRate)
{
    testsupport::quietMediaLogs();
    testsupport::H264UnitMaker maker(width, height, frameRate);
    std::vector<testsupport::MediaBytes> units;
    // The flag is set for frames 0, 4, 8 and so on, so the first unit has it whatever the frame
    // count.
    for (int index = 0; index < frames; ++index)
        units.push_back(maker.next(index % 4 == 0));
    const std::string path = dir.filePath(name);
    return testsupport::writeH264File(path, "mp4", units, width, height, frameRate) ? path : std::string();
}

namespace {

// The recipe of writeInfraredMp4.
irvideo::testing::TestRecordingRecipe infraredMp4Recipe(int frames, bool withInfrared, int width, int height)
{
    using videoanalysis::testing::RowWords;
    // Each frame's row: automatic mapping, palette 3, the curve from its first entry, emissivity
    // 0.95, humidity 50 %, 2.0 m, reflected 25.0 degrees, a mapping range of 20.0 .. 60.0 degrees.
    irvideo::testing::TestRecordingRecipe recipe = videoanalysis::testing::newestLineRecipe(
        videoanalysis::testing::kExtendedModel, frames,
        [](int) {
            // The frame index is ignored, so the rows are all alike. Palette 3 sits in the high
            // byte of 0x0300. Distance and temperatures are in tenths: 20 is 2.0 m, 250 is 25.0
            // degrees, and 600 and 200 are the upper and lower ends of the mapping range.
            return RowWords{{4, 2},    {10, 0x0300}, {130, -1},  {131, 95}, {132, 50},
                            {133, 20}, {134, 250},   {138, 600}, {139, 200}};
        },
        width, height);
    // The calibration of range 0: a rising curve of tenths of a degree, in whole base64 groups (the
    // library takes what decodes), and a gain of 0.78 (kf0 while the lens is cold), which puts the
    // frames' raw values at about 39 .. 58 degrees.
    std::vector<int16_t> curve(4096);
    // Multiplies before dividing, as 3 / 16 alone would be 0 in integers. The entries rise from 0
    // to 767, that is 76.7 degrees.
    for (size_t index = 0; index < curve.size(); ++index)
        curve[index] = int16_t(int(index) * 3 / 16);
    // 4096 entries make 8192 bytes. Cut to a multiple of three, 8190 bytes are encoded, which
    // gives base64 without padding and leaves out the last entry, while curve_length still states
    // 8192.
    const QByteArray curveBytes(reinterpret_cast<const char*>(curve.data()), int(curve.size() * 2));
    const std::string calibration =
        "{\"range\":0,\"temp_max\":1500,\"temp_min\":-200,\"curve_length\":" + std::to_string(curveBytes.size()) +
        ",\"curve_data\":\"" + curveBytes.left(curveBytes.size() / 3 * 3).toBase64().toStdString() +
        "\",\"base_content\":{\"kf\":78,\"kf0\":78}}";
    recipe.userData = videoanalysis::testing::deviceHeaderJson("\"measure_param\":[" + calibration + "]");
    // Ties the calibration to the first frame and puts it ahead of that frame, so it is there
    // before the first row needs it.
    recipe.userDataAfterFrame = 0;
    recipe.userDataBeforeFrame = true;
    recipe.ir = withInfrared;
    return recipe;
}

} // namespace

std::string writeInfraredMp4(const testsupport::TempDir& dir, const std::string& name, int frames, bool withInfrared,
                             int width, int height)
{
    testsupport::quietMediaLogs();
    const std::string path = dir.filePath(name);
    return irvideo::testing::writeTestRecording(path, infraredMp4Recipe(frames, withInfrared, width, height)).ok
               ? path
               : std::string();
}

// The number of times is also the number of frames, so the recipe and its time list cannot
// disagree.
std::string writeInfraredMp4AtTimes(const testsupport::TempDir& dir, const std::string& name,
                                    const std::vector<int64_t>& pictureTimesUs, bool withInfrared, int width,
                                    int height)
{
    testsupport::quietMediaLogs();
    irvideo::testing::TestRecordingRecipe recipe =
        infraredMp4Recipe(int(pictureTimesUs.size()), withInfrared, width, height);
    recipe.pictureTimesUs = pictureTimesUs;
    const std::string path = dir.filePath(name);
    return irvideo::testing::writeTestRecording(path, recipe).ok ? path : std::string();
}

// Besides the mapping range, this recipe gets no calibration from here: the curve and gain that
// infraredMp4Recipe adds as user data are not set, and the infrared flag stays as newestLineRecipe
// leaves it.
std::string writeInfraredMp4WithoutTemperatures(const testsupport::TempDir& dir, const std::string& name, int frames,
                                                int width, int height)
{
    testsupport::quietMediaLogs();
    using videoanalysis::testing::RowWords;
    // The rows of writeInfraredMp4 without the mapping range.
    irvideo::testing::TestRecordingRecipe recipe = videoanalysis::testing::newestLineRecipe(
        videoanalysis::testing::kExtendedModel, frames,
        [](int) {
            return RowWords{{4, 2}, {10, 0x0300}, {130, -1}, {131, 95}, {132, 50}, {133, 20}, {134, 250}};
        },
        width, height);
    const std::string path = dir.filePath(name);
    return irvideo::testing::writeTestRecording(path, recipe).ok ? path : std::string();
}

// The result depends on the arguments alone, so a test can rebuild the frame a record holds. Width
// and height must be above zero, since both are divisors. Values stay between 650 and 1020: the
// slope adds less than 150 across and 100 down, the spot at most 120. In a 32 x 24 frame the spot
// starts at x = 8 and is back at x = 0 in frame 8.
std::vector<int16_t> rawRecordFrame(int width, int height, int index)
{
    // A slope from the top left with a warm spot that moves right from frame to frame.
    const int spotX = (width / 4 + index * 3) % width;
    const int spotY = height / 2;
    // Below a height of 4 the quotient is 0 and no pixel would be inside the spot; a radius of 1
    // keeps its centre pixel warm.
    const int radius = std::max(height / 4, 1);
    std::vector<int16_t> values(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int distance = (x - spotX) * (x - spotX) + (y - spotY) * (y - spotY);
            // Falls from 120 at the centre to 0 at the radius, using squared distances to stay in
            // integers. With radius 6, a pixel 3 away gets (36 - 9) * 120 / 36 = 90.
            const int spot = distance < radius * radius ? (radius * radius - distance) * 120 / (radius * radius) : 0;
            values[size_t(y) * size_t(width) + size_t(x)] = int16_t(650 + x * 150 / width + y * 100 / height + spot);
        }
    }
    return values;
}

std::string writeRawRecord(const testsupport::TempDir& dir, const std::string& name, const RawRecordRecipe& recipe)
{
    const std::string path = dir.filePath(name);
    RecordHeaderInfo header{};
    // The header starts zeroed, so a shorter model is followed by zeros; a longer one is cut to
    // the size of the field.
    std::memcpy(header.model, recipe.model.data(), std::min(recipe.model.size(), sizeof header.model));
    header.frameRate = recipe.frameRate;
    header.width = recipe.width;
    header.height = recipe.height;
    header.paletteIndex = recipe.paletteIndex;
    header.rangeUpper = recipe.rangeUpperTenths;
    header.rangeLower = recipe.rangeLowerTenths;
    const int32_t startTime[6] = {2024, 5, 6, 7, 8, 9};
    std::copy(std::begin(startTime), std::end(startTime), header.startTime);
    if (startRecord(path.c_str(), &header) != FileResultOk)
        return std::string();

    // Entry i is -40.0 + i / 10 degrees; one curve makes the record larger than the smallest a
    // reader takes.
    std::vector<int16_t> curve(12000);
    // The last entry is 11599, or 1159.9 degrees, which still fits 16 bits.
    for (size_t index = 0; index < curve.size(); ++index)
        curve[index] = int16_t(-400 + int(index));
    MeasureParamInfo params{};
    params.words[BlockWord::Width] = recipe.width;
    params.words[BlockWord::Height] = recipe.height;
    params.words[BlockWord::Emissivity] = recipe.emissivity;
    params.words[BlockWord::Humidity] = recipe.humidity;
    params.words[BlockWord::Distance] = recipe.distance;
    params.words[BlockWord::Reflected] = recipe.reflectedTenths;
    params.words[BlockWord::Ambient] = 230;
    params.words[BlockWord::CurveStartValue] = -401;
    params.words[BlockWord::GainCoefficient] = 78;
    RecordFrameOtherParamBlock other{};
    const RecordFrameGpsData gps{};
    bool isWritten = true;
    for (int index = 0; index < recipe.frames; ++index) {
        const std::vector<int16_t> values = rawRecordFrame(recipe.width, recipe.height, index);
        // Only the first frame carries the curve; the others pass a count of 0.
        const int curveCount = index == 0 ? int(curve.size()) : 0;
        // The call stands before isWritten in the condition, so after a failed frame the remaining
        // ones are still written and the failure is remembered.
        isWritten = recordOneFrame(curve.data(), curveCount, values.data(), int(values.size()), nullptr, 0, &params,
                                   &other, &gps) > 0 &&
                    isWritten;
    }
    // Called first here too: the record is stopped even when a frame failed, so the library is not
    // left in the middle of it when the next test starts one.
    isWritten = stopRecord() == FileResultOk && isWritten;
    return isWritten ? path : std::string();
}

} // namespace calorix::apptest
