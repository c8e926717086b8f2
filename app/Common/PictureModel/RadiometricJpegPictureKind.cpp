// The radiometric JPEG kind, read through the measurement file library inside the still-file guard:
// its readers and the appended grid block of kind 3. The writers are in
// RadiometricJpegPictureKindWriter.cpp.
#include "Common/PictureModel/RadiometricJpegPictureKind.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/StillFileGuard.h"

#include "OvFileAnalysis.h"

#include "calorix/common/ByteReader.h"

#include <QFile>
#include <QtEndian>

#include <climits>
#include <cstring>
#include <limits>
#include <memory>

namespace exifreader {

// Text of a fixed field up to its first zero byte, as UTF-8.
QString fieldText(const char* field, size_t capacity)
{
    // The search stops at the field's capacity, so a field filled to its last byte without a zero
    // is taken whole and nothing behind it is read.
    const void* nul = std::memchr(field, 0, capacity);
    const size_t length = nul ? size_t(static_cast<const char*>(nul) - field) : capacity;
    return QString::fromUtf8(field, int(length));
}

using calorix::fromTenths;

// Label positions outside 0..4 of this kind's files, negatives included (read as unsigned).
qint32 labelPosition(qint32 stored, qint32 analyserType)
{
    if (quint32(stored) <= 4)
        return stored;
    // A position outside the range gets a default by object type: a stored 7 becomes 1 for a
    // rectangle and 0 for a type not listed here.
    switch (analyserType) {
    case StoredKindPoint:
    case StoredKindRectangle:
    case StoredKindEllipse:
    case StoredKindPolygon:
    case StoredKindOutline:
        return 1;
    default:
        return 0;
    }
}

// openStaticParam asks for ParametersOnly, fill for Full.
enum class ReadDepth { ParametersOnly, Full };

// The fields both readers copy, and with Full those only the full reader does.
void applyParameters(const FileParamInfo& info, ReadDepth depth, IMAGE_PARAMETERS* parameters)
{
    IMAGE_MEASURE_PARAM& measure = parameters->measure;
    measure.emissivityPercent = info.emissivity;
    measure.emissivityType = info.emissivityType;
    measure.humidityPercent = info.humidity;
    measure.distanceDecimetres = info.distance;
    measure.reflectedTenths = info.reflectedTemperature;
    measure.ambientTenths = info.ambientTemperature;
    measure.atmosphericTransmittance = info.atmosphericTransmittance;
    measure.opticalTransmittance = info.opticalTransmittance;

    const FileImageFields& fields = info.fields;
    IMAGE_BASE_PARAM& base = parameters->base;
    base.width = info.width;
    base.height = info.height;
    base.deviceTypeName = fieldText(fields.model, sizeof fields.model);
    base.rangeMaximum = fromTenths(fields.rangeUpper);
    base.rangeMinimum = fromTenths(fields.rangeLower);
    base.year = fields.captureTime[0];
    base.month = fields.captureTime[1];
    base.day = fields.captureTime[2];
    base.hour = fields.captureTime[3];
    base.minute = fields.captureTime[4];
    base.second = fields.captureTime[5];

    IMAGE_MARK_PARAM& mark = parameters->mark;
    mark.importantLevel = fields.importance;
    mark.textNotes = fieldText(fields.notes, sizeof fields.notes);
    // Palette, fusion type, isotherm and mapping limits stay as they were after a parameters-only
    // read.
    if (depth == ReadDepth::ParametersOnly)
        return;

    // The palette translation depends on the device type name, so base.deviceTypeName must already
    // be set above.
    mark.paletteIndex = LoadPaletteData::fromFilePaletteIndex(base.deviceTypeName, fields.paletteIndex);
    mark.fusionType = fields.fusionType;
    IMAGE_ISO_PARAM& iso = parameters->iso;
    iso.isoType = fields.isothermType;
    iso.upperTemperature = fromTenths(fields.isothermUpper);
    iso.lowerTemperature = fromTenths(fields.isothermLower);
    isothermColourFromWord(quint32(fields.isothermColor), &iso.red, &iso.green, &iso.blue);
    isothermColourFromWord(quint32(fields.isothermSecondColor), &iso.secondRed, &iso.secondGreen, &iso.secondBlue);
    IMAGE_MAPPING_PARAM& mapping = parameters->mapping;
    mapping.upperTemperature = fromTenths(fields.manualUpper);
    mapping.lowerTemperature = fromTenths(fields.manualLower);
    // Reversed limits turn manual mapping off even when the file asks for it: lower 300 with upper
    // 200 reads as automatic, and mapFileY8 then replaces both limits with those the library used.
    // Equal limits stay manual.
    mapping.manual = fields.manualRange == 1 && fields.manualLower <= fields.manualUpper;
}

// A reference text of the EXIF record: non-empty up to its zero byte.
QString referenceText(const char* text, qint32 length)
{
    // A null pointer or a length of 0 or less gives an empty text, which readGps takes as a
    // missing hemisphere.
    return text && length > 0 ? fieldText(text, size_t(length)) : QString();
}

// Degrees and minutes in single precision, the seconds added in double.
double coordinate(qint32 degrees, qint32 minutes, double seconds)
{
    // For example 30 degrees, 15 minutes and 36 seconds give 30.25 + 0.01 = 30.26. The result
    // carries no sign; readGps adds it from the hemisphere letter.
    return double(float(degrees) + float(minutes) / 60.0f) + seconds / 3600.0;
}

// The GPS position of the open file, when it has one with both hemisphere references.
void readGps(IMAGE_BASE_PARAM* base)
{
    // The record starts zeroed because the call's result is not checked: if nothing is filled in,
    // hasGps stays 0 and the picture counts as having no position.
    FileExifInfo exif{};
    getFileExifInfo(&exif);
    const QString latitudeReference = referenceText(exif.latitudeRef, exif.latitudeRefLength).toUpper();
    const QString longitudeReference = referenceText(exif.longitudeRef, exif.longitudeRefLength).toUpper();
    if (exif.hasGps <= 0 || latitudeReference.isEmpty() || longitudeReference.isEmpty()) {
        base->gpsPresent = false;
        return;
    }
    double latitude = coordinate(exif.latitudeDegrees, exif.latitudeMinutes, exif.latitudeSeconds);
    if (latitudeReference.contains(QLatin1Char('S')))
        latitude = -latitude;
    double longitude = coordinate(exif.longitudeDegrees, exif.longitudeMinutes, exif.longitudeSeconds);
    if (longitudeReference.contains(QLatin1Char('W')))
        longitude = -longitude;
    base->latitude = latitude;
    base->longitude = longitude;
    base->altitude = exif.altitude;
    // A position of exactly 0, 0 is reported as absent, although the coordinates and altitude have
    // been stored. One coordinate that is not zero is enough to count.
    base->gpsPresent = latitude != 0.0 || longitude != 0.0;
}

// Turns one library record into the program's own object. Names and points are copied, so the
// result does not depend on the library's arrays once the file is closed. A null point list or a
// count of 0 or less leaves the object without points.
Analyser_T readAnalyser(const FileAnalyserInfo& record)
{
    Analyser_T analyser;
    analyser.name = fieldText(record.name, sizeof record.name);
    analyser.analyserType = record.type;
    analyser.labelPosition = labelPosition(record.showType, record.type);
    // 0 or less stands for the picture's value, whatever it is when the object is measured.
    analyser.emissivityPercent = qMax(record.emissivity, 0);
    analyser.emissivityType = record.emissivityType;
    analyser.distanceDecimetres = qMax(record.distance, 0);
    analyser.humidityPercent = qMax(record.humidity, 0);
    // Not raised to 0 like the fields above, because a negative value is a real temperature here:
    // -50 tenths are -5.0 degrees.
    analyser.reflectedTenths = record.reflectedTemperature;
    analyser.markerType = record.markType;
    analyser.alarmType = record.alarmType;
    analyser.alarmUpperTenths = record.alarmLimits[0];
    analyser.alarmAverageTenths = record.alarmLimits[1];
    analyser.alarmLowerTenths = record.alarmLimits[2];
    if (record.points)
        for (qint32 index = 0; index < record.pointCount; ++index)
            analyser.points.append(QPoint(record.points[index].x, record.points[index].y));
    return analyser;
}

// The first visible-light mark of the open file, when it holds bytes.
QByteArray firstVisibleMark()
{
    int count = 0;
    const FileVLMarkInfo* marks = getFileVLMarksInfo(&count);
    if (!marks || count < 1 || !marks[0].data || marks[0].length <= 0)
        return QByteArray();
    // This constructor copies the bytes, so the mark outlives the library's own buffer.
    return QByteArray(reinterpret_cast<const char*>(marks[0].data), marks[0].length);
}

// The library's answer to openFile, for the log.
QString openFileFailure(int result)
{
    switch (result) {
    case FileOpenPlain:
        return QStringLiteral("a plain JPEG without radiometric data");
    case FileOpenRefused:
        return QStringLiteral("the measurement file library refused the file (another file open, or no .jpg name)");
    case FileOpenUnreadable:
        return QStringLiteral("the file cannot be read");
    case FileOpenEmpty:
        return QStringLiteral("the file is empty");
    case FileOpenNotJpeg:
        return QStringLiteral("not a JPEG file");
    case FileOpenNoExifBlock:
        return QStringLiteral("a JPEG without its Exif block");
    case FileOpenNoMarker:
        return QStringLiteral("a JPEG without the radiometric marker");
    // An answer without a text of its own keeps its number, so that it can still be told apart in
    // the log.
    default:
        return QStringLiteral("the measurement file library answered %1 to opening it").arg(result);
    }
}

} // namespace exifreader

