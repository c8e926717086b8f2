/*
 * Checks what saving an opened thermal picture puts on disk when the file consists of a front
 * picture followed by a protobuf message. The tests write a fixture file, open it as an
 * InfraredImage, change its state through setters or directly through the test access, save it in
 * place or under another name, and parse the resulting file again. The checks look at the raw
 * message, at the front picture bytes or at a second InfraredImage opened on the result. A save
 * merges the edited state into the message already in the image's own file, so that file has to
 * stay readable until the save is done.
 */
#include "Common/Measure/PictureTransform.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/ProtobufPictureFile.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "PictureSaves.h"
#include "ProtobufPictureTestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

using calorix::apptest::readFile;
using calorix::picturetest::moduleSeriesModel;
using calorix::picturetest::plainModuleModel;
using calorix::picturetest::ProtobufPictureFolder;
using calorix::picturetest::saveInPlace;
using calorix::picturetest::storedMessage;
using calorix::testsupport::makeOrvelMessage;
using calorix::testsupport::makeOrvelPictureFile;
using calorix::testsupport::OrvelPictureRecipe;
using Access = InfraredImageTestAccess;

// Decodes the raw frame bytes of a message into samples. Two bytes make one sample, so 21600 bytes
// give 10800 values.
std::vector<qint16> storedFrame(const OrvelProto::OrvelIrMeasureData& measure)
{
    std::vector<qint16> frame(measure.bufferarray().size() / 2);
    // The stored samples are little-endian, and converting them explicitly gives the same values
    // on a host of either byte order.
    qFromLittleEndian<qint16>(measure.bufferarray().data(), qsizetype(frame.size()), frame.data());
    return frame;
}

// Decodes the picture in front of the message. The bytes are cut at the front size reported by the
// message reader, so the decoder sees the picture without the data behind it. If the size stays 0,
// the result is a null image, and a size comparison on it fails.
QImage decodedFront(const QString& path)
{
    int frontSize = 0;
    storedMessage(path, &frontSize);
    QImage picture;
    picture.loadFromData(readFile(path).left(frontSize));
    return picture;
}

// Googletest builds a new fixture object for each test, so every test gets its own folder and file
// names need to be unique only within one test.
class ProtobufPictureWriterTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. The palettes are held by a singleton, so the
    // tests share one load.
    static void SetUpTestSuite() { LoadPaletteData::instance()->loadPalettes(); }

    // Sets the path first, because opening works on the path set before. The function returns void
    // since the ASSERT macros require it. A failing ASSERT leaves only this helper, and the
    // calling test carries on with its next statement.
    void openForSaving(InfraredImage& image, const QString& path)
    {
        ASSERT_TRUE(image.setFilePath(path));
        ASSERT_TRUE(image.openImage());
    }

    ProtobufPictureFolder m_folder;
};

TEST_F(ProtobufPictureWriterTest, EnlargedPicturesAreStoredAtTheirStoredSize)
{
    // A 120 x 90 frame of this model opens three times enlarged, at a width of 360. Saving has to
    // undo this factor for the size, the frame and the object points.
    OrvelPictureRecipe recipe;
    recipe.deviceName = moduleSeriesModel();
    recipe.width = 120;
    recipe.height = 90;
    const QString path = m_folder.write(QStringLiteral("IRI_0001.jpg"), makeOrvelMessage(recipe));
    const std::vector<qint16> original = storedFrame(storedMessage(path).imagemeasuredata());
    InfraredImage image;
    openForSaving(image, path);
    ASSERT_EQ(image.getWidth(), 360);
    Analyser_T rectangle;
    rectangle.analyserType = 2;
    // Points are in enlarged coordinates. Both the negative x and the y of 359, beyond the
    // enlarged height of 270, are chosen to show that saving divides without clamping.
    rectangle.points = {QPoint(100, 50), QPoint(-4, 359)};
    Access::analysers(image).insert(3, rectangle);

    ASSERT_TRUE(saveInPlace(image));
    const OrvelProto::OrvelIrImageData saved = storedMessage(path);
    EXPECT_EQ(saved.imagebaseinfo().irwidth(), 120);
    EXPECT_EQ(saved.imagebaseinfo().irheight(), 90);
    EXPECT_EQ(saved.imagemeasuredata().bufferlen(), 120 * 90 * 2);
    // The samples must come back exactly as stored, not as a frame resampled down from the
    // enlarged one.
    EXPECT_EQ(storedFrame(saved.imagemeasuredata()), original);
    ASSERT_EQ(saved.imagebaseinfo().analyserlist_size(), 1);
    const auto& points = saved.imagebaseinfo().analyserlist(0).anapoints();
    ASSERT_EQ(points.size(), 2);
    // Integer division by three: 100 becomes 33 and 50 becomes 16. In the second point -4 becomes
    // -1, where rounding down would give -2, and 359 becomes 119.
    EXPECT_EQ(points[0].pointx(), 33);
    EXPECT_EQ(points[0].pointy(), 16);
    EXPECT_EQ(points[1].pointx(), -1) << "truncated toward zero";
    EXPECT_EQ(points[1].pointy(), 119);
}

