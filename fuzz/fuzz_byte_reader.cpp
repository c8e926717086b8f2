// Drives the byte reader with a program taken from the input itself: each opcode byte picks a
// read, so every width, string form and span nesting meets arbitrary lengths and positions.
#include "calorix/common/ByteReader.h"

#include <cstdint>
#include <string>
#include <vector>

using calorix::ByteReader;
using calorix::Endian;

namespace {

void run(ByteReader& program, ByteReader& data, int depth)
{
    while (program.ok() && !program.atEnd()) {
        const uint8_t opcode = program.u8();
        const uint64_t length = program.u32();
        const Endian endian = (opcode & 0x80) ? Endian::Big : Endian::Little;
        std::string text;
        std::vector<uint8_t> bytes;
        switch (opcode & 0x0f) {
        case 0: data.u8(); break;
        case 1: data.u16(endian); break;
        case 2: data.u32(endian); break;
        case 3: data.u64(endian); break;
        case 4: data.f32(endian); break;
        case 5: data.f64(endian); break;
        case 6: data.readFixedString(text, length); break;
        case 7: data.readCString(text, length); break;
        case 8: data.readBytes(bytes, length % (1u << 20)); break;
        case 9: data.skip(length); break;
        case 10: data.seek(length); break;
        case 11:
            if (depth < 8) {
                ByteReader sub;
                data.subReader(length, sub);
                run(program, sub, depth + 1);
            }
            break;
        case 12:
            if (depth < 8) {
                ByteReader span;
                data.spanAt(program.u64(), length, span);
                run(program, span, depth + 1);
            }
            break;
        case 13: return;
        default: data.canRead(length); break;
        }
        if (data.position() > data.size())
            __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    // The first quarter is the program, the rest the data it reads.
    const size_t programSize = size / 4;
    ByteReader program(input, programSize);
    ByteReader data(input + programSize, size - programSize);
    run(program, data, 0);
    return 0;
}
