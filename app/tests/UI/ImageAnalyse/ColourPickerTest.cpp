/*
 * Drives the colour picker with widget events and checks that its views of one colour agree: the
 * saturation and value square, the hue strip, the text field and the dialog's current colour. Each
 * test gets a fresh, visible picker that starts at red. Input enters through one part, by typing,
 * a preset button, the mouse or setColor(), and the others are then read to see whether they
 * followed. Signal spies show when a change is reported: square and strip stay silent on press,
 * and the dialog sends its colour out on confirm.
 */
#include "UI/ImageAnalyse/IColorDialog.h"
#include "UI/ImageAnalyse/IColorSquare.h"
#include "UI/ImageAnalyse/IGradientSlider.h"

#include "PaletteToolTestSupport.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace calorix::apptest;

namespace {

class ColourPickerTest : public testing::Test {
protected:
    ColourPickerTest()
    {
        m_picker.show();
        // The children are found by object name and belong to m_picker. A constructor cannot use
        // the ASSERT macros, so a missing square or strip is caught at the start of the first
        // test.
        m_square = m_picker.findChild<IColorSquare*>(QStringLiteral("colorSquare"));
        m_strip = m_picker.findChild<IGradientSlider*>(QStringLiteral("gradientSlider"));
        m_edit = m_picker.findChild<QLineEdit*>(QStringLiteral("editColor"));
    }

    void type(const QString& text)
    {
        // The field already holds the current colour, so it is emptied first; the keys would
        // otherwise join that text.
        m_edit->clear();
        QTest::keyClicks(m_edit, text);
        QTest::keyClick(m_edit, Qt::Key_Return);
    }

