/*
 * Opens a radiometric JPEG, exposes its measurement segments for editing and writes the file back.
 * Opening checks the bytes, records the outcome in m_state (positive when usable, negative on
 * failure) and sorts the segment runs into m_store. The setters change only that store in memory.
 * Writing builds a complete new file from the store and the picture data kept in m_file, then
 * hands it to the writer in one piece. rebuildWithExif is a separate path that replaces the
 * application segments without using the store.
 */
#include "calorix/livestream/RadiometricJpeg.h"

#include "calorix/fileanalysis/JpegLayout.h"
#include "calorix/livestream/LiveBlocks.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace calorix::livestream {

namespace {

using fileanalysis::JpegMarker::Analysers;
using fileanalysis::JpegMarker::Audio;
using fileanalysis::JpegMarker::Curve;
using fileanalysis::JpegMarker::Parameters;
using fileanalysis::JpegMarker::VisibleMarks;
using fileanalysis::JpegMarker::Y16;

std::optional<std::vector<uint8_t>> readWholeFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // An empty file yields an empty vector, not nullopt, which lets callers report -2 for it and
    // -1 for a file that cannot be read.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

// An EXIF save record that writes the ownership marker and nothing else.
::ExifSaveInfo markerOnlyExif()
{
    ::ExifSaveInfo info{};
    info.orientation = info.xResolution = info.yResolution = info.resolutionUnit = -1;
    info.altitudeRef = -1;
    return info;
}

} // namespace

int RadiometricJpeg::replaceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return m_writer.write(path, bytes.data(), bytes.size()) == AtomicWriteResult::Written ? 1 : -1;
}

int RadiometricJpeg::rebuildWithExif(const ::ExifSaveInfo* info, const char* path)
{
    std::vector<uint8_t> file;
    std::string target;
    // A null path means the opened file, taken from the bytes in memory; any other path is read
    // from disk.
    if (path == nullptr) {
        if (m_state <= 0)
            return -1;
        file = m_file;
        target = m_path;
    } else {
        std::optional<std::vector<uint8_t>> read = readWholeFile(path);
        if (!read)
            return -1;
        file = std::move(*read);
        target = path;
    }
    if (file.empty()) {
        m_state = -2;
        return -2;
    }
    // This check and the EXIF build come before replaceFile, so a refusal leaves the file on disk
    // as it was.
    if (!fileanalysis::isCompleteJpeg(file))
        return -3;
    const std::optional<std::vector<uint8_t>> exif = fileanalysis::buildExifSegment(info ? *info : markerOnlyExif());
    if (!exif)
        return -4;
    const std::vector<uint8_t> rebuilt = fileanalysis::replaceAppSegments(file, *exif);
    const int result = replaceFile(target, rebuilt);
    if (result == 1 && path == nullptr)
        m_file = rebuilt;
    return result;
}

int RadiometricJpeg::open(const char* path)
{
    std::optional<std::vector<uint8_t>> file = path ? readWholeFile(path) : std::nullopt;
    if (!file) {
        m_state = -1;
        return m_state;
    }
    // The path cannot be null here, because a null path left file without a value.
    return openBytes(std::move(*file), path);
}

int RadiometricJpeg::openBytes(std::vector<uint8_t> file, std::string path)
{
    // Results of the previous file are dropped before the checks, so a rejected file does not
    // leave the old store behind. The codes follow the order of the checks: -2 empty, -3 no image
    // marker, -4 unreadable EXIF, -5 no format marker.
    m_exifEntries.clear();
    m_store.reset();
    m_file.clear();
    if (file.empty()) {
        m_state = -2;
        return m_state;
    }
    if (!fileanalysis::startsWithImageMarker(file.data(), file.size())) {
        m_state = -3;
        return m_state;
    }
    fileanalysis::ExifBlock exif;
    if (!fileanalysis::readExifBlock(file.data(), file.size(), exif)) {
        m_state = -4;
        return m_state;
    }
    // Stored before the format marker is tested, so the entries of an ordinary JPEG remain
    // available although its state becomes -5 and its bytes are not kept.
    m_exifEntries = std::move(exif.entries);
    if (!exif.hasFormatMarker) {
        m_state = -5;
        return m_state;
    }
    m_file = std::move(file);
    m_path = std::move(path);
    m_exifEnd = exif.segmentEnd;
    readSegmentRuns(m_exifEnd);
    return m_state;
}

