/*
 * Checks the window's geometry rules as plain functions from rectangles and points to results,
 * without making a window. Each test runs a table of cases chosen at the limits, where one pixel
 * more or less changes the answer. Together they cover the starting place, the border under the
 * mouse, the result of dragging that border, and the screen to maximise on.
 */
#include "UI/MainWindow/MainWindowGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace mainwindowgeometry;

// A saved size below 1280 by 720 in either direction, too large for the area in either direction,
// or equal to the whole area starts maximised. Other sizes are centred.
TEST(MainWindowGeometryTest, StartGeometryCentresTheSavedSizeOrMaximises)
{
    const QRect area(0, 0, 1920, 1040);
    // With the task bar the centring counts from the area's own corner: 60 + (1860 - 1600) / 2 =
    // 190. For 1281 by 721 the spare room is 639 and 319, and the halves truncate to 319 and 159.
    const struct {
        QSize saved;
        QRect available;
        bool maximised;
        QRect geometry;
    } cases[] = {
        {QSize(0, 0), area, true, area},
        {QSize(1280, 720), area, false, QRect(320, 160, 1280, 720)},
        {QSize(1920, 1040), area, true, area},
        {QSize(1279, 900), area, true, area},
        {QSize(1300, 719), area, true, area},
        {QSize(1921, 900), area, true, area},
        {QSize(1400, 1041), area, true, area},
        // A task bar on the left: centred inside the area, not from (0, 0).
        {QSize(1600, 1000), QRect(60, 0, 1860, 1040), false, QRect(190, 20, 1600, 1000)},
        // Odd remainders truncate.
        {QSize(1281, 721), area, false, QRect(319, 159, 1281, 721)},
    };
    for (const auto& c : cases) {
        const StartGeometry start = startGeometry(c.saved, c.available);
        EXPECT_EQ(start.maximised, c.maximised) << c.saved.width() << "x" << c.saved.height();
        EXPECT_EQ(start.geometry, c.geometry) << c.saved.width() << "x" << c.saved.height();
        // A maximised start needs something to restore to, which is the minimum size centred in
        // the available area. Otherwise it is the starting geometry itself.
        const QRect restore = c.maximised ? QRect(c.available.x() + (c.available.width() - 1280) / 2,
                                                  c.available.y() + (c.available.height() - 720) / 2, 1280, 720)
                                          : c.geometry;
        EXPECT_EQ(start.normalGeometry, restore) << c.saved.width() << "x" << c.saved.height();
    }
}

// The bands include both ends: 0 to 2 at the left and 1278 to 1280 at the right, so the width
// itself still counts as on the border. (2, 2) lies in the left and the top band at once, and
// therefore corners have to be tested first.
TEST(MainWindowGeometryTest, HitTestTakesTwoPixelBandsCornersFirst)
{
    const QSize size(1280, 720);
    const struct {
        QPoint pos;
        Region region;
        Qt::CursorShape cursor;
    } cases[] = {
        {{0, 0}, TopLeft, Qt::SizeFDiagCursor},       {{2, 2}, TopLeft, Qt::SizeFDiagCursor},
        {{3, 3}, None, Qt::ArrowCursor},               {{1280, 0}, TopRight, Qt::SizeBDiagCursor},
        {{1278, 2}, TopRight, Qt::SizeBDiagCursor},    {{1277, 3}, None, Qt::ArrowCursor},
        {{1280, 720}, BottomRight, Qt::SizeFDiagCursor}, {{1278, 718}, BottomRight, Qt::SizeFDiagCursor},
        {{0, 720}, BottomLeft, Qt::SizeBDiagCursor},   {{2, 718}, BottomLeft, Qt::SizeBDiagCursor},
        {{0, 300}, Left, Qt::SizeHorCursor},           {{2, 300}, Left, Qt::SizeHorCursor},
        {{3, 300}, None, Qt::ArrowCursor},             {{1280, 300}, Right, Qt::SizeHorCursor},
        {{1278, 300}, Right, Qt::SizeHorCursor},       {{1277, 300}, None, Qt::ArrowCursor},
        {{600, 0}, Top, Qt::SizeVerCursor},            {{600, 2}, Top, Qt::SizeVerCursor},
        {{600, 3}, None, Qt::ArrowCursor},             {{600, 720}, Bottom, Qt::SizeVerCursor},
        {{600, 718}, Bottom, Qt::SizeVerCursor},       {{600, 717}, None, Qt::ArrowCursor},
        {{-1, 300}, None, Qt::ArrowCursor},            {{600, 721}, None, Qt::ArrowCursor},
    };
    for (const auto& c : cases) {
        // cursorFor gets the region found by regionAt, so a wrong region usually shows in both
        // checks.
        EXPECT_EQ(regionAt(c.pos, size), c.region) << c.pos.x() << "," << c.pos.y();
        EXPECT_EQ(cursorFor(regionAt(c.pos, size)), c.cursor) << c.pos.x() << "," << c.pos.y();
    }
}

