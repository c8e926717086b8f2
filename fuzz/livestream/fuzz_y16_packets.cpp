// The raw stream's packet steps: the input is a run of packets (a length byte and that many bytes
// each) into a frame assembler with a small ring, so searches, locks, resynchronisations and
// over-long frames all happen; the first byte switches the sequence prefixes on.

#include "Y16PacketAssembler.h"

#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace calorix;
using namespace calorix::livestream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteReader reader(data, size);
    uint8_t flags = 0;
    if (!reader.readU8(flags))
        return 0;
    Y16PacketAssembler* assemblerAddress = nullptr;
    Y16PacketAssembler assembler(
        [&assemblerAddress](std::vector<uint8_t>& frame) {
            // Every frame starts with its marker and is never longer than half the ring.
            if (frame.size() < 2 || frame[0] != 0x55 || frame[1] != 0xAA || frame.size() > 2048)
                std::abort();
            if (assemblerAddress->frameLength() != 0 && frame.size() != assemblerAddress->frameLength())
                std::abort();
        },
        4096);
    assemblerAddress = &assembler;
    assembler.setSequenced((flags & 1) != 0);
    while (!reader.atEnd()) {
        uint8_t length = 0;
        if (!reader.readU8(length))
            break;
        const uint64_t take = std::min<uint64_t>(length, reader.remaining());
        const uint8_t* packet = reader.current();
        reader.skip(take);
        assembler.addPacket(packet, static_cast<size_t>(take));
        if ((flags & 2) != 0 && length == 0xFF)
            assembler.reset();
    }
    return 0;
}
