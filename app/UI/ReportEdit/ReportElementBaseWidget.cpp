/*
 * Common behaviour of the widgets that show a report element on the page: placing them by the
 * element's geometry, changing font and relations, selecting, moving and resizing. The element
 * holds its geometry in page points, the widget is in zoomed pixels and larger by a margin for the
 * selection frame; placeOnPage and setWidgetGeometry convert in opposite directions. A mouse drag
 * does not move the widget here: mouseMoveEvent emits a proposed rectangle, and the receiver
 * decides what to apply. Changes to font and relations go to the element first, then refresh the
 * widget, then emit sigElementContentChanged.
 */
#include "UI/ReportEdit/ReportElementBaseWidget.h"

#include "Common/ConfigInfo.h"
#include "ReportDocument/ReportBuilder.h"
#include "ReportDocument/ReportElementBase.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportPixelScale.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Edition whose selection frames are yellow.
constexpr int kYellowFrameEdition = 8;

// Indexed like handleBox, clockwise from the top left corner; opposite handles share a shape. The
// index must be 0 to 7, as it is not checked.
Qt::CursorShape handleCursor(int index)
{
    static const Qt::CursorShape shapes[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,   Qt::SizeBDiagCursor,
                                             Qt::SizeHorCursor,   Qt::SizeFDiagCursor, Qt::SizeVerCursor,
                                             Qt::SizeBDiagCursor, Qt::SizeHorCursor};
    return shapes[index];
}

} // namespace

// With a parent that is not a ReportPageWidget the page pointer is null; the zoom then counts as 1
// and the widget is not placed by its element.
ReportElementBaseWidget::ReportElementBaseWidget(ReportElementBase* element, QWidget* parent)
    : QWidget(parent), m_pageWidget(qobject_cast<ReportPageWidget*>(parent)), m_element(element)
{
    setMouseTracking(true);
    // Calls placeOnPage rather than updateWidget, since a virtual call in a constructor would not
    // reach a subclass's override anyway.
    placeOnPage();
}

ReportElementBaseWidget::~ReportElementBaseWidget() = default;

int ReportElementBaseWidget::elementType() const
{
    return m_element != nullptr ? m_element->getElementType() : 0;
}

ReportFontSetup ReportElementBaseWidget::getFontSetup() const
{
    return m_element != nullptr ? m_element->getFontSetup() : ReportFontSetup();
}

QString ReportElementBaseWidget::getRelatedKeyElementId() const
{
    return m_element != nullptr ? m_element->getRelatedKeyElementId() : QString();
}

QString ReportElementBaseWidget::getRelatedAnalyzeObject() const
{
    return m_element != nullptr ? m_element->getRelatedAnalyzeObject() : QString();
}

float ReportElementBaseWidget::pageZoom() const
{
    return m_pageWidget != nullptr ? m_pageWidget->getPageSizeScale() : 1.0f;
}

double ReportElementBaseWidget::pixelScale() const
{
    return ReportPixelScale::factor(pageZoom());
}

// Afterwards the getters return defaults and the setters leave without effect, so the widget can
// outlive its element.
void ReportElementBaseWidget::forgetElement()
{
    m_element = nullptr;
}

// Handles run clockwise: 0 top left, 1 top, 2 top right, 3 right, 4 bottom right, 5 bottom, 6
// bottom left, 7 left. Both corner points count, so a box is 7 by 7 pixels. For a rectangle at
// (0,0) of 100 by 60, handle 1 spans x 47 to 53, and handle 4 spans x 93 to 99 and y 53 to 59.
// Another index gives an empty rectangle.
QRect ReportElementBaseWidget::handleBox(const QRect& rect, int index)
{
    const int l = rect.left();
    const int t = rect.top();
    const int r = rect.right();
    const int b = rect.bottom();
    const int mx = l + rect.width() / 2;
    const int my = t + rect.height() / 2;
    switch (index) {
    case 0:
        return QRect(QPoint(l, t), QPoint(l + 6, t + 6));
    case 1:
        return QRect(QPoint(mx - 3, t), QPoint(mx + 3, t + 6));
    case 2:
        return QRect(QPoint(r - 6, t), QPoint(r, t + 6));
    case 3:
        return QRect(QPoint(r - 6, my - 3), QPoint(r, my + 3));
    case 4:
        return QRect(QPoint(r - 6, b - 6), QPoint(r, b));
    case 5:
        return QRect(QPoint(mx - 3, b - 6), QPoint(mx + 3, b));
    case 6:
        return QRect(QPoint(l, b - 6), QPoint(l + 6, b));
    case 7:
        return QRect(QPoint(l, my - 3), QPoint(l + 6, my + 3));
    default:
        return QRect();
    }
}

