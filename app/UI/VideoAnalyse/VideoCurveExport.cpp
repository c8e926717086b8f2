#include "UI/VideoAnalyse/VideoCurveExport.h"

#include "UI/Common/AnalyseExportFiles.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace videocurveexport {

namespace {

// The order of measurement times: the local calendar day and time of day, read without any time
// zone conversion (which would cost more than the rest of the table).
qint64 timeKey(const QDateTime& time)
{
    return time.date().toJulianDay() * 86400000LL + time.time().msecsSinceStartOfDay();
}

// "yyyy-MM-dd hh:mm:ss".
QByteArray timeText(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year(), date.month(), date.day(),
                  clock.hour(), clock.minute(), clock.second());
    return QByteArray(text);
}

const char* columnTag(int curveType)
{
    switch (curveType) {
    case 1:
        return "[Min(";
    case 2:
        return "[Avg(";
    default:
        return "[Max(";
    }
}

// A column's samples in time order; equal times keep the order they came in.
struct OrderedColumn {
    std::vector<qint64> keys;
    std::vector<int> order;
};

OrderedColumn orderColumn(const QList<CurveSample>& samples)
{
    OrderedColumn column;
    column.keys.reserve(size_t(samples.size()));
    for (const CurveSample& sample : samples)
        column.keys.push_back(timeKey(sample.time));
    column.order.resize(column.keys.size());
    for (size_t i = 0; i < column.order.size(); ++i)
        column.order[i] = int(i);
    if (!std::is_sorted(column.keys.begin(), column.keys.end()))
        std::stable_sort(column.order.begin(), column.order.end(),
                         [&column](int a, int b) { return column.keys[size_t(a)] < column.keys[size_t(b)]; });
    return column;
}

} // namespace

QByteArray header(const QList<CurveColumn>& columns, const QString& unitText)
{
    if (columns.isEmpty())
        return QByteArray();
    QByteArray line("Number,Time");
    for (const CurveColumn& column : columns) {
        line += ',';
        line += analyseexport::textCell(column.name + QLatin1String(columnTag(column.curveType)) + unitText +
                                        QLatin1String(")]"));
    }
    line += '\n';
    return line;
}

QByteArray rows(const QList<CurveColumn>& columns, int tempUnit, int precision)
{
    const size_t columnCount = size_t(columns.size());
    std::vector<OrderedColumn> ordered;
    ordered.reserve(columnCount);
    for (const CurveColumn& column : columns)
        ordered.push_back(orderColumn(column.samples));

    // Merge the columns on time: a row takes, from every column whose next sample has the row's
    // time, that sample; the others get an empty cell. Each row keeps the sample that gives its
    // time and one sample index per column (-1 for none).
    std::vector<const CurveSample*> rowTimes;
    std::vector<int> rowSamples;
    std::vector<size_t> next(columnCount, 0);
    for (;;) {
        qint64 earliest = 0;
        bool hasAny = false;
        for (size_t c = 0; c < columnCount; ++c) {
            if (next[c] < ordered[c].order.size()) {
                const qint64 key = ordered[c].keys[size_t(ordered[c].order[next[c]])];
                if (!hasAny || key < earliest)
                    earliest = key;
                hasAny = true;
            }
        }
        if (!hasAny)
            break;
        const CurveSample* timeSample = nullptr;
        for (size_t c = 0; c < columnCount; ++c) {
            int index = -1;
            if (next[c] < ordered[c].order.size()) {
                const int candidate = ordered[c].order[next[c]];
                if (ordered[c].keys[size_t(candidate)] == earliest) {
                    index = candidate;
                    ++next[c];
                    if (!timeSample)
                        timeSample = &columns.at(int(c)).samples.at(candidate);
                }
            }
            rowSamples.push_back(index);
        }
        rowTimes.push_back(timeSample);
    }

    const size_t rowCount = rowTimes.size();
    const size_t first = rowCount > size_t(kMaximumRows) ? rowCount - size_t(kMaximumRows) : 0;
    QByteArray text;
    text.reserve(int((rowCount - first) * (32 + 8 * columnCount)));
    int number = 0;
    for (size_t row = first; row < rowCount; ++row) {
        text += QByteArray::number(++number);
        text += ',';
        text += timeText(rowTimes[row]->time);
        for (size_t c = 0; c < columnCount; ++c) {
            text += ',';
            const int index = rowSamples[row * columnCount + c];
            if (index >= 0)
                text += analyseexport::temperatureCell(tempUnit, precision, columns.at(int(c)).samples.at(index).value);
        }
        text += '\n';
    }
    text += '\n';
    return text;
}

} // namespace videocurveexport