TEST_F(ProtobufPictureWriterTest, EditedFieldsAreReplacedAndTheRestKept)
{
    OrvelPictureRecipe recipe;
    recipe.deviceName = plainModuleModel();
    // The keys are deliberately unsorted and contain spaces, so the checks below can tell a
    // rewritten string from a copied one. Only one of the three keys that saving sets is present,
    // so the other two have to be added.
    recipe.moduleJson = R"({"zeta": [1, 2], "fEmissivity": 0.5, "alpha": "text", "ucFocusGear": 3})";
    OrvelProto::OrvelIrImageData message = makeOrvelMessage(recipe);
    auto* base = message.mutable_imagebaseinfo();
    // These fields are given distinct values before the picture is opened, so a save that rebuilt
    // the message from scratch would lose them and fail the checks below.
    base->set_fusionwidth(640);
    base->set_appversion("2.0.1");
    base->set_transmissivity(96);
    base->set_voicenotes("dm9pY2U=");
    base->set_dimmingmaunalmaxtemp(80.0f);
    base->set_dimmingmaunalmintemp(10.0f);
    base->set_isotmax(60.0f);
    base->set_isocolor_r("\x11");
    base->set_contrast(0);
    base->set_brightness(70);
    const QString path = m_folder.write(QStringLiteral("IRI_0002.jpg"), message);

    InfraredImage image;
    openForSaving(image, path);
    // This is a reference into the image, so assignments take effect without a setter. It is used
    // again for the second save further down.
    IMAGE_PARAMETERS& parameters = Access::parameters(image);
    parameters.measure.emissivityPercent = 95;
    parameters.measure.distanceDecimetres = 25;
    parameters.measure.ambientTenths = 235;
    parameters.measure.reflectedTenths = -12;
    parameters.measure.humidityPercent = 40;
    parameters.measure.emissivityType = 3;
    parameters.mark.importantLevel = 5;
    parameters.mark.textNotes = QStringLiteral("Valve \u00E4");
    parameters.mark.fusionType = 1;
    // The flag is false, so mapping is automatic. The limits 33 and 22 differ from the stored 80
    // and 10 and must not reach the file.
    parameters.mapping = {false, 33.0f, 22.0f};
    parameters.iso.isoType = 0;
    // The isotherm type is 0, so this limit must not replace the stored 60.
    parameters.iso.upperTemperature = 99.0f;
    ASSERT_TRUE(saveInPlace(image));

    const OrvelProto::OrvelIrImageData saved = storedMessage(path);
    const auto& savedBase = saved.imagebaseinfo();
    // The image holds scaled integers while the message holds floats: 95 percent becomes 0.95, 25
    // decimetres become 2.5, and 235 and -12 tenths become 23.5 and -1.2.
    EXPECT_EQ(savedBase.emiss(), 0.95f);
    EXPECT_EQ(savedBase.distance(), 2.5f);
    EXPECT_EQ(savedBase.ambienttemp(), 23.5f);
    EXPECT_EQ(savedBase.reflecttemp(), -1.2f);
    EXPECT_EQ(savedBase.humidity(), 40);
    EXPECT_EQ(savedBase.emisstype(), 3.0f);
    EXPECT_EQ(savedBase.starlevel(), 5);
    // Text is stored as UTF-8, so the one character U+00E4 takes the two bytes C3 A4.
    EXPECT_EQ(savedBase.textnotes(), "Valve \xC3\xA4");
    EXPECT_EQ(savedBase.fusiontype(), 1);
    // Automatic mapping and no isotherm keep the stored limits and colours.
    EXPECT_EQ(savedBase.dimmingmode(), 0);
    EXPECT_EQ(savedBase.dimmingmaunalmaxtemp(), 80.0f);
    EXPECT_EQ(savedBase.dimmingmaunalmintemp(), 10.0f);
    EXPECT_EQ(savedBase.isotype(), 0);
    EXPECT_EQ(savedBase.isotmax(), 60.0f);
    EXPECT_EQ(savedBase.isocolor_r(), "\x11");
    // Not edited: kept as stored.
    EXPECT_EQ(savedBase.fusionwidth(), 640);
    EXPECT_EQ(savedBase.appversion(), "2.0.1");
    EXPECT_EQ(savedBase.transmissivity(), 96);
    EXPECT_EQ(savedBase.voicenotes(), "dm9pY2U=");
    EXPECT_EQ(savedBase.contrast(), 0);
    EXPECT_EQ(savedBase.brightness(), 70);
    EXPECT_EQ(saved.imagemeasuredata().curvearray(), message.imagemeasuredata().curvearray());
    EXPECT_EQ(saved.imagemeasuredata().focusarray_size(), 2);
    // The three keys in single precision, every other key kept, compact and sorted.
    const std::string json = saved.imagemeasuredata().measuretempparamjsonstring();
    EXPECT_EQ(json.find(' '), std::string::npos);
    EXPECT_LT(json.find("\"alpha\""), json.find("\"fEmissivity\""));
    EXPECT_LT(json.find("\"ucFocusGear\""), json.find("\"zeta\""));
    const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    // Four keys were there and two are added. The existing fEmissivity is overwritten in place of
    // being duplicated.
    EXPECT_EQ(object.size(), 6);
    EXPECT_EQ(float(object.value(QStringLiteral("fEmissivity")).toDouble()), 0.95f);
    // Stricter than the check before it, which a stored 0.95 in double precision would pass too.
    // The number must be the single-precision value widened to double.
    EXPECT_EQ(object.value(QStringLiteral("fEmissivity")).toDouble(), double(0.95f));
    EXPECT_EQ(float(object.value(QStringLiteral("fRealDistance")).toDouble()), 2.5f);
    // This key receives the reflected temperature in degrees, here -12 tenths.
    EXPECT_EQ(float(object.value(QStringLiteral("fReflectivity")).toDouble()), -1.2f);
    EXPECT_EQ(object.value(QStringLiteral("alpha")).toString(), QStringLiteral("text"));
    EXPECT_EQ(object.value(QStringLiteral("ucFocusGear")).toInt(), 3);

    // Manual mapping and an isotherm are written.
    parameters.mapping = {true, 45.5f, 12.25f};
    // The order is type, upper and lower limit, then red, green and blue of the isotherm colour
    // and of the other colour. The second save starts from the file the first one wrote.
    parameters.iso = {4, 70.0f, 30.0f, 0, 128, 255, 1, 2, 3};
    ASSERT_TRUE(saveInPlace(image));
    const auto resaved = storedMessage(path).imagebaseinfo();
    EXPECT_EQ(resaved.dimmingmode(), 1);
    EXPECT_EQ(resaved.dimmingmaunalmaxtemp(), 45.5f);
    EXPECT_EQ(resaved.dimmingmaunalmintemp(), 12.25f);
    EXPECT_EQ(resaved.isotype(), 4);
    EXPECT_EQ(resaved.isotmax(), 70.0f);
    EXPECT_EQ(resaved.isotmin(), 30.0f);
    // Each colour component is stored as one raw byte. Zero needs the explicit length, because a
    // literal "\0" would be compared as an empty string.
    EXPECT_EQ(resaved.isocolor_r(), std::string(1, '\0'));
    EXPECT_EQ(resaved.isocolor_g(), "\x80");
    EXPECT_EQ(resaved.isocolor_b(), "\xFF");
    EXPECT_EQ(resaved.isoothercolor_r(), "\x01");
    EXPECT_EQ(resaved.isoothercolor_b(), "\x03");
}