// Returns 0 to 7 for a handle, 8 for the frame between handles and -1 for the inside or outside.
// The inside is ruled out first, so any part of a handle reaching beyond the band does not count.
int ReportElementBaseWidget::frameHitOf(const QRect& rect, const QPoint& point)
{
    const QRect inner(QPoint(rect.left() + kFrameBand, rect.top() + kFrameBand),
                      QPoint(rect.right() - kFrameBand, rect.bottom() - kFrameBand));
    if (!rect.contains(point) || inner.contains(point))
        return -1;
    for (int index = 0; index < 8; ++index) {
        if (handleBox(rect, index).contains(point))
            return index;
    }
    return 8;
}

QColor ReportElementBaseWidget::selectionColour()
{
    return ConfigInfo::getVersionType() == kYellowFrameEdition ? QColor(255, 204, 0) : QColor(0, 118, 255);
}

void ReportElementBaseWidget::setReportElement(ReportElementBase* report_element)
{
    m_element = report_element;
    updateWidget();
}

// Writes and signals even if the setup is equal to the present one, unlike applyFontSetup.
void ReportElementBaseWidget::setFontSetup(ReportFontSetup font_setup)
{
    if (m_element == nullptr)
        return;
    m_element->setFontSetup(font_setup);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementBaseWidget::applyFontSetup(const ReportFontSetup& changed)
{
    if (m_element == nullptr || changed == getFontSetup())
        return;
    m_element->setFontSetup(changed);
    updateWidget();
    emit sigElementContentChanged(this);
}

// Each setter changes one field of the effective setup; an equal value leaves the element inheriting.
#define CALORIX_FONT_FIELD_SETTER(Setter, Type, field)                                                                 \
    void ReportElementBaseWidget::Setter(Type value)                                                                   \
    {                                                                                                                  \
        ReportFontSetup setup = getFontSetup();                                                                        \
        if (setup.field == value)                                                                                      \
            return;                                                                                                    \
        setup.field = value;                                                                                           \
        applyFontSetup(setup);                                                                                         \
    }
// The whole effective setup is handed on, not just the changed field. Without an element the
// comparison is made with a default setup, and applyFontSetup then stops.
CALORIX_FONT_FIELD_SETTER(setFontFamily, QString, fontFamily)
CALORIX_FONT_FIELD_SETTER(setFontSize, int, fontSize)
CALORIX_FONT_FIELD_SETTER(setFontColor, QColor, fontColor)
CALORIX_FONT_FIELD_SETTER(setHighLightColor, QColor, highlightColor)
CALORIX_FONT_FIELD_SETTER(setBold, bool, bold)
CALORIX_FONT_FIELD_SETTER(setItalic, bool, italic)
CALORIX_FONT_FIELD_SETTER(setUnderline, bool, underline)
CALORIX_FONT_FIELD_SETTER(setStrike, bool, strike)
CALORIX_FONT_FIELD_SETTER(setElementAlignment, int, alignment)
#undef CALORIX_FONT_FIELD_SETTER

void ReportElementBaseWidget::setRelatedKeyElementId(QString id)
{
    if (m_element == nullptr)
        return;
    m_element->setRelatedKeyElementId(id);
    updateWidget();
    emit sigElementContentChanged(this);
}

void ReportElementBaseWidget::setRelatedAnalyzeObject(QString object_id)
{
    if (m_element == nullptr)
        return;
    // There is no comparison with the old value, so setting the same object again also refreshes
    // and signals.
    m_element->setRelatedAnalyzeObject(object_id);
    updateWidget();
    emit sigElementContentChanged(this);
}

// Takes the outer rectangle including the frame margin and stores the part inside it, so the
// margin does not become part of the report. It emits no signal.
void ReportElementBaseWidget::setWidgetGeometry(QRect rect)
{
    setGeometry(rect);
    if (m_element == nullptr)
        return;
    const QRect inner = rect.adjusted(kFrameMargin, kFrameMargin, -kFrameMargin, -kFrameMargin);
    m_element->setGeometry(ReportPixelScale::toPoints(inner, pixelScale()));
}

void ReportElementBaseWidget::updateWidget()
{
    placeOnPage();
}

void ReportElementBaseWidget::placeOnPage()
{
    if (m_element == nullptr || m_pageWidget == nullptr)
        return;
    const QRect pixels = ReportPixelScale::toPixels(m_element->getGeometry(), pixelScale());
    // Grows the box by the same margin that setWidgetGeometry takes off; the two must stay equal,
    // or an element would grow or shrink with each round trip.
    setGeometry(pixels.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
}

QFont ReportElementBaseWidget::zoomedFont(const ReportFontSetup& setup) const
{
    QFont font = ReportBuilder::fontFromSetup(setup);
    // A 12 point font at zoom 0.5 becomes 6 points. At zoom 0.05 the result of 0.6 is raised to 1,
    // because Qt does not accept sizes of zero or less.
    font.setPointSizeF(qMax(1.0, double(setup.fontSize) * double(pageZoom())));
    return font;
}

void ReportElementBaseWidget::setSelectState(bool selected)
{
    m_selected = selected;
    updateSelectState();
}

void ReportElementBaseWidget::setSelectState()
{
    // Goes through the virtual overload, so a subclass's own selection handling runs here too.
    setSelectState(true);
}

void ReportElementBaseWidget::saveElementContents() {}

void ReportElementBaseWidget::updateSelectState()
{
    update();
}

// A watched child without a cursor of its own shows this widget's cursor, so a resize shape left
// over from hover is reset when the pointer enters the child.
bool ReportElementBaseWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter)
        setCursor(Qt::ArrowCursor);
    return QWidget::eventFilter(watched, event);
}

