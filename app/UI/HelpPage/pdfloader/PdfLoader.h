#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <climits>
#include <functional>
#include <memory>
#include <mutex>

class ImageAnalyseWorkers;

class PdfDocument;

// Opens one PDF, keeps its page count and the size of its first page (in points), and renders its
// pages on the application-wide thread pool, each straight at the render size (in device pixels,
// stamped with the device pixel ratio), handing each out through sigPageLoaded the moment it is
// ready; sigPdfLoadFinished ends every run. A run takes its pages from a queue, in page order
// unless the owner brings some forward (the pages on screen), and renderAgain re-queues every page
// at a new size without waiting for the run.
//
// Every call but the run itself comes from the GUI thread. At most one run exists at a time: the
// loading flag is set before the run is queued and cleared by the worker as its very last step. The
// document is used by one thread at a time: opened by setPdfFile between runs, then only by the
// run, which releases it when it ends; a later startLoadPdf opens the stored path again. The queue,
// the render size and the ratio are shared with the run under a mutex. The signals come from a pool
// thread, so receivers in the GUI thread get them queued. Failures are logged, never shown.
class PdfLoader : public QObject {
    Q_OBJECT

public:
    // The render sizes taken as given; any other size falls back to the first page size.
    static constexpr int kMinRenderWidth = 300;
    static constexpr int kMaxRenderWidth = 3000;
    static constexpr int kMinRenderHeight = 400;
    static constexpr int kMaxRenderHeight = 4000;

    explicit PdfLoader(QObject* parent = nullptr);
    // Stops a run in progress and waits for it, so no run outlives the loader.
    ~PdfLoader() override;

    // Opens path and reads the page count and the first page size; the document stays open for the
    // next run. False, with a log line, while a run is going, for a file that cannot be opened or
    // needs a password, and for a document without a page 0 or whose first page has no area (the
    // last two keep the new path and page count).
    bool setPdfFile(const QString& path);
    // Queues a run over every page; without an open document it opens the stored path first.
    // Refused (logged) while a run is going or when the stored path cannot be opened.
    void startLoadPdf();
    // Asks the run to end before its next page and blocks until it has ended: the page in progress
    // is still delivered, and sigPdfLoadFinished has been emitted when this returns.
    void stopLoadPdf();

    bool isLoading() const;
    int getPageCount() const;
    // The first page's size in points; invalid before the first successful setPdfFile.
    QSize getPageSize() const;
    QSize getRenderSize() const;
    qreal getDevicePixelRatio() const;
    // size when it lies within the bounds above, else the first page size.
    QSize boundedRenderSize(const QSize& size) const;
    // Takes boundedRenderSize(size). Only between runs.
    void setRenderSize(const QSize& size);
    // The ratio the page images carry, so that a painter on a screen of that ratio draws them pixel
    // for pixel at render size / ratio. Only between runs.
    void setDevicePixelRatio(qreal ratio);
    // Brings these pages, in this order, before the others still waiting in the run; between runs,
    // the next run starts with them.
    void prioritisePages(const QList<int>& pageIndexes);
    // Every page again at boundedRenderSize(size) and ratio, pagesFirst first: a run in progress
    // takes them from its next page on, without waiting for the page in progress (which is queued
    // again too); otherwise, or when the run has taken its last page, a new run follows.
    void renderAgain(const QSize& size, qreal ratio, const QList<int>& pagesFirst);
    // Renders the pages in [fullFirst, fullLast] at the render size and the other pages in
    // [keptFirst, keptLast] as previews, kPreviewDivisor times smaller each way; a page outside the
    // kept range is passed over when its turn comes. Any time: a run decides as it takes each page.
    // Until called, every page is rendered at the render size.
    void setPageWindow(int fullFirst, int fullLast, int keptFirst, int keptLast);
    // Queues pages again: first ahead of every page waiting, then those of rest not waiting yet
    // behind them. Without a run taking pages, a run of just these follows.
    void renderPages(const QList<int>& first, const QList<int>& rest);
    // Whether a document is held. Only between runs.
    bool hasDocument() const;

    static constexpr int kPreviewDivisor = 4;
    // The size a preview of a page rendered at size is rendered at.
    static QSize previewSize(const QSize& size);

    // Test seams. beforePage runs on the worker before each page is rendered (after the stop test);
    // stopRequested runs in stopLoadPdf once the flag is cleared, before the wait. Only between runs.
    void setTestHooks(std::function<void(int pageIndex)> beforePage, std::function<void()> stopRequested);

signals:
    void sigPageLoaded(int nPageIndex, QImage pageImage);
    void sigPdfLoadFinished();

private:
    // Queues order as a new run (the document opened first when it is not held).
    void startRun(const QList<int>& order);
    // The body of a run, on a pool thread.
    void loadPdfThreadFun();
    // The next page of the run with the size and ratio to render it at; false when none is left, in
    // which case the run takes no more pages.
    bool takeNextPage(int* pageIndex, QSize* size, qreal* ratio);
    // Every page in queue order: pagesFirst (those in range, once each), then the rest ascending.
    QList<int> pageOrder(const QList<int>& pagesFirst) const;

    QString m_filePath;
    int m_pageCount = 0;
    QSize m_firstPageSize;
    ImageAnalyseWorkers* m_workers = nullptr;
    std::unique_ptr<PdfDocument> m_document;
    std::atomic<bool> m_isLoading{false};

    // Shared with the run. A standard mutex, whose locking ThreadSanitizer sees (QMutex locks out of
    // its sight).
    mutable std::mutex m_queueMutex;
    QSize m_renderSize;
    qreal m_devicePixelRatio = 1.0;
    QList<int> m_pendingPages;
    // Set while a run still takes pages from the queue; cleared, with the queue found empty, the
    // moment it takes no more.
    bool m_isTakingPages = false;
    // The pages the next run starts with.
    QList<int> m_firstPages;
    // The pages rendered at the render size, and those rendered at all.
    int m_fullFirst = 0;
    int m_fullLast = INT_MAX;
    int m_keptFirst = 0;
    int m_keptLast = INT_MAX;

    // Tests' hooks, set and read under m_queueMutex.
    std::function<void(int)> m_beforePageHook;
    std::function<void()> m_stopRequestedHook;
};
