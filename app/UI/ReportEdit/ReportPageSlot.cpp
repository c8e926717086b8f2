/*
 * Paints a white sheet with the page's margin box and remembers the zoom and the element type
 * being inserted. A refresh signal reaches the widget's own slot through a queued connection, so
 * the repaint is requested from the event loop and not inside the emitting call.
 */
#include "UI/ReportEdit/ReportPageSlot.h"

#include "ReportDocument/ReportPage.h"

#include <QPainter>

#include <cmath>

namespace reportpageslot {

constexpr float kPixelsPerPoint = 1.3333334f;

} // namespace reportpageslot

ReportPageSlot::ReportPageSlot(QWidget* parent) : QWidget(parent)
{
    setPageSizeScale(1.0f);
    connect(this, &ReportPageSlot::sigRefreshPageContents, this, &ReportPageSlot::onRefreshPageContents,
            Qt::QueuedConnection);
}

void ReportPageSlot::setReportPage(ReportPage* page)
{
    m_page = page;
    update();
}

void ReportPageSlot::setPageSizeScale(float scale)
{
    m_scale = scale;
    // The size is truncated: a scale of 0.5 gives 397 x 561.
    setFixedSize(int(795 * scale), int(1123 * scale));
}

QImage ReportPageSlot::renderPageImage()
{
    return grab().toImage();
}

void ReportPageSlot::startAddReportElement(int reportElementType)
{
    m_insertingType = reportElementType;
}

void ReportPageSlot::cancelAddReportElement()
{
    m_insertingType = 0;
}

void ReportPageSlot::deleteSelectedElement() {}

void ReportPageSlot::resetPageState()
{
    // The stop signal goes out only if an insertion was under way; cancelAddReportElement resets
    // the type without any signal.
    if (m_insertingType == 0)
        return;
    m_insertingType = 0;
    emit sigStopAddReportElement();
}
void ReportPageSlot::updatePageNumber()
{
    update();
}

void ReportPageSlot::onRefreshPageContents()
{
    update();
}

void ReportPageSlot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_page)
        return;
    const ReportPageSetup setup = m_page->getPageSetup();
    const double pixels = double(m_scale * reportpageslot::kPixelsPerPoint);
    const int h = setup.horizonMargin;
    const int v = setup.verticalMargin;
    painter.setPen(QColor(200, 200, 200));
    // Margins are subtracted from a sheet of 595 x 842 points. At scale 1, margins of 36 put the
    // corners at 48, 48 and 745, 1074.
    painter.drawRect(QRect(QPoint(int(h * pixels), int(v * pixels)),
                           QPoint(int((595 - h) * pixels), int((842 - v) * pixels))));
}
