/*
 * Turns custom palettes into JSON and back, builds capture times from text, packs isotherm colours
 * into words, picks the result values to show or store for an analysis object, and compares the
 * records. The comparisons nest: a whole picture's parameters are equal when each of their six
 * parts is, and a palette relies on the comparison of its key colours. Inequality is generated
 * from equality, so the two cannot disagree. Equality lists its fields by hand, so a field added
 * to a record is ignored until it is added to the matching operator as well. The functions keep no
 * state apart from the flag that lets the meta-type registration run once.
 */
#include "Common/ImageRecords.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QTime>

#include <cmath>
#include <mutex>

namespace imagerecords {

// JSON integers with default 0; non-integers (fractions, texts, objects) read as 0 too.
qint32 readInteger(const QJsonObject& object, const char* key)
{
    // A missing key gives an undefined value, which takes the same default, so callers cannot tell
    // an absent number from a stored 0. A whole number written as 3.0 still reads as 3, while 3.5
    // reads as 0.
    return object.value(QLatin1String(key)).toInt(0);
}

// Wraps instead of clamping: 300 becomes 44 (300 & 0xFF), not 255.
quint8 readByte(const QJsonObject& object, const char* key)
{
    return quint8(readInteger(object, key) & 0xFF);
}

} // namespace imagerecords

// Never reports failure: an empty object gives a palette equal to a default-constructed one.
PaletteInfo PaletteInfo::fromJson(const QJsonObject& object)
{
    using imagerecords::readByte;
    using imagerecords::readInteger;
    PaletteInfo info;
    info.palette_mode = readInteger(object, "palette_mode");
    info.palette_index = readInteger(object, "palette_index");
    info.h_value = readInteger(object, "h_value");
    info.s_value = readInteger(object, "s_value");
    info.v_value = readInteger(object, "v_value");
    const QJsonArray keys = object.value(QLatin1String("info_list")).toArray();
    // Keys are appended in array order, neither sorted nor merged, so two keys at the same index
    // both stay in the list.
    for (const QJsonValue& element : keys) {
        const QJsonObject key = element.toObject();
        // The braces fill sRGB by member position, so reordering the struct's members would swap
        // colours here without a compile error.
        info.info_list.append(sRGB{readByte(key, "index"), readByte(key, "r"), readByte(key, "g"), readByte(key, "b")});
    }
    return info;
}

// Writes the names fromJson reads, so a palette read back equals the one written; renaming a key
// on one side only would silently load it as 0 or as an empty list.
QJsonObject PaletteInfo::toJson() const
{
    // An empty list is still written, as an empty array.
    QJsonArray keys;
    for (const sRGB& key : info_list) {
        keys.append(QJsonObject{{QStringLiteral("index"), int(key.index)},
                                {QStringLiteral("r"), int(key.r)},
                                {QStringLiteral("g"), int(key.g)},
                                {QStringLiteral("b"), int(key.b)}});
    }
    return QJsonObject{{QStringLiteral("palette_mode"), palette_mode},
                       {QStringLiteral("info_list"), keys},
                       {QStringLiteral("palette_index"), palette_index},
                       {QStringLiteral("h_value"), h_value},
                       {QStringLiteral("s_value"), s_value},
                       {QStringLiteral("v_value"), v_value}};
}

// QDate and QTime reject impossible values as well as malformed text, so 30 February or 25:00 also
// leads to the unread time.
CaptureTime parseCaptureTime(const QString& date, const QString& dateFormat, const QString& time,
                             const QString& timeFormat)
{
    const QDate parsedDate = QDate::fromString(date, dateFormat);
    const QTime parsedTime = QTime::fromString(time, timeFormat);
    CaptureTime result;
    // All or nothing: a valid date with an unreadable time is dropped too, so callers never get a
    // half-filled result. The returned defaults are 0 for the date and -1 for the time.
    if (!parsedDate.isValid() || !parsedTime.isValid())
        return result;
    result.year = parsedDate.year();
    result.month = parsedDate.month();
    result.day = parsedDate.day();
    result.hour = parsedTime.hour();
    result.minute = parsedTime.minute();
    result.second = parsedTime.second();
    return result;
}

