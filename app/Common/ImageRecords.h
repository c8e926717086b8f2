#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <limits>

// Value records that pictures, pages, video sources and reports exchange. Plain copyable values
// (texts and lists are copied with them); they travel through signals and QVariant.
//
// Units: float temperatures are degrees Celsius, integer temperatures tenths of a degree; integer
// distances are tenths of a metre; integer emissivities hundredths (95 means 0.95); humidity is
// relative humidity in percent; pixel coordinates are columns and rows of the raw infrared frame,
// origin top left.

// One sample of a temperature list (an object's pixels, a line profile): the pixel and its
// temperature in degrees Celsius.
struct AnalysePointTemp {
    QPoint point;
    float temperature = 0.0f;
};

// One key colour of a custom palette: the palette entry 0..255 it sits at and its colour.
struct sRGB {
    quint8 index = 0;
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
};
static_assert(sizeof(sRGB) == 4, "sRGB is four bytes");

// One analysis object (a measuring shape drawn on a picture). Emissivity, distance and humidity
// hold the object's own values; readers put the picture's values in place of stored values of 0
// or less.
struct Analyser_T {
    QString name;
    // 1 point, 2 rectangle, 3 ellipse, 4 line, 5 polygon, 6 temperature-difference line, 7 contour.
    qint32 analyserType = 0;
    // Where the label is drawn ("show type" in files): 0 centre, 1 top, 2 bottom, 3 left, 4 right.
    qint32 labelPosition = 0;
    qint32 emissivityPercent = 0;
    // 0 entered as a value; n > 0 material n of the emissivity table (1-based).
    qint32 emissivityType = 0;
    qint32 distanceDecimetres = 0;
    qint32 humidityPercent = 0;
    qint32 reflectedTenths = 0;
    // A humidity or reflected temperature of 0 follows the picture unless the user set that 0; the
    // other values are the object's own either way. Files hold no such flag (recordHumidityPercent).
    bool humiditySetByUser = false;
    bool reflectedSetByUser = false;
    // Which extreme-point markers the object shows; passed through unchanged.
    qint32 markerType = 0;
    // The last measured results; 0 until measured.
    qint32 maxTenths = 0;
    qint32 avgTenths = 0;
    qint32 minTenths = 0;
    // The same results as measured, degrees Celsius, NaN until measured: what the page shows,
    // converted to the display unit and rounded there once (tenths of a degree Celsius read a tenth
    // off in Fahrenheit). Files never hold them, and equality leaves them out.
    float maxMeasured = std::numeric_limits<float>::quiet_NaN();
    float avgMeasured = std::numeric_limits<float>::quiet_NaN();
    float minMeasured = std::numeric_limits<float>::quiet_NaN();
    // 0 none, 1 above the upper limit, 2 below the lower limit, 3 both.
    qint32 alarmType = 0;
    qint32 alarmUpperTenths = 0;
    // Filled only from files; the editors leave it 0.
    qint32 alarmAverageTenths = 0;
    qint32 alarmLowerTenths = 0;
    QList<QPoint> points;
};

// An object's last results to show, degrees Celsius: as measured when known, else its tenths.
float shownMaximum(const Analyser_T& analyser);
float shownMinimum(const Analyser_T& analyser);
float shownAverage(const Analyser_T& analyser);

// The humidity and reflected temperature an object's record in a file holds. A record's 0 means
// "the picture's value", so a 0 the user set is kept as the nearest value a record can hold
// (1 %, 0.1 °C).
qint32 recordHumidityPercent(const Analyser_T& analyser);
qint32 recordReflectedTenths(const Analyser_T& analyser);

// A picture's measurement parameters. Fields from the atmospheric transmittance on are carried
// between files and into the grid kind's correction; the model never computes them.
struct IMAGE_MEASURE_PARAM {
    qint32 distanceDecimetres = 0;
    qint32 emissivityPercent = 0;
    qint32 emissivityType = 0;
    qint32 ambientTenths = 0;
    qint32 humidityPercent = 0;
    qint32 reflectedTenths = 0;
    // As stored in the file; -1 means not set.
    qint32 atmosphericTransmittance = -1;
    // Hundredths; -1 means not set.
    qint32 opticalTransmittance = -1;
    // As stored in the file.
    qint32 firstShutterTemperature = 0;
    qint32 windowTenths = 0;
    // Range gear number of the camera.
    qint32 gears = 0;
    // Calibration coefficients.
    qint32 b2 = 0;
    qint32 k3 = 0;
    // Distance correction coefficients a0 to a5.
    qint32 distanceA0 = 0;
    qint32 distanceA1 = 0;
    qint32 distanceA2 = 0;
    qint32 distanceA3 = 0;
    qint32 distanceA4 = 0;
    qint32 distanceA5 = 0;
};

// The ends of a temperature range that nobody set (the largest float, the smallest positive normal
// float): what a picture's range holds until its reader stores the file's (a file that gives none
// keeps them, and nothing is shown beyond them); automatic mappings start from them.
constexpr float kUnsetRangeMaximum = 3.4028235e38f;
constexpr float kUnsetRangeMinimum = 1.1754944e-38f;

