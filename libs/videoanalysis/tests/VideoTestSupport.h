#pragma once

// Recorder-made files of the newest camera line and a record of what a source's callbacks saw.

#include "OrvelVideoAnalysis.h"
#include "TestRecording.h"
#include "calorix/common/InfraredParams.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calorix::videoanalysis::testing {

constexpr char kPlainModel[] = "QTN-01";    // newest line, rows not read
constexpr char kExtendedModel[] = "QTN-02"; // newest line, extended rows
constexpr int kRowWidth = 160;              // wide enough for the extended row (words up to 141)

// One parameter row value per word index (others 0); word 0 becomes the bytes 55 AA.
using RowWords = std::vector<std::pair<int, int16_t>>;

// A file of `frames` pictures with an IR stream of width x height values and one row of width
// values before the picture, stored with compressFormat; rowsOf gives each frame's row words. A row
// narrower than kRowWidth keeps only the words that fit (the library reads the others as 0): the
// picture's values stay as written.
irvideo::testing::TestRecordingRecipe newestLineRecipe(const std::string& model, int frames,
                                                       std::function<RowWords(int index)> rowsOf = {},
                                                       int width = kRowWidth, int height = 64);

// A deviceParamHeader with the given parts (JSON members of "device_param").
std::string deviceHeaderJson(const std::string& deviceParamMembers);

// Base64 of the values' little-endian bytes in whole groups of three: the last byte or two are
// left out (the library takes a curve from what decodes).
std::string base64Of(const std::vector<int16_t>& values);

// What the callbacks of one source saw.
class CallbackLog {
public:
    VideoOpenCallbacks callbacks();

    // Waits until predicate(*this) holds (checked under the log's lock) or 60 s pass: a margin for a
    // loaded machine under a sanitizer, spent only when the event does not come.
    bool waitFor(const std::function<bool(const CallbackLog&)>& predicate);
    bool waitForEnd(); // the video state code 4 (end shown)

    std::vector<int32_t> states;
    std::vector<FrameMeasureInfo> infos;
    std::vector<std::vector<int16_t>> frames;
    std::vector<VideoStreamInfo> streamInfos;
    std::vector<ImagePaletteParam> palettes;
    std::vector<ImageMappingParam> mappings;
    int pictures = 0;
    // What had come when the end was shown (state 4) the first time; -1 before.
    int picturesAtEnd = -1;
    int framesAtEnd = -1;
    std::vector<uint8_t> lastPicture; // RGB24 as handed over, width x height x 3 bytes
    int32_t lastPictureWidth = 0;
    int64_t audioBytes = 0;
    // Runs on the source's thread inside onInfraredFrame, after the frame was logged.
    std::function<void()> onFrame;

private:
    template <typename Change> void change(Change&& change);
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace calorix::videoanalysis::testing
