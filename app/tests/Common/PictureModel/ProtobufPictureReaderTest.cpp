/*
 * Follows a protobuf picture file from its trailer to the parameters a picture reports. The
 * trailer at the end of the file holds the offset of the message, which reaches from there up to
 * the trailer; the reader parses it, checks size and frame, then converts units, texts and
 * indexes. Most tests write a made-up file into a temporary folder and read it into a new picture,
 * while locating the message and parsing the capture time are also tested directly. Refusal and
 * file kind are checked separately, because a refused file can still be recognised as protobuf.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureFiles/ProtobufPictureFile.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "ProtobufPictureTestSupport.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace {

using calorix::picturetest::moduleSeriesModel;
using calorix::picturetest::plainModuleModel;
using calorix::picturetest::ProtobufPictureFolder;
using calorix::testsupport::assembleOrvelPictureFile;
using calorix::testsupport::makeOrvelMessage;
using calorix::testsupport::makeOrvelPictureFile;
using calorix::testsupport::OrvelPictureRecipe;
using Access = InfraredImageTestAccess;

// A file whose trailer says offset and version, whatever lies in front.
QByteArray withTrailer(const QByteArray& body, qint32 offset, quint8 version = 1)
{
    // The body already contains any message, so none is passed. The offset occupies the first four
    // bytes of the trailer, and overwriting it afterwards allows values that no properly assembled
    // file would have.
    QByteArray file = assembleOrvelPictureFile(body, std::string(), version);
    qToLittleEndian<qint32>(offset, file.data() + file.size() - kProtobufTrailerSize);
    return file;
}

class ProtobufPictureReaderTest : public testing::Test {
protected:
    // Reads path's parameters into a new picture; the picture is kept for inspection.
    bool readStatic(const QString& path)
    {
        // A new picture for each file, so nothing from an earlier read can make a later check
        // pass.
        m_image = std::make_unique<InfraredImage>();
        return m_image->setFilePath(path) && m_image->openImageStaticParam();
    }

    ProtobufPictureFolder m_folder;
    // Null until readStatic has run, so a test must call that before it looks at the picture.
    std::unique_ptr<InfraredImage> m_image;
};

TEST_F(ProtobufPictureReaderTest, TrailerLocatesTheMessage)
{
    const QByteArray message = QByteArray::fromStdString(makeOrvelMessage().SerializeAsString());
    const QByteArray front(40, 'j');
    // The end of the body is also where the trailer begins, which makes it the largest offset that
    // can be located.
    const qint64 bodySize = front.size() + message.size();
    const struct {
        const char* name;
        qint32 offset;
        bool located;
    } cases[] = {
        {"at the end of the picture", qint32(front.size()), true},
        {"an empty message", qint32(bodySize), true},
        {"before the file", -1, false},
        {"far before the file", INT_MIN, false},
        {"inside the trailer", qint32(bodySize + 1), false},
        {"far beyond", INT_MAX, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The bytes stay the same in each case and only the offset changes.
        const QByteArray file = withTrailer(front + message, row.offset);
        ProtobufMessageSpan span;
        ASSERT_EQ(locateProtobufMessage(file, &span), row.located);
        if (row.located) {
            EXPECT_EQ(span.offset, row.offset);
            // The length is not stored but derived: at offset 40 it is the whole message, and at
            // the end of the body it is 0.
            EXPECT_EQ(span.length, bodySize - row.offset);
        }
        // The readers refuse what cannot be located, and take the kind as soon as there is a trailer.
        EXPECT_EQ(readStatic(m_folder.write(QStringLiteral("IRI_0001.jpg"), file)),
                  row.located && row.offset == front.size());
        EXPECT_EQ(m_image->getFileType(), PictureFileKindProtobuf);
    }
    // Twenty bytes cannot hold the 21-byte trailer; the refusal comes without a span to write to.
    EXPECT_FALSE(locateProtobufMessage(QByteArray(20, 'x'), nullptr));
}

TEST_F(ProtobufPictureReaderTest, ShortFilesAndEmptyOrBrokenMessagesAreRefused)
{
    // 21 bytes, offset 0: an empty message, read as all defaults, then refused for its width.
    const QByteArray empty = withTrailer(QByteArray(), 0);
    ASSERT_EQ(empty.size(), kProtobufTrailerSize);
    EXPECT_FALSE(readStatic(m_folder.write(QStringLiteral("empty.jpg"), empty)));
    EXPECT_EQ(m_image->getFileType(), PictureFileKindProtobuf);
    // The full reader refuses the file as well, and that second refusal does not take the kind
    // back.
    EXPECT_FALSE(m_image->openImage());
    EXPECT_EQ(m_image->getFileType(), PictureFileKindProtobuf);

    // Fewer than 21 bytes ending in the magic: recognised, then refused without taking the kind.
    EXPECT_FALSE(readStatic(m_folder.write(QStringLiteral("short.jpg"), empty.mid(1))));
    // A picture that has taken no kind reports -1.
    EXPECT_EQ(m_image->getFileType(), -1);

    OrvelProto::OrvelIrImageData message = makeOrvelMessage();
    const std::string bytes = message.SerializeAsString();
    // The offset is still right, but the message lacks its last three bytes, so locating succeeds
    // and parsing fails.
    const QByteArray cut = assembleOrvelPictureFile(QByteArray("front"), bytes.substr(0, bytes.size() - 3));
    EXPECT_FALSE(readStatic(m_folder.write(QStringLiteral("cut.jpg"), cut)));
    // The message itself is well formed here; a frame without height is what gets it refused.
    message.mutable_imagebaseinfo()->set_irheight(0);
    EXPECT_FALSE(readStatic(m_folder.write(QStringLiteral("flat.jpg"), message)));
}

TEST_F(ProtobufPictureReaderTest, VersionByteIsNeverExamined)
{
    const QByteArray file = makeOrvelPictureFile();
    for (const int version : {0, 1, 2, 255}) {
        QByteArray changed = file;
        // The trailer has 21 bytes and starts with the four-byte offset, so the version is its
        // fifth byte, 17 from the end of the file.
        changed[changed.size() - 17] = char(version);
        ASSERT_TRUE(readStatic(m_folder.write(QStringLiteral("IRI_0001.jpg"), changed))) << version;
        EXPECT_EQ(m_image->getImageBaseParam().width, 160);
    }
}

TEST_F(ProtobufPictureReaderTest, SmallModulesAreEnlargedThreefold)
{
    // Enlarging needs both a model of the series and a small frame. A width of 120 still qualifies
    // and 121 does not, while the plain model keeps its size even at 120 x 90.
    const struct {
        std::string model;
        int width;
        int height;
        bool enlarged;
    } cases[] = {
        {moduleSeriesModel(), 120, 90, true},        {moduleSeriesModel(), 120, 120, true},
        {moduleSeriesModel(), 121, 90, false},       {moduleSeriesModel(), 160, 120, false},
        {"QXs2-" + std::string("77"), 80, 60, true}, // a series prefix
        {plainModuleModel(), 120, 90, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.model + " " + std::to_string(row.width) + "x" + std::to_string(row.height));
        OrvelPictureRecipe recipe;
        recipe.deviceName = row.model;
        recipe.width = row.width;
        recipe.height = row.height;
        ASSERT_TRUE(readStatic(m_folder.write(QStringLiteral("IRI_0002.jpg"), makeOrvelMessage(recipe))));
        const int factor = row.enlarged ? 3 : 1;
        // The reported size is the enlarged one: 120 x 90 reads as 360 x 270.
        EXPECT_EQ(m_image->getImageBaseParam().width, row.width * factor);
        EXPECT_EQ(m_image->getImageBaseParam().height, row.height * factor);
        EXPECT_EQ(Access::moduleState(*m_image).enlarged, row.enlarged);
        EXPECT_FALSE(m_image->isOpened());
        // The static read reports the size but loads no pixels, so the buffer stays empty even for
        // an enlarged picture.
        EXPECT_EQ(Access::y16(*m_image).count(), 0) << "no pixel buffer";
    }
}

TEST_F(ProtobufPictureReaderTest, FrameMustMatchTheSizeAndHoldItsValues)
{
    // An 80 x 120 frame of two-byte values needs 80 * 120 * 2 = 19200 bytes. The stated length
    // must be exactly that, while the stored bytes may be more but not fewer. For the enlarged
    // model the same 19200 applies, although the picture then reports 240 x 360.
    const struct {
        const char* name;
        std::string model;
        int bufferLength;
        int storedBytes;
        bool accepted;
    } cases[] = {
        {"as written", plainModuleModel(), 19200, 19200, true},
        {"more bytes stored than needed", plainModuleModel(), 19200, 19300, true},
        {"no length", plainModuleModel(), 0, 19200, false},
        {"negative length", plainModuleModel(), -19200, 19200, false},
        {"length of another size", plainModuleModel(), 19202, 19202, false},
        {"short frame", plainModuleModel(), 19200, 19198, false},
        // An enlarged 80 x 120 frame: the length is that of the stored frame.
        {"enlarged", moduleSeriesModel(), 19200, 19200, true},
        {"enlarged, odd length", moduleSeriesModel(), 19201, 19201, false},
        {"enlarged, short frame", moduleSeriesModel(), 19200, 19000, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        OrvelPictureRecipe recipe;
        recipe.deviceName = row.model;
        recipe.width = 80;
        recipe.height = 120;
        OrvelProto::OrvelIrImageData message = makeOrvelMessage(recipe);
        auto* measure = message.mutable_imagemeasuredata();
        measure->set_bufferlen(row.bufferLength);
        // Changes the stored bytes independently of the stated length, so each of the two checks
        // can fail alone.
        measure->mutable_bufferarray()->resize(size_t(row.storedBytes), '\x01');
        EXPECT_EQ(readStatic(m_folder.write(QStringLiteral("IRI_0003.jpg"), message)), row.accepted);
    }
}

TEST_F(ProtobufPictureReaderTest, StaticReadConvertsUnitsAndTexts)
{
    OrvelProto::OrvelIrImageData message = makeOrvelMessage();
    auto* base = message.mutable_imagebaseinfo();
    base->set_emiss(0.95f); // 95 in single precision, 94 in double
    base->set_distance(1.7f);
    // Tenths are cut towards zero, not rounded: -39.6 becomes -39, and 25.45 below becomes 254.
    // The emissivity type 2.9 and the lens angle 25.7 lose their fractions in the same way.
    base->set_ambienttemp(-3.96f);
    base->set_reflecttemp(25.45f);
    base->set_humidity(63);
    base->set_emisstype(2.9f);
    base->set_lensdegree(25.7f);
    base->set_temprangemax(150.5f);
    base->set_temprangemin(-20.25f);
    base->set_photocreatetime("2023-11-02 07:08:09");
    base->set_mnufactureron("Xample \xC3\x9C");
    base->set_devicesn("SN-42");
    // The literal is split because a hexadecimal escape takes in all hex digits that follow;
    // joined, the 3 would become part of the escape.
    base->set_textnotes("Pump \xE2\x84\x96"
                        "3");
    base->set_starlevel(5);
    base->set_gpson(true);
    // These coordinates are exact in binary, so they can be compared as doubles without a
    // tolerance.
    base->set_latitude(48.125f);
    base->set_longitude(-11.5f);
    base->set_altitude(512.0f);
    base->set_paletteindex(4);
    // Fields only the full reader takes.
    base->set_isotype(2);
    base->set_dimmingmode(1);
    base->set_fusiontype(2);
    base->add_analyserlist()->set_name("P1");

    InfraredImage image;
    // The value is planted before the read, which is why this test uses its own picture:
    // readStatic would replace it with a new one.
    Access::parameters(image).iso.isoType = 9;
    ASSERT_TRUE(image.setFilePath(m_folder.write(QStringLiteral("IRI_0004.jpg"), message)));
    ASSERT_TRUE(image.openImageStaticParam());
    const IMAGE_PARAMETERS parameters = image.getImageParameters();
    EXPECT_EQ(parameters.measure.emissivityPercent, 95);
    EXPECT_EQ(parameters.measure.distanceDecimetres, 17);
    EXPECT_EQ(parameters.measure.ambientTenths, -39);
    EXPECT_EQ(parameters.measure.reflectedTenths, 254);
    EXPECT_EQ(parameters.measure.humidityPercent, 63);
    EXPECT_EQ(parameters.measure.emissivityType, 2);
    EXPECT_EQ(parameters.base.lensAngle, 25);
    EXPECT_EQ(parameters.base.rangeMaximum, 150.5f);
    EXPECT_EQ(parameters.base.rangeMinimum, -20.25f);
    EXPECT_EQ(parameters.base.year, 2023);
    EXPECT_EQ(parameters.base.month, 11);
    EXPECT_EQ(parameters.base.day, 2);
    EXPECT_EQ(parameters.base.hour, 7);
    EXPECT_EQ(parameters.base.minute, 8);
    EXPECT_EQ(parameters.base.second, 9);
    EXPECT_EQ(parameters.base.manufacturer, QStringLiteral("Xample \u00DC"));
    EXPECT_EQ(parameters.base.deviceTypeName, QString::fromStdString(moduleSeriesModel()));
    EXPECT_EQ(parameters.base.serialNumber, QStringLiteral("SN-42"));
    EXPECT_EQ(parameters.mark.textNotes, QStringLiteral("Pump \u21163"));
    EXPECT_EQ(parameters.mark.importantLevel, 5);
    // This device's index comes through unchanged; devices that need a translation are tested
    // below.
    EXPECT_EQ(parameters.mark.paletteIndex, 4);
    EXPECT_TRUE(parameters.base.gpsPresent);
    EXPECT_EQ(parameters.base.latitude, 48.125);
    EXPECT_EQ(parameters.base.longitude, -11.5);
    EXPECT_EQ(parameters.base.altitude, 512.0);
    EXPECT_EQ(parameters.iso.isoType, 9) << "left alone";
    EXPECT_FALSE(parameters.mapping.manual);
    EXPECT_EQ(parameters.mark.fusionType, 0);
    // The message does hold an object, but the static read neither counts nor creates it.
    EXPECT_EQ(parameters.mark.analyserCount, 0);
    EXPECT_TRUE(image.getAnalysers().isEmpty());
}

TEST_F(ProtobufPictureReaderTest, CaptureTimeThatDoesNotMatchReadsAsInvalid)
{
    // The text has to match one fixed pattern and name a real date and time. 29 February passes in
    // 2024 but not in 2023, and a T between date and time, missing seconds or hour 25 are refused
    // as a whole, without keeping the parts that were readable.
    const struct {
        const char* text;
        int year;
        int hour;
    } cases[] = {
        {"2024-02-29 23:59:59", 2024, 23}, {"2023-02-29 10:00:00", 0, -1}, {"2024-05-17T09:30:15", 0, -1},
        {"2024-05-17 09:30", 0, -1},       {"2024-05-17 25:30:15", 0, -1}, {"", 0, -1},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        const CaptureTime time = parseProtobufCaptureTime(QString::fromLatin1(row.text));
        EXPECT_EQ(time.year, row.year);
        EXPECT_EQ(time.hour, row.hour);
        // An invalid time has 0 in its date parts but -1 in its time parts, because 0 is a real
        // hour, minute and second.
        if (row.year == 0) {
            EXPECT_EQ(time.month, 0);
            EXPECT_EQ(time.day, 0);
            EXPECT_EQ(time.minute, -1);
            EXPECT_EQ(time.second, -1);
        }
    }
}

TEST_F(ProtobufPictureReaderTest, PaletteIndexIsTranslatedForTheDevice)
{
    // A device of the mapped palette family stores the device's numbering.
    std::string mappedDevice;
    // Takes the device from the catalogue instead of naming one, so the test follows changes to
    // the table.
    for (const calorix::PaletteTypeRow& row : calorix::catalogue::paletteTypeRows()) {
        if (row.paletteType == PaletteTypeMapped) {
            mappedDevice = std::string(row.prefix) + "X";
            break;
        }
    }
    // Without a mapped row the loop below would test a device with an empty name, so the test
    // stops here.
    ASSERT_FALSE(mappedDevice.empty());
    for (const int fileIndex : {0, 3, 7, 40}) {
        OrvelPictureRecipe recipe;
        recipe.deviceName = mappedDevice;
        OrvelProto::OrvelIrImageData message = makeOrvelMessage(recipe);
        message.mutable_imagebaseinfo()->set_paletteindex(fileIndex);
        ASSERT_TRUE(readStatic(m_folder.write(QStringLiteral("IRI_0005.jpg"), message)));
        // The expected value comes from the translation function itself. What is checked is that
        // the reader applies it with the right device name, not the table's contents.
        EXPECT_EQ(m_image->getImageParameters().mark.paletteIndex,
                  LoadPaletteData::fromFilePaletteIndex(QString::fromStdString(mappedDevice), fileIndex));
    }
}

TEST_F(ProtobufPictureReaderTest, HostileValuesConvertWithoutUndefinedBehaviour)
{
    OrvelProto::OrvelIrImageData message = makeOrvelMessage();
    auto* base = message.mutable_imagebaseinfo();
    // Converting NaN or an out-of-range float to an integer is undefined in C++, so the reader has
    // to handle such values before the cast. NaN becomes 0, and values too large in either
    // direction stop at the limits of int.
    base->set_emiss(std::numeric_limits<float>::quiet_NaN());
    base->set_distance(1e30f);
    base->set_ambienttemp(-1e30f);
    // Such values do not make the file unreadable; the read still succeeds.
    ASSERT_TRUE(readStatic(m_folder.write(QStringLiteral("IRI_0006.jpg"), message)));
    EXPECT_EQ(m_image->getMeasureParam().emissivityPercent, 0);
    EXPECT_EQ(m_image->getMeasureParam().distanceDecimetres, INT_MAX);
    EXPECT_EQ(m_image->getMeasureParam().ambientTenths, INT_MIN);
}

} // namespace
