#include "RawIrRecorder.h"

#include "calorix/fileanalysis/RecordFormat.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>

namespace calorix::livestream {

namespace record_format = fileanalysis::record_format;

static_assert(sizeof(DetectorParamBlock) == sizeof(::RecordFrameOtherParamBlock), "the block 0xFFE9 carries");

namespace {

// Frame buffers the writers gave back once written, shared by every recording: a frame reuses the
// memory of one written before it, also of an earlier recording, instead of new memory whose first
// touch costs the stream's thread more than the copy. Kept up to about a second of a large camera's
// frames: a disk that keeps up with the camera then needs no new memory per frame.
class FrameBuffers {
public:
    static std::vector<uint8_t> take()
    {
        FrameBuffers& pool = instance();
        const std::lock_guard<std::mutex> lock(pool.m_mutex);
        if (pool.m_buffers.empty())
            return {};
        std::vector<uint8_t> buffer = std::move(pool.m_buffers.back());
        pool.m_buffers.pop_back();
        pool.m_keptBytes -= buffer.capacity();
        return buffer;
    }
    static void giveBack(std::vector<uint8_t> buffer)
    {
        constexpr size_t kMostKeptBytes = size_t(24) << 20;
        FrameBuffers& pool = instance();
        const std::lock_guard<std::mutex> lock(pool.m_mutex);
        if (pool.m_keptBytes + buffer.capacity() > kMostKeptBytes)
            return;
        pool.m_keptBytes += buffer.capacity();
        pool.m_buffers.push_back(std::move(buffer));
    }

private:
    // Never destroyed: a writer left behind in the kernel may give its buffer back at the process's end.
    static FrameBuffers& instance()
    {
        static FrameBuffers* const pool = new FrameBuffers;
        return *pool;
    }

    std::mutex m_mutex;
    std::vector<std::vector<uint8_t>> m_buffers;
    size_t m_keptBytes = 0;
};

} // namespace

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
    std::shared_ptr<QueuedFile> file = QueuedFile::create(path, m_fileOptions);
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
    // After a frame refused for the disk's lag, none follows: the record has no gap.
    if (m_file->fallenBehind() != QueuedFile::Lag::None)
        return -1;
    MeasureParams& params = *m_params;
    params.setMeasureBlock(measureBlock);
    params.setDetectorParams(detector);
    const bool hasCurve = curve != nullptr && curveCount > 0;
    if (hasCurve)
        params.setCurve(curve, curveCount);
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
    // The raw values go from the caller's frame straight into the record: one copy on the stream's
    // thread.
    parts.y16 = y16;
    parts.y16Count = y16 != nullptr ? y16Count : 0;
    if (hasAnalysers)
        parts.analysers = params.serializeAnalysers();
    parts.gps = gps;
    std::vector<uint8_t> record = FrameBuffers::take();
    if (!fileanalysis::encodeFrameInto(parts, record))
        return -1; // past the 32-bit size word: nothing written, the file stays as it was

    const uint64_t at = m_queuedBytes;
    const size_t length = record.size();
    const bool isQueued = m_file->post(
        [record = std::move(record), at, written = m_written](QueuedFile::Writer& writer,
                                                              bool hasFailedBefore) mutable {
            const bool isWritten = !hasFailedBefore && writer.writeAt(at, record.data(), record.size());
            if (isWritten) {
                written->end = at + record.size();
                ++written->wholeFrames;
            } else if (!hasFailedBefore) {
                // The file keeps the whole frames before this one.
                writer.truncate(written->end);
            }
            FrameBuffers::giveBack(std::move(record));
            return isWritten;
        },
        length);
    if (!isQueued) {
        m_hasWriteFailed = m_file->hasFailed();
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
    m_file->post(
        [header = m_params->copyDeviceHeader(), written = m_written](QueuedFile::Writer& writer, bool) mutable {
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

bool RawIrRecorder::holdsTooLittle() const
{
    return m_file == nullptr || m_frameCount == 0 || m_queuedBytes <= record_format::kSmallestRefusedSize;
}

int RawIrRecorder::finish()
{
    const bool isTooLittle = holdsTooLittle();
    const std::shared_ptr<QueuedFile> file = finishQueued();
    if (file == nullptr)
        return -1;
    file->waitClosed();
    return file->hasFailed() || isTooLittle ? -1 : 1;
}

} // namespace calorix::livestream
