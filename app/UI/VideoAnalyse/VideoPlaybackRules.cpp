#include "UI/VideoAnalyse/VideoPlaybackRules.h"

#include "UI/Common/DisplayHelpers.h"

#include <QFileInfo>

namespace videoplayback {

namespace {

QString withoutSuffix(const QString& path, const QString& suffix)
{
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path.left(path.size() - suffix.size()) : path;
}

} // namespace

float speedRate(int speedIndex)
{
    switch (speedIndex) {
    case 1:
        return 1.2f;
    case 2:
        return 1.5f;
    case 3:
        return 2.0f;
    default:
        return 1.0f;
    }
}

QString fileSizeText(qint64 bytes)
{
    const double megabytes = double(bytes / 1024) / 1024.0;
    return QStringLiteral("%1MB").arg(megabytes, 0, 'f', 1);
}

float frameZoom(const QSize& frame, const QSize& canvas)
{
    return getDisplayZoom(frame, canvas);
}

bool isRadiometricVideo(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("irov"), Qt::CaseInsensitive) == 0;
}

RecordTarget recordTarget(const QString& chosenFilter, const QString& typeLabel, const QString& path)
{
    RecordTarget target;
    if (chosenFilter == typeLabel + QStringLiteral("(*.mp4)")) {
        target.type = 1;
        target.basePath = withoutSuffix(path, QStringLiteral(".mp4"));
        return target;
    }
    target.type = chosenFilter == typeLabel + QStringLiteral("(*.irov)") ? 2 : 3;
    target.basePath = withoutSuffix(path, QStringLiteral(".irov"));
    return target;
}

QString recordFilters(const QString& typeLabel)
{
    return typeLabel + QStringLiteral("(*.irov);;") + typeLabel + QStringLiteral("(*.mp4);;") + typeLabel +
           QStringLiteral("(*.irov *.mp4)");
}

} // namespace videoplayback