void RadiometricJpeg::readSegmentRuns(uint64_t start)
{
    const std::vector<fileanalysis::SegmentRun> runs =
        fileanalysis::readSegmentRuns(m_file.data(), m_file.size(), start);
    // State 1 is a marked file without segment runs, 2 a file with at least one. Both count as
    // open.
    m_state = runs.empty() ? 1 : 2;
    for (const fileanalysis::SegmentRun& run : runs) {
        if (run.marker == Parameters) {
            // Each parameter run starts a new store; the block is taken in any of its forms.
            m_store = std::make_unique<JpegSegmentStore>();
            // A payload of unrecognised length leaves the store without a parameter block. Later
            // runs are still collected, but write returns -3 until setParamBlock supplies one.
            if (fileanalysis::pictureBlockFormOfLength(run.payload.size())) {
                fileanalysis::ParamBlock block = fileanalysis::ParamBlock::forBuilding();
                // Set before decoding, so that -1 remains if the decoded form does not supply
                // these two words.
                block.measure.words[BlockWord::AtmosphericTransmittance] =
                    block.measure.words[BlockWord::OpticalTransmittance] = -1;
                m_store->keptBlockForm =
                    fileanalysis::decodePictureBlock(run.payload.data(), run.payload.size(), block);
                m_store->paramBlock = block;
            }
            continue;
        }
        // Runs before the first parameter run have no store to go to.
        if (!m_store)
            continue;
        switch (run.marker) {
        case Curve:
            // The store is new for each parameter run, so the first curve may have any length.
            // Once values are held, another curve run for the same store replaces them only if it
            // has the same count; the same holds for Y16.
            assignInt16Bytes(m_store->curve, run.payload.data(), run.payload.size());
            break;
        case Y16:
            assignInt16Bytes(m_store->y16, run.payload.data(), run.payload.size());
            break;
        case VisibleMarks:
            m_store->items.decode(run.payload.data(), run.payload.size());
            break;
        case Audio:
            m_store->rawBlock = run.payload;
            break;
        case Analysers:
            m_store->analysers.decode(run.payload.data(), run.payload.size());
            break;
        default:
            break;
        }
    }
}

bool RadiometricJpeg::setParamBlock(const void* block)
{
    if (m_state <= 0 || block == nullptr)
        return false;
    // A file without a parameter run has no store yet, so supplying a block creates one.
    if (!m_store)
        m_store = std::make_unique<JpegSegmentStore>();
    fileanalysis::ParamBlock given;
    // The caller must provide at least kParamBlockBytes readable bytes, as the pointer carries no
    // length.
    std::memcpy(given.bytes(), block, kParamBlockBytes);
    if (!m_store->paramBlock) {
        m_store->paramBlock = given;
        return true;
    }
    // A block read from the file keeps its model and everything the snapshot does not set.
    uint8_t* held = m_store->paramBlock->bytes();
    // Bytes 12-43, 76-1163 and 1592-1611 are replaced; the rest, including the model in bytes
    // 0-11, stays as held. The same merge applies to a block set by an earlier call, so only the
    // first block given to a store without one is taken whole.
    std::memcpy(held + 12, given.bytes() + 12, 44 - 12);
    std::memcpy(held + 76, given.bytes() + 76, 1164 - 76);
    std::memcpy(held + 1592, given.bytes() + 1592, 1612 - 1592);
    return true;
}

