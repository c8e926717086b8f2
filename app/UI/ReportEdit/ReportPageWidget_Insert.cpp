// The canvas's insert mode: the placeholder that follows the pointer and shows collisions, placing
// an element where it is, and drawing a new arrow.

#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementArrow.h"
#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportElementTable.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"
#include "UI/ReportEdit/ReportElementArrowWidget.h"
#include "UI/ReportEdit/ReportFooterWidget.h"
#include "UI/ReportEdit/ReportHeaderWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include <QCursor>

#include <algorithm>
#include <memory>

namespace {

// Rows are kept this far apart, in points.
constexpr double kElementGapPoints = 3.0;
// A new element's square side, in points.
constexpr double kPlaceholderPoints = 100.0;
// A new table's column and row (its title row too), in points: an inch a column shows a temperature
// and its unit whole at the default 10-point type, and a row is a line of it with room around.
constexpr double kTableColumnPoints = 72.0;
constexpr double kTableRowPoints = 20.0;
// Two-column tables hold names, dates and times in their value column.
constexpr double kNarrowestTablePoints = 280.0;
// A new chart at its panel's 400 x 300-pixel design size.
constexpr double kChartWidthPoints = 300.0;
constexpr double kChartHeightPoints = 225.0;

// The size of a new element of type, in points, at most contentPoints less the gap to its edges.
QSizeF newElementPoints(int type, const QSizeF& contentPoints)
{
    // The size for types without a rule of their own, and for a table type whose trial element
    // turns out not to be a table.
    QSizeF size(kPlaceholderPoints, kPlaceholderPoints);
    if (ReportBuilder::isTableElementType(type)) {
        // A trial element, made only to ask for its rows and columns. It never joins the page and
        // is freed at the end of this block.
        const std::unique_ptr<ReportElementBase> element(ReportBuilder::createElement(type));
        if (const auto* table = dynamic_cast<const ReportElementTable*>(element.get())) {
            // Two columns would need 144 points and get 280; five get 360. Three rows and the
            // title row need 80 points and get 100; nine rows get 200.
            size.setWidth(std::max(kNarrowestTablePoints, table->getColumnCount() * kTableColumnPoints));
            size.setHeight(std::max(kPlaceholderPoints, (table->getRowCount() + 1) * kTableRowPoints));
        }
    } else if (type == ReportElementType::Histogram || type == ReportElementType::Diagram) {
        size = QSizeF(kChartWidthPoints, kChartHeightPoints);
    }
    // The gap is taken off both sides. Content 413 points wide leaves 407, so a table of eight
    // columns is cut from 576 to 407.
    const QSizeF room = contentPoints - QSizeF(2.0 * kElementGapPoints, 2.0 * kElementGapPoints);
    // The lower bound is applied last and wins: in a very small content area the element still
    // measures 100 points, and checkPlacement then refuses it as outside the margins.
    return QSizeF(std::max(kPlaceholderPoints, std::min(size.width(), room.width())),
                  std::max(kPlaceholderPoints, std::min(size.height(), room.height())));
}
// A drawn arrow must span more than this in one direction, in pixels.
constexpr int kShortestNewArrow = 15;

// Length in one direction is enough, so a level or upright arrow passes. QRect counts both end
// pixels: dragged right from x = 10, an end at 24 spans 15 and is short, while 25 spans 16 and is
// not. normalized keeps the spans positive for drags to the left or up.
bool isShortArrow(const QPoint& start, const QPoint& end)
{
    const QRect span = QRect(start, end).normalized();
    return span.width() <= kShortestNewArrow && span.height() <= kShortestNewArrow;
}

} // namespace

