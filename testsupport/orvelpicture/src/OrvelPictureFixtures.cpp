/*
 * Makes picture files for tests and reads their message back. A recipe becomes a protobuf message,
 * the message is serialized behind a JPEG, and a trailer with the message's offset closes the
 * file. Reading goes the other way, from the trailer at the end to the offset and then to the
 * message. The assembling step accepts any front and message bytes, so a test can also build files
 * whose parts do not fit together.
 */
#include "calorix/testsupport/OrvelPictureFixtures.h"

#include "calorix/common/ModelCatalogue.h"

#include <QBuffer>
#include <QColor>
#include <QtEndian>

#include <cstring>

namespace calorix::testsupport {

namespace {

// The array has no terminator and holds zero bytes, so it is appended and compared by its length
// of 16, not as a C string.
const uchar kMagic[16] = {'B', 0, 'r', 0, 'e', 0, 'n', 0, 'q', 0, 'u', 0, 'i', 0, 'l', 0};

std::string littleEndianWords(const std::vector<uint16_t>& words)
{
    std::string bytes(words.size() * 2, '\0');
    for (size_t i = 0; i < words.size(); ++i)
        qToLittleEndian<quint16>(words[i], reinterpret_cast<uchar*>(&bytes[i * 2]));
    return bytes;
}

} // namespace

// The text is fixed: a recipe's emissivity, reflected temperature or distance does not reach it,
// so a test that needs other values here has to pass its own moduleJson. The four shutter
// temperatures equal kOrvelTableStartTemp, which the curve constants rely on.
std::string orvelDefaultModuleJson()
{
    return R"({"ucMtVersion":1,"bLensCorrection":0,"bShutterCorrection":0,"bDistanceCompensate":0,)"
           R"("bEmissCorrection":0,"bTranssCorrection":0,"bNUCShutter":0,"nucshutter_status":0,)"
           R"("sLastShutterValue":0,"sCurrentShutterValue":0,"fOrinalShutterTemp":-20,"fLastShutterTemp":-20,)"
           R"("fCurrentShutterTemp":-20,"fRealTimeShutterTemp":-20,"fRealTimeLensTemp":25,"fCurrentLensTemp":25,)"
           R"("fLastLensTemp":25,"fRealTimeFocusTemp":30,"fHighShutterCorrCoff":0,"fLowShutterCorrCoff":0,)"
           R"("fNearKf":1,"fNearB":0,"fFarKf":1,"fFarB":0,"fInitHighLensCorrK":0,"fInitLowLensCorrK":0,)"
           R"("fHighLensCorrK":0,"fLowLensCorrK":0,"fLastFocusTemp":30,"ucFocusGear":0,"fRealDistance":1,)"
           R"("fCoefA1":0,"fCoefA2":0,"fCoefB1":0,"fCoefB2":0,"fCoefC1":0,"fCoefC2":0,)"
           R"("fMinTemp":-20,"fMaxTemp":150,"fEmissivity":0.95,"fReflectivity":25,"fTransmittance":1})";
}

OrvelProto::OrvelIrImageData makeOrvelMessage(const OrvelPictureRecipe& recipe)
{
    OrvelProto::OrvelIrImageData message;
    auto* base = message.mutable_imagebaseinfo();
    base->set_mnufactureron("Xample");
    // Taking the first entry requires that the catalogue's list is not empty.
    base->set_devicename(recipe.deviceName.empty() ? *catalogue::models(ModelList::ProtobufB).begin()
                                                   : recipe.deviceName);
    base->set_devicesn("SN0001");
    base->set_photocreatetime(recipe.createTime);
    base->set_irwidth(recipe.width);
    base->set_irheight(recipe.height);
    base->set_emiss(recipe.emissivity);
    base->set_ambienttemp(recipe.ambientTemp);
    base->set_lensdegree(25.0f);
    base->set_distance(recipe.distanceMetres);
    base->set_humidity(recipe.humidity);
    base->set_reflecttemp(recipe.reflectedTemp);
    base->set_paletteindex(2);
    base->set_temprangemax(150.0f);
    base->set_temprangemin(-20.0f);
    base->set_contrast(50);
    base->set_brightness(50);

    auto* measure = message.mutable_imagemeasuredata();
    std::vector<uint16_t> frame = recipe.frame;
    const int64_t count = int64_t(recipe.width) * recipe.height;
    // A given frame is stored as it is, whatever its length. Otherwise the ramp spans the whole
    // curve: with 400 entries span is 8 * 399 = 3192, so the raw values run from 1000 at the first
    // pixel to 4192, the last curve entry, at the last pixel. A single pixel gets 1000, because
    // count - 1 would divide by zero.
    if (frame.empty() && count > 0) {
        const int64_t span = int64_t(kOrvelCurveRawStep) * (recipe.segmentLength - 1);
        frame.resize(size_t(count));
        for (int64_t i = 0; i < count; ++i)
            frame[size_t(i)] = uint16_t(kOrvelCurveFirstRaw + (count > 1 ? span * i / (count - 1) : 0));
    }
    // The length is in bytes, two per value: 160 x 120 values give 38400.
    measure->set_bufferlen(int32_t(frame.size() * 2));
    measure->set_bufferarray(littleEndianWords(frame));
    std::vector<uint16_t> curves;
    // The four curves are identical and lie one after another, so a reader gets the same
    // temperature whichever curve it selects.
    for (int curve = 0; curve < 4; ++curve) {
        for (int i = 0; i < recipe.segmentLength; ++i)
            curves.push_back(uint16_t(kOrvelCurveFirstRaw + kOrvelCurveRawStep * i));
    }
    // This too counts bytes, and for one curve only: 400 entries give 800, while the array of all
    // four holds 3200.
    measure->set_curvelength(recipe.segmentLength * 2);
    measure->set_curvecount(4);
    measure->set_curvearray(littleEndianWords(curves));
    measure->set_measuretempparamjsonstring(recipe.moduleJson.empty() ? orvelDefaultModuleJson() : recipe.moduleJson);
    measure->set_measurerange(recipe.measureRange);
    measure->add_focusarray(20.0f);
    measure->add_focusarray(40.0f);
    // The stored length has to match the number of values added above; the same goes for the
    // distances below.
    measure->set_focuslength(2);
    measure->add_distancearray(0.5f);
    measure->add_distancearray(5.0f);
    measure->set_distancelength(2);
    return message;
}

QImage makeGradientPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // The divisor is the last index, so the far edge reaches exactly 255; qMax keeps it at 1
        // for a picture one pixel wide or high.
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x * 255 / qMax(1, width - 1), y * 255 / qMax(1, height - 1), 128));
    }
    return picture;
}

