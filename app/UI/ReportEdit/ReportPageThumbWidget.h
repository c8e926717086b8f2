#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class ReportPageWidget;

namespace Ui {
class ReportPageThumbWidget;
}

// One entry of the page column: the page number and a small picture of the page canvas that follows
// every change of the page. Changes queued for its canvas give one grab in the next event-loop pass;
// a canvas that is gone or has no page is not grabbed.
class ReportPageThumbWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportPageThumbWidget(QWidget* parent = nullptr);
    ~ReportPageThumbWidget() override;

    void setPageIndex(int index);
    int getPageIndex() const { return m_pageIndex; }
    void setPageWidget(ReportPageWidget* page_widget);
    ReportPageWidget* getPageWidget() const;
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // How many grabs the thumbnail has taken (its pictures so far).
    int grabCount() const { return m_grabCount; }

signals:
    void sigThumbPageSelected(int page_index);

public slots:
    void updatePageThumbImage();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void scheduleThumbImageUpdate();

    std::unique_ptr<Ui::ReportPageThumbWidget> ui;
    int m_pageIndex = -1;
    QPointer<ReportPageWidget> m_pageWidget;
    bool m_selected = false;
    bool m_updateQueued = false;
    int m_grabCount = 0;
};
