#include "UI/FileManage/ThumbnailMaker.h"

#include "Common/PictureModel/InfraredImage.h"

#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

namespace thumbnailmaker {

namespace {

const QColor kFrameColour(102, 102, 102);

QImage readVisible(const QString& path, bool turned)
{
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    if (!reader.canRead())
        return QImage();
    const QImageIOHandler::Transformations orientation = reader.transformation();
    QImage image = reader.read();
    if (image.isNull() || !turned)
        return image;
    int degrees = 0;
    if (orientation == QImageIOHandler::TransformationRotate270)
        degrees = -90;
    else if (orientation == QImageIOHandler::TransformationRotate90)
        degrees = 90;
    else if (orientation == QImageIOHandler::TransformationRotate180)
        degrees = 180;
    if (degrees != 0)
        image = image.transformed(QTransform().rotate(degrees));
    return image;
}

void paintInset(QImage& picture, const QString& visiblePath, bool turned)
{
    const QImage visible = readVisible(visiblePath, turned);
    if (visible.isNull() || picture.width() < 2)
        return;
    const QImage inset = visible.scaledToWidth(picture.width() / 2, Qt::FastTransformation);
    QPainter painter(&picture);
    painter.drawImage(QPoint(picture.width() / 2, picture.height() / 2), inset);
}

} // namespace

QString partnerPath(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    static const struct {
        const char* own;
        const char* partner;
    } prefixes[] = {{"IRI", "VIS"}, {"SRIR", "SRVI"}, {"PIR", "PVI"}};
    for (const auto& prefix : prefixes) {
        const QLatin1String own(prefix.own);
        if (name.startsWith(own))
            return info.path() + QLatin1Char('/') + QLatin1String(prefix.partner) + name.mid(own.size());
    }
    return QString();
}

QImage thumbnailPicture(const FileSort& entry)
{
    if (entry.filePath.isEmpty())
        return QImage();
    QImageReader reader(entry.filePath);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    QImage picture;
    if (reader.canRead())
        picture = reader.read();
    if (!picture.isNull() && picture.width() >= kMinimumViewSide && picture.height() >= kMinimumViewSide) {
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        paintInset(picture, entry.visiblePath, true);
        return picture;
    }
    // A picture object of our own, never the one another page holds.
    InfraredImage own;
    if (!own.setFilePath(entry.filePath) || !own.openImage())
        return QImage();
    picture = own.getIrImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    own.closeImage();
    if (!picture.isNull())
        paintInset(picture, entry.visiblePath, false);
    return picture;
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

QImage makeThumbnail(const FileSort& entry)
{
    return placeOnCanvas(thumbnailPicture(entry));
}

QVector<QImage> makeThumbnails(const QList<FileSort>& entries, int begin, int num)
{
    QVector<QImage> images;
    for (int i = begin; i < begin + num && i < entries.size(); ++i)
        images << makeThumbnail(entries.at(i));
    return images;
}

} // namespace thumbnailmaker
