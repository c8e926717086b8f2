// The protobuf kind (a JPEG, one protobuf message and a 21-byte trailer): its full and
// parameter-only readers. The writer is ProtobufPictureKindWriter.cpp.
#include "Common/PictureModel/ProtobufPictureKind.h"

#include "Common/Measure/AnalyseObjectKinds.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureFiles/ProtobufPictureFile.h"
#include "Common/PictureModel/VisiblePicture.h"
#include "Common/UnitFormat.h"

#include "image_file.pb.h"

#include <QtDebug>
#include <QtEndian>

#include <climits>
#include <exception>

namespace orvelreader {

// Small modules' frames are enlarged this many times in each direction.
constexpr int kEnlargement = 3;
// A module frame is enlarged only when neither side exceeds this: 120 x 90 becomes 360 x 270,
// while 121 x 90 keeps its stored size.
constexpr int kLargestEnlargedSide = 120;

// Checks the stored frame against the picture's size (possibly enlarged) and gives its value count
// in the picture. The frame must hold the values it stands for: a shorter one would leave pixels
// without data.
bool frameValueCount(const OrvelProto::OrvelIrImageBaseInfo& base, const OrvelProto::OrvelIrMeasureData& measure,
                     bool enlarged, qint64 width, qint64 height, qint64* count)
{
    // The declared length is in bytes, two per raw value. For a 120 x 90 frame it is 21600: 10800
    // values as stored, or 21600 * 9 / 2 = 97200 when enlarged, which is 360 x 270. Multiplying
    // before halving keeps the enlarged count exact.
    const qint64 bufferLength = measure.bufferlen();
    if (bufferLength <= 0)
        return false;
    *count = enlarged ? bufferLength * 9 / 2 : bufferLength / 2;
    // Counted from the stored size, not the enlarged one, and widened to 64 bits before
    // multiplying so that large sides do not overflow int.
    const qint64 storedBytes = qint64(base.irwidth()) * base.irheight() * 2;
    // Both the declared length and the bytes really there have to fit, because readOrvelPicture
    // converts the frame without checking bounds again. Bytes beyond the stored size are tolerated
    // and ignored.
    return *count == width * height && qint64(measure.bufferarray().size()) >= storedBytes;
}

// A stored point coordinate in the picture's pixels.
int pictureCoordinate(qint32 stored, bool enlarged)
{
    // Worked out in 64 bits and then clamped: 10 becomes 30 in an enlarged picture, while
    // 1000000000 would become 3000000000 and is held at INT_MAX instead of wrapping.
    const qint64 value = enlarged ? qint64(stored) * kEnlargement : stored;
    return int(qBound<qint64>(INT_MIN, value, INT_MAX));
}

// Only the points depend on enlarged; every other value is taken at the file's scale. The flag
// must be the one fillOrvelParameters chose for this file, or the objects would lie at the wrong
// place in the frame.
Analyser_T analyserFromMessage(const OrvelProto::OrvelIrAnalyser& stored, bool enlarged)
{
    Analyser_T analyser;
    analyser.name = QString::fromStdString(stored.name());
    analyser.analyserType = stored.analysertype();
    analyser.markerType = stored.analysercursor();
    const int showType = stored.showtype();
    // 0 to 4 are taken as label positions as they stand. Any other value falls back on the
    // object's kind: 1 for a point, rectangle, ellipse or polygon, 0 for the rest.
    if (showType >= 0 && showType <= 4) {
        analyser.labelPosition = showType;
    } else {
        const int type = stored.analysertype();
        const bool shaped = type == StoredKindPoint || type == StoredKindRectangle || type == StoredKindEllipse ||
                            type == StoredKindPolygon;
        analyser.labelPosition = shaped ? 1 : 0;
    }
    // 0 or less stands for the picture's value, whatever it is when the object is measured.
    analyser.emissivityPercent = qMax(stored.emiss(), 0);
    analyser.distanceDecimetres = qMax(stored.distance(), 0);
    analyser.humidityPercent = qMax(stored.humidity(), 0);
    analyser.emissivityType = stored.emisstype();
    // Not clamped like the three values above, so a negative temperature is kept; the alarm limits
    // below are copied the same way.
    analyser.reflectedTenths = stored.reflectt();
    analyser.alarmType = stored.alarmtype();
    analyser.alarmUpperTenths = stored.alarmmaxt();
    analyser.alarmAverageTenths = stored.alarmavgt();
    analyser.alarmLowerTenths = stored.alarmmint();
    for (const OrvelProto::AnalyserPoint& point : stored.anapoints())
        analyser.points.append(
            QPoint(pictureCoordinate(point.pointx(), enlarged), pictureCoordinate(point.pointy(), enlarged)));
    return analyser;
}

// The first byte of a one-byte colour field, when it has one.
void takeColourByte(const std::string& field, quint8* colour)
{
    // An empty field leaves the colour as it was. The cast keeps the bits where char is signed: -1
    // becomes 255.
    if (!field.empty())
        *colour = quint8(field.front());
}

QByteArray fromBase64(const std::string& text)
{
    // The inner array only borrows the text for the length of the call; the decoded result owns
    // its bytes, so it may outlive the message.
    return QByteArray::fromBase64(QByteArray::fromRawData(text.data(), int(text.size())));
}

} // namespace orvelreader

