/*
 * Turns what the camera stream library reports into Qt values and sends them out as signals of
 * RealTimeFrame, so receivers do not depend on the library's own records. For a screenshot, data
 * also flows back: the fill step allocates the analysis objects and an EXIF header, and the done
 * or failed step frees them through the same variables. That memory comes from calloc and goes to
 * free within these functions, and the counts tell the release step how much there is.
 */
#include "DeviceManage/RealTimeCallbacks.h"

#include "Common/PictureFiles/AnalyserRecord.h"
#include "DeviceManage/BufferPacket.h"
#include "DeviceManage/PackedPicture.h"
#include "DeviceManage/RealTimeFrame.h"

#include "OvFileAnalysis.h"

#include <QDateTime>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The record with the object's points in an array of its own.
void fillRecord(FileAnalyserInfo& record, const Analyser_T& analyser)
{
    record = analyserRecord(analyser);
    // Count and pointer are set anew, so that the record owns its points: releaseScreenshot frees
    // them whenever the count is above 0, and must not meet an array that belongs to something
    // else.
    record.pointCount = analyser.points.size();
    record.points = nullptr;
    if (record.pointCount <= 0)
        return;
    auto* points = static_cast<FilePoint*>(std::calloc(static_cast<size_t>(record.pointCount), sizeof(FilePoint)));
    if (points == nullptr) {
        // Without memory the object stays in the screenshot but promises no points, so a reader of
        // the record does not follow the null pointer.
        record.pointCount = 0;
        return;
    }
    for (int index = 0; index < record.pointCount; ++index) {
        points[index].x = analyser.points.at(index).x();
        points[index].y = analyser.points.at(index).y();
    }
    record.points = points;
}

ExifSaveInfo* newScreenshotHeader()
{
    auto* header = static_cast<ExifSaveInfo*>(std::calloc(1, sizeof(ExifSaveInfo)));
    if (header == nullptr)
        return nullptr;
    const QByteArray now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toLatin1();
    // The extra zeroed byte ends the text: a time such as 2000-01-02 03:04:05 has 19 characters
    // and takes 20 bytes. If this allocation fails, the header is still handed over, with a null
    // time.
    auto* dateTime = static_cast<char*>(std::calloc(static_cast<size_t>(now.size()) + 1, 1));
    if (dateTime != nullptr)
        std::memcpy(dateTime, now.constData(), static_cast<size_t>(now.size()));
    header->dateTime = dateTime;
    header->xResolution = 72;
    header->yResolution = 72;
    header->resolutionUnit = 2;
    return header;
}

void fillScreenshot(void** analysers, int* count, void** header)
{
    // A header that is already there is kept, so a repeated fill does not lose the only pointer to
    // it.
    if (header != nullptr && *header == nullptr)
        *header = newScreenshotHeader();
    // An array from an earlier fill stays, and so does its count, which the release step needs to
    // find the point arrays.
    if (analysers == nullptr || *analysers != nullptr)
        return;
    const QVector<Analyser_T> objects = RealTimeFrame::instance()->getAnalysers();
    int filled = objects.size();
    if (filled > 0) {
        auto* records =
            static_cast<FileAnalyserInfo*>(std::calloc(static_cast<size_t>(filled), sizeof(FileAnalyserInfo)));
        if (records == nullptr) {
            filled = 0;
        } else {
            for (int index = 0; index < filled; ++index)
                fillRecord(records[index], objects.at(index));
            *analysers = records;
        }
    }
    // Set on the empty and out-of-memory paths too, where the array stays null and the count
    // becomes 0.
    if (count != nullptr)
        *count = filled;
}

// Frees what the fill step allocated and empties the three variables; true when anything was there.
bool releaseScreenshot(void** analysers, int* count, void** header)
{
    bool hadAnything = false;
    if (header != nullptr && *header != nullptr) {
        auto* exif = static_cast<ExifSaveInfo*>(*header);
        std::free(const_cast<char*>(exif->dateTime));
        std::free(exif);
        *header = nullptr;
        hadAnything = true;
    }
    if (analysers != nullptr && *analysers != nullptr) {
        auto* records = static_cast<FileAnalyserInfo*>(*analysers);
        const int recordCount = count != nullptr ? *count : 0;
        for (int index = 0; index < recordCount; ++index) {
            // The same test as in fillRecord, which allocates points only for a count above 0.
            // They go before the records, which hold the only pointers to them.
            if (records[index].pointCount > 0)
                std::free(const_cast<FilePoint*>(records[index].points));
        }
        std::free(records);
        *analysers = nullptr;
        hadAnything = true;
    }
    if (count != nullptr)
        *count = 0;
    return hadAnything;
}

} // namespace

QByteArray toLibraryText(const QString& text)
{
    return text.toUtf8();
}

