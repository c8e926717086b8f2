/*
 * Reads files whole and carries the save steps the image kinds share, while subclasses supply
 * openBytes and encode. Opening takes bytes the caller has already read and notes their path,
 * which save later uses as its destination. The new file is complete in memory before anything is
 * written, so a JPEG that cannot be read or encoded leaves the destination as it was.
 */
#include "IRImageBase.h"

#include "ImageRecord.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/DebugOutput.h"
#include "calorix/common/RegularFile.h"

#include <cstdio>
#include <sys/stat.h>

namespace calorix::imageanalysis {

int32_t readWholeFile(const std::string& path, std::vector<uint8_t>& bytes, uint64_t maxBytes)
{
    switch (readRegularFile(path, maxBytes, bytes)) {
    case RegularFileResult::Opened:
        if (!bytes.empty())
            return kReadOk;
        debugOutput("File is empty!\n");
        return kFileEmpty;
    case RegularFileResult::CannotOpen:
    case RegularFileResult::TooLarge:
        debugOutput("Open file failed!\n");
        return kFileCannotOpen;
    case RegularFileResult::ReadFailed:
        break;
    }
    debugOutput("File read failed!\n");
    return kFileCannotRead;
}

IRImageBase::IRImageBase(int32_t kind) : m_kind(kind)
{
    initImageParam(m_record);
}

IRImageBase::~IRImageBase()
{
    releaseRecordBuffers(m_record);
}

int32_t IRImageBase::openFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // Noted before parsing, so save has a destination even when the parse fails.
    m_path = path;
    return openBytes(bytes.data(), bytes.size());
}

void IRImageBase::close()
{
    releaseRecordBuffers(m_record);
}

int32_t IRImageBase::save(const std::string& jpegPath) const
{
    if (m_path.empty())
        return -1;
    return saveAs(jpegPath, m_path);
}

namespace {

// Compares device and inode, so a link or another spelling of the path counts as the same file.
// False when either path cannot be examined, as with a destination that does not exist yet.
bool sameFile(const std::string& first, const std::string& second)
{
    struct stat a {};
    struct stat b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

int32_t IRImageBase::saveAs(const std::string& jpegPath, const std::string& destPath) const
{
    if (jpegPath.empty() || destPath.empty())
        return -1;
    std::vector<uint8_t> jpegFile;
    if (readWholeFile(jpegPath, jpegFile) != kReadOk)
        return -1;
    std::vector<uint8_t> file;
    if (!encode(jpegFile, file))
        return -1;
    // Decided before writing: once the output replaces the picture file, both names are one file.
    const bool keepJpeg = sameFile(jpegPath, destPath);
    if (AtomicFileWriter().write(destPath, file.data(), file.size()) != AtomicWriteResult::Written)
        return -1;
    // Skipped when the destination is the picture itself, since removing it would delete the file
    // just written.
    if (!keepJpeg)
        std::remove(jpegPath.c_str());
    return 0;
}

} // namespace calorix::imageanalysis