// Overwrites all six fields, even with the unread time. The hour then becomes -1, whereas a record
// that never had a time set holds 0, so the two compare unequal.
void IMAGE_BASE_PARAM::setCaptureTime(const CaptureTime& time)
{
    year = time.year;
    month = time.month;
    day = time.day;
    hour = time.hour;
    minute = time.minute;
    second = time.second;
}

// All three pointers are written unconditionally and must not be null. For example, 0xFF1E90FF
// gives red 30, green 144 and blue 255.
void isothermColourFromWord(quint32 word, quint8* red, quint8* green, quint8* blue)
{
    *red = quint8((word >> 16) & 0xFF);
    *green = quint8((word >> 8) & 0xFF);
    *blue = quint8(word & 0xFF);
}

// Red 255, green 128, blue 0 gives 0xFFFF8000. Decoding that returns the same colour, but a word
// read with another top byte is not reproduced: 0x00FF8000 comes back as 0xFFFF8000.
quint32 isothermColourToWord(quint8 red, quint8 green, quint8 blue)
{
    return 0xFF000000u | (quint32(red) << 16) | (quint32(green) << 8) | quint32(blue);
}

// The position counts as well as the colour: the same red at entries 10 and 20 is two different
// keys.
bool operator==(const sRGB& left, const sRGB& right)
{
    return left.index == right.index && left.r == right.r && left.g == right.g && left.b == right.b;
}

bool operator==(const AnalysePointTemp& left, const AnalysePointTemp& right)
{
    return left.point == right.point && left.temperature == right.temperature;
}

namespace imagerecords {

// NaN is the mark for "not measured" and needs isnan, since NaN compares unequal even to itself.
// With NaN and 235 tenths the result is 23.5; with 23.46 measured it is 23.46, whatever the tenths
// say. Dividing by a float keeps the tenth that integer division would drop.
float shown(float measured, qint32 tenths)
{
    return std::isnan(measured) ? float(tenths) / 10.0f : measured;
}

} // namespace imagerecords

// Each of the three results falls back on its own, so a record with only some floats filled mixes
// measured values and tenths.
float shownMaximum(const Analyser_T& analyser)
{
    return imagerecords::shown(analyser.maxMeasured, analyser.maxTenths);
}

float shownMinimum(const Analyser_T& analyser)
{
    return imagerecords::shown(analyser.minMeasured, analyser.minTenths);
}

float shownAverage(const Analyser_T& analyser)
{
    return imagerecords::shown(analyser.avgMeasured, analyser.avgTenths);
}

// A user's 0 becomes 1, a 0 without the flag stays 0 and 45 stays 45. The object itself is
// unchanged.
qint32 recordHumidityPercent(const Analyser_T& analyser)
{
    return analyser.humidityPercent == 0 && analyser.humiditySetByUser ? 1 : analyser.humidityPercent;
}

// Only an exact 0 is replaced; a negative temperature such as -50 (-5.0 °C) passes through as it
// is.
qint32 recordReflectedTenths(const Analyser_T& analyser)
{
    return analyser.reflectedTenths == 0 && analyser.reflectedSetByUser ? 1 : analyser.reflectedTenths;
}

// The measured floats are left out: they follow the tenths and are NaN in records read from files.
bool operator==(const Analyser_T& left, const Analyser_T& right)
{
    // A new measurement that moves the floats but not the tenths leaves the object equal. The
    // set-by-user flags do count, because they give a humidity of 0 a different meaning. Points
    // are compared in order, so the same polygon started at another corner is different.
    return left.name == right.name && left.analyserType == right.analyserType &&
           left.labelPosition == right.labelPosition && left.emissivityPercent == right.emissivityPercent &&
           left.emissivityType == right.emissivityType && left.distanceDecimetres == right.distanceDecimetres &&
           left.humidityPercent == right.humidityPercent && left.reflectedTenths == right.reflectedTenths &&
           left.humiditySetByUser == right.humiditySetByUser && left.reflectedSetByUser == right.reflectedSetByUser &&
           left.markerType == right.markerType && left.maxTenths == right.maxTenths &&
           left.avgTenths == right.avgTenths && left.minTenths == right.minTenths &&
           left.alarmType == right.alarmType && left.alarmUpperTenths == right.alarmUpperTenths &&
           left.alarmAverageTenths == right.alarmAverageTenths && left.alarmLowerTenths == right.alarmLowerTenths &&
           left.points == right.points;
}

