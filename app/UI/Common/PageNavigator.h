#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class PageNavigator;
}

// A page bar for long lists: the item count, a page-size combo box, previous and next labels, five
// page-number labels with jump separators ("..." until hovered, then "<<"/">>" and ".."), and a
// field to type a page. Clicks and typed pages clamp to 1..page count (the page count wins when it
// is below 1); a change of page refreshes the labels, then emits sig_current_page_changed. Both
// the page count and the current page start at 1. GUI thread only.
class PageNavigator : public QWidget {
    Q_OBJECT

public:
    explicit PageNavigator(QWidget* parent = nullptr);
    ~PageNavigator() override;

    // Both clamp (count to at least 1, current page into 1..count) and refresh the labels; neither
    // emits anything.
    void setPageCount(int pageCount);
    void setCurrentPage(int page);
    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    // "countLabel": the number of items in the list.
    void setItemCount(int itemCount);
    // The entries of the page-size combo box.
    void setPageSizeItems(const QStringList& items);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onEidtFinished();

signals:
    void sig_current_page_changed(int page);

private:
    int clampedPage(int page) const;
    // Makes page current (refreshing the labels first) and emits, unless it is current already.
    void goToPage(int page);
    void refreshPageLabels();
    int targetPageOf(const QObject* watched) const;

    std::unique_ptr<Ui::PageNavigator> ui;
    QList<QLabel*> m_pageLabels;
    int m_pageCount = 1;
    int m_currentPage = 1;
};
