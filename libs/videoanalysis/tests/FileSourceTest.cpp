// The file source on recorder-made files: states, stream kinds, the deviceParamHeader, the rows of
// the extended models and the calibrations.

#include "BoundedInput.h"
#include "IRVideoMP4.h"
#include "OrvelVideoAnalysis.h"
#include "VideoTestSupport.h"
#include "calorix/common/SteadyClock.h"
#include "calorix/testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace file_source_test {

using calorix::testsupport::TempDir;
using calorix::videoanalysis::IRVideoMP4;
using namespace calorix::videoanalysis::testing;
namespace irtesting = calorix::irvideo::testing;

// Opens path with the log's callbacks at the fastest speed and waits until the end was shown.
VideoHandle playToEnd(const std::string& path, CallbackLog& log)
{
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    EXPECT_NE(handle, 0u);
    if (handle) {
        SetInfraredVideoSpeed(handle, 8.0);
        EXPECT_TRUE(log.waitForEnd());
    }
    return handle;
}

std::string calibrationJson(int range, int tempMax, int tempMin, const std::string& extra = {})
{
    return "{\"range\":" + std::to_string(range) + ",\"temp_max\":" + std::to_string(tempMax) +
           ",\"temp_min\":" + std::to_string(tempMin) + extra + "}";
}

TEST(FileSource, ReportsStatesAndStreamKindByTheFilesStreams)
{
    struct Case {
        bool ir;
        bool audio;
        int32_t kind;
        std::vector<int32_t> states; // start, end shown, decoding ended
    };
    const Case cases[] = {
        {true, true, VideoStreamKindRadiometricFile, {2, 12, 7, 4, 14, 9, 1, 11, 6}},
        {true, false, VideoStreamKindRadiometricFile, {2, 7, 4, 9, 1, 6}},
        {false, true, VideoStreamKindFile, {2, 12, 4, 14, 1, 11}},
        {false, false, VideoStreamKindFile, {2, 4, 1}},
    };
    TempDir folder;
    for (const Case& entry : cases) {
        SCOPED_TRACE(std::string("ir ") + (entry.ir ? "yes" : "no") + ", audio " + (entry.audio ? "yes" : "no"));
        irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 4);
        recipe.ir = entry.ir;
        recipe.audio = entry.audio;
        const std::string path = folder.filePath("states.mp4");
        ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
        CallbackLog log;
        const VideoHandle handle = playToEnd(path, log);
        EXPECT_EQ(GetInfraredStreamFormat(handle), entry.kind);
        EXPECT_EQ(AudioStreamEnabled(handle), entry.audio ? 0 : -1);
        EXPECT_EQ(InfraredMeasureEnabled(handle), entry.ir ? 0 : -1);
        CloseInfraredVideo(handle);
        EXPECT_EQ(log.states, entry.states);
        EXPECT_EQ(log.frames.size(), entry.ir ? 4u : 0u);
        EXPECT_GT(log.pictures, 0);
        EXPECT_EQ(log.audioBytes > 0, entry.audio);
        EXPECT_TRUE(log.streamInfos.empty()); // no deviceParamHeader in these files
    }
}

// The decoder pads picture rows to 4 bytes; callers get them packed (30 x 3 bytes a row here).
TEST(FileSource, HandsOverPicturesWithPackedRows)
{
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 3);
    recipe.width = 30;
    recipe.height = 20;
    recipe.ir = false;
    const std::string path = folder.filePath("narrow.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    CallbackLog log;
    CloseInfraredVideo(playToEnd(path, log));
    ASSERT_EQ(log.lastPictureWidth, 30);
    ASSERT_EQ(log.lastPicture.size(), 30u * 20u * 3u);
    // The test pictures run red across and green down; rows shifted by padding would mix them.
    for (const int y : {0, 2, 18, 19}) {
        for (const int x : {1, 15, 28}) {
            const uint8_t* pixel = &log.lastPicture[(size_t(y) * 30 + size_t(x)) * 3];
            EXPECT_NEAR(pixel[0], x * 255 / 29, 40) << x << "," << y;
            EXPECT_NEAR(pixel[1], y * 255 / 19, 40) << x << "," << y;
        }
    }
}