// Sets up what a press would do: m_dragMode is -1 for nothing, 0 for moving by the frame and 1 for
// resizing with the handle in m_handleIndex.
void ReportElementBaseWidget::hover(const QPoint& position)
{
    setCursor(Qt::ArrowCursor);
    m_handleIndex = -1;
    m_dragMode = -1;
    const int hit = frameHitOf(rect(), position);
    if (hit < 0)
        return;
    m_dragMode = 0;
    setCursor(Qt::SizeAllCursor);
    if (hit < 8) {
        m_handleIndex = hit;
        m_dragMode = 1;
        setCursor(handleCursor(hit));
    }
}

void ReportElementBaseWidget::mousePressEvent(QMouseEvent* event)
{
    // A press on an unselected widget asks for selection with any mouse button and starts no drag;
    // moving needs a further press on the frame.
    if (!m_selected) {
        emit sigElementSelected(this);
        return;
    }
    if (event->button() != Qt::LeftButton || frameHitOf(rect(), event->pos()) < 0)
        return;
    hover(event->pos());
    m_pressPosition = event->pos();
    m_pressed = true;
}

void ReportElementBaseWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        if (m_selected)
            hover(event->pos());
        return;
    }
    if (event->pos() == m_pressPosition)
        return;
    const QRect current = geometry();
    if (m_dragMode == 0) {
        // The shift is measured from the press position in the widget's own coordinates. Once the
        // receiver has moved the widget, the pointer is back at that position, so it is not
        // updated here.
        const QRect proposal = current.translated(event->pos() - m_pressPosition);
        if (proposal.isValid() && proposal != current)
            emit sigElementChanged(this, proposal, 0);
        return;
    }
    if (m_dragMode != 1)
        return;
    // The geometry is relative to the parent, so the pointer has to be as well.
    const QPoint p = mapToParent(event->pos());
    QRect proposal = current;
    // Tells the receiver which sides the drag changes: 1 for a corner, 2 for the width alone, 3
    // for the height alone; a move is sent as 0.
    int type = 1;
    switch (m_handleIndex) {
    case 0:
        // setLeft and setTop keep the opposite edge in place, while setWidth and setHeight keep
        // the left and top edges, so the side facing the handle stays put. With left at 100 and
        // the pointer at 150 the width becomes 50, covering 100 to 149.
        proposal.setLeft(p.x());
        proposal.setTop(p.y());
        break;
    case 1:
        proposal.setTop(p.y());
        type = 3;
        break;
    case 2:
        proposal.setTop(p.y());
        proposal.setWidth(p.x() - proposal.left());
        break;
    case 3:
        proposal.setWidth(p.x() - proposal.left());
        type = 2;
        break;
    case 4:
        proposal.setWidth(p.x() - proposal.left());
        proposal.setHeight(p.y() - proposal.top());
        break;
    case 5:
        proposal.setHeight(p.y() - proposal.top());
        type = 3;
        break;
    case 6:
        proposal.setLeft(p.x());
        proposal.setHeight(p.y() - proposal.top());
        break;
    case 7:
        proposal.setLeft(p.x());
        type = 2;
        break;
    default:
        return;
    }
    // Drops a drag past the opposite edge: with the right edge at 149, a left edge at 160 gives a
    // width of -10.
    if (proposal.width() > 0 && proposal.height() > 0 && proposal != current)
        emit sigElementChanged(this, proposal, type);
}

void ReportElementBaseWidget::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    if (!m_pressed)
        return;
    // Sent before the drag state is cleared, and also when the pointer did not move.
    emit sigElementRelease(this);
    m_pressed = false;
    m_pressPosition = QPoint(0, 0);
    m_handleIndex = -1;
    m_dragMode = -1;
}

void ReportElementBaseWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    const QColor colour = selectionColour();
    painter.setPen(QPen(colour, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
    painter.setPen(QPen(colour, 1));
    // A one-pixel outline covers one pixel more than the rectangle's size, so the box is reduced
    // by one to cover the same 7 by 7 pixels that frameHitOf tests.
    for (int index = 0; index < 8; ++index)
        painter.drawRect(handleBox(rect(), index).adjusted(0, 0, -1, -1));
}
