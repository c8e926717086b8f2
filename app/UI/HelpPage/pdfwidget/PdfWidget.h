#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

class PdfLoader;
class PdfPageView;

namespace Ui {
class PdfWidget;
}

// Shows a whole PDF as one column of pages in a scroll area. Loading a file makes every page view
// at once, empty and at its final size (the container's width, the first page's proportions), then
// lets the loader render the pages on the thread pool at the views' size in pixels of the screen,
// the pages in sight first (scrolling brings the pages then in sight forward), and fills each view
// as its image arrives. Only the pages near those in sight are kept at that size (as many as fit
// in kFullPagesBytes); the pages further on hold previews, kPreviewDivisor times smaller each way
// (as many as fit in kPreviewPagesBytes), and the rest nothing, so the memory the pages take stays
// bounded whatever the document's length. Scrolling moves that window: pages coming near are
// rendered again at full size, pages leaving it keep a smaller copy or none. A change of width or of
// the screen's pixel ratio resizes the views and renders the pages again at the new resolution,
// while the views show their old pages scaled until then. GUI thread only.
class PdfWidget : public QWidget {
    Q_OBJECT

public:
    explicit PdfWidget(QWidget* parent = nullptr);
    // Waits for the page in progress of a running load.
    ~PdfWidget() override;

    QString getCurrentFile() const;
    int getPageCount() const;
    int getCurrentPage() const;
    QList<PdfPageView*> pageViews() const;

    // What the pages near the view may take at full size, and what the previews may take.
    static constexpr qint64 kFullPagesBytes = qint64(64) << 20;
    static constexpr qint64 kPreviewPagesBytes = qint64(64) << 20;

public slots:
    // Shows the document at sPdfFile, stopping a load of another one first. True when it opened or
    // is shown already; false for an empty path and for a file that cannot be opened, which leaves
    // no page and is tried again at the next call.
    bool loadPdf(QString sPdfFile);
    // Removes every page and forgets the document; a load in progress goes on, its pages unused.
    void reset();
    void nextPage();
    void prevPage();
    // Scrolls to the page; the page next and previous move from stays as it was.
    void showPage(int nPageIndex);
    void setPageImage(int nPageIndex, QImage image);
    void onLoadPdfFinished();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onScrolled();

private:
    // Width W of the page container and the view size W x (W * ph / pw); empty without a page size.
    int pageContainerWidth() const;
    QSize computeViewSize() const;
    void scrollToView(int pageIndex);
    // Renders every page again when the views' size in pixels of the screen no longer gives the
    // size the pages were rendered at.
    void renderAgainIfResolutionChanged();
    // The render size, in device pixels, for views of viewSize on a screen of ratio, within the
    // loader's largest size.
    static QSize wantedRenderSize(const QSize& viewSize, qreal ratio);
    // The pages the viewport shows, top to bottom.
    QList<int> pagesInSight() const;
    // The pages kept at full size and those kept at all, around the pages in sight.
    struct PageWindow {
        int fullFirst = 0;
        int fullLast = -1;
        int keptFirst = 0;
        int keptLast = -1;
        bool operator==(const PageWindow& other) const
        {
            return fullFirst == other.fullFirst && fullLast == other.fullLast && keptFirst == other.keptFirst &&
                   keptLast == other.keptLast;
        }
    };
    PageWindow pageWindow(const QList<int>& sight) const;
    // Moves the window to the pages now in sight: gives the loader the window, lets pages leaving it
    // go to a preview or to nothing, and asks for the pages in it that lack their image (those in
    // sight first).
    void followSight();
    // The page's image as the window wants it: a preview outside the full-size range, nothing
    // outside the kept range.
    void fitToWindow(int pageIndex);

    std::unique_ptr<Ui::PdfWidget> ui;
    QString m_currentFile;
    int m_pageCount = 0;
    int m_currentPage = -1;
    QSize m_pageSize;
    PdfLoader* m_loader = nullptr;
    QList<PdfPageView*> m_pageViews;
    // The size and ratio the pages are rendered at, and per page whether its view holds that render.
    QSize m_renderSize;
    qreal m_renderRatio = 1.0;
    QVector<bool> m_isPageCurrent;
    // Per page whether a render of it is queued or under way.
    QVector<bool> m_isPageRequested;
    PageWindow m_window;
    // Set once a document's first run is queued: scrolling moves the window from then on.
    bool m_isFollowingSight = false;
};
