#include "StillFile.h"

#include "calorix/fileanalysis/JpegLayout.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix::fileanalysis {

int readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return FileOpenUnreadable;
    struct stat status {};
    int result = 1;
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        result = FileOpenUnreadable;
    } else if (status.st_size == 0) {
        result = FileOpenEmpty;
    } else {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += static_cast<size_t>(got);
        }
        if (done != bytes.size())
            result = FileOpenUnreadable; // changed under us or unreadable
    }
    ::close(descriptor);
    return result;
}

int StillFile::open(const std::string& path, std::unique_ptr<StillFile>& opened)
{
    opened.reset();
    std::vector<uint8_t> bytes;
    const int read = readWholeFile(path, bytes);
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
