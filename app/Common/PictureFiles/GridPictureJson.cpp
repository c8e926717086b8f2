#include "Common/PictureFiles/GridPictureJson.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/UnitFormat.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace gridpicturejson {

// 0 for anything but an integral number within the int range.
int integer(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

int integer(const QJsonObject& object, const QString& key)
{
    return integer(object.value(key));
}

float fromTenths(int tenths)
{
    return float(tenths) / 10.0f;
}

// A float written in tenths: x 10 in single precision, truncated.
int toTenths(float value)
{
    return truncateToInt(value * 10.0f);
}

qint32 colourWord(quint8 red, quint8 green, quint8 blue)
{
    return qint32(isothermColourToWord(red, green, blue));
}

// Label positions outside 0..4 of the grid kind's files.
int labelPosition(int stored, int analyserType)
{
    if (stored >= 0 && stored <= 4)
        return stored;
    const bool labelOnTop = analyserType == StoredKindPoint || analyserType == StoredKindRectangle ||
                            analyserType == StoredKindEllipse || analyserType == StoredKindPolygon;
    return labelOnTop ? 1 : 0;
}

Analyser_T readAnalyser(const QJsonObject& object, const IMAGE_MEASURE_PARAM& picture)
{
    Analyser_T analyser;
    analyser.name = object.value(QLatin1String("name")).toString();
    analyser.analyserType = integer(object, QStringLiteral("analyser_type"));
    analyser.labelPosition = labelPosition(integer(object, QStringLiteral("show_type")), analyser.analyserType);
    const int emissivity = integer(object, QStringLiteral("emiss"));
    analyser.emissivityPercent = emissivity > 0 ? emissivity : picture.emissivityPercent;
    analyser.emissivityType = integer(object, QStringLiteral("emiss_type"));
    const int distance = integer(object, QStringLiteral("distance"));
    analyser.distanceDecimetres = distance > 0 ? distance : picture.distanceDecimetres;
    const int humidity = integer(object, QStringLiteral("humidity"));
    analyser.humidityPercent = humidity > 0 ? humidity : picture.humidityPercent;
    analyser.reflectedTenths = integer(object, QStringLiteral("reflect_temp"));
    analyser.markerType = integer(object, QStringLiteral("mark_type"));
    analyser.alarmType = integer(object, QStringLiteral("alarm_type"));
    analyser.alarmUpperTenths = integer(object, QStringLiteral("alarm_maxt"));
    analyser.alarmAverageTenths = integer(object, QStringLiteral("alarm_avg"));
    analyser.alarmLowerTenths = integer(object, QStringLiteral("alarm_min"));
    const QJsonArray points = object.value(QLatin1String("point")).toArray();
    for (const QJsonValue& point : points) {
        const QJsonObject coordinates = point.toObject();
        analyser.points.append(
            QPoint(integer(coordinates, QStringLiteral("x")), integer(coordinates, QStringLiteral("y"))));
    }
    return analyser;
}

QJsonObject writeAnalyser(const Analyser_T& analyser)
{
    QJsonArray points;
    for (const QPoint& point : analyser.points)
        points.append(QJsonObject{{QStringLiteral("x"), point.x()}, {QStringLiteral("y"), point.y()}});
    return QJsonObject{
        {QStringLiteral("name"), analyser.name},
        {QStringLiteral("analyser_type"), analyser.analyserType},
        {QStringLiteral("show_type"), analyser.labelPosition},
        {QStringLiteral("emiss"), analyser.emissivityPercent},
        {QStringLiteral("emiss_type"), analyser.emissivityType},
        {QStringLiteral("distance"), analyser.distanceDecimetres},
        {QStringLiteral("humidity"), analyser.humidityPercent},
        {QStringLiteral("reflect_temp"), analyser.reflectedTenths},
        {QStringLiteral("mark_type"), analyser.markerType},
        {QStringLiteral("max_temp"), analyser.maxTenths},
        {QStringLiteral("avg_temp"), analyser.avgTenths},
        {QStringLiteral("min_temp"), analyser.minTenths},
        {QStringLiteral("alarm_type"), analyser.alarmType},
        {QStringLiteral("alarm_maxt"), analyser.alarmUpperTenths},
        {QStringLiteral("alarm_avg"), analyser.alarmAverageTenths},
        {QStringLiteral("alarm_min"), analyser.alarmLowerTenths},
        {QStringLiteral("point"), points},
    };
}

void readMeasure(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    const QJsonObject json = root.value(QLatin1String("measure_param")).toObject();
    IMAGE_MEASURE_PARAM& measure = parameters->measure;
    readGridDocumentDistance(root, &measure.distanceDecimetres);
    measure.emissivityType = integer(json, QStringLiteral("emiss_type"));
    measure.firstShutterTemperature = integer(json, QStringLiteral("first_shutter_temp"));
    measure.gears = integer(json, QStringLiteral("gears"));
    if (json.contains(QLatin1String("atmospheric_transmittance")))
        measure.atmosphericTransmittance = integer(json, QStringLiteral("atmospheric_transmittance"));
    measure.opticalTransmittance = integer(json, QStringLiteral("optical_transmittance"));
    measure.windowTenths = integer(json, QStringLiteral("window_temp"));
    measure.k3 = integer(json, QStringLiteral("k3"));
    measure.b2 = integer(json, QStringLiteral("b2"));
    qint32* coefficients[] = {&measure.distanceA0, &measure.distanceA1, &measure.distanceA2,
                              &measure.distanceA3, &measure.distanceA4, &measure.distanceA5};
    for (int index = 0; index < 6; ++index)
        *coefficients[index] = integer(json, QStringLiteral("distance_a%1").arg(index));
    IMAGE_BASE_PARAM& base = parameters->base;
    base.rangeMaximum = json.contains(QLatin1String("temp_max")) ? fromTenths(integer(json, QStringLiteral("temp_max")))
                                                                 : kUnsetRangeMaximum;
    base.rangeMinimum = json.contains(QLatin1String("temp_min")) ? fromTenths(integer(json, QStringLiteral("temp_min")))
                                                                 : kUnsetRangeMinimum;
    parameters->mark.fusionType = integer(json, QStringLiteral("fusion_type"));
}

void readIsothermAndMapping(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    const QJsonObject isoJson = root.value(QLatin1String("iso_param")).toObject();
    IMAGE_ISO_PARAM& iso = parameters->iso;
    iso.isoType = integer(isoJson, QStringLiteral("iso_type"));
    iso.upperTemperature = fromTenths(integer(isoJson, QStringLiteral("iso_hightemperature")));
    iso.lowerTemperature = fromTenths(integer(isoJson, QStringLiteral("iso_lowtemperature")));
    isothermColourFromWord(quint32(integer(isoJson, QStringLiteral("iso_color"))), &iso.red, &iso.green, &iso.blue);
    isothermColourFromWord(quint32(integer(isoJson, QStringLiteral("iso_othercolor"))), &iso.secondRed,
                           &iso.secondGreen, &iso.secondBlue);

    const QJsonObject mappingJson = root.value(QLatin1String("mapping_param")).toObject();
    IMAGE_MAPPING_PARAM& mapping = parameters->mapping;
    mapping.manual = integer(mappingJson, QStringLiteral("manual_mapping")) != 0;
    mapping.upperTemperature = fromTenths(integer(mappingJson, QStringLiteral("tmax_mapping")));
    mapping.lowerTemperature = fromTenths(integer(mappingJson, QStringLiteral("tmin_mapping")));
}

void readMarks(const QJsonObject& json, IMAGE_PARAMETERS* parameters, GridDocumentContent* content)
{
    IMAGE_MARK_PARAM& mark = parameters->mark;
    mark.importantLevel = integer(json, QStringLiteral("important_level"));
    const QJsonValue timedNotes = json.value(QLatin1String("file_notes"));
    mark.textNotes =
        timedNotes.isArray() ? timedNotesText(timedNotes.toArray()) : json.value(QLatin1String("file_note")).toString();

    content->audio = QByteArray::fromBase64(json.value(QLatin1String("audio_data")).toString().toLatin1());
    IMAGE_BASE_PARAM& base = parameters->base;
    base.audioByteCount = content->audio.size();
    base.audioPresent = content->audio.isEmpty() ? 0 : 1;

    const QJsonArray visibleMarks = json.value(QLatin1String("vl_mark")).toArray();
    for (const QJsonValue& visibleMark : visibleMarks) {
        const QByteArray picture =
            QByteArray::fromBase64(visibleMark.toObject().value(QLatin1String("image_data")).toString().toLatin1());
        if (!picture.isEmpty()) {
            content->firstVisibleMark = picture;
            break;
        }
    }
}

void readSecondary(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    SECONDARY_MEASURE_PARAM& secondary = parameters->secondary;
    const QJsonValue value = root.value(QLatin1String("secondary_measure_param"));
    if (!value.isObject()) {
        secondary.state = 0;
        return;
    }
    const QJsonObject json = value.toObject();
    secondary.emissivityPercent = integer(json, QStringLiteral("emiss"));
    secondary.emissivityType = integer(json, QStringLiteral("emiss_type"));
    secondary.distanceDecimetres = integer(json, QStringLiteral("distance"));
    secondary.humidityPercent = integer(json, QStringLiteral("humidity"));
    secondary.reflectedTenths = integer(json, QStringLiteral("reflect_temp"));
    const IMAGE_MEASURE_PARAM& primary = parameters->measure;
    const bool equal = secondary.emissivityPercent == primary.emissivityPercent &&
                       secondary.distanceDecimetres == primary.distanceDecimetres &&
                       secondary.humidityPercent == primary.humidityPercent &&
                       secondary.reflectedTenths == primary.reflectedTenths;
    secondary.state = equal ? 1 : 2;
}

} // namespace gridpicturejson

