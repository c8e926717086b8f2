#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <functional>
#include <optional>

// The frameless main window's geometry rules, without widgets: where it starts, which border the
// cursor is on, what a border drag gives and where maximising puts it.
namespace mainwindowgeometry {

constexpr int kMinimumWidth = 1280;
constexpr int kMinimumHeight = 720;
// Width of the resize band along every border, bounds included.
constexpr int kBorder = 2;

// The border regions under the cursor.
enum Region {
    None = 0,
    TopLeft = 1,
    TopRight = 2,
    BottomRight = 3,
    BottomLeft = 4,
    Left = 5,
    Top = 6,
    Right = 7,
    Bottom = 8,
};

struct StartGeometry {
    QRect geometry;
    // Where restoring from the maximised state goes.
    QRect normalGeometry;
    bool maximised = true;
};

// The start from the saved size (0 x 0 when none was saved) on screen 0's available area: the
// saved size centred in the area, or the whole area when the size is below the minimum, larger
// than the area or equal to it. A maximised start restores to the minimum size, centred.
StartGeometry startGeometry(const QSize& saved, const QRect& available);

// The region under pos (window coordinates) of a window of the given size; corners win over edges.
Region regionAt(const QPoint& pos, const QSize& size);
Qt::CursorShape cursorFor(Region region);

// Dragging region to the global cursor position: the new geometry, or nothing when it would fall
// below the minimum size on either side (the drag step is dropped whole).
std::optional<QRect> resizedGeometry(Region region, const QRect& frame, const QPoint& cursor);

// The available area maximising fills: the first screen holding the window's top-left corner, or
// the next screen when less than half the window's width shows on it (unless it is the last);
// screen 0 when none holds the corner. screens lists the available areas, 0 the primary screen.
QRect maximiseTarget(const QRect& current, const QList<QRect>& screens);

// The available areas of the screens now attached, the primary first; (0, 0, 1920, 1080) when
// there is none. Tests put a fixed list in place with setScreenAreasSource (empty restores).
QList<QRect> screenAreas();
void setScreenAreasSource(std::function<QList<QRect>()> source);

} // namespace mainwindowgeometry