// First step of a full read, followed by fill and then endRead. It leaves the scope in m_readScope
// and the parameter record in m_readInfo for those two, also when it refuses, so endRead has to
// run after a failure as well.
bool RadiometricJpegPictureKind::recognise(const QString& path)
{
    // A block that cannot be read does not refuse the picture; it only leaves m_appendedBlock
    // empty, and later saves then append nothing.
    if (m_hasAppendedBlock)
        readAppendedBlock(path);
    // The library is this read's until endRead.
    m_readScope = std::make_unique<StillFileScope>(imageId());
    const int opened = m_readScope->openFile(snapshot() != nullptr ? filePath() : path, snapshot());
    if (opened != FileOpenRadiometric)
        return refuseRead(exifreader::openFileFailure(opened));
    // Set only after a successful open, so that endRead closes a file on failure only if this read
    // opened it.
    m_isReadFileOpen = true;
    recogniseFile();
    m_readInfo = std::make_unique<FileParamInfo>();
    // A size of 0 or less is refused here because fill derives the pixel count, and from it the
    // size of each frame, from these two fields.
    if (getFileParamInfo(m_readInfo.get()) != FileResultOk || m_readInfo->width <= 0 || m_readInfo->height <= 0)
        return refuseRead(QStringLiteral("no parameter record with a picture size"));
    return true;
}