TEST(FileSource, RefusesAFileWithoutDeviceTagAfterStartingIt)
{
    TempDir folder;
    const std::string path = folder.filePath("untagged.mp4");
    irtesting::TestRecordingRecipe recipe = newestLineRecipe("", 3);
    recipe.ir = false;
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    IRVideoMP4 source;
    EXPECT_EQ(source.speed(), IRVideoMP4::kNoSpeed);
    EXPECT_EQ(source.open(""), VideoResultEmptyPath);
    EXPECT_EQ(source.open(path.c_str()), VideoResultOpenFailed);
    EXPECT_EQ(source.open(folder.filePath("missing.mp4").c_str()), VideoResultOpenFailed);
    EXPECT_EQ(source.pause(), VideoResultPauseFailed);
    EXPECT_EQ(source.resume(), VideoResultResumeFailed);
    EXPECT_EQ(source.seek(0), VideoResultSeekUnsupported);
}

// The caller's question reaches the open's reads, asked with the callbacks' user value: answered
// yes, the open gives up (on its first read, before anything is reported; for a ".irov" file while
// its kind is read) and says so; answered no, the file opens.
TEST(FileSource, AnOpenGivenUpByItsCallerOpensNothing)
{
    TempDir folder;
    for (const char* name : {"given-up.mp4", "given-up.irov"}) {
        const std::string path = folder.filePath(name);
        ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 3)).ok);
        for (const int32_t answer : {1, 0}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(answer));
            CallbackLog log;
            const VideoOpenCallbacks callbacks = log.callbacks();
            static int32_t s_answer = 0;
            static void* s_askedWith = nullptr;
            s_answer = answer;
            s_askedWith = nullptr;
            int32_t outcome = -1;
            const VideoHandle handle = OpenInfraredVideoWithOutcome(
                path.c_str(), 0, &callbacks,
                [](void* user) {
                    s_askedWith = user;
                    return s_answer;
                },
                &outcome);
            EXPECT_EQ(handle != 0, answer == 0);
            EXPECT_EQ(outcome, answer != 0 ? VideoOpenGivenUp : VideoOpenOpened);
            EXPECT_EQ(s_askedWith, callbacks.userData);
            if (answer != 0) {
                EXPECT_TRUE(log.states.empty());
            }
            CloseInfraredVideo(handle);
        }
    }
}

// A raw record is refused as no file of this library's, and said so: its caller may open it
// another way. No open at all is refused too.
TEST(FileSource, ARawRecordIsRefusedAndSaidSo)
{
    TempDir folder;
    const std::string path = folder.filePath("raw.irov");
    {
        std::ofstream raw(path, std::ios::binary);
        raw << "OVIR" << std::string(30000, '\0');
    }
    int32_t outcome = -1;
    EXPECT_EQ(OpenInfraredVideoWithOutcome(path.c_str(), 0, nullptr, nullptr, &outcome), VideoHandle(0));
    EXPECT_EQ(outcome, VideoOpenRefused);
    outcome = -1;
    EXPECT_EQ(OpenInfraredVideoWithOutcome(nullptr, 0, nullptr, nullptr, &outcome), VideoHandle(0));
    EXPECT_EQ(outcome, VideoOpenRefused);
}

TEST(FileSource, ReadsTheHeaderDateOnlyFromFourteenCharacters)
{
    struct Case {
        std::string dateTime;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {"20240102030405", {2024, 1, 2, 3, 4, 5}},
        {"2024010203040", {2000, 1, 1, 1, 1, 1}},
        {"202401020304059", {2000, 1, 1, 1, 1, 1}},
    };
    TempDir folder;
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.dateTime);
        irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 3);
        recipe.audio = true;
        recipe.userData =
            deviceHeaderJson("\"video_param\":{\"date_time\":\"" + entry.dateTime + "\",\"productor_type\":\"x\"}");
        recipe.userDataAfterFrame = 0;
        const std::string path = folder.filePath("dated.mp4");
        ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
        CallbackLog log;
        const VideoHandle handle = playToEnd(path, log);
        CloseInfraredVideo(handle);
        ASSERT_EQ(log.streamInfos.size(), 1u);
        const VideoStreamInfo& info = log.streamInfos[0];
        EXPECT_EQ(std::vector<int32_t>(info.dateTime, info.dateTime + 6), entry.expected);
        EXPECT_STREQ(info.modelName, kPlainModel);
        EXPECT_EQ(info.width, kRowWidth);
        EXPECT_EQ(info.audioFormat, 10);
        EXPECT_EQ(info.sampleRate, 44100);
        // A copy: the record is packed, and the check takes its argument by reference.
        const int64_t durationUs = info.durationUs;
        EXPECT_GT(durationUs, 0);
    }
}

