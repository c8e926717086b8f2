// Kinds whose files store temperatures, measured by their common base: the grid kind and a kind made
// up here in a few lines measure the temperatures their files hold, as a plain scan of those
// temperatures finds them.
#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/OpenableFiles.h"
#include "Common/PictureFiles/PictureFileKind.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TemperatureText.h"
#include "Common/UnitFormat.h"

#include "AppTestSupport.h"
#include "MadeUpPictureKind.h"
#include "MeasureTestSupport.h"
#include "PictureSaves.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace temperaturepicturekindtest {

using calorix::apptest::MadeUpPictureKind;
using calorix::apptest::makeMadeUpPicture;
using calorix::picturetest::saveInPlace;

// Width and height differ, so swapped rows and columns would show up.
constexpr int kWidth = 5;
constexpr int kHeight = 4;

// Distinct values, the maximum and minimum inside the picture and away from the box below.
std::vector<float> pictureTemperatures()
{
    std::vector<float> temperatures(kWidth * kHeight);
    // 7 and 20 share no factor, so the 20 pixels get 20 different values from 20.0 to 24.75.
    // Quarter steps are exact in a float, which lets the tests compare for equality.
    for (int index = 0; index < kWidth * kHeight; ++index)
        temperatures[size_t(index)] = 20.0f + 0.25f * float((index * 7) % 20);
    // Index 8 is pixel (3, 1), the top right corner of the box from (1, 1) to (3, 2), so a box
    // that left out its edges would miss it. Index 15 is pixel (0, 3), below and left of the box.
    temperatures[size_t(1 * kWidth + 3)] = 61.5f;   // the picture's maximum, inside the box
    temperatures[size_t(3 * kWidth + 0)] = -12.75f; // the picture's minimum, outside it
    return temperatures;
}

// The expected figures for a region, found by scan without any of the measuring code under test.
struct Extremes {
    float max = 0.0f;
    float min = 0.0f;
    double average = 0.0;
    QPoint maxPosition;
    QPoint minPosition;
};

// A plain scan of the pixels from (left, top) to (right, bottom), edges included.
Extremes scan(const std::vector<float>& temperatures, int left, int top, int right, int bottom)
{
    Extremes found;
    // Starting from the first pixel rather than from zero keeps the minimum right when all values
    // are positive. The strict comparisons below leave a tie with the pixel met first, row by row.
    found.max = found.min = temperatures[size_t(top * kWidth + left)];
    found.maxPosition = found.minPosition = QPoint(left, top);
    double sum = 0.0;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const float value = temperatures[size_t(y * kWidth + x)];
            sum += value;
            if (value > found.max) {
                found.max = value;
                found.maxPosition = QPoint(x, y);
            }
            if (value < found.min) {
                found.min = value;
                found.minPosition = QPoint(x, y);
            }
        }
    }
    // Both edges count, hence the + 1. The box from (1, 1) to (3, 2) has 3 * 2 = 6 pixels that sum
    // to 172.25, an average of about 28.71.
    found.average = sum / ((right - left + 1) * (bottom - top + 1));
    return found;
}

// Writes the same temperatures either as a grid picture or as a file of the made-up kind, into a
// folder made anew for each test.
class TemperaturePictureKindTest : public testing::Test {
protected:
    QString writeGrid(const std::vector<float>& temperatures)
    {
        calorix::testsupport::GridPictureRecipe recipe;
        recipe.width = kWidth;
        recipe.height = kHeight;
        recipe.temperatures = temperatures;
        return write(QStringLiteral("IRI_grid.jpg"), calorix::testsupport::makeGridPicture(recipe));
    }
    // The thz suffix matters: it is the one the made-up kind is opened by, while the grid file
    // shares jpg with other kinds.
    QString writeMadeUp(const std::vector<float>& temperatures)
    {
        return write(QStringLiteral("IRI_made.thz"), makeMadeUpPicture(kWidth, kHeight, temperatures));
    }
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = QString::fromStdString(m_folder.path()) + QLatin1Char('/') + name;
        calorix::apptest::writeFile(path, bytes);
        return path;
    }

    // Has the made-up kind registered before a test body runs, so the tests can open thz files
    // without adding the kind themselves.
    calorix::apptest::ScopedMadeUpPictureKind m_madeUpKind;
    calorix::testsupport::TempDir m_folder;
};

