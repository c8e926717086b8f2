#pragma once

#include <QImage>
#include <QWidget>

class ReportPage;

// The stand-in for the page canvas until the canvas is in this build: an A4 sheet at the zoom with
// its margin box, holding its ReportPage (not owned). It offers the calls the document widget makes
// on a canvas; element editing does nothing. GUI thread only.
class ReportPageSlot : public QWidget {
    Q_OBJECT

public:
    explicit ReportPageSlot(QWidget* parent = nullptr);

    void setReportPage(ReportPage* page);
    ReportPage* getReportPage() const { return m_page; }
    float getPageSizeScale() const { return m_scale; }
    void setPageSizeScale(float scale);
    // The page as printed: the sheet without anything of the editor.
    QImage renderPageImage();
    // The element type being inserted; 0 when none.
    int insertingElementType() const { return m_insertingType; }

signals:
    void sigRefreshPageContents();
    void sigPageContentsChanged();
    void sigStopAddReportElement();

public slots:
    void startAddReportElement(int reportElementType);
    void cancelAddReportElement();
    void deleteSelectedElement();
    void resetPageState();
    void updatePageNumber();
    void onRefreshPageContents();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ReportPage* m_page = nullptr;
    float m_scale = 1.0f;
    int m_insertingType = 0;
};
