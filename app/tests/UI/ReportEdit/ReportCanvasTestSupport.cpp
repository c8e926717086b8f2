/*
 * Replays mouse input on a report canvas and sets up the document, page and canvas it acts on.
 * mouseAt and dragOnCanvas take canvas points, pick the child under the point and pass positions
 * mapped into it to mouseOn, which delivers synchronously. The fixture's constructor makes the
 * document and page but no canvas, so makeCanvas must run before reloadCanvas or a mouse helper
 * used on m_canvas. Elements added after that reach the canvas through reloadCanvas.
 */
#include "ReportCanvasTestSupport.h"

#include "ReportDocument/ReportElementBase.h"
#include "ReportDocument/ReportPage.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "../../ReportDocument/ReportTestSupport.h"

#include <QApplication>
#include <QMouseEvent>

namespace reportedit {

void mouseOn(QWidget* widget, QEvent::Type type, const QPoint& point, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, point, widget->mapToGlobal(point), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

void mouseAt(ReportPageWidget* canvas, QEvent::Type type, const QPoint& point, Qt::MouseButton button,
             Qt::MouseButtons buttons)
{
    QWidget* target = canvas->childAt(point);
    if (target == nullptr)
        target = canvas;
    mouseOn(target, type, target->mapFrom(canvas, point), button, buttons);
}

void dragOnCanvas(ReportPageWidget* canvas, const QPoint& from, const QPoint& to, int steps)
{
    QWidget* grabbed = canvas->childAt(from);
    if (grabbed == nullptr)
        grabbed = canvas;
    // The widget pressed keeps the mouse until the release, as with a real pointer.
    mouseOn(grabbed, QEvent::MouseButtonPress, grabbed->mapFrom(canvas, from), Qt::LeftButton, Qt::LeftButton);
    // Multiplying before dividing makes the last step land exactly on the end point; a distance of
    // 10 in 4 steps moves to 3, 5, 8 and 10, as QPoint rounds.
    for (int step = 1; step <= steps; ++step) {
        const QPoint point = from + (to - from) * step / steps;
        // Mapped anew for each move, because the grabbed widget may itself move during the drag.
        mouseOn(grabbed, QEvent::MouseMove, grabbed->mapFrom(canvas, point), Qt::NoButton, Qt::LeftButton);
    }
    mouseOn(grabbed, QEvent::MouseButtonRelease, grabbed->mapFrom(canvas, to), Qt::LeftButton, Qt::NoButton);
}

CanvasFixture::CanvasFixture()
{
    reporttest::prepareReportEnvironment();
    m_document = std::make_unique<OrvelReportDocument>();
    m_page = m_document->addEmptyReportPage();
}

CanvasFixture::~CanvasFixture()
{
    m_canvas.reset();
}

void CanvasFixture::makeCanvas(float zoom, int horizonMargin, int verticalMargin)
{
    ReportPageSetup setup = m_document->getPageSetup();
    setup.horizonMargin = horizonMargin;
    setup.verticalMargin = verticalMargin;
    m_document->setPageSetup(setup);
    m_canvas = std::make_unique<ReportPageWidget>();
    m_canvas->setPageSizeScale(zoom);
    m_canvas->setReportPage(m_page);
    m_canvas->onRefreshPageContents();
    m_canvas->show();
}

ReportElementBase* CanvasFixture::addElement(int type, const QRectF& points)
{
    ReportElementBase* element = m_page->addReportElement(type);
    element->setGeometry(points);
    return element;
}

void CanvasFixture::reloadCanvas()
{
    // Passing null first makes the second call a change of page rather than the same page again.
    m_canvas->setReportPage(nullptr);
    m_canvas->setReportPage(m_page);
    m_canvas->onRefreshPageContents();
}

} // namespace reportedit
