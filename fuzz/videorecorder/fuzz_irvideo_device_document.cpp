// The device document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <string>

using namespace calorix::irvideo;

namespace {

std::string deviceSeed(fuzzing::FuzzInput& input)
{
    (void)input;
    OrvelDeviceInfo info{"XT-900", "SN1", "Orvel", "1.0", "2"};
    return writeDeviceDocument(info);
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
        text = deviceSeed(input);
        std::vector<uint8_t> bytes(text.begin(), text.end());
        input.corrupt(bytes);
        text.assign(bytes.begin(), bytes.end());
    }
    OrvelDeviceInfo out;
    readDeviceDocument(text, out);
    return 0;
}
