/*
 * Feeds pages through a queue: startLoadPdf orders them, startRun fills the queue and hands
 * loadPdfThreadFun to a worker, which calls takeNextPage, renders and emits until nothing is left.
 * prioritisePages, renderAgain and renderPages edit that queue while m_isTakingPages is true. Once
 * it is false, the last two wait for the worker and start a new run, while prioritisePages stores
 * its pages for the next one. The mutex is not recursive, so a method that locks it must be called
 * with it released.
 */
#include "UI/HelpPage/pdfloader/PdfLoader.h"

#include "UI/Common/ImageAnalyseWorkers.h"
#include "UI/HelpPage/pdfloader/PdfDocument.h"

#include <QtDebug>

#include <algorithm>
#include <mutex>
#include <vector>

PdfLoader::PdfLoader(QObject* parent) : QObject(parent), m_workers(new ImageAnalyseWorkers(this)) {}

PdfLoader::~PdfLoader()
{
    // The run reads this object's fields and emits its signals: it must end before they go.
    stopLoadPdf();
}

bool PdfLoader::setPdfFile(const QString& path)
{
    if (m_isLoading.load()) {
        qDebug() << "a loading procedure is in progress";
        return false;
    }
    // The document held before is given up whatever comes of this open.
    m_document.reset();
    // Opened into a local, so m_document is set only after every check has passed and a refused
    // file leaves hasDocument false.
    std::unique_ptr<PdfDocument> document = openPdfDocument(path);
    if (!document || document->isLocked()) {
        qWarning() << "open pdf file failed" << path;
        return false;
    }
    m_filePath = path;
    m_pageCount = document->pageCount();
    // A first page without area would give the viewer a division by zero.
    const QSize firstPageSize = document->pageSize(0);
    if (firstPageSize.width() <= 0 || firstPageSize.height() <= 0) {
        qWarning() << "open pdf file failed" << path;
        return false;
    }
    m_firstPageSize = firstPageSize;
    {
        // Each file starts at its own first page size, so setRenderSize has to come after
        // setPdfFile; the device pixel ratio carries over.
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_renderSize = firstPageSize;
    }
    m_document = std::move(document);
    return true;
}

void PdfLoader::startLoadPdf()
{
    QList<int> firstPages;
    {
        // Copied out and the lock released, because startRun takes the same mutex.
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        firstPages = m_firstPages;
    }
    startRun(pageOrder(firstPages));
}

void PdfLoader::startRun(const QList<int>& order)
{
    if (m_isLoading.load()) {
        qDebug() << "a loading procedure is in progress";
        return;
    }
    if (!m_document) {
        m_document = openPdfDocument(m_filePath);
        if (!m_document) {
            qWarning() << "open pdf file failed" << m_filePath;
            return;
        }
    }
    {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_pendingPages = order;
        m_firstPages.clear();
        // Set before the worker starts, so a renderPages call right after this one edits the queue
        // instead of waiting for the run.
        m_isTakingPages = true;
    }
    // Must come before the run is queued: the worker tests the flag ahead of its first page and
    // would end without rendering.
    m_isLoading.exchange(true);
    m_workers->run([this] { loadPdfThreadFun(); }, [] {});
}

void PdfLoader::stopLoadPdf()
{
    // The worker tests this flag at the top of its loop, so the pages still waiting are dropped,
    // not rendered.
    m_isLoading.exchange(false);
    if (m_stopRequestedHook)
        m_stopRequestedHook();
    m_workers->waitForAll();
}

bool PdfLoader::isLoading() const
{
    return m_isLoading.load();
}

int PdfLoader::getPageCount() const
{
    return m_pageCount;
}

QSize PdfLoader::getPageSize() const
{
    return m_firstPageSize;
}

QSize PdfLoader::getRenderSize() const
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    return m_renderSize;
}

qreal PdfLoader::getDevicePixelRatio() const
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    return m_devicePixelRatio;
}