bool operator==(const IMAGE_MEASURE_PARAM& left, const IMAGE_MEASURE_PARAM& right)
{
    return left.distanceDecimetres == right.distanceDecimetres && left.emissivityPercent == right.emissivityPercent &&
           left.emissivityType == right.emissivityType && left.ambientTenths == right.ambientTenths &&
           left.humidityPercent == right.humidityPercent && left.reflectedTenths == right.reflectedTenths &&
           left.atmosphericTransmittance == right.atmosphericTransmittance &&
           left.opticalTransmittance == right.opticalTransmittance &&
           left.firstShutterTemperature == right.firstShutterTemperature && left.windowTenths == right.windowTenths &&
           left.gears == right.gears && left.b2 == right.b2 && left.k3 == right.k3 &&
           left.distanceA0 == right.distanceA0 && left.distanceA1 == right.distanceA1 &&
           left.distanceA2 == right.distanceA2 && left.distanceA3 == right.distanceA3 &&
           left.distanceA4 == right.distanceA4 && left.distanceA5 == right.distanceA5;
}

// Coordinates and byte counts are compared even when the matching presence field says there is
// nothing. Ranges left unset on both sides are equal, since both hold the same constants.
bool operator==(const IMAGE_BASE_PARAM& left, const IMAGE_BASE_PARAM& right)
{
    return left.rangeMinimum == right.rangeMinimum && left.rangeMaximum == right.rangeMaximum &&
           left.lensAngle == right.lensAngle && left.year == right.year && left.month == right.month &&
           left.day == right.day && left.hour == right.hour && left.minute == right.minute &&
           left.second == right.second && left.width == right.width && left.height == right.height &&
           left.visibleWidth == right.visibleWidth && left.visibleHeight == right.visibleHeight &&
           left.visibleByteCount == right.visibleByteCount && left.visiblePresent == right.visiblePresent &&
           left.deviceTypeName == right.deviceTypeName && left.serialNumber == right.serialNumber &&
           left.manufacturer == right.manufacturer && left.gpsPresent == right.gpsPresent &&
           left.latitude == right.latitude && left.longitude == right.longitude && left.altitude == right.altitude &&
           left.audioByteCount == right.audioByteCount && left.audioPresent == right.audioPresent;
}

bool operator==(const IMAGE_MARK_PARAM& left, const IMAGE_MARK_PARAM& right)
{
    return left.importantLevel == right.importantLevel && left.paletteIndex == right.paletteIndex &&
           left.textNotes == right.textNotes && left.analyserCount == right.analyserCount &&
           left.fusionType == right.fusionType;
}

// The second colour counts for every isotherm type, although it is meant for type 4.
bool operator==(const IMAGE_ISO_PARAM& left, const IMAGE_ISO_PARAM& right)
{
    return left.isoType == right.isoType && left.upperTemperature == right.upperTemperature &&
           left.lowerTemperature == right.lowerTemperature && left.red == right.red && left.green == right.green &&
           left.blue == right.blue && left.secondRed == right.secondRed && left.secondGreen == right.secondGreen &&
           left.secondBlue == right.secondBlue;
}

// The limits count in automatic mode too, so two automatic mappings with different ranges in use
// are unequal.
bool operator==(const IMAGE_MAPPING_PARAM& left, const IMAGE_MAPPING_PARAM& right)
{
    return left.manual == right.manual && left.upperTemperature == right.upperTemperature &&
           left.lowerTemperature == right.lowerTemperature;
}

bool operator==(const SECONDARY_MEASURE_PARAM& left, const SECONDARY_MEASURE_PARAM& right)
{
    return left.state == right.state && left.emissivityPercent == right.emissivityPercent &&
           left.emissivityType == right.emissivityType && left.distanceDecimetres == right.distanceDecimetres &&
           left.humidityPercent == right.humidityPercent && left.reflectedTenths == right.reflectedTenths;
}

