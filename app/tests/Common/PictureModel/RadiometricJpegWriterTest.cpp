/*
 * Checks what saving a radiometric JPEG writes, keeps and leaves untouched. A test builds a file
 * from a recipe, opens it, changes the picture through its setters or InfraredImageTestAccess, and
 * saves in place or to another file. The result is then read in two ways: readSaved() asks the
 * analysis library for the stored data, and a fresh InfraredImage shows what the application makes
 * of it. The file the library holds and the replaceable save step are shared between tests, so
 * TearDown resets both.
 */
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/StillFileGuard.h"
#include "Common/UnitFormat.h"

#include "InfraredImageTestAccess.h"
#include "PictureSaves.h"
#include "StillPictureTestSupport.h"

#include "OvFileAnalysis.h"

#include "calorix/testsupport/RadiometricJpegFixtures.h"
#include "calorix/testsupport/StoredBlockForms.h"
#include "calorix/testsupport/TempDir.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Access = InfraredImageTestAccess;
using calorix::picturetest::filledPicture;
using calorix::picturetest::folderEntries;
using calorix::picturetest::readAll;
using calorix::picturetest::saveFused;
using calorix::picturetest::saveInPlace;
using calorix::testsupport::analyserRecord;
using calorix::testsupport::RadiometricJpegRecipe;
using calorix::testsupport::radiometricJpegRecipe;

// What the library reads from a saved file.
struct SavedFile {
    FileParamInfo info{};
    // Copies, not views: readSaved() closes the library's file before it returns.
    std::vector<int16_t> y16;
    std::vector<QByteArray> visibleMarks;
    QStringList analyserNames;
};

// Opens the file under an id of its own, so the library stops holding the file of the picture
// under test. A picture that is used after this call has to take its file back, which several
// tests rely on.
SavedFile readSaved(const QString& path)
{
    SavedFile saved;
    StillFileScope scope(QStringLiteral("{reader}"));
    EXPECT_EQ(scope.openFile(path), FileOpenRadiometric) << path.toStdString();
    getFileParamInfo(&saved.info);
    int count = 0;
    const int16_t* y16 = getFileY16Info(&count);
    // A null pointer leaves the list empty, so a missing frame shows up in the caller's comparison
    // and not as a crash. The same count variable is overwritten by the calls below.
    if (y16)
        saved.y16.assign(y16, y16 + count);
    const FileVLMarkInfo* marks = getFileVLMarksInfo(&count);
    for (int index = 0; marks && index < count; ++index)
        saved.visibleMarks.emplace_back(reinterpret_cast<const char*>(marks[index].data), marks[index].length);
    const FileAnalyserInfo* analysers = getFileAnalysersInfo(&count);
    for (int index = 0; analysers && index < count; ++index)
        saved.analyserNames.append(QString::fromUtf8(analysers[index].name));
    scope.closeFile();
    return saved;
}

// The picture data of a JPEG the fixtures made: from its quantisation table on.
QByteArray pictureData(const QByteArray& jpeg)
{
    // Searching from the end skips FF DB pairs in the stored data ahead of the picture. The
    // compressed data behind the table cannot contain the pair, because JPEG writes a zero byte
    // after an FF there.
    return jpeg.mid(jpeg.lastIndexOf(QByteArray("\xFF\xDB", 2)));
}

// Stands in for the library's step that writes to another file: it reports an error code and
// writes nothing.
int failingLibraryStep(const char*)
{
    return -3;
}

