// The radiometric JPEG kind's writers, through the measurement file library inside the still-file
// guard. The library gives a plain JPEG the open file's data (saveToAnotherFile); the writers stage
// that JPEG in the program's temporary folder (FileReplacement), let the library rewrite it there,
// append the kind-3 grid block and only then hand the whole file to the target's write, so a
// failed save never costs the old file and the target's disk is crossed once.
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/AnalyserRecord.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/FileReplacement.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UnitFormat.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ByteReader.h"

#include <QFile>

#include <cstring>
#include <limits>
#include <vector>

int (*RadiometricJpegPictureKind::s_saveToAnotherFile)(const char* destPath) = ::saveToAnotherFile;

namespace exifwriter {

constexpr int kNotesCapacity = 1000;

// The library opens and writes only ".jpg" pictures.
bool hasJpgSuffix(const QString& path)
{
    return path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive);
}

// The fields the writers fill from the picture; the rest keep what the library holds. The
// statistics, when given, are the picture's as measured now: a block that kept its 0s (or the
// values from before the parameters changed) left the file's own readers without the picture's
// range.
void fillParameters(const IMAGE_PARAMETERS& parameters, const IMAGE_MEASURE_TEMP_PARAM* statistics, int width,
                    int height, FileParamInfo* info)
{
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    info->width = width;
    info->height = height;
    info->emissivity = measure.emissivityPercent;
    info->emissivityType = measure.emissivityType;
    info->humidity = measure.humidityPercent;
    info->distance = measure.distanceDecimetres;
    info->reflectedTemperature = measure.reflectedTenths;
    info->ambientTemperature = measure.ambientTenths;

    FileImageFields& fields = info->fields;
    if (statistics != nullptr) {
        fields.maxTemperature = temperatureToTenths(statistics->maxTemperature);
        fields.maxColumn = statistics->maxPosition.x();
        fields.maxRow = statistics->maxPosition.y();
        fields.minTemperature = temperatureToTenths(statistics->minTemperature);
        fields.minColumn = statistics->minPosition.x();
        fields.minRow = statistics->minPosition.y();
        fields.averageTemperature = temperatureToTenths(statistics->avgTemperature);
    }
    const IMAGE_MARK_PARAM& mark = parameters.mark;
    fields.paletteIndex = LoadPaletteData::toFilePaletteIndex(parameters.base.deviceTypeName, mark.paletteIndex);
    const IMAGE_ISO_PARAM& iso = parameters.iso;
    fields.isothermType = iso.isoType;
    fields.isothermUpper = truncateToInt(iso.upperTemperature * 10.0f);
    fields.isothermLower = truncateToInt(iso.lowerTemperature * 10.0f);
    fields.isothermColor = qint32(isothermColourToWord(iso.red, iso.green, iso.blue));
    fields.isothermSecondColor = qint32(isothermColourToWord(iso.secondRed, iso.secondGreen, iso.secondBlue));
    fields.importance = mark.importantLevel;
    copyUtf8Field(mark.textNotes, fields.notes, kNotesCapacity);
    const IMAGE_MAPPING_PARAM& mapping = parameters.mapping;
    fields.manualRange = mapping.manual ? 1 : 0;
    fields.manualUpper = temperatureToTenths(mapping.upperTemperature);
    fields.manualLower = temperatureToTenths(mapping.lowerTemperature);
    fields.fusionType = mark.fusionType;
}

// The library's records of the objects, in ascending id order; the point lists stay in points.
std::vector<FileAnalyserInfo> analyserRecords(const QMap<qint64, Analyser_T>& analysers,
                                              std::vector<std::vector<FilePoint>>* points)
{
    std::vector<FileAnalyserInfo> records;
    records.reserve(size_t(analysers.size()));
    points->reserve(size_t(analysers.size()));
    for (const Analyser_T& analyser : analysers) {
        FileAnalyserInfo record = analyserRecord(analyser);
        std::vector<FilePoint> list;
        for (const QPoint& point : analyser.points)
            list.push_back({point.x(), point.y()});
        points->push_back(std::move(list));
        record.pointCount = qint32(points->back().size());
        record.points = points->back().data();
        records.push_back(record);
    }
    return records;
}

// The picture data of a JPEG file: its bytes without the APP segments that follow the start
// marker (those the library writes anew). Empty when the bytes are no JPEG or a segment is cut.
QByteArray withoutApplicationSegments(const QByteArray& file)
{
    calorix::ByteReader reader(file.constData(), quint64(file.size()));
    if (reader.u16(calorix::Endian::Big) != 0xFFD8)
        return QByteArray();
    for (;;) {
        const quint64 segmentStart = reader.position();
        const quint16 marker = reader.u16(calorix::Endian::Big);
        if (!reader.ok())
            return QByteArray();
        if (marker < 0xFFE0) {
            reader.seek(segmentStart);
            break;
        }
        const quint16 length = reader.u16(calorix::Endian::Big);
        if (!reader.ok() || length < 2 || !reader.skip(length - 2u))
            return QByteArray();
    }
    return QByteArray("\xFF\xD8", 2) + file.mid(int(reader.position()));
}

} // namespace exifwriter

