/*
 * Saves grid pictures and then reads the written bytes back to see what ended up in them. The
 * fixture writes a made-up picture into a temporary folder and opens it from there, so that a save
 * finds a real source file. A test then changes the open picture, saves it in place or under
 * another name, and has takeApart split the result into block, JSON document, front picture and
 * temperatures. Several tests also open the written file again, which checks that writer and
 * reader agree. Palettes are loaded before each test.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"

#include "InfraredImageTestAccess.h"
#include "PictureSaves.h"
#include "StillPictureTestSupport.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::filledPicture;
using calorix::picturetest::readAll;
using calorix::picturetest::saveFused;
using calorix::picturetest::saveInPlace;
using calorix::testsupport::GridPictureRecipe;
using calorix::testsupport::gridRecipeWithDocument;
using calorix::testsupport::makeGridPicture;
using calorix::testsupport::sampleGridDocument;

// A written grid file, taken apart.
struct WrittenFile {
    // The complete file stays here because picture() cuts its result out of it later, using the
    // length found in the block.
    QByteArray bytes;
    GridBlock block;
    QJsonObject document;
    std::vector<float> temperatures;

    // The front picture is the first pictureLength bytes of the file, so two saves can be compared
    // byte for byte without decoding an image.
    QByteArray picture() const { return bytes.left(int(block.pictureLength)); }
    // A member that is absent or not an object comes back as an empty object, whose numbers read
    // as 0 and whose arrays are empty. Tests of absence therefore use contains() and not a value.
    QJsonObject member(const char* name) const { return document.value(QLatin1String(name)).toObject(); }
};

// Parses the block first, because the pixel count that sizes the temperature vector comes from it.
// Problems are recorded as test failures, but the function still returns, so later checks in the
// calling test run as well.
WrittenFile takeApart(const QString& path)
{
    WrittenFile file;
    file.bytes = readAll(path);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with a
    // result does not allow.
    EXPECT_TRUE(parseGridBlock(file.bytes, &file.block)) << path.toStdString();
    file.document = QJsonDocument::fromJson(file.block.json).object();
    file.temperatures.resize(size_t(file.block.pixelCount()));
    // data() of an empty vector may be null, so nothing is read when the block gave no pixels.
    if (!file.temperatures.empty())
        readGridTemperatures(file.bytes, file.block, file.temperatures.data());
    return file;
}

class GridPictureWriterTest : public testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    QString path(const std::string& name) const { return QString::fromStdString(m_folder.filePath(name)); }

    // Puts the recipe's picture on disk under name and opens it from there. A second call with the
    // same name replaces the first file, which is why a test with two pictures passes different
    // names.
    std::unique_ptr<InfraredImage> open(const GridPictureRecipe& recipe, const std::string& name = "IRI_0001.jpg")
    {
        const QByteArray bytes = makeGridPicture(recipe);
        // The length is given explicitly because picture bytes contain zeros, at which a plain C
        // string would end.
        m_folder.writeFile(name, std::string(bytes.constData(), size_t(bytes.size())));
        return openPath(path(name));
    }
    // Hands the picture back even if it did not open; the failure is then already recorded, and
    // the caller's checks run on a picture that is not open.
    std::unique_ptr<InfraredImage> openPath(const QString& file)
    {
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(file));
        EXPECT_TRUE(image->openImage()) << file.toStdString();
        return image;
    }

    calorix::testsupport::TempDir m_folder;
};

// The picture holds whole percents, tenths of a degree and decimetres, while the block holds
// fractions, degrees and whole metres: 95 becomes 0.95, 234 becomes 23.4. The test sets values
// that show each conversion and its rounding, then checks that fields with no counterpart among
// the changes come through as they were.
TEST_F(GridPictureWriterTest, WritesTheParametersInTheFilesUnits)
{
    GridPictureRecipe recipe = gridRecipeWithDocument(sampleGridDocument());
    recipe.leadingWord = -2;
    // The last character is no digit, so the text survives only if it is copied as it stands;
    // parsing it as a time and formatting it again would lose the x.
    recipe.captureTime = QByteArray("2023123123595x");
    recipe.manufacturer = QByteArray(32, 'M');
    // Negative zero compares equal to zero, so the check after the save looks at the sign bit.
    recipe.longitude = -0.0;
    recipe.altitude = -12;
    const auto image = open(recipe);
    IMAGE_PARAMETERS& parameters = Access::parameters(*image);
    parameters.measure.emissivityPercent = 95;
    parameters.measure.ambientTenths = 234;
    parameters.measure.distanceDecimetres = 15;
    parameters.measure.humidityPercent = 60;
    parameters.measure.reflectedTenths = 250;
    // Both ends of the range are stored as whole tenths: 36.54 becomes 365 and 20.0 becomes 200.
    parameters.base.rangeMaximum = 36.54f;
    parameters.base.rangeMinimum = 20.0f;
    parameters.mapping.upperTemperature = 36.55f;
    // 20.06 is 200.6 tenths and must become 201, which tells rounding from cutting off. The upper
    // value, just below 36.55, goes down to 365.
    parameters.mapping.lowerTemperature = 20.06f;
    // The three channels are stored as one signed 32-bit number with full alpha: 255, 128, 0 gives
    // 0xFFFF8000, which reads as -32768.
    parameters.iso.red = 255;
    parameters.iso.green = 128;
    parameters.iso.blue = 0;
    parameters.base.lensAngle = 90; // the file's lens byte is carried over, not this
    ASSERT_TRUE(image->saveImageAs(path("IRI_0002.jpg")));

    const WrittenFile written = takeApart(path("IRI_0002.jpg"));
    EXPECT_EQ(written.block.emissivity, 0.95f);
    EXPECT_EQ(written.block.ambientTemperature, 23.4f);
    EXPECT_EQ(written.block.reflectedTemperature, 25.0f);
    EXPECT_EQ(written.block.distanceMetres, 2) << "1.5 m rounded half away from zero";
    EXPECT_EQ(written.block.humidityPercent, 60);
    // The document keeps the exact 15 decimetres next to the block's rounded 2 metres. The
    // reopened picture reports 15, so the reader takes the finer value.
    EXPECT_EQ(written.member("measure_param").value("distance").toInt(), 15);
    EXPECT_EQ(written.member("measure_param").value("temp_max").toInt(), 365);
    EXPECT_EQ(written.member("measure_param").value("temp_min").toInt(), 200);
    EXPECT_EQ(written.member("mapping_param").value("tmax_mapping").toInt(), 365) << "36.55 is 36.549999 as a float";
    EXPECT_EQ(written.member("mapping_param").value("tmin_mapping").toInt(), 201);
    EXPECT_EQ(written.member("iso_param").value("iso_color").toInt(), -32768);
    EXPECT_EQ(written.member("palette_param").value("palette_index").toInt(), 4);
    // Carried over from the source file as stored.
    EXPECT_EQ(written.block.leadingWord, -2);
    EXPECT_EQ(written.block.captureTime, QByteArray("2023123123595x"));
    EXPECT_EQ(written.block.lensAngle, 25);
    EXPECT_EQ(written.block.manufacturer, QByteArray(32, 'M'));
    EXPECT_TRUE(std::signbit(written.block.longitude));
    EXPECT_EQ(written.block.latitude, 47.25);
    EXPECT_EQ(written.block.altitude, -12);
    // Exact equality of floats is meant here: the temperatures are copied, not converted, so not
    // even the last bit may change.
    EXPECT_EQ(written.temperatures, calorix::testsupport::gridTemperatures(recipe));
    // Indented, keys in order.
    EXPECT_TRUE(written.block.json.startsWith("{\n    \"analyser_param\""));

    const auto reopened = openPath(path("IRI_0002.jpg"));
    EXPECT_EQ(reopened->getMeasureParam().distanceDecimetres, 15);
    // The range was 36.54 before the save. Only tenths are stored, so 36.5 is what a reader gets
    // back.
    EXPECT_EQ(reopened->getImageBaseParam().rangeMaximum, 36.5f);
    EXPECT_EQ(image->getFilePath(), path("IRI_0001.jpg")) << "a save-as leaves the picture on its own file";
}

// The largest float and the smallest positive normal float stand for a range that was never set.
// They must not be written as tenths, since the first is far beyond an int; the members are left
// out, and the reader returns the same two values when it finds none.
TEST_F(GridPictureWriterTest, AnUnsetRangeStaysUnset)
{
    const auto image = open(GridPictureRecipe{});
    ASSERT_TRUE(saveInPlace(*image));
    const WrittenFile written = takeApart(path("IRI_0001.jpg"));
    EXPECT_FALSE(written.member("measure_param").contains("temp_max"));
    EXPECT_FALSE(written.member("measure_param").contains("temp_min"));
    const auto reopened = openPath(path("IRI_0001.jpg"));
    EXPECT_EQ(reopened->getImageBaseParam().rangeMaximum, 3.4028235e38f);
    EXPECT_EQ(reopened->getImageBaseParam().rangeMinimum, 1.1754944e-38f);
}

TEST_F(GridPictureWriterTest, StoresTheObjectsAndTheRightFrontPicture)
{
    const QByteArray original = makeGridPicture(gridRecipeWithDocument(sampleGridDocument()));
    const auto image = open(gridRecipeWithDocument(sampleGridDocument()));
    // Taken before the first save, because saving in place replaces the file it comes from.
    const QByteArray originalPicture = takeApart(path("IRI_0001.jpg")).picture();

    // Without an annotated picture: the objects and the file's own picture.
    ASSERT_TRUE(saveInPlace(*image));
    WrittenFile written = takeApart(path("IRI_0001.jpg"));
    EXPECT_EQ(written.document.value("analyser_param").toArray().size(), 2);
    EXPECT_EQ(written.picture(), originalPicture);

    // With one: that picture in front.
    image->setFusionImage(filledPicture(40, 30, Qt::blue));
    ASSERT_TRUE(saveInPlace(*image));
    written = takeApart(path("IRI_0001.jpg"));
    const QJsonArray analysers = written.document.value("analyser_param").toArray();
    ASSERT_EQ(analysers.size(), 2);
    const QJsonObject rectangle = analysers[0].toObject();
    EXPECT_EQ(rectangle.value("name").toString(), QStringLiteral("R1"));
    // The file's alarm_maxt, alarm_avg and alarm_min are the picture's upper, average and lower
    // alarm in tenths; the checks after reopening confirm this pairing from the other side.
    EXPECT_EQ(rectangle.value("alarm_maxt").toInt(), 500);
    EXPECT_EQ(rectangle.value("alarm_avg").toInt(), 300);
    EXPECT_EQ(rectangle.value("alarm_min").toInt(), 100);
    EXPECT_EQ(rectangle.value("point").toArray().size(), 2);
    // The annotated picture goes in front at its own size of 40 x 30. The size is compared and not
    // the pixels, as encoding may change those slightly.
    EXPECT_EQ(QImage::fromData(written.picture()).size(), QSize(40, 30));

    const auto reopened = openPath(path("IRI_0001.jpg"));
    const Analyser_T reread = reopened->getAnalysers().first();
    EXPECT_EQ(reread.alarmUpperTenths, 500);
    EXPECT_EQ(reread.alarmAverageTenths, 300);
    EXPECT_EQ(reread.alarmLowerTenths, 100);
}

TEST_F(GridPictureWriterTest, SavesAsWithReplacementData)
{
    const auto image = open(gridRecipeWithDocument(sampleGridDocument()));
    const std::vector<float> temperatures{1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.5f};
    const QImage picture = filledPicture(3, 2, Qt::red);
    // The raw values may be null for this kind of file, whereas the temperatures are required, as
    // the table of refused calls shows. The six temperatures fill the 3 x 2 grid exactly.
    ASSERT_TRUE(image->saveImageAsWithData(path("SPIR_0001.jpg"), 3, 2, nullptr, temperatures.data(), picture));
    const WrittenFile written = takeApart(path("SPIR_0001.jpg"));
    EXPECT_EQ(written.block.width, 3);
    EXPECT_EQ(written.block.height, 2);
    EXPECT_EQ(written.temperatures, temperatures);
    // The source has two objects, but they belong to its own grid and are not carried over to
    // replacement data.
    EXPECT_TRUE(written.document.value("analyser_param").toArray().isEmpty());
    EXPECT_EQ(QImage::fromData(written.picture()).size(), QSize(3, 2));

    // Each row spoils one argument of a call that otherwise succeeds. 65536 is one more than 16
    // bits can hold, and as only six temperatures exist, that row must be refused before the data
    // is read.
    const struct {
        const char* name;
        int width;
        int height;
        const float* temperatures;
        QImage picture;
    } refused[] = {
        {"no temperatures", 3, 2, nullptr, picture},
        {"no picture", 3, 2, temperatures.data(), QImage()},
        {"width 0", 0, 2, temperatures.data(), picture},
        {"wider than the block can say", 65536, 1, temperatures.data(), picture},
    };
    for (const auto& entry : refused) {
        EXPECT_FALSE(image->saveImageAsWithData(path("SPIR_0002.jpg"), entry.width, entry.height, nullptr,
                                                entry.temperatures, entry.picture))
            << entry.name;
        // The rows share one target name, so a file left behind by one of them would also show up
        // in the rows after it.
        EXPECT_FALSE(QFile::exists(path("SPIR_0002.jpg"))) << entry.name;
    }
}

TEST_F(GridPictureWriterTest, WritesSecondaryParametersOnlyWhenThePictureHasThem)
{
    const auto image = open(GridPictureRecipe{});
    // State 0 comes first, before an earlier round has put the member into the file that the next
    // save starts from.
    for (const int state : {0, 1, 2}) {
        Access::parameters(*image).secondary.state = state;
        Access::parameters(*image).secondary.emissivityPercent = 90;
        ASSERT_TRUE(saveInPlace(*image));
        const WrittenFile written = takeApart(path("IRI_0001.jpg"));
        EXPECT_EQ(written.document.contains("secondary_measure_param"), state != 0) << "state " << state;
        if (state != 0) {
            EXPECT_EQ(written.member("secondary_measure_param").value("emiss").toInt(), 90);
        }
    }
}

// Follows the marks and notes through three cases: untouched ones are copied, changed notes
// replace the timestamped list, and a source without marks gets a rendered one.
TEST_F(GridPictureWriterTest, CarriesTheVisibleMarksAndTimestampedNotes)
{
    // Compared as JSON after the save, so the marks have to pass through without being decoded and
    // encoded again.
    const QJsonArray marks{QJsonObject{{"image_data", "AAAA"}}, QJsonObject{{"image_data", "BBBB"}}};
    const QJsonArray timedNotes{QJsonObject{{"file_time", "T1"}, {"file_note", "a"}}};
    const auto image = open(gridRecipeWithDocument(QJsonObject{
        {"mark_param", QJsonObject{{"vl_mark", marks}, {"file_notes", timedNotes}}},
    }));
    ASSERT_TRUE(saveInPlace(*image));
    WrittenFile written = takeApart(path("IRI_0001.jpg"));
    EXPECT_EQ(written.member("mark_param").value("vl_mark").toArray(), marks);
    EXPECT_EQ(written.member("mark_param").value("file_notes").toArray(), timedNotes);
    // The plain form is derived from the timestamped list: each entry gives its time with a colon,
    // a line break, its note and another line break, so T1 and a become "T1:\na\n".
    EXPECT_EQ(written.member("mark_param").value("file_note").toString(), QStringLiteral("T1:\na\n"));

    // Changed notes drop the timestamped form; a source without marks gets the rendering.
    ASSERT_TRUE(image->setTextNotes(QStringLiteral("changed")));
    ASSERT_TRUE(saveInPlace(*image));
    written = takeApart(path("IRI_0001.jpg"));
    // If the old list stayed beside the new text, a reader that prefers the list would bring the
    // replaced notes back.
    EXPECT_FALSE(written.member("mark_param").contains("file_notes"));
    EXPECT_EQ(openPath(path("IRI_0001.jpg"))->getMarkParam().textNotes, QStringLiteral("changed"));

    // Saved under a different name so that the first picture's file is not overwritten.
    const auto plain = open(GridPictureRecipe{}, "IRI_0003.jpg");
    ASSERT_TRUE(saveInPlace(*plain));
    const QJsonArray rendered = takeApart(path("IRI_0003.jpg")).member("mark_param").value("vl_mark").toArray();
    ASSERT_EQ(rendered.size(), 1);
    // A mark is a JPEG stored as base64 text. Decoding it and finding the grid's 4 x 3 size shows
    // that it is a real rendering.
    const QImage mark = QImage::fromData(
        QByteArray::fromBase64(rendered[0].toObject().value("image_data").toString().toLatin1()), "jpeg");
    EXPECT_EQ(mark.size(), QSize(4, 3));
}

TEST_F(GridPictureWriterTest, TheFusedSaveWritesTheFusedPictureWithTheObjectsAndKeepsThePicture)
{
    const auto image = open(gridRecipeWithDocument(sampleGridDocument()));
    // These two establish that the source differs from the 9 and 0 expected in the saved file. The
    // same values are checked again after the save, since the change must reach the file only.
    ASSERT_EQ(image->getMarkParam().fusionType, 1);
    ASSERT_EQ(image->getIsoParam().isoType, 3);
    const QImage fused = filledPicture(40, 30, QColor(10, 200, 30));
    ASSERT_TRUE(saveFused(*image, fused, path("PIR_0001.jpg")));
    const WrittenFile written = takeApart(path("PIR_0001.jpg"));
    // The fused picture has a single colour, so a pixel more than 100 away from it must have been
    // drawn on; JPEG loss in an even area is far smaller.
    EXPECT_GT(calorix::picturetest::largestDeviation(QImage::fromData(written.picture()), QColor(10, 200, 30)), 100)
        << "the front picture carries the spot marks";
    EXPECT_EQ(written.member("measure_param").value("fusion_type").toInt(), 9);
    EXPECT_EQ(written.member("iso_param").value("iso_type").toInt(), 0);
    EXPECT_EQ(written.member("measure_param").value("temp_max").toInt(), 365);
    EXPECT_EQ(written.document.value("analyser_param").toArray().size(), 2) << "the source's objects stay";
    EXPECT_EQ(image->getMarkParam().fusionType, 1);
    EXPECT_EQ(image->getIsoParam().isoType, 3);

    const auto reopened = openPath(path("PIR_0001.jpg"));
    QStringList names;
    for (const Analyser_T& analyser : reopened->getAnalysers())
        names.append(analyser.name);
    EXPECT_EQ(names, (QStringList{QStringLiteral("R1"), QStringLiteral("L1")}));
    // Reopening shows the fused colour and not a palette rendering of the temperatures. The
    // tolerance of 8 allows for JPEG loss.
    const QColor shown = reopened->getIrImage().pixelColor(1, 1);
    EXPECT_NEAR(shown.green(), 200, 8) << "the fused picture is the display";
    EXPECT_NEAR(shown.red(), 10, 8);

    // A null picture and an empty path are both refused, although the source itself is open and
    // has just been saved.
    EXPECT_FALSE(saveFused(*image, QImage(), path("PIR_0002.jpg")));
    EXPECT_FALSE(saveFused(*image, fused, QString()));
}

// Changes values in every group, saves, reopens and compares whole structures, so a member that is
// forgotten on either the writing or the reading side shows up.
TEST_F(GridPictureWriterTest, RoundTripsWhatThePagesChange)
{
    const auto image = open(gridRecipeWithDocument(sampleGridDocument()));
    IMAGE_PARAMETERS& parameters = Access::parameters(*image);
    parameters.measure.emissivityPercent = 88;
    parameters.measure.emissivityType = 2;
    parameters.measure.distanceDecimetres = 37;
    parameters.measure.humidityPercent = 41;
    // A negative value, -5.5 degrees, makes sure the sign survives both directions.
    parameters.measure.reflectedTenths = -55;
    parameters.measure.ambientTenths = 187;
    // The last six numbers all differ, so members swapped between writer and reader would not
    // cancel out unseen.
    parameters.iso = IMAGE_ISO_PARAM{1, 33.5f, 21.0f, 1, 2, 3, 4, 5, 6};
    parameters.mapping = IMAGE_MAPPING_PARAM{true, 40.0f, 10.5f};
    parameters.mark.paletteIndex = 6;
    parameters.secondary = SECONDARY_MEASURE_PARAM{2, 90, 1, 40, 41, -55};
    // The umlaut checks that text beyond ASCII keeps its encoding in the document.
    ASSERT_TRUE(image->setTextNotes(QStringLiteral("Ventil, linke Seite \u00e4")));
    ASSERT_EQ(image->setImportantLevel(false), 0);
    Analyser_T polygon;
    polygon.name = QStringLiteral("Pg1");
    polygon.analyserType = 5;
    polygon.labelPosition = 4;
    polygon.emissivityPercent = 70;
    polygon.distanceDecimetres = 12;
    polygon.humidityPercent = 33;
    polygon.reflectedTenths = 180;
    polygon.alarmType = 1;
    polygon.alarmUpperTenths = 444;
    polygon.points = {QPoint(0, 0), QPoint(3, 0), QPoint(2, 2)};
    QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    // One past the highest key keeps the existing objects and puts the polygon last. lastKey()
    // needs a map that is not empty, which the sample document provides.
    analysers.insert(analysers.lastKey() + 1, polygon);
    ASSERT_TRUE(image->setAnalysers(analysers));
    ASSERT_TRUE(saveInPlace(*image));

    const auto reopened = openPath(path("IRI_0001.jpg"));
    const IMAGE_PARAMETERS expected = image->getImageParameters();
    IMAGE_PARAMETERS reread = reopened->getImageParameters();
    EXPECT_EQ(reread.measure, expected.measure);
    EXPECT_EQ(reread.iso, expected.iso);
    EXPECT_EQ(reread.mapping, expected.mapping);
    EXPECT_EQ(reread.secondary, expected.secondary);
    EXPECT_EQ(reread.base, expected.base);
    // Copied over so that the count does not take part in the comparison; the objects themselves
    // are compared right after.
    reread.mark.analyserCount = expected.mark.analyserCount;
    EXPECT_EQ(reread.mark, expected.mark);
    // Compares the objects in key order but not the keys, so the reader is free to number them
    // anew.
    EXPECT_EQ(reopened->getAnalysers().values(), analysers.values());
    const PictureBuffer<float>& before = Access::fileTemperatures(*image);
    const PictureBuffer<float>& after = Access::fileTemperatures(*reopened);
    // Copies in vectors make the assertion compare length and contents; comparing the buffers'
    // pointers would say nothing.
    EXPECT_EQ(std::vector<float>(after.data(), after.data() + after.count()),
              std::vector<float>(before.data(), before.data() + before.count()));
}

// Tries a missing folder, a format that cannot be encoded and a damaged source. Each save must
// return false and leave neither a changed file nor a stray one.
TEST_F(GridPictureWriterTest, AFailedSaveLeavesTheOldFile)
{
    const auto image = open(GridPictureRecipe{});
    const QByteArray before = readAll(path("IRI_0001.jpg"));
    EXPECT_FALSE(image->saveImageAs(path("missing/IRI_0002.jpg")));
    image->setFusionImage(filledPicture(4, 3, Qt::blue)); // to be encoded in the target's format
    EXPECT_FALSE(image->saveImageAs(path("IRI_0002.unknownformat")));
    EXPECT_FALSE(QFile::exists(path("IRI_0002.unknownformat")));

    // A source whose block no longer checks out: nothing is written.
    QByteArray broken = before;
    // Only two bytes near the end change and the length stays the same, so the damage is found by
    // checking the block, not by the file's size.
    broken[broken.size() - 20] = char(0xFF);
    broken[broken.size() - 17] = char(0x7F);
    // The picture is still open with good data in memory, so the refusal shows that an in-place
    // save looks at the file on disk again. Opening for writing empties the file before the
    // damaged bytes go in.
    QFile file(path("IRI_0001.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(broken);
    file.close();
    EXPECT_FALSE(saveInPlace(*image));
    EXPECT_EQ(readAll(path("IRI_0001.jpg")), broken);
    // The listing covers all the failed saves above: no target and no temporary file may remain
    // beside the source.
    EXPECT_EQ(calorix::picturetest::folderEntries(QString::fromStdString(m_folder.path())),
              QStringList{QStringLiteral("IRI_0001.jpg")});
}

TEST_F(GridPictureWriterTest, AfterATransformTheRenderingIsStoredInFront)
{
    const auto image = open(GridPictureRecipe{});
    // Read before the save below replaces the file, as the comparison needs the bytes from before
    // the turn.
    const QByteArray originalPicture = takeApart(path("IRI_0001.jpg")).picture();
    ASSERT_TRUE(image->transformImage(4)); // a quarter turn: 3 x 4
    ASSERT_TRUE(saveInPlace(*image));
    const WrittenFile written = takeApart(path("IRI_0001.jpg"));
    // The stored picture would no longer match the turned grid, so it is replaced by a rendering.
    // Both the picture and the block have to report 3 x 4.
    EXPECT_NE(written.picture(), originalPicture);
    EXPECT_EQ(QImage::fromData(written.picture()).size(), QSize(3, 4));
    EXPECT_EQ(written.block.width, 3);
    EXPECT_EQ(written.block.height, 4);
}

} // namespace
