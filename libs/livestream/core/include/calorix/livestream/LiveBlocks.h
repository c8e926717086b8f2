#pragma once

// The parameter blocks a live camera's measurement store holds, in the byte layouts that the
// radiometric JPEG and raw record formats carry (little-endian, fixed sizes).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace calorix::livestream {

// The device header of a raw record and of the store: the model text at bytes 0-11 (zero-ended),
// the frame rate at 12, width at 20 and height at 24; a recording's stamp at 28-63.
struct DeviceHeaderBlock {
    static constexpr size_t kBytes = 1464;
    uint8_t bytes[kBytes] = {};

    std::string model() const;
    int32_t int32At(size_t offset) const;
    void setInt32At(size_t offset, int32_t value);
    int32_t width() const { return int32At(20); }
    int32_t height() const { return int32At(24); }
};
static_assert(sizeof(DeviceHeaderBlock) == 1464, "1464 bytes");

// The image part of a picture's parameter block (1584 bytes): palette at 12, the temperature
// range, time, isotherm, notes and, at 1500-1512, the palette base, hue, brightness, saturation.
struct FileImageParamInfo {
    static constexpr size_t kBytes = 1584;
    uint8_t bytes[kBytes] = {};

    int32_t int32At(size_t offset) const;
    void setInt32At(size_t offset, int32_t value);
};
static_assert(sizeof(FileImageParamInfo) == 1584, "1584 bytes");

// The detector block (232 bytes); the frame decoding writes its values 0-7: flag, two detector
// values, isotherm type, upper and lower limit, first and second isotherm colour (ARGB).
struct DetectorParamBlock {
    static constexpr size_t kValues = 58;
    int32_t values[kValues] = {};
};
static_assert(sizeof(DetectorParamBlock) == 232, "232 bytes");

#pragma pack(push, 1)
// The position of a frame, as raw records store it.
struct FrameGpsBlock {
    int32_t isPresent = 0;
    int32_t isSouth = 0;
    int32_t latitudeDegrees = 0;
    int32_t latitudeMinutes = 0;
    double latitudeSeconds = 0.0;
    int32_t isWest = 0;
    int32_t longitudeDegrees = 0;
    int32_t longitudeMinutes = 0;
    double longitudeSeconds = 0.0;
    int32_t altitudeReference = 0;
    double altitudeMetres = 0.0;
};
#pragma pack(pop)
static_assert(sizeof(FrameGpsBlock) == 56, "56 bytes, packed");

// One analysis object as files store it: the 124-byte record, followed in the serialized form by
// its pointCount points of two int32 (x, y).
struct FileAnalyserRecord {
    char name[60] = {};
    int32_t type = 0;
    int32_t showType = 0;
    int32_t emissivityHundredths = 0;
    int32_t emissivityType = 0;
    int32_t distanceDecimetres = 0;
    int32_t humidityPercent = 0;
    int32_t reflectedTemperatureTenths = 0;
    int32_t markType = 0;
    int32_t maximumTenths = 0;
    int32_t averageTenths = 0;
    int32_t minimumTenths = 0;
    int32_t alarmType = 0;
    int32_t alarmMaximumTenths = 0;
    int32_t alarmAverageTenths = 0;
    int32_t alarmMinimumTenths = 0;
    int32_t pointCount = 0;
};
static_assert(sizeof(FileAnalyserRecord) == 124, "124 bytes");

struct AnalyserPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// An analysis object in memory as callers hand it over: the record and its points (pointCount of
// them; the caller keeps them).
struct FileAnalyserInfo {
    FileAnalyserRecord record;
    const AnalyserPoint* points = nullptr;
};

} // namespace calorix::livestream
