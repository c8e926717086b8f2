#pragma once

#include "Database/TableRecentRecord.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QPointer>
#include <QStringList>

#include <memory>

class QListWidgetItem;
class ReportHistoryListWidget;

namespace Ui {
class ReportHistoryManageWidget;
}

// The report editor's import dialog: the recently saved reports, newest first, to reopen by a
// double click, and a button to pick local pictures instead. It opens nothing itself: it emits the
// choice and hides, which ends its modal run. The list is rebuilt from the recent-report records
// each time the dialog is shown, leaving out reports open in the editor and reports whose file or
// cache file is gone (their records stay). Whether they are there is asked in the room of users'
// files: the list fills once the answers are in (sigListed), the window answering meanwhile; a
// disk that does not answer ends the looks, and the reports found before it are listed. GUI
// thread only.
class ReportHistoryManageWidget : public QDialog {
    Q_OBJECT

public:
    explicit ReportHistoryManageWidget(QWidget* parent = nullptr);
    ~ReportHistoryManageWidget() override;

    // Report files open in the editor (exact paths); they are not listed.
    void setOpenReportPaths(const QStringList& paths);
    // The rows of the present list, in list order.
    QList<ReportHistoryListWidget*> rows() const { return m_rows; }

signals:
    void signalLoadHistoryReport(QString report_path, QString cache_path);
    // The list was filled after a show.
    void sigListed();
    void signalLoadReportImage(QStringList imageList);

public slots:
    void updateWidgetsText();
    void onClose();
    void onListItemChanged(QListWidgetItem* current, QListWidgetItem* previous);
    void onListItemDoubleClicked(QModelIndex index);
    void onInputImage();
    void onPositionChanged(QPoint delta);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void clearList();
    void rebuildList();
    // Rows for the records at found, in that order.
    void fillList(const QList<ReportRecentData>& records, const QList<int>& found);
    ReportHistoryListWidget* rowOf(QListWidgetItem* item) const;

    std::unique_ptr<Ui::ReportHistoryManageWidget> ui;
    QList<ReportHistoryListWidget*> m_rows;
    QStringList m_openReportPaths;
    // The receiver of the looks under way; gone with them when the list is rebuilt.
    QPointer<QObject> m_listing;
};
