// Parses fuzz input as the body of a marked Exif segment (its directories, GPS entries and values)
// followed by typed segments, as the Exif reader meets it; entries and lists stay inside their
// segment.

#include "FuzzChecks.h"
#include "IRImageExif.h"

using namespace calorix;
using namespace calorix::imageanalysis;
using fileanalysis::fuzzing::require;
using fileanalysis::fuzzing::touch;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fileanalysis::fuzzing::silenceDebugOutputOnce();
    if (size < 2)
        return 0;
    std::vector<uint8_t> file = {0xFF, 0xD8, 0xFF, 0xE1, data[0], data[1], 'E', 'x', 'i', 'f',
                                 0,    0,    'M',  'M',  0,       0x2A,    0,   0,   0,   8};
    file.insert(file.end(), data + 2, data + size);
    ExifHolder holder;
    const uint32_t length = parseExifSegment(file.data(), file.size(), holder);
    require(length == 0 || 4u + length <= file.size());
    for (const ExifTag& tag : holder.tags)
        touch(tag.value.data(), static_cast<int64_t>(tag.value.size()));
    IRImageExif image;
    if (image.openBytes(file.data(), file.size()) == 0)
        require(image.exif().app1Copy.size() == 2u + length);
    return 0;
}
