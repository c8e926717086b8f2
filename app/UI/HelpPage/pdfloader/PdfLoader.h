#pragma once

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace Poppler {
class Document;
}

// Opens one PDF, keeps its page count and the size of its first page (in points), and renders its
// pages one after another on the application-wide thread pool, each scaled to the render size and
// handed out through sigPageLoaded the moment it is ready; sigPdfLoadFinished ends every run.
//
// Every call but the run itself comes from the GUI thread. At most one run exists at a time: the
// loading flag is set before the run is queued and cleared by the worker as its very last step, so
// the document, the page count and the render size change only between runs. A run releases the
// document when it ends; a later startLoadPdf opens the stored path again. The signals come from a
// pool thread, so receivers in the GUI thread get them queued. Failures are logged, never shown.
class PdfLoader : public QObject {
    Q_OBJECT

public:
    // The render sizes taken as given; any other size falls back to the first page size.
    static constexpr int kMinRenderWidth = 300;
    static constexpr int kMaxRenderWidth = 3000;
    static constexpr int kMinRenderHeight = 400;
    static constexpr int kMaxRenderHeight = 4000;
    // Pages are rendered at this resolution and then scaled to the render size.
    static constexpr double kRenderDotsPerInch = 300.0;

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
    // Takes size when it lies within the bounds above, else the first page size. Only between runs.
    void setRenderSize(const QSize& size);
    // Whether a document is held. Only between runs.
    bool hasDocument() const;

    // Test seams. beforePage runs on the worker before each page is taken (after the stop test);
    // stopRequested runs in stopLoadPdf once the flag is cleared, before the wait. Only between runs.
    void setTestHooks(std::function<void(int pageIndex)> beforePage, std::function<void()> stopRequested);

signals:
    void sigPageLoaded(int nPageIndex, QImage pageImage);
    void sigPdfLoadFinished();

private:
    // The body of a run, on a pool thread.
    void loadPdfThreadFun();
    // The document at path, opened without passwords; null when it cannot be opened.
    static std::unique_ptr<Poppler::Document> openDocument(const QString& path);

    QString m_filePath;
    int m_pageCount = 0;
    QSize m_firstPageSize;
    QSize m_renderSize;
    QFuture<void> m_run;
    std::unique_ptr<Poppler::Document> m_document;
    std::atomic<bool> m_isLoading{false};
    std::function<void(int)> m_beforePageHook;
    std::function<void()> m_stopRequestedHook;
};
