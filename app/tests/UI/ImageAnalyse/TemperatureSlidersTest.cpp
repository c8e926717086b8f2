/*
 * Checks the two temperature sliders, the mapping slider and the isotherm slider, together with
 * the geometry class that places texts along the bar. Most tests give a slider a width, a range
 * and values, then read back rectangles and stored values or drive it with synthetic mouse and key
 * events and count the emitted signals. Handles are 26 pixels wide, so a handle's left edge
 * travels over the width minus 26, and the bar runs from 13 pixels inside one end to 13 inside the
 * other. Many ranges equal that travel, which makes one pixel one degree and lets expected numbers
 * be read off the mouse positions.
 */
#include "Common/GlobalAttribute.h"
#include "UI/ImageAnalyse/DoubleSliderGeometry.h"
#include "UI/ImageAnalyse/ImageDoubleSlider.h"
#include "UI/ImageAnalyse/IsoDoubleSlider.h"

#include "PaletteToolTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace calorix::apptest;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ")";
}

struct MappingLayoutCase {
    const char* name;
    int width;
    // Run after the slider has its width, because the layout made by the range and value setters
    // depends on it.
    std::function<void(ImageDoubleSlider&)> setUp;
    int lowX;
    int highX;
    // Kept apart from the positions, since pushing handles apart moves only the handles and not
    // the values.
    float storedLow;
    float storedHigh;
};

// On 731 pixels the travel is 705 and positions are truncated: 50 of 100 is 352.5, so x 352.
// Handles need 27 pixels between their left edges. For 50 and 51 the high one would stand at 359
// and is pushed to 379. For 99 and 99.5 the low one stands at 697 and the push would reach 724, so
// the pair ends at 678 and 705.
TEST(MappingSliderTest, LaysOutHandlesAndStoresValuesOnlyWhenUnclampedAndApart)
{
    const MappingLayoutCase cases[] = {
        {"range ends", 731, [](ImageDoubleSlider& s) { s.setSliderRange(0, 100); }, 0, 705, 0, 100},
        {"values clamped to the range", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             s.setSliderValue(-5, 120);
         },
         0, 705, 0, 100},
        {"high handle moved left is pushed", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             s.setSliderValue(50, 51);
         },
         352, 379, 50, 51},
        {"low handle yields when the high one did not move left", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             // This first call puts the high handle at 634, where the second call leaves it. As it
             // did not move, the low handle gives way from 620 to 607.
             s.setSliderValue(10, 90);
             s.setSliderValue(88, 90);
         },
         607, 634, 88, 90},
        {"high handle near the left end is pushed", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             s.setSliderValue(0, 1);
         },
         0, 27, 0, 1},
        {"a push beyond the right end keeps the pair on the bar", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             s.setSliderValue(99, 99.5f);
         },
         678, 705, 99, 99.5f},
        {"uniform picture", 731, [](ImageDoubleSlider& s) { s.setSliderRange(36.6f, 36.6f); }, 0, 705, 36.6f, 36.6f},
        {"reversed range", 731, [](ImageDoubleSlider& s) { s.setSliderRange(50, 10); }, 0, 705, 50, 10},
        {"range not finite", 731, [](ImageDoubleSlider& s) { s.setSliderRange(kNaN, 10); }, 0, 705, kNaN, 10},
        {"NaN value takes the range end", 731,
         [](ImageDoubleSlider& s) {
             s.setSliderRange(0, 100);
             s.setSliderValue(kNaN, 40);
         },
         0, 282, 0, 40},
        {"narrower than two handles", 20, [](ImageDoubleSlider& s) { s.setSliderRange(0, 100); }, 0, 0, 0, 100},
    };
    for (const MappingLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageDoubleSlider slider;
        slider.resize(c.width, 60);
        c.setUp(slider);
        EXPECT_EQ(slider.lowHandleRect(), QRect(c.lowX, 19, 26, 41));
        EXPECT_EQ(slider.highHandleRect(), QRect(c.highX, 19, 26, 41));
        // The three segments meet at the handles' centres, 13 pixels from their left edges, and
        // together fill the bar.
        EXPECT_EQ(slider.leftSegmentRect(), QRect(13, 19, c.lowX, 24));
        EXPECT_EQ(slider.middleSegmentRect(), QRect(c.lowX + 13, 19, c.highX - c.lowX, 24));
        // For the 20 pixel slider the expected width is 20 - 0 - 26 = -6, a QRect of negative
        // width.
        EXPECT_EQ(slider.rightSegmentRect(), QRect(c.highX + 13, 19, c.width - c.highX - 26, 24));
        // NaN never equals itself, so an ordinary comparison would fail even for the right result.
        if (std::isnan(c.storedLow)) {
            EXPECT_TRUE(std::isnan(slider.lowValue()));
        } else {
            EXPECT_FLOAT_EQ(slider.lowValue(), c.storedLow);
        }
        EXPECT_FLOAT_EQ(slider.highValue(), c.storedHigh);
    }
}

