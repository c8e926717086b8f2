/*
 * Keeps the latest blocks received from a live stream and converts raw pixel values to
 * temperatures with them. The first device header selects the converter, and bindMeasure connects
 * it to the stored parameter block and curve, whichever of the three arrives last. The conversion
 * methods look up raw values by the header's width and height, fill in missing arguments from the
 * parameter block and then call the converter. Changes to the block or curve discard the
 * conversion table shared by successive frames. After new parameter words, refreshMeasure has the
 * converter recompute what it derives from them.
 */
#include "calorix/livestream/MeasureParams.h"

#include "OvLiveStream.h"
#include "calorix/common/ByteReader.h"
#include "calorix/common/ByteWriter.h"
#include "calorix/common/MeasureValues.h"
#include "calorix/livestream/LiveMeasureFactory.h"
#include "calorix/thermo/NumericGuards.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace calorix::livestream {

namespace {

// The raw value of a pixel without a measurement.
constexpr int16_t kInvalidRawMarker = -32768;

// Accepts only the exact size of the block and leaves the target as it was otherwise. An existing
// block is overwritten in place, so its address stays the same; setMeasureBlockBytes relies on
// this when it binds the converter only for a new block.
template <typename Block> bool copyExact(std::unique_ptr<Block>& target, const void* data, int length)
{
    if (data == nullptr || length != static_cast<int>(sizeof(Block)))
        return false;
    if (!target)
        target = std::make_unique<Block>();
    std::memcpy(target.get(), data, sizeof(Block));
    return true;
}

template <typename Block> std::vector<uint8_t> bytesOf(const Block* block)
{
    if (block == nullptr)
        return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(block);
    return std::vector<uint8_t>(bytes, bytes + sizeof(Block));
}

bool hasWideRecords(MeasureFamily family)
{
    return family == MeasureFamily::SeriesK || family == MeasureFamily::SeriesK2 || family == MeasureFamily::SeriesG;
}

} // namespace

MeasureParams::MeasureParams() = default;

MeasureParams::~MeasureParams() = default;

void MeasureParams::bindMeasure()
{
    // The parameter block and curve may arrive before the device header. Nothing is lost by
    // returning here, since setDeviceHeader binds again once it has created the converter.
    if (!m_measure)
        return;
    m_measure->bindParams(m_measureBlock.get());
    // Assigning or resizing the curve can move its storage, so each curve setter must come back
    // here to pass on the current pointer and length.
    m_measure->bindCurve(m_curve.data(), static_cast<int32_t>(m_curve.size()));
    m_table.invalidate();
}

void MeasureParams::setDeviceHeader(const DeviceHeaderBlock& header)
{
    if (!m_deviceHeader)
        m_deviceHeader = std::make_unique<DeviceHeaderBlock>();
    *m_deviceHeader = header;
    // One measure object per store: a later header naming another model keeps it.
    if (!m_measure) {
        m_measure = createLiveMeasure(header.model().c_str());
        bindMeasure();
    }
}

bool MeasureParams::setDeviceHeaderBytes(const void* data, int length)
{
    if (data == nullptr || length != static_cast<int>(DeviceHeaderBlock::kBytes))
        return false;
    DeviceHeaderBlock header;
    std::memcpy(header.bytes, data, sizeof header.bytes);
    setDeviceHeader(header);
    return true;
}

void MeasureParams::setImageParams(const ::FileImageParamInfo& image)
{
    copyExact(m_imageParams, &image, sizeof image);
}

void MeasureParams::setMeasureBlock(const thermo::MeasureParamBlock& block)
{
    setMeasureBlockBytes(&block, sizeof block);
}

bool MeasureParams::setMeasureBlockBytes(const void* data, int length)
{
    // Must be read before copyExact, which creates the block. Later updates reuse the same address
    // and need no new binding, only a discarded table.
    const bool isNew = !m_measureBlock;
    if (!copyExact(m_measureBlock, data, length))
        return false;
    if (isNew)
        bindMeasure();
    m_table.invalidate();
    return true;
}

void MeasureParams::setDetectorParams(const DetectorParamBlock& block)
{
    copyExact(m_detectorParams, &block, sizeof block);
}

bool MeasureParams::setDetectorParamsBytes(const void* data, int length)
{
    return copyExact(m_detectorParams, data, length);
}

void MeasureParams::setGps(const ::RecordFrameGpsBlock& gps)
{
    m_gps = gps;
}

bool MeasureParams::setGpsBytes(const void* data, int length)
{
    if (data == nullptr || length != static_cast<int>(sizeof(::RecordFrameGpsBlock)))
        return false;
    std::memcpy(&m_gps, data, sizeof m_gps);
    return true;
}

