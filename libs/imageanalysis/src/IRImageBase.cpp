#include "IRImageBase.h"

#include "ImageRecord.h"

#include "calorix/common/AtomicFileWriter.h"
#include "calorix/common/DebugOutput.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix::imageanalysis {

int32_t readWholeFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    bytes.clear();
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || ::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (descriptor >= 0)
            ::close(descriptor);
        debugOutput("Open file failed!\n");
        return kFileCannotOpen;
    }
    if (status.st_size == 0) {
        ::close(descriptor);
        debugOutput("File is empty!\n");
        return kFileEmpty;
    }
    bytes.resize(static_cast<size_t>(status.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<size_t>(count);
    }
    ::close(descriptor);
    if (done != bytes.size()) {
        bytes.clear();
        debugOutput("File read failed!\n");
        return kFileCannotRead;
    }
    return kReadOk;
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
    if (!keepJpeg)
        std::remove(jpegPath.c_str());
    return 0;
}

} // namespace calorix::imageanalysis
