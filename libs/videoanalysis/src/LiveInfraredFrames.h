#pragma once

// The radiometric stream of a newest-line camera ("rtsp://<address>:8554/ir"): packets joined into
// frames (first packet 55 AA, uint32 length L, uint32 CRC-32/JAMCRC of the payload, then payload
// bytes; continuation packets carry the rest), each payload one frame of the delta block codec
// whose values are the picture followed by a parameter row. Everything here is pure and reads the
// camera's bytes through bounds-checked readers; the live source calls the camera between steps.

#include "CameraApiClient.h"
#include "calorix/common/InfraredParams.h"
#include "calorix/irvideo/IrDeltaBlockCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace calorix::videoanalysis {

// Values a decoded frame may hold.
constexpr uint64_t kLiveRawCapacity = 1589248;
// The largest payload a 1920 x 1088 frame can need: header, one width byte and 64 data bytes a block.
constexpr uint32_t kLiveMaxPayload = 12 + 65 * (1920 / 8) * (1088 / 4);

// CRC-32 with the reflected polynomial 0xEDB88320, start 0xFFFFFFFF and no final inversion.
class JamCrc32 {
public:
    JamCrc32();
    uint32_t operator()(const uint8_t* data, size_t size) const;

private:
    std::array<uint32_t, 256> m_table;
};

class LiveFrameAssembler {
public:
    // Feeds one packet; true when it completed a frame whose checksum matches, which payload()
    // then holds until the next feed. The assembly starts afresh after every completed frame.
    bool feed(const uint8_t* data, size_t size);
    const std::vector<uint8_t>& payload() const { return m_payload; }

private:
    bool completeFrame();

    JamCrc32 m_crc;
    bool m_assembling = false;
    uint32_t m_length = 0;
    uint32_t m_checksum = 0;
    std::vector<uint8_t> m_payload;
};

// Decodes payloads into the raw buffer: bands of 4 rows only, so a height that is not a multiple
// of 4 is refused.
class LiveFrameDecoder {
public:
    LiveFrameDecoder();
    // The number of values decoded, or 0 when the frame is dropped.
    int64_t decode(const std::vector<uint8_t>& payload);
    const int16_t* values() const { return m_raw.data(); }

private:
    irvideo::IrDeltaBlockDecoder m_decoder;
    std::vector<int16_t> m_raw;
};

// The words of the parameter row that the library reads.
namespace RowWord {
enum : int {
    MappingMode = 4,  // bits 0-1: 0 for a manual range
    DisplayBits = 10, // isotherm colour (bits 0-3), type (4-6), palette (8-11), other colour (12-15)
    GearBits = 21,    // bits 0-1
    CurveOffsetA = 129,
    ShutterTemperature = 130,
    Emissivity = 131,
    Humidity = 132,
    Distance = 133,
    Reflected = 134,
    FirstShutterTemperature = 135,
    CurveOffsetB = 137,
    MappingMaximum = 138,
    MappingMinimum = 139,
    IsothermHigh = 140,
    IsothermLow = 141,
};
} // namespace RowWord

// The parameter row that follows the picture: words 0 and 1 are 0x0055 and 0x00AA.
struct LiveParameterRow {
    static constexpr int kWords = 142;
    std::array<int32_t, kWords> words{};

    int32_t palette() const { return (words[RowWord::DisplayBits] >> 8) & 0xF; }
    int32_t gear() const { return words[RowWord::GearBits] & 3; }
};

// The row at value index pictureCount of a decoded frame of `decoded` values; none without the
// marker or when the frame ends before the row's last word.
std::optional<LiveParameterRow> readLiveParameterRow(const int16_t* values, int64_t decoded, int64_t pictureCount);

// 0xAARRGGBB of an isotherm colour index (10 and above: red).
uint32_t isothermColour(int32_t index);

// The row's words into the blocks: extra words 11, 5, 6, 16; measure words 0, 2 (1), 3, 4, 5;
// mapping; isotherm limits and colours.
void applyLiveRow(const LiveParameterRow& row, ImageMeasureParam& measure, ImageExtraParam& extra,
                  ImageMappingParam& mapping, ImageIsoParam& iso);

// The curve of the first element of curves: curve_length / 2 little-endian values of its bytes.
std::vector<int16_t> liveCurve(const BaseMeasureParam& calibration);

// Applies every calibration set matching the first curve's gear, lens and range (the last match
// decides) to extra and the range limits (tenths). False when none matched.
bool selectLiveCalibration(const BaseMeasureParam& calibration, ImageExtraParam& extra, int32_t& rangeHighTenths,
                           int32_t& rangeLowTenths);

// The GPS block of a camera reply; seconds and altitude come in thousandths.
ImageGpsParam gpsBlockFromCamera(const CameraGpsRecord& gps);

// Packets between position refreshes: trunc(60 / frameRate), 60 for rate 0, at least 1.
int32_t gpsPacketInterval(double frameRate);

} // namespace calorix::videoanalysis