// Both files hold the same temperatures, so one set of expected figures serves both kinds, and a
// difference between them points to the reader rather than to the shared measuring.
TEST_F(TemperaturePictureKindTest, KindsOverTheBaseMeasureTheirFilesTemperatures)
{
    const std::vector<float> temperatures = pictureTemperatures();
    const struct {
        const char* name;
        QString path;
        int fileType;
    } kinds[] = {
        {"grid", writeGrid(temperatures), PictureFileKindGrid},
        {"made up", writeMadeUp(temperatures), MadeUpPictureKind::kFileType},
    };
    const Extremes whole = scan(temperatures, 0, 0, kWidth - 1, kHeight - 1);
    // The box holds 20.5, 22.25, 61.5 in its upper row and 24.25, 21.0, 22.75 in its lower one.
    // Its maximum is therefore the picture's own, but its minimum is 20.5 at (1, 1), not the
    // picture's -12.75.
    const Extremes box = scan(temperatures, 1, 1, 3, 2);
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(kind.path) && image.openImage()) << image.openFailure().toStdString();
        EXPECT_EQ(image.getFileType(), kind.fileType);
        EXPECT_TRUE(image.storesTemperatures());
        ASSERT_EQ(image.getWidth(), kWidth);
        ASSERT_EQ(image.getHeight(), kHeight);

        // getTemperatureMatrix gets a bare pointer and no length, so the buffer must already have
        // room for width times height values; the size checks above come first for that reason.
        std::vector<float> matrix(temperatures.size());
        ASSERT_TRUE(image.getTemperatureMatrix(matrix.data()));
        EXPECT_EQ(matrix, temperatures);

        const IMAGE_MEASURE_TEMP_PARAM statistics = image.getMeasureTempParam();
        EXPECT_EQ(statistics.maxTemperature, whole.max);
        EXPECT_EQ(statistics.maxPosition, whole.maxPosition);
        EXPECT_EQ(statistics.minTemperature, whole.min);
        EXPECT_EQ(statistics.minPosition, whole.minPosition);
        // The average is compared with a tolerance, since summing and rounding may differ from
        // scan, whereas the extremes are stored values and must match exactly.
        EXPECT_NEAR(statistics.avgTemperature, whole.average, 1e-4);

        // The first pixel, the maximum at index 8 and the last pixel, 19: a plain index runs along
        // the rows.
        for (const int index : {0, 8, kWidth * kHeight - 1})
            EXPECT_EQ(image.getPointTemperature(index), temperatures[size_t(index)]) << "pixel " << index;

        // The two points are opposite corners of the box, both included, the same region as
        // scan(temperatures, 1, 1, 3, 2).
        const qint64 id =
            calorix::picturetest::addObject(image, 3, calorix::picturetest::makeObject(2, {{1, 1}, {3, 2}}));
        IMAGE_MEASURE_TEMP_PARAM measured;
        ASSERT_TRUE(image.getAnalyserTemperature(id, measured));
        EXPECT_EQ(measured.maxTemperature, box.max);
        EXPECT_EQ(measured.maxPosition, box.maxPosition);
        EXPECT_EQ(measured.minTemperature, box.min);
        EXPECT_EQ(measured.minPosition, box.minPosition);
        EXPECT_NEAR(measured.avgTemperature, box.average, 1e-4);

        // Neither file gives a measuring range, and neither reader sets one: the range stays unset,
        // so no value reads as beyond it.
        const IMAGE_BASE_PARAM base = image.getImageBaseParam();
        EXPECT_EQ(base.rangeMaximum, kUnsetRangeMaximum);
        EXPECT_EQ(base.rangeMinimum, kUnsetRangeMinimum);
        // 61.5 and -12.75 are the two ends of the picture's values. If neither gets a beyond-range
        // form, the text equals the plain formatting, and no value in between can get one either.
        for (const float value : {box.max, whole.min})
            EXPECT_EQ(formatTemperatureInRange(value, expandUpperBound(base.rangeMaximum),
                                               expandLowerBound(base.rangeMinimum), TemperatureUnitCelsius, 1, 15),
                      formatTemperatureWithUnit(TemperatureUnitCelsius, 1, value));
    }
}

TEST_F(TemperaturePictureKindTest, AKindWithoutWritersRefusesToSaveAndLeavesItsFile)
{
    const QString path = writeMadeUp(pictureTemperatures());
    const QByteArray before = calorix::apptest::readFile(path);
    InfraredImage image;
    ASSERT_TRUE(image.setFilePath(path) && image.openImage());
    // Gives the picture an unsaved change, so the refusals below are not just a save with nothing
    // to write.
    ASSERT_TRUE(image.setTextNotes(QStringLiteral("changed")));
    EXPECT_FALSE(saveInPlace(image));
    EXPECT_FALSE(image.saveImageAs(QString::fromStdString(m_folder.path()) + QStringLiteral("/copy.thz")));
    EXPECT_FALSE(image.canBeFused());
    // A refused save must also leave no trace: the original keeps its bytes and no copy appears.
    EXPECT_EQ(calorix::apptest::readFile(path), before);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(m_folder.path()) + QStringLiteral("/copy.thz")));
}

