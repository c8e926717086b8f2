// A second user of the schema library in the test process, as the still-image library is in the
// program: it parses with the same classes, through its own code.
#include "image_file.pb.h"

extern "C" __attribute__((visibility("default"))) int SchemaProbeStoredWidth(const char* data, int size)
{
    OrvelProto::OrvelIrImageData message;
    if (!message.ParseFromArray(data, size))
        return -1;
    return message.imagebaseinfo().irwidth();
}
