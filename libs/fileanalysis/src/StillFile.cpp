/*
 * Turns the bytes of a JPEG into a StillFile: open reads them from disk, parse takes them from
 * memory, and both end in parseHeld, which checks them, collects the segment runs and feeds them
 * to the record. The caller gets the file only when it was recognised as plain or radiometric; a
 * refused one is destroyed with the local pointer. readWholeFile shares the reading step but
 * parses nothing.
 */
#include "StillFile.h"

#include "calorix/fileanalysis/JpegLayout.h"

#include "calorix/common/RegularFile.h"

namespace calorix::fileanalysis {

namespace {

template <typename Bytes> int readWholeFileInto(const std::string& path, Bytes& bytes, uint64_t maxBytes)
{
    switch (readRegularFile(path, maxBytes, bytes)) {
    case RegularFileResult::Opened:
        return bytes.empty() ? int{FileOpenEmpty} : int{FileResultOk};
    case RegularFileResult::CannotOpen:
    case RegularFileResult::TooLarge:
    case RegularFileResult::ReadFailed:
        break;
    }
    return FileOpenUnreadable;
}

} // namespace

int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
{
    return readWholeFileInto(path, bytes, maxBytes);
}

int StillFile::open(const std::string& path, std::unique_ptr<StillFile>& opened)
{
    // Whatever `opened` held is released first, even if the read then fails.
    opened.reset();
    // Read straight into the file's own bytes, which the read overwrites in full: never cleared.
    std::unique_ptr<StillFile> file(new StillFile());
    const int read = readWholeFileInto(path, file->m_readBytes, kLargestStillBytes);
    if (read != FileResultOk)
        return read;
    return parseHeld(std::move(file), path, opened);
}

int StillFile::parse(std::vector<uint8_t> bytes, std::string path, std::unique_ptr<StillFile>& opened)
{
    std::unique_ptr<StillFile> file(new StillFile());
    file->m_bytes = std::move(bytes);
    return parseHeld(std::move(file), std::move(path), opened);
}

int StillFile::parseHeld(std::unique_ptr<StillFile> file, std::string path, std::unique_ptr<StillFile>& opened)
{
    opened.reset();
    const uint8_t* bytes = file->data();
    const uint64_t size = file->size();
    if (size == 0)
        return FileOpenEmpty;
    if (!startsWithImageMarker(bytes, size))
        return FileOpenNotJpeg;
    if (!readExifBlock(bytes, size, file->m_exif))
        return FileOpenNoExifBlock;
    if (!file->m_exif.hasFormatMarker)
        return FileOpenNoMarker;

    const std::vector<SegmentRun> runs = readSegmentRuns(bytes, size, file->m_exif.segmentEnd);
    bool isRadiometric = false;
    for (const SegmentRun& run : runs)
        isRadiometric = isRadiometric || run.marker == JpegMarker::Parameters;
    // A radiometric file's record starts at its parameter run; each further one starts it anew.
    OpenFileRecord& record = file->m_record;
    // Runs ahead of the first parameter run are skipped. With Parameters, A, Parameters, B the
    // second parameter run clears A, and the record ends up with the last block and B. A plain
    // file has no such run and takes its runs from the start.
    bool isRecording = !isRadiometric;
    for (const SegmentRun& run : runs) {
        if (run.marker == JpegMarker::Parameters) {
            record.clear();
            record.readBlock(run.payload.data(), run.payload.size());
            isRecording = true;
        } else if (isRecording) {
            record.acceptRun(run.marker, run.payload.data(), run.payload.size());
        }
    }
    file->m_kind = isRadiometric ? FileOpenRadiometric : FileOpenPlain;
    file->m_path = std::move(path);
    opened = std::move(file);
    return opened->m_kind;
}

std::vector<uint8_t> StillFile::originalExifSegment() const
{
    // Offset 2 skips the image marker the file starts with. segmentEnd counts from the start of
    // the file, so 102 gives a segment of 100 bytes.
    return std::vector<uint8_t>(data() + 2, data() + m_exif.segmentEnd);
}

void StillFile::fillExifInfo(FileExifInfo& out)
{
    // The qualified name is needed: unqualified, the call would find this member function.
    fileanalysis::fillExifInfo(m_exif.entries, m_gpsVersion, out);
}

} // namespace calorix::fileanalysis
