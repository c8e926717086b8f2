// The live radiometric stream: frames coded by the delta encoder with a correct length and
// checksum, cut into packets of input-chosen sizes and broken by the input, or packets as they
// come; every completed frame is decoded and its parameter row read and applied.
#include "FuzzInput.h"
#include "LiveInfraredFrames.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"

#include <cstring>

using namespace calorix::videoanalysis;

namespace {

// Makes delta-coded frames, or takes raw runs, and passes them in chunks through one assembler and
// one decoder to the parameter row reader. A frame is a ten-byte header (two marker bytes, the
// payload length at offset 2, its checksum at offset 6) and the payload. The encoder must live
// until the payload has been copied behind the header.
std::vector<uint8_t> framedPayload(calorix::irvideo::fuzzing::FuzzInput& input)
{
    const int32_t width = 8 * (1 + input.byte() % 24);
    const int32_t rows = 4 * (1 + input.byte() % 6);
    std::vector<uint8_t> raw = input.run();
    raw.resize(size_t(width) * size_t(rows) * 2);
    std::vector<int16_t> values(size_t(width) * size_t(rows));
    std::memcpy(values.data(), raw.data(), raw.size());
    // The row marker goes at the start of the third row, which exists because there are at least 4
    // rows. Width 48 with 4 rows passes the test (144), width 40 with 4 rows does not (120).
    if (input.byte() % 2 && width * (rows - 1) >= 142) {
        values[size_t(width) * 2] = 0x0055;
        values[size_t(width) * 2 + 1] = 0x00AA;
    }
    auto encoder = calorix::irvideo::IrDeltaBlockEncoder::create(width, rows);
    const uint8_t* payload = nullptr;
    calorix::irvideo::DeltaFrameKind kind;
    const int64_t length = encoder->encode(values.data(), values.size(), true, payload, kind);
    std::vector<uint8_t> frame = {0x55, 0xAA, 0, 0, 0, 0, 0, 0, 0, 0};
    const uint32_t payloadLength = uint32_t(length);
    const uint32_t checksum = JamCrc32()(payload, size_t(length));
    std::memcpy(frame.data() + 2, &payloadLength, 4);
    std::memcpy(frame.data() + 6, &checksum, 4);
    frame.insert(frame.end(), payload, payload + length);
    // Damage comes after the length and checksum are written, so it can hit the header or leave a
    // payload that no longer matches them.
    if (input.byte() % 4 == 0)
        input.corrupt(frame);
    return frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::irvideo::fuzzing::FuzzInput input(data, size);
    // Both outlive the single frame, so whatever a broken one leaves in them meets the next.
    LiveFrameAssembler assembler;
    LiveFrameDecoder decoder;
    const int64_t pictureCount = int64_t(input.byte()) * 8;
    while (!input.atEnd()) {
        const std::vector<uint8_t> stream = input.byte() % 2 ? framedPayload(input) : input.run();
        for (size_t at = 0; at < stream.size();) {
            // A chunk is 1 to 2000 bytes, capped at what is left, so the loop moves on each time
            // and a header can be split between two calls.
            const size_t chunk = std::min<size_t>(stream.size() - at, 1 + input.number() % 2000);
            if (assembler.feed(stream.data() + at, chunk)) {
                const int64_t decoded = decoder.decode(assembler.payload());
                // The count is checked before the row reader uses it as the number of valid
                // values.
                if (decoded < 0 || uint64_t(decoded) > kLiveRawCapacity)
                    __builtin_trap();
                if (const auto row = readLiveParameterRow(decoder.values(), decoded, pictureCount)) {
                    calorix::ImageMeasureParam measure{};
                    calorix::ImageExtraParam extra{};
                    calorix::ImageMappingParam mapping{};
                    calorix::ImageIsoParam iso{};
                    applyLiveRow(*row, measure, extra, mapping, iso);
                }
            }
            at += chunk;
        }
    }
    return 0;
}