// Second step of a full read: copies everything the picture needs out of the library while the
// scope from recognise is still held. Without the record that recognise stores there is nothing to
// work from, and it returns false.
bool RadiometricJpegPictureKind::fill(const QString&)
{
    if (!m_readInfo)
        return false;
    exifreader::applyParameters(*m_readInfo, exifreader::ReadDepth::Full, &parameters());
    IMAGE_BASE_PARAM& base = parameters().base;

    int audioLength = 0;
    const uint8_t* audio = getFileAudioInfo(&audioLength);
    base.audioByteCount = audioLength;
    // Cleared before the check, so a voice note that cannot be read leaves the picture marked as
    // having none.
    base.audioPresent = 0;
    if (audioLength >= 1) {
        if (!audio || !this->audio().assign(reinterpret_cast<const char*>(audio), audioLength))
            return refuseRead(QStringLiteral("the voice note cannot be read"));
        base.audioPresent = 1;
    }
    exifreader::readGps(&base);

    // Every stored object is kept; the pages limit only what they draw.
    int analyserCount = 0;
    const FileAnalyserInfo* analysers = getFileAnalysersInfo(&analyserCount);
    parameters().mark.analyserCount = analysers ? analyserCount : 0;
    for (int index = 0; analysers && index < analyserCount; ++index)
        addAnalyser(exifreader::readAnalyser(analysers[index]));

    // Widened before multiplying, so a large width and height cannot overflow int.
    const qint64 pixelCount = qint64(base.width) * base.height;
    int y16Count = 0;
    const int16_t* y16 = getFileY16Info(&y16Count);
    // The count must match exactly, since the frames below are allocated from pixelCount and the
    // library fills them by its own width and height: 640 x 512 needs 327680 values.
    if (!y16 || y16Count != pixelCount)
        return refuseRead(QStringLiteral("a raw frame of %1 values for %2 x %3 pixels")
                              .arg(y16 ? y16Count : 0)
                              .arg(base.width)
                              .arg(base.height));
    // The library writes every grey level and temperature: no zeroing first.
    if (!this->y16().assign(y16, y16Count) || !y8().allocateForOverwrite(pixelCount) ||
        !temperatures().allocateForOverwrite(pixelCount))
        return refuseRead(QStringLiteral("no memory for the frames"));
    // The order matters: measuring must be started before temperatures are read, and both helpers
    // check the frames allocated above. With automatic mapping, mapFileY8 also overwrites the
    // mapping limits taken from the file.
    if (startMeasure() != FileResultOk || !readFileTemperatures() || !mapFileY8())
        return refuseRead(QStringLiteral("the measurement file library cannot measure the frame"));
    if (InfraredImage::isFusedPictureType(parameters().mark.fusionType))
        m_readFusedPicture = exifreader::firstVisibleMark();
    return true;
}