TEST(FileSource, ExtendedRowsSetTheFrameWordsAndSwitchRangesOnTheFrameTheyChange)
{
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kExtendedModel, 6, [](int index) {
        return RowWords{{4, 1},                           // mapping type 2
                        {10, 0x0500},                     // palette 5
                        {21, int16_t(index < 3 ? 0 : 1)}, // the range selector
                        {131, 93},
                        {132, 55},
                        {133, 25},
                        {134, 215},
                        {138, 1200},
                        {139, 150}};
    });
    recipe.userData = deviceHeaderJson("\"measure_param\":[" + calibrationJson(0, 1500, -200) + "," +
                                       calibrationJson(1, 6500, 1000) + "]");
    recipe.userDataAfterFrame = 0;
    recipe.userDataBeforeFrame = true;
    const std::string path = folder.filePath("extended.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    CallbackLog log;
    CloseInfraredVideo(playToEnd(path, log));
    ASSERT_EQ(log.infos.size(), 6u);
    for (size_t index = 0; index < log.infos.size(); ++index) {
        SCOPED_TRACE(index);
        const FrameMeasureInfo& info = log.infos[index];
        EXPECT_EQ(info.emissivityHundredths, 93);
        EXPECT_EQ(info.humidityPercent, 55);
        EXPECT_EQ(info.distanceTenths, 25);
        EXPECT_EQ(info.reflectedTenths, 215);
        EXPECT_EQ(info.reservedTenths10, 0);
        EXPECT_EQ(info.atmosphericTransmittance, -1);
        EXPECT_EQ(info.opticalTransmittance, -1);
        EXPECT_EQ(info.rangeMaximumTenths, index < 3 ? 1500 : 6500);
        EXPECT_EQ(info.rangeMinimumTenths, index < 3 ? -200 : 1000);
        EXPECT_EQ(log.palettes[index].paletteIndex, 5);
        EXPECT_EQ(log.mappings[index].isManual, 2);
        EXPECT_EQ(log.mappings[index].maximumTenths, 1200);
        // The picture follows the row; the row itself is not part of the frame.
        EXPECT_EQ(log.frames[index].size(), size_t(kRowWidth) * 64);
    }
}

// The test files' row is one picture row of any width: a narrow file keeps the words that fit and
// every picture value as the writer made it (2000 + 5x + 3y + 17 a frame), none overwritten by the
// row.
TEST(FileSource, NarrowAndWideRowsLeaveThePictureAsWritten)
{
    constexpr int kHeight = 24;
    constexpr int kFrames = 2;
    TempDir folder;
    for (int width : {64, 120, 136, 144, 152, 160, 200}) {
        SCOPED_TRACE(width);
        const irtesting::TestRecordingRecipe recipe = newestLineRecipe(
            kExtendedModel, kFrames,
            [](int) {
                return RowWords{{131, 93}, {138, 600}, {139, 200}};
            },
            width, kHeight);
        const std::string path = folder.filePath("width" + std::to_string(width) + ".mp4");
        ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
        CallbackLog log;
        CloseInfraredVideo(playToEnd(path, log));
        ASSERT_EQ(log.frames.size(), size_t(kFrames));
        for (int index = 0; index < kFrames; ++index) {
            const std::vector<int16_t>& frame = log.frames[size_t(index)];
            ASSERT_EQ(frame.size(), size_t(width) * kHeight);
            int mismatches = 0;
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < width; ++x)
                    mismatches += frame[size_t(y * width + x)] != int16_t(2000 + 5 * x + 3 * y + 17 * index);
            }
            EXPECT_EQ(mismatches, 0) << "frame " << index;
            // Words past the row's end read as 0.
            EXPECT_EQ(log.infos[size_t(index)].emissivityHundredths, width > 131 ? 93 : 0);
            EXPECT_EQ(log.mappings[size_t(index)].maximumTenths, width > 138 ? 600 : 0);
        }
    }
}

