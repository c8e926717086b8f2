#include "UI/ImageAlgorithm/AlgorithmResultFile.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"

#include "calorix/common/LocalTime.h"

#include <QFile>
#include <QPainter>

#include <cmath>

QImage withPaletteBar(const QImage& picture, int paletteType, int paletteIndex)
{
    int barWidth = 0;
    int barHeight = 0;
    const uchar* bar =
        LoadPaletteData::instance()->getPaletteBar(PaletteType(paletteType), paletteIndex, &barWidth, &barHeight);
    if (!bar || barWidth <= 0 || barHeight <= 0 || picture.isNull())
        return QImage();
    // The bar is stored blue, green, red.
    const QImage barImage = QImage(bar, barWidth, barHeight, barWidth * 3, QImage::Format_RGB888).rgbSwapped();
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    painter.drawImage(QPoint(result.width() - barWidth, (result.height() - barHeight) / 2), barImage);
    return result;
}

QString freeResultPath(const QString& folder, const QString& prefix)
{
    const calorix::LocalDateTime now = calorix::localTimeNow();
    const QString stem = QStringLiteral("%1/%2%3%4%5_%6%7%8")
                             .arg(folder, prefix)
                             .arg(now.year, 4, 10, QLatin1Char('0'))
                             .arg(now.month, 2, 10, QLatin1Char('0'))
                             .arg(now.day, 2, 10, QLatin1Char('0'))
                             .arg(now.hour, 2, 10, QLatin1Char('0'))
                             .arg(now.minute, 2, 10, QLatin1Char('0'))
                             .arg(now.second, 2, 10, QLatin1Char('0'));
    QString path = stem + QStringLiteral(".jpg");
    for (int number = 2; QFile::exists(path); ++number)
        path = stem + QStringLiteral("_%1.jpg").arg(number);
    return path;
}

bool saveAlgorithmResult(const QString& sourcePath, const QString& path, const AlgorithmResultData& data,
                         const QImage& picture)
{
    return saveAlgorithmResult(sourcePath, nullptr, path, data, picture);
}

bool saveAlgorithmResult(const QString& sourcePath, const std::shared_ptr<const PictureSnapshot>& sourceSnapshot,
                         const QString& path, const AlgorithmResultData& data, const QImage& picture)
{
    const size_t count = size_t(qMax(0, data.width)) * size_t(qMax(0, data.height));
    if (count == 0 || data.values.size() != count || picture.isNull())
        return false;
    InfraredImage source;
    const bool isNamed =
        sourceSnapshot ? source.setFileSnapshot(sourcePath, sourceSnapshot) : source.setFilePath(sourcePath);
    if (!isNamed || !source.openImage())
        return false;
    bool written = false;
    if (data.hasY16) {
        written = source.saveImageAsWithData(path, data.width, data.height, data.values.data(), nullptr, picture);
    } else {
        std::vector<float> temperatures(count);
        for (size_t i = 0; i < count; ++i)
            temperatures[i] = roundToOneDecimalNumeric(data.values[i] / 100.0f);
        written = source.saveImageAsWithData(path, data.width, data.height, nullptr, temperatures.data(), picture);
    }
    source.closeImage();
    return written;
}

int16_t toHundredths(float celsius)
{
    if (std::isnan(celsius))
        return INT16_MIN;
    const float hundredths = std::trunc(celsius * 100.0f);
    if (hundredths <= float(INT16_MIN))
        return INT16_MIN;
    if (hundredths >= float(INT16_MAX))
        return INT16_MAX;
    return int16_t(hundredths);
}
