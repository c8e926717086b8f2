// The grid kind's writers: the picture in place, under a new name, with replacement temperatures and
// picture, and with a fused picture. The new file is built whole in memory from the picture's
// source file (what the program never edits) and its state, and written with QSaveFile, so a
// failed save leaves the old file as it was.
#include "Common/InfraredImage.h"

#include "Common/GridPictureFile.h"
#include "Common/GridPictureJson.h"
#include "Common/UnitFormat.h"
#include "Common/VisiblePicture.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

#include <exception>
#include <limits>

namespace gridwriter {

// The picture's own file: what the writers carry over from it.
struct Source {
    QByteArray file;
    GridBlock block;
    QJsonObject marks; // the document's "mark_param", empty when it does not parse
};

// Fails when the file cannot be read or holds no parsable grid block. JSON that does not parse is
// no failure: the chained lookups then give an empty object, and the callers fall back as if no
// marks were stored.
bool readSource(const QString& path, Source* source)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    source->file = file.readAll();
    if (!parseGridBlock(source->file, &source->block))
        return false;
    source->marks = QJsonDocument::fromJson(source->block.json).object().value(QLatin1String("mark_param")).toObject();
    return true;
}

QByteArray pictureFormat(const QString& path)
{
    // The suffix after the last dot chooses the encoding, so "Scan.JPG" gives "jpg"; callers pass
    // the target's name, not the source's.
    return QFileInfo(path).suffix().toLower().toLatin1();
}

QJsonArray visibleMarkOf(const QImage& picture)
{
    // A picture that cannot be encoded gives an empty array; otherwise the array holds one object,
    // with the JPEG as Base64 text because JSON cannot carry raw bytes.
    const QByteArray encoded = encodePicture(picture, "jpeg");
    if (encoded.isEmpty())
        return QJsonArray();
    return QJsonArray{QJsonObject{{QStringLiteral("image_data"), QString::fromLatin1(encoded.toBase64())}}};
}

// The source's timestamped notes while the notes are still what they stand for.
QJsonArray keptTimedNotes(const Source& source, const QString& notes)
{
    // Once the notes differ from the text the timestamped entries produce, the entries are
    // dropped, so the document never holds two contradicting versions.
    const QJsonArray timedNotes = source.marks.value(QLatin1String("file_notes")).toArray();
    return !timedNotes.isEmpty() && timedNotesText(timedNotes) == notes ? timedNotes : QJsonArray();
}

// The block's fields: the source's raw ones, the size and the parameters in the block's units.
GridBlock blockFields(const GridBlock& source, const IMAGE_PARAMETERS& parameters, int width, int height)
{
    // Starting from a full copy carries over each field not overwritten below. The size must have
    // passed fitsBlock, since the casts would wrap: 70000 would become 4464.
    GridBlock fields = source;
    fields.width = quint16(width);
    fields.height = quint16(height);
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    // The parameters hold scaled integers and the block holds plain units: 95 percent becomes
    // 0.95, and 253 tenths of a degree become 25.3.
    fields.emissivity = float(measure.emissivityPercent) / 100.0f;
    fields.ambientTemperature = float(measure.ambientTenths) / 10.0f;
    fields.distanceMetres = truncateToInt(roundToInteger(float(measure.distanceDecimetres) / 10.0f));
    // The block keeps humidity in one byte; without the bound, 300 would wrap to 44.
    fields.humidityPercent = quint8(qBound(0, measure.humidityPercent, 255));
    fields.reflectedTemperature = float(measure.reflectedTenths) / 10.0f;
    return fields;
}

// What one save writes besides the source's carried fields.
struct Content {
    IMAGE_PARAMETERS parameters;
    GridDocumentSource document;
    int width = 0;
    int height = 0;
    // Borrowed, not copied: the array must hold width x height values and outlive writeFile.
    const float* temperatures = nullptr;
    QByteArray picture;
};

bool writeFile(const QString& target, const Source& source, const Content& content)
{
    const QByteArray json =
        QJsonDocument(writeGridDocument(content.parameters, content.document)).toJson(QJsonDocument::Indented);
    const QByteArray file =
        buildGridFile(content.picture, blockFields(source.block, content.parameters, content.width, content.height),
                      content.temperatures, json);
    // An empty result means the file could not be built; returning here leaves the target
    // unopened.
    if (file.isEmpty())
        return false;
    QSaveFile output(target);
    // The order matters: commit is reached only after every byte was accepted, and a QSaveFile
    // destroyed without commit discards what it wrote.
    return output.open(QIODevice::WriteOnly) && output.write(file) == file.size() && output.commit();
}