// Ends whatever the canvas was doing, then enters insert mode for the type. Without a page the
// stop signal goes out at once, so the owner does not stay in insert mode on its side.
void ReportPageWidget::startAddReportElement(int report_element_type)
{
    if (m_page == nullptr) {
        emit sigStopAddReportElement();
        return;
    }
    if (m_state == Selected)
        clearSelection();
    else if (m_state == Inserting)
        cancelInsertion();
    // An arrow is drawn between two points and needs no placeholder.
    if (report_element_type == ReportElementType::Arrow) {
        startArrowPlacement();
        return;
    }
    // Made on the first insertion and reused for the later ones.
    if (m_placeholder == nullptr) {
        m_placeholder = new ElementPlaceHolderWidget(this);
        m_placeholder->setFrameShape(QFrame::Box);
        m_placeholder->setWindowOpacity(0.5);
        m_placeholder->setMouseTracking(true);
        m_placeholder->hide();
    }
    m_state = Inserting;
    m_insertType = report_element_type;
    // Every click has to reach the canvas, which places the element or says why not: elements and
    // the header and footer fields let the pointer through while the element is placed.
    setElementWidgetsTakeMouse(false);
    // The size is worked out in points and then scaled, so a new element is equally large on the
    // page at every zoom: 100 points are 150 pixels at d = 1.5.
    const double d = pixelScale();
    const QSizeF points = newElementPoints(report_element_type, ReportPixelScale::toPoints(getContentRect(), d).size());
    m_placeholder->resize(int(points.width() * d), int(points.height() * d));
    // geometry is in the parent's coordinates, so the pointer is brought there for the test and
    // mapped back for the placeholder, which is a child of the canvas.
    const QPoint pointer = parentWidget() != nullptr ? parentWidget()->mapFromGlobal(QCursor::pos())
                                                     : mapToParent(mapFromGlobal(QCursor::pos()));
    if (geometry().contains(pointer)) {
        centrePlaceholderOn(mapFromParent(pointer));
        m_placeholder->show();
        raiseBelowArrows(m_placeholder);
        // A click before the pointer moves (the insert started by key) must meet the same check.
        checkPlacement();
    } else {
        m_placeholder->hide();
    }
}

// A selection is left alone, and no stop signal is sent; resetPageState does both.
void ReportPageWidget::cancelAddReportElement()
{
    if (m_state == Inserting)
        cancelInsertion();
}

// The two kinds of insertion take the mouse from the widgets in different ways, an arrow by
// disabling them and other elements by making them transparent to it, so each needs its own way
// back.
void ReportPageWidget::cancelInsertion()
{
    if (m_insertType == ReportElementType::Arrow) {
        cancelArrowPlacement();
        return;
    }
    m_state = Idle;
    m_insertType = 0;
    setElementWidgetsTakeMouse(true);
    if (m_placeholder != nullptr)
        m_placeholder->hide();
}

// Brings the canvas back to rest from either mode. The stop signal is for an insertion only, since
// the owner did not start a selection.
void ReportPageWidget::resetPageState()
{
    if (m_state == Inserting) {
        cancelInsertion();
        m_placementBlocked = false;
        update();
        emit sigStopAddReportElement();
    } else if (m_state == Selected) {
        clearSelection();
    }
}

// The halves are whole numbers: a placeholder 133 wide centred on x = 200 starts at 134.
void ReportPageWidget::centrePlaceholderOn(const QPoint& point)
{
    const int width = m_placeholder->width();
    const int height = m_placeholder->height();
    m_placeholder->setGeometry(point.x() - width / 2, point.y() - height / 2, width, height);
}

