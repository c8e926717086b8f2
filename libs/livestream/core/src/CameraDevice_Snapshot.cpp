// What the camera device gives the snapshot and recording flows: the snapshot parameter block
// with its frame statistics, and the recording stamp.
#include "calorix/livestream/CameraDevice.h"

#include "calorix/common/ByteWriter.h"
#include "calorix/common/LocalTime.h"
#include "calorix/common/ModelCatalogue.h"
#include "calorix/thermo/NumericGuards.h"

#include <cstring>

namespace calorix::livestream {

namespace {

// The block is zero-filled, then written at fixed offsets: 12 header bytes at 0, ten integers at
// 12, the local time at 52, detector values at 76 and 1100, and the measure block from 1584. That
// last part has 2236 - 1584 = 652 bytes, which the words copied there must not exceed.
constexpr size_t kSnapshotBlockBytes = 2236;
constexpr size_t kImagePartBytes = 1584;
constexpr int kBorder = 10;

// The extremes start at the opposite ends of the int16 range, so the first ordinary value replaces
// both. With no values they stay as they are and count stays 0.
struct FrameStatistics {
    int16_t hottest = -32768;
    int16_t coldest = 32767;
    int64_t hottestIndex = 0;
    int64_t coldestIndex = 0;
    int64_t sum = 0;
    int64_t count = 0;
};

// The rows or columns a statistic runs over: all of them, or without a 10-pixel border when
// the frame is larger than 20 in that direction.
std::pair<int64_t, int64_t> span(int64_t size, bool withoutBorder)
{
    // A width of 384 gives columns 10 to 373, and 21 leaves just column 10. At 20 or less nothing
    // would remain, so the full range is kept.
    if (withoutBorder && size > 2 * kBorder)
        return {kBorder, size - kBorder};
    return {0, size};
}

void take(FrameStatistics& statistics, int16_t value, int64_t index)
{
    statistics.sum += value;
    ++statistics.count;
    // Ties keep the first value met.
    if (value > statistics.hottest) {
        statistics.hottest = value;
        statistics.hottestIndex = index;
    }
    if (value < statistics.coldest) {
        statistics.coldest = value;
        statistics.coldestIndex = index;
    }
}

FrameStatistics statisticsOf(const std::vector<int16_t>& values, int64_t width, int64_t height, bool withoutBorder)
{
    FrameStatistics statistics;
    // This path goes by the length of the vector alone, so it also serves frames whose width or
    // height is unusable.
    if (!withoutBorder || width <= 0 || height <= 0) {
        for (size_t i = 0; i < values.size(); ++i)
            take(statistics, values[i], static_cast<int64_t>(i));
        return statistics;
    }
    const auto [firstRow, endRow] = span(height, true);
    const auto [firstColumn, endColumn] = span(width, true);
    for (int64_t row = firstRow; row < endRow; ++row) {
        for (int64_t column = firstColumn; column < endColumn; ++column) {
            // The index counts from the start of the full frame, not of the inner area, so the
            // column and row worked out from it later need no border correction.
            const int64_t index = row * width + column;
            if (static_cast<uint64_t>(index) < values.size())
                take(statistics, values[static_cast<size_t>(index)], index);
        }
    }
    return statistics;
}

void writeLocalTime(uint8_t* bytes)
{
    const LocalDateTime now = localTimeNow();
    ByteWriter writer(bytes, 24);
    for (int32_t value : {now.year, now.month, now.day, now.hour, now.minute, now.second})
        writer.writeI32(value);
}

} // namespace

// Returns an empty vector until the parameters are ready and both the header and the measure block
// exist. The mutex is held throughout, so the statistics and the copied blocks belong to one state
// of the device.
std::vector<uint8_t> CameraDevice::buildSnapshotParams()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const DeviceHeaderBlock* header = m_measureParams.deviceHeader();
    const thermo::MeasureParamBlock* block = m_measureParams.measureBlock();
    if (!m_parametersReady || header == nullptr || block == nullptr)
        return {};
    // The older border models are told by the fixed-parameter header; without one every value
    // counts.
    bool withoutBorder = false;
    if (!m_isNewProtocol) {
        const std::optional<FixParamHeader> fixed = m_legacyClient.fixHeader();
        withoutBorder = fixed && catalogue::contains(ModelList::LiveBorderStatistics, fixed->model().c_str());
    }
    const int64_t width = header->width();
    const FrameStatistics statistics = statisticsOf(m_measureParams.y16(), width, header->height(), withoutBorder);
    const auto tenths = [this](int16_t raw) {
        const float temperature =
            m_measureParams.y16Temperature(static_cast<uint16_t>(raw), -1.0f, -1.0f, -1, -1000.0f) * 10.0f;
        // Adding 0.5 before truncation rounds positive values to the nearest tenth: 36.57 becomes
        // 365.7, then 366.2, then 366.
        return thermo::truncateToInt(static_cast<double>(temperature) + 0.5);
    };
    // With a width of 384, index 1000 is column 232 of row 2. Without a positive width the index
    // itself serves as the column and the row is 0.
    const auto column = [width](int64_t index) { return static_cast<int32_t>(width > 0 ? index % width : index); };
    const auto row = [width](int64_t index) { return static_cast<int32_t>(width > 0 ? index / width : 0); };
    // The raw values are averaged and the result converted once, rather than averaging
    // temperatures. An empty frame gives raw 0 and avoids a division by zero.
    const auto average = static_cast<int16_t>(statistics.count > 0 ? statistics.sum / statistics.count : 0);

    std::vector<uint8_t> bytes(kSnapshotBlockBytes, 0);
    std::memcpy(bytes.data(), header->bytes, 12);
    // Ten integers take 40 bytes, 12 to 51, so the time that follows at 52 does not overlap them.
    ByteWriter writer(bytes.data() + 12, 64);
    for (int32_t value : {m_paletteIndex, tenths(statistics.hottest), column(statistics.hottestIndex),
                          row(statistics.hottestIndex), tenths(statistics.coldest), column(statistics.coldestIndex),
                          row(statistics.coldestIndex), tenths(average), m_rangeMax, m_rangeMin})
        writer.writeI32(value);
    writeLocalTime(bytes.data() + 52);
    // Without detector parameters both ranges keep their zeros.
    if (const DetectorParamBlock* detector = m_measureParams.detectorParams()) {
        std::memcpy(bytes.data() + 76, &detector->values[3], 5 * sizeof(int32_t));
        std::memcpy(bytes.data() + 1100, &detector->values[0], 3 * sizeof(int32_t));
    }
    std::memcpy(bytes.data() + kImagePartBytes, block->words, sizeof block->words);
    return bytes;
}

std::optional<DeviceHeaderBlock> CameraDevice::recordStartInfo()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_parametersReady || m_measureParams.deviceHeader() == nullptr)
        return std::nullopt;
    // Works on a copy and stores it back, so the stamped header is both returned and kept as the
    // current device header. The three integers fill bytes 28 to 39 and the time bytes 40 to 63.
    DeviceHeaderBlock header = *m_measureParams.deviceHeader();
    header.setInt32At(28, m_paletteIndex);
    header.setInt32At(32, m_rangeMax);
    header.setInt32At(36, m_rangeMin);
    writeLocalTime(header.bytes + 40);
    m_measureParams.setDeviceHeader(header);
    return header;
}

} // namespace calorix::livestream