QByteArray encodeJpeg(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG"))
        return QByteArray();
    return bytes;
}

QByteArray assembleOrvelPictureFile(const QByteArray& front, const std::string& message, uint8_t version)
{
    QByteArray file = front;
    file.append(message.data(), int(message.size()));
    uchar offset[4];
    qToLittleEndian<qint32>(qint32(front.size()), offset);
    file.append(reinterpret_cast<const char*>(offset), 4);
    file.append(char(version));
    file.append(reinterpret_cast<const char*>(kMagic), 16);
    return file;
}

QByteArray makeOrvelPictureFile(const OrvelProto::OrvelIrImageData& message)
{
    const auto& base = message.imagebaseinfo();
    // The size comes from the message, so changes a test made to it count. A stored size of zero
    // or less still gets a picture of at least one pixel.
    const QByteArray front = encodeJpeg(makeGradientPicture(qMax(1, base.irwidth()), qMax(1, base.irheight())));
    return assembleOrvelPictureFile(front, message.SerializeAsString());
}

QByteArray makeOrvelPictureFile(const OrvelPictureRecipe& recipe)
{
    return makeOrvelPictureFile(makeOrvelMessage(recipe));
}

bool readOrvelMessage(const QByteArray& file, OrvelProto::OrvelIrImageData* message, int* frontSize)
{
    const qint64 size = file.size();
    // The size is checked first, since the comparison reads the last 16 bytes of the file.
    if (size < kOrvelTrailerSize || std::memcmp(file.constData() + size - 16, kMagic, 16) != 0)
        return false;
    const qint32 offset = qFromLittleEndian<qint32>(file.constData() + size - kOrvelTrailerSize);
    // An offset equal to the trailer's start is allowed and means a message of zero bytes.
    if (offset < 0 || offset > size - kOrvelTrailerSize)
        return false;
    // This is set before parsing, so the caller gets the offset even when the message then fails
    // to parse.
    if (frontSize)
        *frontSize = offset;
    // The message is what lies between the offset and the trailer: a file of 1000 bytes with
    // offset 700 leaves 1000 - 21 - 700 = 279 bytes.
    return message->ParseFromArray(file.constData() + offset, int(size - kOrvelTrailerSize - offset));
}

} // namespace calorix::testsupport