// Needs a page and a placeholder. Collisions with elements are tested in points, the margins in
// pixels. Its result is kept in m_placementBlocked for placeElement, so it has to run again after
// the placeholder moves or changes size.
void ReportPageWidget::checkPlacement()
{
    m_placeholder->clearOverlapRects();
    const double d = pixelScale();
    const QRect placed = m_placeholder->geometry();
    const QRectF placedPoints = ReportPixelScale::toPoints(placed, d);
    bool overlaps = false;
    for (const ReportElementRow& row : m_page->getElementRows(nullptr)) {
        // Growing the existing element enforces the gap: one that ends at y = 200 blocks a new one
        // starting above 203, and a start at exactly 203 is free because the overlap is then
        // empty.
        const QRectF grown =
            row.rect.adjusted(-kElementGapPoints, -kElementGapPoints, kElementGapPoints, kElementGapPoints);
        const QRectF overlap = grown.intersected(placedPoints);
        if (overlap.isEmpty())
            continue;
        // The loop goes on after a hit, so that each collision is marked and not just the first.
        m_placeholder->addOverlapRect(ReportPixelScale::toPixels(overlap, d));
        overlaps = true;
    }
    const QRect content = getContentRect();
    const bool outside = !content.contains(placed);
    if (outside) {
        const QRect& r = placed;
        const QRect& c = content;
        // Each side that sticks out is marked with a strip. A placeholder from x = 120 with
        // content from 136 gets a strip 16 wide. The min keeps the strip within the placeholder
        // when it lies wholly outside.
        if (r.left() < c.left())
            m_placeholder->addOverlapRect(
                QRect(r.left(), r.top(), std::min(c.left() - r.left(), r.width()), r.height()));
        // Pixels right of c.right() are outside, so the strip starts one further: content up to
        // 700 and a placeholder from 600 to 749 give 701 to 749, 49 wide.
        if (c.right() < r.right())
            m_placeholder->addOverlapRect(QRect(std::max(c.right() + 1, r.left()), r.top(),
                                                std::min(r.right() - c.right(), r.width()), r.height()));
        if (r.top() < c.top())
            m_placeholder->addOverlapRect(QRect(r.left(), r.top(), r.width(), std::min(c.top() - r.top(), r.height())));
        if (c.bottom() < r.bottom())
            m_placeholder->addOverlapRect(QRect(r.left(), std::max(c.bottom() + 1, r.top()), r.width(),
                                                std::min(r.bottom() - c.bottom(), r.height())));
    }
    // A placeholder that both overlaps and sticks out is reported as overlapping.
    m_placementRefusal = overlaps ? RefusedOverlap : outside ? RefusedOutsideMargins : NotRefused;
    m_placementBlocked = m_placementRefusal != NotRefused;
    m_placeholder->update();
}

// Turns the placeholder into an element of the page and selects it. When the place is blocked, or
// the page returns no element, insert mode stays on and the user can click elsewhere.
void ReportPageWidget::placeElement()
{
    if (m_page == nullptr || m_placeholder == nullptr)
        return;
    if (m_placementBlocked) {
        emit sigPlacementRefused(m_placementRefusal);
        return;
    }
    ReportElementBase* element = m_page->addReportElement(m_insertType);
    if (element == nullptr)
        return;
    setElementWidgetsTakeMouse(true);
    const int type = element->getElementType();
    // These tables get their cells before the widget is made, so that it is built on a complete
    // table.
    if (type == ReportElementType::ImageArguments || type == ReportElementType::ObjectData ||
        type == ReportElementType::ObjectCompare)
        ReportBuilder::setupTableCells(static_cast<ReportElementTable*>(element));
    // Stored in points, which makes the position independent of the zoom it was placed at.
    element->setGeometry(ReportPixelScale::toPoints(m_placeholder->geometry(), pixelScale()));
    ReportElementBaseWidget* widget = createElementWidget(element);
    m_state = Selected;
    m_insertType = 0;
    m_placeholder->hide();
    m_placementBlocked = false;
    // The page has gained an element even though nothing can show it, so the change is still
    // reported.
    if (widget == nullptr) {
        emit sigPageContentsChanged();
        return;
    }
    // Current before it shows: a focus it takes on showing asks for what it already is.
    m_currentWidget = widget;
    widget->show();
    widget->updateWidget();
    raiseBelowArrows(widget);
    widget->setSelectState(true);
    // Sent after state, current widget and stacking are settled, so a listener that asks the
    // canvas gets the new values.
    emit sigAddReportElement(widget);
    emit sigCurrentElementWidgetChanged(widget);
    emit sigPageContentsChanged();
}

// Disabling also shuts out the keyboard, unlike setElementWidgetsTakeMouse.
void ReportPageWidget::setElementWidgetsEnabled(bool enabled)
{
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets))
        widget->setEnabled(enabled);
    m_header->setEnabled(enabled);
    m_footer->setEnabled(enabled);
}