ProtobufPictureKind::ProtobufPictureKind(PictureKindAccess& picture) : RawFramePictureKind(picture) {}

// Defined here because destroying the message held by m_readMessage needs its complete type, which
// image_file.pb.h provides.
ProtobufPictureKind::~ProtobufPictureKind() = default;

// The first step of both readers: recognise keeps the parsed message for the later steps,
// openStaticParam uses one of its own.
bool ProtobufPictureKind::readOrvelFile(const QString& path, OrvelProto::OrvelIrImageData* message)
{
    QByteArray bytes;
    if (!readWholePictureFile(path, &bytes) || bytes.size() < kProtobufTrailerSize)
        return refuseRead(QStringLiteral("the file cannot be read or is shorter than the protobuf trailer"));
    // Comes before the parse, so the file's kind is still reported when the message then turns out
    // not to parse.
    recogniseFile();
    if (!parseProtobufPictureFile(bytes, message))
        return refuseRead(QStringLiteral("the protobuf message cannot be located or does not parse"));
    return true;
}

// Serves both readers, and also decides whether the frame is enlarged. It therefore has to run
// before frameValueCount and before any object or frame value is converted. Callers have already
// refused sizes of 0 or less.
void ProtobufPictureKind::fillOrvelParameters(const OrvelProto::OrvelIrImageBaseInfo& base)
{
    // Units as the image records keep them: single-precision products truncated toward zero, but
    // for the emissivity, rounded half away from zero: writers store float(e / 100), which lies
    // just below most hundredths (0.53 gives 52.99999 here).
    IMAGE_MEASURE_PARAM& measure = parameters().measure;
    // Truncation drops the rest: a distance of 2.37 gives 23.7 and is kept as 23.
    measure.distanceDecimetres = truncateFileValue(base.distance() * 10.0f);
    measure.emissivityPercent = truncateFileValue(roundToInteger(base.emiss() * 100.0f));
    measure.emissivityType = truncateFileValue(base.emisstype());
    measure.ambientTenths = truncateFileValue(base.ambienttemp() * 10.0f);
    measure.humidityPercent = base.humidity();
    measure.reflectedTenths = truncateFileValue(base.reflecttemp() * 10.0f);

    IMAGE_BASE_PARAM& record = parameters().base;
    const QString deviceName = QString::fromStdString(base.devicename());
    record.rangeMaximum = base.temprangemax();
    record.rangeMinimum = base.temprangemin();
    record.lensAngle = truncateFileValue(base.lensdegree());
    record.setCaptureTime(parseProtobufCaptureTime(QString::fromStdString(base.photocreatetime())));
    record.manufacturer = QString::fromStdString(base.mnufactureron());
    record.deviceTypeName = deviceName;
    record.serialNumber = QString::fromStdString(base.devicesn());
    record.gpsPresent = base.gpson();
    record.latitude = base.latitude();
    record.longitude = base.longitude();
    record.altitude = base.altitude();

    // Small modules' frames are enlarged threefold; the writer divides back.
    m_moduleState.enlarged = isModuleSeriesDevice(deviceName) && base.irwidth() <= orvelreader::kLargestEnlargedSide &&
                             base.irheight() <= orvelreader::kLargestEnlargedSide;
    // The record holds the picture's size, not the file's. Later counts against width and height
    // therefore include the factor, while reads of the stored frame go back to irwidth and
    // irheight.
    const int factor = m_moduleState.enlarged ? orvelreader::kEnlargement : 1;
    record.width = base.irwidth() * factor;
    record.height = base.irheight() * factor;

    IMAGE_MARK_PARAM& mark = parameters().mark;
    mark.importantLevel = base.starlevel();
    mark.paletteIndex = LoadPaletteData::fromFilePaletteIndex(deviceName, base.paletteindex());
    mark.textNotes = QString::fromStdString(base.textnotes());
}

