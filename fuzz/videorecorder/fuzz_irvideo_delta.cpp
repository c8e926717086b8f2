// The delta block decoder over a series of frames: taken as they come, or made by the encoder from
// the input and then broken. Outputs are sized exactly, so any write past a frame is caught.
#include "FuzzInput.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"

using namespace calorix::irvideo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    const int32_t width = 8 * (1 + input.byte() % 8);
    const int32_t height = 1 + input.byte() % 24;
    const uint64_t capacity = uint64_t(width) * uint64_t(height) + input.byte() % 3 - 1;
    auto encoder = IrDeltaBlockEncoder::create(width, height);
    IrDeltaBlockDecoder decoder;
    for (int frame = 0; frame < 6 && !input.atEnd(); ++frame) {
        std::vector<uint8_t> payload;
        if (input.byte() % 2) {
            payload = input.run();
        } else {
            std::vector<uint8_t> raw = input.run();
            raw.resize(size_t(width) * size_t(height) * 2);
            const uint8_t* output = nullptr;
            DeltaFrameKind kind;
            const int64_t length = encoder->encode(reinterpret_cast<const int16_t*>(raw.data()), raw.size() / 2,
                                                   input.byte() % 5 == 0, output, kind);
            if (length > 0)
                payload.assign(output, output + length);
            input.corrupt(payload);
        }
        std::vector<int16_t> values(capacity);
        const int64_t decoded = decoder.decode(payload.data(), payload.size(), values.data(), values.size());
        if (decoded > int64_t(values.size()))
            __builtin_trap();
    }
    return 0;
}
