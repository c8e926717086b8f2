// The device information document reader: on text as it comes, or on a valid document broken by the input.
#include "FuzzInput.h"
#include "calorix/irvideo/MetadataDocuments.h"

using namespace calorix::irvideo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::FuzzInput input(data, size);
    const OrvelDeviceInfo info{"XT-900", "SN1", "Orvel", "1.0", "2"};
    OrvelDeviceInfo read;
    readDeviceDocument(input.documentText(writeDeviceDocument(info)), read);
    return 0;
}