TEST_F(ProtobufPictureWriterTest, JsonThatDoesNotParseKeepsTheThreeKeysOnly)
{
    // Plain text, an array, an empty string and an unclosed object. The array is valid JSON but
    // not an object, so it has no keys to keep either.
    for (const char* text : {"not json", "[1, 2]", "", "{\"open\": "}) {
        SCOPED_TRACE(text);
        OrvelPictureRecipe recipe;
        recipe.moduleJson = text;
        OrvelProto::OrvelIrImageData message = makeOrvelMessage(recipe);
        // Setting the text on the finished message makes sure exactly this string is in the file,
        // whatever the fixture made of the recipe.
        message.mutable_imagemeasuredata()->set_measuretempparamjsonstring(text);
        const QString path = m_folder.write(QStringLiteral("IRI_0003.jpg"), message);
        InfraredImage image;
        openForSaving(image, path);
        ASSERT_TRUE(saveInPlace(image));
        const std::string json = storedMessage(path).imagemeasuredata().measuretempparamjsonstring();
        // QJsonObject returns its keys sorted, so the list can be compared in a fixed order.
        EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(json)).object().keys(),
                  QStringList({QStringLiteral("fEmissivity"), QStringLiteral("fRealDistance"),
                               QStringLiteral("fReflectivity")}));
    }
}

