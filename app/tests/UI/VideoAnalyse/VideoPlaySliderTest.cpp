// The play slider: a press anywhere jumps there and reports the value, even an unchanged one.

#include "UI/VideoAnalyse/VideoPlaySlider.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(VideoPlaySliderTest, APressJumpsToItsPositionWithAnyButtonAndAlwaysReports)
{
    VideoPlaySlider slider;
    EXPECT_EQ(slider.orientation(), Qt::Horizontal);
    EXPECT_TRUE(slider.hasMouseTracking());
    slider.setRange(0, 10);
    slider.resize(200, 20);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy reported(&slider, &VideoPlaySlider::sglValueChanged);
    QSignalSpy changed(&slider, &QSlider::valueChanged);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);

    const struct {
        int x;
        Qt::MouseButton button;
        int value;
    } presses[] = {
        {0, Qt::LeftButton, 0},     // left edge: the minimum
        {199, Qt::RightButton, 10}, // right edge: the maximum
        {100, Qt::MiddleButton, 5},
        {100, Qt::LeftButton, 5}, // on the current value: reported all the same
    };
    for (const auto& press : presses) {
        QTest::mousePress(&slider, press.button, Qt::NoModifier, QPoint(press.x, 10));
        QTest::mouseRelease(&slider, press.button, Qt::NoModifier, QPoint(press.x, 10));
        EXPECT_EQ(slider.value(), press.value) << press.x;
        ASSERT_FALSE(reported.isEmpty());
        EXPECT_EQ(reported.takeLast().at(0).toInt(), press.value) << press.x;
        EXPECT_FALSE(slider.isSliderDown()) << "no drag starts";
    }
    EXPECT_EQ(changed.count(), 2) << "0 was the value already";
    EXPECT_EQ(pressed.count(), 0);
}

} // namespace
