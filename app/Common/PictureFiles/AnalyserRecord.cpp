#include "Common/PictureFiles/AnalyserRecord.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

void copyUtf8Field(const QString& text, char* field, int capacity)
{
    std::memset(field, 0, size_t(std::max(capacity, 0)));
    if (capacity <= 1)
        return;
    const QByteArray bytes = text.toUtf8();
    int length = std::min(int(bytes.size()), capacity - 1);
    // Back to the first byte of a character that would be cut.
    while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, bytes.constData(), size_t(length));
}

FileAnalyserInfo analyserRecord(const Analyser_T& analyser, RecordResults results)
{
    FileAnalyserInfo record{};
    copyUtf8Field(analyser.name, record.name, int(sizeof(record.name)));
    record.type = analyser.analyserType;
    record.showType = analyser.labelPosition;
    record.emissivity = analyser.emissivityPercent;
    record.emissivityType = analyser.emissivityType;
    record.distance = analyser.distanceDecimetres;
    record.humidity = analyser.humidityPercent;
    record.reflectedTemperature = analyser.reflectedTenths;
    record.markType = analyser.markerType;
    if (results == RecordResults::Measured) {
        record.results[0] = analyser.maxTenths;
        record.results[1] = analyser.avgTenths;
        record.results[2] = analyser.minTenths;
    }
    record.alarmType = analyser.alarmType;
    record.alarmLimits[0] = analyser.alarmUpperTenths;
    record.alarmLimits[1] = analyser.alarmAverageTenths;
    record.alarmLimits[2] = analyser.alarmLowerTenths;
    return record;
}