TEST_F(ProtobufPictureWriterTest, FrontPictureIsTheAnnotatedOneOrTheFilesOwn)
{
    const QString path = m_folder.write(QStringLiteral("IRI_0004.jpg"), makeOrvelPictureFile());
    int originalFront = 0;
    storedMessage(path, &originalFront);
    // The front picture is kept as encoded bytes, not as pixels, so that decoding and encoding it
    // again would be noticed.
    const QByteArray originalBytes = readFile(path).left(originalFront);

    // Without an annotated picture the file's own picture stays, and the objects are stored.
    InfraredImage image;
    openForSaving(image, path);
    Analyser_T point;
    point.name = QStringLiteral("P1");
    // The fields get different values wherever possible, so that two swapped fields in the written
    // object show up in the checks.
    point.analyserType = 1;
    point.labelPosition = 2;
    point.emissivityPercent = 90;
    point.distanceDecimetres = 30;
    point.humidityPercent = 55;
    point.reflectedTenths = 215;
    point.emissivityType = 4;
    point.markerType = 1;
    point.alarmType = 3;
    point.alarmUpperTenths = 800;
    point.alarmAverageTenths = 500;
    point.alarmLowerTenths = 100;
    point.maxTenths = 999;
    point.avgTenths = 512;
    point.minTenths = -35;
    point.points = {QPoint(5, 6)};
    Analyser_T line = point;
    line.name = QStringLiteral("L1");
    line.analyserType = 4;
    // Id 9 goes in before id 2, so the order in the file can only come from the ids and not from
    // the order of insertion.
    Access::analysers(image).insert(9, line);
    Access::analysers(image).insert(2, point);
    ASSERT_TRUE(saveInPlace(image));
    int front = 0;
    OrvelProto::OrvelIrImageData saved = storedMessage(path, &front);
    EXPECT_EQ(readFile(path).left(front), originalBytes);
    ASSERT_EQ(saved.imagebaseinfo().analyserlist_size(), 2);
    const auto& first = saved.imagebaseinfo().analyserlist(0);
    EXPECT_EQ(first.name(), "P1") << "ascending object id";
    EXPECT_EQ(first.analysertype(), 1);
    EXPECT_EQ(first.showtype(), 2);
    // Unlike the picture's own settings, an object's settings are stored as the same integers the
    // image holds: 90 stays 90 and is not turned into 0.9.
    EXPECT_EQ(first.emiss(), 90);
    EXPECT_EQ(first.distance(), 30);
    EXPECT_EQ(first.humidity(), 55);
    EXPECT_EQ(first.reflectt(), 215);
    EXPECT_EQ(first.emisstype(), 4);
    EXPECT_EQ(first.analysercursor(), 1);
    EXPECT_EQ(first.alarmtype(), 3);
    EXPECT_EQ(first.alarmmaxt(), 800);
    EXPECT_EQ(first.alarmavgt(), 500);
    EXPECT_EQ(first.alarmmint(), 100);
    // The last measured values: degrees for the two floats, tenths for the average.
    EXPECT_EQ(first.analysermaxtemp(), 99.9f);
    EXPECT_EQ(first.analysermintemp(), -3.5f);
    EXPECT_EQ(first.tavg(), 512);
    ASSERT_EQ(first.anapoints_size(), 1);
    EXPECT_EQ(first.anapoints(0).pointx(), 5);
    EXPECT_EQ(saved.imagebaseinfo().analyserlist(1).name(), "L1");

    // With one, it goes in front, encoded for the target's suffix; the trailer points past it.
    image.setFusionImage(calorix::testsupport::makeGradientPicture(48, 36));
    // The source is a .jpg and the target a .png, so the format check shows that the suffix of the
    // target decides the encoding.
    const QString copy = m_folder.path(QStringLiteral("copy.png"));
    ASSERT_TRUE(image.saveImageAs(copy));
    saved = storedMessage(copy, &front);
    QBuffer frontBytes;
    frontBytes.setData(readFile(copy).left(front));
    QImageReader reader(&frontBytes);
    EXPECT_EQ(reader.format(), "png");
    EXPECT_EQ(reader.size(), QSize(48, 36));
    EXPECT_EQ(saved.imagebaseinfo().analyserlist_size(), 2);

    // A suffix no encoder takes fails and writes nothing.
    const QString unknown = m_folder.path(QStringLiteral("copy.xyz"));
    EXPECT_FALSE(image.saveImageAs(unknown));
    EXPECT_FALSE(QFile::exists(unknown));
}

