/*
 * Works out picture names, the moment a timed capture starts, and the header splice for live
 * screenshots. The functions keep no state and touch no files: names are built from text alone,
 * and JPEG data is handled as bytes in memory.
 */
#include "UI/VideoAnalyse/VideoCaptureRules.h"

#include "Common/JpegSegmentSplice.h"

#include <QDate>

namespace videocapture {

QString pictureBaseName(const calorix::LocalDateTime& time)
{
    const QDate date(time.year, time.month, time.day);
    // A leap second may come as 60, which QTime rejects; the name would then lose its time part.
    const QTime clock(time.hour, time.minute, qMin(time.second, 59));
    return QStringLiteral("IRI_") + date.toString(QStringLiteral("yyyyMMdd")) + QLatin1Char('_') +
           clock.toString(QStringLiteral("hhmmss"));
}

QString automaticPicturePath(const QString& folder, const calorix::LocalDateTime& time)
{
    return folder + QLatin1Char('/') + pictureBaseName(time) + QStringLiteral(".jpg");
}

QStringList freePictureCandidates(const QString& path, int count)
{
    // For "a/b.jpg" and a count of 3 this gives "a/b.jpg", "a/b_2.jpg" and "a/b_3.jpg"; a count
    // below 2 gives the path alone.
    const QString suffix = suffixOf(path).isEmpty() ? QString() : QLatin1Char('.') + suffixOf(path);
    const QString stem = path.left(path.size() - suffix.size());
    QStringList candidates{path};
    for (int number = 2; number <= count; ++number)
        candidates << stem + QLatin1Char('_') + QString::number(number) + suffix;
    return candidates;
}

QString withJpegSuffix(const QString& path)
{
    return path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".jpg");
}

QString suffixOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    // The dot must follow the last slash: "a.b/c" has no suffix. With neither present both are -1,
    // which also gives none.
    return dot > path.lastIndexOf(QLatin1Char('/')) ? path.mid(dot + 1) : QString();
}

bool hasCrossed(const QTime& previous, const QTime& current, const QTime& start)
{
    if (!current.isValid() || !start.isValid())
        return false;
    if (!previous.isValid())
        return current == start;
    // With a start of 10:00:00, a step from 09:59:59 to 10:00:01 crosses it, but the next step
    // from 10:00:01 does not.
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

// Each refusal hands back the repainted picture, so the caller gets an image even when the splice
// fails.
QByteArray withCameraHeader(const QByteArray& repainted, const QByteArray& cameraBytes)
{
    const int cameraHeader = getJpegHeaderLength(cameraBytes.constData(), cameraBytes.size());
    if (cameraHeader <= 0)
        return repainted;
    const int repaintedHeader = getJpegHeaderLength(repainted.constData(), repainted.size());
    if (repaintedHeader < 7 || repainted.size() - repaintedHeader < 3)
        return repainted;
    if (repainted.left(repaintedHeader) == cameraBytes.left(cameraHeader))
        return repainted;
    QByteArray spliced;
    if (!spliceJpegHeader(cameraBytes, repainted, &spliced))
        return repainted;
    return spliced;
}

} // namespace videocapture
