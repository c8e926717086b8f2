/*
 * Builds small infrared recordings for tests by driving the real recorder from a recipe. A preset
 * or hand-filled recipe goes to writeTestRecording, which sets options, device and IR parameters
 * before initRecorderContext, then feeds generated data picture by picture and finally calls
 * finishRecord. What was handed over and how the recorder answered is collected in the result, so
 * a test can compare it with the file read back. The data depends only on the recipe and the
 * picture index, which makes runs repeatable. A scoped file size limit can make writes fail
 * partway.
 */
#include "TestRecording.h"

#include "OrvelInfraredVideoRecorder.h"
#include "calorix/testsupport/MediaFixtures.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <memory>

#include <sys/resource.h>

namespace calorix::irvideo::testing {

// The frame is one block of width x (height + rows) values. For 64 x 48 with one row that is 3136:
// with headerType 1 the picture starts at value 64, otherwise the row starts at value 3072.
std::vector<int16_t> makeIrFrame(int width, int height, int rows, int headerType, int index)
{
    std::vector<int16_t> frame(size_t(width) * size_t(height + rows));
    const size_t rowStart = headerType == 1 ? 0 : size_t(width) * size_t(height);
    int16_t* picture = frame.data() + (headerType == 1 ? size_t(width) * size_t(rows) : 0);
    for (int y = 0; y < height; ++y) {
        // The gradient must stay within int16_t. At 640 x 512 the largest value of frame 0 is 2000
        // + 3195 + 1533 = 6728, so indices up to 1531 fit.
        for (int x = 0; x < width; ++x)
            picture[size_t(y) * size_t(width) + size_t(x)] = int16_t(2000 + 5 * x + 3 * y + 17 * index);
    }
    for (size_t i = 0; i < size_t(width) * size_t(rows); ++i)
        frame[rowStart + i] = int16_t(i == 0 ? 0x55aa : i == 1 ? index : int(i) * 7);
    return frame;
}

OrvelIrStreamAllParams irParamsFor(const TestRecordingRecipe& recipe)
{
    OrvelIrStreamAllParams params;
    params.stream_param.ir_video_width = recipe.irWidth;
    params.stream_param.ir_video_height = recipe.irHeight;
    // Counted in 16-bit values, not bytes, matching the rows makeIrFrame lays out: 640 wide with
    // one row gives 640.
    params.stream_param.ir_data_header_length = recipe.irWidth * recipe.parameterRows;
    params.stream_param.ir_data_header_type = recipe.headerType;
    params.stream_param.data_format = recipe.dataFormat;
    params.stream_param.compress_format = recipe.compressFormat;
    params.measure_param.emiss = 95;
    params.measure_param.distance = 30;
    params.detector_param.K1 = 1234;
    params.gis_param.GPSOn = 1;
    params.gis_param.GPSLatitudeT = 31.2304166666;
    params.curve_param.gear = 1;
    params.curve_param.curve_data_length = int32_t(recipe.curve.size());
    // Points into the recipe's own vector without copying, so the recipe must outlive every use of
    // the returned parameters. An empty curve gives null with length 0.
    params.curve_param.curve_data = recipe.curve.empty() ? nullptr : const_cast<int16_t*>(recipe.curve.data());
    return params;
}

OrvelVideoFrameData rgbPictureFrame(const std::vector<uint8_t>& rgb, int64_t timeUs, int width, int height)
{
    OrvelVideoFrameData frame;
    frame.format = VideoFrameFormatRgb24;
    frame.timestamp = timeUs;
    frame.width = width;
    frame.height = height;
    frame.length = int32_t(rgb.size());
    // Borrowed: rgb must stay alive and unchanged while the frame is in use.
    frame.data = rgb.data();
    return frame;
}

TestRecordingRecipe cameraRecordingRecipe(int frames)
{
    TestRecordingRecipe recipe;
    recipe.width = recipe.irWidth = 640;
    recipe.height = recipe.irHeight = 512;
    recipe.frames = frames;
    recipe.audio = true;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.compressFormat = IrCompressFormatOffset;
    return recipe;
}

TestRecordingRecipe everyStreamRecipe(int frames)
{
    TestRecordingRecipe recipe;
    recipe.frames = frames;
    recipe.audio = true;
    recipe.ir = true;
    recipe.deviceName = "XT-900";
    recipe.curve = {11, -22, 33};
    return recipe;
}

namespace {

// Lowers the process's file size limit while it lives; writes past it fail with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes)
    {
        // A limit of 0 means none: m_isSet stays false and the destructor then touches nothing.
        if (bytes == 0 || ::getrlimit(RLIMIT_FSIZE, &m_saved) != 0)
            return;
        // Crossing the limit raises SIGXFSZ, whose default action ends the process. It has to be
        // ignored before the limit drops, so that the write returns an error instead.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered. The hard limit stays, because an unprivileged process
        // could not raise that one again.
        lowered.rlim_cur = rlim_t(bytes);
        m_isSet = ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (!m_isSet)
            return;
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        // Restored after the limit, so no write can meet the lowered limit with the old handler
        // back in place.
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved{};
    bool m_isSet = false;
    void (*m_previousHandler)(int) = SIG_DFL;
};

} // namespace

TestRecording writeTestRecording(const std::string& path, const TestRecordingRecipe& recipe)
{
    // Declared before the recorder, so it is destroyed after it: finishRecord and the recorder's
    // destructor still run under the lowered limit.
    const FileSizeLimit limit(recipe.fileSizeLimit);
    TestRecording result;
    result.ok = true;
    OrvelInfraredVideoRecorder recorder;
    recorder.setVideoFilePath(path.c_str());
    OrvelVideoRecordOptions options;
    options.videoFormat = VideoFrameFormatRgb24;
    options.width = recipe.width;
    options.height = recipe.height;
    options.frameRate = recipe.frameRate;
    options.hasAudio = recipe.audio;
    options.audioFormat = recipe.audio ? recipe.audioFormat : -1;
    options.sampleFormat = recipe.audio ? AudioSampleFormatS16 : -1;
    options.sampleRate = recipe.sampleRate;
    options.channels = recipe.channels;
    options.hasIrData = recipe.ir;
    recorder.setRecordOptions(options);
    OrvelDeviceInfo device;
    device.device_name = recipe.deviceName;
    device.device_sn = "SN-0001";
    device.productor = "Calorix tests";
    device.firmware_version = "1.0";
    device.version = "2";
    recorder.setDeviceInfo(device);
    if (recipe.ir)
        recorder.setIrStreamParams(irParamsFor(recipe));
    recorder.setAnalysisObjects(recipe.objects);
    if (!recorder.initRecorderContext()) {
        result.ok = false;
        return result;
    }

    // Stays null for PCM, and the sound loop below uses that to choose between the two formats.
    calorix::testsupport::AacUnitMaker* aac = nullptr;
    std::unique_ptr<calorix::testsupport::AacUnitMaker> aacMaker;
    if (recipe.audio && recipe.audioFormat == AudioFrameFormatAac) {
        aacMaker =
            std::make_unique<calorix::testsupport::AacUnitMaker>(recipe.sampleRate, recipe.channels == 1 ? 1 : 2);
        aac = aacMaker.get();
    }
    const calorix::testsupport::MediaBytes firstAacUnit =
        aac && recipe.aacUnitRepeated ? aac->next() : calorix::testsupport::MediaBytes();
    for (int index = 0; index < recipe.frames; ++index) {
        // Pictures beyond the end of a shorter time list fall back to the frame rate. Multiplying
        // by the index keeps rounding from adding up: at 30 per second, picture 3 is at 100000,
        // not 99999.
        const int64_t timeUs = index < int(recipe.pictureTimesUs.size())
                                   ? recipe.pictureTimesUs[size_t(index)]
                                   : std::llround(index * 1000000.0 / recipe.frameRate);
        result.pictureTimesUs.push_back(timeUs);
        const calorix::testsupport::MediaBytes rgb =
            calorix::testsupport::makeRgbPicture(recipe.width, recipe.height, index);
        const bool isPictureTaken = recorder.writeVideoFrame(rgbPictureFrame(rgb, timeUs, recipe.width, recipe.height));
        result.pictureAnswers.push_back(isPictureTaken);
        if (!isPictureTaken && result.firstRefusedPicture < 0)
            result.firstRefusedPicture = index;
        // A refusal does not end the loop; the sound, the IR frame and later pictures are still
        // offered.
        result.ok = isPictureTaken && result.ok;

        if (recipe.audio && !recipe.audioSilent) {
            // Sound up to the next picture's time.
            const int64_t nextUs = index + 1 < int(recipe.pictureTimesUs.size())
                                       ? recipe.pictureTimesUs[size_t(index) + 1]
                                       : timeUs + std::llround(1000000.0 / recipe.frameRate);
            // A running total since the start, not an amount for this picture. At 44100 Hz and 25
            // pictures per second the first target is 40000 x 44100 / 1000000 = 1764, sent as PCM
            // blocks of 1000 and 764. AAC units are sent whole and may overshoot; without
            // soundPerPictureUs the next picture then gets less, and none if the target is already
            // passed.
            const int64_t due =
                recipe.soundPerPictureUs > 0
                    ? result.audioSamplesWritten + recipe.soundPerPictureUs * recipe.sampleRate / 1000000
                    : nextUs * recipe.sampleRate / 1000000;
            while (result.audioSamplesWritten < due) {
                OrvelAudioFrameData block;
                block.sampleRate = recipe.sampleRate;
                block.channels = recipe.channels;
                // Both buffers are declared outside the branches because block.data points into
                // one of them until writeAudioFrame returns.
                std::vector<int16_t> pcm;
                calorix::testsupport::MediaBytes unit;
                if (aac) {
                    unit = recipe.aacUnitRepeated ? firstAacUnit : aac->next();
                    block.format = AudioFrameFormatAac;
                    block.sampleCount = aac->samplesPerUnit();
                    block.length = int32_t(unit.size());
                    block.data = unit.data();
                } else {
                    // Blocks of 1000 samples: not a whole AAC frame, so the recorder queues them.
                    const int count = int(std::min<int64_t>(1000, due - result.audioSamplesWritten));
                    pcm = calorix::testsupport::makeToneS16(recipe.sampleRate, recipe.channels == 1 ? 1 : 2,
                                                            result.audioSamplesWritten, count);
                    block.format = AudioFrameFormatPcm;
                    block.sampleFormat = AudioSampleFormatS16;
                    block.sampleCount = count;
                    block.length = int32_t(pcm.size() * sizeof(int16_t));
                    block.data = reinterpret_cast<const uint8_t*>(pcm.data());
                }
                // The call stands first, so an earlier failure cannot short-circuit it away. The
                // same holds for writeIrDataFrame below.
                result.ok = recorder.writeAudioFrame(block) && result.ok;
                result.audioSamplesWritten += block.sampleCount;
            }
        }

        if (recipe.ir) {
            std::vector<int16_t> values =
                makeIrFrame(recipe.irWidth, recipe.irHeight, recipe.parameterRows, recipe.headerType, index);
            // Runs before the frame is written and stored, so irFrames holds the rewritten rows.
            // The pointer follows the same headerType choice as makeIrFrame.
            if (recipe.fillParameterRows)
                recipe.fillParameterRows(
                    index,
                    values.data() + (recipe.headerType == 1 ? 0 : size_t(recipe.irWidth) * size_t(recipe.irHeight)));
            const bool userDataNow = index == recipe.userDataAfterFrame;
            if (userDataNow && recipe.userDataBeforeFrame)
                recorder.setIrUserCustomParams(recipe.userData.data(), int(recipe.userData.size()));
            OrvelIrFrameData frame;
            frame.dataType = 2;
            // With Raw32 two 16-bit values make one element, so 3136 values count as 1568.
            frame.count = uint32_t(values.size() / (recipe.dataFormat == IrDataFormatRaw32 ? 2 : 1));
            frame.data = values.data();
            result.ok = recorder.writeIrDataFrame(frame) && result.ok;
            // Kept even when the recorder refused it, so irFrames has one entry per picture
            // whenever IR is on.
            result.irFrames.push_back(std::move(values));
            if (userDataNow && !recipe.userDataBeforeFrame)
                recorder.setIrUserCustomParams(recipe.userData.data(), int(recipe.userData.size()));
        }
        if (recipe.afterPicture)
            recipe.afterPicture(index);
    }
    recorder.finishRecord();
    return result;
}

} // namespace calorix::irvideo::testing