// A picture's capture time as its six numbers; a time that could not be read has year, month and
// day 0 and hour, minute and second -1, what an invalid date and time report.
struct CaptureTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = -1;
    int minute = -1;
    int second = -1;
};

// The capture time of a date text and a time text in the given QDate and QTime formats, parsed
// apart: together, in local time, a time in a daylight-saving gap would come back moved. Either
// text that does not parse gives the unread time.
CaptureTime parseCaptureTime(const QString& date, const QString& dateFormat, const QString& time,
                             const QString& timeFormat);

// Capture and device information.
struct IMAGE_BASE_PARAM {
    // The camera's measuring range in degrees; unset (kUnsetRange*) unless the file gives one.
    float rangeMinimum = kUnsetRangeMinimum;
    float rangeMaximum = kUnsetRangeMaximum;
    qint32 lensAngle = 0;
    qint32 year = 0;
    qint32 month = 0;
    qint32 day = 0;
    qint32 hour = 0;
    qint32 minute = 0;
    qint32 second = 0;
    // Size of the raw frame in pixels.
    qint32 width = 0;
    qint32 height = 0;
    // The visible-light picture: size, decoded byte count, and 1 when there is one.
    qint32 visibleWidth = 0;
    qint32 visibleHeight = 0;
    qint32 visibleByteCount = 0;
    qint32 visiblePresent = 0;
    // The camera model; selects the palette family and, for some kinds, the measurement family.
    QString deviceTypeName;
    QString serialNumber;
    QString manufacturer;
    bool gpsPresent = false;
    // Degrees, negative south and west; the altitude as stored.
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    // The voice note: its length in bytes, and 1 when there is one.
    qint32 audioByteCount = 0;
    qint32 audioPresent = 0;

    void setCaptureTime(const CaptureTime& time);
};

// User marks of a picture.
struct IMAGE_MARK_PARAM {
    // 0 normal, 5 marked important.
    qint32 importantLevel = 0;
    // The palette within the picture's palette family.
    qint32 paletteIndex = 2;
    QString textNotes;
    // The number of analysis objects read from the file.
    qint32 analyserCount = 0;
    // The kind of picture the file shows; 2 and 9 show a fused or visible picture instead of
    // palette colours.
    qint32 fusionType = 0;
};

// The isotherm. In the radiometric JPEG and grid files a colour travels as one word 0xFFRRGGBB:
// see isothermColourFromWord.
struct IMAGE_ISO_PARAM {
    // 0 none, 1 above the upper temperature, 2 below the lower, 3 between the two, 4 both ends.
    qint32 isoType = 0;
    float upperTemperature = 0.0f;
    float lowerTemperature = 0.0f;
    quint8 red = 0;
    quint8 green = 0;
    quint8 blue = 0;
    // The colour of the lower band of type 4.
    quint8 secondRed = 0;
    quint8 secondGreen = 0;
    quint8 secondBlue = 0;
};

// How temperatures map to 8 bits. With manual false the model writes the extremes it used back,
// so the record always shows the range in use.
struct IMAGE_MAPPING_PARAM {
    bool manual = false;
    float upperTemperature = 0.0f;
    float lowerTemperature = 0.0f;
};

// Measurement parameters that apply to new objects instead of the picture's own.
struct SECONDARY_MEASURE_PARAM {
    // 0 none, 1 equal to the primary parameters, 2 different.
    qint32 state = 0;
    qint32 emissivityPercent = 0;
    qint32 emissivityType = 0;
    qint32 distanceDecimetres = 0;
    qint32 humidityPercent = 0;
    qint32 reflectedTenths = 0;
};

// Everything the model knows about one picture apart from its pixels and analysis objects.
struct IMAGE_PARAMETERS {
    IMAGE_MEASURE_PARAM measure;
    IMAGE_BASE_PARAM base;
    IMAGE_MARK_PARAM mark;
    IMAGE_ISO_PARAM iso;
    IMAGE_MAPPING_PARAM mapping;
    SECONDARY_MEASURE_PARAM secondary;
};

// The result of measuring the whole picture or one object.
struct IMAGE_MEASURE_TEMP_PARAM {
    QPoint maxPosition;
    QPoint minPosition;
    float maxTemperature = 0.0f;
    float minTemperature = 0.0f;
    float avgTemperature = 0.0f;
    float centerTemperature = 0.0f;
};

// The fault-diagnosis result kept with a picture; never written to a file.
struct IMAGE_FAULT_ANALYSIS_PARAM {
    // 0 automatic analysis, 1 analysis of a chosen object.
    qint32 mode = 0;
    qint32 deviceTypeIndex = 0;
    qint32 partIndex = 0;
    float t0 = 0.0f;
    float t1 = 0.0f;
    float t2 = 0.0f;
    QString faultText;
    QString levelText;
    QString adviceText;
};

