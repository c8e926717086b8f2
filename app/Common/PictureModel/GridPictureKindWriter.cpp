// The grid kind's writers: the picture in place, under a new name, with replacement temperatures and
// picture, and with a fused picture. The new file is built whole in memory from the picture's
// source file (what the program never edits) and its state, and replaces the target as a whole
// (the picture's file writer), so a failed save leaves the old file as it was.
#include "Common/PictureModel/GridPictureKind.h"

#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/GridPictureJson.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UnitFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <exception>
#include <limits>

namespace gridwriter {

// The picture's own file: what the writers carry over from it.
struct Source {
    QByteArray file;
    GridBlock block;
    QJsonObject marks; // the document's "mark_param", empty when it does not parse
};

bool readSource(const QString& path, Source* source)
{
    if (!readWholePictureFile(path, &source->file) || !parseGridBlock(source->file, &source->block))
        return false;
    source->marks = QJsonDocument::fromJson(source->block.json).object().value(QLatin1String("mark_param")).toObject();
    return true;
}

QByteArray pictureFormat(const QString& path)
{
    return QFileInfo(path).suffix().toLower().toLatin1();
}

QJsonArray visibleMarkOf(const QImage& picture)
{
    const QByteArray encoded = encodePicture(picture, "jpeg");
    if (encoded.isEmpty())
        return QJsonArray();
    return QJsonArray{QJsonObject{{QStringLiteral("image_data"), QString::fromLatin1(encoded.toBase64())}}};
}

// The source's timestamped notes while the notes are still what they stand for.
QJsonArray keptTimedNotes(const Source& source, const QString& notes)
{
    const QJsonArray timedNotes = source.marks.value(QLatin1String("file_notes")).toArray();
    return !timedNotes.isEmpty() && timedNotesText(timedNotes) == notes ? timedNotes : QJsonArray();
}

// The block's fields: the source's raw ones, the size and the parameters in the block's units.
GridBlock blockFields(const GridBlock& source, const IMAGE_PARAMETERS& parameters, int width, int height)
{
    GridBlock fields = source;
    fields.width = quint16(width);
    fields.height = quint16(height);
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    fields.emissivity = calorix::fromHundredths(measure.emissivityPercent);
    fields.ambientTemperature = calorix::fromTenths(measure.ambientTenths);
    fields.distanceMetres = truncateToInt(roundToInteger(calorix::fromTenths(measure.distanceDecimetres)));
    fields.humidityPercent = quint8(qBound(0, measure.humidityPercent, 255));
    fields.reflectedTemperature = calorix::fromTenths(measure.reflectedTenths);
    return fields;
}

bool fitsBlock(int width, int height)
{
    return width >= 1 && height >= 1 && width <= std::numeric_limits<quint16>::max() &&
           height <= std::numeric_limits<quint16>::max();
}

} // namespace gridwriter

bool GridPictureKind::savePictureWithEletric(bool asNewFile, const QString& path, const float* temperatures, int width,
                                             int height, bool withData, const QImage& picture)
{
    if (!withData)
        return writeGridPicture(asNewFile ? path : filePath(), GridSave::Picture, nullptr, 0, 0, QImage());
    if (!temperatures || picture.isNull() || !gridwriter::fitsBlock(width, height))
        return false;
    return writeGridPicture(path, GridSave::WithData, temperatures, width, height, picture);
}

bool GridPictureKind::saveFusionPictureWithEletric(bool asNewFile, const QString& path, const QImage& picture)
{
    if (path.isEmpty() || picture.isNull())
        return false;
    return writeGridPicture(asNewFile ? path : filePath(), GridSave::Fused, nullptr, 0, 0, picture);
}

bool GridPictureKind::writeGridPicture(const QString& target, GridSave save, const float* temperatures, int width,
                                       int height, const QImage& picture)
{
    try {
        gridwriter::Source source;
        if (target.isEmpty() || !gridwriter::readSource(readPath(), &source))
            return false;
        if (save != GridSave::WithData) {
            width = parameters().base.width;
            height = parameters().base.height;
            temperatures = fileTemperatures().data();
            if (!gridwriter::fitsBlock(width, height) || fileTemperatures().count() != qint64(width) * height)
                return false;
        }

        IMAGE_PARAMETERS parameters = this->parameters();
        GridDocumentSource document;
        document.audio = QByteArray(audio().data(), int(audio().count()));
        document.timedNotes = gridwriter::keptTimedNotes(source, parameters.mark.textNotes);
        const QByteArray format = gridwriter::pictureFormat(target);
        QByteArray front;
        if (save == GridSave::Fused) {
            parameters.mark.fusionType = 9;
            parameters.iso.isoType = 0;
            // The fused picture keeps the source's temperatures, so its objects measure as before.
            document.analysers = getAnalysers().values();
            document.visibleMarks = gridwriter::visibleMarkOf(picture);
            if (document.visibleMarks.isEmpty())
                return false;
            front = encodePicture(getMarkedIrImage(picture), format);
        } else {
            if (save == GridSave::Picture)
                document.analysers = getAnalysers().values();
            const QJsonArray sourceMarks = source.marks.value(QLatin1String("vl_mark")).toArray();
            document.visibleMarks = sourceMarks.isEmpty() ? gridwriter::visibleMarkOf(getIrImage()) : sourceMarks;
            if (save == GridSave::WithData)
                front = encodePicture(picture, format);
            else if (!annotatedPicture().isNull())
                front = encodePicture(annotatedPicture(), format);
            else if (!transformedSinceRead())
                front = source.file.left(int(source.block.pictureLength));
            else
                front = encodePicture(getMarkedIrImage(QImage()), format);
        }
        if (front.isEmpty())
            return false;

        const QByteArray json = QJsonDocument(writeGridDocument(parameters, document)).toJson(QJsonDocument::Indented);
        const QByteArray file =
            buildGridFile(front, gridwriter::blockFields(source.block, parameters, width, height), temperatures, json);
        return !file.isEmpty() && writeFile(target, file);
    } catch (const std::exception&) {
        return false;
    }
}

bool GridPictureKind::save(const SaveRequest& request)
{
    return savePictureWithEletric(request.asNewFile, request.path, request.temperatures, request.width, request.height,
                                  request.withData, request.picture);
}

bool GridPictureKind::saveFusion(const QString& path, const QImage& fused)
{
    return saveFusionPictureWithEletric(true, path, fused);
}
