// The deviceParamHeader of recorded files: a valid header broken by the input, or the input as it
// is; then the curves of its calibrations.
#include "DeviceParamHeader.h"
#include "FuzzInput.h"

#include <cstddef>
#include <cstdint>

using namespace calorix::videoanalysis;

namespace {

// Parses header text and holds each calibration's curve to the length stated beside it. The text
// is this header with a few bytes flipped or its end cut off, or free input; a text that yields no
// calibrations passes unchecked.
const char kValidHeader[] =
    R"({"device_param":{"video_param":{"date_time":"20240102030405","productor_type":"QTN-02"},)"
    R"("measure_param":[{"gear":1,"range":1,"temp_max":1500,"temp_min":-200,"len":0,"curve_length":8,)"
    R"("curve_data":"AQACAAMABAA=","base_content":{"kf":1000,"tk":20,"k1":5,"m":3,"n":4,"b":-7}}],)"
    R"("iso_param":{"iso_type":1,"iso_hightemperature":300,"iso_color":-1},)"
    R"("mapping_param":{"manual_mapping":1,"tmax_mapping":400,"tmin_mapping":100},)"
    R"("palette_param":{"palette_index":3,"palette_index_base":2,"h":1,"b":2,"s":3}}})";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    calorix::irvideo::fuzzing::FuzzInput input(data, size);
    const std::string text = input.documentText(kValidHeader);
    const DeviceParamHeader header = parseDeviceParamHeader(text.data(), text.size());
    for (const MeasureCalibration& calibration : header.calibrations) {
        const std::vector<int16_t> curve = calibration.curveValues();
        // The length counts bytes and a value takes two, so 8 allows at most 4 values. The clamp
        // must precede the cast: -1 as size_t would be huge and let any curve pass.
        if (curve.size() * 2 > size_t(std::max(calibration.curve_length, 0)))
            __builtin_trap();
    }
    return 0;
}
