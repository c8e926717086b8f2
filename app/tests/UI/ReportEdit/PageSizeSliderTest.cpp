/*
 * Drives a zoom control through its slider, its two buttons and its own step methods. The slider
 * holds an index into a fixed list of percentages, and a change of index updates the label,
 * enables or disables the buttons and emits the scale as a factor, so index 6 gives 120% and 1.2.
 * Setting the index it already has emits nothing, which is why the signal counts depend on where
 * each test leaves the slider.
 */
#include "UI/ReportEdit/PageSizeSlider.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PageSizeSliderTest : public testing::Test {
protected:
    QSlider* slider() const { return m_slider.findChild<QSlider*>(QStringLiteral("sliderPageSize")); }
    QPushButton* minus() const { return m_slider.findChild<QPushButton*>(QStringLiteral("btnPageSizeDecrease")); }
    QPushButton* plus() const { return m_slider.findChild<QPushButton*>(QStringLiteral("btnPageSizeIncrease")); }
    QString label() const { return m_slider.findChild<QLabel*>(QStringLiteral("labelPageSize"))->text(); }

    // The test framework builds a new fixture for each test, so each one starts from index 5.
    PageSizeSlider m_slider;
};

TEST_F(PageSizeSliderTest, StartsAtOneHundredPercentWithBothButtons)
{
    EXPECT_EQ(slider()->value(), 5);
    EXPECT_EQ(label(), QStringLiteral("100%"));
    EXPECT_TRUE(minus()->isEnabled());
    EXPECT_TRUE(plus()->isEnabled());
    EXPECT_EQ(PageSizeSlider::zoomLevels(), (QList<int>{50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200}));
}

TEST_F(PageSizeSliderTest, EveryIndexShowsItsLevelAndAnnouncesItsScale)
{
    struct Case {
        int index;
        const char* text;
        bool minusEnabled;
        bool plusEnabled;
        float scale;
    };
    // No index equals the one before it, and the first differs from the starting 5, so each row
    // causes exactly one signal. That is why 5 itself comes last.
    const Case cases[] = {
        {0, "50%", false, true, 0.5f}, {1, "60%", true, true, 0.6f},  {4, "90%", true, true, 0.9f},
        {6, "120%", true, true, 1.2f}, {9, "180%", true, true, 1.8f}, {10, "200%", true, false, 2.0f},
        {5, "100%", true, true, 1.0f},
    };
    for (const Case& c : cases) {
        QSignalSpy scales(&m_slider, &PageSizeSlider::sigPageSizeScaleChanged);
        slider()->setValue(c.index);
        ASSERT_EQ(scales.count(), 1) << c.index;
        EXPECT_FLOAT_EQ(scales.at(0).at(0).toFloat(), c.scale) << c.index;
        EXPECT_EQ(label(), QString::fromLatin1(c.text)) << c.index;
        EXPECT_EQ(minus()->isEnabled(), c.minusEnabled) << c.index;
        EXPECT_EQ(plus()->isEnabled(), c.plusEnabled) << c.index;
    }
}

TEST_F(PageSizeSliderTest, ButtonsStepOnceAndStopAtTheBounds)
{
    QSignalSpy scales(&m_slider, &PageSizeSlider::sigPageSizeScaleChanged);
    QTest::mouseClick(plus(), Qt::LeftButton);
    EXPECT_EQ(slider()->value(), 6);
    QTest::mouseClick(minus(), Qt::LeftButton);
    QTest::mouseClick(minus(), Qt::LeftButton);
    EXPECT_EQ(slider()->value(), 4);
    ASSERT_EQ(scales.count(), 3);
    // The index went 5, 6, 5, 4, so the third signal carries 90%.
    EXPECT_FLOAT_EQ(scales.at(2).at(0).toFloat(), 0.9f);

    slider()->setValue(0);
    scales.clear();
    // Calls the step directly, since the button is disabled at the bound and would ignore a mouse
    // click.
    m_slider.decrease();
    EXPECT_EQ(slider()->value(), 0);
    slider()->setValue(10);
    scales.clear();
    m_slider.increase();
    EXPECT_EQ(slider()->value(), 10);
    EXPECT_EQ(scales.count(), 0) << "a step past either bound emits nothing";
}

TEST_F(PageSizeSliderTest, PageStepsGoByThreeUpToTheEnd)
{
    QSignalSpy scales(&m_slider, &PageSizeSlider::sigPageSizeScaleChanged);
    slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(slider()->value(), 8);
    EXPECT_EQ(label(), QStringLiteral("160%"));
    slider()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // From 5 a page step of three reaches 8; the next would reach 11 and stops at 10, the last
    // index, and still announces the new scale.
    EXPECT_EQ(slider()->value(), 10);
    EXPECT_EQ(label(), QStringLiteral("200%"));
    ASSERT_EQ(scales.count(), 2);
    EXPECT_FLOAT_EQ(scales.at(1).at(0).toFloat(), 2.0f);
}

} // namespace