// Unlike in the reader tests, write() here also opens the file and returns the picture.
class RadiometricJpegWriterTest : public testing::Test {
protected:
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }
    void TearDown() override
    {
        // The replaced step is static and would outlive the test. Resetting it here covers a fatal
        // assertion that leaves the test before its own reset.
        Access::setSaveToAnotherFile(nullptr);
        StillFileScope scope(QStringLiteral("{teardown}"));
        scope.closeFile();
    }

    // Builds a name in the temporary folder without creating anything, so it also serves for
    // targets that do not exist yet.
    QString path(const std::string& name) const { return QString::fromStdString(m_folder.filePath(name)); }
    QString folder() const { return QString::fromStdString(m_folder.path()); }

    std::unique_ptr<InfraredImage> open(const QString& file)
    {
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(file));
        EXPECT_TRUE(image->openImage()) << file.toStdString();
        return image;
    }
    std::unique_ptr<InfraredImage> write(const std::string& name, const RadiometricJpegRecipe& recipe)
    {
        return open(calorix::testsupport::writeRadiometricJpeg(m_folder, name, recipe));
    }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(RadiometricJpegWriterTest, SavesInPlaceWhatThePagesChange)
{
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    recipe.analysers = {analyserRecord("R1", 2, 1)};
    recipe.analyserPoints = {{{0, 0}, {2, 2}}};
    const auto image = write("IRI_0001.jpg", recipe);
    const QByteArray original = readAll(path("IRI_0001.jpg"));
    // A reference into the picture itself: the assignments below change it directly, and the
    // comparisons after the save read the same fields.
    IMAGE_PARAMETERS& parameters = Access::parameters(*image);
    parameters.measure.emissivityPercent = 88;
    parameters.measure.emissivityType = 2;
    parameters.measure.distanceDecimetres = 37;
    parameters.measure.humidityPercent = 41;
    parameters.measure.reflectedTenths = -55;
    parameters.measure.ambientTenths = 187;
    parameters.iso = IMAGE_ISO_PARAM{4, 33.5f, -2.1f, 255, 128, 0, 1, 2, 3};
    // Neither limit is a whole number of tenths, which brings out the rounding done by the save.
    parameters.mapping = IMAGE_MAPPING_PARAM{true, 36.55f, 20.06f};
    parameters.mark.paletteIndex = 5;
    // The notes are cut to 999 bytes and the object name to 59, each before a whole character.
    ASSERT_TRUE(image->setTextNotes(QString(998, QLatin1Char('n')) + QStringLiteral("\u00e4")));
    ASSERT_EQ(image->setImportantLevel(true), 5);
    Analyser_T line;
    line.name = QString(58, QLatin1Char('L')) + QStringLiteral("\u00e4");
    line.analyserType = 4;
    line.emissivityPercent = 70;
    line.distanceDecimetres = 12;
    line.humidityPercent = 33;
    line.reflectedTenths = 180;
    line.markerType = 1;
    line.alarmType = 2;
    line.alarmLowerTenths = -50;
    line.points = {QPoint(0, 1), QPoint(3, 1)};
    QMap<qint64, Analyser_T> analysers = image->getAnalysers();
    // The map is ordered by key, so the key after the last one puts the line behind R1 and makes
    // it objects[1] after reopening. lastKey() needs a map that is not empty; the recipe supplies
    // R1.
    analysers.insert(analysers.lastKey() + 1, line);
    ASSERT_TRUE(image->setAnalysers(analysers));
    ASSERT_TRUE(saveInPlace(*image));
    {
        StillFileScope scope(image->getImageId());
        EXPECT_TRUE(scope.holdsFile()) << "an in-place save keeps the library's file, now with what it saved";
    }
    // No helper file may remain beside the picture after a successful save.
    EXPECT_EQ(folderEntries(folder()), QStringList{QStringLiteral("IRI_0001.jpg")});
    EXPECT_EQ(pictureData(readAll(path("IRI_0001.jpg"))), pictureData(original))
        << "without an annotated picture the file keeps its own picture";

    const auto reopened = open(path("IRI_0001.jpg"));
    const IMAGE_PARAMETERS reread = reopened->getImageParameters();
    EXPECT_EQ(reread.measure, parameters.measure);
    EXPECT_EQ(reread.iso, parameters.iso);
    EXPECT_TRUE(reread.mapping.manual);
    // The limits are stored to the nearest tenth. 36.55f is held slightly below 36.55 and so
    // becomes 36.5, while 20.06 goes up to 20.1.
    EXPECT_EQ(reread.mapping.upperTemperature, 36.5f);
    EXPECT_EQ(reread.mapping.lowerTemperature, 20.1f);
    EXPECT_EQ(reread.mark.paletteIndex, 5);
    EXPECT_EQ(reread.mark.importantLevel, 5);
    // 998 letters and a two-byte character make 1000 bytes of UTF-8. A plain cut at 999 would
    // split the character, so it is dropped whole and 998 letters stay.
    EXPECT_EQ(reread.mark.textNotes, QString(998, QLatin1Char('n')));
    const QList<Analyser_T> objects = reopened->getAnalysers().values();
    ASSERT_EQ(objects.size(), 2);
    // The untouched object must survive the rewriting of the list with all its fields.
    EXPECT_EQ(objects[0], analysers.first());
    Analyser_T cut = line;
    // The same rule with 58 + 2 = 60 bytes against a limit of 59: the last character goes, not
    // half of it.
    cut.name = QString(58, QLatin1Char('L'));
    EXPECT_EQ(objects[1], cut);
}

