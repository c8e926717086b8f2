/*
 * Converts analysis objects into the plain records that two libraries take, and keeps those
 * records together with the point arrays they refer to. The record functions fill in everything
 * but the points; the list constructors copy an object's points into an array of its own and then
 * set count and pointer on the record. Those pointers lead into memory the list owns, so a list
 * has to outlive every use of its records.
 */
#include "Common/PictureFiles/AnalyserRecord.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

void copyUtf8Field(const QString& text, char* field, int capacity)
{
    // Clearing first also supplies the terminating zero. A negative capacity is raised to 0,
    // because the cast would turn it into a huge size.
    std::memset(field, 0, size_t(std::max(capacity, 0)));
    if (capacity <= 1)
        return;
    const QByteArray bytes = text.toUtf8();
    // One byte is kept for the zero. With capacity 5, three letters and a two-byte character make
    // 5 bytes and are cut at 4, inside that character; the loop steps back to 3 and the letters
    // remain.
    int length = std::min(int(bytes.size()), capacity - 1);
    // Back to the first byte of a character that would be cut.
    while (length > 0 && length < bytes.size() && (uchar(bytes.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(field, bytes.constData(), size_t(length));
}

FileAnalyserInfo analyserRecord(const Analyser_T& analyser)
{
    FileAnalyserInfo record{};
    copyUtf8Field(analyser.name, record.name, int(sizeof(record.name)));
    record.type = analyser.analyserType;
    record.showType = analyser.labelPosition;
    record.emissivity = analyser.emissivityPercent;
    record.emissivityType = analyser.emissivityType;
    record.distance = analyser.distanceDecimetres;
    record.humidity = recordHumidityPercent(analyser);
    record.reflectedTemperature = recordReflectedTenths(analyser);
    record.markType = analyser.markerType;
    // Maximum, average, minimum: the alarm limits below follow the same order.
    record.results[0] = analyser.maxTenths;
    record.results[1] = analyser.avgTenths;
    record.results[2] = analyser.minTenths;
    record.alarmType = analyser.alarmType;
    record.alarmLimits[0] = analyser.alarmUpperTenths;
    record.alarmLimits[1] = analyser.alarmAverageTenths;
    record.alarmLimits[2] = analyser.alarmLowerTenths;
    return record;
}

calorix::ImageAnalyserRecord imageAnalyserRecord(const Analyser_T& analyser)
{
    calorix::ImageAnalyserRecord record{};
    copyUtf8Field(analyser.name, record.name, int(sizeof(record.name)));
    record.type = analyser.analyserType;
    record.showType = analyser.labelPosition;
    record.emissivityHundredths = analyser.emissivityPercent;
    record.emissivityType = analyser.emissivityType;
    record.distanceTenths = analyser.distanceDecimetres;
    record.humidityPercent = recordHumidityPercent(analyser);
    record.reflectedTenths = recordReflectedTenths(analyser);
    record.markType = analyser.markerType;
    record.maximumTenths = analyser.maxTenths;
    record.averageTenths = analyser.avgTenths;
    record.minimumTenths = analyser.minTenths;
    record.alarmType = analyser.alarmType;
    record.alarmMaximumTenths = analyser.alarmUpperTenths;
    record.alarmAverageTenths = analyser.alarmAverageTenths;
    record.alarmMinimumTenths = analyser.alarmLowerTenths;
    return record;
}

namespace analyserrecord {

template <typename Point> std::vector<Point> recordPoints(const Analyser_T& analyser)
{
    std::vector<Point> points;
    points.reserve(size_t(analyser.points.size()));
    for (const QPoint& point : analyser.points)
        points.push_back(Point{point.x(), point.y()});
    return points;
}

} // namespace analyserrecord

FileAnalyserList::FileAnalyserList(const QVector<Analyser_T>& analysers)
{
    m_records.reserve(size_t(analysers.size()));
    m_points.reserve(size_t(analysers.size()));
    for (const Analyser_T& analyser : analysers) {
        // The points are stored before the record is made, so that its pointer leads to the array
        // the list keeps and not to a temporary.
        m_points.push_back(analyserrecord::recordPoints<FilePoint>(analyser));
        FileAnalyserInfo record = analyserRecord(analyser);
        record.pointCount = int(m_points.back().size());
        // data() of an empty vector need not be null, so an object without points gets null
        // explicitly.
        record.points = m_points.back().empty() ? nullptr : m_points.back().data();
        m_records.push_back(record);
    }
}

// Takes the same steps as FileAnalyserList with the other library's types, so a change to the
// pointer handling in one belongs in the other too.
ImageAnalyserList::ImageAnalyserList(const QVector<Analyser_T>& analysers)
{
    m_records.reserve(size_t(analysers.size()));
    m_points.reserve(size_t(analysers.size()));
    for (const Analyser_T& analyser : analysers) {
        m_points.push_back(analyserrecord::recordPoints<calorix::ImagePoint>(analyser));
        calorix::ImageAnalyserRecord record = imageAnalyserRecord(analyser);
        record.pointCount = int(m_points.back().size());
        record.points = m_points.back().empty() ? nullptr : m_points.back().data();
        m_records.push_back(record);
    }
}