// Takes no lock, so setRenderSize and renderAgain can call it while they hold the queue mutex. A
// size of 299 x 800 is too narrow and gives the first page size, which is not itself held to the
// bounds.
QSize PdfLoader::boundedRenderSize(const QSize& size) const
{
    const bool isWithinBounds = size.width() >= kMinRenderWidth && size.width() <= kMaxRenderWidth &&
                                size.height() >= kMinRenderHeight && size.height() <= kMaxRenderHeight;
    return isWithinBounds ? size : m_firstPageSize;
}

void PdfLoader::setRenderSize(const QSize& size)
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    m_renderSize = boundedRenderSize(size);
}

void PdfLoader::setDevicePixelRatio(qreal ratio)
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    m_devicePixelRatio = ratio > 0 ? ratio : 1.0;
}

void PdfLoader::prioritisePages(const QList<int>& pageIndexes)
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    if (!m_isTakingPages) {
        m_firstPages = pageIndexes;
        return;
    }
    QList<int> front;
    for (int pageIndex : pageIndexes) {
        // Only pages still waiting are moved, so one already taken is not rendered twice: with 3,
        // 4, 5, 6 waiting, a call for 5, 1, 4 leaves 5, 4, 3, 6.
        if (m_pendingPages.removeOne(pageIndex))
            front.append(pageIndex);
    }
    m_pendingPages = front + m_pendingPages;
}

void PdfLoader::renderAgain(const QSize& size, qreal ratio, const QList<int>& pagesFirst)
{
    if (m_isLoading.load()) {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        if (m_isTakingPages) {
            m_renderSize = boundedRenderSize(size);
            m_devicePixelRatio = ratio > 0 ? ratio : 1.0;
            // The page in progress is queued again too: it comes out at the size it began with.
            m_pendingPages = pageOrder(pagesFirst);
            return;
        }
    }
    // The run took its last page already and is only ending: a new one follows it.
    m_workers->waitForAll();
    setRenderSize(size);
    setDevicePixelRatio(ratio);
    // With the run ended, this stores the pages, and startLoadPdf puts them first.
    prioritisePages(pagesFirst);
    startLoadPdf();
}

void PdfLoader::setPageWindow(int fullFirst, int fullLast, int keptFirst, int keptLast)
{
    // All four change under one lock, so the worker cannot see half of an old window and half of a
    // new one.
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    m_fullFirst = fullFirst;
    m_fullLast = fullLast;
    m_keptFirst = keptFirst;
    m_keptLast = keptLast;
}

void PdfLoader::renderPages(const QList<int>& first, const QList<int>& rest)
{
    if (first.isEmpty() && rest.isEmpty())
        return;
    if (m_isLoading.load()) {
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        if (m_isTakingPages) {
            QList<int> front;
            for (int pageIndex : first) {
                if (pageIndex >= 0 && pageIndex < m_pageCount && !front.contains(pageIndex)) {
                    // Unlike in prioritisePages, a page already rendered is queued again. With 4,
                    // 5, 6 waiting, first 5, 2 and rest 6, 7 give 5, 2, 4, 6, 7.
                    m_pendingPages.removeOne(pageIndex);
                    front.append(pageIndex);
                }
            }
            m_pendingPages = front + m_pendingPages;
            for (int pageIndex : rest) {
                if (pageIndex >= 0 && pageIndex < m_pageCount && !m_pendingPages.contains(pageIndex))
                    m_pendingPages.append(pageIndex);
            }
            return;
        }
    }
    // The run took its last page already and is only ending: a new one follows it.
    m_workers->waitForAll();
    QList<int> order;
    for (const QList<int>* pages : {&first, &rest}) {
        for (int pageIndex : *pages) {
            if (pageIndex >= 0 && pageIndex < m_pageCount && !order.contains(pageIndex))
                order.append(pageIndex);
        }
    }
    // When every index was out of range no run starts, so no sigPdfLoadFinished follows.
    if (!order.isEmpty())
        startRun(order);
}

