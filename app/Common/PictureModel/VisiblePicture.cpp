#include "Common/PictureModel/VisiblePicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

namespace visiblepicture {

enum class Orientation { AsStored, Applied };

// Decodes what reader holds, as decided above; null when it cannot.
QImage readGuarded(QImageReader& reader, Orientation orientation)
{
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return QImage();
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxVisiblePictureSide || size.height() > kMaxVisiblePictureSide)
        return QImage();
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    if (orientation == Orientation::AsStored)
        return picture;
    switch (reader.transformation()) {
    case QImageIOHandler::TransformationRotate90:
        return picture.transformed(QTransform().rotate(90));
    case QImageIOHandler::TransformationRotate270:
        return picture.transformed(QTransform().rotate(-90));
    case QImageIOHandler::TransformationRotate180:
        return picture.transformed(QTransform().rotate(180));
    default:
        return picture;
    }
}

} // namespace visiblepicture

QString visibleCompanionPath(const QString& infraredPath)
{
    const QString name = QFileInfo(infraredPath).fileName();
    static const struct {
        const char* infraredPrefix;
        const char* visiblePrefix;
    } kPrefixes[] = {{"IRI", "VIS"}, {"SRIR", "SRVI"}, {"PIR", "PVI"}};
    for (const auto& prefix : kPrefixes) {
        const QLatin1String infraredPrefix(prefix.infraredPrefix);
        if (name.startsWith(infraredPrefix, Qt::CaseSensitive)) {
            // The folder exactly as given, then the companion's name.
            return infraredPath.left(infraredPath.size() - name.size()) + QLatin1String(prefix.visiblePrefix) +
                   name.mid(infraredPrefix.size());
        }
    }
    return QString();
}

CompanionPictureResult loadCompanionPicture(const QString& infraredPath, QImage* picture)
{
    const QString companion = visibleCompanionPath(infraredPath);
    if (companion.isEmpty() || !QFileInfo(companion).isFile())
        return CompanionPictureResult::Missing;
    QImageReader reader(companion);
    const QImage decoded = visiblepicture::readGuarded(reader, visiblepicture::Orientation::Applied);
    if (decoded.isNull())
        return CompanionPictureResult::Unreadable;
    *picture = decoded;
    return CompanionPictureResult::Loaded;
}

QImage decodeEmbeddedPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    return visiblepicture::readGuarded(reader, visiblepicture::Orientation::AsStored);
}

QByteArray encodePicture(const QImage& picture, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format.constData()))
        return QByteArray();
    return bytes;
}