bool RadiometricJpeg::setCurve(const int16_t* values, int count)
{
    if (!canSetPayload())
        return false;
    // Null or a count of zero or less empties the curve and still returns true; write then refuses
    // with -3. setY16 behaves the same way.
    assignInt16Values(m_store->curve, values, count);
    return true;
}

bool RadiometricJpeg::setY16(const int16_t* values, int count)
{
    if (!canSetPayload())
        return false;
    assignInt16Values(m_store->y16, values, count);
    return true;
}

bool RadiometricJpeg::setAnalysers(const ::FileAnalyserInfo* analysers, int count)
{
    return canSetPayload() && m_store->analysers.assign(analysers, count);
}

bool RadiometricJpeg::setItemList(const ::FileVLMarkInfo* items, int count)
{
    return canSetPayload() && m_store->items.assign(items, count);
}

bool RadiometricJpeg::setRawBlock(const uint8_t* bytes, int length)
{
    if (!canSetPayload())
        return false;
    if (bytes == nullptr || length <= 0)
        m_store->rawBlock.clear();
    else
        m_store->rawBlock.assign(bytes, bytes + length);
    return true;
}

int RadiometricJpeg::write(const ::ExifSaveInfo* info)
{
    if (m_state <= 0)
        return -1;
    if (!m_store)
        return -2;
    // Parameters, curve and raw frame are required. Marks, raw block and analysers may be empty.
    if (!m_store->paramBlock || m_store->curve.empty() || m_store->y16.empty())
        return -3;
    std::vector<uint8_t> out;
    // Two bytes per 16-bit value, plus the old file and 4096 bytes for the rest. This only saves
    // reallocations; the vector grows if the estimate is too small.
    out.reserve(m_file.size() + 2 * (m_store->curve.size() + m_store->y16.size()) + 4096);
    // These two bytes are the JPEG start-of-image marker, which is why the EXIF copy below begins
    // at offset 2 of the old file.
    out.push_back(0xff);
    out.push_back(0xd8);
    if (info != nullptr) {
        const std::optional<std::vector<uint8_t>> exif = fileanalysis::buildExifSegment(*info);
        if (!exif)
            return -4;
        out.insert(out.end(), exif->begin(), exif->end());
    } else {
        out.insert(out.end(), m_file.begin() + 2, m_file.begin() + static_cast<std::ptrdiff_t>(m_exifEnd));
    }
    // Parameters must come first, because readSegmentRuns ignores runs found before the first
    // parameter run. keptBlockForm passes on what decoding returned for the block.
    fileanalysis::appendTypedSegments(out, Parameters,
                                      fileanalysis::encodePictureBlock(*m_store->paramBlock, m_store->keptBlockForm));
    fileanalysis::appendTypedSegments(out, Curve, int16Bytes(m_store->curve));
    fileanalysis::appendTypedSegments(out, Y16, int16Bytes(m_store->y16));
    fileanalysis::appendTypedSegments(out, VisibleMarks, m_store->items.encode());
    fileanalysis::appendTypedSegments(out, Audio, m_store->rawBlock);
    fileanalysis::appendTypedSegments(out, Analysers, m_store->analysers.encode());
    // Everything from here to the end of the old file is copied byte for byte, so the visible
    // picture is not compressed again.
    const uint64_t picture = fileanalysis::pictureDataStart(m_file.data(), m_file.size());
    out.insert(out.end(), m_file.begin() + static_cast<std::ptrdiff_t>(picture), m_file.end());
    return replaceFile(m_path, out);
}

int RadiometricJpeg::release()
{
    if (m_state <= 0)
        return 0;
    m_store.reset();
    m_file = {};
    m_path.clear();
    return 1;
}

std::string lowerCaseCopy(const char* text)
{
    std::string copy = text != nullptr ? text : "";
    for (char& character : copy) {
        // Only ASCII letters change, independent of the locale; other bytes, such as those of
        // UTF-8 characters, pass through. Null gives an empty string.
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    }
    return copy;
}

} // namespace calorix::livestream