// Reads and parses the whole file but converts no frame, objects or voice note. The parameters may
// already be filled when it returns false, since the frame is checked last.
bool ProtobufPictureKind::openStaticParam(const QString& path)
{
    try {
        OrvelProto::OrvelIrImageData message;
        if (!readOrvelFile(path, &message))
            return false;
        const auto& base = message.imagebaseinfo();
        if (base.irwidth() <= 0 || base.irheight() <= 0)
            return false;
        fillOrvelParameters(base);
        qint64 count = 0;
        // The same check as in the full read, so a file whose frame length does not fit is turned
        // down here too; the count itself is not used.
        return orvelreader::frameValueCount(base, message.imagemeasuredata(), m_moduleState.enlarged,
                                            parameters().base.width, parameters().base.height, &count);
    } catch (const std::exception& error) {
        qDebug() << "OpenPictureWithOrvel" << error.what();
        return false;
    }
}

// Parses the file once and keeps the message for fill and fillEmbeddedVisible, until endRead drops
// it.
bool ProtobufPictureKind::recognise(const QString& path)
{
    m_readMessage = std::make_unique<OrvelProto::OrvelIrImageData>();
    return readOrvelFile(path, m_readMessage.get());
}

bool ProtobufPictureKind::fill(const QString&)
{
    // The path is not needed, as the message is already in memory; without a preceding recognise
    // this returns false.
    return m_readMessage && readOrvelPicture(*m_readMessage);
}

void ProtobufPictureKind::fillEmbeddedVisible()
{
    if (!m_readMessage)
        return;
    // The embedded picture: its byte count is its encoded length and its size the one stored beside
    // it. One that does not decode changes nothing.
    const auto& base = m_readMessage->imagebaseinfo();
    IMAGE_BASE_PARAM& record = parameters().base;
    // Unlike data that does not decode, an empty field clears the visible picture along with its
    // size, byte count and presence, so the record and the picture agree.
    if (base.vispicturedata().empty()) {
        setVisiblePicture(QImage(), 0);
        record.visibleWidth = record.visibleHeight = record.visibleByteCount = record.visiblePresent = 0;
        return;
    }
    const QByteArray encoded = orvelreader::fromBase64(base.vispicturedata());
    const QImage picture = decodeEmbeddedPicture(encoded);
    if (picture.width() > 0) {
        setVisiblePicture(picture, encoded.size());
        record.visibleByteCount = encoded.size();
        record.visibleWidth = base.viswidth();
        record.visibleHeight = base.visheight();
        record.visiblePresent = 1;
    }
}

// Drops the message whatever the outcome, freeing its encoded pictures and frame bytes. After
// this, fill fails and fillEmbeddedVisible does nothing until the next recognise.
void ProtobufPictureKind::endRead(bool)
{
    m_readMessage.reset();
}