TEST(FileSource, OtherModelsApplyTheirRangeZeroCalibrationsAndIgnoreTheRow)
{
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, 6, [](int index) {
        return RowWords{{21, int16_t(index % 2)}, {131, 93}};
    });
    // Two sets of range 0: the later one decides; range 1 never applies.
    recipe.userData = deviceHeaderJson("\"measure_param\":[" + calibrationJson(0, 1500, -200) + "," +
                                       calibrationJson(1, 6500, 1000) + "," + calibrationJson(0, 3500, -100) + "]");
    recipe.userDataAfterFrame = 0;
    recipe.userDataBeforeFrame = true;
    const std::string path = folder.filePath("plain.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    CallbackLog log;
    CloseInfraredVideo(playToEnd(path, log));
    ASSERT_EQ(log.infos.size(), 6u);
    for (const FrameMeasureInfo& info : log.infos) {
        EXPECT_EQ(info.emissivityHundredths, 0);
        EXPECT_EQ(info.rangeMaximumTenths, 3500);
        EXPECT_EQ(info.rangeMinimumTenths, -100);
    }
    EXPECT_EQ(log.palettes.back().paletteIndex, 2); // defaults: the row is not read
}

// Driven through the decode thread's handlers, so headers and frames come in a known order.
TEST(FileSource, EachHeaderReplacesTheCalibrationsWhichApplyFromTheNextFrame)
{
    CallbackLog log;
    IRVideoMP4 source;
    const VideoOpenCallbacks callbacks = log.callbacks();
    source.setCallbacks(&callbacks);
    source.changeBlocks([](calorix::InfraredVideoParam& blocks) {
        blocks.attribute.width = 8;
        blocks.attribute.height = 2;
    });
    std::vector<int16_t> frame(8 * 3, 7);
    const uint8_t marker[2] = {0x55, 0xAA};
    std::memcpy(frame.data(), marker, 2);
    OrvelIrFrameData record;
    record.dataType = 2;
    record.count = uint32_t(frame.size());
    record.data = frame.data();
    const auto header = [&](int tempMax) {
        const std::string text = deviceHeaderJson("\"measure_param\":[" + calibrationJson(0, tempMax, 0) + "]");
        source.handleUserData(text.c_str(), int(text.size()));
    };

    source.handleIrFrame(record);
    header(1500);
    source.handleIrFrame(record);
    source.handleIrFrame(record);
    header(2500);
    source.handleIrFrame(record);
    // Frames without the marker, of another data type or too short are dropped.
    record.count = 8 * 3 - 1;
    source.handleIrFrame(record);
    record.count = 8 * 3;
    record.dataType = 1;
    source.handleIrFrame(record);
    frame[0] = 0;
    record.dataType = 2;
    source.handleIrFrame(record);

    ASSERT_EQ(log.infos.size(), 4u);
    EXPECT_EQ(log.infos[0].rangeMaximumTenths, 0);
    EXPECT_EQ(log.infos[1].rangeMaximumTenths, 1500);
    EXPECT_EQ(log.infos[2].rangeMaximumTenths, 1500);
    EXPECT_EQ(log.infos[3].rangeMaximumTenths, 2500);
    EXPECT_EQ(log.frames[0], std::vector<int16_t>(16, 7));
}