TEST_F(ProtobufPictureWriterTest, SaveWithDataReplacesFrameSizeAndPicture)
{
    const QString path = m_folder.write(QStringLiteral("IRI_0005.jpg"), makeOrvelPictureFile());
    InfraredImage image;
    openForSaving(image, path);
    // An object is present before the save, so the empty list found in the target shows that
    // objects are dropped together with the old frame.
    Access::analysers(image).insert(1, Analyser_T());
    std::vector<qint16> frame(640 * 512);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = qint16(i % 30000 - 1000);
    const QImage picture = calorix::testsupport::makeGradientPicture(640, 512);
    const QString target = m_folder.path(QStringLiteral("SRIR_0001.jpg"));
    ASSERT_TRUE(image.saveImageAsWithData(target, 640, 512, frame.data(), nullptr, picture));

    const OrvelProto::OrvelIrImageData saved = storedMessage(target);
    EXPECT_EQ(saved.imagebaseinfo().irwidth(), 640);
    EXPECT_EQ(saved.imagebaseinfo().irheight(), 512);
    // 640 x 512 samples of two bytes each.
    EXPECT_EQ(saved.imagemeasuredata().bufferlen(), 655360);
    EXPECT_EQ(storedFrame(saved.imagemeasuredata()), frame);
    EXPECT_EQ(saved.imagebaseinfo().analyserlist_size(), 0);
    EXPECT_EQ(decodedFront(target).size(), QSize(640, 512));

    // Incomplete data is refused.
    const QString refused = m_folder.path(QStringLiteral("refused.jpg"));
    // Each call breaks one argument only: no frame, a zero width, a negative height, a null
    // picture. They share one target, so a single check at the end covers all four.
    EXPECT_FALSE(image.saveImageAsWithData(refused, 640, 512, nullptr, nullptr, picture));
    EXPECT_FALSE(image.saveImageAsWithData(refused, 0, 512, frame.data(), nullptr, picture));
    EXPECT_FALSE(image.saveImageAsWithData(refused, 640, -1, frame.data(), nullptr, picture));
    EXPECT_FALSE(image.saveImageAsWithData(refused, 640, 512, frame.data(), nullptr, QImage()));
    EXPECT_FALSE(QFile::exists(refused));
}

