/*
 * Describes synthetic recordings for the tests and logs what a source reports while playing them.
 * The log passes its own address as the user pointer, so it must stay in place and outlive the
 * source. Callbacks write its fields under one mutex and wake the waiting test, which looks at
 * them again under the same mutex. Outside a wait, read the fields only when no callback can still
 * be running.
 */
#include "VideoTestSupport.h"

#include <cstring>

namespace calorix::videoanalysis::testing {

// Nothing is written here. The row function runs later, when the recording is made, so it keeps
// its own copies of rowsOf and width.
irvideo::testing::TestRecordingRecipe newestLineRecipe(const std::string& model, int frames,
                                                       std::function<RowWords(int index)> rowsOf, int width, int height)
{
    irvideo::testing::TestRecordingRecipe recipe;
    recipe.width = recipe.irWidth = width;
    recipe.height = recipe.irHeight = height;
    recipe.frames = frames;
    recipe.ir = true;
    recipe.deviceName = model;
    recipe.compressFormat = IrCompressFormatOffset;
    // The row is exactly one picture row wide: anything past it would overwrite the picture.
    recipe.fillParameterRows = [rowsOf, width](int index, int16_t* row) {
        std::memset(row, 0, sizeof(int16_t) * size_t(width));
        if (rowsOf) {
            for (const auto& [word, value] : rowsOf(index)) {
                // With a width of 64, for example, word 141 is dropped.
                if (word >= 0 && word < width)
                    row[word] = value;
            }
        }
        // Written last, so it replaces any word 0 from rowsOf, and as bytes, so the order in
        // memory is 55 AA on any machine.
        const uint8_t marker[2] = {0x55, 0xAA};
        std::memcpy(row, marker, 2);
    };
    return recipe;
}

std::string deviceHeaderJson(const std::string& deviceParamMembers)
{
    // The members are inserted unchecked and without outer braces: "a":1 gives
    // {"device_param":{"a":1}}.
    return "{\"device_param\":{" + deviceParamMembers + "}}";
}

std::string base64Of(const std::vector<int16_t>& values)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> bytes(values.size() * 2);
    std::memcpy(bytes.data(), values.data(), bytes.size());
    std::string text;
    // Two values make 4 bytes, so one group is encoded and the fourth byte is left out; no padding
    // is added.
    for (size_t index = 0; index + 2 < bytes.size(); index += 3) {
        const uint32_t group = uint32_t(bytes[index]) << 16 | uint32_t(bytes[index + 1]) << 8 | bytes[index + 2];
        // Bytes 01 02 03 give the indexes 0, 16, 8 and 3, which is "AQID".
        for (int shift = 18; shift >= 0; shift -= 6)
            text += kAlphabet[(group >> shift) & 63];
    }
    return text;
}

// The callable runs with the mutex held, so it must not call change or waitFor itself. Notifying
// after the unlock lets a woken waiter take the mutex at once.
template <typename Change> void CallbackLog::change(Change&& change)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        change();
    }
    m_changed.notify_all();
}

VideoOpenCallbacks CallbackLog::callbacks()
{
    VideoOpenCallbacks callbacks{};
    callbacks.userData = this;
    callbacks.onVideoStateChanged = [](int32_t code, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] {
            log->states.push_back(code);
            // Only the first end is captured; a later one, after a seek back, leaves both counts
            // alone.
            if (code == 4 && log->picturesAtEnd < 0) {
                log->picturesAtEnd = log->pictures;
                log->framesAtEnd = int(log->frames.size());
            }
        });
    };
    callbacks.onVideoPicture = [](const uint8_t* rgb, int32_t width, int32_t height, int64_t, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] {
            ++log->pictures;
            log->lastPicture.assign(rgb, rgb + size_t(width) * size_t(height) * 3);
            log->lastPictureWidth = width;
        });
    };
    callbacks.onAudioSamples = [](const uint8_t*, int32_t length, int64_t, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] { log->audioBytes += length; });
    };
    callbacks.onInfraredFrame = [](const FrameMeasureInfo* info, const int16_t* y16, int32_t count, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] {
            log->infos.push_back(*info);
            log->frames.emplace_back(y16, y16 + count);
        });
        // Called after the mutex is released, so the hook may take it through waitFor. It is read
        // without the lock, so set it before opening the source.
        if (log->onFrame)
            log->onFrame();
    };
    callbacks.onDisplayParams = [](const ImagePaletteParam* palette, const ImageMappingParam* mapping, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] {
            log->palettes.push_back(*palette);
            log->mappings.push_back(*mapping);
        });
    };
    callbacks.onStreamParams = [](const VideoStreamInfo* info, void* user) {
        auto* log = static_cast<CallbackLog*>(user);
        log->change([&] { log->streamInfos.push_back(*info); });
    };
    return callbacks;
}

bool CallbackLog::waitFor(const std::function<bool(const CallbackLog&)>& predicate)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is tested before sleeping, so events logged earlier count too.
    return m_changed.wait_for(lock, std::chrono::seconds(60), [&] { return predicate(*this); });
}

// Searches the whole history, so after a first end it returns true at once, even if playback has
// since gone on.
bool CallbackLog::waitForEnd()
{
    return waitFor([](const CallbackLog& log) {
        for (const int32_t code : log.states) {
            if (code == 4)
                return true;
        }
        return false;
    });
}

} // namespace calorix::videoanalysis::testing
