// The picture's life cycle: construction, path, opening, closing and the dispatch to the kinds'
// readers and writers.
#include "Common/PictureModel/InfraredImage.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/PictureKind.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/PictureModel/VisiblePicture.h"

#include <QDebug>
#include <QFile>
#include <QScopeGuard>
#include <QUuid>
#include <QtDebug>

#include <cstring>
#include <exception>

// The destructor, releaseData and closeImage call m_kind without a null check, so the kind of no
// file (-1) is put in place before any of them can run.
InfraredImage::InfraredImage(QObject* parent) : QObject(parent), m_imageId(QUuid::createUuid().toString())
{
    m_kind = pictureKindFor(-1, false, nullptr, *this);
}

InfraredImage::~InfraredImage()
{
    // On whichever thread the picture dies: what the kind holds outside the object goes with it.
    m_kind->abandon();
}

bool InfraredImage::setFilePath(const QString& path)
{
    if (path.isEmpty())
        return false;
    m_filePath = path;
    // The written snapshot is taken only for the path noted with it. After another file B was
    // written, setFilePath(B) reads those bytes, while setFilePath(C) leaves no snapshot and C is
    // read itself. Naming the current path again also drops the snapshot, unless that path is the
    // noted one.
    m_snapshot = path == m_writtenPath ? m_writtenSnapshot : nullptr;
    m_writtenPath.clear();
    m_writtenSnapshot.reset();
    return true;
}

bool InfraredImage::setFileSnapshot(const QString& path, std::shared_ptr<const PictureSnapshot> snapshot)
{
    if (path.isEmpty() || snapshot == nullptr)
        return false;
    m_filePath = path;
    m_snapshot = std::move(snapshot);
    // The snapshot handed in is newer than the note. If the note stayed, a later setFilePath to
    // the noted path would bring the older bytes back.
    m_writtenPath.clear();
    m_writtenSnapshot.reset();
    return true;
}

bool InfraredImage::followRenamedFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    // setFilePath would reset m_snapshot here; a rename changes the name alone, so only the path
    // is stored.
    m_filePath = path;
    return true;
}

std::shared_ptr<const PictureSnapshot> InfraredImage::fileSnapshot() const
{
    return m_snapshot;
}

void InfraredImage::releaseFileSnapshot()
{
    m_snapshot.reset();
    m_writtenPath.clear();
    m_writtenSnapshot.reset();
}

QString InfraredImage::getFilePath() const
{
    return m_filePath;
}

QString InfraredImage::readPath() const
{
    return m_snapshot != nullptr ? m_snapshot->readPath() : m_filePath;
}

bool InfraredImage::writeFile(const QString& target, const QByteArray& content)
{
    // Nothing is on disk yet in this mode, so the snapshots stay as they are until takeWrittenFile
    // or takeWrittenFileAsOwn reports the write. If a save calls this twice, the later content
    // replaces the earlier.
    if (m_madeFile != nullptr) {
        *m_madeFile = MadeFile{target, content};
        return true;
    }
    // A failed write returns before the snapshot is touched, so the readers keep the content they
    // had.
    if (m_fileWriter.write(QFile::encodeName(target).toStdString(), content.constData(), quint64(content.size())) !=
        calorix::AtomicWriteResult::Written)
        return false;
    keepWrittenSnapshot(target, content);
    return true;
}

void InfraredImage::keepWrittenSnapshot(const QString& target, const QByteArray& bytes)
{
    // A picture without a snapshot reads the file itself and meets the new bytes there, so it has
    // nothing to keep.
    if (m_snapshot == nullptr)
        return;
    // Without a snapshot of what was written the readers would go back to the user's disk.
    std::shared_ptr<const PictureSnapshot> written =
        target == m_filePath ? PictureSnapshot::make(bytes, m_snapshot->companion(), m_snapshot->companionPicture())
                             : PictureSnapshot::make(bytes);
    // An in-place save rewrites the picture's file only, so the new snapshot carries the old one's
    // companion over. When no snapshot could be made, the previous one stays.
    if (target == m_filePath) {
        if (written != nullptr)
            m_snapshot = std::move(written);
        return;
    }
    // The picture still belongs to its own file, so m_snapshot is left alone. The note is used
    // only if setFilePath later names exactly this target; with a null snapshot in it, the file
    // itself is then read.
    m_writtenPath = target;
    m_writtenSnapshot = std::move(written);
}