// One custom palette. Mode 0 draws it from key colours; any other mode (the editors write 1) is
// base palette palette_index of the 26-palette group adjusted by the three percentages. Every
// field is kept whatever the mode.
struct PaletteInfo {
    qint32 palette_mode = 0;
    QList<sRGB> info_list;
    qint32 palette_index = 0;
    qint32 h_value = 0;
    qint32 s_value = 0;
    qint32 v_value = 0;

    // Reads "palette_mode", "info_list", "palette_index", "h_value", "s_value", "v_value": a
    // missing or non-integer value reads 0, a missing or non-array "info_list" no keys. Each
    // element of "info_list" is one key ("index", "r", "g", "b", each its low 8 bits, so 256 is 0
    // and -1 is 255); an element that is not an object is a black key at 0.
    static PaletteInfo fromJson(const QJsonObject& object);
    // All six keys, every value an integer.
    QJsonObject toJson() const;
};

// The colour of a 0xFFRRGGBB word: bits 16..23 red, 8..15 green, 0..7 blue; the top byte is
// ignored. The word written for a colour has the top byte all set.
void isothermColourFromWord(quint32 word, quint8* red, quint8* green, quint8* blue);
quint32 isothermColourToWord(quint8 red, quint8 green, quint8 blue);

// Field-by-field equality (floats compared with ==, so a NaN field never compares equal).
bool operator==(const sRGB& left, const sRGB& right);
bool operator==(const AnalysePointTemp& left, const AnalysePointTemp& right);
bool operator==(const Analyser_T& left, const Analyser_T& right);
bool operator==(const IMAGE_MEASURE_PARAM& left, const IMAGE_MEASURE_PARAM& right);
bool operator==(const IMAGE_BASE_PARAM& left, const IMAGE_BASE_PARAM& right);
bool operator==(const IMAGE_MARK_PARAM& left, const IMAGE_MARK_PARAM& right);
bool operator==(const IMAGE_ISO_PARAM& left, const IMAGE_ISO_PARAM& right);
bool operator==(const IMAGE_MAPPING_PARAM& left, const IMAGE_MAPPING_PARAM& right);
bool operator==(const SECONDARY_MEASURE_PARAM& left, const SECONDARY_MEASURE_PARAM& right);
bool operator==(const IMAGE_PARAMETERS& left, const IMAGE_PARAMETERS& right);
bool operator==(const IMAGE_MEASURE_TEMP_PARAM& left, const IMAGE_MEASURE_TEMP_PARAM& right);
bool operator==(const IMAGE_FAULT_ANALYSIS_PARAM& left, const IMAGE_FAULT_ANALYSIS_PARAM& right);
bool operator==(const PaletteInfo& left, const PaletteInfo& right);
bool operator!=(const sRGB& left, const sRGB& right);
bool operator!=(const AnalysePointTemp& left, const AnalysePointTemp& right);
bool operator!=(const Analyser_T& left, const Analyser_T& right);
bool operator!=(const IMAGE_MEASURE_PARAM& left, const IMAGE_MEASURE_PARAM& right);
bool operator!=(const IMAGE_BASE_PARAM& left, const IMAGE_BASE_PARAM& right);
bool operator!=(const IMAGE_MARK_PARAM& left, const IMAGE_MARK_PARAM& right);
bool operator!=(const IMAGE_ISO_PARAM& left, const IMAGE_ISO_PARAM& right);
bool operator!=(const IMAGE_MAPPING_PARAM& left, const IMAGE_MAPPING_PARAM& right);
bool operator!=(const SECONDARY_MEASURE_PARAM& left, const SECONDARY_MEASURE_PARAM& right);
bool operator!=(const IMAGE_PARAMETERS& left, const IMAGE_PARAMETERS& right);
bool operator!=(const IMAGE_MEASURE_TEMP_PARAM& left, const IMAGE_MEASURE_TEMP_PARAM& right);
bool operator!=(const IMAGE_FAULT_ANALYSIS_PARAM& left, const IMAGE_FAULT_ANALYSIS_PARAM& right);
bool operator!=(const PaletteInfo& left, const PaletteInfo& right);

// Registers the records that travel through queued signals under their type names: "Analyser_T",
// "IMAGE_PARAMETERS", "IMAGE_MEASURE_PARAM", "IMAGE_MEASURE_TEMP_PARAM", "IMAGE_ISO_PARAM",
// "IMAGE_MAPPING_PARAM", "AnalysePointTemp", "PaletteInfo" and "QList<sRGB>". Start-up calls it
// once, before any window exists; calling it again is harmless.
void registerImageRecordMetaTypes();

Q_DECLARE_METATYPE(sRGB)
Q_DECLARE_METATYPE(AnalysePointTemp)
Q_DECLARE_METATYPE(Analyser_T)
Q_DECLARE_METATYPE(IMAGE_MEASURE_PARAM)
Q_DECLARE_METATYPE(IMAGE_PARAMETERS)
Q_DECLARE_METATYPE(IMAGE_MEASURE_TEMP_PARAM)
Q_DECLARE_METATYPE(IMAGE_ISO_PARAM)
Q_DECLARE_METATYPE(IMAGE_MAPPING_PARAM)
Q_DECLARE_METATYPE(PaletteInfo)
