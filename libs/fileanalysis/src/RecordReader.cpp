#include "RecordReader.h"

#include "calorix/common/ByteReader.h"
#include "calorix/fileanalysis/RecordFormat.h"

#include <algorithm>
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
    if (reader->frameCount() > 0 && !reader->m_source->wasGivenUp())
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

void RecordReader::FrameIndex::append(uint64_t offset, uint32_t size)
{
    if (m_sizes.size() % kFramesPerOffset == 0)
        m_offsets.push_back(offset);
    m_sizes.push_back(size);
}

uint64_t RecordReader::FrameIndex::offsetOf(size_t index) const
{
    const size_t first = index / kFramesPerOffset * kFramesPerOffset;
    uint64_t offset = m_offsets[index / kFramesPerOffset];
    for (size_t frame = first; frame < index; ++frame)
        offset += m_sizes[frame];
    return offset;
}

void RecordReader::indexFrames(uint64_t firstFrame)
{
    // Tiny frames' size words are read a block at a time, not one read each: a record of millions of
    // them would take minutes. A frame of a picture's worth is read a size word at a time, as the
    // next one lies far. A read of bytes already in memory never asks the caller's give-up, so the
    // walk asks it itself, every few dozen frames.
    constexpr uint64_t kBlockBytes = 16 * 1024;
    constexpr uint32_t kLargestTinyFrameBytes = 1024;
    constexpr size_t kFramesBetweenQuestions = 64;
    // The stopped writer's count, when each of its frames is whole; else (a record cut off before it
    // was stopped, or with a count it does not live up to) every whole frame up to the end of the file.
    const int32_t claimed = m_header.info.frameCount;
    const size_t most =
        claimed > 0 ? static_cast<size_t>(claimed) : static_cast<size_t>(std::numeric_limits<int>::max());
    const uint64_t end = m_source->size();
    std::vector<uint8_t> block(kBlockBytes);
    uint64_t blockStart = 0;
    uint64_t blockLength = 0;
    uint32_t lastSize = 0;
    uint64_t offset = firstFrame;
    while (m_frames.count() < most) {
        if (m_frames.count() % kFramesBetweenQuestions == 0 && m_source->isGivenUpNow())
            return;
        if (!rangeFits(offset, 4, end))
            return;
        if (offset < blockStart || offset - blockStart + 4 > blockLength) {
            blockLength = lastSize != 0 && lastSize <= kLargestTinyFrameBytes ? std::min(kBlockBytes, end - offset) : 4;
            // A file that became shorter since it was opened may still hold the size word.
            if (!m_source->readAt(offset, block.data(), blockLength)) {
                if (blockLength == 4 || !m_source->readAt(offset, block.data(), 4))
                    return;
                blockLength = 4;
            }
            blockStart = offset;
        }
        const int32_t size = ByteReader(block.data() + (offset - blockStart), 4).i32();
        if (size < 4 || !rangeFits(offset, static_cast<uint64_t>(size), end))
            return;
        lastSize = static_cast<uint32_t>(size);
        m_frames.append(offset, lastSize);
        offset += lastSize;
    }
}

int RecordReader::loadFrame(int index)
{
    if (index < 0 || index >= frameCount())
        return RecordIndexOutside;
    const uint32_t size = m_frames.sizeOf(static_cast<size_t>(index));
    m_frameBytes.resize(size);
    if (!m_source->readAt(m_frames.offsetOf(static_cast<size_t>(index)), m_frameBytes.data(), size))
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