void readGridDocument(const QJsonObject& root, IMAGE_PARAMETERS* parameters, GridDocumentContent* content)
{
    using namespace gridpicturejson;
    readMeasure(root, parameters);
    readIsothermAndMapping(root, parameters);
    const QJsonObject paletteJson = root.value(QLatin1String("palette_param")).toObject();
    parameters->mark.paletteIndex = LoadPaletteData::fromFilePaletteIndex(
        parameters->base.deviceTypeName, integer(paletteJson, QStringLiteral("palette_index")));
    readMarks(root.value(QLatin1String("mark_param")).toObject(), parameters, content);
    const QJsonArray analysers = root.value(QLatin1String("analyser_param")).toArray();
    for (const QJsonValue& analyser : analysers)
        content->analysers.append(readAnalyser(analyser.toObject(), parameters->measure));
    readSecondary(root, parameters);
}

bool readGridDocumentDistance(const QJsonObject& root, qint32* distanceDecimetres)
{
    const QJsonObject measure = root.value(QLatin1String("measure_param")).toObject();
    if (!measure.contains(QLatin1String("distance")))
        return false;
    *distanceDecimetres = gridpicturejson::integer(measure, QStringLiteral("distance"));
    return true;
}

QJsonObject writeGridDocument(const IMAGE_PARAMETERS& parameters, const GridDocumentSource& source)
{
    using namespace gridpicturejson;
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    const IMAGE_BASE_PARAM& base = parameters.base;
    QJsonObject measureJson{
        {QStringLiteral("emiss_type"), measure.emissivityType},
        {QStringLiteral("distance"), measure.distanceDecimetres},
        {QStringLiteral("first_shutter_temp"), measure.firstShutterTemperature},
        {QStringLiteral("gears"), measure.gears},
        {QStringLiteral("atmospheric_transmittance"), measure.atmosphericTransmittance},
        {QStringLiteral("optical_transmittance"), measure.opticalTransmittance},
        {QStringLiteral("window_temp"), measure.windowTenths},
        {QStringLiteral("k3"), measure.k3},
        {QStringLiteral("b2"), measure.b2},
        {QStringLiteral("distance_a0"), measure.distanceA0},
        {QStringLiteral("distance_a1"), measure.distanceA1},
        {QStringLiteral("distance_a2"), measure.distanceA2},
        {QStringLiteral("distance_a3"), measure.distanceA3},
        {QStringLiteral("distance_a4"), measure.distanceA4},
        {QStringLiteral("distance_a5"), measure.distanceA5},
        {QStringLiteral("fusion_type"), parameters.mark.fusionType},
    };
    if (base.rangeMaximum != kUnsetRangeMaximum)
        measureJson.insert(QStringLiteral("temp_max"), toTenths(base.rangeMaximum));
    if (base.rangeMinimum != kUnsetRangeMinimum)
        measureJson.insert(QStringLiteral("temp_min"), toTenths(base.rangeMinimum));

    const IMAGE_ISO_PARAM& iso = parameters.iso;
    const QJsonObject isoJson{
        {QStringLiteral("iso_type"), iso.isoType},
        {QStringLiteral("iso_hightemperature"), toTenths(iso.upperTemperature)},
        {QStringLiteral("iso_lowtemperature"), toTenths(iso.lowerTemperature)},
        {QStringLiteral("iso_color"), colourWord(iso.red, iso.green, iso.blue)},
        {QStringLiteral("iso_othercolor"), colourWord(iso.secondRed, iso.secondGreen, iso.secondBlue)},
    };
    const IMAGE_MAPPING_PARAM& mapping = parameters.mapping;
    const QJsonObject mappingJson{
        {QStringLiteral("manual_mapping"), mapping.manual ? 1 : 0},
        {QStringLiteral("tmax_mapping"), temperatureToTenths(mapping.upperTemperature)},
        {QStringLiteral("tmin_mapping"), temperatureToTenths(mapping.lowerTemperature)},
    };
    const QJsonObject paletteJson{
        {QStringLiteral("palette_index"),
         LoadPaletteData::toFilePaletteIndex(base.deviceTypeName, parameters.mark.paletteIndex)},
    };
    QJsonObject markJson{
        {QStringLiteral("important_level"), parameters.mark.importantLevel},
        {QStringLiteral("file_note"), parameters.mark.textNotes},
        {QStringLiteral("audio_data"), QString::fromLatin1(source.audio.toBase64())},
        {QStringLiteral("vl_mark"), source.visibleMarks},
    };
    if (!source.timedNotes.isEmpty())
        markJson.insert(QStringLiteral("file_notes"), source.timedNotes);
    QJsonArray analysers;
    for (const Analyser_T& analyser : source.analysers)
        analysers.append(writeAnalyser(analyser));

    QJsonObject root{
        {QStringLiteral("measure_param"), measureJson}, {QStringLiteral("iso_param"), isoJson},
        {QStringLiteral("mapping_param"), mappingJson}, {QStringLiteral("palette_param"), paletteJson},
        {QStringLiteral("mark_param"), markJson},       {QStringLiteral("analyser_param"), analysers},
    };
    const SECONDARY_MEASURE_PARAM& secondary = parameters.secondary;
    if (secondary.state != 0) {
        root.insert(QStringLiteral("secondary_measure_param"),
                    QJsonObject{
                        {QStringLiteral("emiss"), secondary.emissivityPercent},
                        {QStringLiteral("emiss_type"), secondary.emissivityType},
                        {QStringLiteral("distance"), secondary.distanceDecimetres},
                        {QStringLiteral("humidity"), secondary.humidityPercent},
                        {QStringLiteral("reflect_temp"), secondary.reflectedTenths},
                    });
    }
    return root;
}

QString timedNotesText(const QJsonArray& timedNotes)
{
    QString text;
    for (const QJsonValue& element : timedNotes) {
        const QJsonObject note = element.toObject();
        text += note.value(QLatin1String("file_time")).toString() + QLatin1String(":\n") +
                note.value(QLatin1String("file_note")).toString() + QLatin1Char('\n');
    }
    return text;
}