void MeasureParams::setY16(const int16_t* values, int count)
{
    assignInt16Values(m_y16, values, count);
}

bool MeasureParams::setY16Bytes(const void* data, int length)
{
    // The sign is tested before the cast, which would turn -1 into a huge unsigned length. Unlike
    // setY16, this path cannot change the size of a frame already held; a different size needs
    // setY16 or clear first.
    return length >= 0 && assignInt16Bytes(m_y16, data, static_cast<uint64_t>(length));
}

void MeasureParams::setCurve(const int16_t* values, int count)
{
    assignInt16Values(m_curve, values, count);
    bindMeasure();
}

bool MeasureParams::setCurveBytes(const void* data, int length)
{
    if (length < 0 || !assignInt16Bytes(m_curve, data, static_cast<uint64_t>(length)))
        return false;
    bindMeasure();
    return true;
}

bool MeasureParams::setAnalysers(const ::FileAnalyserInfo* analysers, int count)
{
    return m_analysers.assign(analysers, count);
}

bool MeasureParams::setAnalysersBytes(const void* data, int length)
{
    if (data == nullptr || length < 0)
        return false;
    m_analysers.decode(static_cast<const uint8_t*>(data), static_cast<uint64_t>(length));
    return true;
}

std::vector<uint8_t> MeasureParams::copyDeviceHeader() const
{
    std::vector<uint8_t> bytes = bytesOf(m_deviceHeader.get());
    if (!bytes.empty()) {
        const MeasureFamily family = liveFamilyOf(m_deviceHeader->model().c_str());
        // Headers of these families are exported at kWideDeviceHeaderBytes, with any added bytes
        // set to zero. Other models, including unknown ones that count as SeriesC, keep the stored
        // size.
        if (hasWideRecords(family) || family == MeasureFamily::SeriesL)
            bytes.resize(kWideDeviceHeaderBytes, 0);
    }
    return bytes;
}

std::vector<uint8_t> MeasureParams::copyMeasureBlock() const
{
    std::vector<uint8_t> bytes = bytesOf(m_measureBlock.get());
    // Without a device header the family is unknown, so the block is returned whole.
    if (bytes.empty() || !m_deviceHeader || !hasWideRecords(liveFamilyOf(m_deviceHeader->model().c_str())))
        return bytes;
    // Words 0-129, then 131-137: word 130 is left out.
    std::vector<uint8_t> compact(bytes.begin(), bytes.begin() + 130 * 4);
    // Bytes 0-519 are followed by bytes 524-551, which gives 520 + 28 = 548 bytes, or 137 words.
    // Readers of the compact form find each word after 129 one position earlier.
    compact.insert(compact.end(), bytes.begin() + 131 * 4, bytes.begin() + 138 * 4);
    return compact;
}

std::vector<uint8_t> MeasureParams::copyDetectorParams() const
{
    return bytesOf(m_detectorParams.get());
}

std::vector<uint8_t> MeasureParams::copyY16() const
{
    return int16Bytes(m_y16);
}

std::vector<uint8_t> MeasureParams::copyCurve() const
{
    return int16Bytes(m_curve);
}

std::vector<uint8_t> MeasureParams::copyGps() const
{
    // The GPS block is held by value, so a full-size block comes back even before one was set,
    // whereas the optional blocks give an empty vector.
    return bytesOf(&m_gps);
}

std::vector<uint8_t> MeasureParams::serializeAnalysers() const
{
    return m_analysers.encode();
}

void MeasureParams::refreshMeasure()
{
    if (m_measure)
        m_measure->refreshParams();
    m_table.invalidate();
}

thermo::ConversionParams MeasureParams::conversionParams(float emissivity, float distance, int humidity,
                                                         float reflectedTemp) const
{
    // Stands in when no parameter block has arrived, so stored values can be read without a null
    // check.
    const thermo::MeasureParamBlock empty;
    const thermo::MeasureParamBlock& block = m_measureBlock ? *m_measureBlock : empty;
    const MeasureValues stored = MeasureValues::ofBlock(block.words);
    thermo::ConversionParams params;
    // A negative emissivity, distance or humidity asks for the stored value; zero counts as given.
    // A distance of -1 takes the stored metres, while 0 stays 0.
    params.emissivity = emissivity < 0.0f ? stored.emissivity() : emissivity;
    params.distance = distance < 0.0f ? stored.distanceMetres() : distance;
    params.humidity = humidity < 0 ? stored.humidity() : humidity;
    // Reflected temperature has its own marker because negative values are valid. Anything below
    // -1000 is raised to exactly -1000, so -5000 and -1000 mean the same to the converter.
    params.reflectedTemp = reflectedTemp < -1000.0f ? -1000.0f : reflectedTemp;
    return params;
}

