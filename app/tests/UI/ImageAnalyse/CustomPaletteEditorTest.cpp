/*
 * Exercises the palette editor on its own, without the dialog around it. The editor shows one
 * palette in one of two modes, a bar with two to five keys or a base palette adjusted by three
 * percentages; each mode has a load method that refuses values it cannot show, and a signal that
 * save emits. Palettes go in through the load methods, are changed with clicks, drags and slider
 * values, and are read back from the bar, the preview or the signal. The steps of a test share one
 * editor, so later checks build on the state left by earlier ones.
 */
#include "UI/ImageAnalyse/IColorDialog.h"
#include "UI/ImageAnalyse/ICustomPaletteWidget.h"
#include "UI/ImageAnalyse/KeyColorSlider.h"

#include "Common/Palette/LoadPaletteData.h"

#include "PaletteToolTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace calorix::apptest;

namespace {

QList<sRGB> keysAt(const QList<int>& positions)
{
    // The colour follows from the position, 122 giving (122, 0, 133), so a key that ends up at
    // another place or with another key's colour breaks the comparison. Positions must stay within
    // 0 to 255.
    QList<sRGB> keys;
    for (int position : positions)
        keys.append(keyColor(position, position, 0, 255 - position));
    return keys;
}

// The preview the editor shows for an upright bar: turned to run left to right.
QImage asPreview(const QImage& uprightBar)
{
    // A quarter turn clockwise brings the bottom of the upright bar to the left edge.
    return uprightBar.transformed(QTransform().rotate(90)).convertToFormat(QImage::Format_RGB32);
}

class CustomPaletteEditorTest : public testing::Test {
protected:
    CustomPaletteEditorTest()
    {
        // m_editor is a member and so already constructed at this point. It is shown because
        // clicks need a visible widget and the tests check when it hides.
        preparePaletteTools();
        m_editor.show();
    }