// Filled by fill for fused picture types and cleared by endRead, so it has to be fetched between
// the two; otherwise it is empty.
QByteArray RadiometricJpegPictureKind::fusedPicture() const
{
    return m_readFusedPicture;
}

// Last step of a full read. On success the record moves to m_heldFileParamInfo, which useStillFile
// needs for every later measurement or save. In both cases the temporary read state is dropped.
void RadiometricJpegPictureKind::endRead(bool isRead)
{
    if (m_readScope) {
        if (isRead) {
            m_heldFileParamInfo = std::move(m_readInfo);
            m_readScope->takeHold();
        } else if (m_isReadFileOpen) {
            m_readScope->closeFile();
        }
    }
    // Released only after the hold has been taken or the file closed, since both are done through
    // this scope.
    m_readScope.reset();
    m_readInfo.reset();
    m_isReadFileOpen = false;
    m_readFusedPicture.clear();
}

// Reads the parameters alone, in a scope of its own that ends with the file closed. The held
// record and the frames are not touched, so this does not make the picture ready for measuring.
bool RadiometricJpegPictureKind::openStaticParam(const QString& path)
{
    StillFileScope scope(imageId());
    if (scope.openFile(snapshot() != nullptr ? filePath() : path, snapshot()) != FileOpenRadiometric)
        return false;
    recogniseFile();
    FileParamInfo info{};
    getFileParamInfo(&info);
    exifreader::applyParameters(info, exifreader::ReadDepth::ParametersOnly, &parameters());
    int y16Count = 0;
    getFileY16Info(&y16Count);
    scope.closeFile();
    // The parameters have been applied by now, even when a raw frame of the wrong size makes the
    // answer false.
    return y16Count == qint64(info.width) * info.height;
}