TEST_F(ProtobufPictureWriterTest, SaveAsLeavesThePictureAndItsFileAlone)
{
    const QString path = m_folder.write(QStringLiteral("IRI_0006.jpg"), makeOrvelPictureFile());
    const QByteArray before = readFile(path);
    InfraredImage image;
    openForSaving(image, path);
    // An edit that is not yet in the file. It has to appear in the copy as 0.8 while the own file
    // keeps its bytes.
    Access::parameters(image).measure.emissivityPercent = 80;
    // Copies taken after the edit and before the save, so any change the save makes to the open
    // picture is detected.
    const IMAGE_PARAMETERS parameters = image.getImageParameters();
    const auto analysers = image.getAnalysers();
    const QString target = m_folder.path(QStringLiteral("IRI_0007.jpg"));
    ASSERT_TRUE(image.saveImageAs(target));
    EXPECT_EQ(image.getFilePath(), path);
    EXPECT_EQ(image.getImageParameters(), parameters);
    EXPECT_EQ(image.getAnalysers(), analysers);
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(storedMessage(target).imagebaseinfo().emiss(), 0.8f);
}

TEST_F(ProtobufPictureWriterTest, FailedWritesLeaveTheOldFileByteForByte)
{
    const QString path = m_folder.write(QStringLiteral("IRI_0008.jpg"), makeOrvelPictureFile());
    const QByteArray before = readFile(path);
    InfraredImage image;
    openForSaving(image, path);
    Access::parameters(image).measure.emissivityPercent = 50;
    // The temporary file is opened for reading only, so writing the new content fails.
    Access::fileWriter(image).setTemporaryCreator([](const std::string& temporary) {
        // O_CREAT creates the file and yields a valid descriptor, so the failure comes at the
        // write and not at the creation. The writer then has a temporary file to clean up, which
        // the file count below checks.
        const int descriptor = ::open(temporary.c_str(), O_CREAT | O_EXCL | O_RDONLY, 0600);
        return descriptor;
    });
    EXPECT_FALSE(saveInPlace(image));
    EXPECT_EQ(readFile(path), before);
    EXPECT_EQ(QDir(m_folder.path(QString())).entryList(QDir::Files).size(), 1) << "no temporary file left";

    // Once the own file is no longer of this kind, nothing is written.
    Access::fileWriter(image).setTemporaryCreator({});
    calorix::apptest::writeFile(path, QByteArray(64, 'x'));
    EXPECT_FALSE(saveInPlace(image));
    EXPECT_EQ(readFile(path), QByteArray(64, 'x'));
    // A save under a new name fails too, because it also takes the stored message from the own
    // file.
    EXPECT_FALSE(image.saveImageAs(m_folder.path(QStringLiteral("IRI_0009.jpg"))));
}

TEST_F(ProtobufPictureWriterTest, AQuarterTurnedPictureReopensTurned)
{
    OrvelPictureRecipe recipe;
    recipe.deviceName = plainModuleModel();
    recipe.width = 4;
    recipe.height = 3;
    // Three rows of four: 1000 to 1300, 1400 to 1700 and 1800 to 2100. All values differ, so each
    // pixel can be followed through the turn.
    recipe.frame = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100};
    const QString path = m_folder.write(QStringLiteral("IRI_0010.jpg"), makeOrvelMessage(recipe));
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path) && image.openImage());
    Analyser_T point;
    point.analyserType = 1;
    point.points = {QPoint(0, 0)};
    ASSERT_TRUE(image.setAnalysers({{1, point}}));
    ASSERT_TRUE(image.transformImage(PictureTransformTurnClockwise));
    // Taken from the turned image in memory before the save, as the reference for the reopened
    // frame.
    std::vector<qint16> turned(12);
    ASSERT_TRUE(image.getY16Data(turned.data()));
    ASSERT_TRUE(saveInPlace(image));

    // The file's picture showed the unturned data: the rendered one with its spot marks replaces it.
    EXPECT_EQ(decodedFront(path).size(), QSize(3, 4));
    InfraredImage reopened;
    ASSERT_TRUE(reopened.setFilePath(path) && reopened.openImage());
    EXPECT_EQ(reopened.getWidth(), 3);
    EXPECT_EQ(reopened.getHeight(), 4);
    std::vector<qint16> frame(12);
    ASSERT_TRUE(reopened.getY16Data(frame.data()));
    EXPECT_EQ(frame, turned);
    // After a clockwise turn the left column, read from bottom to top, becomes the top row: 1800,
    // 1400, 1000.
    EXPECT_EQ(frame[0], 1800) << "the bottom left pixel at the top left";
    ASSERT_EQ(reopened.getAnalysers().size(), 1);
    // The point turns with the pixels. With the old height of 3, (x, y) moves to (3 - 1 - y, x),
    // so (0, 0) lands on (2, 0), where its value 1000 now is.
    EXPECT_EQ(reopened.getAnalysers().first().points, QList<QPoint>({QPoint(2, 0)}));
}