    template <typename Widget = QPushButton> Widget* child(const char* name)
    {
        auto* widget = m_editor.findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) { QTest::mouseClick(child(name), Qt::LeftButton); }
    KeyColorSlider* activeBar()
    {
        auto* stack = child<QStackedWidget>("stackedWidgetPalete");
        return stack->currentWidget()->findChild<KeyColorSlider*>();
    }
    QImage preview()
    {
        // ReturnByValue selects the overload that returns a pixmap instead of a pointer; RGB32
        // matches the format of asPreview().
        return child<QLabel>("imagePalette")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The button shows the key's colour through its style sheet, so colours are compared as text.
    QString buttonFace() { return child("btnColor")->styleSheet(); }

    ICustomPaletteWidget m_editor;
};

TEST_F(CustomPaletteEditorTest, LoadsOnlyKeySetsAndBasePalettesItCanShow)
{
    // Neighbouring keys must be at least 11 apart: 0 and 11 pass, while 245 and 255, a distance of
    // 10, do not. The largest bar has five keys, so six are refused whatever their distances.
    const struct Case {
        const char* name;
        QList<int> positions;
        bool taken;
    } keyCases[] = {
        {"0, 11, 255", {0, 11, 255}, true},
        {"0, 10, 255", {0, 10, 255}, false},
        {"0, 245, 255", {0, 245, 255}, false},
        {"0, 20, 30, 255", {0, 20, 30, 255}, false},
        {"0, 20, 31, 255", {0, 20, 31, 255}, true},
        {"one key", {0}, false},
        {"six keys", {0, 20, 40, 60, 80, 255}, false},
        {"five keys", {0, 20, 40, 60, 255}, true},
    };
    for (const auto& c : keyCases) {
        SCOPED_TRACE(c.name);
        const QList<sRGB> before = activeBar()->getKeyColors();
        const bool taken = m_editor.setPaletteInfoByMode0(keysAt(c.positions));
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(activeBar()->getKeyColors(), taken ? keysAt(c.positions) : before);
        if (taken) {
            EXPECT_EQ(child<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 0);
            // The pages start with the two-key bar: three keys give page 1, five give page 3.
            EXPECT_EQ(child<QStackedWidget>("stackedWidgetPalete")->currentIndex(), c.positions.size() - 2);
        }
    }
    const struct {
        int index;
        int h;
        int s;
        int v;
        bool taken;
    } baseCases[] = {{25, 100, 100, 100, true},
                     {26, 100, 100, 100, false},
                     {-1, 50, 50, 50, false},
                     {3, 101, 50, 50, false},
                     {0, 0, 0, 0, true}};
    for (const auto& c : baseCases) {
        SCOPED_TRACE(c.index);
        const int entryBefore = child<QComboBox>("comboBoxPalette")->currentIndex();
        EXPECT_EQ(m_editor.setPaletteInfoByMode1(c.index, c.h, c.s, c.v), c.taken);
        // Entry 0 of the combo box stands for key colours, so base palette 25 is entry 26. Indexes
        // run from 0 to 25 and percentages from 0 to 100; a refused call keeps the old entry.
        EXPECT_EQ(child<QComboBox>("comboBoxPalette")->currentIndex(), c.taken ? c.index + 1 : entryBefore);
        if (c.taken) {
            EXPECT_EQ(child<QSlider>("sliderHValue")->value(), c.h);
            EXPECT_EQ(child<QLabel>("labelBrightnessValue")->text(), QStringLiteral("%1%").arg(c.v));
            EXPECT_EQ(preview(), asPreview(adjustedBarImage(c.index, c.h, c.s, c.v)));
        }
    }
}

TEST_F(CustomPaletteEditorTest, AddAndDeleteSwitchToTheNextBarsDefaults)
{
    // The blue end is there to be lost: changing the number of keys loads the next bar's defaults,
    // and the last check finds white at 255.
    ASSERT_TRUE(m_editor.setPaletteInfoByMode0({keyColor(0), keyColor(255, 0, 0, 255)})); // black to blue
    EXPECT_FALSE(child("btnDeleteColor")->isEnabled());
    const struct Step {
        const char* button;
        QList<int> positions;
        bool addEnabled;
        bool deleteEnabled;
    } steps[] = {
        {"btnAddColor", {0, 122, 255}, true, true},           {"btnAddColor", {0, 80, 165, 255}, true, true},
        {"btnAddColor", {0, 59, 123, 187, 255}, false, true}, {"btnDeleteColor", {0, 80, 165, 255}, true, true},
        {"btnDeleteColor", {0, 122, 255}, true, true},        {"btnDeleteColor", {0, 255}, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        click(step.button);
        const QList<sRGB> keys = activeBar()->getKeyColors();
        QList<int> positions;
        for (const sRGB& entry : keys)
            positions.append(entry.index);
        EXPECT_EQ(positions, step.positions);
        // Five keys is the upper limit and two the lower, so add and delete are disabled at those
        // ends.
        EXPECT_EQ(child("btnAddColor")->isEnabled(), step.addEnabled);
        EXPECT_EQ(child("btnDeleteColor")->isEnabled(), step.deleteEnabled);
        EXPECT_EQ(buttonFace(), QStringLiteral("QPushButton#btnColor{background-color:rgba(0, 0, 0, 1);border:2px "
                                               "solid rgba(0, 0, 0, 1);}"));
    }
    // The blue of the loaded palette was not kept.
    EXPECT_EQ(activeBar()->getKeyColors().last(), keyColor(255, 255, 255, 255));
}

TEST_F(CustomPaletteEditorTest, ThePickerLocksTheEditorAndItsPickGoesToTheSelectedKey)
{
    ASSERT_TRUE(m_editor.setPaletteInfoByMode0(keysAt({0, 122, 255})));
    m_editor.setDeleteEnabled(false); // the palette in use
    QSignalSpy disabled(&m_editor, &ICustomPaletteWidget::sigDisableControl);
    QSignalSpy enabled(&m_editor, &ICustomPaletteWidget::sigEnableControl);
    auto* picker = m_editor.findChild<IColorDialog*>();
    ASSERT_NE(picker, nullptr);
    // btnDelete is left out since it stays disabled throughout this test, and btnColor because it
    // must still work to close the picker.
    const char* const locked[] = {"comboBoxPalette", "btnAddColor",      "btnDeleteColor",  "btnReset",       "btnSave",
                                  "twoColorSlider",  "threeColorSlider", "fourColorSlider", "fiveColorSlider"};
    const QString face = buttonFace();
    click("btnColor");
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(disabled.count(), 1);
    for (const char* name : locked)
        EXPECT_FALSE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(child("btnDelete")->isEnabled());
    click("btnColor"); // closes the picker, changes nothing
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(enabled.count(), 1);
    for (const char* name : locked)
        EXPECT_TRUE(child<QWidget>(name)->isEnabled()) << name;
    EXPECT_FALSE(child("btnDelete")->isEnabled()); // still the palette in use
    EXPECT_EQ(buttonFace(), face);

    // Pick the middle key, then a colour for it.
    pressAt(activeBar(), QPoint(127, 18));
    // Key 122 lies at pixel 127, as position 0 sits 5 pixels in. Releasing where the press was
    // selects the key without moving it, so the new colour is expected at 122.
    releaseAt(activeBar(), QPoint(127, 18));
    click("btnColor");
    picker->setColor(QColor(0, 200, 100));
    QTest::mouseClick(picker->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    EXPECT_EQ(enabled.count(), 2);
    EXPECT_EQ(activeBar()->getKeyColors().at(1), keyColor(122, 0, 200, 100));
    EXPECT_TRUE(buttonFace().contains(QStringLiteral("rgba(0, 200, 100, 1)")));
}

TEST_F(CustomPaletteEditorTest, SaveReadsTheKeysBackFromTheBarAndHidesTheEditor)
{
    ASSERT_TRUE(m_editor.setPaletteInfoByMode0(keysAt({0, 122, 255})));
    QSignalSpy saved(&m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode0);
    dragAlong(activeBar(), 18, {127, 150, 200});
    click("btnSave");
    EXPECT_FALSE(m_editor.isVisible());
    ASSERT_EQ(saved.count(), 1);
    const QList<sRGB> keys = saved.first().at(0).value<QList<sRGB>>();
    ASSERT_EQ(keys.size(), 3);
    // The drag ends at pixel 200, less the offset of 5.
    EXPECT_EQ(keys.at(1).index, 195);

    // Save has hidden the editor, so it is shown again before the next click.
    m_editor.show();
    ASSERT_TRUE(m_editor.setPaletteInfoByMode1(4, 70, 80, 90));
    QSignalSpy savedBase(&m_editor, &ICustomPaletteWidget::sigPaletteInfoByMode1);
    click("btnSave");
    ASSERT_EQ(savedBase.count(), 1);
    // The signal carries the palette's index, 4, and not its combo box entry, which is 5.
    EXPECT_EQ(savedBase.first(), (QList<QVariant>{4, 70, 80, 90}));

    m_editor.show();
    QSignalSpy deleted(&m_editor, &ICustomPaletteWidget::sigDeletePalette);
    click("btnDelete");
    EXPECT_EQ(deleted.count(), 1);
    EXPECT_FALSE(m_editor.isVisible());
}

TEST_F(CustomPaletteEditorTest, BasePalettesResetToFullPercentagesAndShowTheirOwnBar)
{
    ASSERT_TRUE(m_editor.setPaletteInfoByMode1(2, 40, 50, 60));
    auto* combo = child<QComboBox>("comboBoxPalette");
    // Entry 8 is base palette 7. The loaded 40, 50 and 60 must not carry over to it.
    combo->setCurrentIndex(8); // another base palette: 100 / 100 / 100
    for (const char* slider : {"sliderHValue", "sliderSValue", "sliderVValue"})
        EXPECT_EQ(child<QSlider>(slider)->value(), 100) << slider;
    EXPECT_EQ(preview(), asPreview(adjustedBarImage(7, 100, 100, 100)));
    child<QSlider>("sliderSValue")->setValue(30);
    EXPECT_EQ(child<QLabel>("labelSaturationValue")->text(), QStringLiteral("30%"));
    EXPECT_EQ(preview(), asPreview(adjustedBarImage(7, 100, 30, 100)));
    // Reset at 100 / 100 / 100 shows the base palette's own bar, red and blue in their places.
    child<QSlider>("sliderSValue")->setValue(100);
    // With all three values at 100 the reset must give the bar without any adjustment, so it is
    // compared with the family bar and not with adjustedBarImage().
    click("btnReset");
    EXPECT_EQ(preview(), asPreview(familyPaletteBar(7)));
    combo->setCurrentIndex(0); // back to key colours: two keys
    EXPECT_EQ(child<QStackedWidget>("stackedWidgetPaletteType")->currentIndex(), 0);
    EXPECT_EQ(activeBar()->keyCount(), 2);
}

TEST_F(CustomPaletteEditorTest, EditingLeavesTheProgramsCurrentPaletteAlone)
{
    ASSERT_TRUE(LoadPaletteData::instance()->setCurrentPalette(PaletteTypeFull, 3, 90, 90, 90));
    const QByteArray before = currentPaletteBar();
    // Loading, moving a slider, resetting and choosing another palette are all tried; none may
    // reach the palette set at the start.
    m_editor.setPaletteInfoByMode1(5, 20, 30, 40);
    child<QSlider>("sliderHValue")->setValue(77);
    click("btnReset");
    child<QComboBox>("comboBoxPalette")->setCurrentIndex(11);
    EXPECT_EQ(currentPaletteBar(), before);
}

} // namespace
