// The protobuf kind's writer: the message stored in the picture's own file, with the fields the
// program edits replaced, behind a front picture and the trailer. The picture object is not
// changed.
#include "Common/PictureModel/ProtobufPictureKind.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureFiles/ProtobufPictureFile.h"

#include "image_file.pb.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>
#include <QtEndian>

#include <climits>
#include <exception>

namespace orvelwriter {

constexpr int kEnlargement = 3;

// The picture encoded in the format the target's suffix names, at the default quality; empty when
// no encoder takes that suffix or encoding fails.
QByteArray encodePicture(const QImage& picture, const QString& target)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    const QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (picture.isNull() || format.isEmpty() || !buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        return QByteArray();
    return bytes;
}

// A raw frame as the message stores it; false when it is too large for the message.
bool storeFrame(const qint16* frame, qint64 count, OrvelProto::OrvelIrMeasureData* measure)
{
    if (!frame || count <= 0 || count > INT_MAX / 2)
        return false;
    std::string bytes(size_t(count) * 2, '\0');
    qToLittleEndian<qint16>(frame, count, &bytes[0]);
    measure->set_bufferarray(std::move(bytes));
    measure->set_bufferlen(qint32(count * 2));
    return true;
}

// The module parameters with the picture's emissivity, distance and reflected temperature, as
// compact JSON with sorted keys. Text that is not a JSON object keeps only these three keys.
std::string updatedModuleJson(const std::string& stored, const IMAGE_MEASURE_PARAM& measure)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(stored));
    QJsonObject object = document.isObject() ? document.object() : QJsonObject();
    object.insert(QStringLiteral("fEmissivity"), double(calorix::fromHundredths(measure.emissivityPercent)));
    object.insert(QStringLiteral("fRealDistance"), double(calorix::fromTenths(measure.distanceDecimetres)));
    object.insert(QStringLiteral("fReflectivity"), double(calorix::fromTenths(measure.reflectedTenths)));
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::string colourByte(quint8 value)
{
    return std::string(1, char(value));
}

void storeParameters(const IMAGE_PARAMETERS& parameters, OrvelProto::OrvelIrImageBaseInfo* base)
{
    // Single-precision divisions: 235 tenths store 23.5.
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    base->set_distance(calorix::fromTenths(measure.distanceDecimetres));
    base->set_emiss(calorix::fromHundredths(measure.emissivityPercent));
    base->set_emisstype(float(measure.emissivityType));
    base->set_ambienttemp(calorix::fromTenths(measure.ambientTenths));
    base->set_humidity(measure.humidityPercent);
    base->set_reflecttemp(calorix::fromTenths(measure.reflectedTenths));

    const IMAGE_MARK_PARAM& mark = parameters.mark;
    base->set_starlevel(mark.importantLevel);
    base->set_paletteindex(
        LoadPaletteData::toFilePaletteIndex(QString::fromStdString(base->devicename()), mark.paletteIndex));
    base->set_textnotes(mark.textNotes.toStdString());
    base->set_fusiontype(mark.fusionType);

    // The limits and colours of a picture without isotherm stay as stored.
    const IMAGE_ISO_PARAM& iso = parameters.iso;
    base->set_isotype(iso.isoType);
    if (iso.isoType > 0) {
        base->set_isotmax(iso.upperTemperature);
        base->set_isotmin(iso.lowerTemperature);
        base->set_isocolor_r(colourByte(iso.red));
        base->set_isocolor_g(colourByte(iso.green));
        base->set_isocolor_b(colourByte(iso.blue));
        base->set_isoothercolor_r(colourByte(iso.secondRed));
        base->set_isoothercolor_g(colourByte(iso.secondGreen));
        base->set_isoothercolor_b(colourByte(iso.secondBlue));
    }

    // Automatic mapping keeps the stored manual limits for the next time they are chosen.
    const IMAGE_MAPPING_PARAM& mapping = parameters.mapping;
    base->set_dimmingmode(mapping.manual ? 1 : 0);
    if (mapping.manual) {
        base->set_dimmingmaunalmaxtemp(mapping.upperTemperature);
        base->set_dimmingmaunalmintemp(mapping.lowerTemperature);
    }
}

