/*
 * Translates a grid picture's JSON document into the picture's parameter records and back. Reading
 * goes group by group from readGridDocument: numbers pass through integer(), so a damaged or
 * missing one becomes 0 instead of failing the read, and the secondary group comes last because it
 * is compared with the distance the measurement group may have replaced. Writing builds one JSON
 * object per group in writeGridDocument and joins them into the root at the end. Both directions
 * use the same key constants and the same tenths and colour conversions, so a change to a field on
 * one side needs its match on the other.
 */
#include "Common/PictureFiles/GridPictureJson.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/UnitFormat.h"

#include "calorix/common/MeasureValues.h"
#include "calorix/common/ParamJsonKeys.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace jsonkey = calorix::param_json;

namespace gridpicturejson {

// 0 for anything but an integral number within the int range.
int integer(const QJsonValue& value)
{
    // Strings and booleans are not converted: the text "12" gives 0, as does the undefined value
    // that QJsonObject returns for a missing key.
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // The range has to be tested before the cast, because converting a double outside the int
    // range is undefined. 12.5 differs from its truncation 12 and gives 0; 3000000000 is integral
    // but above the int maximum and gives 0 too.
    if (number != std::trunc(number) || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return int(number);
}

// A missing key and a stored 0 look the same here, so callers that must tell them apart ask
// contains() first.
int integer(const QJsonObject& object, const QString& key)
{
    return integer(object.value(key));
}

using calorix::fromTenths;

// distance_a0 .. distance_a5.
QString distanceKey(int index)
{
    return QLatin1String(jsonkey::kDistanceCoefficientPrefix) + QString::number(index);
}

// A float written in tenths: x 10 in single precision, truncated.
int toTenths(float value)
{
    // 25.75 becomes 257.5 and is stored as 257; -25.75 is stored as -257.
    return truncateToInt(value * 10.0f);
}

// The word is stored signed because integer() reads anything above the int maximum as 0. Red 255,
// green 128, blue 0 make 0xFFFF8000, stored as -32768.
qint32 colourWord(quint8 red, quint8 green, quint8 blue)
{
    return qint32(isothermColourToWord(red, green, blue));
}

// Label positions outside 0..4 of the grid kind's files.
int labelPosition(int stored, int analyserType)
{
    // A missing position has already been read as 0 and is kept as 0. Only values such as 7 or -1
    // reach the fallback, which gives 1 for a point and 0 for a kind not listed below.
    if (stored >= 0 && stored <= 4)
        return stored;
    const bool labelOnTop = analyserType == StoredKindPoint || analyserType == StoredKindRectangle ||
                            analyserType == StoredKindEllipse || analyserType == StoredKindPolygon;
    return labelOnTop ? 1 : 0;
}

// Builds one object and cannot fail: absent members leave zeros, an empty name or no points. The
// maximum, average and minimum that writeAnalyser stores are not read back.
Analyser_T readAnalyser(const QJsonObject& object)
{
    Analyser_T analyser;
    analyser.name = object.value(QLatin1String(jsonkey::kName)).toString();
    analyser.analyserType = integer(object, QLatin1String(jsonkey::kAnalyserType));
    // The type must already be set, because it chooses the fallback position.
    analyser.labelPosition = labelPosition(integer(object, QLatin1String(jsonkey::kShowType)), analyser.analyserType);
    // 0 or less stands for the picture's value, whatever it is when the object is measured.
    analyser.emissivityPercent = qMax(integer(object, QLatin1String(jsonkey::kEmissivity)), 0);
    analyser.emissivityType = integer(object, QLatin1String(jsonkey::kEmissivityType));
    analyser.distanceDecimetres = qMax(integer(object, QLatin1String(jsonkey::kDistance)), 0);
    analyser.humidityPercent = qMax(integer(object, QLatin1String(jsonkey::kHumidity)), 0);
    // Not clamped like its neighbours, since negative tenths are ordinary temperatures: -50 is
    // -5.0 degrees.
    analyser.reflectedTenths = integer(object, QLatin1String(jsonkey::kReflectedTemperature));
    analyser.markerType = integer(object, QLatin1String(jsonkey::kMarkType));
    analyser.alarmType = integer(object, QLatin1String(jsonkey::kAlarmType));
    // The still-image library writes the high limit under its own spelling.
    const QLatin1String alarmMaximum(object.contains(QLatin1String(jsonkey::kProgramAlarmMaximum))
                                         ? jsonkey::kProgramAlarmMaximum
                                         : jsonkey::kAlarmMaximum);
    // When a document has both spellings, the one chosen above wins. It is also the one
    // writeAnalyser stores, so a written limit is found again.
    analyser.alarmUpperTenths = integer(object, alarmMaximum);
    analyser.alarmAverageTenths = integer(object, QLatin1String(jsonkey::kAlarmAverage));
    analyser.alarmLowerTenths = integer(object, QLatin1String(jsonkey::kAlarmMinimum));
    const QJsonArray points = object.value(QLatin1String(jsonkey::kPoint)).toArray();
    // An element that is not an object still adds a point, at (0, 0), so the number of points
    // equals the array's length.
    for (const QJsonValue& point : points) {
        const QJsonObject coordinates = point.toObject();
        analyser.points.append(
            QPoint(integer(coordinates, QLatin1String(jsonkey::kX)), integer(coordinates, QLatin1String(jsonkey::kY))));
    }
    return analyser;
}

// Humidity and reflected temperature go through the record helpers, while emissivity and distance
// are stored as held. An emissivity of 0 therefore stays 0 in the file and keeps its meaning when
// read again.
QJsonObject writeAnalyser(const Analyser_T& analyser)
{
    QJsonArray points;
    for (const QPoint& point : analyser.points)
        points.append(QJsonObject{{QLatin1String(jsonkey::kX), point.x()}, {QLatin1String(jsonkey::kY), point.y()}});
    return QJsonObject{
        {QLatin1String(jsonkey::kName), analyser.name},
        {QLatin1String(jsonkey::kAnalyserType), analyser.analyserType},
        {QLatin1String(jsonkey::kShowType), analyser.labelPosition},
        {QLatin1String(jsonkey::kEmissivity), analyser.emissivityPercent},
        {QLatin1String(jsonkey::kEmissivityType), analyser.emissivityType},
        {QLatin1String(jsonkey::kDistance), analyser.distanceDecimetres},
        {QLatin1String(jsonkey::kHumidity), recordHumidityPercent(analyser)},
        {QLatin1String(jsonkey::kReflectedTemperature), recordReflectedTenths(analyser)},
        {QLatin1String(jsonkey::kMarkType), analyser.markerType},
        {QLatin1String(jsonkey::kMaximumTemperature), analyser.maxTenths},
        {QLatin1String(jsonkey::kAverageTemperature), analyser.avgTenths},
        {QLatin1String(jsonkey::kMinimumTemperature), analyser.minTenths},
        {QLatin1String(jsonkey::kAlarmType), analyser.alarmType},
        {QLatin1String(jsonkey::kProgramAlarmMaximum), analyser.alarmUpperTenths},
        {QLatin1String(jsonkey::kAlarmAverage), analyser.alarmAverageTenths},
        {QLatin1String(jsonkey::kAlarmMinimum), analyser.alarmLowerTenths},
        {QLatin1String(jsonkey::kPoint), points},
    };
}

// Reads the measurement group. A missing group acts as an empty object, so the plain fields become
// 0, while the fields with a presence test keep their value or take a marker.
void readMeasure(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    const QJsonObject json = root.value(QLatin1String(jsonkey::kMeasureParam)).toObject();
    IMAGE_MEASURE_PARAM& measure = parameters->measure;
    // Takes the root because it looks up the group itself. Its result can be ignored: on false the
    // distance already in parameters stays, which is the wanted fallback.
    readGridDocumentDistance(root, &measure.distanceDecimetres);
    measure.emissivityType = integer(json, QLatin1String(jsonkey::kEmissivityType));
    measure.firstShutterTemperature = integer(json, QLatin1String(jsonkey::kFirstShutterTemperature));
    measure.gears = integer(json, QLatin1String(jsonkey::kGears));
    // Without the test a missing key would read as 0 and overwrite the value already held.
    if (json.contains(QLatin1String(jsonkey::kAtmosphericTransmittance)))
        measure.atmosphericTransmittance = integer(json, QLatin1String(jsonkey::kAtmosphericTransmittance));
    measure.opticalTransmittance = integer(json, QLatin1String(jsonkey::kOpticalTransmittance));
    measure.windowTenths = integer(json, QLatin1String(jsonkey::kWindowTemperature));
    measure.k3 = integer(json, QLatin1String(jsonkey::kAmbientGain));
    measure.b2 = integer(json, QLatin1String(jsonkey::kAmbientOffset));
    // The position in this table is the number at the end of the key, so the order must match the
    // table in writeGridDocument.
    qint32* coefficients[] = {&measure.distanceA0, &measure.distanceA1, &measure.distanceA2,
                              &measure.distanceA3, &measure.distanceA4, &measure.distanceA5};
    for (int index = 0; index < 6; ++index)
        *coefficients[index] = integer(json, distanceKey(index));
    IMAGE_BASE_PARAM& base = parameters->base;
    // Each end is settled on its own first: 1500 gives 150.0 degrees, a missing key gives the
    // unset marker.
    base.rangeMaximum = json.contains(QLatin1String(jsonkey::kTemperatureMaximum))
                            ? fromTenths(integer(json, QLatin1String(jsonkey::kTemperatureMaximum)))
                            : kUnsetRangeMaximum;
    base.rangeMinimum = json.contains(QLatin1String(jsonkey::kTemperatureMinimum))
                            ? fromTenths(integer(json, QLatin1String(jsonkey::kTemperatureMinimum)))
                            : kUnsetRangeMinimum;
    // An empty range (a writer that lost it stored 0 and 0) is no range to measure against.
    if (base.rangeMaximum <= base.rangeMinimum) {
        // Both ends are reset together, so that no half of a bad range survives. A stored maximum
        // of 200 with a minimum of 1200 gives 20.0 and 120.0 and ends as unset.
        base.rangeMaximum = kUnsetRangeMaximum;
        base.rangeMinimum = kUnsetRangeMinimum;
    }
    // The document keeps the fusion type in the measurement group although the record holds it
    // with the marks; writeGridDocument does the same.
    parameters->mark.fusionType = integer(json, QLatin1String(jsonkey::kFusionType));
}

// Reads the isotherm and the display mapping limits. Neither group has presence tests, so a
// missing one sets its temperatures to 0 degrees and overwrites what parameters held.
void readIsothermAndMapping(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    const QJsonObject isoJson = root.value(QLatin1String(jsonkey::kIsoParam)).toObject();
    IMAGE_ISO_PARAM& iso = parameters->iso;
    iso.isoType = integer(isoJson, QLatin1String(jsonkey::kIsothermType));
    iso.upperTemperature = fromTenths(integer(isoJson, QLatin1String(jsonkey::kIsothermHigh)));
    iso.lowerTemperature = fromTenths(integer(isoJson, QLatin1String(jsonkey::kIsothermLow)));
    // A word with 0xFF on top arrives as a negative number, and the cast restores its 32 bits:
    // -16776961 is 0xFF0000FF, pure blue.
    isothermColourFromWord(quint32(integer(isoJson, QLatin1String(jsonkey::kIsothermColour))), &iso.red, &iso.green,
                           &iso.blue);
    isothermColourFromWord(quint32(integer(isoJson, QLatin1String(jsonkey::kIsothermOtherColour))), &iso.secondRed,
                           &iso.secondGreen, &iso.secondBlue);

    const QJsonObject mappingJson = root.value(QLatin1String(jsonkey::kMappingParam)).toObject();
    IMAGE_MAPPING_PARAM& mapping = parameters->mapping;
    // Any non-zero integer means manual. A JSON true is not a number, so it reads as 0 and means
    // automatic.
    mapping.manual = integer(mappingJson, QLatin1String(jsonkey::kManualMapping)) != 0;
    mapping.upperTemperature = fromTenths(integer(mappingJson, QLatin1String(jsonkey::kMappingMaximum)));
    mapping.lowerTemperature = fromTenths(integer(mappingJson, QLatin1String(jsonkey::kMappingMinimum)));
}

// Unlike the other group readers this one gets the mark group itself, not the root. The decoded
// bytes go to content, their length and presence flag to parameters.
void readMarks(const QJsonObject& json, IMAGE_PARAMETERS* parameters, GridDocumentContent* content)
{
    IMAGE_MARK_PARAM& mark = parameters->mark;
    mark.importantLevel = integer(json, QLatin1String(jsonkey::kImportantLevel));
    const QJsonValue timedNotes = json.value(QLatin1String(jsonkey::kFileNotes));
    // An array wins over the plain note even when it is empty, and the notes are then empty.
    mark.textNotes = timedNotes.isArray() ? timedNotesText(timedNotes.toArray())
                                          : json.value(QLatin1String(jsonkey::kFileNote)).toString();

    // Qt's default decoding skips characters that are not Base64, so damaged text gives other or
    // fewer bytes rather than an error.
    content->audio = QByteArray::fromBase64(json.value(QLatin1String(jsonkey::kAudioData)).toString().toLatin1());
    IMAGE_BASE_PARAM& base = parameters->base;
    // Counts the decoded bytes, not the Base64 text: four characters without padding stand for
    // three bytes.
    base.audioByteCount = content->audio.size();
    base.audioPresent = content->audio.isEmpty() ? 0 : 1;

    const QJsonArray visibleMarks = json.value(QLatin1String(jsonkey::kVisibleMarks)).toArray();
    for (const QJsonValue& visibleMark : visibleMarks) {
        const QByteArray picture = QByteArray::fromBase64(
            visibleMark.toObject().value(QLatin1String(jsonkey::kImageData)).toString().toLatin1());
        // Entries without a picture are passed over, and the loop stops at the first hit so that
        // later pictures are not decoded.
        if (!picture.isEmpty()) {
            content->firstVisibleMark = picture;
            break;
        }
    }
}

// Fills the secondary parameters and derives their state: 0 for none, 1 when they equal the
// primary ones, 2 when they differ.
void readSecondary(const QJsonObject& root, IMAGE_PARAMETERS* parameters)
{
    SECONDARY_MEASURE_PARAM& secondary = parameters->secondary;
    const QJsonValue value = root.value(QLatin1String(jsonkey::kSecondaryMeasureParam));
    // Only the state is reset here. The other secondary fields keep their old values, so callers
    // must look at the state before using them.
    if (!value.isObject()) {
        secondary.state = 0;
        return;
    }
    const QJsonObject json = value.toObject();
    secondary.emissivityPercent = integer(json, QLatin1String(jsonkey::kEmissivity));
    secondary.emissivityType = integer(json, QLatin1String(jsonkey::kEmissivityType));
    secondary.distanceDecimetres = integer(json, QLatin1String(jsonkey::kDistance));
    secondary.humidityPercent = integer(json, QLatin1String(jsonkey::kHumidity));
    secondary.reflectedTenths = integer(json, QLatin1String(jsonkey::kReflectedTemperature));
    const IMAGE_MEASURE_PARAM& primary = parameters->measure;
    // The emissivity type takes no part in the comparison. A secondary distance of 30 against a
    // primary 50 gives state 2; groups that differ only in emissivity type give state 1.
    const bool equal = secondary.emissivityPercent == primary.emissivityPercent &&
                       secondary.distanceDecimetres == primary.distanceDecimetres &&
                       secondary.humidityPercent == primary.humidityPercent &&
                       secondary.reflectedTenths == primary.reflectedTenths;
    secondary.state = equal ? 1 : 2;
}

} // namespace gridpicturejson

// Analysis objects are appended and the visible mark is set only when one is found, so content
// should be empty on entry or earlier entries remain.
void readGridDocument(const QJsonObject& root, IMAGE_PARAMETERS* parameters, GridDocumentContent* content)
{
    using namespace gridpicturejson;
    readMeasure(root, parameters);
    readIsothermAndMapping(root, parameters);
    const QJsonObject paletteJson = root.value(QLatin1String(jsonkey::kPaletteParam)).toObject();
    // A missing palette group reads as file index 0, which still goes through the device's
    // conversion.
    parameters->mark.paletteIndex = LoadPaletteData::fromFilePaletteIndex(
        parameters->base.deviceTypeName, integer(paletteJson, QLatin1String(jsonkey::kPaletteIndex)));
    readMarks(root.value(QLatin1String(jsonkey::kMarkParam)).toObject(), parameters, content);
    const QJsonArray analysers = root.value(QLatin1String(jsonkey::kAnalyserParam)).toArray();
    for (const QJsonValue& analyser : analysers)
        content->analysers.append(readAnalyser(analyser.toObject()));
    // Must follow readMeasure, which may replace the primary distance. The primary emissivity,
    // humidity and reflected temperature are the ones the caller filled in.
    readSecondary(root, parameters);
}

// Presence alone decides the result: a distance of 12.5 is present but not integral, so it stores
// 0 and returns true.
bool readGridDocumentDistance(const QJsonObject& root, qint32* distanceDecimetres)
{
    const QJsonObject measure = root.value(QLatin1String(jsonkey::kMeasureParam)).toObject();
    if (!measure.contains(QLatin1String(jsonkey::kDistance)))
        return false;
    *distanceDecimetres = gridpicturejson::integer(measure, QLatin1String(jsonkey::kDistance));
    return true;
}

QJsonObject writeGridDocument(const IMAGE_PARAMETERS& parameters, const GridDocumentSource& source)
{
    using namespace gridpicturejson;
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    const IMAGE_BASE_PARAM& base = parameters.base;
    // Emissivity, humidity and reflected temperature are not in this group, because the binary
    // block around the document has its own fields for them.
    QJsonObject measureJson{
        {QLatin1String(jsonkey::kEmissivityType), measure.emissivityType},
        {QLatin1String(jsonkey::kDistance), measure.distanceDecimetres},
        {QLatin1String(jsonkey::kFirstShutterTemperature), measure.firstShutterTemperature},
        {QLatin1String(jsonkey::kGears), measure.gears},
        {QLatin1String(jsonkey::kAtmosphericTransmittance), measure.atmosphericTransmittance},
        {QLatin1String(jsonkey::kOpticalTransmittance), measure.opticalTransmittance},
        {QLatin1String(jsonkey::kWindowTemperature), measure.windowTenths},
        {QLatin1String(jsonkey::kAmbientGain), measure.k3},
        {QLatin1String(jsonkey::kAmbientOffset), measure.b2},
        {QLatin1String(jsonkey::kFusionType), parameters.mark.fusionType},
    };
    const qint32 coefficients[] = {measure.distanceA0, measure.distanceA1, measure.distanceA2,
                                   measure.distanceA3, measure.distanceA4, measure.distanceA5};
    for (int index = 0; index < 6; ++index)
        measureJson.insert(distanceKey(index), coefficients[index]);
    // An unset end is left out so that readMeasure restores the marker; written as a number, the
    // marker would look like a real limit. The exact comparison works because the marker is
    // assigned unchanged.
    if (base.rangeMaximum != kUnsetRangeMaximum)
        measureJson.insert(QLatin1String(jsonkey::kTemperatureMaximum), toTenths(base.rangeMaximum));
    if (base.rangeMinimum != kUnsetRangeMinimum)
        measureJson.insert(QLatin1String(jsonkey::kTemperatureMinimum), toTenths(base.rangeMinimum));

    const IMAGE_ISO_PARAM& iso = parameters.iso;
    const QJsonObject isoJson{
        {QLatin1String(jsonkey::kIsothermType), iso.isoType},
        {QLatin1String(jsonkey::kIsothermHigh), toTenths(iso.upperTemperature)},
        {QLatin1String(jsonkey::kIsothermLow), toTenths(iso.lowerTemperature)},
        {QLatin1String(jsonkey::kIsothermColour), colourWord(iso.red, iso.green, iso.blue)},
        {QLatin1String(jsonkey::kIsothermOtherColour), colourWord(iso.secondRed, iso.secondGreen, iso.secondBlue)},
    };
    const IMAGE_MAPPING_PARAM& mapping = parameters.mapping;
    // These limits are rounded where the isotherm's are truncated: 19.96 becomes 20.0 and is
    // stored as 200, while toTenths would store 199.
    const QJsonObject mappingJson{
        {QLatin1String(jsonkey::kManualMapping), mapping.manual ? 1 : 0},
        {QLatin1String(jsonkey::kMappingMaximum), temperatureToTenths(mapping.upperTemperature)},
        {QLatin1String(jsonkey::kMappingMinimum), temperatureToTenths(mapping.lowerTemperature)},
    };
    const QJsonObject paletteJson{
        {QLatin1String(jsonkey::kPaletteIndex),
         LoadPaletteData::toFilePaletteIndex(base.deviceTypeName, parameters.mark.paletteIndex)},
    };
    QJsonObject markJson{
        {QLatin1String(jsonkey::kImportantLevel), parameters.mark.importantLevel},
        {QLatin1String(jsonkey::kFileNote), parameters.mark.textNotes},
        {QLatin1String(jsonkey::kAudioData), QString::fromLatin1(source.audio.toBase64())},
        {QLatin1String(jsonkey::kVisibleMarks), source.visibleMarks},
    };
    // An empty array must not be written: readMarks would prefer it to the plain note and the
    // notes would be lost.
    if (!source.timedNotes.isEmpty())
        markJson.insert(QLatin1String(jsonkey::kFileNotes), source.timedNotes);
    QJsonArray analysers;
    for (const Analyser_T& analyser : source.analysers)
        analysers.append(writeAnalyser(analyser));

    // The groups are copied in by value, so a key added to measureJson or markJson after this
    // point would not reach the document.
    QJsonObject root{
        {QLatin1String(jsonkey::kMeasureParam), measureJson}, {QLatin1String(jsonkey::kIsoParam), isoJson},
        {QLatin1String(jsonkey::kMappingParam), mappingJson}, {QLatin1String(jsonkey::kPaletteParam), paletteJson},
        {QLatin1String(jsonkey::kMarkParam), markJson},       {QLatin1String(jsonkey::kAnalyserParam), analysers},
    };
    const SECONDARY_MEASURE_PARAM& secondary = parameters.secondary;
    // The state itself is not stored. Any non-zero state writes the group, and readSecondary works
    // out 1 or 2 again by comparing.
    if (secondary.state != 0) {
        root.insert(QLatin1String(jsonkey::kSecondaryMeasureParam),
                    QJsonObject{
                        {QLatin1String(jsonkey::kEmissivity), secondary.emissivityPercent},
                        {QLatin1String(jsonkey::kEmissivityType), secondary.emissivityType},
                        {QLatin1String(jsonkey::kDistance), secondary.distanceDecimetres},
                        {QLatin1String(jsonkey::kHumidity), secondary.humidityPercent},
                        {QLatin1String(jsonkey::kReflectedTemperature), secondary.reflectedTenths},
                    });
    }
    return root;
}

// Every element adds text, even a damaged one: an element that is not an object gives a colon and
// two line breaks.
QString timedNotesText(const QJsonArray& timedNotes)
{
    QString text;
    for (const QJsonValue& element : timedNotes) {
        const QJsonObject note = element.toObject();
        text += note.value(QLatin1String(jsonkey::kFileTime)).toString() + QLatin1String(":\n") +
                note.value(QLatin1String(jsonkey::kFileNote)).toString() + QLatin1Char('\n');
    }
    return text;
}
