#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class PdfLoader;
class PdfPageView;

namespace Ui {
class PdfWidget;
}

// Shows a whole PDF as one column of pages in a scroll area. Loading a file makes every page view
// at once, empty and at its final size (the container's width, the first page's proportions), then
// lets the loader render the pages on the thread pool and fills each view as its image arrives.
// A change of width resizes the views; the pages are not rendered again. GUI thread only.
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

private:
    // Width W of the page container and the view size W x (W * ph / pw); empty without a page size.
    int pageContainerWidth() const;
    QSize computeViewSize() const;
    void scrollToView(int pageIndex);

    std::unique_ptr<Ui::PdfWidget> ui;
    QString m_currentFile;
    int m_pageCount = 0;
    int m_currentPage = -1;
    QSize m_pageSize;
    PdfLoader* m_loader = nullptr;
    QList<PdfPageView*> m_pageViews;
};
