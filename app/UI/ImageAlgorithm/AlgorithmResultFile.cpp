/*
 * Builds the file of an image algorithm's result in memory, then stores it under a free name.
 * algorithmResultBytes reopens the source from its snapshot to encode values and picture;
 * saveResultInRoom writes those bytes to one of the paths from resultPathCandidates. Failure
 * travels as null or empty values: a null image from withPaletteBar gives empty bytes, which
 * saveResultInRoom does not check for itself. The functions share no state here.
 */
#include "UI/ImageAlgorithm/AlgorithmResultFile.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/UnitFormat.h"
#include "Common/UserFiles/StagedFile.h"
#include "UI/Common/RoomWait.h"

#include "calorix/common/LocalTime.h"

#include <QPainter>

#include <memory>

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
    // A 32-bit format lets QPainter draw whatever the input format, indexed ones included; the
    // caller's picture stays unchanged.
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&result);
    // A 20 x 256 bar on a 640 x 480 picture lands at (620, 112). A bar taller than the picture
    // gets a negative y and is cut at both ends.
    painter.drawImage(QPoint(result.width() - barWidth, (result.height() - barHeight) / 2), barImage);
    return result;
}

QStringList resultPathCandidates(const QString& folder, const QString& prefix)
{
    // More than any folder holds of one second's saves.
    constexpr int kCandidates = 1000;
    // Read once, so that every candidate carries the same second and differs only in its number.
    const calorix::LocalDateTime now = calorix::localTimeNow();
    const QString stem = QStringLiteral("%1/%2%3%4%5_%6%7%8")
                             .arg(folder, prefix)
                             .arg(now.year, 4, 10, QLatin1Char('0'))
                             .arg(now.month, 2, 10, QLatin1Char('0'))
                             .arg(now.day, 2, 10, QLatin1Char('0'))
                             .arg(now.hour, 2, 10, QLatin1Char('0'))
                             .arg(now.minute, 2, 10, QLatin1Char('0'))
                             .arg(now.second, 2, 10, QLatin1Char('0'));
    QStringList candidates{stem + QStringLiteral(".jpg")};
    for (int number = 2; number <= kCandidates; ++number)
        candidates << stem + QStringLiteral("_%1.jpg").arg(number);
    return candidates;
}

QByteArray algorithmResultBytes(const QString& sourcePath, const std::shared_ptr<const PictureSnapshot>& sourceSnapshot,
                                const AlgorithmResultData& data, const QImage& picture)
{
    // Negative sizes become 0 before the cast, which would otherwise turn them into huge counts.
    const size_t count = size_t(qMax(0, data.width)) * size_t(qMax(0, data.height));
    if (count == 0 || data.values.size() != count || picture.isNull() || !sourceSnapshot)
        return QByteArray();
    InfraredImage source;
    if (!source.setFileSnapshot(sourcePath, sourceSnapshot) || !source.openImage())
        return QByteArray();
    // The kinds' writers take a path (a library rewrites the file in place): one of the program's own.
    const QByteArray bytes = stagedfile::make(QStringLiteral("result.jpg"), [&](const QString& made) {
        if (data.hasY16)
            return source.saveImageAsWithData(made, data.width, data.height, data.values.data(), nullptr, picture);
        // For example 2537 becomes 25.37 and is stored as 25.4 degrees.
        std::vector<float> temperatures(count);
        for (size_t i = 0; i < count; ++i)
            temperatures[i] = roundToOneDecimalNumeric(data.values[i] / 100.0f);
        return source.saveImageAsWithData(made, data.width, data.height, nullptr, temperatures.data(), picture);
    });
    source.closeImage();
    return bytes;
}

ResultSave saveResultInRoom(QWidget* parent, const QStringList& candidates, const QByteArray& bytes, QString* savedPath)
{
    userfiles::FileToWrite file;
    // value(0) yields an empty path for an empty list, where at(0) would assert.
    file.path = candidates.value(0);
    file.bytes = bytes;
    file.freeName = userfiles::freeNameAmong(candidates);
    const RoomWrite write = writeInRoom(parent, {file}, QStringLiteral("the save of %1").arg(file.path));
    if (write.isStalled())
        return ResultSave::Stalled;
    if (write.isUnsettled())
        return ResultSave::Unsettled;
    if (write.isGivenUp())
        return ResultSave::GivenUp;
    if (!write.isWritten())
        return ResultSave::Failed;
    // The name taken may be a later candidate than file.path, so it comes from the write;
    // *savedPath stays untouched on every other outcome.
    if (savedPath)
        *savedPath = write.path();
    return ResultSave::Saved;
}

int16_t toHundredths(float celsius)
{
    // Tested first: NaN fails both range comparisons below and would reach the cast.
    if (std::isnan(celsius))
        return INT16_MIN;
    const float hundredths = std::trunc(celsius * 100.0f);
    // The range is checked in float because casting an out-of-range float to int16_t is undefined:
    // 400 degrees gives 40000 and returns 32767, while 25.379 gives 2537.
    if (hundredths <= float(INT16_MIN))
        return INT16_MIN;
    if (hundredths >= float(INT16_MAX))
        return INT16_MAX;
    return int16_t(hundredths);
}
