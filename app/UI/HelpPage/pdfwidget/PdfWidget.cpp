#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"
#include "ui_PdfWidget.h"

#include <QEvent>
#include <QScrollBar>

#include <QtDebug>

#include <algorithm>

namespace {

// Space kept around a page scrolled into view.
constexpr int kScrollMargin = 50;

} // namespace

PdfWidget::PdfWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PdfWidget>())
{
    ui->setupUi(this);
    connect(ui->PdfscrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &PdfWidget::onScrolled);
}

PdfWidget::~PdfWidget()
{
    if (m_loader && m_loader->isLoading())
        m_loader->stopLoadPdf();
}

QString PdfWidget::getCurrentFile() const
{
    return m_currentFile;
}

int PdfWidget::getPageCount() const
{
    return m_pageCount;
}

int PdfWidget::getCurrentPage() const
{
    return m_currentPage;
}

QList<PdfPageView*> PdfWidget::pageViews() const
{
    return m_pageViews;
}

bool PdfWidget::loadPdf(QString sPdfFile)
{
    if (sPdfFile.isEmpty())
        return false;
    if (sPdfFile == m_currentFile)
        return true;
    if (!m_loader) {
        m_loader = new PdfLoader(this);
        connect(m_loader, &PdfLoader::sigPageLoaded, this, &PdfWidget::setPageImage);
        connect(m_loader, &PdfLoader::sigPdfLoadFinished, this, &PdfWidget::onLoadPdfFinished);
    } else if (m_loader->isLoading()) {
        m_loader->stopLoadPdf();
    }
    reset();
    // A file that does not open leaves no pages behind, and the next call tries it again.
    if (!m_loader->setPdfFile(sPdfFile)) {
        qWarning() << "pdf file not shown" << sPdfFile;
        return false;
    }
    m_currentFile = sPdfFile;
    m_pageCount = m_loader->getPageCount();
    m_pageSize = m_loader->getPageSize();
    const QSize viewSize = computeViewSize();
    m_isPageCurrent.fill(false, m_pageCount);
    for (int pageIndex = 0; pageIndex < m_pageCount; ++pageIndex) {
        auto* view = new PdfPageView();
        view->setPageIndex(pageIndex);
        view->setViewSize(viewSize);
        ui->layoutPdfView->addWidget(view);
        m_pageViews.append(view);
    }
    m_currentPage = 0;
    scrollToView(0);
    // At the resolution of the screen the pages are shown on, the ones in sight first.
    m_renderRatio = devicePixelRatioF();
    m_loader->setRenderSize(wantedRenderSize(viewSize, m_renderRatio));
    m_loader->setDevicePixelRatio(m_renderRatio);
    m_renderSize = m_loader->getRenderSize();
    m_loader->prioritisePages(pagesInSight());
    m_loader->startLoadPdf();
    return true;
}

void PdfWidget::reset()
{
    for (PdfPageView* view : qAsConst(m_pageViews)) {
        ui->layoutPdfView->removeWidget(view);
        view->deleteLater();
    }
    m_pageViews.clear();
    m_isPageCurrent.clear();
    m_pageCount = 0;
    m_currentPage = -1;
    m_currentFile.clear();
}

void PdfWidget::nextPage()
{
    if (m_currentPage == m_pageCount - 1)
        return;
    ++m_currentPage;
    scrollToView(m_currentPage);
}

void PdfWidget::prevPage()
{
    if (m_currentPage == 0)
        return;
    --m_currentPage;
    scrollToView(m_currentPage);
}

void PdfWidget::showPage(int nPageIndex)
{
    scrollToView(nPageIndex);
}

void PdfWidget::setPageImage(int nPageIndex, QImage image)
{
    if (nPageIndex < 0 || nPageIndex >= m_pageViews.size())
        return;
    PdfPageView* view = m_pageViews.at(nPageIndex);
    if (view->getPageIndex() != nPageIndex) {
        qWarning() << "logical error" << nPageIndex << view->getPageIndex();
        return;
    }
    view->setImage(image);
    if (!image.isNull())
        m_isPageCurrent[nPageIndex] =
            image.size() == m_renderSize && qFuzzyCompare(image.devicePixelRatioF(), m_renderRatio);
}

