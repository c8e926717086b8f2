// The measurement store's byte setters (the forms a recording or a caller hands over): the first
// byte picks a family's model, the rest is cut into the device header, measure block, detector
// block, position, curve, raw frame and analysis objects, each set from bytes and then measured.

#include "calorix/common/ByteReader.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/livestream/MeasureParams.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace calorix;
using namespace calorix::livestream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool isQuiet = [] {
        setDebugSink([](const std::string&) {});
        return true;
    }();
    (void)isQuiet;
    if (size < 1)
        return 0;
    const auto rows = catalogue::familyRows(FamilyTable::LiveStream);
    DeviceHeaderBlock header;
    const char* model = rows[data[0] % rows.size()].model;
    std::memcpy(header.bytes, model, std::strlen(model));
    ByteReader reader(data + 1, size - 1);
    // Chunks: a 16-bit length each (the fixed blocks take theirs from it too, so the wrong lengths
    // are exercised), then its bytes.
    auto nextChunk = [&reader]() {
        const uint16_t length = reader.u16();
        std::vector<uint8_t> bytes;
        reader.readBytes(bytes, std::min<uint64_t>(length, reader.remaining()));
        return bytes;
    };
    MeasureParams params;
    std::vector<uint8_t> bytes = nextChunk();
    if (!params.setDeviceHeaderBytes(bytes.data(), static_cast<int>(bytes.size()))) {
        header.setInt32At(20, 1 + (data[0] & 15));
        header.setInt32At(24, 1 + (data[0] >> 4));
        params.setDeviceHeader(header);
    }
    bytes = nextChunk();
    params.setMeasureBlockBytes(bytes.data(), static_cast<int>(bytes.size()));
    bytes = nextChunk();
    params.setDetectorParamsBytes(bytes.data(), static_cast<int>(bytes.size()));
    bytes = nextChunk();
    params.setGpsBytes(bytes.data(), static_cast<int>(bytes.size()));
    bytes = nextChunk();
    params.setCurveBytes(bytes.data(), static_cast<int>(bytes.size()));
    bytes = nextChunk();
    params.setY16Bytes(bytes.data(), static_cast<int>(bytes.size()));
    bytes = nextChunk();
    if (params.setAnalysersBytes(bytes.data(), static_cast<int>(bytes.size()))) {
        const std::vector<uint8_t> again = params.serializeAnalysers();
        if (again.size() != bytes.size() && again.size() > bytes.size())
            std::abort();
    }
    params.refreshMeasure();
    if (const thermo::MeasureParamBlock* block = params.measureBlock()) {
        const int64_t pixels =
            int64_t(std::max(block->words[BlockWord::Width], 0)) * std::max(block->words[BlockWord::Height], 0);
        if (pixels <= 65536) {
            std::vector<float> temperatures(static_cast<size_t>(pixels) + 1);
            params.frameTemperature(temperatures.data(), -1.0f, -1.0f, -1, -1000.0f);
        }
    }
    for (int y = -1; y < 3; ++y)
        params.pointTemperature(y, y, 0.5f, 2.0f, 50, 20.0f);
    params.y16Temperature(0x8000, -1.0f, -1.0f, -1, -1000.0f);
    params.copyDeviceHeader();
    params.copyMeasureBlock();
    params.copyY16();
    return 0;
}