// Goes from the parameters through voice note, mapping and objects to the raw frame, then to
// temperatures and the 8-bit frame. A refusal midway does not undo what was filled before it.
bool ProtobufPictureKind::readOrvelPicture(const OrvelProto::OrvelIrImageData& message)
{
    const auto& base = message.imagebaseinfo();
    const auto& measure = message.imagemeasuredata();
    if (base.irwidth() <= 0 || base.irheight() <= 0)
        return refuseRead(QStringLiteral("no infrared picture size"));
    fillOrvelParameters(base);
    IMAGE_BASE_PARAM& record = parameters().base;

    const QByteArray voice = orvelreader::fromBase64(base.voicenotes());
    // An empty note skips the assignment, so the audio buffer is not touched; the record then says
    // 0 bytes and not present.
    if (!voice.isEmpty() && !audio().assign(voice.constData(), voice.size()))
        return refuseRead(QStringLiteral("the voice note cannot be read"));
    record.audioByteCount = voice.size();
    record.audioPresent = voice.isEmpty() ? 0 : 1;

    parameters().mark.analyserCount = base.analyserlist_size();
    parameters().mark.fusionType = base.fusiontype();
    IMAGE_MAPPING_PARAM& mapping = parameters().mapping;
    // The limits are recorded even when manual mapping stays off. With a nonzero mode, 20 to 80
    // maps manually, while a lower limit of 80 over an upper one of 20 does not.
    mapping.upperTemperature = base.dimmingmaunalmaxtemp();
    mapping.lowerTemperature = base.dimmingmaunalmintemp();
    // Crossed limits cannot map; equal ones can.
    mapping.manual = base.dimmingmode() != 0 && !(mapping.lowerTemperature > mapping.upperTemperature);
    IMAGE_ISO_PARAM& iso = parameters().iso;
    iso.isoType = base.isotype();
    iso.upperTemperature = base.isotmax();
    iso.lowerTemperature = base.isotmin();
    orvelreader::takeColourByte(base.isocolor_r(), &iso.red);
    orvelreader::takeColourByte(base.isocolor_g(), &iso.green);
    orvelreader::takeColourByte(base.isocolor_b(), &iso.blue);
    orvelreader::takeColourByte(base.isoothercolor_r(), &iso.secondRed);
    orvelreader::takeColourByte(base.isoothercolor_g(), &iso.secondGreen);
    orvelreader::takeColourByte(base.isoothercolor_b(), &iso.secondBlue);

    // Every stored object is kept; how many are drawn is the canvas's business.
    for (const OrvelProto::OrvelIrAnalyser& stored : base.analyserlist())
        addAnalyser(orvelreader::analyserFromMessage(stored, m_moduleState.enlarged));

    qint64 count = 0;
    if (!orvelreader::frameValueCount(base, measure, m_moduleState.enlarged, record.width, record.height, &count))
        return refuseRead(
            QStringLiteral("the raw frame does not hold %1 x %2 values").arg(base.irwidth()).arg(base.irheight()));
    // Sized for the picture, enlarged or not: 97200 values for a stored 120 x 90 module frame.
    if (!y16().allocate(count))
        return refuseRead(QStringLiteral("no memory for the frames"));
    const uchar* stored = reinterpret_cast<const uchar*>(measure.bufferarray().data());
    if (m_moduleState.enlarged) {
        // The enlargement interpolates between rows and columns: a frame needs two of each.
        const qint64 storedCount = qint64(base.irwidth()) * base.irheight();
        if (base.irwidth() < 2 || base.irheight() < 2 || !m_storedSizeY16.allocate(storedCount))
            return refuseRead(QStringLiteral("a module frame too small to enlarge"));
        // Converts from the file's little-endian order to the host's, and copes with message bytes
        // that are not aligned for qint16. The frame at its stored size stays in m_storedSizeY16
        // until releaseKindData.
        qFromLittleEndian<qint16>(stored, storedCount, m_storedSizeY16.data());
        // The height goes before the width here. The target has nine places for each stored value.
        image_resize_dll(y16().data(), m_storedSizeY16.data(), base.irheight(), base.irwidth(),
                         orvelreader::kEnlargement);
    } else {
        qFromLittleEndian<qint16>(stored, count, y16().data());
    }

    // The module's state, with its calibration curves, has to be in place before the temperatures
    // are computed from the frame.
    if (!readOrvelModuleState(message))
        return refuseRead(QStringLiteral("the module's calibration curves cannot serve the measurement"));
    // Manual mapping reads the temperatures.
    if (!computeModuleTemperatures() || !mapModuleY8())
        return refuseRead(QStringLiteral("the module measurement cannot measure the frame"));
    return true;
}

// Frees the kind's buffers but leaves the enlarged flag, which close resets.
void ProtobufPictureKind::releaseKindData()
{
    m_storedSizeY16.release();
    m_moduleState.curves.release();
}

void ProtobufPictureKind::close(bool wasOpen)
{
    // A picture that was not open keeps the flag; the next fillOrvelParameters sets it afresh in
    // any case.
    if (wasOpen)
        m_moduleState.enlarged = false;
}

OpenableFileKind ProtobufPictureKind::openableFile()
{
    // The extension promises no more than a JPEG; whether a protobuf message follows it shows only
    // when readOrvelFile parses the file.
    return {QStringLiteral("protobuf-picture"), {QStringLiteral("jpg")}, QString(), OpeningPage::Picture};
}
