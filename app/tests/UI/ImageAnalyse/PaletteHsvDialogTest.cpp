/*
 * Tests the hue, saturation and brightness dialog together with the palette store it changes. Once
 * setPaletteIndex() has named a palette, a slider move alters the store's current bar at once and
 * sends sglShowCustomPalette with true; cancelling or closing goes back to the confirmed values
 * and ends with the signal carrying false. The expected bars come from adjustedBarBytes() for the
 * same palette and percentages.
 */
#include "UI/Common/CustomRibbonSet.h"

#include "Common/Palette/LoadPaletteData.h"

#include "PaletteToolTestSupport.h"
#include "calorix/testsupport/DialogAnswerer.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::apptest;
using calorix::testsupport::DialogAnswerer;

namespace {

class PaletteHsvDialogTest : public testing::Test {
protected:
    // Members are built before the constructor body runs, so the dialog already exists when the
    // palette tools are prepared.
    PaletteHsvDialogTest() { preparePaletteTools(); }

    QSlider* slider(const char* name) { return m_dialog.findChild<QSlider*>(QString::fromLatin1(name)); }
    QString label(const char* name) { return m_dialog.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    void click(const char* name)
    {
        QTest::mouseClick(m_dialog.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
    QStringList values()
    {
        return {label("labelHueValue"), label("labelSaturationValue"), label("labelBrightnessValue")};
    }

    CustomRibbonSet m_dialog;
};

TEST_F(PaletteHsvDialogTest, StartsAt20_38_80AndWithoutAPaletteOnlyTheLabelsFollow)
{
    ASSERT_TRUE(LoadPaletteData::instance()->setCurrentPalette(PaletteTypeFull, 0, 100, 100, 100));
    // Puts a known bar in the store as the reference for showing that the slider move below leaves
    // it alone.
    const QByteArray before = currentPaletteBar();
    QSignalSpy shown(&m_dialog, &CustomRibbonSet::sglShowCustomPalette);
    EXPECT_EQ(values(), (QStringList{"20%", "38%", "80%"}));
    EXPECT_EQ(slider("sliderHueValue")->value(), 20);
    slider("sliderBrightnessValue")->setValue(64); // no palette named yet
    EXPECT_EQ(label("labelBrightnessValue"), QStringLiteral("64%"));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(currentPaletteBar(), before);
}

TEST_F(PaletteHsvDialogTest, SlidersApplyLiveAndCancelReturnsToTheConfirmedValues)
{
    m_dialog.setPaletteIndex(PaletteTypeFull, 4);
    QSignalSpy shown(&m_dialog, &CustomRibbonSet::sglShowCustomPalette);
    slider("sliderHueValue")->setValue(55);
    EXPECT_EQ(label("labelHueValue"), QStringLiteral("55%"));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_TRUE(shown.first().at(0).toBool());
    EXPECT_EQ(currentPaletteBar(), adjustedBarBytes(4, 55, 38, 80));

    shown.clear();
    click("btnCRSCancel"); // the hue moves back once, then the cancel itself
    ASSERT_EQ(shown.count(), 2);
    EXPECT_TRUE(shown.at(0).at(0).toBool());
    EXPECT_FALSE(shown.at(1).at(0).toBool());
    EXPECT_EQ(currentPaletteBar(), adjustedBarBytes(4, 20, 38, 80));
    EXPECT_EQ(values(), (QStringList{"20%", "38%", "80%"}));

    shown.clear();
    click("btnCRSClose"); // nothing moved: only the cancel
    ASSERT_EQ(shown.count(), 1);
    EXPECT_FALSE(shown.first().at(0).toBool());
}

TEST_F(PaletteHsvDialogTest, ConfirmedValuesSurviveBetweenOpenings)
{
    m_dialog.setPaletteIndex(PaletteTypeFull, 9);
    // A hue of 0 means that the sliders are left alone. The second pass cancels without a move and
    // must still show the 30, 40 and 90 confirmed in the first, which is why both passes use the
    // same dialog.
    for (const auto& [button, hue] : {std::pair{"btnCRSConfirm", 30}, {"btnCRSCancel", 0}}) {
        SCOPED_TRACE(button);
        DialogAnswerer answerer;
        // Has to be arranged before exec(), which doesn't return until the dialog is closed.
        answerer.clickButton(QString::fromLatin1(button));
        if (hue > 0) {
            slider("sliderHueValue")->setValue(hue);
            slider("sliderSaturationValue")->setValue(40);
            slider("sliderBrightnessValue")->setValue(90);
        }
        // Created after the slider moves, so it records just what happens while the dialog runs.
        QSignalSpy shown(&m_dialog, &CustomRibbonSet::sglShowCustomPalette);
        m_dialog.exec();
        EXPECT_FALSE(m_dialog.isVisible());
        EXPECT_TRUE(answerer.errors().isEmpty());
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last().at(0).toBool(), hue > 0);
        EXPECT_EQ(values(), (QStringList{"30%", "40%", "90%"}));
        EXPECT_EQ(currentPaletteBar(), adjustedBarBytes(9, 30, 40, 90));
    }
}

} // namespace