QSize PdfLoader::previewSize(const QSize& size)
{
    // 900 x 1200 gives 225 x 300. A side under 4 would divide to 0 and make the size empty, which
    // renderPage answers with a 72 dots per inch image, so it is held at 1.
    return QSize(std::max(1, size.width() / kPreviewDivisor), std::max(1, size.height() / kPreviewDivisor));
}

bool PdfLoader::hasDocument() const
{
    return m_document != nullptr;
}

void PdfLoader::setTestHooks(std::function<void(int)> beforePage, std::function<void()> stopRequested)
{
    // Under the queue's lock: a run may be reading them.
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    m_beforePageHook = std::move(beforePage);
    m_stopRequestedHook = std::move(stopRequested);
}

QList<int> PdfLoader::pageOrder(const QList<int>& pagesFirst) const
{
    QList<int> order;
    order.reserve(m_pageCount);
    // One flag per page keeps repeats out without searching the list: with five pages, 3, 1, 3, 9
    // gives 3, 1, 0, 2, 4.
    std::vector<bool> isQueued(size_t(std::max(m_pageCount, 0)), false);
    for (int pageIndex : pagesFirst) {
        if (pageIndex >= 0 && pageIndex < m_pageCount && !isQueued[size_t(pageIndex)]) {
            isQueued[size_t(pageIndex)] = true;
            order.append(pageIndex);
        }
    }
    for (int pageIndex = 0; pageIndex < m_pageCount; ++pageIndex) {
        if (!isQueued[size_t(pageIndex)])
            order.append(pageIndex);
    }
    return order;
}

bool PdfLoader::takeNextPage(int* pageIndex, QSize* size, qreal* ratio)
{
    const std::lock_guard<std::mutex> locker(m_queueMutex);
    for (;;) {
        if (m_pendingPages.isEmpty()) {
            // Decided under the lock, so a renderAgain either finds its pages taken or starts a new run.
            m_isTakingPages = false;
            return false;
        }
        *pageIndex = m_pendingPages.takeFirst();
        // A page outside the kept range leaves the queue without a signal. With full 2 to 4 and
        // kept 0 to 6, page 3 comes out at the render size, page 5 as a preview and page 8 is
        // skipped.
        if (*pageIndex >= m_keptFirst && *pageIndex <= m_keptLast)
            break;
    }
    const bool isFullSize = *pageIndex >= m_fullFirst && *pageIndex <= m_fullLast;
    *size = isFullSize ? m_renderSize : previewSize(m_renderSize);
    *ratio = m_devicePixelRatio;
    return true;
}

void PdfLoader::loadPdfThreadFun()
{
    if (!m_document) {
        {
            const std::lock_guard<std::mutex> locker(m_queueMutex);
            m_isTakingPages = false;
        }
        m_isLoading.exchange(false);
        return;
    }
    int pageIndex = 0;
    QSize size;
    qreal ratio = 1.0;
    while (m_isLoading.load() && takeNextPage(&pageIndex, &size, &ratio)) {
        std::function<void(int)> beforePage;
        {
            // The hook is copied and then called with the mutex free, so it may itself call
            // methods that lock it.
            const std::lock_guard<std::mutex> locker(m_queueMutex);
            beforePage = m_beforePageHook;
        }
        if (beforePage)
            beforePage(pageIndex);
        const std::optional<QImage> image = m_document->renderPage(pageIndex, size, ratio);
        // One page without a value ends the whole run: the pages behind it are dropped, and
        // sigPdfLoadFinished is still emitted.
        if (!image) {
            qWarning() << "load pdf failed";
            break;
        }
        emit sigPageLoaded(pageIndex, *image);
    }
    {
        // After a stop or a failed page the queue can still hold pages. Emptying it and clearing
        // the flag together sends a later renderPages to a new run instead of a queue that is no
        // longer read.
        const std::lock_guard<std::mutex> locker(m_queueMutex);
        m_isTakingPages = false;
        m_pendingPages.clear();
    }
    // Released before m_isLoading is cleared: from that moment setPdfFile may replace m_document
    // on the GUI thread, and no lock guards it.
    m_document.reset();
    emit sigPdfLoadFinished();
    m_isLoading.exchange(false);
}
