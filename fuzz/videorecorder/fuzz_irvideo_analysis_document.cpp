// The analysis document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

#include <string>

using namespace calorix::irvideo;

namespace {

std::string analysisSeed(fuzzing::FuzzInput& input)
{
    (void)input;
    AnalysisObjectInfo object;
    object.name = "L1";
    object.points = {{1, 2}, {3, 4}};
    return writeAnalysisDocument({object, object});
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
        text = analysisSeed(input);
        std::vector<uint8_t> bytes(text.begin(), text.end());
        input.corrupt(bytes);
        text.assign(bytes.begin(), bytes.end());
    }
    std::vector<AnalysisObjectInfo> out;
    readAnalysisDocument(text, out);
    return 0;
}
