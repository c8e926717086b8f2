#include "StillFile.h"

#include "calorix/fileanalysis/JpegLayout.h"

#include "calorix/common/RegularFile.h"

namespace calorix::fileanalysis {

int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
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

int StillFile::open(const std::string& path, std::unique_ptr<StillFile>& opened)
{
    opened.reset();
    std::vector<uint8_t> bytes;
    const int read = readWholeFile(path, bytes, kLargestStillBytes);
    if (read != FileResultOk)
        return read;
    return parse(std::move(bytes), path, opened);
}

int StillFile::parse(std::vector<uint8_t> bytes, std::string path, std::unique_ptr<StillFile>& opened)
{
    opened.reset();
    if (bytes.empty())
        return FileOpenEmpty;
    if (!startsWithImageMarker(bytes.data(), bytes.size()))
        return FileOpenNotJpeg;
    std::unique_ptr<StillFile> file(new StillFile());
    if (!readExifBlock(bytes.data(), bytes.size(), file->m_exif))
        return FileOpenNoExifBlock;
    if (!file->m_exif.hasFormatMarker)
        return FileOpenNoMarker;

    const std::vector<SegmentRun> runs = readSegmentRuns(bytes.data(), bytes.size(), file->m_exif.segmentEnd);
    bool isRadiometric = false;
    for (const SegmentRun& run : runs)
        isRadiometric = isRadiometric || run.marker == JpegMarker::Parameters;
    // A radiometric file's record starts at its parameter run; each further one starts it anew.
    OpenFileRecord& record = file->m_record;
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
    file->m_bytes = std::move(bytes);
    opened = std::move(file);
    return opened->m_kind;
}

std::vector<uint8_t> StillFile::originalExifSegment() const
{
    return std::vector<uint8_t>(m_bytes.begin() + 2, m_bytes.begin() + static_cast<std::ptrdiff_t>(m_exif.segmentEnd));
}

void StillFile::fillExifInfo(FileExifInfo& out)
{
    fileanalysis::fillExifInfo(m_exif.entries, m_gpsVersion, out);
}

} // namespace calorix::fileanalysis
