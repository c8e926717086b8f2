// Stills written by the still-image library (the video library's screenshots among them) open in
// the program's picture model with the values they were written with, and the program's protobuf
// fixtures open in the library. A grid picture the library saves unchanged measures in the program
// as before.

#include "Common/Measure/ChartSeriesHelpers.h"
#include "Common/Palette/LoadPaletteData.h"
#include "Common/PictureFiles/GridPictureFile.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TemperatureText.h"
#include "Common/UnitFormat.h"

#include "OrvelImageAnalysis.h"

#include "calorix/testsupport/GridPictureFixtures.h"
#include "calorix/testsupport/JpegFixtures.h"
#include "calorix/testsupport/OrvelPictureFixtures.h"
#include "calorix/testsupport/TempDir.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Passes files between the still-image library's handle functions and the program's InfraredImage.
// The helpers write into one temporary folder per test, so each file needs its own name there.
class StillLibraryFilesTest : public testing::Test {
protected:
    // Loads the program-wide palette store, which starts out empty, before a test opens a picture.
    // Repeating this for each test is harmless because a second loading keeps what is stored.
    void SetUp() override { LoadPaletteData::instance()->loadPalettes(); }

    // Writes a plain 16 x 8 JPEG and returns its path. Saving a still takes such a file as its
    // source picture, and its size is independent of the temperature grid's.
    std::string jpeg(const std::string& name)
    {
        return m_folder.writeFile(name, calorix::testsupport::makeBaselineJpeg(16, 8));
    }

    // A grid still of 3 x 2 written through the library, as the video library writes screenshots.
    std::string writeGrid(int emissivityHundredths, const std::string& name)
    {
        const uint64_t handle = CreateInfraredImage(2, "QX-shot");
        calorix::ImageAttributeParam attribute{};
        // The attributes are read, changed and set back, so fields not named here keep the values
        // the new handle had. The measuring parameters below are treated the same way.
        GetImageAttributeParam(handle, &attribute);
        attribute.width = 3;
        attribute.height = 2;
        attribute.year = 2022;
        attribute.month = 7;
        attribute.day = 5;
        attribute.hour = 9;
        attribute.minute = 3;
        attribute.second = 7;
        std::strcpy(attribute.deviceName, "QX-shot");
        SetImageAttributeParam(handle, &attribute);
        calorix::ImageMeasureParam measure{};
        GetImageMeasureParam(handle, &measure);
        measure.emissivityHundredths = emissivityHundredths;
        measure.distanceTenths = 25;
        measure.reflectedTenths = 253;
        measure.ambientTenths = 231;
        measure.humidityPercent = 40;
        SetImageMeasureParam(handle, &measure);
        // Six values for a 3 x 2 grid. The vector lives until after the save, so the pointer in
        // data stays valid for as long as the handle is used.
        std::vector<float> temperatures = {20.5f, 21.0f, 22.25f, 23.0f, 24.0f, 99.5f};
        calorix::ImageMeasureData data{};
        data.temperatureCount = 6;
        data.temperatures = temperatures.data();
        SetImageMeasureData(handle, &data);
        // The source picture gets the suffix ".src", so it and the saved still are different
        // files.
        EXPECT_EQ(SaveAsInfraredImage(handle, jpeg(name + ".src").c_str(), m_folder.filePath(name).c_str()), 0);
        DestroyInfraredImage(handle);
        return m_folder.filePath(name);
    }

    std::unique_ptr<InfraredImage> openInProgram(const std::string& path)
    {
        // The path is set before opening. A failed step is reported but the object is still
        // returned, so a caller can go on to its own checks without a null pointer.
        auto image = std::make_unique<InfraredImage>();
        EXPECT_TRUE(image->setFilePath(QString::fromStdString(path)));
        EXPECT_TRUE(image->openImage()) << path;
        return image;
    }

    calorix::testsupport::TempDir m_folder;
};

