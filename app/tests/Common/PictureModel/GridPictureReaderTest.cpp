/*
 * Writes small grid pictures to a temporary folder, opens them and compares the model with what
 * was written. Most tests pass a recipe through makeGridPicture and write to one of two readers:
 * open for the full one, openStatic for the one that takes parameters only. The recipe can carry a
 * JSON document, whose values replace or add to those of the binary block; one test hands such a
 * document straight to readGridDocument. The default picture is 4 x 3, so matrices have 12 values
 * and the index of a point is y * 4 + x. The palettes must be loaded before a picture is opened
 * and rendered.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/GridPictureJson.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"

#include "OvModuleMeasure.h"

#include "calorix/common/ModelCatalogue.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::testsupport::GridPictureRecipe;
using calorix::testsupport::gridRecipeWithDocument;
using calorix::testsupport::makeGridPicture;
using calorix::testsupport::sampleGridDocument;

// Shared setup for the tests that go through a file. A picture and its companion meet in the one
// folder, so the names given to write() matter.
class GridPictureReaderTest : public testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    // Takes the length from the byte array, so zero bytes inside a picture do not cut the file
    // short. An existing name can be used again, as the loops below do.
    QString write(const std::string& name, const QByteArray& bytes)
    {
        return QString::fromStdString(m_folder.writeFile(name, std::string(bytes.constData(), size_t(bytes.size()))));
    }
    QString write(const std::string& name, const GridPictureRecipe& recipe)
    {
        return write(name, makeGridPicture(recipe));
    }

    // A picture fully read from a new file made of recipe; fails the test when it does not open.
    std::unique_ptr<InfraredImage> open(const GridPictureRecipe& recipe, const std::string& name = "IRI_0001.jpg")
    {
        // EXPECT rather than ASSERT in here, because ASSERT needs a function that returns void. A
        // failed open is therefore reported, but the image is still returned and the test goes on.
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(write(name, recipe)));
        EXPECT_TRUE(image->openImage()) << name;
        return image;
    }
    // The same file read by the parameter-only reader.
    std::unique_ptr<InfraredImage> openStatic(const GridPictureRecipe& recipe, const std::string& name = "IRI_0002.jpg")
    {
        // The default name differs from that of open(), so a test can use both helpers without one
        // replacing the other's file.
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(write(name, recipe)));
        EXPECT_TRUE(image->openImageStaticParam()) << name;
        return image;
    }

    calorix::testsupport::TempDir m_folder;
};

// Encodes to PNG in memory. PNG is lossless, so a colour put into a test picture can be compared
// exactly after reading.
QByteArray pngOf(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "png");
    return bytes;
}

TEST_F(GridPictureReaderTest, RefusesFilesWhoseBlockDoesNotCheckOut)
{
    const QByteArray good = makeGridPicture(GridPictureRecipe{});
    // The file ends in a 20-byte trailer whose first four bytes hold the offset of the block,
    // little endian. The damaged files below are made by changing that offset or fields found
    // through it.
    const int trailerAt = good.size() - 20;
    const int blockAt = qFromLittleEndian<qint32>(good.constData() + trailerAt);
    // Both helpers patch a fresh copy of the good file, so a case has one fault only and its
    // refusal can be put down to that.
    const auto withOffset = [&](qint32 offset) {
        QByteArray bytes = good;
        qToLittleEndian(offset, bytes.data() + trailerAt);
        return bytes;
    };
    // Overwrites a 16-bit field of the block, counted from the block's start: 2 is the width and 4
    // the height.
    const auto withBlockWord = [&](int at, quint16 value) {
        QByteArray bytes = good;
        qToLittleEndian(value, bytes.data() + blockAt + at);
        return bytes;
    };
    GridPictureRecipe longJson;
    longJson.rawDocument = QByteArray("{}");
    QByteArray jsonPastEnd = makeGridPicture(longJson);
    // The JSON length stands behind 154 bytes of fixed fields and the matrix of 12 four-byte
    // floats, at blockAt + 202. The offset comes from the good file, so this relies on the block
    // starting at the same place in both files.
    const int jsonLengthAt = blockAt + 154 + 4 * 12;
    // Two bytes of JSON, the 20-byte trailer, then one byte too many.
    qToLittleEndian<quint32>(2 + 20 + 1, jsonPastEnd.data() + jsonLengthAt);
    // Width 40000 with the height left at 3 asks for 40000 * 3 * 4 = 480000 bytes of matrix, far
    // more than the file has.
    QByteArray tooManyPixels = withBlockWord(2, 40000);

    // The cases sit close to the limits: 19 bytes is one less than the trailer, and an offset of
    // trailerAt + 4 is within the file but leaves no room for a block before the trailer.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"nineteen bytes", good.right(19)},
        {"negative offset", withOffset(-1)},
        {"offset past the end", withOffset(good.size() + 1)},
        {"offset inside the trailer", withOffset(trailerAt + 4)},
        {"JSON past the end", jsonPastEnd},
        {"width 0", withBlockWord(2, 0)},
        {"height 0", withBlockWord(4, 0)},
        {"matrix past the end", tooManyPixels},
    };
    for (const auto& entry : cases) {
        const QString path = write("IRI_bad.jpg", entry.bytes);
        InfraredImage full;
        ASSERT_TRUE(full.setFilePath(path));
        // A value that differs from the 95 in the file, so a reader that stored parameters before
        // finishing its checks would be noticed.
        Access::parameters(full).measure.emissivityPercent = 42;
        Access::analysers(full).insert(3, Analyser_T{});
        EXPECT_FALSE(full.openImage()) << entry.name;
        EXPECT_FALSE(full.isOpened()) << entry.name;
        EXPECT_EQ(full.getMeasureParam().emissivityPercent, 42) << entry.name << ": the parameters keep their values";
        InfraredImage parameters;
        ASSERT_TRUE(parameters.setFilePath(path));
        EXPECT_FALSE(parameters.openImageStaticParam()) << entry.name;
    }
}

TEST_F(GridPictureReaderTest, ReadsTheBlockInTheModelsUnits)
{
    GridPictureRecipe recipe;
    // Filling the field leaves no terminating zero, so the reader has to stop at the field's
    // length and not run into the next one.
    recipe.manufacturer = QByteArray(32, 'M'); // all 32 bytes text
    // Both readers must agree on the block's values; only isOpened() tells them apart, as the
    // parameter-only reader never marks the picture opened.
    for (const bool isStatic : {false, true}) {
        const auto image = isStatic ? openStatic(recipe) : open(recipe);
        const IMAGE_PARAMETERS parameters = image->getImageParameters();
        SCOPED_TRACE(isStatic ? "parameter-only reader" : "full reader");
        EXPECT_EQ(image->getFileType(), PictureFileKindGrid);
        EXPECT_EQ(parameters.measure.emissivityPercent, 95);
        // Tenths of a degree: 234 is 23.4. The distance below is in decimetres, so 20 is 2 m.
        EXPECT_EQ(parameters.measure.ambientTenths, 234);
        EXPECT_EQ(parameters.measure.distanceDecimetres, 20);
        EXPECT_EQ(parameters.measure.reflectedTenths, 250);
        EXPECT_EQ(parameters.measure.humidityPercent, 60);
        EXPECT_EQ(parameters.base.lensAngle, 25);
        EXPECT_EQ(parameters.base.width, 4);
        EXPECT_EQ(parameters.base.height, 3);
        EXPECT_EQ(parameters.base.year, 2024);
        EXPECT_EQ(parameters.base.month, 1);
        EXPECT_EQ(parameters.base.day, 2);
        EXPECT_EQ(parameters.base.hour, 3);
        EXPECT_EQ(parameters.base.minute, 4);
        EXPECT_EQ(parameters.base.second, 5);
        EXPECT_EQ(parameters.base.manufacturer, QString(32, QLatin1Char('M')));
        EXPECT_EQ(parameters.base.deviceTypeName, QStringLiteral("QXa-05"));
        EXPECT_EQ(parameters.base.serialNumber, QStringLiteral("SN-0001"));
        EXPECT_EQ(parameters.base.longitude, 8.5);
        EXPECT_EQ(parameters.base.latitude, 47.25);
        EXPECT_EQ(parameters.base.altitude, 410.0);
        EXPECT_TRUE(parameters.base.gpsPresent);
        EXPECT_EQ(parameters.base.rangeMaximum, 3.4028235e38f) << "no temp_max: the unset marker";
        EXPECT_EQ(parameters.base.rangeMinimum, 1.1754944e-38f);
        EXPECT_EQ(image->isOpened(), !isStatic);
    }
    const auto image = open(recipe);
    // The caller supplies the buffer, and it must hold width * height values, here 4 * 3.
    std::vector<float> temperatures(12);
    ASSERT_TRUE(image->getTemperatureMatrix(temperatures.data()));
    EXPECT_EQ(temperatures, calorix::testsupport::gridTemperatures(recipe));
}

TEST_F(GridPictureReaderTest, CaptureTimesThatDoNotParseAreNoError)
{
    // A time is taken whole or not at all: one bad character at the end, or 30 February, also
    // discards the good parts. The 0 and -1 left behind are what Qt's invalid QDate and QTime
    // return for their parts.
    const struct {
        QByteArray stored;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {"20231231235958", 2023, 12, 31, 23, 59, 58}, {QByteArray("2023123123595\0", 14), 0, 0, 0, -1, -1, -1},
        {"2023023012000a", 0, 0, 0, -1, -1, -1},      {"20230230120000", 0, 0, 0, -1, -1, -1},
        {QByteArray(14, '\0'), 0, 0, 0, -1, -1, -1},
    };
    for (const auto& entry : cases) {
        GridPictureRecipe recipe;
        // Where a zero byte is stored, the length 14 is given explicitly, since a plain string
        // literal would end at that byte.
        recipe.captureTime = entry.stored;
        const IMAGE_BASE_PARAM base = open(recipe)->getImageBaseParam();
        const std::vector<int> read{base.year, base.month, base.day, base.hour, base.minute, base.second};
        EXPECT_EQ(read, (std::vector<int>{entry.year, entry.month, entry.day, entry.hour, entry.minute, entry.second}))
            << entry.stored.toStdString();
    }
}

TEST_F(GridPictureReaderTest, ReadsEveryMemberOfTheDocument)
{
    const auto image = open(gridRecipeWithDocument(sampleGridDocument()));
    const IMAGE_PARAMETERS parameters = image->getImageParameters();
    const IMAGE_MEASURE_PARAM& measure = parameters.measure;
    // 15 decimetres, so 1.5 m.
    EXPECT_EQ(measure.distanceDecimetres, 15) << "the document's distance replaces the block's 2 m";
    EXPECT_EQ(measure.emissivityType, 3);
    EXPECT_EQ(measure.firstShutterTemperature, 312);
    EXPECT_EQ(measure.gears, 1);
    EXPECT_EQ(measure.atmosphericTransmittance, 95);
    EXPECT_EQ(measure.opticalTransmittance, 90);
    EXPECT_EQ(measure.windowTenths, 221);
    EXPECT_EQ(measure.k3, 7);
    EXPECT_EQ(measure.b2, -4);
    EXPECT_EQ(measure.distanceA0, 10);
    EXPECT_EQ(measure.distanceA5, 15);
    EXPECT_EQ(parameters.base.rangeMaximum, 36.5f);
    EXPECT_EQ(parameters.base.rangeMinimum, 20.0f);
    EXPECT_EQ(parameters.mark.fusionType, 1);
    EXPECT_EQ(parameters.iso.isoType, 3);
    EXPECT_EQ(parameters.iso.upperTemperature, 30.0f);
    EXPECT_EQ(parameters.iso.lowerTemperature, 25.0f);
    EXPECT_EQ((std::vector<int>{parameters.iso.red, parameters.iso.green, parameters.iso.blue}),
              (std::vector<int>{255, 0, 0}))
        << "-65536 is red";
    EXPECT_EQ((std::vector<int>{parameters.iso.secondRed, parameters.iso.secondGreen, parameters.iso.secondBlue}),
              (std::vector<int>{0, 0, 255}));
    EXPECT_TRUE(parameters.mapping.manual);
    EXPECT_EQ(parameters.mapping.upperTemperature, 32.0f);
    EXPECT_EQ(parameters.mapping.lowerTemperature, 19.0f);
    EXPECT_EQ(parameters.mark.paletteIndex, 4);
    EXPECT_EQ(parameters.mark.importantLevel, 5);
    EXPECT_EQ(parameters.mark.textNotes, QStringLiteral("valve, left side"));
    EXPECT_EQ(parameters.mark.analyserCount, 2);
    EXPECT_EQ(parameters.secondary.state, 0);
    EXPECT_EQ(parameters.base.audioPresent, 1);
    EXPECT_EQ(parameters.base.audioByteCount, 5);
    // The length has to be asked for first, because getAudioData() is given no buffer size and
    // fills what it is handed.
    QByteArray audio(image->getAudioLength(), '\0');
    ASSERT_TRUE(image->getAudioData(audio.data()));
    EXPECT_EQ(audio, QByteArray("voice"));

    // The indexes 0 and 1 below rely on the objects coming back in the order of the document.
    const QList<Analyser_T> analysers = image->getAnalysers().values();
    // An assertion that ends the test, as the next lines index the list.
    ASSERT_EQ(analysers.size(), 2);
    const Analyser_T& rectangle = analysers[0];
    EXPECT_EQ(rectangle.name, QStringLiteral("R1"));
    EXPECT_EQ(rectangle.analyserType, 2);
    EXPECT_EQ(rectangle.labelPosition, 2);
    EXPECT_EQ(rectangle.emissivityPercent, 90);
    EXPECT_EQ(rectangle.distanceDecimetres, 30);
    EXPECT_EQ(rectangle.humidityPercent, 50);
    EXPECT_EQ(rectangle.reflectedTenths, 215);
    EXPECT_EQ(rectangle.markerType, 3);
    EXPECT_EQ(rectangle.alarmType, 3);
    EXPECT_EQ(rectangle.alarmUpperTenths, 500);
    EXPECT_EQ(rectangle.alarmAverageTenths, 300);
    EXPECT_EQ(rectangle.alarmLowerTenths, 100);
    EXPECT_EQ(rectangle.points, (QList<QPoint>{QPoint(0, 0), QPoint(2, 1)}));
    const Analyser_T& line = analysers[1];
    // 0 or less is kept as 0, the picture's value whatever it is when the object measures.
    EXPECT_EQ(line.emissivityPercent, 0) << "emiss 0";
    EXPECT_EQ(line.distanceDecimetres, 0) << "distance -1";
    EXPECT_EQ(line.humidityPercent, 0) << "humidity 0";
    EXPECT_EQ(line.reflectedTenths, 0);
    // Fills the zeros from the picture in a returned object and leaves the stored one as it is:
    // emissivity 0 becomes 95 and distance 0 becomes 15. The stored zeros let the object follow
    // later changes of the picture's parameters.
    const Analyser_T measuredWith = image->withPictureParameters(line);
    const IMAGE_MEASURE_PARAM picture = image->getMeasureParam();
    EXPECT_EQ(measuredWith.emissivityPercent, 95);
    EXPECT_EQ(measuredWith.distanceDecimetres, 15) << "the document's distance";
    EXPECT_EQ(measuredWith.humidityPercent, 60);
    EXPECT_EQ(measuredWith.reflectedTenths, picture.reflectedTenths);
    EXPECT_EQ(line.alarmUpperTenths, 0) << "no alarm_maxt";
    EXPECT_EQ(line.maxTenths, 0);

    // The parameter-only reader takes the document's distance and nothing else.
    const auto parametersOnly = openStatic(gridRecipeWithDocument(sampleGridDocument()));
    const IMAGE_PARAMETERS staticParameters = parametersOnly->getImageParameters();
    EXPECT_EQ(staticParameters.measure.distanceDecimetres, 15);
    EXPECT_EQ(staticParameters.measure.emissivityType, 0);
    EXPECT_EQ(staticParameters.measure.gears, 0);
    // The document says 4, as the full reader showed above; 2 is the value a picture has when the
    // document's is not taken.
    EXPECT_EQ(staticParameters.mark.paletteIndex, 2);
    // Still the unset marker, although the same document gives the full reader 36.5.
    EXPECT_EQ(staticParameters.base.rangeMaximum, 3.4028235e38f);
    EXPECT_TRUE(parametersOnly->getAnalysers().isEmpty());
    EXPECT_FALSE(parametersOnly->isOpened());
}

// Calls the document reader directly, without a file or the fixture, as only the mapping of keys
// is of interest.
TEST(GridPictureDocument, TakesEitherSpellingOfTheHighAlarmLimit)
{
    struct Case {
        QJsonObject keys;
        qint32 expected;
    };
    // With both keys present alarm_maxt wins, 500 over 400; with neither the limit is 0, and
    // alarm_avg does not stand in for it.
    const Case cases[] = {
        {QJsonObject{{QStringLiteral("alarm_maxt"), 500}}, 500},
        {QJsonObject{{QStringLiteral("alarm_max"), 400}}, 400},
        {QJsonObject{{QStringLiteral("alarm_maxt"), 500}, {QStringLiteral("alarm_max"), 400}}, 500},
        {QJsonObject{{QStringLiteral("alarm_avg"), 300}}, 0},
    };
    for (const Case& c : cases) {
        // A copy, because the cases are const and the message below prints the keys without the
        // added name.
        QJsonObject analyser = c.keys;
        analyser.insert(QStringLiteral("name"), QStringLiteral("A"));
        const QJsonObject root{{QStringLiteral("analyser_param"), QJsonArray{analyser}}};
        IMAGE_PARAMETERS parameters;
        GridDocumentContent content;
        readGridDocument(root, &parameters, &content);
        ASSERT_EQ(content.analysers.size(), 1);
        EXPECT_EQ(content.analysers[0].alarmUpperTenths, c.expected) << QJsonDocument(c.keys).toJson().constData();
    }
}

TEST_F(GridPictureReaderTest, ReadsValuesLeniently)
{
    // Integer reads give 0 for missing keys and for numbers that are no integers; the atmospheric
    // transmittance is taken only when present, the optical one always.
    const QJsonObject document{
        {"measure_param", QJsonObject{{"gears", 1.5}, {"k3", "7"}}},
        {"iso_param", QJsonObject{{"iso_type", 2}}},
        {"analyser_param", QJsonArray{QJsonObject{{"analyser_type", 1}}, QJsonObject{{"analyser_type", 4}}}},
    };
    const IMAGE_PARAMETERS parameters = open(gridRecipeWithDocument(document))->getImageParameters();
    EXPECT_EQ(parameters.measure.gears, 0);
    EXPECT_EQ(parameters.measure.k3, 0);
    // -1 means that the document gave no value, which keeps it apart from a stored 0. The optical
    // transmittance has no such mark and reads 0 when its key is missing.
    EXPECT_EQ(parameters.measure.atmosphericTransmittance, -1);
    EXPECT_EQ(parameters.measure.opticalTransmittance, 0);
    // A missing distance leaves the block's 2 m in place instead of turning into 0.
    EXPECT_EQ(parameters.measure.distanceDecimetres, 20);
    EXPECT_EQ(parameters.iso.isoType, 2);
    EXPECT_EQ(parameters.mark.textNotes, QString());
    EXPECT_EQ(parameters.base.audioPresent, 0);
    EXPECT_EQ(parameters.mark.analyserCount, 2);
}

TEST_F(GridPictureReaderTest, TimestampedNotesWinOverThePlainNote)
{
    // Notes are joined in array order as time, colon, line break, text, line break, so the result
    // also ends in a line break. The plain note is taken over without any addition.
    const QJsonArray timedNotes{QJsonObject{{"file_time", "T1"}, {"file_note", "a"}},
                                QJsonObject{{"file_time", "T2"}, {"file_note", "b"}}};
    const struct {
        QJsonObject marks;
        QString notes;
    } cases[] = {
        {QJsonObject{{"file_notes", timedNotes}, {"file_note", "plain"}}, QStringLiteral("T1:\na\nT2:\nb\n")},
        {QJsonObject{{"file_note", "plain"}}, QStringLiteral("plain")},
    };
    for (const auto& entry : cases) {
        const auto image = open(gridRecipeWithDocument(QJsonObject{{"mark_param", entry.marks}}));
        EXPECT_EQ(image->getMarkParam().textNotes, entry.notes);
    }
}

TEST_F(GridPictureReaderTest, LabelPositionsOutsideTheRangeDependOnTheKind)
{
    // A stored position out of range falls back by object type: 7 becomes 1 for type 3 but 0 for
    // type 4, and -1 becomes 1 for type 5. Type 7 shows that 5 is already too large, while 3 and 0
    // are kept as they are.
    const struct {
        int type;
        int stored;
        int read;
    } cases[] = {{3, 7, 1}, {4, 7, 0}, {3, 3, 3}, {5, -1, 1}, {7, 5, 0}, {2, 0, 0}};
    QJsonArray analysers;
    for (const auto& entry : cases)
        analysers.append(QJsonObject{{"analyser_type", entry.type}, {"show_type", entry.stored}});
    const QList<Analyser_T> read =
        open(gridRecipeWithDocument(QJsonObject{{"analyser_param", analysers}}))->getAnalysers().values();
    // Guards the loop, which uses one index for both the objects read and the cases.
    ASSERT_EQ(read.size(), int(std::size(cases)));
    for (int index = 0; index < read.size(); ++index)
        EXPECT_EQ(read[index].labelPosition, cases[index].read)
            << "type " << cases[index].type << ", stored " << cases[index].stored;
}

TEST_F(GridPictureReaderTest, InvalidJsonIsSkipped)
{
    GridPictureRecipe recipe;
    // Cut off after a complete looking distance of 15. The document must be dropped as a whole, so
    // the distance stays at the block's 20 and the picture still opens.
    recipe.rawDocument = QByteArray("{\"measure_param\": {\"distance\": 15");
    const auto image = open(recipe);
    EXPECT_TRUE(image->isOpened());
    const IMAGE_PARAMETERS parameters = image->getImageParameters();
    EXPECT_EQ(parameters.measure.distanceDecimetres, 20);
    EXPECT_EQ(parameters.mark.paletteIndex, 2);
    EXPECT_EQ(parameters.secondary.state, 0);
    EXPECT_TRUE(image->getAnalysers().isEmpty());
    EXPECT_EQ(openStatic(recipe)->getMeasureParam().distanceDecimetres, 20);
}

TEST_F(GridPictureReaderTest, GpsCountsWhenEitherCoordinateIsSet)
{
    // Exactly 0 for both coordinates counts as no position. One coordinate other than 0 is enough,
    // and the negative latitude shows that the check is not for values above 0.
    const struct {
        double latitude;
        double longitude;
        bool present;
    } cases[] = {{0.0, 0.0, false}, {0.0, 8.5, true}, {-30.26, 0.0, true}};
    for (const auto& entry : cases) {
        GridPictureRecipe recipe;
        recipe.latitude = entry.latitude;
        recipe.longitude = entry.longitude;
        EXPECT_EQ(open(recipe)->getImageBaseParam().gpsPresent, entry.present);
        EXPECT_EQ(openStatic(recipe)->getImageBaseParam().gpsPresent, entry.present);
    }
}

TEST_F(GridPictureReaderTest, FindsTheVisibleCompanionByPrefix)
{
    // Six pixels wide, unlike the grid's four, so the width tells the companion from the picture
    // itself.
    QImage visible(6, 4, QImage::Format_RGB32);
    visible.fill(Qt::green);
    write("VIS_0001.jpg", pngOf(visible));
    // This file and the next would match if the name were searched for IRI_ anywhere or without
    // regard to case. They exist so that a width of 0 below comes from the prefix rule and not
    // from a missing file.
    write("xVIS_0001.jpg", pngOf(visible));
    write("vis_0001.jpg", pngOf(visible));
    const struct {
        const char* name;
        int visibleWidth;
    } cases[] = {{"IRI_0001.jpg", 6}, {"xIRI_0001.jpg", 0}, {"iri_0001.jpg", 0}};
    for (const auto& entry : cases) {
        const auto image = open(GridPictureRecipe{}, entry.name);
        EXPECT_EQ(image->getVisibleImage().width(), entry.visibleWidth) << entry.name;
        EXPECT_EQ(image->getImageBaseParam().visiblePresent, entry.visibleWidth > 0 ? 1 : 0) << entry.name;
    }
}

TEST_F(GridPictureReaderTest, FusionTypesTwoAndNineShowTheFirstVisibleMark)
{
    // Twice the grid's size and of a single colour, so scaling it down to 4 x 3 cannot change the
    // pixel that is checked.
    QImage mark(8, 6, QImage::Format_RGB32);
    mark.fill(QColor(10, 200, 30));
    const QJsonArray marks{QJsonObject{{"image_data", ""}},
                           QJsonObject{{"image_data", QString::fromLatin1(pngOf(mark).toBase64())}}};
    // Type 1 is the counter-check: the same marks are in the document, but the picture has to show
    // its own palette rendering.
    for (const int fusionType : {9, 2, 1}) {
        const auto image = open(gridRecipeWithDocument(QJsonObject{
            {"measure_param", QJsonObject{{"fusion_type", fusionType}}},
            {"mark_param", QJsonObject{{"vl_mark", marks}}},
        }));
        const QImage display = image->getIrImage();
        // The display keeps the size of the grid even when it shows the 8 x 6 mark.
        ASSERT_EQ(display.size(), QSize(4, 3));
        if (fusionType == 1) {
            // The palette rendering of the 8-bit frame.
            std::vector<uchar> y8(12);
            ASSERT_TRUE(image->getY8Data(y8.data()));
            std::vector<quint32> expected(12);
            LoadPaletteData::instance()->grayToPalette(expected.data(), y8.data(), 4, 3,
                                                       PaletteType(image->getPaletteType()), image->getPaletteIndex());
            // Index 5 is the point (1, 1), as 1 * 4 + 1 = 5. The mask drops the alpha byte, so
            // only the colours are compared.
            EXPECT_EQ(display.pixel(1, 1) & 0xFFFFFF, expected[5] & 0xFFFFFF);
        } else {
            EXPECT_EQ(display.pixelColor(1, 1), QColor(10, 200, 30)) << "fusion type " << fusionType;
        }
    }
}

TEST_F(GridPictureReaderTest, ComputesTheWholePictureStatistics)
{
    const IMAGE_MEASURE_TEMP_PARAM statistics = open(GridPictureRecipe{})->getMeasureTempParam();
    // The figures fit a matrix that rises by 0.5 from 20.0: the twelfth value is 20.0 + 11 * 0.5 =
    // 25.5 at (3, 2), and the mean is (20.0 + 25.5) / 2 = 22.75. These numbers are exact in a
    // float, so comparing for equality works.
    EXPECT_EQ(statistics.maxTemperature, 25.5f);
    EXPECT_EQ(statistics.maxPosition, QPoint(3, 2));
    EXPECT_EQ(statistics.minTemperature, 20.0f);
    EXPECT_EQ(statistics.minPosition, QPoint(0, 0));
    EXPECT_EQ(statistics.avgTemperature, 22.75f);
}

TEST_F(GridPictureReaderTest, SecondaryParametersRecalculateTheWorkingTemperatures)
{
    GridPictureRecipe recipe;
    // Chooses a model whose correction changes values even for equal parameters, so skipping the
    // correction in state 1 can be seen.
    recipe.deviceTypeName = QByteArray(calorix::catalogue::models(calorix::ModelList::ModuleGroupB)[0]);
    const QJsonObject measure{{"window_temp", 300},
                              {"optical_transmittance", 85},
                              {"atmospheric_transmittance", 80},
                              {"gears", 1},
                              {"k3", 9800},
                              {"b2", 120},
                              {"distance", 20}};
    // Matches the picture in emissivity, distance, humidity and reflected temperature. Only
    // emiss_type is unlike, and the state of 1 below shows that it does not count as a difference.
    const QJsonObject equal{
        {"emiss", 95}, {"emiss_type", 7}, {"distance", 20}, {"humidity", 60}, {"reflect_temp", 250}};
    QJsonObject different = equal;
    different["emiss"] = 90;

    recipe.document = QJsonObject{{"measure_param", measure}, {"secondary_measure_param", equal}};
    const auto same = open(recipe);
    EXPECT_EQ(same->getImageParameters().secondary.state, 1);
    std::vector<float> working(12);
    ASSERT_TRUE(same->getTemperatureMatrix(working.data()));
    EXPECT_EQ(working, calorix::testsupport::gridTemperatures(recipe));

    recipe.document = QJsonObject{{"measure_param", measure}, {"secondary_measure_param", different}};
    // A second name, as the first picture is still open under the default one.
    const auto corrected = open(recipe, "IRI_0002.jpg");
    const IMAGE_PARAMETERS parameters = corrected->getImageParameters();
    EXPECT_EQ(parameters.secondary.state, 2);
    ASSERT_TRUE(corrected->getTemperatureMatrix(working.data()));
    // The braces set the fields not assigned below to zero, among them the distance coefficients,
    // which this document does not give.
    ModuleCorrectionParams params{};
    params.atmosphericTransmittance = 80;
    params.windowTransmittance = 0.85f;
    params.windowTemp = 30.0f;
    // Comes from the block, 234 tenths, and not from the document like the window temperature of
    // 300 tenths.
    params.ambientTemp = 23.4f;
    params.gear = 1;
    params.ambientOffsetCoef = 120;
    params.ambientGainCoef = 9800;
    const std::vector<float> stored = calorix::testsupport::gridTemperatures(recipe);
    for (size_t pixel = 0; pixel < stored.size(); ++pixel) {
        float expected = stored[pixel];
        // Emissivity goes from 0.95 to 0.90; distance 2.0 and reflected temperature 25.0 are the
        // same on both sides. The start is the stored temperature, so the correction must be
        // applied once and not on top of an earlier result.
        getNewTemperature_dll(recipe.deviceTypeName.constData(), &expected, stored[pixel], 0.95f, 0.90f, 2.0f, 2.0f,
                              25.0f, 25.0f, params);
        EXPECT_EQ(working[pixel], expected) << "pixel " << pixel;
    }
    // Makes sure that the library changed something; otherwise the loop would also pass with an
    // uncorrected matrix.
    EXPECT_NE(working, stored);
}

} // namespace
