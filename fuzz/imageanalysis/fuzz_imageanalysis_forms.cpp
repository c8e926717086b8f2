// Decodes fuzz input as a stored parameter segment: decoding never reads past the payload, a block
// encodes to what it decodes from (a payload of a stored form byte for byte), and the record
// mapping is stable.

#include "FuzzChecks.h"
#include "ImageRecord.h"
#include "ParamForms.h"

#include "calorix/common/ModelCatalogue.h"

#include <cstring>

using namespace calorix;
using namespace calorix::imageanalysis;
using fileanalysis::fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fileanalysis::fuzzing::silenceDebugOutputOnce();
    // The payload by itself, so that a sanitizer sees any read past it.
    const std::vector<uint8_t> payload(data, data + size);
    ParamBlock block = paramBlockForReading();
    const auto kept = decodeParamSegment(payload.data(), payload.size(), block);

    // A payload in one of the stored forms is written back byte for byte.
    const std::vector<uint8_t> encoded = encodeParamSegment(block, kept);
    require(!kept || encoded == payload);
    ParamBlock again = paramBlockForReading();
    const auto keptAgain = decodeParamSegment(encoded.data(), encoded.size(), again);
    require(keptAgain.has_value());
    require(encodeParamSegment(again, keptAgain) == encoded);

    InfraredImageParam record{};
    initImageParam(record);
    paramBlockToRecord(block, record);
    ParamBlock rebuilt = block;
    recordToParamBlock(record, rebuilt);
    InfraredImageParam reread{};
    initImageParam(reread);
    paramBlockToRecord(rebuilt, reread);
    require(std::memcmp(&reread.attribute, &record.attribute, sizeof record.attribute) == 0);
    require(std::memcmp(&reread.extra, &record.extra, sizeof record.extra) == 0);
    require(reread.note.textLength == record.note.textLength);
    releaseRecordBuffers(record);
    releaseRecordBuffers(reread);
    return 0;
}