TEST_F(StillLibraryFilesTest, GridStillsOpenEqualInTheProgram)
{
    const std::string path = writeGrid(53, "IRI_0001.jpg");
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The block is first parsed straight from the file's bytes, so an error in the written layout
    // shows apart from the picture model that is used further down.
    GridBlock block;
    ASSERT_TRUE(parseGridBlock(bytes, &block));
    EXPECT_EQ(block.width, 3);
    EXPECT_EQ(block.height, 2);
    // The single date fields become 14 digits with leading zeros: 2022, 7, 5, 9, 3, 7 reads
    // 20220705090307.
    EXPECT_EQ(block.captureTime, QByteArray("20220705090307"));
    // The block holds whole metres, so 25 tenths are cut to 2. The picture opened below still
    // reports 25, so the tenths are not lost with the file.
    EXPECT_EQ(block.distanceMetres, 2);
    EXPECT_EQ(gridFieldText(block.deviceTypeName), QStringLiteral("QX-shot"));
    std::vector<float> temperatures(6);
    readGridTemperatures(bytes, block, temperatures.data());
    EXPECT_EQ(temperatures, (std::vector<float>{20.5f, 21.0f, 22.25f, 23.0f, 24.0f, 99.5f}));

    // Neither 0.53 nor 0.59 has an exact binary fraction, so a conversion that truncated on the
    // way could come out one hundredth lower.
    for (const int emissivity : {53, 59}) {
        const auto image = openInProgram(writeGrid(emissivity, "IRI_" + std::to_string(emissivity) + ".jpg"));
        const IMAGE_MEASURE_PARAM measure = image->getMeasureParam();
        EXPECT_EQ(measure.emissivityPercent, emissivity);
        EXPECT_EQ(measure.distanceDecimetres, 25);
        EXPECT_EQ(measure.reflectedTenths, 253);
        EXPECT_EQ(measure.ambientTenths, 231);
        EXPECT_EQ(measure.humidityPercent, 40);
        EXPECT_EQ(image->getImageBaseParam().width, 3);
    }
}

// The picture page's maximum, minimum and average of a picture as texts, each set against the picture's
// measuring range as the page's panel does (a value beyond it reads ">" or "<" its end).
QStringList measuredTexts(const InfraredImage& image)
{
    // The values are taken in the order maximum, minimum, average, and the expected lists in the
    // test below follow the same order.
    const IMAGE_MEASURE_TEMP_PARAM whole = image.getMeasureTempParam();
    const IMAGE_BASE_PARAM base = image.getImageBaseParam();
    QStringList texts;
    for (const float value : {whole.maxTemperature, whole.minTemperature, whole.avgTemperature})
        texts << formatTemperatureInRange(value, expandUpperBound(base.rangeMaximum),
                                          expandLowerBound(base.rangeMinimum), TemperatureUnitCelsius, 1, 15);
    return texts;
}

TEST_F(StillLibraryFilesTest, GridPicturesSavedUnchangedMeasureAsBefore)
{
    // The document's limits are in tenths of a degree: 1500 and -200 must be read as 150.0 and
    // -20.0. Both limits at 0 count as no range, just like a document without them.
    const struct {
        const char* why;
        QJsonObject measure; // the document's "measure_param"
        bool hasRange;
    } cases[] = {
        {"without a range, as the program writes them", QJsonObject{}, false},
        {"with a range", QJsonObject{{"temp_max", 1500}, {"temp_min", -200}}, true},
        {"with the empty range an earlier save wrote", QJsonObject{{"temp_max", 0}, {"temp_min", 0}}, false},
    };
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string name = "grid_" + std::to_string(++number) + ".jpg";
        calorix::testsupport::GridPictureRecipe recipe =
            calorix::testsupport::gridRecipeWithDocument(QJsonObject{{"measure_param", c.measure}});
        // The extremes 70.1 and -5.0 lie within -20 to 150, so all three cases expect plain
        // numbers. If 0 to 0 were taken as a real range, both would lie beyond it and the texts
        // would show ">" and "<".
        recipe.temperatures = {18.0f, 23.8f, 70.1f, -5.0f, 21.0f, 22.5f, 30.0f, 19.5f, 25.0f, 24.0f, 20.0f, 26.0f};
        const QString original = calorix::testsupport::writeGridPicture(m_folder, name, recipe);

        // The maximum and minimum are expected as fixed numbers, while the average comes from the
        // picture before saving, since the test is about it staying the same.
        const auto before = openInProgram(original.toStdString());
        const QStringList expected = {
            formatTemperatureWithUnit(TemperatureUnitCelsius, 1, 70.1f),
            formatTemperatureWithUnit(TemperatureUnitCelsius, 1, -5.0f),
            formatTemperatureWithUnit(TemperatureUnitCelsius, 1, before->getMeasureTempParam().avgTemperature)};
        EXPECT_EQ(measuredTexts(*before), expected) << "the picture reads its own values";

        // The open call returns a pointer where the other functions take an integer handle, hence
        // the cast through uintptr_t. A null pointer becomes handle 0, which the next line
        // rejects.
        const uint64_t handle = reinterpret_cast<uintptr_t>(OpenInfraredImage(original.toUtf8().constData()));
        ASSERT_NE(handle, 0u);
        const std::string saved = m_folder.filePath("saved_" + name);
        ASSERT_EQ(SaveAsInfraredImage(handle, jpeg("grid.src").c_str(), saved.c_str()), 0);
        CloseInfraredImage(handle);

        const auto after = openInProgram(saved);
        EXPECT_EQ(measuredTexts(*after), expected);
        // Equal texts alone would not show whether the range survived, so it is checked as well.
        // Without a real range the ends must be the unset values, not 0, even where the document
        // had zeros.
        const IMAGE_BASE_PARAM range = after->getImageBaseParam();
        EXPECT_EQ(range.rangeMaximum, c.hasRange ? 150.0f : kUnsetRangeMaximum);
        EXPECT_EQ(range.rangeMinimum, c.hasRange ? -20.0f : kUnsetRangeMinimum);
    }
}

