#include "RecordReader.h"

#include "calorix/common/ByteReader.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <cstring>
#include <limits>

namespace calorix::fileanalysis {

namespace {

// Why the source's reads ended, where it was not the bytes; otherwise.
int unreadReason(const RecordSource& source, int otherwise)
{
    if (source.hasStalled())
        return RecordOpenUnanswered;
    if (source.wasGivenUp())
        return RecordOpenGivenUp;
    return otherwise;
}

} // namespace

int RecordReader::open(std::unique_ptr<RecordSource> source, std::unique_ptr<RecordReader>& opened)
{
    opened.reset();
    if (source == nullptr)
        return RecordCannotOpen;
    if (source->size() <= record_format::kSmallestRefusedSize)
        return RecordTooSmall;
    uint8_t start[record_format::kMarkerSize + record_format::kHeaderSize];
    if (!source->readAt(0, start, sizeof start))
        return unreadReason(*source, RecordCannotOpen);
    ByteReader bytes(start, sizeof start);
    char marker[record_format::kMarkerSize];
    bytes.readBytes(marker, sizeof marker);
    if (std::memcmp(marker, record_format::kMarker, sizeof marker) != 0)
        return RecordNoMarker;

    std::unique_ptr<RecordReader> reader(new RecordReader(std::move(source)));
    bytes.readBytes(&reader->m_header, sizeof reader->m_header);
    const RecordHeaderInfo& info = reader->m_header.info;
    const std::string model = recordModel(info);
    reader->m_frame.setHeader(model, info.width, info.height);
    reader->indexFrames(firstFrameOffset(model));
    if (reader->frameCount() > 0)
        reader->loadFrame(0);
    // An index cut short by a disk that stopped answering is no record's end.
    const int unread = unreadReason(*reader->m_source, FileResultOk);
    if (unread != FileResultOk)
        return unread;
    opened = std::move(reader);
    return FileResultOk;
}

RecordHeaderInfo RecordReader::header() const
{
    RecordHeaderInfo header = m_header.info;
    header.frameCount = frameCount();
    return header;
}

uint32_t RecordReader::wholeFrameSizeAt(uint64_t offset)
{
    uint8_t sizeWord[4];
    if (!rangeFits(offset, sizeof sizeWord, m_source->size()) || !m_source->readAt(offset, sizeWord, sizeof sizeWord))
        return 0;
    const int32_t size = ByteReader(sizeWord, sizeof sizeWord).i32();
    if (size < 4 || !rangeFits(offset, static_cast<uint64_t>(size), m_source->size()))
        return 0;
    return static_cast<uint32_t>(size);
}

void RecordReader::indexFrames(uint64_t firstFrame)
{
    // The stopped writer's count, when each of its frames is whole.
    const int32_t claimed = m_header.info.frameCount;
    uint64_t offset = firstFrame;
    for (int32_t f = 0; f < claimed; ++f) {
        const uint32_t size = wholeFrameSizeAt(offset);
        if (size == 0)
            break;
        m_frames.push_back({offset, size});
        offset += size;
    }
    if (claimed > 0 && m_frames.size() == static_cast<size_t>(claimed))
        return;

    // A record cut off before it was stopped (or with a count it does not live up to): every whole
    // frame up to the end of the file.
    m_frames.clear();
    offset = firstFrame;
    while (m_frames.size() < static_cast<size_t>(std::numeric_limits<int>::max())) {
        const uint32_t size = wholeFrameSizeAt(offset);
        if (size == 0)
            break;
        m_frames.push_back({offset, size});
        offset += size;
    }
}

int RecordReader::loadFrame(int index)
{
    if (index < 0 || index >= frameCount())
        return RecordIndexOutside;
    const FrameEntry& entry = m_frames[static_cast<size_t>(index)];
    m_frameBytes.resize(entry.size);
    if (!m_source->readAt(entry.offset, m_frameBytes.data(), entry.size))
        return RecordUnreadable;

    m_frame.beginFrame();
    ByteReader blocks(m_frameBytes.data(), m_frameBytes.size());
    blocks.skip(4); // the size word
    while (!blocks.atEnd()) {
        uint16_t code = 0;
        int32_t lengthField = 0;
        if (!blocks.readU16(code) || !blocks.readI32(lengthField) || lengthField < 4)
            break;
        const uint64_t length = static_cast<uint64_t>(lengthField) - 4;
        if (!blocks.canRead(length))
            break; // a block past its frame ends the frame
        const uint8_t* payload = blocks.current();
        blocks.skip(length);
        applyBlock(code, lengthField, payload, length);
    }
    m_frame.endFrame();
    m_frame.refresh();
    m_currentIndex = index;
    return FileResultOk;
}

void RecordReader::applyBlock(uint16_t code, int32_t lengthField, const uint8_t* payload, uint64_t length)
{
    switch (code) {
    case RecordBlock::MeasureParams:
        m_frame.readBlock(payload, length);
        break;
    case RecordBlock::Curve:
        m_frame.readCurve(payload, length);
        break;
    case RecordBlock::Y16:
        m_frame.readY16(payload, length);
        break;
    case RecordBlock::Analysers:
        m_frame.readAnalysers(payload, length);
        break;
    case RecordBlock::Gps:
        if (lengthField == record_format::kGpsLengthField)
            ByteReader(payload, length).readBytes(&m_gps, sizeof m_gps);
        break;
    case RecordBlock::OtherParams:
        if (length == sizeof m_otherParams) {
            ByteReader(payload, length).readBytes(&m_otherParams, sizeof m_otherParams);
            m_hasOtherParams = true;
        }
        break;
    default:
        break; // blocks of other kinds are skipped
    }
}

} // namespace calorix::fileanalysis