bool InfraredImage::takesRepaintedFront(const QString& path)
{
    int kind = -1;
    return !path.isEmpty() && detectPictureKind(path, &kind) && pictureKindTakesRepaintedFront(kind);
}

bool InfraredImage::openImage()
{
    // Cleared before the first check, because refuseRead keeps a reason that is already there and
    // would otherwise report the previous attempt's.
    m_openFailure.clear();
    if (m_openState != kNotOpen)
        return refuseRead(QStringLiteral("the picture is open already"));
    if (m_filePath.isEmpty())
        return refuseRead(QStringLiteral("no file path"));
    int kind = 0;
    const QString path = readPath();
    if (!detectPictureKind(path, &kind))
        return refuseRead(QStringLiteral("the file cannot be read or is shorter than 16 bytes"));
    m_transformedSinceRead = false;
    // The previous kind object is handed over to the pick, and the result stays in m_kind even
    // when the read below fails. The flag is true for a full read; openImageStaticParam passes
    // false.
    m_kind = pictureKindFor(kind, true, std::move(m_kind), *this);
    const bool isRead = readWithKind(path);
    // A reader may note a reason and still succeed by another way, so success empties the text.
    if (isRead)
        m_openFailure.clear();
    else
        refuseRead(QStringLiteral("the reader of kind %1 failed").arg(kind));
    return isRead;
}

bool InfraredImage::readWithKind(const QString& path)
{
    bool isReleased = false;
    bool isRead = false;
    try {
        // Recognition comes before the release, so a file the kind turns down costs the picture
        // none of its buffers or objects.
        if (m_kind->recognise(path)) {
            releaseData();
            isReleased = true;
            if (m_kind->fill(path)) {
                // An existing companion file rules out the embedded picture even when it cannot be
                // decoded, since loadVisibleCompanion returns true for it as well.
                if (!loadVisibleCompanion())
                    m_kind->fillEmbeddedVisible();
                // Needs the device name that fill has just read, and must precede the rendering,
                // which looks the palette up by this family.
                m_paletteType = LoadPaletteData::getPaletteType(m_parameters.base.deviceTypeName);
                isRead = renderDisplayBuffer(m_kind->fusedPicture()) ||
                         refuseRead(QStringLiteral("no memory for the display"));
            }
        }
    } catch (const std::exception& error) {
        qDebug() << "openImage" << error.what();
        refuseRead(QStringLiteral("the reader stopped: %1").arg(QString::fromLocal8Bit(error.what())));
        isRead = false;
    }
    // Reached after success, refusal and a caught std::exception alike, so the kind can finish in
    // each case.
    m_kind->endRead(isRead);
    if (!isRead) {
        // A failure after the release leaves nothing of the picture's data behind.
        if (isReleased)
            releaseData();
        return false;
    }
    m_openState = kOpen;
    // The statistics measure an open picture, through what the kind holds from endRead on.
    calcTemperatureStatistics();
    return true;
}

void InfraredImage::setVisiblePicture(const QImage& picture, int byteCount)
{
    // The byte count is stored as given and the base parameters are left alone, unlike in
    // loadVisibleCompanion, which sets both from the picture.
    m_visibleImage = picture;
    m_visibleByteCount = byteCount;
}

void InfraredImage::addAnalyser(const Analyser_T& analyser)
{
    const qint64 id = generateObjectId();
    // A negative id drops the object without telling the caller.
    if (id >= 0)
        m_analysers.insert(id, analyser);
}

QString InfraredImage::openFailure() const
{
    return m_openFailure;
}

bool InfraredImage::refuseRead(const QString& reason)
{
    // The innermost step reports first and wins: once a reader has noted a missing block, "the
    // reader of kind 1 failed" from openImage changes nothing.
    if (m_openFailure.isEmpty())
        m_openFailure = reason;
    return false;
}

