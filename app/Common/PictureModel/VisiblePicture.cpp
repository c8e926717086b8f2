/*
 * Decodes JPEG and PNG pictures from a companion file or from bytes in memory, and encodes
 * pictures to bytes. The loaders differ in where the data comes from, whether the stored
 * orientation is applied and which preview limits hold; each hands a QImageReader to readGuarded,
 * which does the checks and the decoding. A null QImage stands for failure, which
 * loadCompanionPicture turns into a result value. Nothing is kept between calls.
 */
#include "Common/PictureModel/VisiblePicture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

namespace visiblepicture {

// Whether readGuarded turns the decoded pixels as the picture's stored orientation asks.
// Companions and previews use Applied, embedded pictures AsStored.
enum class Orientation { AsStored, Applied };

// What a preview asks beyond the common rules: a smallest stored side, and the rows (after turning)
// a JPEG may be reduced to while decoding; 0 asks neither.
struct PreviewLimits {
    int minimumSide = 0;
    int reducedHeight = 0;
};

// Such a turn swaps width and height, so the rows of the turned picture come from the stored
// width.
bool turnsSideways(QImageIOHandler::Transformations turn)
{
    return turn == QImageIOHandler::TransformationRotate90 || turn == QImageIOHandler::TransformationRotate270;
}

// The largest power-of-two divisor up to 8 that leaves at least reducedHeight rows once turned.
int reductionFactor(const QSize& stored, bool sideways, int reducedHeight)
{
    const int rows = sideways ? stored.width() : stored.height();
    int factor = 1;
    // With 3000 rows and reducedHeight 700, halving leaves 1500 and quartering 750, but an eighth
    // only 375, so the factor is 4. Fewer than twice reducedHeight rows keep factor 1.
    while (factor < 8 && rows / (factor * 2) >= reducedHeight)
        factor *= 2;
    return factor;
}

// Decodes what reader holds, as decided above; null when it cannot.
QImage readGuarded(QImageReader& reader, Orientation orientation, const PreviewLimits& limits = PreviewLimits())
{
    // Has to be set before format() is asked, so that the content decides and not the file's
    // suffix.
    reader.setDecideFormatFromContent(true);
    // The turn is applied by hand after decoding; left to the reader as well, the picture would be
    // turned twice.
    reader.setAutoTransform(false);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return QImage();
    const QSize size = reader.size();
    // The size is the one the reader reports without decoding the pixels. A picture whose size it
    // cannot tell is refused too, since the limit could not be checked.
    if (!size.isValid() || size.width() > kMaxVisiblePictureSide || size.height() > kMaxVisiblePictureSide)
        return QImage();
    if (size.width() < limits.minimumSide || size.height() < limits.minimumSide)
        return QImage();
    const QImageIOHandler::Transformations turn =
        orientation == Orientation::Applied ? reader.transformation() : QImageIOHandler::TransformationNone;
    if (limits.reducedHeight > 0 && format == "jpeg") {
        const int factor = reductionFactor(size, turnsSideways(turn), limits.reducedHeight);
        if (factor > 1) {
            // The scaled size refers to the picture as stored, because the turn comes after
            // decoding. Rounding up keeps a narrow side from becoming 0: 1001 x 3000 at factor 4
            // gives 251 x 750, and a side of 3 gives 1.
            reader.setScaledSize(QSize((size.width() + factor - 1) / factor, (size.height() + factor - 1) / factor));
            // Below quality 50 the JPEG decoder reduces while decoding instead of scaling afterwards.
            reader.setQuality(49);
        }
    }
    QImage picture;
    if (!reader.read(&picture))
        return QImage();
    switch (turn) {
    case QImageIOHandler::TransformationRotate90:
        return picture.transformed(QTransform().rotate(90));
    case QImageIOHandler::TransformationRotate270:
        return picture.transformed(QTransform().rotate(-90));
    case QImageIOHandler::TransformationRotate180:
        return picture.transformed(QTransform().rotate(180));
    // No turn and the mirrored orientations end here, with the pixels as decoded.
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
    // No infrared prefix begins another one, so at most one entry matches a name. "/a/IRI_01.jpg"
    // gives "/a/VIS_01.jpg": only the prefix changes, the rest of the name and its suffix stay.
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
    // isFile also rules out a folder that happens to have the companion's name.
    if (companion.isEmpty() || !QFileInfo(companion).isFile())
        return CompanionPictureResult::Missing;
    QImageReader reader(companion);
    const QImage decoded = visiblepicture::readGuarded(reader, visiblepicture::Orientation::Applied);
    // *picture is written only after a successful decode, so the caller's image stays as it was
    // for Missing and Unreadable.
    if (decoded.isNull())
        return CompanionPictureResult::Unreadable;
    *picture = decoded;
    return CompanionPictureResult::Loaded;
}

QImage loadCompanionPictureFromBytes(const QByteArray& bytes)
{
    // Declared before the reader, which reads from it, so that it is destroyed after the reader.
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    return visiblepicture::readGuarded(reader, visiblepicture::Orientation::Applied);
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

QImage loadPicturePreviewFromBytes(const QByteArray& bytes, int minimumSide, int reducedHeight)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    visiblepicture::PreviewLimits limits;
    limits.minimumSide = minimumSide;
    limits.reducedHeight = reducedHeight;
    return visiblepicture::readGuarded(reader, visiblepicture::Orientation::Applied, limits);
}

QByteArray encodePicture(const QImage& picture, const QByteArray& format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // A failed save may have left part of a picture in bytes, so failure returns a new empty array
    // instead.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, format.constData()))
        return QByteArray();
    return bytes;
}