QByteArray RadiometricJpegPictureKind::storedFrontPicture() const
{
    QByteArray bytes;
    if (!readWholePictureFile(readPath(), &bytes))
        return QByteArray();
    if (m_hasAppendedBlock && !m_appendedBlock.isEmpty() && m_appendedBlock.count() <= bytes.size())
        bytes.chop(int(m_appendedBlock.count()));
    return exifwriter::withoutApplicationSegments(bytes);
}

bool RadiometricJpegPictureKind::writeRadiometricJpeg(const QString& target, const QByteArray& front, bool appendBlock)
{
    FileReplacement replacement(target);
    return !front.isEmpty() && replacement.stage(front) &&
           s_saveToAnotherFile(QFile::encodeName(replacement.stagedPath()).constData()) == FileResultOk &&
           (!appendBlock || writeAppendedBlock(replacement.stagedPath())) &&
           replacement.commit(
               [this](const QString& written, const QByteArray& content) { return writeFile(written, content); });
}

bool RadiometricJpegPictureKind::savePictureWithExif(bool asNewFile, const QString& path, const qint16* y16, int width,
                                                     int height, bool withData, const QImage& picture)
{
    if (withData && (!y16 || width < 1 || height < 1 || picture.isNull() ||
                     qint64(width) * height > std::numeric_limits<int>::max()))
        return false;
    if (asNewFile && !exifwriter::hasJpgSuffix(path))
        return false;
    StillFileScope scope(imageId());
    if (!useStillFile(scope))
        return false;
    FileParamInfo info{};
    bool isSaved = getFileParamInfo(&info) == FileResultOk;
    if (isSaved) {
        // Replacement temperatures are not the picture's: their statistics stay as the library has them.
        const IMAGE_MEASURE_TEMP_PARAM statistics = this->picture().getMeasureTempParam();
        exifwriter::fillParameters(parameters(), withData ? nullptr : &statistics,
                                   withData ? width : parameters().base.width,
                                   withData ? height : parameters().base.height, &info);
        isSaved = setFileParamInfo(&info) == FileResultOk;
    }
    std::vector<std::vector<FilePoint>> points;
    if (isSaved && withData) {
        isSaved =
            setFileY16Info(y16, width * height) == FileResultOk && setFileAnalysersInfo(nullptr, 0) == FileResultOk;
    } else if (isSaved) {
        const std::vector<FileAnalyserInfo> records = exifwriter::analyserRecords(getAnalysers(), &points);
        isSaved = setFileAnalysersInfo(records.empty() ? nullptr : records.data(), int(records.size())) == FileResultOk;
    }
    if (isSaved) {
        QByteArray front;
        if (withData)
            front = encodePicture(picture, "jpeg");
        else if (!annotatedPicture().isNull())
            front = encodePicture(annotatedPicture(), "jpeg");
        else if (!transformedSinceRead())
            front = storedFrontPicture();
        if (front.isEmpty())
            front = encodePicture(getMarkedIrImage(QImage()), "jpeg");
        isSaved = writeRadiometricJpeg(asNewFile ? path : filePath(), front, true);
    }
    // A save to another file leaves the library with that file's data: close it, so the picture's
    // next use reopens its own file with its own state. An in-place save's state is the file's now.
    if (isSaved && !asNewFile)
        *m_heldFileParamInfo = info;
    else
        scope.closeFile();
    return isSaved;
}

bool RadiometricJpegPictureKind::saveFusionPictureWithExif(const QString& path, const QImage& picture)
{
    if (path.isEmpty() || picture.isNull() || !exifwriter::hasJpgSuffix(path))
        return false;
    const QByteArray fused = encodePicture(picture, "jpeg");
    StillFileScope scope(imageId());
    if (fused.isEmpty() || !useStillFile(scope))
        return false;
    FileParamInfo info{};
    bool isSaved = getFileParamInfo(&info) == FileResultOk;
    if (isSaved) {
        const IMAGE_MEASURE_TEMP_PARAM statistics = this->picture().getMeasureTempParam();
        exifwriter::fillParameters(parameters(), &statistics, parameters().base.width, parameters().base.height, &info);
        info.fields.fusionType = 9;
        const FileVLMarkInfo mark{fused.size(), reinterpret_cast<const uint8_t*>(fused.constData())};
        // The fused picture measures as its source does: it keeps the source's objects.
        std::vector<std::vector<FilePoint>> points;
        const std::vector<FileAnalyserInfo> records = exifwriter::analyserRecords(getAnalysers(), &points);
        isSaved =
            setFileParamInfo(&info) == FileResultOk &&
            setFileAnalysersInfo(records.empty() ? nullptr : records.data(), int(records.size())) == FileResultOk &&
            setFileVLMarksInfo(&mark, 1) == FileResultOk &&
            writeRadiometricJpeg(path, encodePicture(getMarkedIrImage(picture), "jpeg"), false);
    }
    // The library now holds the fused picture's data, never the original's.
    scope.closeFile();
    return isSaved;
}

bool RadiometricJpegPictureKind::save(const SaveRequest& request)
{
    return savePictureWithExif(request.asNewFile, request.path, request.y16, request.width, request.height,
                               request.withData, request.picture);
}

bool RadiometricJpegPictureKind::saveFusion(const QString& path, const QImage& fused)
{
    return saveFusionPictureWithExif(path, fused);
}