TEST(FileSource, ASecondFileInheritsNothing)
{
    TempDir folder;
    irtesting::TestRecordingRecipe first = newestLineRecipe(kPlainModel, 3);
    first.userData =
        deviceHeaderJson("\"video_param\":{\"date_time\":\"20240102030405\"},"
                         "\"palette_param\":{\"palette_index\":9},"
                         "\"measure_param\":[" +
                         calibrationJson(0, 1500, -200, ",\"curve_length\":4,\"curve_data\":\"AQACAA==\"") + "]");
    first.userDataAfterFrame = 0;
    first.userDataBeforeFrame = true;
    const std::string firstPath = folder.filePath("first.mp4");
    const std::string secondPath = folder.filePath("second.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(firstPath, first).ok);
    ASSERT_TRUE(irtesting::writeTestRecording(secondPath, newestLineRecipe(kPlainModel, 3)).ok);

    CallbackLog log;
    IRVideoMP4 source;
    const VideoOpenCallbacks callbacks = log.callbacks();
    source.setCallbacks(&callbacks);
    ASSERT_EQ(source.open(firstPath.c_str()), 0);
    source.setSpeed(8.0);
    ASSERT_TRUE(log.waitForEnd());
    EXPECT_EQ(log.palettes.back().paletteIndex, 9);
    EXPECT_EQ(source.frameSnapshot().curve->size(), 2u);
    // Held, so no frame of the second file can be given the same block.
    const auto firstFilesFrame = source.frameSnapshot().y16;
    ASSERT_TRUE(firstFilesFrame);

    ASSERT_EQ(source.open(secondPath.c_str()), 0);
    const calorix::videoanalysis::FrameState fresh = source.frameSnapshot();
    EXPECT_EQ(fresh.blocks.attribute.year, 2000);
    EXPECT_EQ(fresh.blocks.palette.paletteIndex, 2);
    EXPECT_FALSE(fresh.curve);
    // The second file's decoding has begun with the open: its own first frame may be here already.
    EXPECT_NE(fresh.y16, firstFilesFrame);
    source.close();
}

TEST(FileSource, ForwardsPlaybackControlsToTheDecoder)
{
    TempDir folder;
    const std::string path = folder.filePath("controls.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 25)).ok);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
    ASSERT_NE(handle, 0u);
    ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) { return !seen.frames.empty(); }));
    EXPECT_EQ(PauseInfraredVideo(handle), 0);
    // Its 25 pictures last a second: the range is checked on the position asked for.
    EXPECT_EQ(SeekInfraredVideo(handle, 1000001), VideoResultSeekUnsupported);
    EXPECT_EQ(SeekInfraredVideo(handle, -1), VideoResultSeekUnsupported);
    EXPECT_EQ(SeekInfraredVideo(handle, 1000000), 0);
    EXPECT_EQ(SeekInfraredVideo(handle, 400000), 0);
    EXPECT_EQ(SeekInfraredVideo(handle, 60000000), VideoResultSeekUnsupported);
    size_t seen = 0;
    ASSERT_TRUE(log.waitFor([&](const CallbackLog& logged) {
        seen = logged.frames.size();
        return true;
    }));
    EXPECT_EQ(NextInfraredVideoFrame(handle), 0);
    ASSERT_TRUE(log.waitFor([&](const CallbackLog& logged) { return logged.frames.size() > seen; }));
    EXPECT_EQ(PrevInfraredVideoFrame(handle), 0);
    ASSERT_TRUE(log.waitFor([&](const CallbackLog& logged) { return logged.frames.size() > seen + 1; }));
    EXPECT_EQ(ResumeInfraredVideo(handle), 0);
    EXPECT_EQ(SetInfraredVideoSpeed(handle, 4.0), 0);
    double rate = 0;
    EXPECT_EQ(GetInfraredVideoSpeed(handle, &rate), 0);
    EXPECT_EQ(rate, 4.0);
    EXPECT_TRUE(log.waitForEnd());
    CloseInfraredVideo(handle);
}

