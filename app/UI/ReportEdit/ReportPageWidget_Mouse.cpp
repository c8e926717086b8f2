// The canvas's mouse handling, selection, the geometry checks of moves and resizes, and deleting.

#include "UI/ReportEdit/ReportPageWidget.h"

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ElementPlaceHolderWidget.h"
#include "UI/ReportEdit/ReportElementArrowWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Elements keep this far from each other, in points.
constexpr double kElementGap = 3.0;
// Elements are at least this wide and high after a resize, in points.
constexpr double kSmallestSide = 100.0;

} // namespace

// Returns the first widget in list order whose rectangle holds the point, or null. Arrows are
// passed over here; mousePressEvent tests them itself, by their hit path.
ReportElementBaseWidget* ReportPageWidget::elementWidgetAt(const QPoint& point) const
{
    for (ReportElementBaseWidget* widget : m_elementWidgets) {
        if (qobject_cast<ReportElementArrowWidget*>(widget) == nullptr && widget->geometry().contains(point))
            return widget;
    }
    return nullptr;
}

// Sends target a copy of the event with the position mapped into its own coordinates, while the
// window and screen positions stay as they were. sendEvent returns only after delivery, so the
// copy can live on the stack. The original is accepted whatever the target did with the copy, so
// it does not go on to the canvas's parent.
void ReportPageWidget::forwardMouseEvent(QMouseEvent* event, QWidget* target)
{
    QMouseEvent forwarded(event->type(), target->mapFrom(this, event->pos()), event->windowPos(), event->screenPos(),
                          event->button(), event->buttons(), event->modifiers());
    QApplication::sendEvent(target, &forwarded);
    event->accept();
}

// During an insertion the press belongs to the insertion and reaches no element. Otherwise arrows
// get the first chance, but only in the Selected state, then the element under the point. A press
// that hits neither drops the selection.
void ReportPageWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (m_state == Inserting) {
        if (event->button() == Qt::RightButton) {
            cancelInsertion();
            m_placementBlocked = false;
            update();
            emit sigStopAddReportElement();
        } else if (event->button() == Qt::LeftButton) {
            if (m_insertType != ReportElementType::Arrow) {
                // The element goes where the click is, even when no move came before it.
                if (m_placeholder != nullptr && m_page != nullptr) {
                    centrePlaceholderOn(point);
                    checkPlacement();
                }
                placeElement();
            } else if (getContentRect().contains(point)) {
                // A press outside the content area never gets here, so m_arrowDragging stays false
                // and the moves and release that follow draw nothing.
                if (m_arrowPreview == nullptr)
                    m_arrowPreview = new ReportElementArrowWidget(this);
                m_arrowPreview->setStartPoint(point);
                // Start and end are the same point at the press, so there is no arrow to show yet.
                m_arrowPreview->hide();
                m_arrowDragging = true;
                m_arrowStart = point;
                m_arrowEnd = point;
            }
        }
        event->accept();
        return;
    }
    if (m_state == Selected) {
        for (ReportElementArrowWidget* arrow : arrowWidgets()) {
            // The rectangle is tested in canvas coordinates, the hit path in the arrow's own,
            // hence mapFrom. A press inside the rectangle but off the path falls through to the
            // element beneath.
            if (arrow->geometry().contains(point) && arrow->getHitPath().contains(arrow->mapFrom(this, point))) {
                forwardMouseEvent(event, arrow);
                return;
            }
        }
    }
    if (ReportElementBaseWidget* widget = elementWidgetAt(point)) {
        forwardMouseEvent(event, widget);
        return;
    }
    if (m_state == Selected)
        clearSelection();
    event->accept();
}

void ReportPageWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_state == Inserting) {
        if (m_insertType == ReportElementType::Arrow) {
            if (m_arrowDragging)
                dragArrowTo(event->pos());
        } else if (m_placeholder != nullptr && m_page != nullptr) {
            // The placeholder may still be hidden when the first move comes, or after leaveEvent
            // hid it.
            if (m_placeholder->isHidden()) {
                m_placeholder->show();
                raiseBelowArrows(m_placeholder);
            }
            centrePlaceholderOn(event->pos());
            checkPlacement();
            update();
        }
        event->accept();
        return;
    }
    if (ReportElementBaseWidget* widget = elementWidgetAt(event->pos()))
        forwardMouseEvent(event, widget);
}

// Only the left button finishes an arrow, and only one whose drag a press began. Other element
// types are placed by the press, so their release is just consumed.
void ReportPageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_state == Inserting) {
        if (m_insertType == ReportElementType::Arrow && m_arrowDragging && event->button() == Qt::LeftButton)
            finishArrow(event->pos());
        event->accept();
        return;
    }
    if (ReportElementBaseWidget* widget = elementWidgetAt(event->pos()))
        forwardMouseEvent(event, widget);
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so during an
// insertion it places nothing.
void ReportPageWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_state == Inserting) {
        event->accept();
        return;
    }
    if (ReportElementBaseWidget* widget = elementWidgetAt(event->pos()))
        forwardMouseEvent(event, widget);
}

void ReportPageWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (m_state == Inserting && m_insertType != ReportElementType::Arrow && m_placeholder != nullptr &&
        m_placeholder->isHidden()) {
        m_placeholder->show();
        raiseBelowArrows(m_placeholder);
    }
}

void ReportPageWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    // The blocked flag described a place the cursor has now left; the next move checks again.
    if (m_placeholder != nullptr && !m_placeholder->isHidden()) {
        m_placeholder->hide();
        m_placementBlocked = false;
        update();
    }
}

// Makes a widget the current one. Null is ignored, since deselecting is the work of
// clearSelection, and so is a selection during an insertion.
void ReportPageWidget::onElementSelected(ReportElementBaseWidget* element_widget)
{
    if (m_state == Inserting || element_widget == nullptr)
        return;
    if (m_state == Idle)
        m_state = Selected;
    if (element_widget != m_currentWidget) {
        if (m_currentWidget != nullptr)
            m_currentWidget->setSelectState(false);
        // Set before the signal, so a receiver that asks for the current widget gets the new one.
        m_currentWidget = element_widget;
        element_widget->setSelectState(true);
        emit sigCurrentElementWidgetChanged(element_widget);
        if (qobject_cast<ReportElementArrowWidget*>(element_widget) == nullptr)
            raiseBelowArrows(element_widget);
    }
    // Runs even when the current widget did not change, so no other listed widget stays marked as
    // selected.
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets)) {
        if (widget != element_widget)
            widget->setSelectState(false);
    }
}

void ReportPageWidget::clearSelection()
{
    for (ReportElementBaseWidget* widget : qAsConst(m_elementWidgets))
        widget->setSelectState(false);
    // The signal goes out only if there was a current widget, so clearing twice tells receivers
    // once.
    if (m_currentWidget != nullptr) {
        m_currentWidget = nullptr;
        emit sigCurrentElementWidgetChanged(nullptr);
    }
    m_state = Idle;
    update();
}

// Tells whether a widget may take this geometry, frame margin included. Type 1 checks both sides
// against the smallest size, 2 only the width, 3 only the height, and other values neither. At
// 1.3333334 pixels per point an inner width of 133 pixels is 99.75 points and refused, while 134
// is about 100.5 and passes. The caller must have checked m_page.
bool ReportPageWidget::isGeometryAllowed(ReportElementBaseWidget* widget, const QRect& geometry, int type) const
{
    const int margin = ReportElementBaseWidget::kFrameMargin;
    const QRect inner = geometry.adjusted(margin, margin, -margin, -margin);
    const QRectF innerPoints = ReportPixelScale::toPoints(inner, pixelScale());
    const bool narrow = innerPoints.width() < kSmallestSide;
    const bool low = innerPoints.height() < kSmallestSide;
    if ((type == 1 && (narrow || low)) || (type == 2 && narrow) || (type == 3 && low))
        return false;
    if (!getContentRect().contains(inner))
        return false;
    for (const ReportElementRow& row : m_page->getElementRows(widget->getReportElement())) {
        // Touching edges do not intersect in QRectF, so a gap of exactly kElementGap passes.
        // Beside an element that ends at x 200, grown to 203, one may start at 203 but not at 202.
        if (row.rect.adjusted(-kElementGap, -kElementGap, kElementGap, kElementGap).intersects(innerPoints))
            return false;
    }
    return true;
}

void ReportPageWidget::onChangeElementGeometry(ReportElementBaseWidget* element_widget, QRect new_geometry, int type)
{
    if (m_page == nullptr || element_widget == nullptr)
        return;
    const QRect old = element_widget->geometry();
    // The whole proposal, else its horizontal part, else its vertical part: an element slides
    // along an obstacle instead of stopping.
    const QRect candidates[] = {
        new_geometry,
        QRect(new_geometry.x(), old.y(), new_geometry.width(), old.height()),
        QRect(old.x(), new_geometry.y(), old.width(), new_geometry.height()),
    };
    // The first allowed candidate wins; if none is, the widget keeps its geometry. With the old
    // position at 100,100 and 130,140 proposed, an obstacle below leaves 130,100 as the next try,
    // then 100,140.
    for (const QRect& candidate : candidates) {
        if (isGeometryAllowed(element_widget, candidate, type)) {
            element_widget->setWidgetGeometry(candidate);
            return;
        }
    }
}

void ReportPageWidget::deleteSelectedElement()
{
    if (m_state != Selected || m_currentWidget == nullptr || m_page == nullptr)
        return;
    ReportElementBaseWidget* widget = m_currentWidget;
    // Fetched now, because the widget is gone by the time the element is deleted.
    ReportElementBase* element = widget->getReportElement();
    // Receivers let go of the widget before it goes, and of the element before that goes.
    m_currentWidget = nullptr;
    emit sigCurrentElementWidgetChanged(nullptr);
    m_elementWidgets.removeAll(widget);
    delete widget;
    if (element != nullptr) {
        const bool keyPicture = element->getElementType() == ReportElementType::IrImage;
        // The page gives up the element without destroying it. For an infrared picture the
        // remaining elements are refreshed in between, when it is off the page but still alive.
        m_page->deleteElement(element);
        if (keyPicture)
            updateReportElements();
        delete element;
    }
    emit sigPageContentsChanged();
}