QString fromLibraryText(const char* text)
{
    // A null text becomes a null QString, so a missing path reaches the signals as an empty name.
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

int realTimeStateCallback(int code)
{
    // An exception must not unwind into the library's code, so a failed emit loses this one code
    // and the library still gets its 0.
    try {
        emit RealTimeFrame::instance()->sglRealTimeVideoState(code);
    } catch (...) {
    }
    return 0;
}

int realTimeUnusedFrameCallback(const LiveVideoStreamYUVCallBack* picture)
{
    return picture != nullptr ? -1 : 0;
}

int realTimeUnusedAudioCallback(const LiveAudioStreamCallBack* sound)
{
    return sound != nullptr ? -1 : 0;
}

int realTimeRgbFrameCallback(const LiveVideoStreamRGBCallBack* picture)
{
    try {
        if (picture == nullptr || picture->pixels == nullptr || picture->width <= 0 || picture->height <= 0)
            return 0;
        // Rows are packed: each is exactly 3 x width bytes.
        const qsizetype bytesPerLine = qsizetype(picture->width) * 3;
        // The conversion makes the deep copy that crosses threads.
        emit RealTimeFrame::instance()->sglRealTimeVideoFrame(
            packedToRgb32(picture->pixels, picture->width, picture->height, bytesPerLine, PackedOrder::Bgr));
    } catch (...) {
    }
    return 0;
}

int realTimeMeasureCallback(const MeasureStreamCallBack* record)
{
    if (record == nullptr)
        return 0;
    try {
        RealTimeFrame* frame = RealTimeFrame::instance();
        frame->setInfraredParam(record->distanceDecimetres, record->emissivityHundredths, record->humidityPercent,
                                record->reflectedTemperatureTenths, record->atmosphericTransmittance,
                                record->opticalTransmittance);
        const QString pixel = QStringLiteral("%1*%2").arg(record->width).arg(record->height);
        // Sent before the raw values are checked, so parameters and size reach their receivers
        // even when the picture is then refused.
        emit frame->sglVideoAttributeParam(pixel, record->rangeMaxTenths, record->rangeMinTenths);
        // Multiplied in 64 bits, so that large sizes do not overflow an int. A 640 x 480 record
        // must bring exactly 307200 values; with 307199 it is refused.
        const qint64 expected = qint64(record->width) * record->height;
        if (record->y16 == nullptr || record->y16Count < 1 || record->y16Count != expected)
            return -1;
        // The receiver takes the packet out with BufferPacket::fromHandOver, the counterpart of
        // toHandOver; the two must change together.
        const BufferPacket packet(reinterpret_cast<const quint16*>(record->y16), record->y16Count);
        emit frame->sglUpdateTemerMatrix(packet.toHandOver(), record->width, record->height);
        return 0;
    } catch (...) {
        return -1;
    }
}

void realTimeParamCacheCallback(int, int, const char**) {}

int realTimeScreenshotCallback(int code, const char* jpgPath, void** analysers, int* count, void** header)
{
    try {
        switch (code) {
        case LiveSnapshotWantsObjects:
            fillScreenshot(analysers, count, header);
            break;
        case LiveSnapshotRadiometricDone:
            emit RealTimeFrame::instance()->sglWriteAnalysersToJPG(fromLibraryText(jpgPath));
            // May follow the emit directly, because the signal carries only a file name with its
            // own copy of the text and nothing from the freed records.
            releaseScreenshot(analysers, count, header);
            break;
        case LiveSnapshotRadiometricFailed:
            // With nothing handed over (the raw stream failed before the fill) there is nothing to report.
            if (releaseScreenshot(analysers, count, header))
                emit RealTimeFrame::instance()->sglScreenshotFailed(fromLibraryText(jpgPath));
            break;
        default:
            break;
        }
    } catch (...) {
    }
    return 0;
}

LiveCameraLibrary::StreamCallbacks realTimeStreamCallbacks()
{
    LiveCameraLibrary::StreamCallbacks callbacks;
    callbacks.state = realTimeStateCallback;
    callbacks.yuv = realTimeUnusedFrameCallback;
    callbacks.rgb = realTimeRgbFrameCallback;
    callbacks.audio = realTimeUnusedAudioCallback;
    callbacks.measure = realTimeMeasureCallback;
    callbacks.paramCache = realTimeParamCacheCallback;
    return callbacks;
}

int realTimeRecordAnalysersCallback(int, void** analysers, int* count)
{
    if (analysers != nullptr)
        *analysers = nullptr;
    if (count != nullptr)
        *count = 0;
    return 0;
}

void realTimeRecordEndCallback(int cause, void* context)
{
    try {
        // The context is a number in the shape of a pointer and is never dereferenced: recording 3
        // travels as address 3 and comes back as 3. RealTimeVideo::onRecordingEnded compares it
        // with its latest start and ignores an older one.
        emit RealTimeFrame::instance()->sglRecordingEnded(cause, quint64(reinterpret_cast<quintptr>(context)));
    } catch (...) {
    }
}

void* recordingContext(quint64 recording)
{
    return reinterpret_cast<void*>(quintptr(recording));
}
