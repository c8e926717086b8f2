/*
 * Works out rectangles and border regions for the main window without touching a widget. The areas
 * from screenAreas feed startGeometry and maximiseTarget, while a region found by regionAt selects
 * the cursor in cursorFor and the moving edges in resizedGeometry. The only state kept between
 * calls is the replaceable screen source; everything else depends on the arguments alone.
 */
#include "UI/MainWindow/MainWindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>

namespace mainwindowgeometry {

namespace {

// Holds the one source for the whole program, created at the first call. It is returned by
// reference so that the setter can replace it; an empty function means the real screens are read.
std::function<QList<QRect>()>& screenSource()
{
    static std::function<QList<QRect>()> source;
    return source;
}

// For a 1280 x 720 window in an area of 1920 x 1040 at (0, 0), the result starts at (320, 160).
QRect centredIn(const QRect& area, const QSize& size)
{
    // Measured from the area's own origin, so a task bar on the left or a primary screen away from
    // (0, 0) still gets the window onto it.
    return QRect(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

} // namespace

StartGeometry startGeometry(const QSize& saved, const QRect& available)
{
    const int w = saved.width();
    const int h = saved.height();
    StartGeometry result;
    result.normalGeometry = centredIn(available, QSize(kMinimumWidth, kMinimumHeight));
    // A saved 1600 x 900 on an area of 1920 x 1040 passes and is centred at (160, 70). A saved
    // 1280 x 700 fails on its height alone and fills the area, as does exactly 1920 x 1040.
    if (w < kMinimumWidth || w > available.width() || h < kMinimumHeight || h > available.height()
        || (w == available.width() && h == available.height())) {
        result.geometry = available;
        result.maximised = true;
        return result;
    }
    result.geometry = centredIn(available, saved);
    result.normalGeometry = result.geometry;
    result.maximised = false;
    return result;
}

// In a window 1280 wide, x from 0 to 2 counts as left and x from 1278 to 1280 as right. Corners
// are tested first because a point there also meets the conditions of both its edges.
Region regionAt(const QPoint& pos, const QSize& size)
{
    const int x = pos.x();
    const int y = pos.y();
    const bool left = x >= 0 && x <= kBorder;
    const bool right = size.width() - x >= 0 && size.width() - x <= kBorder;
    const bool top = y >= 0 && y <= kBorder;
    const bool bottom = size.height() - y >= 0 && size.height() - y <= kBorder;
    if (left && top)
        return TopLeft;
    if (left && bottom)
        return BottomLeft;
    if (right && top)
        return TopRight;
    if (right && bottom)
        return BottomRight;
    if (left)
        return Left;
    if (right)
        return Right;
    if (top)
        return Top;
    if (bottom)
        return Bottom;
    return None;
}

Qt::CursorShape cursorFor(Region region)
{
    switch (region) {
    case TopLeft:
    case BottomRight:
        return Qt::SizeFDiagCursor;
    case TopRight:
    case BottomLeft:
        return Qt::SizeBDiagCursor;
    case Left:
    case Right:
        return Qt::SizeHorCursor;
    case Top:
    case Bottom:
        return Qt::SizeVerCursor;
    case None:
        break;
    }
    return Qt::ArrowCursor;
}

// The edge opposite the dragged one stays in place: setLeft and setTop keep the right and bottom
// edges, setWidth and setHeight keep the left and top. With a frame of 1280 x 720 at (100, 100),
// dragging Left to x = 90 gives a width of 1290, and dragging Right to x = 1400 gives 1300. Right
// to x = 1370 would give 1270, so nothing is returned.
std::optional<QRect> resizedGeometry(Region region, const QRect& frame, const QPoint& cursor)
{
    QRect r = frame;
    switch (region) {
    case TopLeft:
        r.setLeft(cursor.x());
        r.setTop(cursor.y());
        break;
    case BottomLeft:
        r.setLeft(cursor.x());
        r.setHeight(cursor.y() - r.y());
        break;
    case Left:
        r.setLeft(cursor.x());
        break;
    case TopRight:
        r.setTop(cursor.y());
        r.setWidth(cursor.x() - r.x());
        break;
    case Top:
        r.setTop(cursor.y());
        break;
    case BottomRight:
        r.setWidth(cursor.x() - r.x());
        r.setHeight(cursor.y() - r.y());
        break;
    case Right:
        r.setWidth(cursor.x() - r.x());
        break;
    case Bottom:
        r.setHeight(cursor.y() - r.y());
        break;
    case None:
        return std::nullopt;
    }
    if (r.width() < kMinimumWidth || r.height() < kMinimumHeight)
        return std::nullopt;
    return r;
}

QRect maximiseTarget(const QRect& current, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return QRect(0, 0, 1920, 1080);
    int target = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& s = screens.at(i);
        if (!s.contains(current.topLeft()))
            continue;
        target = i;
        // Take two areas 1920 wide side by side and a window 1280 wide on the first. At x = 1400
        // it shows 520 pixels there, less than 640, so the second is chosen; at x = 1200 it shows
        // 720 and stays. The next screen is the next in the list, wherever it stands on the
        // desktop.
        if (s.x() + s.width() - current.x() < current.width() / 2 && i != screens.size() - 1)
            target = i + 1;
        break;
    }
    return screens.at(target);
}

QList<QRect> screenAreas()
{
    // An installed source's list is returned unchanged, without the fallback at the end.
    if (screenSource())
        return screenSource()();
    QList<QRect> areas;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    // The primary screen is already at index 0, so it is skipped here to keep it from appearing
    // twice.
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas.append(screen->availableGeometry());
    }
    if (areas.isEmpty())
        areas.append(QRect(0, 0, 1920, 1080));
    return areas;
}

void setScreenAreasSource(std::function<QList<QRect>()> source)
{
    screenSource() = std::move(source);
}

} // namespace mainwindowgeometry