std::optional<int16_t> MeasureParams::frameValue(int64_t x, int64_t y) const
{
    if (!m_deviceHeader)
        return std::nullopt;
    const int64_t width = m_deviceHeader->width();
    const int64_t height = m_deviceHeader->height();
    if (x < 0 || y < 0 || x >= width || y >= height)
        return std::nullopt;
    // Rows are stored one after another: with width 640, the pixel x = 3, y = 2 has index 2 * 640
    // + 3 = 1283. The second check is needed because header and frame are set independently, and
    // the frame may be shorter than the header says.
    const uint64_t index = static_cast<uint64_t>(y * width + x);
    if (index >= m_y16.size())
        return std::nullopt;
    return m_y16[index];
}

int MeasureParams::frameTemperature(float* out, float emissivity, float distance, int humidity, float reflectedTemp)
{
    if (!m_measureBlock || out == nullptr)
        return LiveResultOk;
    // The output size comes from the parameter block, not from the device header, so out must have
    // room for this width * height floats. Negative sizes count as zero.
    const int64_t width = std::max(m_measureBlock->words[BlockWord::Width], 0);
    const int64_t height = std::max(m_measureBlock->words[BlockWord::Height], 0);
    // An empty frame writes nothing (and does not walk two billion empty rows).
    if (width == 0 || height == 0)
        return LiveResultOk;
    const thermo::ConversionParams params = conversionParams(emissivity, distance, humidity, reflectedTemp);
    if (!m_measure) {
        std::fill(out, out + width * height, thermo::kInvalidTemperature);
        return LiveResultOk;
    }
    // The usual frame: one row-major block the size of the header; converted through a table of
    // the frame's raw values.
    if (m_deviceHeader && width == m_deviceHeader->width() && height == m_deviceHeader->height() &&
        static_cast<uint64_t>(width * height) == m_y16.size()) {
        thermo::convertFrame(*m_measure, m_y16.data(), m_y16.size(), params, out, &m_table);
        return LiveResultOk;
    }
    // Reached when the block's size differs from the header's or from the frame's length. Pixels
    // are still located by the header's width, and those outside it become invalid: with a block 4
    // wide and a header 3 wide, column 3 is invalid in every row.
    for (int64_t y = 0; y < height; ++y) {
        for (int64_t x = 0; x < width; ++x) {
            const std::optional<int16_t> raw = frameValue(x, y);
            out[y * width + x] = !raw || *raw == kInvalidRawMarker
                                     ? thermo::kInvalidTemperature
                                     : m_measure->y16ToTemperature(*raw, params.emissivity, params.distance,
                                                                   params.humidity, params.reflectedTemp);
        }
    }
    return LiveResultOk;
}

float MeasureParams::pointTemperature(int x, int y, float emissivity, float distance, int humidity, float reflectedTemp)
{
    const std::optional<int16_t> raw = frameValue(x, y);
    if (!raw || *raw == kInvalidRawMarker || !m_measure)
        return thermo::kInvalidTemperature;
    const thermo::ConversionParams params = conversionParams(emissivity, distance, humidity, reflectedTemp);
    return m_measure->y16ToTemperature(*raw, params.emissivity, params.distance, params.humidity, params.reflectedTemp);
}

float MeasureParams::y16Temperature(uint16_t raw, float emissivity, float distance, int humidity, float reflectedTemp)
{
    if (!m_measure)
        return thermo::kInvalidTemperature;
    const thermo::ConversionParams params = conversionParams(emissivity, distance, humidity, reflectedTemp);
    // The bits are taken as a signed value, so 65535 converts as -1. No frame or device size is
    // involved here.
    return m_measure->y16ToTemperature(static_cast<int16_t>(raw), params.emissivity, params.distance, params.humidity,
                                       params.reflectedTemp);
}

int16_t MeasureParams::rawValueAt(int x, int y) const
{
    // A position outside the frame gives the same value as a pixel without a measurement, so
    // callers cannot tell the two apart.
    return frameValue(x, y).value_or(kInvalidRawMarker);
}

void MeasureParams::clear()
{
    // The converter goes before the block and curve it was bound to. Dropping it also lets the
    // next device header choose a different model.
    m_measure.reset();
    m_deviceHeader.reset();
    m_imageParams.reset();
    m_measureBlock.reset();
    m_detectorParams.reset();
    m_y16.clear();
    m_curve.clear();
    m_analysers.clear();
    m_gps = ::RecordFrameGpsBlock();
    m_table.invalidate();
}

} // namespace calorix::livestream
