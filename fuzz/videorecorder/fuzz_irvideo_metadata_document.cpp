// The metadata document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <string>

using namespace calorix::irvideo;

namespace {

std::string metadataSeed(fuzzing::FuzzInput& input)
{
    (void)input;
    OrvelIrStreamAllParams params;
    params.gis_param.GPSOn = input.byte() % 2;
    return writeMetadataDocument(params);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    std::string text;
    if (input.byte() % 2) {
        const std::vector<uint8_t> bytes = input.rest();
        text.assign(bytes.begin(), bytes.end());
    } else {
        text = metadataSeed(input);
        std::vector<uint8_t> bytes(text.begin(), text.end());
        input.corrupt(bytes);
        text.assign(bytes.begin(), bytes.end());
    }
    OrvelIrStreamAllParams out;
    readMetadataDocument(text, out);
    return 0;
}