// Widgets stay enabled and look the same while the pointer passes through them. Only widgets
// already in the list are affected, so a widget created afterwards takes the mouse as usual.
void ReportPageWidget::setElementWidgetsTakeMouse(bool take)
{
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets))
        widget->setAttribute(Qt::WA_TransparentForMouseEvents, !take);
    m_header->setAttribute(Qt::WA_TransparentForMouseEvents, !take);
    m_footer->setAttribute(Qt::WA_TransparentForMouseEvents, !take);
}

void ReportPageWidget::startArrowPlacement()
{
    // With kMaxArrows arrows on the page another is refused before any widget is disabled. The
    // owner first hears that the insertion has stopped, then why.
    if (arrowWidgets().size() >= kMaxArrows) {
        cancelArrowPlacement();
        emit sigStopAddReportElement();
        emit sigPlacementRefused(RefusedArrowLimit);
        return;
    }
    // Every click has to reach the canvas while the arrow is drawn.
    setElementWidgetsEnabled(false);
    m_insertType = ReportElementType::Arrow;
    m_state = Inserting;
}

// Also called when no drawing has begun, hence the check for the preview. (-1, -1) is what both
// points hold while no arrow is being drawn.
void ReportPageWidget::cancelArrowPlacement()
{
    m_arrowStart = QPoint(-1, -1);
    m_arrowEnd = QPoint(-1, -1);
    m_state = Idle;
    m_insertType = 0;
    m_arrowDragging = false;
    if (m_arrowPreview != nullptr)
        m_arrowPreview->hide();
    setElementWidgetsEnabled(true);
}

// The result lies strictly inside, so a point on the edge moves too: with content from 136 to 756,
// 136 becomes 137 and 800 becomes 755. Each axis is limited alone, so an arrow end dragged outside
// slides along the edge.
QPoint ReportPageWidget::clampIntoContent(const QPoint& point) const
{
    const QRect c = getContentRect();
    QPoint clamped = point;
    if (clamped.x() <= c.left())
        clamped.setX(c.left() + 1);
    else if (clamped.x() >= c.right())
        clamped.setX(c.right() - 1);
    if (clamped.y() <= c.top())
        clamped.setY(c.top() + 1);
    else if (clamped.y() >= c.bottom())
        clamped.setY(c.bottom() - 1);
    return clamped;
}

void ReportPageWidget::dragArrowTo(const QPoint& point)
{
    m_arrowEnd = clampIntoContent(point);
    m_arrowPreview->setEndPoint(m_arrowEnd);
    // The same test as in finishArrow, so the preview is visible only while letting go would give
    // an arrow.
    if (isShortArrow(m_arrowStart, m_arrowEnd)) {
        m_arrowPreview->hide();
    } else {
        m_arrowPreview->show();
        m_arrowPreview->raise();
    }
}

// The release point is limited again, as it need not be the last one dragged to. An arrow that is
// too short, as after a mere click, ends the insertion without touching the page.
void ReportPageWidget::finishArrow(const QPoint& point)
{
    m_arrowEnd = clampIntoContent(point);
    if (isShortArrow(m_arrowStart, m_arrowEnd) || m_page == nullptr) {
        cancelArrowPlacement();
        update();
        emit sigStopAddReportElement();
        return;
    }
    auto* element = static_cast<ReportElementArrow*>(m_page->addReportElement(ReportElementType::Arrow));
    const double d = pixelScale();
    // Set before the widget is created, and in points: pixel 300 at d = 1.5 is stored as 200.
    element->setPositions(QPointF(m_arrowStart.x() / d, m_arrowStart.y() / d),
                          QPointF(m_arrowEnd.x() / d, m_arrowEnd.y() / d));
    ReportElementBaseWidget* widget = createElementWidget(element);
    m_currentWidget = widget;
    m_state = Selected;
    widget->setSelectState(true);
    widget->show();
    // The drawing state is cleared and the widgets enabled before the signals go out, so a
    // listener may start the next insertion without having it undone here.
    m_arrowStart = QPoint(-1, -1);
    m_arrowEnd = QPoint(-1, -1);
    m_insertType = 0;
    m_arrowDragging = false;
    m_arrowPreview->hide();
    setElementWidgetsEnabled(true);
    emit sigAddReportElement(widget);
    emit sigCurrentElementWidgetChanged(widget);
    emit sigPageContentsChanged();
}
