// The metadata document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

using namespace calorix::irvideo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    OrvelIrStreamAllParams params;
    params.gis_param.GPSOn = input.byte() % 2;
    OrvelIrStreamAllParams read;
    readMetadataDocument(input.documentText(writeMetadataDocument(params)), read);
    return 0;
}