// Every picture and IR frame of a whole recording comes before its end is shown, run after run, at
// the top speed and at the recorded one.
TEST(FileSource, EveryPictureOfAWholeRecordingComesBeforeTheEnd)
{
    constexpr int kFrames = 12;
    TempDir folder;
    irtesting::TestRecordingRecipe recipe = newestLineRecipe(kPlainModel, kFrames);
    recipe.audio = true;
    const std::string path = folder.filePath("whole.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, recipe).ok);
    for (int run = 0; run < 50; ++run) {
        const double speed = run % 10 == 9 ? 1.0 : 8.0;
        SCOPED_TRACE("run " + std::to_string(run) + " at speed " + std::to_string(speed));
        CallbackLog log;
        const VideoOpenCallbacks callbacks = log.callbacks();
        const VideoHandle handle = OpenInfraredVideo(path.c_str(), 0, &callbacks);
        ASSERT_NE(handle, 0u);
        SetInfraredVideoSpeed(handle, speed);
        EXPECT_TRUE(log.waitForEnd());
        CloseInfraredVideo(handle);
        EXPECT_EQ(log.picturesAtEnd, kFrames);
        EXPECT_EQ(log.framesAtEnd, kFrames);
    }
}

// A medium whose every read costs 4 ms, spent on the open's clock.
class SlowMedium final : public calorix::irvideo::RecordingBytes {
public:
    SlowMedium(std::unique_ptr<RecordingBytes> file, calorix::ManualClock& clock)
        : m_file(std::move(file)), m_clock(clock)
    {
    }
    uint64_t size() const override { return m_file->size(); }
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        m_clock.advance(std::chrono::milliseconds(4));
        return m_file->readAt(offset, buffer, length);
    }

private:
    std::unique_ptr<RecordingBytes> m_file;
    calorix::ManualClock& m_clock;
};

// A medium that keeps answering "nothing this time", 100 ms a read on the open's clock.
class SilentMedium final : public calorix::irvideo::RecordingBytes {
public:
    SilentMedium(std::unique_ptr<calorix::irvideo::RecordingBytes> file, calorix::ManualClock& clock)
        : m_file(std::move(file)), m_clock(clock)
    {
    }
    uint64_t size() const override { return m_file->size(); }
    int64_t readAt(uint64_t, uint8_t*, size_t) override
    {
        m_clock.advance(std::chrono::milliseconds(100));
        return -EAGAIN;
    }

private:
    std::unique_ptr<calorix::irvideo::RecordingBytes> m_file;
    calorix::ManualClock& m_clock;
};

// An open whose medium stopped delivering fails as a stall, so its caller need not wait on the same
// disk again; a file that opens, or fails for its bytes, is no stall.
TEST(FileSource, AnOpenOnAMediumThatStopsDeliveringSaysItStalled)
{
    TempDir folder;
    const std::string path = folder.filePath("silent.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 3)).ok);
    calorix::ManualClock openClock;
    IRVideoMP4 source;
    source.setRecordingSource(
        [&](const std::string& file) -> std::unique_ptr<calorix::irvideo::RecordingBytes> {
            std::unique_ptr<calorix::irvideo::RecordingBytes> bytes = calorix::irvideo::openRecordingFile(file);
            return bytes ? std::make_unique<SilentMedium>(std::move(bytes), openClock) : nullptr;
        },
        openClock);
    EXPECT_EQ(source.open(path.c_str()), VideoResultOpenFailed);
    EXPECT_TRUE(source.hasOpenStalled());

    IRVideoMP4 healthy;
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    healthy.setCallbacks(&callbacks);
    EXPECT_EQ(healthy.open(folder.filePath("missing.mp4").c_str()), VideoResultOpenFailed);
    EXPECT_FALSE(healthy.hasOpenStalled());
    ASSERT_EQ(healthy.open(path.c_str()), VideoResultOk);
    EXPECT_FALSE(healthy.hasOpenStalled());
    healthy.close();
}

// A medium that answers a few KB a read until it falls silent; then it answers "nothing this time",
// 100 ms a read on the open's clock.
class MediumFallingSilent final : public calorix::irvideo::RecordingBytes {
public:
    MediumFallingSilent(std::unique_ptr<calorix::irvideo::RecordingBytes> file, calorix::ManualClock& clock,
                        std::atomic<bool>& isSilent)
        : m_file(std::move(file)), m_clock(clock), m_isSilent(isSilent)
    {
    }
    uint64_t size() const override { return m_file->size(); }
    int64_t readAt(uint64_t offset, uint8_t* buffer, size_t length) override
    {
        if (!m_isSilent.load())
            return m_file->readAt(offset, buffer, std::min<size_t>(length, 4096));
        m_clock.advance(std::chrono::milliseconds(100));
        return -EAGAIN;
    }

private:
    std::unique_ptr<calorix::irvideo::RecordingBytes> m_file;
    calorix::ManualClock& m_clock;
    std::atomic<bool>& m_isSilent;
};

// A file whose medium falls silent while it plays: playback ends at the stall limit with the
// decoder's end (code 1), not with the video's end (4), and the source says its read stalled; one
// that plays to its end says nothing of the kind.
TEST(FileSource, AFileWhoseMediumFallsSilentWhileItPlaysEndsSayingItsReadStalled)
{
    TempDir folder;
    const std::string path = folder.filePath("falls-silent.mp4");
    // Frames large enough that the open's walk over their indexes leaves most of their bytes unread,
    // and more of them than the pictures read ahead.
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, 300, {}, 160, 120)).ok);
    calorix::ManualClock openClock;
    calorix::ManualClock playbackClock;
    std::atomic<bool> isSilent{false};
    CallbackLog log;
    IRVideoMP4 source;
    source.setPlaybackClock(playbackClock);
    source.setRecordingSource(
        [&](const std::string& file) -> std::unique_ptr<calorix::irvideo::RecordingBytes> {
            return std::make_unique<MediumFallingSilent>(calorix::irvideo::openRecordingFile(file), openClock,
                                                         isSilent);
        },
        openClock);
    const VideoOpenCallbacks callbacks = log.callbacks();
    source.setCallbacks(&callbacks);
    ASSERT_EQ(source.open(path.c_str()), VideoResultOk);
    EXPECT_FALSE(source.hasReadStalled());
    isSilent = true;
    ASSERT_TRUE(log.waitFor([](const CallbackLog& seen) {
        return std::count(seen.states.begin(), seen.states.end(), 1) > 0;
    })) << "the decoder ended";
    EXPECT_TRUE(source.hasReadStalled());
    source.close();
    // Closed, its decoder's thread has ended: the log is read with nothing left writing it.
    EXPECT_EQ(std::count(log.states.begin(), log.states.end(), 4), 0) << "no end shown";
    EXPECT_LT(log.frames.size(), 300u);
    EXPECT_FALSE(source.hasReadStalled()) << "closed";

    CallbackLog whole;
    const VideoHandle handle = playToEnd(path, whole);
    EXPECT_EQ(InfraredVideoReadStalled(handle), -1) << "played to its end";
    CloseInfraredVideo(handle);
}