// Goes through the public setters and a second InfraredImage, so it checks that reading and
// writing agree with each other and not what single message fields contain.
TEST_F(ProtobufPictureWriterTest, ChangedSettingsAndObjectsSurviveSaveAndReopen)
{
    const QString path = m_folder.write(QStringLiteral("IRI_0011.jpg"), makeOrvelMessage());
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path) && image.openImage());
    IMAGE_MEASURE_PARAM measure = image.getMeasureParam();
    measure.emissivityPercent = 87;
    measure.distanceDecimetres = 35;
    measure.ambientTenths = -45;
    measure.humidityPercent = 61;
    measure.reflectedTenths = 185;
    measure.emissivityType = 6;
    ASSERT_TRUE(image.setMeasureParam(measure));
    // Manual mapping and, below, a nonzero isotherm type are needed here, since otherwise the save
    // would keep the limits already in the file and the comparison after reopening would not hold.
    image.setMappingParam({true, 12.5f, -3.5f});
    ASSERT_TRUE(image.setIsoParam({4, 15.0f, -5.0f, 255, 0, 10, 0, 0, 200}));
    ASSERT_TRUE(image.setPaletteIndex(5));
    ASSERT_TRUE(image.setTextNotes(QStringLiteral("Motor bearing")));
    // The setter takes a flag but returns the level it stored, and the reopened picture must show
    // the same 5.
    EXPECT_EQ(image.setImportantLevel(true), 5);
    Analyser_T line;
    line.name = QStringLiteral("L1");
    line.analyserType = 4;
    line.labelPosition = 3;
    line.emissivityPercent = 92;
    line.distanceDecimetres = 12;
    line.humidityPercent = 30;
    line.reflectedTenths = 0;
    line.points = {QPoint(3, 4), QPoint(150, 110)};
    Analyser_T polygon = line;
    polygon.name = QStringLiteral("P1");
    polygon.analyserType = 5;
    // The polygon starts as a copy of the line with its two points, and this adds the third.
    polygon.points.append(QPoint(20, 100));
    ASSERT_TRUE(image.setAnalysers({{4, line}, {9, polygon}}));
    const IMAGE_PARAMETERS saved = image.getImageParameters();
    ASSERT_TRUE(saveInPlace(image));

    InfraredImage reopened;
    ASSERT_TRUE(reopened.setFilePath(path) && reopened.openImage());
    const IMAGE_PARAMETERS read = reopened.getImageParameters();
    EXPECT_EQ(read.measure, saved.measure);
    EXPECT_EQ(read.mapping, saved.mapping);
    EXPECT_EQ(read.iso, saved.iso);
    EXPECT_EQ(read.base, saved.base);
    EXPECT_EQ(read.mark.paletteIndex, 5);
    EXPECT_EQ(read.mark.textNotes, QStringLiteral("Motor bearing"));
    EXPECT_EQ(read.mark.importantLevel, 5);
    EXPECT_EQ(read.mark.analyserCount, 2);
    const QList<Analyser_T> objects = reopened.getAnalysers().values();
    // Only the objects and their order are compared. The ids 4 and 9 are not checked after
    // reopening.
    EXPECT_EQ(objects, QList<Analyser_T>({line, polygon}));
}

} // namespace
