/*
 * Shows a reduced picture of a report page with its number and reports a click on it. Setting a
 * page takes a picture at once, while later change signals from the page are gathered into a
 * queued update. A click selects the thumbnail before it is announced; deselecting is left to
 * whoever calls setSelected.
 */
#include "UI/ReportEdit/ReportPageThumbWidget.h"

#include "ui_ReportPageThumbWidget.h"

#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Close to the proportions of A4, where a height of 200 goes with a width of about 141.4, so a
// page of that shape is hardly distorted although the scaling ignores the aspect ratio.
constexpr int kThumbWidth = 142;
constexpr int kThumbHeight = 200;
constexpr int kSelectionFrame = 4;
} // namespace

ReportPageThumbWidget::ReportPageThumbWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportPageThumbWidget>())
{
    ui->setupUi(this);
}

ReportPageThumbWidget::~ReportPageThumbWidget() = default;

void ReportPageThumbWidget::setPageIndex(int index)
{
    m_pageIndex = index;
    // The index counts from 0, the label from 1.
    ui->labelPageIndex->setText(QString::number(index + 1));
}

void ReportPageThumbWidget::setPageWidget(ReportPageWidget* page_widget)
{
    if (page_widget == m_pageWidget)
        return;
    // Cuts only the old page's connections to this thumbnail, so its changes no longer cause grabs
    // here.
    if (m_pageWidget != nullptr)
        disconnect(m_pageWidget, nullptr, this, nullptr);
    m_pageWidget = page_widget;
    if (m_pageWidget != nullptr) {
        connect(m_pageWidget, &ReportPageWidget::sigPageContentsChanged, this,
                &ReportPageThumbWidget::scheduleThumbImageUpdate);
        connect(m_pageWidget, &ReportPageWidget::sigPageContentsRefreshed, this,
                &ReportPageThumbWidget::scheduleThumbImageUpdate);
    }
    updatePageThumbImage();
}

void ReportPageThumbWidget::scheduleThumbImageUpdate()
{
    // Any number of changes before the next pass give one grab: the picture would be the same.
    if (m_updateQueued)
        return;
    m_updateQueued = true;
    QMetaObject::invokeMethod(this, &ReportPageThumbWidget::updatePageThumbImage, Qt::QueuedConnection);
}

void ReportPageThumbWidget::updatePageThumbImage()
{
    // Cleared before the grab, so a change signalled while the page is being drawn queues another
    // pass instead of being dropped.
    m_updateQueued = false;
    if (m_pageWidget == nullptr || m_pageWidget->getReportPage() == nullptr) {
        ui->labelPageThumbImage->setPixmap(QPixmap());
        return;
    }
    const QPixmap page = m_pageWidget->grabThumbnail();
    ++m_grabCount;
    ui->labelPageThumbImage->setPixmap(
        page.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void ReportPageThumbWidget::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ReportPageThumbWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A click on the selected thumbnail announces nothing.
    if (m_selected)
        return;
    setSelected(true);
    emit sigThumbPageSelected(m_pageIndex);
}

void ReportPageThumbWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_selected)
        return;
    QPainter painter(this);
    painter.setPen(QPen(ReportElementBaseWidget::selectionColour(), kSelectionFrame));
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the widget's edge, so about half of its 4 pixels fall outside and are
    // clipped.
    painter.drawRect(rect());
}

ReportPageWidget* ReportPageThumbWidget::getPageWidget() const
{
    return m_pageWidget;
}