TEST_F(RadiometricJpegWriterTest, ASaveKeepsTheParameterFormTheCameraStored)
{
    // The whole 2236-byte block, under a name whose rule would write 2024 bytes without the
    // transmittances.
    const calorix::testsupport::StoredBlockCase whole{"2236 under a 2024 name", "QXa-05", 2236, 2236};
    const QString file = calorix::testsupport::writeRadiometricJpeg(m_folder, "IRI_0001.jpg", radiometricJpegRecipe());
    // Replaces the file before it is opened, this time with the 2236-byte block and a note of 600
    // characters.
    m_folder.writeFile("IRI_0001.jpg", calorix::testsupport::withStoredBlock(readAll(file).toStdString(), whole, 600));
    const auto image = open(file);
    const QString note = image->getImageParameters().mark.textNotes;
    ASSERT_EQ(note.size(), 600);
    // Confirms that the fixture really stores a transmittance, so that finding 87 after the save
    // proves it was kept.
    ASSERT_EQ(readSaved(file).info.atmosphericTransmittance, 87);

    Access::parameters(*image).measure.emissivityPercent = 82;
    Analyser_T point;
    point.name = QStringLiteral("P1");
    point.analyserType = 1;
    point.points = {QPoint(1, 1)};
    // Adding an object as well as changing a parameter makes the save rewrite more than one part
    // of the stored data.
    ASSERT_TRUE(image->setAnalysers({{1, point}}));
    ASSERT_TRUE(saveInPlace(*image));

    // Choosing the size by device name would give 2024 bytes here and lose the two transmittances
    // checked next.
    EXPECT_EQ(calorix::testsupport::parameterPayloadOf(readAll(file).toStdString()).size(), 2236u);
    const SavedFile saved = readSaved(file);
    EXPECT_EQ(saved.info.atmosphericTransmittance, 87);
    EXPECT_EQ(saved.info.opticalTransmittance, 93);
    const auto reopened = open(file);
    const IMAGE_PARAMETERS reread = reopened->getImageParameters();
    EXPECT_EQ(reread.mark.textNotes, note);
    EXPECT_EQ(reread.measure.emissivityPercent, 82);
    EXPECT_EQ(reopened->getAnalysers().size(), 1);
}

TEST_F(RadiometricJpegWriterTest, StoresTheAnnotatedPictureInFront)
{
    const auto image = write("IRI_0001.jpg", radiometricJpegRecipe());
    // The size differs from the 4 by 3 frame on purpose: an ordinary JPEG decoder must find 40 by
    // 30, while the library still finds the frame 4 wide.
    image->setFusionImage(filledPicture(40, 30, Qt::blue));
    ASSERT_TRUE(saveInPlace(*image));
    EXPECT_EQ(QImage::fromData(readAll(path("IRI_0001.jpg"))).size(), QSize(40, 30));
    EXPECT_EQ(readSaved(path("IRI_0001.jpg")).info.width, 4);
}

TEST_F(RadiometricJpegWriterTest, AFailedSaveLeavesTheOldFileAndNothingElse)
{
    const auto image = write("IRI_0001.jpg", radiometricJpegRecipe());
    const QByteArray before = readAll(path("IRI_0001.jpg"));
    // A plain file where the path expects a folder makes the later save to plainfile/IRI_0002.jpg
    // fail on any system. It is created before the folder is listed, so it belongs to the expected
    // entries.
    m_folder.writeFile("plainfile", "not a folder");
    const QStringList entries = folderEntries(folder());

    // With this step failing, both saving in place and saving under a new name must report
    // failure.
    Access::setSaveToAnotherFile(failingLibraryStep);
    EXPECT_FALSE(saveInPlace(*image));
    EXPECT_FALSE(image->saveImageAs(path("IRI_0002.jpg")));
    // From here on the library works again, so the refusals below are due to the target path or
    // its extension alone.
    Access::setSaveToAnotherFile(nullptr);
    EXPECT_FALSE(image->saveImageAs(path("plainfile/IRI_0002.jpg")));
    EXPECT_FALSE(image->saveImageAs(path("IRI_0002.png"))) << "only a JPEG carries the data";
    EXPECT_FALSE(saveFused(*image, filledPicture(4, 3, Qt::red), path("IRI_0003.bmp")));
    EXPECT_EQ(readAll(path("IRI_0001.jpg")), before);
    // Neither a half-written target nor a helper file may be left by the five failed saves.
    EXPECT_EQ(folderEntries(folder()), entries);

    // The picture goes on measuring its own file.
    ASSERT_TRUE(saveInPlace(*image));
    EXPECT_EQ(readSaved(path("IRI_0001.jpg")).info.emissivity, 95);
}

