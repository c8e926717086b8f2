#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"
#include "ui_PdfWidget.h"

#include <QScrollBar>

#include <QtDebug>

namespace {

// Space kept around a page scrolled into view.
constexpr int kScrollMargin = 50;

} // namespace

PdfWidget::PdfWidget(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PdfWidget>())
{
    ui->setupUi(this);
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
    for (int pageIndex = 0; pageIndex < m_pageCount; ++pageIndex) {
        auto* view = new PdfPageView();
        view->setPageIndex(pageIndex);
        view->setViewSize(viewSize);
        ui->layoutPdfView->addWidget(view);
        m_pageViews.append(view);
    }
    m_loader->setRenderSize(viewSize);
    m_loader->startLoadPdf();
    m_currentPage = 0;
    scrollToView(0);
    return true;
}

void PdfWidget::reset()
{
    for (PdfPageView* view : qAsConst(m_pageViews)) {
        ui->layoutPdfView->removeWidget(view);
        view->deleteLater();
    }
    m_pageViews.clear();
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