bool fitsBlock(int width, int height)
{
    // The block stores each side in 16 bits, so 1 to 65535 is accepted.
    return width >= 1 && height >= 1 && width <= std::numeric_limits<quint16>::max() &&
           height <= std::numeric_limits<quint16>::max();
}

} // namespace gridwriter

bool InfraredImage::savePictureWithEletric(bool asNewFile, const QString& path, const float* temperatures, int width,
                                           int height, bool withData, const QImage& picture)
{
    // Replacement data is checked before any file is touched; without withData these arguments are
    // ignored and the picture's own state is used.
    if (withData && (!temperatures || picture.isNull() || !gridwriter::fitsBlock(width, height)))
        return false;
    const QString target = asNewFile ? path : m_filePath;
    try {
        gridwriter::Source source;
        // The source is the picture's own file even when saving under a new name. It is read whole
        // into memory first, so the target may be that same file.
        if (target.isEmpty() || !gridwriter::readSource(m_filePath, &source))
            return false;
        gridwriter::Content content;
        content.parameters = m_parameters;
        content.width = withData ? width : m_parameters.base.width;
        content.height = withData ? height : m_parameters.base.height;
        // The file's temperatures are written, not the working ones: the secondary parameters are
        // applied to the file's values, so storing corrected values would apply the correction
        // twice after the next read.
        content.temperatures = withData ? temperatures : m_fileTemperatures.data();
        // The count must match exactly, since the block takes its size from width and height; the
        // qint64 product keeps the multiplication from overflowing int.
        if (!gridwriter::fitsBlock(content.width, content.height) ||
            (!withData && m_fileTemperatures.count() != qint64(content.width) * content.height))
            return false;

        GridDocumentSource& document = content.document;
        document.audio = QByteArray(m_audio.data(), int(m_audio.count()));
        // Replacement pixels are saved without analysis objects; the list then stays empty.
        if (!withData)
            document.analysers = m_analysers.values();
        const QJsonArray sourceMarks = source.marks.value(QLatin1String("vl_mark")).toArray();
        // Marks already in the source win; the rendered picture is encoded only when there are
        // none. An empty result is accepted here, unlike in the fusion save.
        document.visibleMarks = sourceMarks.isEmpty() ? gridwriter::visibleMarkOf(getIrImage()) : sourceMarks;
        document.timedNotes = gridwriter::keptTimedNotes(source, m_parameters.mark.textNotes);

        const QByteArray format = gridwriter::pictureFormat(target);
        // Front picture by priority: the caller's replacement, then the annotated picture, else
        // the source's leading pictureLength bytes, copied without re-encoding so repeated saves
        // lose no quality.
        if (withData)
            content.picture = encodePicture(picture, format);
        else if (!m_fusionImage.isNull())
            content.picture = encodePicture(m_fusionImage, format);
        else
            content.picture = source.file.left(int(source.block.pictureLength));
        return !content.picture.isEmpty() && gridwriter::writeFile(target, source, content);
    } catch (const std::exception&) {
        return false;
    }
}

bool InfraredImage::saveFusionPictureWithEletric(bool asNewFile, const QString& path, const QImage& picture)
{
    if (path.isEmpty() || picture.isNull())
        return false;
    const QString target = asNewFile ? path : m_filePath;
    try {
        gridwriter::Source source;
        if (!gridwriter::readSource(m_filePath, &source))
            return false;
        gridwriter::Content content;
        // The changes below go to this copy, so the open picture keeps its own fusion and isotherm
        // types.
        content.parameters = m_parameters;
        content.parameters.mark.fusionType = 9;
        content.parameters.iso.isoType = 0;
        content.width = m_parameters.base.width;
        content.height = m_parameters.base.height;
        content.temperatures = m_fileTemperatures.data();
        if (!gridwriter::fitsBlock(content.width, content.height) ||
            m_fileTemperatures.count() != qint64(content.width) * content.height)
            return false;
        content.document.audio = QByteArray(m_audio.data(), int(m_audio.count()));
        // The fused picture serves both as the visible mark and, encoded again in the target's
        // format, as the front picture; the source's marks are not carried over. Analysis objects
        // are left out.
        content.document.visibleMarks = gridwriter::visibleMarkOf(picture);
        content.document.timedNotes = gridwriter::keptTimedNotes(source, m_parameters.mark.textNotes);
        content.picture = encodePicture(picture, gridwriter::pictureFormat(target));
        // Both encodings must succeed before the target is opened.
        return !content.document.visibleMarks.isEmpty() && !content.picture.isEmpty() &&
               gridwriter::writeFile(target, source, content);
    } catch (const std::exception&) {
        return false;
    }
}
