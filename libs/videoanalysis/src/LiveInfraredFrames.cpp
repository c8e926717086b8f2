/*
 * Turns the packets of the live radiometric stream into frames and reads what travels with them.
 * The assembler joins packets into a payload and checks its checksum, the decoder unpacks the
 * payload into 16-bit values, and the parameter row is looked for right behind the picture's
 * values. The remaining functions translate that row, the camera's calibration and its position
 * into the parameter blocks the rest of the library uses; they keep no state of their own.
 */
#include "LiveInfraredFrames.h"

#include "ParamWords.h"
#include "calorix/common/ByteReader.h"
#include "calorix/common/DebugOutput.h"

#include <algorithm>
#include <cmath>

namespace calorix::videoanalysis {

// Builds the byte table of the reflected CRC-32, so that the checksum takes one lookup per byte
// instead of eight shifts.
JamCrc32::JamCrc32()
{
    for (uint32_t index = 0; index < 256; ++index) {
        uint32_t value = index;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        m_table[index] = value;
    }
}

// Differs from the common CRC-32 in leaving out the final inversion: the text 123456789 gives
// 0x340BC6D9, not 0xCBF43926. Empty input gives 0xFFFFFFFF.
uint32_t JamCrc32::operator()(const uint8_t* data, size_t size) const
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t index = 0; index < size; ++index)
        crc = m_table[(crc ^ data[index]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Returns true only for the packet that completes a frame with a matching checksum. For a length
// of 3000, a first packet of 1400 bytes brings 1390 after its 10-byte header, a second of 1400
// makes 2790, and a third of 210 completes it.
bool LiveFrameAssembler::feed(const uint8_t* data, size_t size)
{
    if (!data || size <= 2)
        return false;
    ByteReader packet(data, size);
    // The marker is tested before anything else, so a new frame start replaces a frame still being
    // assembled.
    if (data[0] == 0x55 && data[1] == 0xAA) {
        uint32_t length = 0;
        uint32_t checksum = 0;
        if (!packet.skip(2) || !packet.readU32(length) || !packet.readU32(checksum))
            return false;
        m_assembling = false;
        m_payload.clear();
        // L = 0 announces nothing; a length beyond the largest frame is no frame of ours.
        if (length == 0 || length > kLiveMaxPayload)
            return false;
        m_length = length;
        m_checksum = checksum;
        m_payload.reserve(length);
        // Bytes beyond the announced length in the first packet are left out.
        const uint64_t first = std::min<uint64_t>(packet.remaining(), length);
        packet.readBytes(m_payload, first);
        m_assembling = true;
        return completeFrame();
    }
    if (!m_assembling)
        return false;
    // A packet that would overshoot the length is left out whole, so the payload never grows past
    // the announced size.
    if (uint64_t(m_payload.size()) + size <= m_length)
        m_payload.insert(m_payload.end(), data, data + size);
    return completeFrame();
}

bool LiveFrameAssembler::completeFrame()
{
    if (m_payload.size() != m_length)
        return false;
    // Assembly ends whether or not the checksum matches; after a mismatch, further packets are
    // ignored until the next marker.
    m_assembling = false;
    return m_crc(m_payload.data(), m_payload.size()) == m_checksum;
}

LiveFrameDecoder::LiveFrameDecoder() = default;

// Returns the number of values decoded, with 0 for any failure. The size is read from the payload
// first, so that the buffer is large enough before the decoder writes to it.
int64_t LiveFrameDecoder::decode(const std::vector<uint8_t>& payload)
{
    ByteReader header(payload);
    int16_t width = 0;
    int16_t height = 0;
    if (!header.skip(8) || !header.readI16(width) || !header.readI16(height))
        return 0;
    // Whole bands of four rows only: the decoded length could not match the announced height.
    if (height % 4 != 0) {
        // The first number is the size in whole bands: 640 x 514 logs 327680, which is 640 x 512.
        debugPrintf("iDeLen %u dst %u x %u \n", unsigned(height / 4 * 4) * unsigned(uint16_t(width)),
                    unsigned(uint16_t(width)), unsigned(uint16_t(height)));
        return 0;
    }
    // The buffer grows to the frames' size; the capacity the camera may fill stays the same.
    const uint64_t values = uint64_t(uint16_t(width)) * uint64_t(uint16_t(height));
    if (values > kLiveRawCapacity)
        return 0;
    if (m_raw.size() < values)
        m_raw.resize(values);
    const int64_t decoded = m_decoder.decode(payload.data(), payload.size(), m_raw.data(), m_raw.size());
    return decoded > 0 ? decoded : 0;
}

// The row starts right after the picture's values. The length is checked before the pointer is
// moved, and the two marker words must match, otherwise there is no row.
std::optional<LiveParameterRow> readLiveParameterRow(const int16_t* values, int64_t decoded, int64_t pictureCount)
{
    if (!values || pictureCount < 0 || decoded - pictureCount < LiveParameterRow::kWords)
        return std::nullopt;
    const int16_t* row = values + pictureCount;
    if (row[0] != 0x0055 || row[1] != 0x00AA)
        return std::nullopt;
    LiveParameterRow parsed;
    for (int index = 0; index < LiveParameterRow::kWords; ++index)
        parsed.words[size_t(index)] = row[index];
    return parsed;
}

// Colours are 0xAARRGGBB. An index outside 0 to 9, such as the 10 to 15 a four-bit field can hold,
// gives the first colour.
uint32_t isothermColour(int32_t index)
{
    static const uint32_t kColours[] = {0xFFFF0000u, 0xFFFFAA00u, 0xFFFFFF00u, 0xFF00FF00u, 0xFF00FFFFu,
                                        0xFF00A2FFu, 0xFF6B79FFu, 0xFFFF00FFu, 0xFFFFFFFFu, 0xFFFF8080u};
    return index >= 0 && index < 10 ? kColours[index] : kColours[0];
}

void applyLiveRow(const LiveParameterRow& row, ImageMeasureParam& measure, ImageExtraParam& extra,
                  ImageMappingParam& mapping, ImageIsoParam& iso)
{
    const auto& words = row.words;
    setBlockWord(extra, 11, words[RowWord::CurveOffsetA]);
    setBlockWord(extra, 5, words[RowWord::ShutterTemperature]);
    setBlockWord(extra, 6, words[RowWord::FirstShutterTemperature]);
    setBlockWord(extra, 16, words[RowWord::CurveOffsetB]);
    measure.emissivityHundredths = words[RowWord::Emissivity];
    measure.curveMode = 1;
    measure.distanceTenths = words[RowWord::Distance];
    measure.humidityPercent = words[RowWord::Humidity];
    measure.reflectedTenths = words[RowWord::Reflected];
    mapping.isManual = (words[RowWord::MappingMode] & 3) == 0 ? 1 : 0;
    mapping.maximumTenths = words[RowWord::MappingMaximum];
    mapping.minimumTenths = words[RowWord::MappingMinimum];
    // One word packs type and colours. 0x2031 gives type 3, colour index 1 and other colour index
    // 2.
    const int32_t isoType = (words[RowWord::DisplayBits] >> 4) & 7;
    iso.type = isoType;
    // Only the limits the type uses are taken over: the high one for 1, both for 3 and 4. Other
    // limits keep their earlier values.
    if (isoType == 1 || isoType == 3 || isoType == 4)
        iso.highTenths = words[RowWord::IsothermHigh];
    if (isoType == 2 || isoType == 3 || isoType == 4)
        iso.lowTenths = words[RowWord::IsothermLow];
    iso.colour = int32_t(isothermColour(words[RowWord::DisplayBits] & 0xF));
    iso.otherColour = int32_t(isothermColour((words[RowWord::DisplayBits] >> 12) & 0xF));
}

// Reads the first curve as little-endian 16-bit values, so bytes 0x34 0x12 become 0x1234. The
// count follows the shorter of the stated byte length and the data present, and an odd last byte
// is dropped: 5 bytes give 2 values.
std::vector<int16_t> liveCurve(const BaseMeasureParam& calibration)
{
    if (calibration.curves.empty())
        return {};
    const MeasureCurve& curve = calibration.curves.front();
    const size_t count =
        std::min<size_t>(curve.curve_length > 0 ? size_t(curve.curve_length / 2) : 0, curve.curve_data.size() / 2);
    std::vector<int16_t> values(count);
    for (size_t index = 0; index < count; ++index)
        values[index] = int16_t(uint16_t(curve.curve_data[2 * index]) | uint16_t(curve.curve_data[2 * index + 1]) << 8);
    return values;
}

// Looks for the contents whose gear, lens and range index equal those of the first curve, the one
// liveCurve reads. Without a match it returns false and leaves the block and both limits
// untouched; with several, later ones overwrite earlier ones.
bool selectLiveCalibration(const BaseMeasureParam& calibration, ImageExtraParam& extra, int32_t& rangeHighTenths,
                           int32_t& rangeLowTenths)
{
    if (calibration.curves.empty())
        return false;
    const MeasureCurve& curve = calibration.curves.front();
    bool matched = false;
    for (const MeasureContent& content : calibration.contents) {
        if (content.measure_gear != curve.gear || content.camera_lens != curve.lens ||
            content.measure_range_index != curve.tempRang)
            continue;
        matched = true;
        // Whole units become tenths, so a maximum of 150 is stored as 1500.
        rangeHighTenths = saturatingTruncate(double(content.measure_range_max) * 10.0);
        rangeLowTenths = saturatingTruncate(double(content.measure_range_min) * 10.0);
        const std::pair<int, int32_t> words[] = {{110, content.measure_gear},
                                                 {72, content.k_f},
                                                 {73, content.k_j},
                                                 {93, content.b_r},
                                                 {96, content.t_k},
                                                 {67, content.s_delta_y16},
                                                 {68, content.delta_y16},
                                                 {10, content.drift_cold_start_temp},
                                                 {9, content.shutter_cold_start_temp}};
        for (const auto& [index, value] : words)
            setBlockWord(extra, index, value);
        // The maximum keeps each list within its own words: k fills 74 to 86, emission 87 to 92, b
        // 94 and 95, distance 97 to 105. A shorter list leaves its remaining words unchanged.
        const auto copyList = [&](const std::vector<IdValue>& list, int firstWord, size_t maximum) {
            for (size_t index = 0; index < std::min(list.size(), maximum); ++index)
                setBlockWord(extra, firstWord + int(index), list[index].value);
        };
        copyList(content.distance, 97, 9);
        copyList(content.emission, 87, 6);
        copyList(content.k, 74, 13);
        copyList(content.b, 94, 2);
    }
    return matched;
}

ImageGpsParam gpsBlockFromCamera(const CameraGpsRecord& gps)
{
    ImageGpsParam block{};
    block.isPresent = gps.gps_enable;
    // Seconds arrive in thousandths: 30 degrees, 15 minutes and 36000 give 30 + 0.25 + 0.01 =
    // 30.26. A reference of 1 negates the value below.
    double latitude = gps.latitude_d + gps.latitude_m / 60.0 + gps.latitude_s / 1000.0 / 3600.0;
    double longitude = gps.longitude_d + gps.longitude_m / 60.0 + gps.longitude_s / 1000.0 / 3600.0;
    double altitude = gps.altitude / 1000.0;
    block.latitude = gps.latitude_ref == 1 ? -latitude : latitude;
    block.longitude = gps.longitude_ref == 1 ? -longitude : longitude;
    block.altitude = gps.altitude_ref == 1 ? -altitude : altitude;
    return block;
}

// Divides 60 by the frame rate and drops the fraction: 25 gives 2 and 9 gives 6, while 120 gives 0
// and is raised to 1.
int32_t gpsPacketInterval(double frameRate)
{
    // Written as a negation so that NaN also takes the default, along with zero and negative
    // rates.
    if (!(frameRate > 0.0))
        return 60;
    const double packets = std::trunc(60.0 / frameRate);
    // The upper bound keeps the conversion to int32_t in range for very small rates.
    return packets < 1.0 ? 1 : int32_t(std::min(packets, 1.0e6));
}

} // namespace calorix::videoanalysis
