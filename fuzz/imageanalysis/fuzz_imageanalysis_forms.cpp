// Decodes fuzz input as a stored parameter segment: decoding never reads past the payload, a block
// encodes to what it decodes from, and the record mapping is stable.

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
    decodeParamSegment(payload.data(), payload.size(), block);

    const std::vector<uint8_t> encoded = encodeParamSegment(block);
    ParamBlock again = paramBlockForReading();
    decodeParamSegment(encoded.data(), encoded.size(), again);
    require(encodeParamSegment(again) == encoded);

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
