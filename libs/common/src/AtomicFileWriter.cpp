/*
 * Replaces a file's contents so that whoever opens the path finds the old bytes or the new ones,
 * not a mixture: the data goes into a temporary file beside the target, is flushed, and is then
 * renamed over it. The watch's callbacks run on the calling thread between the steps, to report
 * that a step has returned or to stop the write before the rename. A write that fails or is
 * stopped once the temporary file exists ends by unlinking it, leaving the target as it was.
 */
#include "calorix/common/AtomicFileWriter.h"

#include "calorix/common/WriteAll.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace calorix {

namespace atomic_file_writer {

// O_EXCL makes the open fail when the name is taken, so a file or link already there is not
// written over; write then tries another name.
int createExclusive(const std::string& temporaryPath)
{
    return ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

// The file a path names after following symbolic links; the path itself when it does not exist.
std::string resolvedTarget(const std::string& path)
{
    struct stat status {};
    // A link is followed so that the rename replaces the file it points to and not the link
    // itself. For a dangling link realpath fails, and path comes back unchanged.
    if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "/b/a" gives "/b"; for "/a" the slash is at index 0, where substr would give an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Stays in the target's folder because rename cannot cross file systems: "/b/a" becomes "/b/.a."
// plus 16 hex digits plus ".tmp".
std::string temporaryPathFor(const std::string& target)
{
    thread_local std::mt19937_64 generator{std::random_device{}()};
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(generator()));
    return folder + "." + name + "." + suffix + ".tmp";
}

// Flushes the directory entry the rename changed, which the fsync of the file itself does not
// cover.
void syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return; // the rename is done; a folder that cannot be flushed is no failure of the write
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace atomic_file_writer

AtomicFileWriter::AtomicFileWriter() : m_clock(&SteadyClock::system()) {}

AtomicWriteResult AtomicFileWriter::write(const std::string& path, const void* data, uint64_t size) const
{
    return write(path, data, size, AtomicWriteWatch());
}

AtomicWriteResult AtomicFileWriter::write(const std::string& path, const void* data, uint64_t size,
                                          const AtomicWriteWatch& watch) const
{
    namespace detail = atomic_file_writer;
    const auto answered = [&watch] {
        if (watch.answered)
            watch.answered();
    };
    const auto givesUp = [&watch] { return watch.givesUp && watch.givesUp(); };
    if (givesUp())
        return AtomicWriteResult::GivenUp;
    const std::string target = detail::resolvedTarget(path);
    const TemporaryCreator& create = m_createTemporary ? m_createTemporary : detail::createExclusive;

    std::string temporaryPath;
    int descriptor = -1;
    for (int attempt = 0; attempt < kCreateAttempts && descriptor < 0; ++attempt) {
        if (attempt > 0)
            m_clock->sleepFor(kRetryDelay);
        temporaryPath = detail::temporaryPathFor(target);
        descriptor = create(temporaryPath);
    }
    if (descriptor < 0)
        return AtomicWriteResult::CannotCreate;
    answered();

    bool isWritten = true;
    // A replaced file passes on its mode bits, through fchmod because the umask does not narrow
    // that; a new file keeps the mode it was created with.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0)
        isWritten = ::fchmod(descriptor, existing.st_mode & 07777) == 0;
    answered();
    const auto* bytes = static_cast<const uint8_t*>(data);
    bool isGivenUp = false;
    for (uint64_t offset = 0; isWritten && offset < size;) {
        if (givesUp()) {
            isGivenUp = true;
            break;
        }
        // Written in blocks so that givesUp is asked, and progress reported, between them.
        const uint64_t block = std::min(size - offset, kWatchedBlockBytes);
        isWritten = writeAll(descriptor, bytes + offset, block);
        offset += block;
        answered();
    }
    isGivenUp = isGivenUp || givesUp();
    // The flush must precede the rename, or a crash could leave the target's name on data that
    // never reached the disk.
    isWritten = isWritten && !isGivenUp && ::fsync(descriptor) == 0;
    // close stands left of the && so that the descriptor is closed after a failure too.
    isWritten = ::close(descriptor) == 0 && isWritten;
    answered();
    // The last chance to stop: asked only once the data is flushed and closed, and a refusal
    // counts as given up.
    if (isWritten && watch.beginCommit && !watch.beginCommit()) {
        isWritten = false;
        isGivenUp = true;
    }
    if (isWritten && ::rename(temporaryPath.c_str(), target.c_str()) == 0) {
        answered();
        detail::syncFolder(detail::folderOf(target));
        return AtomicWriteResult::Written;
    }
    ::unlink(temporaryPath.c_str());
    return isGivenUp ? AtomicWriteResult::GivenUp : AtomicWriteResult::CannotWrite;
}

} // namespace calorix
