#include "RawIrRecorder.h"

#include "calorix/fileanalysis/RecordFormat.h"

#include <cstring>
#include <iterator>

#include <unistd.h>

namespace calorix::livestream {

namespace record_format = fileanalysis::record_format;

static_assert(sizeof(DetectorParamBlock) == sizeof(::RecordFrameOtherParamBlock), "the block 0xFFE9 carries");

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
    std::vector<uint8_t> start(std::begin(record_format::kMarker), std::end(record_format::kMarker));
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
                              const ::RecordFrameGpsBlock& gps)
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

    const std::vector<uint8_t> measure = params.copyMeasureBlock();
    fileanalysis::RecordFrameParts parts;
    parts.measureBlock = measure.data();
    parts.measureBlockSize = measure.size();
    std::memcpy(&parts.other, params.detectorParams(), sizeof parts.other);
    if (hasCurve) {
        parts.curve = params.curve().data();
        parts.curveCount = static_cast<int>(params.curve().size());
    }
    parts.y16 = params.y16().data();
    parts.y16Count = static_cast<int>(params.y16().size());
    if (hasAnalysers)
        parts.analysers = params.serializeAnalysers();
    parts.gps = gps;
    const std::vector<uint8_t> record = fileanalysis::encodeFrame(parts);
    if (record.empty())
        return -1; // past the 32-bit size word: nothing written, the file stays as it was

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
    writeInt32At(header.data(), record_format::kHeaderFrameCountOffset, m_frameCount);
    bool isWritten = std::fflush(m_file) == 0 && std::fseek(m_file, record_format::kMarkerSize, SEEK_SET) == 0 &&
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
