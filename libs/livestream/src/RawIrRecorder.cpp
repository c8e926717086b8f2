#include "RawIrRecorder.h"

#include "calorix/fileanalysis/RecordFormat.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace calorix::livestream {

namespace record_format = fileanalysis::record_format;

static_assert(sizeof(DetectorParamBlock) == sizeof(::RecordFrameOtherParamBlock), "the block 0xFFE9 carries");

RawIrRecorder::~RawIrRecorder()
{
    if (m_file != nullptr)
        finishQueued();
}

int RawIrRecorder::open(const std::string& path, const DeviceHeaderBlock& header)
{
    if (m_params != nullptr || m_file != nullptr)
        return -1;
    auto params = std::make_unique<MeasureParams>();
    params->setDeviceHeader(header);
    std::shared_ptr<QueuedFile> file = QueuedFile::create(path, m_writeCheck);
    if (file == nullptr)
        return -1;
    std::vector<uint8_t> start(std::begin(record_format::kMarker), std::end(record_format::kMarker));
    const std::vector<uint8_t> headerBytes = params->copyDeviceHeader();
    start.insert(start.end(), headerBytes.begin(), headerBytes.end());
    if (!file->writeNow(0, start.data(), start.size())) {
        file->abandon();
        std::remove(path.c_str());
        return -1;
    }
    m_file = std::move(file);
    m_params = std::move(params);
    m_written = std::make_shared<Written>();
    m_written->end = start.size();
    m_queuedBytes = start.size();
    m_frameCount = 0;
    m_hasWriteFailed = false;
    return 1;
}

int RawIrRecorder::writeFrame(const int16_t* curve, int curveCount, const int16_t* y16, int y16Count,
                              const ::FileAnalyserInfo* analysers, int analyserCount,
                              const thermo::MeasureParamBlock& measureBlock, const DetectorParamBlock& detector,
                              const ::RecordFrameGpsBlock& gps)
{
    if (m_params == nullptr || m_file == nullptr)
        return -1;
    if (m_file->hasFailed()) {
        m_hasWriteFailed = true;
        return -1;
    }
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
    std::vector<uint8_t> record;
    {
        const std::lock_guard<std::mutex> lock(m_spares->mutex);
        if (!m_spares->buffers.empty()) {
            record = std::move(m_spares->buffers.back());
            m_spares->buffers.pop_back();
        }
    }
    if (!fileanalysis::encodeFrameInto(parts, record))
        return -1; // past the 32-bit size word: nothing written, the file stays as it was

    const uint64_t at = m_queuedBytes;
    const size_t length = record.size();
    const bool isQueued = m_file->post(
        [record = std::move(record), at, written = m_written, spares = m_spares](QueuedFile::Writer& writer,
                                                                                 bool hasFailedBefore) mutable {
            bool isWritten = hasFailedBefore || writer.writeAt(at, record.data(), record.size());
            if (!hasFailedBefore && !isWritten) {
                // The file keeps the whole frames before this one.
                writer.truncate(written->end);
            } else if (!hasFailedBefore) {
                written->end = at + record.size();
                ++written->wholeFrames;
            }
            // Kept up to about a second of a large camera's frames: a disk that keeps up with the
            // camera then needs no new memory per frame.
            constexpr size_t kSpareBytes = size_t(24) << 20;
            const std::lock_guard<std::mutex> lock(spares->mutex);
            if ((spares->buffers.size() + 1) * record.capacity() <= kSpareBytes)
                spares->buffers.push_back(std::move(record));
            return isWritten;
        },
        length);
    if (!isQueued) {
        m_hasWriteFailed = true;
        return -1;
    }
    m_queuedBytes += length;
    ++m_frameCount;
    return 1;
}

std::shared_ptr<QueuedFile> RawIrRecorder::finishQueued()
{
    if (m_file == nullptr)
        return nullptr;
    // The header counts the frames the writer wrote whole, whatever failed after them.
    m_file->post([header = m_params->copyDeviceHeader(), written = m_written](QueuedFile::Writer& writer,
                                                                             bool) mutable {
        writeInt32At(header.data(), record_format::kHeaderFrameCountOffset, written->wholeFrames);
        return writer.writeAt(record_format::kMarkerSize, header.data(), header.size());
    });
    m_file->close();
    std::shared_ptr<QueuedFile> file = std::move(m_file);
    m_file = nullptr;
    m_params.reset();
    m_written.reset();
    return file;
}

int RawIrRecorder::finish()
{
    const std::shared_ptr<QueuedFile> file = finishQueued();
    if (file == nullptr)
        return -1;
    file->waitClosed();
    return file->hasFailed() ? -1 : 1;
}

} // namespace calorix::livestream
