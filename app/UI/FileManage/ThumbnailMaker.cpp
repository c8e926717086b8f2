#include "UI/FileManage/ThumbnailMaker.h"

#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UserFiles/ReadThrough.h"
#include "UI/Common/ThumbnailReads.h"

#include "calorix/common/RegularFile.h"

#include <QPainter>

namespace thumbnailmaker {

namespace {

const QColor kFrameColour(102, 102, 102);

// The thumbnail from the bytes read through, when the file's own view reads; null otherwise (the
// radiometric rendering then reads the file whole, read through too).
QImage thumbnailFromBytes(const QByteArray& bytes, const QByteArray& partnerBytes)
{
    QImage picture = loadPicturePreviewFromBytes(bytes, kMinimumViewSide, kSide);
    if (picture.isNull())
        return QImage();
    picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!partnerBytes.isEmpty() && picture.width() >= 2) {
        const QImage visible = loadPicturePreviewFromBytes(partnerBytes, 1, picture.height() / 2);
        if (!visible.isNull()) {
            const QImage inset = visible.scaledToWidth(picture.width() / 2, Qt::FastTransformation);
            QPainter painter(&picture);
            painter.drawImage(QPoint(picture.width() / 2, picture.height() / 2), inset);
        }
    }
    return placeOnCanvas(picture);
}

// The rendering of a radiometric picture from its bytes and its partner's, both as read through:
// nothing is read by path again, so a disk that answered the read and then stopped cannot hold the
// worker (and the list's end, which waits for it). Null when the picture does not open.
QImage renderedThumbnail(const FileSort& entry, const QByteArray& bytes, const QByteArray& partnerBytes)
{
    const QImage partner = partnerBytes.isEmpty() ? QImage() : decodeEmbeddedPicture(partnerBytes);
    const std::shared_ptr<const PictureSnapshot> snapshot = PictureSnapshot::make(
        bytes, SnapshotBytes::Held, partner.isNull() ? CompanionPictureResult::Missing : CompanionPictureResult::Loaded,
        partner);
    // A picture object of our own, never the one another page holds.
    InfraredImage own;
    if (snapshot == nullptr || !own.setFileSnapshot(entry.filePath, snapshot) || !own.openImage())
        return QImage();
    QImage picture = own.getIrImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    own.closeImage();
    if (picture.isNull() || partner.isNull() || picture.width() < 2)
        return picture;
    const QImage inset = partner.scaledToWidth(picture.width() / 2, Qt::FastTransformation);
    QPainter painter(&picture);
    painter.drawImage(QPoint(picture.width() / 2, picture.height() / 2), inset);
    return picture;
}

} // namespace

QString partnerPath(const QString& path)
{
    return visibleCompanionPath(path);
}

QImage placeOnCanvas(const QImage& picture)
{
    QImage canvas(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    if (picture.isNull())
        return canvas;
    QPainter painter(&canvas);
    painter.setPen(kFrameColour);
    if (picture.width() >= picture.height()) {
        const QImage scaled = picture.scaledToWidth(115, Qt::SmoothTransformation);
        const int w = scaled.width();
        const int h = scaled.height();
        painter.drawImage(QPoint(2, kSide - h), scaled);
        painter.drawRect(2, kSide - h, w, h - 1);
    } else {
        const QImage scaled = picture.scaledToHeight(119, Qt::SmoothTransformation);
        const int w = scaled.width();
        const int h = scaled.height();
        const int x = (kSide - w) / 2;
        painter.drawImage(QPoint(x, 0), scaled);
        painter.drawRect(x, 0, w - 1, h - 1);
    }
    return canvas;
}

QVector<QImage> makeThumbnails(const QList<FileSort>& entries, int begin, int num, const std::function<bool()>& givesUp)
{
    return thumbnailreads::drawEach(
        entries, begin, num, givesUp,
        [&givesUp](const FileSort& entry, thumbnailreads::Views& views, FileReadThrough& reader) {
            if (views.read != ReadThroughResult::Read)
                return placeOnCanvas(QImage());
            // Decoded from the bytes read: a second read could wait behind another reader's stalled one.
            const QImage thumbnail = thumbnailFromBytes(views.bytes, views.partnerBytes);
            if (!thumbnail.isNull())
                return thumbnail;
            // The radiometric rendering takes both files whole, read through (only what a picture
            // reader takes) and parsed from what was read.
            QByteArray whole;
            QByteArray partnerWhole;
            views.read = reader.readAtMost(entry.filePath, calorix::kLargestStillBytes, givesUp, &whole);
            if (views.read == ReadThroughResult::Read && !views.partnerBytes.isEmpty() &&
                reader.readAtMost(entry.visiblePath, calorix::kLargestStillBytes, givesUp, &partnerWhole) ==
                    ReadThroughResult::GivenUp)
                views.read = ReadThroughResult::GivenUp;
            return placeOnCanvas(views.read == ReadThroughResult::Read ? renderedThumbnail(entry, whole, partnerWhole)
                                                                       : QImage());
        });
}

} // namespace thumbnailmaker
