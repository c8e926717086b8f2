#include "Common/PictureModel/PictureSnapshot.h"

#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/common/RegularFile.h"
#include "calorix/common/WriteAll.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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
        !calorix::writeAll(snapshot->m_descriptor, bytes.constData(), uint64_t(bytes.size())))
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
    // Each block goes from the reader's buffer into the memory file as it comes: no buffer of the
    // picture's size between, and the kernel fills the memory file's pages without clearing them
    // first (as writes through a mapping would have them).
    FileReadThrough::ReadSink sink;
    sink.begin = [descriptor](uint64_t) { return descriptor >= 0; };
    sink.take = [descriptor](const uint8_t* bytes, size_t count) {
        return calorix::writeAll(descriptor, bytes, uint64_t(count));
    };
    uint64_t readBytes = 0;
    *result = reader.readInto(path, calorix::kLargestStillBytes, givesUp, sink, &readBytes);
    if (*result != ReadThroughResult::Read)
        return nullptr;
    // Sealed: whoever opens the path reads these bytes and nothing else, for as long as it lives.
    if (::fcntl(descriptor, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        *result = ReadThroughResult::Failed;
        return nullptr;
    }
    snapshot->m_size = qint64(readBytes);
    if (readBytes > 0) {
        void* mapped = ::mmap(nullptr, size_t(readBytes), PROT_READ, MAP_SHARED, descriptor, 0);
        if (mapped == MAP_FAILED) {
            *result = ReadThroughResult::Failed;
            return nullptr;
        }
        snapshot->m_data = static_cast<const uchar*>(mapped);
    }
    return snapshot;
}

PictureSnapshot::~PictureSnapshot()
{
    if (m_data != nullptr && m_heldBytes.isNull())
        ::munmap(const_cast<uchar*>(m_data), size_t(m_size));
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