bool InfraredImage::openImageStaticParam()
{
    // A static reader would overwrite parameters that may hold unsaved changes, and would take the
    // radiometric JPEG library's file away from this very picture.
    if (m_openState == kOpen)
        return true;
    // The readers note their reasons for the full read alone.
    const QString openFailure = m_openFailure;
    // Restores the text on both returns below, so openFailure goes on describing the last full
    // read.
    const auto keepOpenFailure = qScopeGuard([&] { m_openFailure = openFailure; });
    int kind = 0;
    const QString path = readPath();
    if (m_filePath.isEmpty() || !detectPictureKind(path, &kind))
        return false;
    m_kind = pictureKindFor(kind, false, std::move(m_kind), *this);
    return m_kind->openStaticParam(path);
}

void InfraredImage::releaseData()
{
    m_y16.release();
    m_temperatures.release();
    m_y8.release();
    m_display.release();
    m_audio.release();
    m_kind->releaseKindData();
    // Only the object map needs the lock, so it is taken after the kind has released its data. The
    // last line profile is not emptied here.
    std::lock_guard<std::mutex> lock(m_measureMutex);
    m_analysers.clear();
}

void InfraredImage::closeImage()
{
    // Remembered before the state changes, because the kind's close at the end needs to know
    // whether a full read was in force.
    const bool wasOpen = m_openState != kNotOpen;
    if (wasOpen) {
        releaseData();
        m_visibleByteCount = 0;
        m_visibleImage = QImage();
        m_fusionImage = QImage();
        m_openState = kNotOpen;
    }
    // Runs for an unopened picture too. After a close, setFilePath to a file written earlier reads
    // that file itself.
    m_writtenPath.clear();
    m_writtenSnapshot.reset();
    m_kind->close(wasOpen);
}

bool InfraredImage::loadVisibleCompanion()
{
    QImage picture;
    CompanionPictureResult result = CompanionPictureResult::Missing;
    if (m_snapshot != nullptr) {
        result = m_snapshot->companion();
        picture = m_snapshot->companionPicture();
    } else {
        result = loadCompanionPicture(m_filePath, &picture);
    }
    if (result == CompanionPictureResult::Missing)
        return false;
    IMAGE_BASE_PARAM& base = m_parameters.base;
    m_visibleImage = picture;
    // A companion that could not be decoded leaves a null picture, so byte count, width and height
    // all become 0 here, in step with visiblePresent 0.
    m_visibleByteCount = int(picture.sizeInBytes());
    base.visibleWidth = picture.width();
    base.visibleHeight = picture.height();
    base.visibleByteCount = m_visibleByteCount;
    base.visiblePresent = result == CompanionPictureResult::Loaded ? 1 : 0;
    return true;
}

bool InfraredImage::renderDisplayBuffer(const QByteArray& fusedMark)
{
    const int width = m_parameters.base.width;
    const int height = m_parameters.base.height;
    // Every byte is written below, so the picture is neither cleared nor made anew for the same size.
    if (!m_display.allocateForOverwrite(width, height))
        return false;
    if (showsFusedPicture() && !fusedMark.isEmpty()) {
        const QImage decoded = decodeEmbeddedPicture(fusedMark);
        const QImage fused = decoded.isNull()
                                 ? QImage()
                                 : decoded.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                       .convertToFormat(QImage::Format_ARGB32);
        // A picture that did not decode or scale is null, with size 0 x 0, and falls through to
        // the palette rendering. The check also keeps the row copies inside both buffers.
        if (fused.width() == width && fused.height() == height) {
            uchar* display = m_display.data();
            // ARGB32 rows have the display's 4 bytes a pixel. At width 640, row 2 starts at byte 2
            // x 640 x 4 = 5120; the 64-bit product keeps large pictures from overflowing int.
            for (int row = 0; row < height; ++row)
                std::memcpy(display + qint64(row) * width * 4, fused.constScanLine(row), size_t(width) * 4);
            return true;
        }
    }
    const int paletteIndex = m_parameters.mark.paletteIndex;
    // Without its palette or its grey levels the picture stays clear, as in a zeroed buffer.
    if (LoadPaletteData::instance()->findPalette(PaletteType(m_paletteType), paletteIndex) == nullptr ||
        !renderY8(m_display.data(), paletteIndex, nullptr))
        std::memset(m_display.data(), 0, size_t(m_display.count()));
    // A missing palette or grey frame does not fail the read; false is kept for a display that
    // could not be allocated.
    return true;
}