TEST_F(TemperaturePictureKindTest, AnAddedKindIsOpenedByItsSuffixUntilItIsTakenOut)
{
    const OpenableFiles& files = OpenableFiles::instance();
    // The path does not exist and its suffix is in capitals, so the answer comes from the name
    // alone and ignores case.
    EXPECT_TRUE(files.opens(OpeningPage::Picture, QStringLiteral("/somewhere/IRI_1.THZ")));
    // A copy saved under another name takes the kind's own suffix.
    EXPECT_EQ(pictureFileSuffix(MadeUpPictureKind::kFileType), QStringLiteral("thz"));
    EXPECT_EQ(pictureFileSuffix(PictureFileKindGrid), QStringLiteral("jpg"));
    EXPECT_EQ(pictureFileSuffix(PictureFileKindRadiometricJpegGrid), QStringLiteral("jpg"));
    EXPECT_TRUE(files.namePatterns(OpeningPage::Picture).contains(QStringLiteral("*.thz")));
    EXPECT_TRUE(files.openFilter(OpeningPage::Picture).contains(QStringLiteral("*.thz")));

    // The static reader recognises the file; once the kind is gone the file is of no kind the
    // picture reads.
    const QString path = writeMadeUp(pictureTemperatures());
    {
        // The picture lives in its own block, so it is gone before its kind is taken out.
        InfraredImage image;
        ASSERT_TRUE(image.setFilePath(path));
        EXPECT_TRUE(image.openImageStaticParam());
        EXPECT_EQ(image.getFileType(), MadeUpPictureKind::kFileType);
        EXPECT_EQ(image.fileSuffix(), QStringLiteral("thz")) << "what Save As offers";
    }
    ASSERT_TRUE(removePictureKind(MadeUpPictureKind::kFileType));
    // A second removal finds nothing to remove and reports false; from then on the number has no
    // suffix either.
    EXPECT_FALSE(removePictureKind(MadeUpPictureKind::kFileType));
    EXPECT_EQ(pictureFileSuffix(MadeUpPictureKind::kFileType), QString());
    EXPECT_FALSE(files.opens(OpeningPage::Picture, path));
    InfraredImage image;
    // Setting the path still succeeds for a file of no known kind; it is openImage that refuses
    // it.
    ASSERT_TRUE(image.setFilePath(path));
    EXPECT_FALSE(image.openImage());
    EXPECT_NE(image.getFileType(), MadeUpPictureKind::kFileType);
}

TEST_F(TemperaturePictureKindTest, EachKindSaysWhetherItsFrontMayBeRepaintedInPlace)
{
    const std::pair<int, bool> builtIn[] = {{PictureFileKindRadiometricJpeg, true},
                                            {PictureFileKindRadiometricJpegGrid, false},
                                            {PictureFileKindGrid, false},
                                            {PictureFileKindProtobuf, false}};
    for (const auto& [kind, takes] : builtIn)
        EXPECT_EQ(pictureKindTakesRepaintedFront(kind), takes) << kind;
    EXPECT_FALSE(pictureKindTakesRepaintedFront(MadeUpPictureKind::kFileType)) << "the made-up kind is added";
    AddedPictureKind repaintable = calorix::apptest::addedMadeUpPictureKind();
    repaintable.takesRepaintedFront = true;
    // The made-up kind is already in, so adding it again under the same number replaces the entry.
    // The flag turns true here and false again with the next add, which also puts the usual entry
    // back.
    ASSERT_TRUE(addPictureKind(repaintable));
    EXPECT_TRUE(pictureKindTakesRepaintedFront(MadeUpPictureKind::kFileType));
    ASSERT_TRUE(addPictureKind(calorix::apptest::addedMadeUpPictureKind()));
    EXPECT_FALSE(pictureKindTakesRepaintedFront(MadeUpPictureKind::kFileType));
}

TEST_F(TemperaturePictureKindTest, AKindOfABuiltInKindsNumberIsRefused)
{
    // The four built-in numbers and -1 are all refused.
    for (const int fileType : {int(PictureFileKindProtobuf), int(PictureFileKindGrid),
                               int(PictureFileKindRadiometricJpeg), int(PictureFileKindRadiometricJpegGrid), -1}) {
        SCOPED_TRACE(fileType);
        AddedPictureKind kind = calorix::apptest::addedMadeUpPictureKind();
        kind.fileType = fileType;
        // An id and suffix of their own rule out a clash with the registered made-up kind, so the
        // number is what differs in kind. The suffix also shows whether a refused kind left its
        // file type behind.
        kind.file.id = QStringLiteral("refused");
        kind.file.suffixes = QStringList{QStringLiteral("refused")};
        // Must exist before addPictureKind is called, so that it catches the warning.
        calorix::apptest::MessageCapture log;
        EXPECT_FALSE(addPictureKind(kind));
        EXPECT_FALSE(log.warnings().filter(QStringLiteral("was not added")).isEmpty());
        EXPECT_FALSE(OpenableFiles::instance().opens(OpeningPage::Picture, QStringLiteral("a.refused")));
        // A built-in kind cannot be taken out through the call meant for added ones, and -1 names
        // nothing to remove.
        EXPECT_FALSE(removePictureKind(fileType));
    }
}

} // namespace temperaturepicturekindtest