TEST_F(RadiometricJpegWriterTest, AppendsTheGridBlockOfKindThreeAfterEverySave)
{
    const QString original =
        calorix::testsupport::writeRadiometricJpeg(m_folder, "IRI_0001.jpg", radiometricJpegRecipe());
    const QByteArray block = calorix::testsupport::appendGridBlock(original, calorix::testsupport::GridPictureRecipe{});
    const auto image = open(original);
    Access::parameters(*image).measure.emissivityPercent = 80;

    // The new file comes first and the original second, so the picture must still have the block
    // after it has been written once.
    for (const QString& target : {path("IRI_0002.jpg"), original}) {
        ASSERT_TRUE(target == original ? saveInPlace(*image) : image->saveImageAs(target));
        const QByteArray saved = readAll(target);
        ASSERT_GT(saved.size(), block.size());
        // The last 20 bytes are the trailer, which opens with the block's offset in little-endian
        // order. With a JPEG of 5000 bytes and a block of 300, the value at position 5280 must be
        // 5000.
        const qint32 offset = qFromLittleEndian<qint32>(saved.constData() + saved.size() - 20);
        EXPECT_EQ(offset, saved.size() - block.size()) << "the block starts where the JPEG ends";
        // The trailer is left out of the comparison because its offset changes with the length of
        // the newly written JPEG.
        EXPECT_EQ(saved.mid(offset, block.size() - 20), block.left(block.size() - 20));
        int kind = -1;
        ASSERT_TRUE(detectPictureFileKind(target, &kind));
        EXPECT_EQ(kind, PictureFileKindRadiometricJpegGrid);
        const auto reopened = open(target);
        EXPECT_EQ(reopened->getMeasureParam().emissivityPercent, 80);
        // Reopening finds the block through the new offset; one still pointing to the old position
        // would give another size.
        EXPECT_EQ(Access::appendedBlockSize(*reopened), block.size());
    }
}

