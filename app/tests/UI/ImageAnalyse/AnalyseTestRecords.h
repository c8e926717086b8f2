#pragma once

#include "Common/ImageRecords.h"

#include <QString>

// Records the analysis tools' tests and screenshots fill their widgets with.

// An analysis object of that name and analyser type (1 point, 2 rectangle, 3 ellipse, 4 line, ...).
inline Analyser_T analyserRecord(const QString& name, int analyserType)
{
    Analyser_T record;
    record.name = name;
    record.analyserType = analyserType;
    return record;
}

// An object's maximum, minimum and average temperature in degrees Celsius.
inline IMAGE_MEASURE_TEMP_PARAM measureTempRecord(float maxT, float minT, float avgT)
{
    IMAGE_MEASURE_TEMP_PARAM record;
    record.maxTemperature = maxT;
    record.minTemperature = minT;
    record.avgTemperature = avgT;
    return record;
}