TEST(MappingSliderTest, ResizeLaysOutAgainForTheStoredValues)
{
    ImageDoubleSlider slider;
    slider.setSliderRange(0, 100);
    slider.setSliderValue(25, 75);
    // A hidden widget gets its resize event only when it is about to be shown. Showing it first
    // makes the resize below lay the handles out at once.
    slider.show();
    // The values were set at another width, so only the resize can bring the handles to 25 and 75
    // percent of 200.
    slider.resize(226, 60); // U = 200
    EXPECT_EQ(slider.lowHandleRect().x(), 50);
    EXPECT_EQ(slider.highHandleRect().x(), 150);
}

struct DragCase {
    const char* name;
    std::initializer_list<int> xs; // press at the first, moves to the others
    int y;
    // One signal is expected for each move that drags something, so this is the number of moves or
    // 0.
    int emitted;
    float low;
    float high;
    // Compared separately because a position is truncated to whole pixels and can be one less than
    // the value.
    int lowX; // where the low handle shows at the end
};

// 731 pixels, range 0 to 705 so one pixel is one degree; values 100 and 600 (handles at x 100, 600).
TEST(MappingSliderTest, DragsEmitTheStoredValuesOnEveryMoveInside)
{
    // A drag adds the mouse's distance from the press to the starting values: pressing at 110 and
    // ending at 150 takes 100 to 140. A band dragged from 300 to 420 would reach 220 and 720; it
    // stops with its high end at 705 and keeps its width of 500, which leaves the low end at 205.
    const DragCase cases[] = {
        {"low handle right", {110, 120, 150}, 30, 2, 140, 600, 140},
        {"high handle left", {610, 580}, 30, 1, 100, 570, 100},
        {"the bar between moves both", {300, 320, 310}, 30, 2, 110, 610, 110},
        {"low handle stops at the left end with the end's value", {110, 20, 5}, 30, 2, 0, 600, 0},
        // x(205) = 205 / 705 x 705 is 204.99998 in single precision, truncated.
        {"the band stops whole at the right end", {300, 380, 420}, 30, 2, 205, 705, 204},
        {"moves outside the active band emit nothing", {110, 130}, 59, 0, 100, 600, 100},
        {"a press outside handles and bar starts no drag", {40, 80}, 30, 0, 100, 600, 100},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        ImageDoubleSlider slider;
        slider.resize(731, 60);
        slider.setSliderRange(0, 705);
        slider.setSliderValue(100, 600);
        // Connected after the range and values are set, so only signals from the drag are counted.
        QSignalSpy spy(&slider, &ImageDoubleSlider::sglUpdateSliderValue);
        const int* x = c.xs.begin();
        // The press is always on row 30, inside the bar; only the moves and the release use the
        // case's row, so row 59 tests leaving the active band during a drag.
        pressAt(&slider, QPoint(*x, 30));
        for (++x; x != c.xs.end(); ++x)
            moveHeld(&slider, QPoint(*x, c.y));
        releaseAt(&slider, QPoint(*(c.xs.end() - 1), c.y));
        // Stops the test here on a mismatch, because last() below needs at least one recorded
        // signal.
        ASSERT_EQ(spy.count(), c.emitted);
        if (c.emitted > 0) {
            EXPECT_FLOAT_EQ(spy.last().at(0).toFloat(), c.low);
            EXPECT_FLOAT_EQ(spy.last().at(1).toFloat(), c.high);
        }
        EXPECT_FLOAT_EQ(slider.lowValue(), c.low);
        EXPECT_FLOAT_EQ(slider.highValue(), c.high);
        EXPECT_EQ(slider.lowHandleRect().x(), c.lowX);
    }
}