// The edges not dragged stay where they are, and a step that would make the window too small gives
// no result at all instead of a clamped one.
TEST(MainWindowGeometryTest, ResizingKeepsTheOppositeEdgesAndDropsStepsBelowTheMinimum)
{
    // The right edge is at 100 + 1400 = 1500 and the bottom at 100 + 800 = 900. Dragging the top
    // left corner to (50, 60) gives 1500 - 50 = 1450 by 900 - 60 = 840. The left edge at 221 would
    // leave 1279, one too few, while 220 leaves just 1280. The top at 181 would leave 719.
    const QRect frame(100, 100, 1400, 800);
    const struct {
        Region region;
        QPoint cursor;
        std::optional<QRect> result;
    } cases[] = {
        {TopLeft, {50, 60}, QRect(50, 60, 1450, 840)},
        {BottomRight, {1600, 1000}, QRect(100, 100, 1500, 900)},
        {Left, {150, 500}, QRect(150, 100, 1350, 800)},
        {Top, {500, 140}, QRect(100, 140, 1400, 760)},
        {Right, {1380, 500}, QRect(100, 100, 1280, 800)},
        {Bottom, {500, 820}, QRect(100, 100, 1400, 720)},
        {TopRight, {1450, 80}, QRect(100, 80, 1350, 820)},
        // Bottom-left to a width of 1279: the height change is dropped with it.
        {BottomLeft, {221, 1000}, std::nullopt},
        {BottomLeft, {220, 1000}, QRect(220, 100, 1280, 900)},
        {Top, {500, 181}, std::nullopt},
        {None, {0, 0}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QRect> result = resizedGeometry(c.region, frame, c.cursor);
        EXPECT_EQ(result.has_value(), c.result.has_value()) << c.region;
        // Both have to hold a value before they are compared; a difference in that was reported by
        // the check above.
        if (result && c.result) {
            EXPECT_EQ(*result, *c.result) << c.region;
        }
    }
}

// The screen under the top left corner is taken if at least half of the window's width shows
// there, otherwise the next one.
TEST(MainWindowGeometryTest, MaximiseTargetIsTheScreenUnderTheTopLeftCorner)
{
    const QRect first(0, 0, 1920, 1040);
    const QRect second(1920, 0, 1920, 1080);
    const QRect third(3840, 0, 1280, 1024);
    // Of a width of 1280, the window at x = 1000 shows 920 on the first screen and stays; at 1300
    // it shows 620, less than 640, and goes to the second. On the last screen there is no next
    // one, so it stays there. A corner on no screen leads to the first screen, and an empty list
    // to a fixed 1920 by 1080.
    const struct {
        const char* what;
        QRect window;
        QList<QRect> screens;
        QRect target;
    } cases[] = {
        {"one screen", QRect(100, 100, 1280, 720), {first}, first},
        {"most of it on the first", QRect(1000, 100, 1280, 720), {first, second}, first},
        {"less than half on the first", QRect(1300, 100, 1280, 720), {first, second}, second},
        {"on the second", QRect(2000, 100, 1280, 720), {first, second}, second},
        {"less than half on the last", QRect(4500, 100, 1280, 720), {first, second, third}, third},
        {"top-left on no screen", QRect(-500, -300, 1280, 720), {first, second}, first},
        {"its screen removed", QRect(2000, 100, 1280, 720), {first}, first},
        {"no screen at all", QRect(0, 0, 1280, 720), {}, QRect(0, 0, 1920, 1080)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(maximiseTarget(c.window, c.screens), c.target) << c.what;
}

} // namespace