void PdfWidget::onLoadPdfFinished()
{
    qDebug() << "load pdf finished" << m_currentFile;
}

void PdfWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize viewSize = computeViewSize();
    if (viewSize.isEmpty())
        return;
    for (PdfPageView* view : qAsConst(m_pageViews))
        view->setViewSize(viewSize);
    renderAgainIfResolutionChanged();
}

bool PdfWidget::event(QEvent* event)
{
    const bool isHandled = QWidget::event(event);
    // Moved to a screen of another pixel ratio.
    if (event->type() == QEvent::ScreenChangeInternal)
        renderAgainIfResolutionChanged();
    return isHandled;
}

void PdfWidget::onScrolled()
{
    if (!m_loader || !m_loader->isLoading())
        return;
    QList<int> waiting;
    for (int pageIndex : pagesInSight()) {
        if (!m_isPageCurrent.value(pageIndex))
            waiting.append(pageIndex);
    }
    if (!waiting.isEmpty())
        m_loader->prioritisePages(waiting);
}

void PdfWidget::renderAgainIfResolutionChanged()
{
    if (!m_loader || m_pageViews.isEmpty())
        return;
    const QSize viewSize = computeViewSize();
    if (viewSize.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize renderSize = m_loader->boundedRenderSize(wantedRenderSize(viewSize, ratio));
    if (renderSize == m_renderSize && qFuzzyCompare(ratio, m_renderRatio))
        return;
    // The views keep their pages, scaled, until the new ones come.
    m_renderSize = renderSize;
    m_renderRatio = ratio;
    m_isPageCurrent.fill(false);
    m_loader->renderAgain(renderSize, ratio, pagesInSight());
}

QSize PdfWidget::wantedRenderSize(const QSize& viewSize, qreal ratio)
{
    QSize size(qRound(viewSize.width() * ratio), qRound(viewSize.height() * ratio));
    // Very wide views on very dense screens are rendered at the largest size the loader takes and
    // drawn a little enlarged, rather than at the first page's own small size.
    const QSize largest(PdfLoader::kMaxRenderWidth, PdfLoader::kMaxRenderHeight);
    if (size.width() > largest.width() || size.height() > largest.height())
        size.scale(largest, Qt::KeepAspectRatio);
    return size;
}

QList<int> PdfWidget::pagesInSight() const
{
    QList<int> pages;
    if (m_pageViews.isEmpty())
        return pages;
    // The views are stacked without gaps, all of one height, whether or not laid out yet.
    const int pageHeight = m_pageViews.first()->height();
    if (pageHeight <= 0)
        return pages;
    const int top = ui->PdfscrollArea->verticalScrollBar()->value();
    const int bottom = top + std::max(ui->PdfscrollArea->viewport()->height(), 1) - 1;
    const int last = std::min(bottom / pageHeight, int(m_pageViews.size()) - 1);
    for (int pageIndex = std::max(top / pageHeight, 0); pageIndex <= last; ++pageIndex)
        pages.append(pageIndex);
    return pages;
}

int PdfWidget::pageContainerWidth() const
{
    // Once shown, the viewport is the width the container follows; the container itself is held at
    // the old page width by its fixed-size views when the viewer narrows.
    if (ui->PdfscrollArea->isVisible())
        return ui->PdfscrollArea->viewport()->width();
    return ui->pdfView->width();
}

QSize PdfWidget::computeViewSize() const
{
    if (m_pageSize.width() <= 0 || m_pageSize.height() <= 0)
        return QSize();
    const int width = pageContainerWidth();
    return QSize(width, width * m_pageSize.height() / m_pageSize.width());
}

void PdfWidget::scrollToView(int pageIndex)
{
    if (pageIndex < 0 || pageIndex >= m_pageViews.size())
        return;
    PdfPageView* view = m_pageViews.at(pageIndex);
    if (view->height() + 2 * kScrollMargin <= ui->PdfscrollArea->viewport()->height()) {
        ui->PdfscrollArea->ensureWidgetVisible(view, kScrollMargin, kScrollMargin);
        return;
    }
    // A page taller than the viewport would be centred, which opens it in its middle: its top is
    // where reading starts.
    ui->layoutPdfView->activate();
    ui->PdfscrollArea->verticalScrollBar()->setValue(view->y());
}
