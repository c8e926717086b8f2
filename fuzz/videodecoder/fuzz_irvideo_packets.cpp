// The decoder's handling of IR stream packets under stream parameters taken from the input:
// packets built on valid headers (types, lengths and frames made by the encoders, then broken) or
// taken as they come.
#include "FuzzInput.h"
#include "IrPacketHandler.h"
#include "calorix/irvideo/IrPacket.h"
#include "calorix/irvideo/MetadataDocuments.h"

using namespace calorix::irvideo;

namespace {

// Sends up to eight packets through one handler, so what an early packet changes is still there
// for later ones. After each packet the handler's parameters are read back and the end of its
// curve is touched. These callbacks check what comes out on the way: the size of decoded frames
// and the readable length of user data.
struct NullEvents : IrPacketHandler::Events {
    size_t frames = 0;
    void irFrameDecoded(IrFrameEntry entry) override
    {
        frames += entry.values.size();
        if (entry.values.size() * 2 > size_t(IrPacketHandler::kMaxRawFrameBytes))
            __builtin_trap();
    }
    void analysisTextReplaced(std::string) override {}
    void streamInfoChanged(int) override {}
    void userDataReceived(const uint8_t* data, int length) override
    {
        // Reading the last byte shows up a length beyond the buffer when memory checking is on;
        // volatile keeps the compiler from dropping the read. A length of 0 reads nothing.
        volatile uint8_t sink = length > 0 ? data[length - 1] : 0;
        (void)sink;
    }
};

std::vector<uint8_t> encodedFrame(fuzzing::FuzzInput& input, const IrStreamParam& stream)
{
    const int32_t width = stream.ir_video_width;
    // Whole rows only: a header length of 39 at width 19 gives 2 rows. The test avoids a division
    // by zero, since width 0 does occur.
    const int32_t rows = width > 0 ? stream.ir_data_header_length / width : 0;
    std::vector<uint8_t> raw = input.run();
    // The run is cut or padded with zeros to the exact size: width 16, height 8 and 2 header rows
    // give 320 bytes. Negative dimensions count as 0, as a cast to size_t would make them
    // enormous.
    raw.resize(size_t(std::max(width, 0)) * size_t(std::max(stream.ir_video_height + rows, 0)) * 2);
    const auto* values = reinterpret_cast<const int16_t*>(raw.data());
    const uint8_t* output = nullptr;
    // Stays -1 for other compression formats or when no encoder is made; the raw values then
    // become the payload.
    int64_t length = -1;
    // The encoders own their output: they live until it has been copied.
    std::unique_ptr<IrDeltaBlockEncoder> delta;
    std::unique_ptr<IrOffsetBlockEncoder> offset;
    if (stream.compress_format == IrCompressFormatDelta) {
        // The delta encoder takes picture and header rows as one height; the offset encoder below
        // takes them apart.
        delta = IrDeltaBlockEncoder::create(width, stream.ir_video_height + rows);
        DeltaFrameKind kind;
        if (delta)
            length = delta->encode(values, raw.size() / 2, true, output, kind);
    } else if (stream.compress_format == IrCompressFormatOffset) {
        offset = IrOffsetBlockEncoder::create(width, stream.ir_video_height, uint16_t(rows),
                                              uint16_t(stream.ir_data_header_type));
        if (offset)
            length = offset->encode(values, raw.size() / 2, output);
    }
    std::vector<uint8_t> payload = length > 0 ? std::vector<uint8_t>(output, output + length) : raw;
    input.corrupt(payload);
    // The packet is built after the damage, from the payload's size at that point, so its header
    // is intact, while raw.size() still gives the size before coding.
    std::vector<uint8_t> packet = makeIrPacket(IrPacketFrame, stream.data_format, int32_t(raw.size()), payload.data(),
                                               payload.size(), input.byte() % 2 ? "{\"analysis_objects\":[]}" : "");
    return packet;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    OrvelIrStreamAllParams params;
    IrStreamParam& stream = params.stream_param;
    // Widths run from 0 to 67 and heights from 0 to 26, including sizes that do not divide into 8
    // by 4 blocks.
    stream.ir_video_width = 8 * (input.byte() % 9) + (input.byte() % 4 == 0 ? 3 : 0);
    stream.ir_video_height = 4 * (input.byte() % 7) + input.byte() % 3;
    stream.ir_data_header_length = stream.ir_video_width * (input.byte() % 3) + input.byte() % 2;
    stream.ir_data_header_type = input.byte() % 3;
    stream.data_format = input.byte() % 5;
    stream.compress_format = input.byte() % 5;
    params.curve_param.curve_data_length = input.byte() % 9;

    IrPacketHandler handler;
    NullEvents events;
    // Otherwise the handler starts without these parameters.
    if (input.byte() % 2)
        handler.setStreamParams(params);
    for (int packet = 0; packet < 8 && !input.atEnd(); ++packet) {
        std::vector<uint8_t> bytes;
        switch (input.byte() % 4) {
        case 0:
            bytes = input.run();
            break;
        case 1:
            // Uses the handler's current parameters, not the ones drawn above, so the frame fits
            // what the handler holds now.
            bytes = encodedFrame(input, handler.streamParams().stream_param);
            break;
        case 2: {
            const std::string document = writeMetadataDocument(params);
            bytes = makeIrPacket(IrPacketMetadata, 0, int32_t(document.size()), document.data(), document.size());
            input.corrupt(bytes);
            break;
        }
        default: {
            const std::vector<uint8_t> payload = input.run();
            bytes = makeIrPacket(IrPacketType(input.byte() % 8), 0, int32_t(payload.size()), payload.data(),
                                 payload.size());
            // Here the whole packet is damaged, header included, unlike in encodedFrame.
            input.corrupt(bytes);
            break;
        }
        }
        handler.handlePacket(bytes.data(), bytes.size(), packet * 3600, events);
        const OrvelIrStreamAllParams now = handler.streamParams();
        if (now.curve_param.curve_data) {
            // A curve pointer that is set must come with a length of at least 1; a length of 8
            // reads element 7.
            volatile int16_t last = now.curve_param.curve_data[now.curve_param.curve_data_length - 1];
            (void)last;
        }
    }
    return 0;
}
