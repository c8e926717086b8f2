// Radiometric JPEG snapshots as the camera library reads them back: any bytes open as a file whose
// EXIF block, typed segment runs and parameter block forms are read into the segment store.

#include "calorix/livestream/RadiometricJpeg.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace calorix::livestream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RadiometricJpeg jpeg;
    const int state = jpeg.openBytes(std::vector<uint8_t>(data, data + size), "never-written.jpg");
    if (state != jpeg.state() || state < -5 || state > 2 || state == 0)
        std::abort();
    if (state > 0) {
        // A snapshot's block over whatever was read.
        std::vector<uint8_t> block(RadiometricJpeg::kParamBlockBytes, 0x5a);
        jpeg.setParamBlock(block.data());
        const JpegSegmentStore* store = jpeg.store();
        if (store == nullptr || !store->paramBlock)
            std::abort();
        jpeg.release();
    }
    return 0;
}
