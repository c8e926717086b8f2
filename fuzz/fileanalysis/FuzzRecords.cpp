/*
 * Builds raw record bytes from fuzz input: the input as it is, the input behind the format marker,
 * or a structured record. The structured path writes a header, then frames, each a size word
 * followed by blocks of code, length field and payload. Model, width and height are drawn once and
 * shared by the header and the payload builders, so frames mostly agree with their header until a
 * deliberate deviation is drawn. Reads come from one shared reader, so their order decides what a
 * given input builds.
 */
#include "FuzzRecords.h"

#include "calorix/common/ByteWriter.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/fileanalysis/ParamBlock.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace calorix::fileanalysis::fuzzing {

namespace {

std::vector<uint8_t> bytesFrom(ByteReader& input, uint64_t count)
{
    std::vector<uint8_t> bytes;
    input.readBytes(bytes, std::min(count, input.remaining()));
    return bytes;
}

// A measure block in one of the stored sizes (or another), with a measurable start.
std::vector<uint8_t> measurePayload(ByteReader& input, const std::string& model, int width, int height)
{
    // The fixed words below give a plausible block first; the input then replaces up to 15 of
    // them, possibly the width and height too.
    thermo::MeasureParamBlock block = buildFrameBlock(MeasureParamInfo{});
    block.words[BlockWord::Width] = width;
    block.words[BlockWord::Height] = height;
    block.words[BlockWord::Emissivity] = 95;
    block.words[BlockWord::Humidity] = 70;
    block.words[BlockWord::Distance] = 20;
    block.words[BlockWord::CurveStartValue] = -401;
    block.words[BlockWord::GainCoefficient] = 78;
    const uint8_t changed = input.u8() % 16;
    for (int i = 0; i < changed; ++i) {
        const uint8_t word = input.u8() % thermo::MeasureParamBlock::kWordCount;
        block.words[word] = input.i32();
    }
    // Encoded after the replacements, so they reach the payload. The switch then keeps this form,
    // swaps it for another, or cuts or zero-pads it to 0 to 699 bytes.
    std::vector<uint8_t> payload = encodeFrameBlock(block, model);
    switch (input.u8() % 4) {
    case 0:
        break; // the model's own form
    case 1:
        payload.assign(reinterpret_cast<const uint8_t*>(block.words),
                       reinterpret_cast<const uint8_t*>(block.words) + sizeof block.words);
        break;
    case 2:
        payload = encodeFrameBlock(block, "QXk-03"); // 548 bytes
        break;
    default:
        payload.resize(input.u16() % 700);
    }
    return payload;
}

// The sum is formed as an int and narrowed to 16 bits, so long ramps wrap: first 32767 and step 1
// give 32767, then -32768. With a 16-bit count and a step from one signed byte the product stays
// far inside an int.
std::vector<uint8_t> valuesPayload(uint16_t count, int first, int step)
{
    std::vector<uint8_t> payload;
    ByteWriter writer(payload);
    for (int i = 0; i < count; ++i)
        writer.writeI16(static_cast<int16_t>(first + i * step));
    return payload;
}

std::vector<uint8_t> blockPayload(ByteReader& input, uint16_t code, const std::string& model, int width, int height)
{
    switch (code) {
    case RecordBlock::MeasureParams:
        return measurePayload(input, model, width, height);
    case RecordBlock::Curve: {
        const uint16_t count = input.u16() % 4096;
        const int first = input.i16();
        return valuesPayload(count, first, static_cast<int8_t>(input.u8()));
    }
    case RecordBlock::Y16: {
        // From one value short to two too many: a 4 x 2 frame gets 7 to 10 values. The max covers
        // an empty frame, where the sum can be -1. The largest count, 1026, fits the 16-bit
        // parameter.
        const int count = std::max(0, width * height + input.u8() % 4 - 1);
        const int first = input.i16();
        return valuesPayload(static_cast<uint16_t>(count), first, static_cast<int8_t>(input.u8()));
    }
    case RecordBlock::Gps:
        // An even byte asks for exactly the struct's size, an odd one takes a length of 0 to 255
        // from the next byte.
        return bytesFrom(input, input.u8() % 2 == 0 ? sizeof(RecordFrameGpsBlock) : input.u8());
    case RecordBlock::OtherParams:
        return bytesFrom(input, input.u8() % 2 == 0 ? sizeof(RecordFrameOtherParamBlock) : input.u8());
    default:
        return bytesFrom(input, input.u16() % 1024); // objects and unknown blocks
    }
}

std::vector<uint8_t> structuredRecord(ByteReader& input)
{
    const auto rows = catalogue::familyRows(FamilyTable::FileAnalysis);
    // Values from 250 up give a name of three to eight letters C instead of a catalogue model, for
    // example 250 % 13 = 3.
    const uint8_t choice = input.u8();
    const std::string model = choice < 250 ? rows[choice % rows.size()].model : std::string(choice % 13, 'C');
    const int width = input.u8() % 33;
    const int height = input.u8() % 33;
    const uint8_t frameCount = input.u8() % 8;

    RecordHeaderInfo header{};
    // The header starts zeroed, so a shorter name is followed by zeros; one that fills the field
    // has no terminator.
    std::memcpy(header.model, model.data(), std::min(model.size(), sizeof header.model));
    header.width = width;
    header.height = height;
    // The header's count is zero, the number of frames planned below, one more than that, or any
    // 32-bit value, negative ones included.
    switch (input.u8() % 4) {
    case 0:
        header.frameCount = 0;
        break;
    case 1:
        header.frameCount = frameCount;
        break;
    case 2:
        header.frameCount = frameCount + 1;
        break;
    default:
        header.frameCount = input.i32();
    }
    std::vector<uint8_t> record = encodeRecordStart(header);

    static const uint16_t kCodes[] = {RecordBlock::MeasureParams, RecordBlock::OtherParams, RecordBlock::Curve,
                                      RecordBlock::Y16,           RecordBlock::Analysers,   RecordBlock::Gps};
    // Stops early once the reader reports failure, so fewer frames than planned may follow the
    // header.
    for (int f = 0; f < frameCount && input.ok(); ++f) {
        std::vector<uint8_t> blocks;
        const uint8_t blockCount = input.u8() % 8;
        for (int b = 0; b < blockCount; ++b) {
            const uint8_t codeChoice = input.u8();
            // Each of the six known codes gets 40 of the 256 byte values; the remaining 16 take an
            // arbitrary code.
            const uint16_t code = codeChoice < 240 ? kCodes[codeChoice % 6] : input.u16();
            const std::vector<uint8_t> payload = blockPayload(input, code, model, width, height);
            // The length counts the payload and 4 more bytes but not the code: a 10-byte payload
            // stores 14 and occupies 16 bytes in the frame. One draw in sixteen shifts it by -128
            // to 127, so it may turn negative.
            int32_t lengthField = static_cast<int32_t>(payload.size() + 4);
            if (input.u8() % 16 == 0)
                lengthField += static_cast<int8_t>(input.u8());
            ByteWriter writer(blocks);
            writer.writeU16(code);
            writer.writeI32(lengthField);
            writer.writeBytes(payload);
        }
        // Counts the blocks plus 4: a frame holding only that 16-byte block stores 20.
        int32_t size = static_cast<int32_t>(blocks.size() + 4);
        if (input.u8() % 16 == 0)
            size += static_cast<int8_t>(input.u8());
        ByteWriter(record).writeI32(size);
        record.insert(record.end(), blocks.begin(), blocks.end());
    }
    return record;
}

} // namespace

std::vector<uint8_t> recordFromInput(ByteReader& input)
{
    std::vector<uint8_t> record;
    switch (input.u8() % 3) {
    case 0:
        record = bytesFrom(input, input.remaining());
        break;
    case 1:
        ByteWriter(record).writeBytes(record_format::kMarker, record_format::kMarkerSize);
        ByteWriter(record).writeBytes(bytesFrom(input, input.remaining()));
        break;
    default:
        record = structuredRecord(input);
    }
    // A record of exactly kSmallestRefusedSize bytes is still too short, hence the <= here and the
    // + 1 below. The zeros go at the end, leaving the built bytes in place.
    if (record.size() <= record_format::kSmallestRefusedSize)
        record.resize(record_format::kSmallestRefusedSize + 1, 0);
    return record;
}

} // namespace calorix::fileanalysis::fuzzing
