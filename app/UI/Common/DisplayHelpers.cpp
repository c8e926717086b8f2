#include "UI/Common/DisplayHelpers.h"

#include "Common/UnitFormat.h"

#include <QFileInfo>
#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace displayhelpers {

int thinningStep(int size, int maxCount)
{
    for (int step = 2; step < size; ++step) {
        if (size / step <= maxCount - 2)
            return step;
    }
    return 2;
}

// The shared thinning walk; keepExtra decides, for indices other than the first, last and step
// multiples, whether a point is kept anyway.
template <typename Point, typename KeepExtra>
void thinPoints(const QList<Point>& input, QList<Point>* output, int maxCount, KeepExtra keepExtra)
{
    if (!output)
        return;
    output->clear();
    const int size = input.size();
    if (size <= maxCount || size == 0) {
        *output = input;
        return;
    }
    const int step = thinningStep(size, maxCount);
    output->append(input.at(0));
    for (int index = 1; index < size; ++index) {
        if (index % step == 0 || index == size - 1 || keepExtra(input.at(index)))
            output->append(input.at(index));
    }
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

} // namespace displayhelpers

QString getElidedText(const QFont& font, const QString& text, int width)
{
    const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, width);
    return elided.isEmpty() ? text : elided;
}

void thinPointList(const QList<QPointF>& input, QList<QPointF>* output, int maxCount)
{
    displayhelpers::thinPoints(input, output, maxCount, [](const QPointF&) { return false; });
}

void thinDiagramPoints(const QList<AnalysePointTemp>& input, QList<AnalysePointTemp>* output, int maxCount,
                       float maxTemp, float minTemp)
{
    const int maxTenths = int(maxTemp * 10.0f);
    const int minTenths = int(minTemp * 10.0f);
    displayhelpers::thinPoints(input, output, maxCount, [maxTenths, minTenths](const AnalysePointTemp& point) {
        // A pixel without a value is no extreme (and a NaN must never become an integer).
        if (std::isnan(point.temperature))
            return false;
        const int tenths = int(roundToOneDecimal(point.temperature) * 10.0f);
        return tenths >= maxTenths || tenths <= minTenths;
    });
}

float expandUpperBound(float value)
{
    const float sum = value + 2.0f;
    const double product = double(value) * (value > 0.0f ? 1.02 : 0.98);
    return float(std::max(double(sum), product));
}

float expandLowerBound(float value)
{
    const float sum = value - 2.0f;
    const double product = double(value) * (value > 0.0f ? 0.98 : 1.02);
    return float(std::min(double(sum), product));
}

bool getFitScale(int srcWidth, int srcHeight, int dstWidth, int dstHeight, float* scale)
{
    if (!scale || srcWidth < 1 || srcHeight < 1 || dstWidth < 1 || dstHeight < 1)
        return false;
    if (dstWidth >= srcWidth && dstHeight >= srcHeight)
        *scale = 1.0f;
    else if (dstWidth < srcWidth / 2 || dstHeight < srcHeight / 2)
        *scale = 0.25f;
    else
        *scale = 0.5f;
    return true;
}

QPoint scalePoint(const QPoint& point, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QPoint(0, 0);
    const double ratioX = double(to.width()) / from.width();
    const double ratioY = double(to.height()) / from.height();
    return QPoint(int(displayhelpers::roundHalfUp(point.x() * ratioX)),
                  int(displayhelpers::roundHalfUp(point.y() * ratioY)));
}

QRect scaleRect(const QRect& rect, const QSize& from, const QSize& to)
{
    if (from.isEmpty() || to.isEmpty())
        return QRect();
    const QRect normalised = rect.normalized();
    const double ratioX = double(to.width()) / from.width();
    const double ratioY = double(to.height()) / from.height();
    return QRect(int(displayhelpers::roundHalfUp(normalised.x() * ratioX)),
                 int(displayhelpers::roundHalfUp(normalised.y() * ratioY)),
                 int(displayhelpers::roundHalfUp(normalised.width() * ratioX)),
                 int(displayhelpers::roundHalfUp(normalised.height() * ratioY)));
}

qint64 getFileSize(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

QDateTime getFileLastModified(const QString& path)
{
    if (path.isEmpty())
        return QDateTime();
    const QFileInfo info(path);
    return info.exists() ? info.lastModified() : QDateTime();
}

int getLeadingDigits(int value, int count)
{
    if (count <= 0)
        return 0;
    return QString::number(value).left(count).toInt();
}
