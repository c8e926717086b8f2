#pragma once

#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class ReportPageThumbWidget;
class ReportPageWidget;

namespace Ui {
class ReportPageManageWidget;
}

// The column beside the pages of an open report: a header that adds a page (a menu offers the other
// ways) and deletes the current one, the list of page thumbnails and the page zoom slider. The owner
// fills and empties the list and acts on the signals; setCurrentPage announces nothing.
class ReportPageManageWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportPageManageWidget(QWidget* parent = nullptr);
    ~ReportPageManageWidget() override;

    void appendPageThumb(ReportPageWidget* page_widget);
    void insertPageThumb(int index, ReportPageWidget* page_widget);
    void removePageThumb(int index);
    void clearPageThumbs();
    void setCurrentPage(int index);
    int getCurrentIndex() const { return m_currentIndex; }
    QList<ReportPageThumbWidget*> getPageThumbs() const { return m_thumbs; }
    void retranslateTexts();

signals:
    void sigAddDefaultPage();
    void sigAddLastTemplatePage();
    void sigAddTemplatePage();
    void sigDeletePage(int page_index);
    void sigSelectedPageChanged(int page_index);
    void sigPageSizeScaleChanged(float scale);

private:
    void onThumbSelected(int page_index);
    void renumberFrom(int index);
    void scrollToThumb(int index);

    std::unique_ptr<Ui::ReportPageManageWidget> ui;
    QList<ReportPageThumbWidget*> m_thumbs;
    int m_currentIndex = -1;
    QAction* m_lastTemplateAction = nullptr;
    QAction* m_templateAction = nullptr;
};