TEST_F(StillLibraryFilesTest, ProtobufStillsOpenBothWays)
{
    // Only the size and the frame are set here. The date, distance, ambient temperature and
    // humidity expected below are the recipe's own defaults. The frame's 48 values rise by 10 from
    // 1200 to 1670, so a shifted or swapped pixel would be seen.
    calorix::testsupport::OrvelPictureRecipe recipe;
    recipe.width = 8;
    recipe.height = 6;
    for (int i = 0; i < recipe.width * recipe.height; ++i)
        recipe.frame.push_back(static_cast<uint16_t>(1200 + 10 * i));
    const QByteArray fixture = calorix::testsupport::makeOrvelPictureFile(recipe);
    const std::string path = m_folder.writeFile("IRI_0002.jpg", std::string(fixture.constData(), fixture.size()));

    // The program's fixture opens in the library with the recipe's values.
    const uint64_t handle = reinterpret_cast<uintptr_t>(OpenInfraredImage(path.c_str()));
    ASSERT_NE(handle, 0u);
    calorix::ImageAttributeParam attribute{};
    calorix::ImageMeasureParam measure{};
    GetImageAttributeParam(handle, &attribute);
    GetImageMeasureParam(handle, &measure);
    EXPECT_EQ(attribute.width, 8);
    EXPECT_EQ(attribute.year, 2024);
    EXPECT_EQ(attribute.second, 15);
    EXPECT_EQ(measure.distanceTenths, 10);
    EXPECT_EQ(measure.ambientTenths, 235);
    EXPECT_EQ(measure.humidityPercent, 50);
    int count = 0;
    // The library hands out signed 16-bit values and their count. The last one is cast back to
    // unsigned for the comparison, and its index 47 is valid only because the count was asserted
    // to be 48.
    const int16_t* y16 = GetImageY16Data(handle, &count);
    ASSERT_EQ(count, 48);
    EXPECT_EQ(static_cast<uint16_t>(y16[47]), recipe.frame[47]);

    // Saved by the library with other emissivities, it opens in the program with exactly them.
    for (const int emissivity : {53, 59}) {
        // The parameters read above are reused with one field changed, so the second save also
        // shows that the first emissivity does not stay behind in the handle. The "p" in the name
        // keeps the saved files apart from the source.
        measure.emissivityHundredths = emissivity;
        SetImageMeasureParam(handle, &measure);
        const std::string saved = m_folder.filePath("IRI_" + std::to_string(emissivity) + "p.jpg");
        ASSERT_EQ(SaveAsInfraredImage(handle, jpeg("p.src").c_str(), saved.c_str()), 0);
        EXPECT_EQ(openInProgram(saved)->getMeasureParam().emissivityPercent, emissivity);
    }
    // The handle is closed after both saves, since each of them starts from the picture it holds.
    // Handles from OpenInfraredImage end with this call, while the one made by CreateInfraredImage
    // above ends with DestroyInfraredImage.
    CloseInfraredImage(handle);
}

} // namespace
