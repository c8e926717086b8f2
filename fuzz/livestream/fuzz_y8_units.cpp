// The visual stream's unit steps: the input is a run of payloads (kind, presentation-time step,
// length, bytes) grouped into access units and queued, with the decode side popping now and then
// and cutting every popped unit as the full-address open does (an 800-byte block off each video
// unit).

#include "Y8ParamBlockCutter.h"
#include "Y8Units.h"

#include "calorix/common/ByteReader.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace calorix;
using namespace calorix::livestream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader reader(data, size);
    FrameQueue queue;
    ReceiverAssembly assembly(queue);
    std::unique_ptr<baseY8ParamCamera> cutter = baseY8ParamCamera::create(1);
    uint8_t headerLength = 0;
    if (!reader.readU8(headerLength) || !reader.canRead(headerLength))
        return 0;
    const std::vector<uint8_t> header(reader.current(), reader.current() + headerLength);
    reader.skip(headerLength);
    assembly.startSession(header);
    int64_t pts = 0;
    MediaUnit unit;
    while (!reader.atEnd()) {
        uint8_t control = 0;
        uint16_t length = 0;
        if (!reader.readU8(control) || !reader.readU16(length))
            break;
        const uint64_t take = std::min<uint64_t>(length, reader.remaining());
        const uint8_t* payload = reader.current();
        reader.skip(take);
        pts += control >> 4;
        assembly.addPayload(control & 1, payload, static_cast<size_t>(take), pts);
        if ((control & 2) != 0 && queue.pop(unit, std::chrono::milliseconds(0))) {
            const uint8_t* decoderData = nullptr;
            int decoderLength = 0;
            cutter->cut(unit.data.data(), static_cast<int>(unit.data.size()), unit.kind, decoderData, decoderLength);
            if (decoderData != unit.data.data() || decoderLength < 0 ||
                decoderLength > static_cast<int>(unit.data.size()))
                std::abort();
        }
        if ((control & 4) != 0)
            assembly.startSession(header);
        if (queue.count() > static_cast<int>(FrameQueue::kCapacity))
            std::abort();
    }
    return 0;
}
