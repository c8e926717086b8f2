/*
 * Opens a path for reading, accepts it only if it is a regular file, and can read such a file
 * whole into memory under a size limit. An open object owns its descriptor and keeps the size
 * fstat gave at that moment; closing, releasing or moving from it puts them back to -1 and 0. Both
 * whole-file readers share one template, which opens, checks the size, then reads exactly that
 * many bytes or fails.
 */
#include "calorix/common/RegularFile.h"

#include <cerrno>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix {

RegularFile::~RegularFile()
{
    close();
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)), m_size(std::exchange(other.m_size, 0))
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
        m_size = std::exchange(other.m_size, 0);
    }
    return *this;
}

RegularFileResult RegularFile::open(const std::string& path)
{
    close();
    // c_str() would end at an embedded NUL, so a different, shorter path would be opened.
    if (path.empty() || path.find('\0') != std::string::npos)
        return RegularFileResult::CannotOpen;
    // Non-blocking only for the open itself: on a FIFO it returns at once instead of waiting.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0)
        return RegularFileResult::CannotOpen;
    struct stat status {};
    const int flags = ::fcntl(descriptor, F_GETFL);
    // Asked of the descriptor, not the path, so type and size belong to the very file that was
    // opened.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size < 0 || flags < 0 ||
        ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(descriptor);
        return RegularFileResult::CannotOpen;
    }
    m_descriptor = descriptor;
    m_size = static_cast<uint64_t>(status.st_size);
    return RegularFileResult::Opened;
}

int RegularFile::release()
{
    // From here the caller owns the descriptor and has to close it.
    m_size = 0;
    return std::exchange(m_descriptor, -1);
}

void RegularFile::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_size = 0;
}

bool isReadableRegularFile(const std::string& path)
{
    RegularFile file;
    return file.open(path) == RegularFileResult::Opened;
}

namespace {

template <typename Bytes>
RegularFileResult readWholeRegularFile(const std::string& path, uint64_t maxBytes, Bytes& bytes)
{
    bytes.clear();
    RegularFile file;
    const RegularFileResult opened = file.open(path);
    if (opened != RegularFileResult::Opened)
        return opened;
    // Checked before resize, so an oversized file costs no memory; a size equal to maxBytes still
    // passes.
    if (file.size() > maxBytes || file.size() > std::numeric_limits<size_t>::max() / 2)
        return RegularFileResult::TooLarge;
    bytes.resize(static_cast<size_t>(file.size()));
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(file.descriptor(), bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 means the file ended before the size seen at open.
        if (got <= 0)
            break;
        done += static_cast<size_t>(got);
    }
    if (done != bytes.size()) {
        bytes.clear(); // changed under us or unreadable
        return RegularFileResult::ReadFailed;
    }
    return RegularFileResult::Opened;
}

} // namespace

RegularFileResult readRegularFile(const std::string& path, uint64_t maxBytes, std::vector<uint8_t>& bytes)
{
    return readWholeRegularFile(path, maxBytes, bytes);
}

RegularFileResult readRegularFile(const std::string& path, uint64_t maxBytes, FileBytes& bytes)
{
    return readWholeRegularFile(path, maxBytes, bytes);
}

} // namespace calorix
