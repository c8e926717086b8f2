#include "UI/HelpPage/pdfwidget/PdfWidget.h"

#include "UI/HelpPage/pdfloader/PdfLoader.h"
#include "UI/HelpPage/pdfpageview/PdfPageView.h"
#include "ui_PdfWidget.h"

#include <QEvent>
#include <QScrollBar>

#include <QtDebug>

#include <malloc.h>

#include <algorithm>
#include <tuple>
#include <utility>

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
    m_isPageRequested.fill(true, m_pageCount);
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
    const QList<int> sight = pagesInSight();
    m_window = pageWindow(sight);
    m_loader->setPageWindow(m_window.fullFirst, m_window.fullLast, m_window.keptFirst, m_window.keptLast);
    m_loader->prioritisePages(sight);
    m_loader->startLoadPdf();
    m_isFollowingSight = true;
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
    m_isPageRequested.clear();
    m_window = PageWindow();
    m_isFollowingSight = false;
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
    if (image.isNull())
        return;
    m_isPageRequested[nPageIndex] = false;
    m_isPageCurrent[nPageIndex] =
        image.size() == m_renderSize && qFuzzyCompare(image.devicePixelRatioF(), m_renderRatio);
    fitToWindow(nPageIndex);
    // A preview taken before the page came near: it is wanted at full size now.
    const bool isPreview = image.width() < m_renderSize.width() && image.height() < m_renderSize.height();
    if (m_isFollowingSight && isPreview && nPageIndex >= m_window.fullFirst && nPageIndex <= m_window.fullLast) {
        m_isPageRequested[nPageIndex] = true;
        m_loader->renderPages({}, {nPageIndex});
    }
}

void PdfWidget::onLoadPdfFinished()
{
    // Nothing is queued any more; pages passed over outside the window are asked for again when
    // they come near.
    m_isPageRequested.fill(false);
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
    followSight();
}

namespace {

// first .. last widened by extra pages on each side within 0 .. count - 1, the pages cut off at one
// end added at the other.
std::pair<int, int> spanAround(int first, int last, qint64 extra, int count)
{
    const qint64 span = std::min<qint64>(qint64(last - first + 1) + 2 * extra, count);
    qint64 start = std::max<qint64>(qint64(first) - extra, 0);
    start = std::min<qint64>(start, count - span);
    return {int(start), int(start + span - 1)};
}

} // namespace

PdfWidget::PageWindow PdfWidget::pageWindow(const QList<int>& sight) const
{
    PageWindow window;
    if (m_pageCount <= 0)
        return window;
    const int first = sight.isEmpty() ? std::max(m_currentPage, 0) : sight.first();
    const int last = sight.isEmpty() ? first : sight.last();
    const QSize full = m_renderSize.isEmpty() ? m_pageSize : m_renderSize;
    const QSize preview = PdfLoader::previewSize(full);
    const qint64 fullBytes = std::max<qint64>(4, qint64(full.width()) * full.height() * 4);
    const qint64 previewBytes = std::max<qint64>(4, qint64(preview.width()) * preview.height() * 4);
    const qint64 inSight = last - first + 1;
    // At least the neighbours of the pages in sight, whatever their size.
    const qint64 fullExtra = std::max<qint64>(1, (kFullPagesBytes / fullBytes - inSight) / 2);
    const qint64 keptExtra = fullExtra + kPreviewPagesBytes / previewBytes / 2;
    std::tie(window.fullFirst, window.fullLast) = spanAround(first, last, fullExtra, m_pageCount);
    std::tie(window.keptFirst, window.keptLast) = spanAround(first, last, keptExtra, m_pageCount);
    return window;
}

void PdfWidget::fitToWindow(int pageIndex)
{
    PdfPageView* view = m_pageViews.at(pageIndex);
    if (pageIndex < m_window.keptFirst || pageIndex > m_window.keptLast) {
        if (!view->getImage().isNull())
            view->clearImage();
        m_isPageCurrent[pageIndex] = false;
        return;
    }
    if (pageIndex >= m_window.fullFirst && pageIndex <= m_window.fullLast)
        return;
    const QImage image = view->getImage();
    const QSize preview = PdfLoader::previewSize(m_renderSize);
    if (!image.isNull() && (image.width() > preview.width() || image.height() > preview.height())) {
        QImage copy = image.scaled(preview, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        copy.setDevicePixelRatio(image.devicePixelRatioF());
        view->setImage(copy);
    }
    m_isPageCurrent[pageIndex] = false;
}

void PdfWidget::followSight()
{
    if (!m_loader || !m_isFollowingSight || m_pageViews.isEmpty())
        return;
    const QList<int> sight = pagesInSight();
    const PageWindow window = pageWindow(sight);
    if (!(window == m_window)) {
        m_window = window;
        m_loader->setPageWindow(window.fullFirst, window.fullLast, window.keptFirst, window.keptLast);
        for (int pageIndex = 0; pageIndex < m_pageViews.size(); ++pageIndex) {
            fitToWindow(pageIndex);
            // The loader passes over the pages outside the window.
            if (pageIndex < window.keptFirst || pageIndex > window.keptLast)
                m_isPageRequested[pageIndex] = false;
        }
        // The pages let go were rendered on pool threads, whose heaps keep what the GUI thread
        // frees: given back here, or the process grows by every page rendered again.
        malloc_trim(0);
    }
    const auto isWanted = [this](int pageIndex) {
        const bool isFullSize = pageIndex >= m_window.fullFirst && pageIndex <= m_window.fullLast;
        return isFullSize ? !m_isPageCurrent.at(pageIndex) : m_pageViews.at(pageIndex)->getImage().isNull();
    };
    // The pages in sight that lack their image come first, as they did while the document loaded.
    QList<int> first;
    for (int pageIndex : sight) {
        if (pageIndex >= m_window.keptFirst && pageIndex <= m_window.keptLast && isWanted(pageIndex))
            first.append(pageIndex);
    }
    QList<int> rest;
    for (int pageIndex = m_window.keptFirst; pageIndex <= m_window.keptLast; ++pageIndex) {
        if (!m_isPageRequested.at(pageIndex) && !first.contains(pageIndex) && isWanted(pageIndex))
            rest.append(pageIndex);
    }
    if (first.isEmpty() && rest.isEmpty())
        return;
    for (const QList<int>* pages : {&first, &rest}) {
        for (int pageIndex : *pages)
            m_isPageRequested[pageIndex] = true;
    }
    m_loader->renderPages(first, rest);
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
    // The views keep their pages, scaled, until the new ones come (previews or none outside the
    // window).
    m_renderSize = renderSize;
    m_renderRatio = ratio;
    m_isPageCurrent.fill(false);
    m_isPageRequested.fill(true);
    const QList<int> sight = pagesInSight();
    m_window = pageWindow(sight);
    m_loader->setPageWindow(m_window.fullFirst, m_window.fullLast, m_window.keptFirst, m_window.keptLast);
    m_loader->renderAgain(renderSize, ratio, sight);
    for (int pageIndex = 0; pageIndex < m_pageViews.size(); ++pageIndex)
        fitToWindow(pageIndex);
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
