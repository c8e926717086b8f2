#include "RawIrRecorder.h"

#include <unistd.h>

namespace calorix::livestream {

namespace {

constexpr uint16_t kMeasureSegment = 0xFFE2;
constexpr uint16_t kCurveSegment = 0xFFE3;
constexpr uint16_t kRawSegment = 0xFFE4;
constexpr uint16_t kAnalyserSegment = 0xFFE7;
constexpr uint16_t kPositionSegment = 0xFFE8;
constexpr uint16_t kDetectorSegment = 0xFFE9;
constexpr size_t kFrameCountOffset = 16;

void appendSegment(std::vector<uint8_t>& record, uint16_t type, const std::vector<uint8_t>& payload)
{
    const size_t at = record.size();
    record.resize(at + 6);
    record[at] = static_cast<uint8_t>(type);
    record[at + 1] = static_cast<uint8_t>(type >> 8);
    writeInt32At(record.data(), at + 2, static_cast<int32_t>(payload.size() + 4));
    record.insert(record.end(), payload.begin(), payload.end());
}

} // namespace

RawIrRecorder::~RawIrRecorder()
{
    if (m_file != nullptr)
        finish();
}

bool RawIrRecorder::write(const std::vector<uint8_t>& bytes)
{
    if (m_writeCheck && !m_writeCheck(m_writtenBytes, bytes.size()))
        return false;
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
        return false;
    m_writtenBytes += bytes.size();
    return true;
}

int RawIrRecorder::open(const std::string& path, const DeviceHeaderBlock& header)
{
    if (m_params != nullptr || m_file != nullptr)
        return -1;
    m_params = std::make_unique<MeasureParams>();
    m_params->setDeviceHeader(header);
    m_file = std::fopen(path.c_str(), "wb");
    if (m_file == nullptr) {
        m_params.reset();
        return -1;
    }
    m_path = path;
    m_frameCount = 0;
    m_writtenBytes = 0;
    m_hasWriteFailed = false;
    std::vector<uint8_t> start = {'O', 'V', 'I', 'R'};
    const std::vector<uint8_t> headerBytes = m_params->copyDeviceHeader();
    start.insert(start.end(), headerBytes.begin(), headerBytes.end());
    if (!write(start) || std::fflush(m_file) != 0) {
        close();
        std::remove(path.c_str());
        return -1;
    }
    return 1;
}

int RawIrRecorder::writeFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                              const ::FileAnalyserInfo* analysers, int analyserCount,
                              const thermo::MeasureParamBlock& measureBlock, const DetectorParamBlock& detector,
                              const FrameGpsBlock& gps)
{
    if (m_params == nullptr || m_file == nullptr)
        return -1;
    MeasureParams& params = *m_params;
    params.setMeasureBlock(measureBlock);
    params.setDetectorParams(detector);
    const bool hasCurve = curve != nullptr && curveCount > 0;
    if (hasCurve)
        params.setCurve(curve, curveCount);
    params.setY16(y16, y16Count);
    const bool hasAnalysers =
        analysers != nullptr && analyserCount > 0 && params.setAnalysers(analysers, analyserCount);
    params.setGps(gps);

    std::vector<uint8_t> record(4);
    appendSegment(record, kMeasureSegment, params.copyMeasureBlock());
    appendSegment(record, kDetectorSegment, params.copyDetectorParams());
    if (hasCurve)
        appendSegment(record, kCurveSegment, params.copyCurve());
    appendSegment(record, kRawSegment, params.copyY16());
    if (hasAnalysers)
        appendSegment(record, kAnalyserSegment, params.serializeAnalysers());
    if (gps.isPresent > 0)
        appendSegment(record, kPositionSegment, params.copyGps());
    writeInt32At(record.data(), 0, static_cast<int32_t>(record.size()));

    const uint64_t wholeFrames = m_writtenBytes;
    if (!write(record)) {
        // The file keeps the whole frames before this one.
        m_hasWriteFailed = true;
        std::fflush(m_file);
        if (::ftruncate(::fileno(m_file), static_cast<off_t>(wholeFrames)) == 0)
            m_writtenBytes = wholeFrames;
        finish();
        return -1;
    }
    ++m_frameCount;
    return 1;
}

int RawIrRecorder::finish()
{
    if (m_file == nullptr)
        return -1;
    std::vector<uint8_t> header = m_params->copyDeviceHeader();
    writeInt32At(header.data(), kFrameCountOffset, m_frameCount);
    bool isWritten = std::fflush(m_file) == 0 && std::fseek(m_file, 4, SEEK_SET) == 0 &&
                     std::fwrite(header.data(), 1, header.size(), m_file) == header.size();
    isWritten = std::fclose(m_file) == 0 && isWritten;
    m_file = nullptr;
    m_params.reset();
    return isWritten ? 1 : -1;
}

void RawIrRecorder::close()
{
    if (m_file != nullptr)
        std::fclose(m_file);
    m_file = nullptr;
    m_params.reset();
}

} // namespace calorix::livestream
