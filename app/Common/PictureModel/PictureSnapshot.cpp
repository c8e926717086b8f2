#include "Common/PictureModel/PictureSnapshot.h"

#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/RegularFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace picturesnapshot {

// Writes all of bytes to descriptor.
bool writeAll(int descriptor, const char* bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, bytes, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

} // namespace picturesnapshot

std::shared_ptr<const PictureSnapshot> PictureSnapshot::make(const QByteArray& bytes, CompanionPictureResult companion,
                                                             const QImage& companionPicture)
{
    return make(bytes, SnapshotBytes::Mapped, companion, companionPicture);
}

std::shared_ptr<const PictureSnapshot> PictureSnapshot::make(const QByteArray& bytes, SnapshotBytes kept,
                                                             CompanionPictureResult companion,
                                                             const QImage& companionPicture)
{
    std::shared_ptr<PictureSnapshot> snapshot(new PictureSnapshot());
    snapshot->m_companion = companion;
    snapshot->m_companionPicture = companion == CompanionPictureResult::Loaded ? companionPicture : QImage();
    snapshot->m_descriptor = ::memfd_create("calorix-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (snapshot->m_descriptor < 0 ||
        !picturesnapshot::writeAll(snapshot->m_descriptor, bytes.constData(), bytes.size()))
        return nullptr;
    // Sealed: whoever opens the path reads these bytes and nothing else, for as long as it lives.
    if (::fcntl(snapshot->m_descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0)
        return nullptr;
    snapshot->m_size = bytes.size();
    if (kept == SnapshotBytes::Held) {
        // Shared, never written: whoever changes the caller's copy detaches from it.
        snapshot->m_heldBytes = bytes;
        if (snapshot->m_size > 0)
            snapshot->m_data = reinterpret_cast<const uchar*>(snapshot->m_heldBytes.constData());
        return snapshot;
    }
    if (snapshot->m_size > 0) {
        void* mapped = ::mmap(nullptr, size_t(snapshot->m_size), PROT_READ, MAP_SHARED, snapshot->m_descriptor, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        snapshot->m_data = static_cast<const uchar*>(mapped);
        snapshot->m_mappedLength = size_t(snapshot->m_size);
    }
    return snapshot;
}

std::shared_ptr<PictureSnapshot> PictureSnapshot::readMapped(FileReadThrough& reader, const QString& path,
                                                             const std::function<bool()>& givesUp,
                                                             ReadThroughResult* result)
{
    std::shared_ptr<PictureSnapshot> snapshot(new PictureSnapshot());
    const int descriptor = ::memfd_create("calorix-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    snapshot->m_descriptor = descriptor;
    // Sized and mapped once the file's size is known, and read into: no buffer between, and the
    // mapping the readers use is this one, its pages already there.
    uchar* writable = nullptr;
    const FileReadThrough::ReadPlace place = [&](uint64_t size) -> uint8_t* {
        if (descriptor < 0 || size == 0 || ::ftruncate(descriptor, off_t(size)) != 0)
            return nullptr;
        void* mapped = ::mmap(nullptr, size_t(size), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, descriptor, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        writable = static_cast<uchar*>(mapped);
        snapshot->m_data = writable;
        snapshot->m_mappedLength = size_t(size);
        return writable;
    };
    uint64_t readBytes = 0;
    *result = reader.readInto(path, calorix::kLargestStillBytes, givesUp, place, &readBytes);
    if (*result != ReadThroughResult::Read)
        return nullptr;
    snapshot->m_size = qint64(readBytes);
    // Sealed: whoever opens the path reads these bytes and nothing else, for as long as it lives.
    // The mapping stays, read-only from now on; the kernel takes no seal of writes against it, only
    // one of writes to come.
    if (writable != nullptr && readBytes == snapshot->m_mappedLength &&
        ::fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_FUTURE_WRITE | F_SEAL_SEAL) == 0 &&
        ::mprotect(writable, snapshot->m_mappedLength, PROT_READ) == 0)
        return snapshot;
    // A file that read shorter than its size (or a kernel without that seal): cut to what was read,
    // sealed whole and mapped anew for reading.
    if (writable != nullptr)
        ::munmap(writable, snapshot->m_mappedLength);
    snapshot->m_data = nullptr;
    snapshot->m_mappedLength = 0;
    if (descriptor < 0 || ::ftruncate(descriptor, off_t(readBytes)) != 0 ||
        ::fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        *result = ReadThroughResult::Failed;
        return nullptr;
    }
    if (readBytes > 0) {
        void* mapped = ::mmap(nullptr, size_t(readBytes), PROT_READ, MAP_SHARED, descriptor, 0);
        if (mapped == MAP_FAILED) {
            *result = ReadThroughResult::Failed;
            return nullptr;
        }
        snapshot->m_data = static_cast<const uchar*>(mapped);
        snapshot->m_mappedLength = size_t(readBytes);
    }
    return snapshot;
}

PictureSnapshot::~PictureSnapshot()
{
    if (m_data != nullptr && m_heldBytes.isNull())
        ::munmap(const_cast<uchar*>(m_data), m_mappedLength);
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QString PictureSnapshot::readPath() const
{
    return QStringLiteral("/proc/self/fd/%1").arg(m_descriptor);
}

QByteArray PictureSnapshot::bytes() const
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(m_data), int(m_size));
}

PictureSnapshotRead readPictureSnapshot(const QString& path, const std::function<bool()>& givesUp)
{
    // A room thread's reader serves the pictures its jobs read in a row.
    if (FileReadThrough* reader = userfileroom::threadReader())
        return readPictureSnapshot(*reader, path, givesUp, SnapshotBytes::Mapped);
    FileReadThrough reader;
    return readPictureSnapshot(reader, path, givesUp, SnapshotBytes::Mapped);
}

PictureSnapshotRead readPictureSnapshotInRoom(const QString& path, const std::function<bool()>& givesUp)
{
    auto read = std::make_shared<PictureSnapshotRead>();
    const RoomOutcome outcome = runInRoom(
        [read, path](RoomCall& call) { *read = readPictureSnapshot(path, call.givesUpFunction()); }, givesUp);
    if (outcome == RoomOutcome::Done)
        return *read;
    PictureSnapshotRead notRead;
    notRead.result = readResultOf(outcome);
    return notRead;
}

PictureSnapshotRead readPictureSnapshot(FileReadThrough& reader, const QString& path,
                                        const std::function<bool()>& givesUp, SnapshotBytes kept)
{
    PictureSnapshotRead read;
    // Mapped: read straight into the snapshot's memory file. Held: read into the process's memory,
    // then a memory file made of it.
    std::shared_ptr<PictureSnapshot> mapped;
    UserFileRead picture;
    if (kept == SnapshotBytes::Mapped) {
        mapped = PictureSnapshot::readMapped(reader, path, givesUp, &read.result);
    } else {
        picture = readUserFile(reader, path, calorix::kLargestStillBytes, givesUp);
        read.result = picture.result;
    }
    if (read.result != ReadThroughResult::Read)
        return read;
    CompanionPictureResult companion = CompanionPictureResult::Missing;
    QImage companionPicture;
    const QString companionPath = visibleCompanionPath(path);
    if (!companionPath.isEmpty()) {
        const UserFileRead companionRead = readUserFile(reader, companionPath, calorix::kLargestStillBytes, givesUp);
        switch (companionRead.result) {
        case ReadThroughResult::CannotOpen:
            break; // none beside the picture
        case ReadThroughResult::Stalled:
        case ReadThroughResult::GivenUp:
            read.result = companionRead.result;
            return read;
        default:
            companionPicture = loadCompanionPictureFromBytes(companionRead.bytes);
            companion = companionPicture.isNull() ? CompanionPictureResult::Unreadable : CompanionPictureResult::Loaded;
            break;
        }
    }
    if (mapped != nullptr) {
        // Not yet handed out: its companion is set before anyone reads it.
        mapped->m_companion = companion;
        mapped->m_companionPicture = companion == CompanionPictureResult::Loaded ? companionPicture : QImage();
        read.snapshot = std::move(mapped);
        return read;
    }
    read.snapshot = PictureSnapshot::make(picture.bytes, kept, companion, companionPicture);
    if (read.snapshot == nullptr)
        read.result = ReadThroughResult::Failed;
    return read;
}
