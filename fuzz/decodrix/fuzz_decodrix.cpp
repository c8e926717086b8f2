// Decodrix over arbitrary bytes as a file in memory: open, start, take frames, pause, step both
// ways, seek, resume and stop. The last byte steers the seek and how many frames are taken.
#include "Decodrix.h"
#include "calorix/common/DebugOutput.h"

extern "C" {
#include <libavutil/log.h>
}

#include <chrono>

namespace {

// Refused inputs are the rule here; their diagnostics would only slow the run down.
const bool kQuiet = [] {
    av_log_set_level(AV_LOG_QUIET);
    calorix::setDebugSink([](const std::string&) {});
    return true;
}();

constexpr auto kWait = std::chrono::seconds(20);

void takeFrames(decodrix::Decodrix& decoder, int count)
{
    for (int i = 0; i < count && decoder.waitForNextFrame(kWait); ++i) {
        const std::unique_ptr<decodrix::VideoFrame> frame = decoder.nextFrame();
        if (!frame || frame->index < 0 || frame->width() <= 0 || frame->height() <= 0 ||
            frame->lineSize() < 3 * frame->width())
            __builtin_trap();
        // The last byte of the last row: the sanitizers check the buffer is as large as it says.
        const uint8_t* last =
            frame->rgbData() + size_t(frame->height() - 1) * size_t(frame->lineSize()) + size_t(frame->width()) * 3 - 1;
        volatile uint8_t sink = *last;
        (void)sink;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)kQuiet;
    decodrix::Decodrix decoder;
    decodrix::DecoderSettingsBase settings;
    settings.sourceType = "memory";
    settings.memoryData = data;
    settings.memorySize = size;
    settings.maxPixels = 1 << 18;
    if (!decoder.initDecoder(settings) || !decoder.start())
        return 0;
    const decodrix::VideoProperty property = decoder.videoProperty();
    if (property.width <= 0 || property.height <= 0 || !(property.frameRate > 0.0) || property.frameCount < 0)
        __builtin_trap();
    const uint8_t steer = data[size - 1];
    takeFrames(decoder, 3);
    decoder.pause();
    decoder.getNextFrame();
    takeFrames(decoder, 1);
    decoder.getLastFrame();
    takeFrames(decoder, 1);
    // The library keeps counts below 2^31 and rates at 0.01 or more, so this fits in 64 bits.
    const double lastUs = double(property.frameCount) / property.frameRate * 1e6;
    if (!(lastUs >= 0.0 && lastUs < 1e18))
        __builtin_trap();
    decoder.seek(int64_t(lastUs * double(steer % 5) / 4.0));
    takeFrames(decoder, 1);
    decoder.resume();
    takeFrames(decoder, 4 + steer % 8);
    decoder.state();
    decoder.stop();
    return 0;
}