TEST(MappingSliderTest, OtherButtonsFreeMovesAndEmptyRangesEmitNothing)
{
    ImageDoubleSlider slider;
    slider.resize(731, 60);
    slider.setSliderRange(0, 705);
    slider.setSliderValue(100, 600);
    QSignalSpy spy(&slider, &ImageDoubleSlider::sglUpdateSliderValue);
    // The positions lie on the low handle, so it is the button alone that prevents a drag.
    pressAt(&slider, QPoint(110, 30), Qt::RightButton);
    moveHeld(&slider, QPoint(150, 30), Qt::RightButton);
    releaseAt(&slider, QPoint(150, 30), Qt::RightButton);
    moveFree(&slider, QPoint(200, 30));
    EXPECT_EQ(spy.count(), 0);

    // A range without extent has no degrees per pixel. The press at 10 does hit the low handle,
    // yet nothing may be emitted and the handle must stay at 0.
    slider.setSliderRange(36.6f, 36.6f);
    dragAlong(&slider, 30, {10, 60, 90});
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FLOAT_EQ(slider.lowValue(), 36.6f);
    EXPECT_EQ(slider.lowHandleRect().x(), 0);
}

TEST(MappingSliderTest, HoverMarksTheBarOutsideTheHandlesAndDrawsItsLineInsideTheBar)
{
    ImageDoubleSlider slider;
    slider.resize(731, 60);
    slider.setSliderRange(0, 100);
    slider.setSliderValue(20, 80); // handles at 141 and 564
    // Taken before any hover, as the reference for the pixel comparisons below.
    const QImage plain = slider.grab().toImage();
    // Both positions count as hovering, but 10 lies left of the bar's start at 13, so only 20 gets
    // a line.
    for (int x : {10, 20}) {
        SCOPED_TRACE(x);
        moveFree(&slider, QPoint(x, 30));
        EXPECT_TRUE(slider.isHovering());
        EXPECT_EQ(slider.hoverX(), x);
        const QImage hovered = slider.grab().toImage();
        // The line runs from y 17 to 42 only where 13 < x < W - 13.
        EXPECT_EQ(hovered.pixelColor(x, 35) != plain.pixelColor(x, 35), x == 20);
    }
    // The low handle covers x 141 to 166, so the mouse is on it and the hover mark goes away.
    moveFree(&slider, QPoint(150, 30)); // on the low handle
    EXPECT_FALSE(slider.isHovering());
    moveFree(&slider, QPoint(300, 30));
    releaseAt(&slider, QPoint(300, 30));
    EXPECT_TRUE(slider.isHovering()); // a release keeps the flag
    // No real pointer leaves the widget here, so the event is sent by hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    EXPECT_FALSE(slider.isHovering());
}