void storeAnalyser(const Analyser_T& analyser, bool enlarged, OrvelProto::OrvelIrAnalyser* stored)
{
    stored->set_name(analyser.name.toStdString());
    stored->set_analysertype(analyser.analyserType);
    stored->set_analysercursor(analyser.markerType);
    stored->set_showtype(analyser.labelPosition);
    stored->set_emiss(analyser.emissivityPercent);
    stored->set_emisstype(analyser.emissivityType);
    stored->set_distance(analyser.distanceDecimetres);
    stored->set_humidity(recordHumidityPercent(analyser));
    stored->set_reflectt(recordReflectedTenths(analyser));
    // The last measured values, for readers of the file that show them without measuring.
    stored->set_analysermaxtemp(calorix::fromTenths(analyser.maxTenths));
    stored->set_analysermintemp(calorix::fromTenths(analyser.minTenths));
    stored->set_tavg(analyser.avgTenths);
    stored->set_alarmtype(analyser.alarmType);
    stored->set_alarmmaxt(analyser.alarmUpperTenths);
    stored->set_alarmavgt(analyser.alarmAverageTenths);
    stored->set_alarmmint(analyser.alarmLowerTenths);
    // Points back in stored pixels, truncated toward zero.
    const int divisor = enlarged ? kEnlargement : 1;
    for (const QPoint& point : analyser.points) {
        OrvelProto::AnalyserPoint* storedPoint = stored->add_anapoints();
        storedPoint->set_pointx(point.x() / divisor);
        storedPoint->set_pointy(point.y() / divisor);
    }
}

} // namespace orvelwriter

bool ProtobufPictureKind::savePictureWithOrvel(bool asNewFile, const QString& path, const qint16* y16, int width,
                                               int height, bool withData, const QImage& picture)
{
    try {
        if (withData && (!y16 || width < 1 || height < 1 || picture.isNull()))
            return false;
        const QString target = asNewFile ? path : filePath();
        if (target.isEmpty())
            return false;

        // The stored message carries everything the program does not edit.
        QByteArray file;
        OrvelProto::OrvelIrImageData message;
        ProtobufMessageSpan span;
        if (!readWholePictureFile(readPath(), &file) || !parseProtobufPictureFile(file, &message, &span))
            return false;

        const bool enlarged = m_moduleState.enlarged;
        OrvelProto::OrvelIrImageBaseInfo* base = message.mutable_imagebaseinfo();
        OrvelProto::OrvelIrMeasureData* measure = message.mutable_imagemeasuredata();
        const int divisor = enlarged ? orvelwriter::kEnlargement : 1;
        base->set_irwidth(withData ? width : parameters().base.width / divisor);
        base->set_irheight(withData ? height : parameters().base.height / divisor);
        orvelwriter::storeParameters(parameters(), base);
        measure->set_measuretempparamjsonstring(
            orvelwriter::updatedModuleJson(measure->measuretempparamjsonstring(), parameters().measure));

        // The current frame, so a turned picture is stored with its turned frame.
        const bool frameStored = withData ? orvelwriter::storeFrame(y16, qint64(width) * height, measure)
                                 : enlarged
                                     ? orvelwriter::storeFrame(m_storedSizeY16.data(), m_storedSizeY16.count(), measure)
                                     : orvelwriter::storeFrame(this->y16().data(), this->y16().count(), measure);
        if (!frameStored)
            return false;

        base->clear_analyserlist();
        if (!withData) {
            const QMap<qint64, Analyser_T> analysers = getAnalysers();
            for (const Analyser_T& analyser : analysers)
                orvelwriter::storeAnalyser(analyser, enlarged, base->add_analyserlist());
        }

        // The front picture: the one given with the data, else the annotated one, else the file's own
        // picture bytes as they are; after a transform those show other data, so the rendered
        // picture with its spot marks takes their place.
        QByteArray front;
        if (!withData && annotatedPicture().isNull() && !transformedSinceRead()) {
            front = file.left(int(span.offset));
        } else {
            const QImage shown = withData                       ? picture
                                 : !annotatedPicture().isNull() ? annotatedPicture()
                                                                : getMarkedIrImage(QImage());
            front = orvelwriter::encodePicture(shown, target);
            if (front.isEmpty())
                return false;
        }

        std::string encoded;
        if (!message.SerializeToString(&encoded) ||
            qint64(encoded.size()) + front.size() + kProtobufTrailerSize >= INT_MAX)
            return false;
        const QByteArray output = buildProtobufPictureFile(front, encoded);
        return writeFile(target, output);
    } catch (const std::exception& error) {
        qDebug() << "OpenPictureWithOrvel" << error.what();
        return false;
    }
}

bool ProtobufPictureKind::save(const SaveRequest& request)
{
    return savePictureWithOrvel(request.asNewFile, request.path, request.y16, request.width, request.height,
                                request.withData, request.picture);
}