// A NaN in any nested float makes the whole set unequal, even to its own copy.
bool operator==(const IMAGE_PARAMETERS& left, const IMAGE_PARAMETERS& right)
{
    return left.measure == right.measure && left.base == right.base && left.mark == right.mark &&
           left.iso == right.iso && left.mapping == right.mapping && left.secondary == right.secondary;
}

// Equal temperatures found at different pixels are different results.
bool operator==(const IMAGE_MEASURE_TEMP_PARAM& left, const IMAGE_MEASURE_TEMP_PARAM& right)
{
    return left.maxPosition == right.maxPosition && left.minPosition == right.minPosition &&
           left.maxTemperature == right.maxTemperature && left.minTemperature == right.minTemperature &&
           left.avgTemperature == right.avgTemperature && left.centerTemperature == right.centerTemperature;
}

bool operator==(const IMAGE_FAULT_ANALYSIS_PARAM& left, const IMAGE_FAULT_ANALYSIS_PARAM& right)
{
    return left.mode == right.mode && left.deviceTypeIndex == right.deviceTypeIndex &&
           left.partIndex == right.partIndex && left.t0 == right.t0 && left.t1 == right.t1 && left.t2 == right.t2 &&
           left.faultText == right.faultText && left.levelText == right.levelText &&
           left.adviceText == right.adviceText;
}

// Key order matters, and fields the current mode does not use are compared too.
bool operator==(const PaletteInfo& left, const PaletteInfo& right)
{
    return left.palette_mode == right.palette_mode && left.info_list == right.info_list &&
           left.palette_index == right.palette_index && left.h_value == right.h_value &&
           left.s_value == right.s_value && left.v_value == right.v_value;
}

// Negating equality makes a record that holds a compared NaN differ from itself, consistently with
// operator==.
#define CALORIX_RECORD_INEQUALITY(Record)                                                                              \
    bool operator!=(const Record& left, const Record& right)                                                           \
    {                                                                                                                  \
        return !(left == right);                                                                                       \
    }
// A record whose operator!= is declared in the header needs its line here, or its uses fail to
// link.
CALORIX_RECORD_INEQUALITY(sRGB)
CALORIX_RECORD_INEQUALITY(AnalysePointTemp)
CALORIX_RECORD_INEQUALITY(Analyser_T)
CALORIX_RECORD_INEQUALITY(IMAGE_MEASURE_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_BASE_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_MARK_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_ISO_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_MAPPING_PARAM)
CALORIX_RECORD_INEQUALITY(SECONDARY_MEASURE_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_PARAMETERS)
CALORIX_RECORD_INEQUALITY(IMAGE_MEASURE_TEMP_PARAM)
CALORIX_RECORD_INEQUALITY(IMAGE_FAULT_ANALYSIS_PARAM)
CALORIX_RECORD_INEQUALITY(PaletteInfo)
#undef CALORIX_RECORD_INEQUALITY

void registerImageRecordMetaTypes()
{
    // Shared by all callers: a second thread arriving during the first registration waits until it
    // is complete, and later calls do nothing.
    static std::once_flag once;
    std::call_once(once, [] {
        // Queued connections look argument types up by name, so each text must match the type as
        // signal signatures spell it.
        qRegisterMetaType<Analyser_T>("Analyser_T");
        qRegisterMetaType<IMAGE_PARAMETERS>("IMAGE_PARAMETERS");
        qRegisterMetaType<IMAGE_MEASURE_PARAM>("IMAGE_MEASURE_PARAM");
        qRegisterMetaType<IMAGE_MEASURE_TEMP_PARAM>("IMAGE_MEASURE_TEMP_PARAM");
        qRegisterMetaType<IMAGE_ISO_PARAM>("IMAGE_ISO_PARAM");
        qRegisterMetaType<IMAGE_MAPPING_PARAM>("IMAGE_MAPPING_PARAM");
        qRegisterMetaType<AnalysePointTemp>("AnalysePointTemp");
        qRegisterMetaType<PaletteInfo>("PaletteInfo");
        // The list needs its own name, because registering an element type does not register lists
        // of it under theirs.
        qRegisterMetaType<QList<sRGB>>("QList<sRGB>");
    });
}