namespace {

// Every save of a picture file and its result go into the log.
void logPictureSave(bool isSaved, const QString& path)
{
    if (isSaved)
        qInfo().noquote() << "picture saved:" << path;
    else
        qWarning().noquote() << "picture not saved:" << path;
}

} // namespace

bool InfraredImage::saveWithKindWriter(const QString& path, const qint16* y16, const float* temperatures, int width,
                                       int height, bool withData, const QImage& picture)
{
    if (m_openState != kOpen)
        return false;
    // The leading true means a save to the given path; makeSavedFile passes false with an empty
    // path for a save in place. Outside makeFile the kind's writeFile goes to the disk.
    const bool isSaved = m_kind->save({true, path, y16, temperatures, width, height, withData, picture});
    logPictureSave(isSaved, path);
    return isSaved;
}

bool InfraredImage::saveImageAs(const QString& path)
{
    return saveWithKindWriter(path, nullptr, nullptr, 0, 0, false, QImage());
}

bool InfraredImage::saveImageAsWithData(const QString& path, int width, int height, const qint16* y16,
                                        const float* temperatures, const QImage& picture)
{
    return saveWithKindWriter(path, y16, temperatures, width, height, true, picture);
}

std::optional<InfraredImage::MadeFile> InfraredImage::makeFile(const QString& target, const std::function<bool()>& save)
{
    if (m_openState != kOpen)
        return std::nullopt;
    std::optional<MadeFile> made;
    m_madeFile = &made;
    // m_madeFile points at a local variable, so it must be reset on every way out, an exception
    // included; a later writeFile would otherwise store into a dead object.
    const auto stopKeeping = qScopeGuard([this] { m_madeFile = nullptr; });
    // Both conditions count: a save that reports success without passing a file to writeFile has
    // made nothing. The target in the result is the one writeFile received, not this function's
    // argument.
    if (!save() || !made) {
        qWarning().noquote() << "picture not saved:" << target << "- its writer failed";
        return std::nullopt;
    }
    return made;
}

std::optional<InfraredImage::MadeFile> InfraredImage::makeSavedFile()
{
    // m_filePath only names the file in the log here; the kind gets an empty path and finds its
    // own target.
    return makeFile(m_filePath, [this] {
        return m_kind->save({false, QString(), nullptr, nullptr, 0, 0, false, QImage()});
    });
}

std::optional<InfraredImage::MadeFile> InfraredImage::makeSavedFileAs(const QString& path)
{
    return makeFile(path, [this, &path] {
        return m_kind->save({true, path, nullptr, nullptr, 0, 0, false, QImage()});
    });
}

std::optional<InfraredImage::MadeFile> InfraredImage::makeSavedFileAsWithData(const QString& path, int width,
                                                                              int height, const qint16* y16,
                                                                              const float* temperatures,
                                                                              const QImage& picture)
{
    // Capturing by reference is sound because makeFile runs the save before it returns, so the
    // pixel arrays need to last only for this call.
    return makeFile(path, [&] { return m_kind->save({true, path, y16, temperatures, width, height, true, picture}); });
}

std::optional<InfraredImage::MadeFile> InfraredImage::makeFusionFile(const QImage& picture, const QString& path)
{
    return makeFile(path, [this, &picture, &path] { return m_kind->saveFusion(path, picture); });
}

void InfraredImage::takeWrittenFile(const MadeFile& file)
{
    // Call only once the bytes are on disk: from here on the readers may be given them in place of
    // the file.
    keepWrittenSnapshot(file.target, file.bytes);
    logPictureSave(true, file.target);
}

void InfraredImage::takeWrittenFileAsOwn(const MadeFile& file)
{
    // Made without a companion, since the old one belonged to the former path. A picture that had
    // no snapshot gets none and reads the new file directly.
    std::shared_ptr<const PictureSnapshot> written =
        m_snapshot != nullptr ? PictureSnapshot::make(file.bytes) : nullptr;
    m_filePath = file.target;
    m_snapshot = std::move(written);
    m_writtenPath.clear();
    m_writtenSnapshot.reset();
    logPictureSave(true, file.target);
}