TEST_F(RadiometricJpegWriterTest, SavesToOtherFilesLeaveTheOriginalAlone)
{
    QImage mark(6, 4, QImage::Format_RGB32);
    mark.fill(Qt::green);
    QByteArray markBytes;
    QBuffer buffer(&markBytes);
    buffer.open(QIODevice::WriteOnly);
    // The encoded bytes are kept, because the in-place save at the end must return exactly these
    // and not a newly compressed mark.
    mark.save(&buffer, "jpeg");
    RadiometricJpegRecipe recipe = radiometricJpegRecipe();
    recipe.visibleMarks = {std::vector<uint8_t>(markBytes.begin(), markBytes.end())};
    recipe.analysers = {analyserRecord("P1", 1)};
    recipe.analyserPoints = {{{1, 1}}};
    const auto image = write("IRI_0001.jpg", recipe);
    ASSERT_EQ(image->getAnalysers().size(), 1);

    const std::vector<qint16> otherFrame{600, 610, 620, 630};
    // Stores a frame of another size, 2 by 2, from a picture that is 4 by 3. Objects belong to the
    // source's frame, so the new file is expected to have none.
    ASSERT_TRUE(image->saveImageAsWithData(path("SRIR_0001.jpg"), 2, 2, otherFrame.data(), nullptr,
                                           filledPicture(2, 2, Qt::red)));
    const SavedFile withData = readSaved(path("SRIR_0001.jpg"));
    EXPECT_EQ(withData.info.width, 2);
    EXPECT_EQ(withData.info.height, 2);
    EXPECT_EQ(withData.y16, std::vector<int16_t>(otherFrame.begin(), otherFrame.end()));
    EXPECT_TRUE(withData.analyserNames.isEmpty());
    EXPECT_EQ(QImage::fromData(readAll(path("SRIR_0001.jpg"))).size(), QSize(2, 2));

    const QImage fused = filledPicture(40, 30, QColor(200, 20, 20));
    ASSERT_TRUE(saveFused(*image, fused, path("IRI_0002.jpg")));
    const SavedFile fusion = readSaved(path("IRI_0002.jpg"));
    // The fused picture is one flat colour, so a deviation above 100 cannot come from JPEG
    // compression; something was drawn on it.
    EXPECT_GT(
        calorix::picturetest::largestDeviation(QImage::fromData(readAll(path("IRI_0002.jpg"))), QColor(200, 20, 20)),
        100)
        << "the front picture carries the spot marks";
    EXPECT_EQ(fusion.info.fields.fusionType, 9);
    EXPECT_EQ(fusion.analyserNames, QStringList{QStringLiteral("P1")}) << "the source's objects stay";
    // The fused picture takes the place of the source's 6 by 4 mark and is not added to it: there
    // is still one mark, now 40 by 30.
    ASSERT_EQ(fusion.visibleMarks.size(), 1u);
    EXPECT_EQ(QImage::fromData(fusion.visibleMarks[0]).size(), QSize(40, 30));
    // Type 9 goes into the new file, while the open picture keeps its own type and saves it below.
    EXPECT_EQ(image->getMarkParam().fusionType, 0);
    // Fusion type and mark have to work together here: without either, the display would show the
    // infrared picture. The margin of 8 leaves room for lossy compression.
    const QColor shown = open(path("IRI_0002.jpg"))->getIrImage().pixelColor(1, 1);
    EXPECT_NEAR(shown.red(), 200, 8) << "the fused file shows the fused picture";

    // Saving in place after the two other saves shows that neither of them altered the picture's
    // frame, mark or objects.
    ASSERT_TRUE(saveInPlace(*image));
    const SavedFile own = readSaved(path("IRI_0001.jpg"));
    EXPECT_EQ(own.info.width, 4);
    EXPECT_EQ(own.info.height, 3);
    // The block's statistics are the picture's as measured, in tenths, with their pixels; the
    // fused file carries the same.
    const IMAGE_MEASURE_TEMP_PARAM measured = image->getMeasureTempParam();
    for (const SavedFile* saved : {&own, &fusion}) {
        const FileImageFields& fields = saved->info.fields;
        EXPECT_EQ(fields.maxTemperature, temperatureToTenths(measured.maxTemperature));
        EXPECT_EQ(fields.minTemperature, temperatureToTenths(measured.minTemperature));
        EXPECT_EQ(fields.averageTemperature, temperatureToTenths(measured.avgTemperature));
        // Columns are x and rows are y, so the column comes first.
        EXPECT_EQ(QPoint(fields.maxColumn, fields.maxRow), measured.maxPosition);
        EXPECT_EQ(QPoint(fields.minColumn, fields.minRow), measured.minPosition);
    }
    // Rules out a block whose statistics were all left at one value.
    EXPECT_NE(own.info.fields.maxTemperature, own.info.fields.minTemperature);
    EXPECT_EQ(own.info.fields.fusionType, 0);
    EXPECT_EQ(own.y16, recipe.y16);
    ASSERT_EQ(own.visibleMarks.size(), 1u);
    EXPECT_EQ(own.visibleMarks[0], markBytes);
    EXPECT_EQ(own.analyserNames, QStringList{QStringLiteral("P1")});
}

TEST_F(RadiometricJpegWriterTest, AfterATransformTheRenderingIsStoredInFront)
{
    const auto image = write("IRI_0001.jpg", radiometricJpegRecipe());
    const QByteArray original = readAll(path("IRI_0001.jpg"));
    ASSERT_TRUE(image->transformImage(5)); // a quarter turn: 3 x 4
    ASSERT_TRUE(saveInPlace(*image));
    const QByteArray saved = readAll(path("IRI_0001.jpg"));
    // No annotated picture was set, yet the old front picture may not stay as it does in a plain
    // in-place save: it would still show the scene unturned.
    EXPECT_NE(pictureData(saved), pictureData(original));
    EXPECT_EQ(QImage::fromData(saved).size(), QSize(3, 4));
    const SavedFile reread = readSaved(path("IRI_0001.jpg"));
    // The stored frame turns along with the front picture: 4 by 3 becomes 3 by 4 in both.
    EXPECT_EQ(reread.info.width, 3);
    EXPECT_EQ(reread.info.height, 4);
}

} // namespace
