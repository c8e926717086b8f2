#pragma once

#include "Common/ImageRecords.h"

#include <QDateTime>
#include <QMap>
#include <QString>

class InfraredImage;
class ReportElementTable;

// What a picture table shows of its picture: the values of the parameter rows, the object columns
// and the comparison rows, written in the units and precision of the settings at the time (read
// anew for every cell). Plain (20) and notes (23) tables are never filled. GUI thread.
class ReportTableFiller {
public:
    // The facts of one picture the parameter rows show.
    struct PictureFacts {
        QString filePath;
        IMAGE_PARAMETERS parameters;
        IMAGE_MEASURE_TEMP_PARAM wholePicture;
        // When the report is made (fields 2 and 3).
        QDateTime now;
    };

    // The table's whole update: finds the key element's picture on the table's page, opens it for
    // the work (closing it again when it was not open), fills the table by type. Nothing happens
    // without a page, for a Table, without an IrImage key element or with an empty path.
    static void update(ReportElementTable& table);

    explicit ReportTableFiller(InfraredImage& picture);
    // Fills table by its type from the open picture.
    void fill(ReportElementTable& table);

    // The text of parameter field 1..16 ("-" for a missing distance, humidity or temperature);
    // empty for other codes.
    static QString parameterValue(int field, const PictureFacts& facts);
    // The text of object field 1001..1010; empty for 1008, 1009 and other codes.
    static QString objectValue(int field, const Analyser_T& object, const IMAGE_MEASURE_TEMP_PARAM& measured,
                               const IMAGE_BASE_PARAM& base);

    // The value formats, in the current settings.
    static QString temperatureText(float celsius);
    // With ">" or "<" and the widened range bound beyond the picture's range, except in the edition
    // that shows plain values.
    static QString rangedTemperatureText(float celsius, const IMAGE_BASE_PARAM& base);
    static QString distanceText(int decimetres);
    static QString emissivityText(int percent);
    static QString humidityText(int percent);
    static QString gpsText(const IMAGE_BASE_PARAM& base);

private:
    void fillImageArguments(ReportElementTable& table);
    void fillObjectData(ReportElementTable& table);
    void fillObjectCompare(ReportElementTable& table);
    // The object's measured temperatures, computed once per fill; NaN when it cannot be measured.
    IMAGE_MEASURE_TEMP_PARAM measured(qint64 id);

    InfraredImage& m_picture;
    QMap<qint64, IMAGE_MEASURE_TEMP_PARAM> m_measured;
};