void RadiometricJpegPictureKind::readAppendedBlock(const QString& path)
{
    // Only the trailer and the block are read: the picture in front of them is the library's.
    QFile file(path);
    // The size limit keeps every offset and block length within int, which writeAppendedBlock
    // relies on when it casts the count.
    if (!file.open(QIODevice::ReadOnly) || file.size() >= INT_MAX || file.size() < kGridTrailerSize) {
        m_appendedBlock.release();
        return;
    }
    const qint64 length = file.size();
    char trailer[kGridTrailerSize];
    if (!file.seek(length - kGridTrailerSize) || file.read(trailer, kGridTrailerSize) != kGridTrailerSize) {
        m_appendedBlock.release();
        return;
    }
    calorix::ByteReader reader(trailer, quint64(kGridTrailerSize));
    const qint32 start = reader.i32();
    // The largest offset accepted is the trailer's own position, which keeps the trailer alone. In
    // a file of 500000 bytes an offset of 400000 keeps the last 100000. A failed seek or short
    // read releases the buffer, so a half-filled block is never written back.
    if (start < 0 || quint64(start) > quint64(length - kGridTrailerSize) ||
        !m_appendedBlock.allocateForOverwrite(length - start) || !file.seek(start) ||
        file.read(reinterpret_cast<char*>(m_appendedBlock.data()), length - start) != length - start)
        m_appendedBlock.release();
}

// Called by the writer on the staged file after the library has rewritten it, because the offset
// stored here must be the final length of the JPEG part.
bool RadiometricJpegPictureKind::writeAppendedBlock(const QString& path) const
{
    if (!m_hasAppendedBlock || m_appendedBlock.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const qint64 start = file.size();
    if (start > std::numeric_limits<qint32>::max())
        return false;
    QByteArray block(reinterpret_cast<const char*>(m_appendedBlock.data()), int(m_appendedBlock.count()));
    // Only the copy is changed, and m_appendedBlock keeps the bytes as read. A block that began at
    // 400000 and now follows a JPEG of 350000 bytes gets 350000 in the first four bytes of its
    // trailer.
    qToLittleEndian<qint32>(qint32(start), block.data() + block.size() - kGridTrailerSize);
    // Flushing here brings out a failed buffered write while the caller can still give up before
    // replacing the target.
    return file.write(block) == block.size() && file.flush();
}

RadiometricJpegPictureKind::RadiometricJpegPictureKind(PictureKindAccess& picture) : RawFramePictureKind(picture) {}

// Defined here and not in the header, where StillFileScope and FileParamInfo are only declared:
// destroying the unique_ptr members needs the complete types.
RadiometricJpegPictureKind::~RadiometricJpegPictureKind() = default;

void RadiometricJpegPictureKind::close(bool)
{
    StillFileScope(imageId()).releaseHold(true);
    // From here on useStillFile answers false, so measuring and saving fail until the next full
    // read.
    m_heldFileParamInfo.reset();
    m_hasAppendedBlock = false;
    m_appendedBlock.release();
}

// Unlike close, this keeps the held record and the appended block.
void RadiometricJpegPictureKind::abandon()
{
    StillFileScope(imageId()).releaseHold(false);
}

bool RadiometricJpegPictureKind::useStillFile(StillFileScope& scope) const
{
    // The record is checked before it is dereferenced, and the count before it is narrowed to int.
    return m_heldFileParamInfo && y16().count() <= INT_MAX &&
           scope.useFile(filePath(), snapshot(), *m_heldFileParamInfo, y16().data(), int(y16().count()));
}

OpenableFileKind RadiometricJpegPictureKind::openableFile()
{
    return {QStringLiteral("radiometric-jpeg"), {QStringLiteral("jpg")}, QString(), OpeningPage::Picture};
}