    IColorDialog m_picker;
    IColorSquare* m_square = nullptr;
    IGradientSlider* m_strip = nullptr;
    QLineEdit* m_edit = nullptr;
};

TEST_F(ColourPickerTest, StartsRedWithTheMarkersAtTheirPlaces)
{
    ASSERT_NE(m_square, nullptr);
    ASSERT_NE(m_strip, nullptr);
    EXPECT_EQ(m_edit->text(), QStringLiteral("#ff0000"));
    EXPECT_EQ(m_strip->hue(), 0);
    EXPECT_EQ(m_strip->markerTop(), 0);
    EXPECT_DOUBLE_EQ(m_square->markerX(), 1.0);
    EXPECT_DOUBLE_EQ(m_square->markerY(), 1.0);
    // The plane: saturation grows to the right, value downward.
    const QImage plane = m_square->planeImage();
    EXPECT_EQ(plane.pixelColor(0, 0), QColor(0, 0, 0));
    // Pixel 175 is the last of 176, so the plane stops just short of full: 255 * 175 / 176 is
    // 253.6, rounded to 254.
    EXPECT_EQ(plane.pixelColor(175, 175).red(), 254);
    EXPECT_LE(plane.pixelColor(175, 175).green(), 2);
    EXPECT_EQ(plane.pixelColor(0, 175), QColor(254, 254, 254));
}

TEST_F(ColourPickerTest, ReadsTypedColoursAndRestoresWhatItCannotRead)
{
    // The rows share one picker and depend on their order: a refused text must leave the colour of
    // the row before. "#12345" is cut into the pairs 12, 34 and 5, and the lone digit reads as
    // 0x05.
    const struct Case {
        QString typed;
        QColor current;
        QString shown;
    } cases[] = {
        {"#00FF00", QColor(0, 255, 0), "#00FF00"}, // taken, the typed text stays
        {"ff0000", QColor(0, 255, 0), "#00ff00"},  // no "#": restored
        {"#12zz56", QColor(0, 255, 0), "#00ff00"}, // not hexadecimal
        {"#12345", QColor(0x12, 0x34, 0x05), "#12345"},
        {"#1234", QColor(0x12, 0x34, 0x05), "#123405"}, // the third pair is missing
        {"#-1ff00", QColor(0x12, 0x34, 0x05), "#123405"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        type(c.typed);
        EXPECT_EQ(m_picker.currentColor(), c.current);
        EXPECT_EQ(m_edit->text(), c.shown);
    }
}

TEST_F(ColourPickerTest, AGreyKeepsTheStripsHueWhileTheSquareShowsHueZero)
{
    type(QStringLiteral("#0000ff"));
    EXPECT_EQ(m_strip->hue(), 240);
    type(QStringLiteral("#808080"));
    EXPECT_EQ(m_strip->hue(), 240);
    EXPECT_DOUBLE_EQ(m_square->hue(), 0.0);
    EXPECT_EQ(m_picker.currentColor(), QColor(128, 128, 128));
}

TEST_F(ColourPickerTest, PresetsShowTheirColourEverywhere)
{
    const struct Case {
        const char* button;
        QColor colour;
        QString text;
    } cases[] = {
        {"btnRed", QColor(255, 0, 0), "#ff0000"},        {"btnOrange", QColor(255, 128, 0), "#ff8000"},
        {"btnYellow", QColor(255, 255, 0), "#ffff00"},   {"btnGreen", QColor(0, 255, 0), "#00ff00"},
        {"btnCyanBlue", QColor(0, 255, 255), "#00ffff"}, {"btnBlue", QColor(0, 0, 255), "#0000ff"},
        {"btnPurple", QColor(255, 0, 255), "#ff00ff"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        QTest::mouseClick(m_picker.findChild<QPushButton*>(QString::fromLatin1(c.button)), Qt::LeftButton);
        EXPECT_EQ(m_picker.currentColor(), c.colour);
        EXPECT_EQ(m_edit->text(), c.text);
        EXPECT_EQ(m_strip->hue(), c.colour.hsvHue());
    }
}

TEST_F(ColourPickerTest, TheSquarePicksOnMoveAndReleaseClampedToItsEdges)
{
    // Blue gives a hue of 240, which a pick must carry along, as a position in the square sets
    // saturation and value.
    m_picker.setColor(QColor(0, 0, 255));
    QSignalSpy picked(m_square, &IColorSquare::sigColorSelected);
    moveHeld(m_square, QPoint(20, 20)); // no press: nothing
    EXPECT_EQ(picked.count(), 0);
    pressAt(m_square, QPoint(88, 88));
    EXPECT_EQ(picked.count(), 0);
    moveHeld(m_square, QPoint(300, -40));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_DOUBLE_EQ(m_square->markerX(), 1.0);
    EXPECT_DOUBLE_EQ(m_square->markerY(), 0.0);
    // On a square of 176 pixels, 44 / 176 gives saturation 0.25 and 132 / 176 gives value 0.75.
    releaseAt(m_square, QPoint(44, 132));
    ASSERT_EQ(picked.count(), 2);
    const QColor colour = picked.last().at(0).value<QColor>();
    EXPECT_EQ(colour.hsvHue(), 240);
    EXPECT_NEAR(colour.hsvSaturationF(), 0.25, 0.01);
    EXPECT_NEAR(colour.valueF(), 0.75, 0.01);
    // The strip keeps its hue; the text follows.
    EXPECT_EQ(m_strip->hue(), 240);
    EXPECT_EQ(m_edit->text(), colour.name());
}

TEST_F(ColourPickerTest, TheStripReportsOnMoveAndReleaseNotOnPress)
{
    QSignalSpy hues(m_strip, &IGradientSlider::sigHValueChange);
    const int height = m_strip->height(); // 176: 168 pixels for 360 degrees from y 4
    // 84 of 168 pixels is half the range, hence 180 degrees. The strip moves at once, though its
    // signal waits for the release.
    pressAt(m_strip, QPoint(14, 4 + 84));
    EXPECT_EQ(hues.count(), 0);
    EXPECT_EQ(m_strip->hue(), 180);
    releaseAt(m_strip, QPoint(14, height + 20)); // below the strip: the last hue
    ASSERT_EQ(hues.count(), 1);
    EXPECT_EQ(hues.first().at(0).toInt(), 359);
    // The picker takes the hue with the current saturation and value.
    m_picker.setColor(QColor(0, 0, 0));
    pressAt(m_strip, QPoint(14, 4 + 56));
    releaseAt(m_strip, QPoint(14, 4 + 56));
    // 56 / 168 of 360 degrees is 120. An RGB black reports hue -1, so reading 120 back shows that
    // the colour holds the picked hue although black does not show it.
    EXPECT_EQ(m_picker.currentColor().hsvHue(), 120);
    EXPECT_DOUBLE_EQ(m_square->hue(), 120.0 / 360.0);
}

TEST_F(ColourPickerTest, OnlyConfirmSendsTheColourOutAndHidesThePicker)
{
    QSignalSpy selected(&m_picker, &IColorDialog::sigSelectedColor);
    // Three ways to change the colour run first and none may emit; confirm must then send the last
    // one set.
    QTest::mouseClick(m_picker.findChild<QPushButton*>(QStringLiteral("btnGreen")), Qt::LeftButton);
    type(QStringLiteral("#123456"));
    m_picker.setColor(QColor(1, 2, 3));
    EXPECT_EQ(selected.count(), 0);
    EXPECT_TRUE(m_picker.isVisible());
    QTest::mouseClick(m_picker.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().at(0).value<QColor>(), QColor(1, 2, 3));
    EXPECT_FALSE(m_picker.isVisible());
}

} // namespace
