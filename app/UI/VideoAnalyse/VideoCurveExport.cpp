#include "UI/VideoAnalyse/VideoCurveExport.h"

#include "UI/ImageAnalyse/AnalyseExportFiles.h"

#include <QHash>
#include <QPair>

#include <algorithm>
#include <vector>

namespace videocurveexport {

namespace {

// A measurement time and which of the samples stamped with it this is.
using RowKey = QPair<qint64, int>;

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
    std::vector<QHash<RowKey, float>> values(size_t(columns.size()));
    QHash<RowKey, QDateTime> times;
    for (int c = 0; c < columns.size(); ++c) {
        QHash<qint64, int> seen;
        for (const CurveSample& sample : columns.at(c).samples) {
            const qint64 milliseconds = sample.time.toMSecsSinceEpoch();
            const RowKey key(milliseconds, seen[milliseconds]++);
            values[size_t(c)].insert(key, sample.value);
            if (!times.contains(key))
                times.insert(key, sample.time);
        }
    }
    std::vector<RowKey> keys;
    keys.reserve(size_t(times.size()));
    for (auto entry = times.constBegin(); entry != times.constEnd(); ++entry)
        keys.push_back(entry.key());
    std::sort(keys.begin(), keys.end());
    const size_t first = keys.size() > size_t(kMaximumRows) ? keys.size() - size_t(kMaximumRows) : 0;

    QByteArray text;
    text.reserve(int((keys.size() - first) * size_t(12 + 20 + 8 * columns.size())));
    int number = 0;
    for (size_t k = first; k < keys.size(); ++k) {
        text += QByteArray::number(++number);
        text += ',';
        text += times.value(keys[k]).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
        for (size_t c = 0; c < values.size(); ++c) {
            text += ',';
            const auto value = values[c].constFind(keys[k]);
            if (value != values[c].constEnd())
                text += analyseexport::temperatureCell(tempUnit, precision, value.value());
        }
        text += '\n';
    }
    text += '\n';
    return text;
}

} // namespace videocurveexport
