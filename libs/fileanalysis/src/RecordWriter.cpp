#include "RecordWriter.h"

#include "calorix/common/WriteAll.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace calorix::fileanalysis {

RecordWriter::RecordWriter(int descriptor, const RecordHeaderInfo& header) : m_descriptor(descriptor)
{
    m_header.info = header;
    // A record cut off before it is stopped must not claim frames it does not have.
    m_header.info.frameCount = 0;
}

RecordWriter::~RecordWriter()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

std::unique_ptr<RecordWriter> RecordWriter::create(const std::string& path, const RecordHeaderInfo& header)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return nullptr;
    std::unique_ptr<RecordWriter> writer(new RecordWriter(descriptor, header));
    const std::vector<uint8_t> start = encodeRecordStart(writer->m_header.info);
    if (!writeAllAt(descriptor, 0, start.data(), start.size()))
        return nullptr;
    writer->m_end = start.size();
    return writer;
}

int RecordWriter::appendFrame(const std::vector<uint8_t>& frame)
{
    if (m_frameCount == std::numeric_limits<int32_t>::max())
        return RecordWriteFailed;
    if (!writeAllAt(m_descriptor, m_end, frame.data(), frame.size())) {
        // Cut off the part of the frame that made it; should that fail too, the reader's walk
        // still stops at the partial frame.
        [[maybe_unused]] const int cut = ::ftruncate(m_descriptor, static_cast<off_t>(m_end));
        return RecordWriteFailed;
    }
    m_end += frame.size();
    ++m_frameCount;
    return static_cast<int>(frame.size());
}

int RecordWriter::stop()
{
    m_header.info.frameCount = m_frameCount;
    const bool isWritten =
        writeAllAt(m_descriptor, record_format::kMarkerSize, &m_header, sizeof m_header) &&
        ::fsync(m_descriptor) == 0;
    const bool isClosed = ::close(m_descriptor) == 0;
    m_descriptor = -1;
    if (!isWritten || !isClosed)
        return RecordWriteFailed;
    // Whole, but too small for openRecord: not reported as a record that replays.
    return m_end <= record_format::kSmallestRefusedSize ? int{RecordTooSmall} : int{FileResultOk};
}

} // namespace calorix::fileanalysis
