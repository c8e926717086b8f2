// The analysis-objects document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

using namespace calorix::irvideo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    AnalysisObjectInfo object;
    object.name = "L1";
    object.points = {{1, 2}, {3, 4}};
    std::vector<AnalysisObjectInfo> read;
    readAnalysisDocument(input.documentText(writeAnalysisDocument({object, object})), read);
    return 0;
}
