/*
 * Walks one picture of each file kind through a whole session: open, choose a palette, change the
 * emissivity, save, leave and enter again. The requests go through the shared ImageManagement
 * signal and the real widgets, so the connections of the page are tested along with the result.
 * Leaving closes the picture and entering opens it again, so the values found afterwards must have
 * outlived the close.
 */
#include "AnalysePageTestSupport.h"

#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "UI/ImageAnalyse/ImageAnalysePage.h"
#include "UI/ImageAnalyse/ImageAnalyseWidget.h"
#include "UI/ImageAnalyse/PaletteCheckWidget.h"
#include "UI/ImageAnalyse/PalettePreviewWidget.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using analysepagetest::AnalysePageTest;

class AnalysePageEndToEndTest : public AnalysePageTest {};

// As a user works: a picture arrives, a palette tile is picked in the chooser, the emissivity is
// changed in the attribute panel, the picture is saved, the page left and entered again.
TEST_F(AnalysePageEndToEndTest, PaletteAndEmissivitySurviveSavingLeavingAndEnteringForEachFileKind)
{
    ImageAnalysePage& page = this->page();
    const QStringList paths = {analysewidgettest::writeGrid(m_dir, "IRI_20240401_100000.jpg"),
                               analysewidgettest::writeProtobuf(m_dir, "IRI_20240401_100100.jpg")};
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QString uid = analysewidgettest::registeredPicture(path)->getImageId();
        emit ImageManagement::instance()->sigImageSingleAnalysis(uid, false);
        ImageAnalyseWidget* single = page.singleWidget();
        ASSERT_TRUE(single->isPictureOpen());
        ASSERT_TRUE(child<QToolButton>("toolFakeColor")->isEnabled());

        const QList<PaletteCheckWidget*> tiles = page.palettePreview()->tiles();
        // Tile 3 is clicked next, so at least four tiles are needed.
        ASSERT_GT(tiles.size(), 3);
        QTest::mouseClick(tiles.at(3), Qt::LeftButton);
        EXPECT_EQ(single->picture()->getPaletteIndex(), 3);
        const QString paletteName = child<QToolButton>("toolFakeColor")->toolTip();

        auto* emissivity = child<QComboBox>("irpb_comboBoxEmissivity");
        ASSERT_NE(emissivity, nullptr);
        // The list begins at 0.01, so index 52 is 0.53, or 53 percent.
        emissivity->setCurrentIndex(52);
        EXPECT_EQ(single->picture()->getMeasureParam().emissivityPercent, 53);
        // Taken after the emissivity change, as the temperatures depend on it. These are the
        // values the reopened picture has to reproduce.
        const IMAGE_MEASURE_TEMP_PARAM measured = single->picture()->getMeasureTempParam();
        EXPECT_TRUE(single->isModified());

        page.onSavePic();
        EXPECT_FALSE(single->isModified());
        // The picture was saved just before, so leaving has no change left to write.
        ASSERT_TRUE(page.leavePage());
        EXPECT_FALSE(single->isPictureOpen());
        page.enterPage();
        ASSERT_TRUE(single->isPictureOpen());
        EXPECT_EQ(single->picture()->getPaletteIndex(), 3);
        EXPECT_EQ(single->picture()->getMeasureParam().emissivityPercent, 53);
        EXPECT_EQ(child<QToolButton>("toolFakeColor")->toolTip(), paletteName);
        EXPECT_EQ(emissivity->currentText(), "0.53");
        const IMAGE_MEASURE_TEMP_PARAM again = single->picture()->getMeasureTempParam();
        // The temperatures are compared with a small tolerance and not for equality, being
        // floating-point values obtained anew after reopening.
        EXPECT_NEAR(again.maxTemperature, measured.maxTemperature, 0.05);
        EXPECT_NEAR(again.minTemperature, measured.minTemperature, 0.05);
        EXPECT_NEAR(again.avgTemperature, measured.avgTemperature, 0.05);
        // Leaves the page without an open picture for the next file kind.
        EXPECT_TRUE(page.leavePage());
    }
}