// The bar runs from 13 to 718. Centring a 42 pixel text on 300 starts it at 279. At 20 it would
// start at -1, so it starts at the mouse instead, and at 710 it would run past the bar, so it ends
// at the mouse, starting at 668.
TEST(SliderGeometryTest, PlacesTheHoverTextByItsFourCases)
{
    DoubleSliderGeometry geometry;
    geometry.setWidth(731);
    struct Case {
        int x;
        int textWidth;
        bool drawn;
        int start;
    } cases[] = {
        {20, 42, true, 20},                       // near the left end: starts at the mouse
        {20, 60, true, 20},   {10, 42, false, 0}, // left of the bar
        {710, 42, true, 668},                     // near the right end: ends at the mouse
        {300, 42, true, 279},                     // centred
        {720, 42, false, 0},                      // right of the bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        int start = 0;
        EXPECT_EQ(geometry.hoverTextStart(c.x, c.textWidth, &start), c.drawn);
        // Without a text to draw the start position means nothing, so it is checked only when the
        // call returned true.
        if (c.drawn) {
            EXPECT_EQ(start, c.start);
        }
    }
}

// A centred label starts at x + 13 minus half its width, so 100 with width 40 gives 93. A low
// label that would start below 0 is put at 0. A high label that would pass 731 ends there: width
// 60 starts at 671, and a low label in its way moves left to 611. When the high label would
// overlap, it starts where the low one ends, as in 93 + 40 = 133.
TEST(SliderGeometryTest, PlacesTwoLabelsByTheThreeCaseRule)
{
    struct Case {
        const char* name;
        float low;
        float high;
        int lowWidth;
        int highWidth;
        int lowStart;
        int highStart;
    } cases[] = {
        // W 731, U 705, range 0..705: x equals the value.
        {"low label cannot be centred, high one follows it", 0, 60, 60, 60, 0, 60},
        {"low label cannot be centred, high one centred", 0, 300, 60, 60, 0, 283},
        {"low label cannot be centred, high one at the right end", 0, 705, 60, 60, 0, 671},
        {"no room right of the low label", 650, 705, 60, 60, 611, 671},
        {"both centred", 100, 400, 40, 40, 93, 393},
        {"high label at the right end", 100, 700, 40, 40, 93, 691},
        {"labels would overlap: the high one follows the low one", 100, 130, 40, 40, 93, 133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleSliderGeometry geometry;
        geometry.setWidth(731);
        geometry.setRange(0, 705);
        geometry.layoutPair(c.low, c.high);
        // No expected start is -1, so a result that was never written shows up as a failure.
        int lowStart = -1;
        int highStart = -1;
        geometry.twoLabelStarts(c.lowWidth, c.highWidth, &lowStart, &highStart);
        EXPECT_EQ(lowStart, c.lowStart);
        EXPECT_EQ(highStart, c.highStart);
    }
}

TEST(SliderGeometryTest, WritesValuesInTheUnitWithOneDecimal)
{
    EXPECT_EQ(DoubleSliderGeometry::valueText(0, 36.64f), QString::fromUtf8("36.6℃"));
    // 0 degrees Celsius is 273.15 K, and the half is rounded up to 273.2.
    EXPECT_EQ(DoubleSliderGeometry::valueText(1, 0.0f), QStringLiteral("273.2K"));
    EXPECT_EQ(DoubleSliderGeometry::valueText(2, 100.0f), QString::fromUtf8("212.0℉"));
    // A unit number outside 0 to 2 gives an empty text.
    EXPECT_EQ(DoubleSliderGeometry::valueText(3, 100.0f), QString());
    EXPECT_EQ(DoubleSliderGeometry::averageText(2, 0.0f), QString::fromUtf8("AvgT:32.0℉"));
}

TEST(MappingSliderTest, FollowsTheUnitAndPaintsTheFallbackGradientWithoutPalette)
{
    ImageDoubleSlider slider;
    slider.resize(731, 60);
    slider.setSliderRange(0, 100);
    slider.setSliderValue(20, 80);
    IsoDoubleSlider isoSlider;
    isoSlider.setIsoParam(1, 0, 100, 0, 50, QColor(0, 0, 0, 0), QColor(255, 0, 0));
    // Emitting the shared object's signal directly stands in for the settings page; both sliders
    // must have followed when the emit returns, as the next lines check them without running an
    // event loop.
    emit GlobalAttribute::instance()->sglUpdateTempUnit(2); // the settings page saved a new unit
    EXPECT_EQ(slider.temperatureUnit(), 2);
    // No average has been set yet, so the label shows 0 degrees Celsius converted to Fahrenheit.
    EXPECT_EQ(isoSlider.firstAverageLabel().text, QString::fromUtf8("AvgT:32.0℉"));
    emit GlobalAttribute::instance()->sglUpdateTempUnit(0);
    const QImage fallback = slider.grab().toImage();
    // x 14 is just inside the left segment, which starts at 13, and 700 lies in the right one,
    // which runs from 577 to 718.
    EXPECT_EQ(fallback.pixelColor(14, 30), QColor(5, 0, 35));       // left segment
    EXPECT_EQ(fallback.pixelColor(700, 30), QColor(255, 254, 199)); // right segment

    QImage bar(20, 256, QImage::Format_RGB888);
    // Row 0 is pure red and row 255 pure blue, so a sampled colour tells which row it came from.
    for (int row = 0; row < 256; ++row)
        for (int column = 0; column < 20; ++column)
            bar.setPixelColor(column, row, QColor(255 - row, 0, row));
    slider.setPaletteImage(bar, QColor(0, 0, 255), QColor(255, 0, 0));
    const QImage painted = slider.grab().toImage();
    EXPECT_EQ(painted.pixelColor(14, 30), QColor(0, 0, 255));
    EXPECT_EQ(painted.pixelColor(700, 30), QColor(255, 0, 0));
    // The bar's first row (hot end) comes to the right end of the middle segment.
    const QColor nearHot = painted.pixelColor(560, 30);
    // The middle segment runs from 154 to 577, so x 560 is about 96 percent along it and should
    // show a row near 10, with red near 245 and blue near 10. The bounds leave room for scaling,
    // and 560 is still clear of the high handle at 564.
    EXPECT_GT(nearHot.red(), 200);
    EXPECT_LT(nearHot.blue(), 60);
}

struct IsoLayoutCase {
    const char* name;
    int type;
    float low;
    float high;
    QRect lowHandle;
    QRect highHandle;
    QRect leftBand;
    QRect middleBand;
    QRect rightBand;
    float storedLow;
    float storedHigh;
};

// The type decides what shows. Type 1 has the high handle and the band right of it, type 2 the low
// handle and the band left of it, type 3 both handles and the band between, type 4 both handles
// and the two outer bands. Parts that do not show have the empty rectangle at (13, 19). With a
// single handle, the other stored value is the matching end of the range, whatever limit was
// passed.
TEST(IsoSliderTest, LaysOutHandlesAndBandsByType)
{
    const QRect empty(13, 19, 0, 0);
    // 826 pixels, range 0 to 100: U = 800.
    const IsoLayoutCase cases[] = {
        {"type 1", 1, 30, 70, empty, QRect(560, 19, 26, 41), empty, empty, QRect(573, 19, 240, 24), 0, 70},
        {"type 1 clamped", 1, 0, 120, empty, QRect(800, 19, 26, 41), empty, empty, QRect(813, 19, 0, 24), 0, 120},
        {"type 2", 2, 25, 0, QRect(200, 19, 26, 41), empty, QRect(13, 19, 200, 24), empty, empty, 25, 100},
        {"type 3", 3, 30, 70, QRect(240, 19, 26, 41), QRect(560, 19, 26, 41), empty, QRect(253, 19, 320, 24), empty, 30,
         70},
        {"type 4", 4, 30, 70, QRect(240, 19, 26, 41), QRect(560, 19, 26, 41), QRect(13, 19, 240, 24), empty,
         QRect(573, 19, 240, 24), 30, 70},
        // A new slider's high handle stands at 0, so the low handle yields.
        {"type 3 pushed apart", 3, 50, 51, QRect(381, 19, 26, 41), QRect(408, 19, 26, 41), empty,
         QRect(394, 19, 27, 24), empty, 50, 51},
    };
    for (const IsoLayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Not resized: the slider comes up 826 pixels wide by itself, which the expected numbers
        // rely on.
        IsoDoubleSlider slider;
        slider.setIsoParam(c.type, 0, 100, c.low, c.high, QColor(255, 0, 0), QColor(0, 0, 255));
        EXPECT_EQ(slider.lowHandleRect(), c.lowHandle);
        EXPECT_EQ(slider.highHandleRect(), c.highHandle);
        EXPECT_EQ(slider.leftBandRect(), c.leftBand);
        EXPECT_EQ(slider.middleBandRect(), c.middleBand);
        EXPECT_EQ(slider.rightBandRect(), c.rightBand);
        // The whole bar is the same for each type, even when only part of it is a band.
        EXPECT_EQ(slider.wholeBarRect(), QRect(13, 19, 800, 24));
        // An isotherm limit outside the range is kept as given: 120 stays stored although its
        // handle stops at 800.
        EXPECT_FLOAT_EQ(slider.lowValue(), c.storedLow);
        EXPECT_FLOAT_EQ(slider.highValue(), c.storedHigh);
    }
}

TEST(IsoSliderTest, TakesItsColoursByTypeAndLeavesHandlesAloneForOtherTypes)
{
    IsoDoubleSlider slider;
    const QColor red(255, 0, 0);
    const QColor blue(0, 0, 255);
    const QColor transparent(0, 0, 0, 0);
    // For type 3 the first colour fills the middle band and the second the low end.
    slider.setIsoParam(3, 0, 100, 30, 70, red, transparent);
    EXPECT_EQ(slider.middleColour(), red);
    EXPECT_EQ(slider.lowEndColour(), transparent);
    // For type 4 the two colours go to the low and the high end, and the middle becomes
    // transparent.
    slider.setIsoParam(4, 0, 100, 30, 70, blue, red);
    EXPECT_EQ(slider.middleColour(), transparent);
    EXPECT_EQ(slider.lowEndColour(), blue);
    EXPECT_EQ(slider.highEndColour(), red);
    const QRect lowHandle = slider.lowHandleRect();
    // An unknown type must leave the handle where type 4 put it, at 240 rather than at 80 for the
    // new limit, and clear the average text.
    slider.setIsoParam(7, 0, 100, 10, 20, red, red);
    EXPECT_EQ(slider.lowHandleRect(), lowHandle);
    EXPECT_TRUE(slider.firstAverageLabel().text.isEmpty());

    // With no extent to scale by, the handles go to the two ends instead of lying on top of each
    // other.
    slider.setIsoParam(3, 5, 5, 5, 5, red, transparent); // a uniform picture
    EXPECT_EQ(slider.lowHandleRect().x(), 0);
    EXPECT_EQ(slider.highHandleRect().x(), 800);
}

// Each case makes a single move, so at most one signal can come. The handles stand at x 300 and
// 500: a press at 510 takes the high one and 50 pixels turn 500 into 550, while 310 takes the low
// one and 60 pixels to the left turn 300 into 240.
TEST(IsoSliderTest, DragsOnlyWhatTheTypeShows)
{
    struct Case {
        const char* name;
        int type;
        std::initializer_list<int> xs;
        int emitted;
        float low;
        float high;
    } cases[] = {
        // 826 pixels, range 0 to 800: one pixel is one degree; limits 300 and 500.
        {"type 1 drags its high handle; low is the minimum", 1, {510, 560}, 1, 0, 550},
        {"type 2 drags its low handle; high is the maximum", 2, {310, 250}, 1, 240, 800},
        {"type 3 drags the band between the handles", 3, {400, 430}, 1, 330, 530},
        {"type 4 does not drag between the handles", 4, {400, 430}, 0, 300, 500},
        {"type 1 has no low handle to take", 1, {310, 350}, 0, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IsoDoubleSlider slider;
        slider.setIsoParam(c.type, 0, 800, 300, 500, QColor(255, 0, 0), QColor(0, 0, 255));
        QSignalSpy spy(&slider, &IsoDoubleSlider::sglUpdateSliderValue);
        dragAlong(&slider, 30, c.xs);
        ASSERT_EQ(spy.count(), c.emitted);
        // Checked for cases without a signal too, to show that nothing moved silently.
        EXPECT_FLOAT_EQ(slider.lowValue(), c.low);
        EXPECT_FLOAT_EQ(slider.highValue(), c.high);
        if (c.emitted > 0) {
            EXPECT_FLOAT_EQ(spy.last().at(0).toFloat(), c.low);
            EXPECT_FLOAT_EQ(spy.last().at(1).toFloat(), c.high);
        }
    }
}

// One pixel is one degree on both sliders here: the mapping slider's range 0 to 705 on 731 pixels,
// the isotherm slider's 0 to 800 on its 826.
TEST(SliderKeysTest, ArrowsMoveTheHandlesAsADragDoesAndOtherKeysPassOn)
{
    struct Case {
        const char* name;
        int isoType; // 0: the mapping slider
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        float low;
        float high;
    } cases[] = {
        {"Right raises the low end", 0, Qt::Key_Right, Qt::NoModifier, 101, 600},
        {"Left lowers it, ten with Shift", 0, Qt::Key_Left, Qt::ShiftModifier, 90, 600},
        {"Up raises the high end", 0, Qt::Key_Up, Qt::NoModifier, 100, 601},
        {"Down lowers it", 0, Qt::Key_Down, Qt::NoModifier, 100, 599},
        {"an isotherm of both ends: Left moves the low limit", 3, Qt::Key_Left, Qt::NoModifier, 299, 500},
        {"a high isotherm shows one handle: every arrow moves it", 1, Qt::Key_Left, Qt::NoModifier, 0, 499},
        {"a low isotherm likewise", 2, Qt::Key_Up, Qt::NoModifier, 301, 800},
    };
    // An arrow moves a handle by one pixel and Shift makes it ten, which here are degrees: Shift
    // and Left take 100 to 90. Left and Right act on the low handle, Up and Down on the high one,
    // unless the isotherm type shows a single handle, which then takes them all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Held as a plain QWidget so that one set of checks serves both slider classes.
        std::unique_ptr<QWidget> slider;
        if (c.isoType == 0) {
            auto* mapping = new ImageDoubleSlider;
            mapping->resize(731, 60);
            mapping->setSliderRange(0, 705);
            mapping->setSliderValue(100, 600);
            slider.reset(mapping);
        } else {
            auto* isotherm = new IsoDoubleSlider;
            isotherm->setIsoParam(c.isoType, 0, 800, 300, 500, QColor(255, 0, 0), QColor(0, 0, 255));
            slider.reset(isotherm);
        }
        // The keyboard reaches a slider by Tab, while a click must not take the focus.
        EXPECT_EQ(slider->focusPolicy(), Qt::TabFocus);
        // The pointer's static type has no such signal, so the spy looks it up by its signature at
        // run time; both classes must declare it with exactly these parameters.
        QSignalSpy spy(slider.get(), SIGNAL(sglUpdateSliderValue(float, float)));
        QTest::keyClick(slider.get(), c.key, c.modifiers);
        ASSERT_EQ(spy.count(), 1);
        EXPECT_FLOAT_EQ(spy.last().at(0).toFloat(), c.low);
        EXPECT_FLOAT_EQ(spy.last().at(1).toFloat(), c.high);
        QTest::keyClick(slider.get(), Qt::Key_A);
        EXPECT_EQ(spy.count(), 1) << "other keys move nothing";
    }
}

// A step of ten pixels from 0.3 degrees inside an end: the handle stops at the end, and so does its
// value.
TEST(SliderKeysTest, AHandlePushedPastAnEndTakesTheEndsValue)
{
    ImageDoubleSlider mapping;
    mapping.resize(731, 60);
    mapping.setSliderRange(0, 705);
    // The high handle starts at x 704, one pixel short of the end, so a step of ten goes well past
    // it.
    mapping.setSliderValue(100, 704.7f);
    QTest::keyClick(&mapping, Qt::Key_Up, Qt::ShiftModifier);
    // The value must become the range end exactly and not stay 0.3 away from it or run beyond it.
    EXPECT_FLOAT_EQ(mapping.highValue(), 705.0f);
    EXPECT_EQ(mapping.highHandleRect().x(), 705);
    mapping.setSliderValue(0.3f, 600);
    QTest::keyClick(&mapping, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(mapping.lowValue(), 0.0f);
    EXPECT_EQ(mapping.lowHandleRect().x(), 0);

    IsoDoubleSlider isotherm;
    // Type 1 shows only the high handle, so Up moves that one, from 799.7 towards 800.
    isotherm.setIsoParam(1, 0, 800, 0, 799.7f, QColor(255, 0, 0), QColor(0, 0, 255));
    QSignalSpy spy(&isotherm, &IsoDoubleSlider::sglUpdateSliderValue);
    QTest::keyClick(&isotherm, Qt::Key_Up, Qt::ShiftModifier);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.last().at(1).toFloat(), 800.0f);
    EXPECT_EQ(isotherm.highHandleRect().x(), 800);
}

TEST(IsoSliderTest, WritesBandAveragesUnlessABandHasNoPixel)
{
    IsoDoubleSlider slider;
    slider.setIsoParam(4, 0, 100, 30, 70, QColor(255, 0, 0), QColor(0, 0, 255));
    EXPECT_EQ(slider.firstAverageLabel().text, QString::fromUtf8("AvgT:0.0℃")); // before any average
    // The first average belongs to the band right of the high handle and the second to the other
    // one.
    slider.setIsoAvgValue(85.0f, 12.5f);
    EXPECT_EQ(slider.firstAverageLabel().text, QString::fromUtf8("AvgT:85.0℃"));
    EXPECT_EQ(slider.secondAverageLabel().text, QString::fromUtf8("AvgT:12.5℃"));
    // Over the right band: highX + (W - highX - 26) / 2 - t / 2 + 26.
    const IsoDoubleSlider::AverageLabel first = slider.firstAverageLabel();
    // Text width depends on the fonts installed, so it is measured with the slider's own font
    // instead of being a fixed number.
    const int width = QFontMetrics(IsoDoubleSlider::averageFont()).horizontalAdvance(first.text);
    // The text is centred on x 706, halfway between the high handle's right edge at 586 and the
    // slider's right edge at 826.
    EXPECT_EQ(first.start, 560 + 240 / 2 - width / 2 + 26);
    // Both the named constant and NaN stand for a band without pixels, and either must empty the
    // labels rather than print a number.
    for (float missing : {IsoDoubleSlider::kNoAverage, kNaN}) {
        slider.setIsoAvgValue(missing, missing);
        EXPECT_TRUE(slider.firstAverageLabel().text.isEmpty());
        EXPECT_TRUE(slider.secondAverageLabel().text.isEmpty());
    }
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only counts and then passes the event on, so the watched widget still paints as usual.
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST(IsoSliderTest, RepaintsWhenTheAveragesOfADragsLastPositionArrive)
{
    IsoDoubleSlider slider;
    slider.setIsoParam(3, 0, 800, 300, 500, QColor(255, 0, 0), QColor(0, 0, 0, 0));
    slider.show();
    // Paint events reach a window only once it is exposed, so counting before that would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    dragAlong(&slider, 30, {400, 420});
    PaintCounter counter;
    slider.installEventFilter(&counter);
    // Lets the repaints caused by the drag itself happen first, so they are not mistaken for the
    // one the averages should cause.
    QApplication::processEvents();
    const int before = counter.paints;
    slider.setIsoAvgValue(40.0f, 0.0f);
    // The repaint is delivered later through the event loop. The wait runs that loop and ends at
    // the first new paint; 30 seconds is only the upper limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > before; }, 30000));
}

} // namespace
