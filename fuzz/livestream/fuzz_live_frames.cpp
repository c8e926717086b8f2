// Raw frames of every camera family through the camera device's decoders: the first byte picks
// the camera (HTTP, older main layout with each sensor turn, range-keyed) and the frame size, the
// rest is the frame. The device has no camera to ask (its address is none), so every request
// fails at once and the fixed parameters are installed directly.

#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/CameraDevice.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace calorix;
using namespace calorix::livestream;

namespace {

FixParamSet setFor(const std::string& model, int32_t width, int32_t height)
{
    FixParamSet set;
    std::strncpy(set.header.modelName, model.c_str(), sizeof set.header.modelName);
    set.header.width = width;
    set.header.height = height;
    for (int32_t range = 0; range < 4; ++range) {
        FixParamRecord record;
        record.gear = 1;
        record.range = range;
        record.values[0] = 78;
        set.records.push_back(record);
        FixCurve curve{1, range, 0, std::vector<int16_t>(64)};
        for (size_t i = 0; i < curve.values.size(); ++i)
            curve.values[i] = static_cast<int16_t>(-200 + 10 * static_cast<int>(i));
        set.curves.push_back(curve);
        RangeKeyedRecord keyed;
        keyed.range = range + 1;
        set.rangeRecords.push_back(keyed);
        set.curves.push_back({0, range + 1, 0, curve.values});
    }
    return set;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool isQuiet = [] {
        setDebugSink([](const std::string&) {});
        return true;
    }();
    (void)isQuiet;
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    std::vector<uint8_t> frame(data + 1, data + size);
    const int32_t width = 1 + (selector >> 4);
    const int32_t height = 1 + (selector & 7);
    std::string model;
    switch ((selector >> 3) % 6) {
    case 0:
        model = catalogue::models(ModelList::LiveHttp)[0];
        break;
    case 1:
        model = catalogue::models(ModelList::LiveExtendedHeader)[0];
        break;
    case 2:
        model = catalogue::models(ModelList::LiveRotated)[0];
        break;
    case 3:
        model = catalogue::models(ModelList::LiveFlipped)[0];
        break;
    case 4:
        model = catalogue::models(ModelList::LiveRangeKeyed)[0];
        break;
    default:
        model = catalogue::models(ModelList::LiveWideRange)[0];
        break;
    }
    const bool isHttp = catalogue::contains(ModelList::LiveHttp, model.c_str());
    CameraDevice device("no camera", nullptr, isHttp ? model : std::string());
    if (!isHttp)
        device.legacyClient().setFixParams(setFor(model, width, height));
    RawFrameLayout layout;
    // Twice: the first frame sets the camera up, the second decodes with what it left.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<uint8_t> copy = frame;
        device.parseFrame(copy.data(), copy.size(), layout);
    }
    MeasureStreamCallBack record;
    device.fillMeasureRecord(record);
    if (record.y16Count < 0 || (record.y16Count > 0 && record.y16 == nullptr))
        std::abort();
    if (const thermo::MeasureParamBlock* block = device.measureBlock()) {
        const int64_t pixels =
            int64_t(std::max(block->words[BlockWord::Width], 0)) * std::max(block->words[BlockWord::Height], 0);
        if (pixels <= 4096) {
            std::vector<float> temperatures(static_cast<size_t>(pixels) + 1);
            device.frameTemperatures(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f);
        }
    }
    device.pointTemperature(1, 1, -1.0f, -1.0f, -1, -1000.0f);
    return 0;
}