// Ten minutes recorded, on a medium whose reads cost 4 ms each: the open reads for longer than the
// 4 s it once had in all, and the source opens, shows its first frame and, after a seek, its last.
TEST(FileSource, ATenMinuteRecordingOpensOnASlowMedium)
{
    constexpr int kFrames = 15000;
    TempDir folder;
    const std::string path = folder.filePath("ten-minutes.mp4");
    ASSERT_TRUE(irtesting::writeTestRecording(path, newestLineRecipe(kPlainModel, kFrames, {}, 32, 24)).ok);
    calorix::ManualClock openClock;
    IRVideoMP4 source;
    source.setRecordingSource(
        [&](const std::string& file) -> std::unique_ptr<calorix::irvideo::RecordingBytes> {
            std::unique_ptr<calorix::irvideo::RecordingBytes> bytes = calorix::irvideo::openRecordingFile(file);
            return bytes ? std::make_unique<SlowMedium>(std::move(bytes), openClock) : nullptr;
        },
        openClock);
    CallbackLog log;
    const VideoOpenCallbacks callbacks = log.callbacks();
    source.setCallbacks(&callbacks);
    ASSERT_EQ(source.open(path.c_str()), 0);
    // Reads that go on through the file are read in blocks, so fewer reads cost their 4 ms.
    EXPECT_GT(openClock.now(), std::chrono::seconds(3 * 4));
    // The frames of these recordings say their index in their first value.
    const auto showsFrame = [](int index) {
        return [index](const CallbackLog& seen) {
            return std::any_of(seen.frames.begin(), seen.frames.end(), [index](const std::vector<int16_t>& frame) {
                return !frame.empty() && frame[0] == int16_t(2000 + 17 * index);
            });
        };
    };
    EXPECT_TRUE(log.waitFor(showsFrame(0)));
    ASSERT_EQ(source.seek(int64_t(kFrames - 1) * 40000), 0);
    EXPECT_TRUE(log.waitFor(showsFrame(kFrames - 1)));
    source.close();
}

} // namespace file_source_test
