/*
 * Ties the record dialog's filter texts to the files a recording writes. recordFilters builds the
 * texts, and recordTarget compares the chosen one with the same texts built again, so both need
 * the same typeLabel.
 */
#include "DeviceManage/CameraControl.h"

#include "calorix/common/RecordingFiles.h"

namespace cameracontrol {

const QString kMp4Filter = QStringLiteral("(*.mp4)");
const QString kRawRecordFilter = QStringLiteral("(*.irov)");

// Cuts at most one suffix, whatever its case: with ".mp4", "/a/x.MP4" gives "/a/x" and "x.mp4.mp4"
// gives "x.mp4".
QString withoutSuffix(const QString& path, const char* suffix)
{
    const QString text = QString::fromLatin1(suffix);
    return path.endsWith(text, Qt::CaseInsensitive) ? path.left(path.size() - text.size()) : path;
}

} // namespace cameracontrol

QString CameraControl::recordFilters(const QString& typeLabel)
{
    return typeLabel + cameracontrol::kRawRecordFilter + QStringLiteral(";;") + typeLabel + cameracontrol::kMp4Filter +
           QStringLiteral(";;") + typeLabel + QStringLiteral("(*.irov *.mp4)");
}

CameraControl::RecordTarget CameraControl::recordTarget(const QString& chosenFilter, const QString& typeLabel,
                                                        const QString& path)
{
    RecordTarget target;
    if (chosenFilter == typeLabel + cameracontrol::kMp4Filter) {
        target.files = RecordFiles::Mp4;
        target.basePath = cameracontrol::withoutSuffix(path, calorix::recordingfiles::kMp4Suffix);
        return target;
    }
    // A text that matches neither single type, an empty one included, counts as both.
    target.files =
        chosenFilter == typeLabel + cameracontrol::kRawRecordFilter ? RecordFiles::RawRecord : RecordFiles::Both;
    target.basePath = cameracontrol::withoutSuffix(path, calorix::recordingfiles::kRawRecordSuffix);
    return target;
}
