#pragma once

#include "OvFileAnalysis.h"

#include "calorix/fileanalysis/SideLists.h"
#include "calorix/livestream/LiveBlocks.h"
#include "calorix/thermo/BaseMeasure.h"
#include "calorix/thermo/FrameTemperatures.h"
#include "calorix/thermo/MeasureParamBlock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace calorix::livestream {

// The measurement parameters of one live camera: device header, image part, measure block,
// detector block, position, the last raw frame, the curve and the analysis objects, and the
// camera's measure object, created from the model of the first device header (and kept when a
// later header names another model). The measure object measures with the store's own block and
// curve, so every setter takes effect at the next refreshMeasure.
//
// Temperatures: a negative emissivity, distance or humidity, and a reflected temperature of
// -1000.0 or below, stand for the block's own values (words 2 / 100, 5 / 10, 4 and 6 / 10).
// Pixels outside the header's frame, beyond the raw values held, or holding the invalid marker
// 0x8000 give -1000.0.
//
// Not thread-safe: the camera device serialises every call. Getters hand out the held members
// (valid until the next setter); copies are new buffers, empty when there is nothing to copy.
class MeasureParams {
public:
    static constexpr size_t kCompactMeasureBytes = 548; // words 0-129 and 131-137
    static constexpr size_t kWideDeviceHeaderBytes = 1480;

    MeasureParams();
    ~MeasureParams();
    MeasureParams(const MeasureParams&) = delete;
    MeasureParams& operator=(const MeasureParams&) = delete;

    void setDeviceHeader(const DeviceHeaderBlock& header);
    bool setDeviceHeaderBytes(const void* data, int length); // exactly 1464 bytes
    void setImageParams(const ::FileImageParamInfo& image);
    void setMeasureBlock(const thermo::MeasureParamBlock& block);
    bool setMeasureBlockBytes(const void* data, int length); // exactly 652 bytes
    void setDetectorParams(const DetectorParamBlock& block);
    bool setDetectorParamsBytes(const void* data, int length); // exactly 232 bytes
    void setGps(const ::RecordFrameGpsBlock& gps);
    bool setGpsBytes(const void* data, int length); // exactly 56 bytes
    // Replace the raw frame or curve (a negative count, or null values, as empty).
    void setY16(const int16_t* values, int count);
    void setCurve(const int16_t* values, int count);
    // length / 2 values; false (the old values kept) when values of another count are held.
    bool setY16Bytes(const void* data, int length);
    bool setCurveBytes(const void* data, int length);
    // Deep copies (the radiometric JPEG format's side list); a negative point count copies no
    // points, an object claiming points without any refuses the call (false, nothing changed).
    bool setAnalysers(const ::FileAnalyserInfo* analysers, int count);
    // The serialized form (uint16 count; per object its 120-byte head, int32 point count and the
    // points); reading stops at the first object that does not fit, keeping those before it.
    // False only without data.
    bool setAnalysersBytes(const void* data, int length);

    const DeviceHeaderBlock* deviceHeader() const { return m_deviceHeader.get(); }
    const ::FileImageParamInfo* imageParams() const { return m_imageParams.get(); }
    thermo::MeasureParamBlock* measureBlock() { return m_measureBlock.get(); }
    const thermo::MeasureParamBlock* measureBlock() const { return m_measureBlock.get(); }
    DetectorParamBlock* detectorParams() { return m_detectorParams.get(); }
    const DetectorParamBlock* detectorParams() const { return m_detectorParams.get(); }
    const ::RecordFrameGpsBlock& gps() const { return m_gps; }
    const std::vector<int16_t>& y16() const { return m_y16; }
    const std::vector<int16_t>& curve() const { return m_curve; }
    const fileanalysis::SideList<::FileAnalyserInfo>& analysers() const { return m_analysers; }
    thermo::baseMeasure* measure() const { return m_measure.get(); }

    // 1480 bytes (16 zero bytes added) for the models of families K, K2, G and L, else 1464.
    std::vector<uint8_t> copyDeviceHeader() const;
    // The 548-byte compact block for families K, K2 and G, else the 652-byte block.
    std::vector<uint8_t> copyMeasureBlock() const;
    std::vector<uint8_t> copyDetectorParams() const;
    std::vector<uint8_t> copyY16() const;
    std::vector<uint8_t> copyCurve() const;
    std::vector<uint8_t> copyGps() const;
    // Empty for no objects.
    std::vector<uint8_t> serializeAnalysers() const;

    // Makes the measure object take up the held block and curve.
    void refreshMeasure();
    // Writes word 0 x word 1 temperatures row by row into out; returns 1.
    int frameTemperature(float* out, float emissivity, float distance, int humidity, float reflectedTemp);
    float pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflectedTemp);
    // The temperature of a raw value as given (no marker test).
    float y16Temperature(uint16_t raw, float emissivity, float distance, int humidity, float reflectedTemp);
    // -32768 without header or frame, or outside the header's width and height.
    int16_t rawValueAt(int x, int y) const;

    void clear();

private:
    thermo::ConversionParams conversionParams(float emissivity, float distance, int humidity,
                                              float reflectedTemp) const;
    // The raw value at (x, y), or empty outside the frame held.
    std::optional<int16_t> frameValue(int64_t x, int64_t y) const;
    void bindMeasure();

    std::unique_ptr<DeviceHeaderBlock> m_deviceHeader;
    std::unique_ptr<::FileImageParamInfo> m_imageParams;
    std::unique_ptr<thermo::MeasureParamBlock> m_measureBlock;
    std::unique_ptr<DetectorParamBlock> m_detectorParams;
    std::unique_ptr<thermo::baseMeasure> m_measure;
    std::vector<int16_t> m_y16;
    std::vector<int16_t> m_curve;
    fileanalysis::SideList<::FileAnalyserInfo> m_analysers;
    ::RecordFrameGpsBlock m_gps{};
    // Raw value -> temperature for the current parameters, rebuilt after every change.
    thermo::RawTemperatureTable m_table;
};

} // namespace calorix::livestream
