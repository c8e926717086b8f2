#include "UI/VideoAnalyse/VideoCaptureRules.h"

#include "Common/JpegSegmentSplice.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace videocapture {

QString pictureBaseName(const calorix::LocalDateTime& time)
{
    const QDate date(time.year, time.month, time.day);
    const QTime clock(time.hour, time.minute, qMin(time.second, 59));
    return QStringLiteral("IRI_") + date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
           clock.toString(QStringLiteral("hhmmss"));
}

QString freePicturePath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    const QString stem = path.left(path.size() - suffix.size());
    for (int number = 2;; ++number) {
        const QString candidate = stem + QLatin1Char('_') + QString::number(number) + suffix;
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

QString automaticPicturePath(const QString& folder, const calorix::LocalDateTime& time)
{
    return freePicturePath(folder + QLatin1Char('/') + pictureBaseName(time) + QStringLiteral(".jpg"));
}

QString withJpegSuffix(const QString& path)
{
    return path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".jpg");
}

bool hasCrossed(const QTime& previous, const QTime& current, const QTime& start)
{
    if (!current.isValid() || !start.isValid())
        return false;
    if (!previous.isValid())
        return current == start;
    return previous < start && start <= current;
}

int getJpegHeaderLength(const char* data, qint64 size)
{
    if (data == nullptr || size <= 0)
        return 0;
    uint64_t length = 0;
    if (!jpegHeaderLength(reinterpret_cast<const uint8_t*>(data), uint64_t(size), &length))
        return 0;
    // A header that reaches the end has no picture behind it.
    if (length + 2 > uint64_t(size))
        return 0;
    return int(length);
}

bool restoreCameraHeader(const QString& path, const QByteArray& cameraBytes)
{
    const int cameraHeader = getJpegHeaderLength(cameraBytes.constData(), cameraBytes.size());
    if (cameraHeader <= 0)
        return true;
    QFile repaintedFile(path);
    if (!repaintedFile.open(QIODevice::ReadOnly))
        return true;
    const QByteArray repainted = repaintedFile.readAll();
    repaintedFile.close();
    const int repaintedHeader = getJpegHeaderLength(repainted.constData(), repainted.size());
    if (repaintedHeader < 7 || repainted.size() - repaintedHeader < 3)
        return true;
    if (repainted.left(repaintedHeader) == cameraBytes.left(cameraHeader))
        return true;
    QByteArray spliced;
    if (!spliceJpegHeader(cameraBytes, repainted, &spliced))
        return true;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(spliced) != spliced.size())
        return false;
    return out.commit();
}

} // namespace videocapture
