// The offset block decoder over a series of frames: taken as they come, or made by the encoder from
// the input and then broken. Outputs are sized exactly, so any write past a frame is caught.
#include "FuzzInput.h"
#include "calorix/irvideo/IrOffsetBlockCodec.h"

using namespace calorix::irvideo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    const int32_t width = 8 * (1 + input.byte() % 8);
    const int32_t pictureHeight = 4 * (1 + input.byte() % 6);
    const uint16_t rows = input.byte() % 3;
    const uint16_t position = input.byte() % 3;
    const uint64_t capacity = uint64_t(width) * uint64_t(pictureHeight + rows) + input.byte() % 3 - 1;
    auto encoder = IrOffsetBlockEncoder::create(width, pictureHeight, rows, position);
    IrOffsetBlockDecoder decoder;
    for (int frame = 0; frame < 6 && !input.atEnd(); ++frame) {
        std::vector<uint8_t> payload;
        if (input.byte() % 2) {
            payload = input.run();
        } else {
            std::vector<uint8_t> raw = input.run();
            raw.resize(size_t(width) * size_t(pictureHeight + rows) * 2);
            const uint8_t* output = nullptr;
            const int64_t length =
                encoder->encode(reinterpret_cast<const int16_t*>(raw.data()), raw.size() / 2, output);
            if (length > 0)
                payload.assign(output, output + length);
            input.corrupt(payload);
        }
        const int64_t dataLength = decoder.initialise(payload.data(), payload.size());
        if (dataLength < 0)
            continue;
        // The bytes behind the header, copied so the data ends exactly where the payload does.
        const std::vector<uint8_t> behind(payload.begin() + kOffsetHeaderLength, payload.end());
        std::vector<int16_t> values(capacity);
        const int64_t decoded = decoder.decode(behind.data(), std::min<uint64_t>(uint64_t(dataLength), behind.size()),
                                               values.data(), values.size());
        if (decoded > int64_t(values.size()))
            __builtin_trap();
    }
    return 0;
}
