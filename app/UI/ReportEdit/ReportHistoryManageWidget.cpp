/*
 * Runs the import dialog around a list that is rebuilt on every show. showEvent clears the old
 * rows and starts a background job that checks which recorded files exist; when it ends, fillList
 * makes the rows and sigListed is emitted. Records and found indexes travel by value or under a
 * lock, so the job never touches widgets. The rows live in m_rows as well as in the list widget,
 * and both have to be emptied together. A choice leaves as a signal, after which the dialog hides
 * and can be shown again.
 */
#include "UI/ReportEdit/ReportHistoryManageWidget.h"

#include "ui_ReportHistoryManageWidget.h"

#include "Common/OpenableFiles.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableRecentRecord.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportHistoryListWidget.h"

#include <QListWidgetItem>
#include <QtDebug>

#include <memory>
#include <mutex>

ReportHistoryManageWidget::ReportHistoryManageWidget(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReportHistoryManageWidget>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    updateWidgetsText();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportHistoryManageWidget::updateWidgetsText);
    connect(ui->historyReportTitlewidget, &CustomMoveable::sglPositionChanged, this,
            &ReportHistoryManageWidget::onPositionChanged);
    connect(ui->btnClose, &QPushButton::clicked, this, &ReportHistoryManageWidget::onClose);
    connect(ui->historyReportListWidget, &QListWidget::currentItemChanged, this,
            &ReportHistoryManageWidget::onListItemChanged);
    connect(ui->historyReportListWidget, &QListWidget::doubleClicked, this,
            &ReportHistoryManageWidget::onListItemDoubleClicked);
    connect(ui->btnChoosePic, &QPushButton::clicked, this, &ReportHistoryManageWidget::onInputImage);
}

ReportHistoryManageWidget::~ReportHistoryManageWidget()
{
    // The list is cleared while the rows still exist, because losing the current item calls
    // onListItemChanged, which reaches into the previous row.
    ui->historyReportListWidget->clear();
    qDeleteAll(m_rows);
}

void ReportHistoryManageWidget::setOpenReportPaths(const QStringList& paths)
{
    // Takes effect at the next show; a list already on screen is not filtered again.
    m_openReportPaths = paths;
}

void ReportHistoryManageWidget::updateWidgetsText()
{
    ui->lbHistoryTitle->setText(translateKey("REPORT_EDIT_FILE_INPUT"));
    setAccessibleName(ui->lbHistoryTitle->text());
    nameCloseButton(ui->btnClose);
    ui->lbSaveReportName->setText(translateKey("REPORT_RECENT_SAVE_REPORT"));
    ui->historyReportListWidget->setAccessibleName(ui->lbSaveReportName->text());
    setElidedText(ui->btnChoosePic, translateKey("REPORT_LOCAL_IMAGE"), ui->btnChoosePic->maximumWidth());
}

void ReportHistoryManageWidget::showEvent(QShowEvent* event)
{
    rebuildList();
    QDialog::showEvent(event);
}

void ReportHistoryManageWidget::clearList()
{
    // The list widget does not own its item widgets' lifetime here: the rows are ours.
    QListWidget* list = ui->historyReportListWidget;
    // Signals stay blocked so that onListItemChanged does not run for rows about to go. The rows
    // are detached before they are deleted, which leaves the view no pointer to a dead widget.
    list->blockSignals(true);
    for (int i = 0; i < list->count(); ++i)
        list->removeItemWidget(list->item(i));
    list->clear();
    list->blockSignals(false);
    qDeleteAll(m_rows);
    m_rows.clear();
}

void ReportHistoryManageWidget::rebuildList()
{
    clearList();
    QList<ReportRecentData> records;
    for (const ReportRecentData& record : TableRecentRecord::getRecentRecords()) {
        // The paths are compared as plain text, so the same file spelled differently is still
        // listed.
        if (!m_openReportPaths.contains(record.local_path))
            records.append(record);
    }
    // A listing still looking is no longer wanted: its job is given up with its receiver.
    delete m_listing;
    m_listing = new QObject(this);
    // Both files of each report are looked for in the room: a report's folder (or the data folder
    // on a network home) may lie on a share that stopped answering. The list fills when the looks
    // end; one that stalls ends them, and the reports found before it are listed.
    struct Looks {
        std::mutex mutex;
        QList<int> found;
    };
    auto looks = std::make_shared<Looks>();
    // The job holds its own copy of the records and a share in looks, so it may outlast this
    // function and even the dialog.
    RoomJob job = RoomJob::start([looks, records](RoomCall& call) {
        for (int index = 0; index < records.size() && !call.givesUp(); ++index) {
            const ReportRecentData& record = records.at(index);
            if (!userfiles::factsOf(record.local_path, call).exists ||
                !userfiles::factsOf(record.actual_path, call).exists)
                continue;
            // The lock is taken only to append, never during a disk look, so a stalled disk cannot
            // block the reader below.
            const std::lock_guard<std::mutex> lock(looks->mutex);
            looks->found.append(index);
        }
    });
    whenRoomJobEnds(m_listing, job, [this, looks, records](RoomOutcome outcome) {
        if (outcome == RoomOutcome::Stalled)
            qWarning().noquote()
                << "report history: a report's disk did not answer; the reports after it are not listed";
        // A stalled job may still be running and append later, so the indexes are copied under the
        // lock. The lock is released before fillList, whose signal can run other code. If record 1
        // of 0 to 3 is gone, found is 0, 2, 3; a stall at record 2 leaves just 0.
        QList<int> found;
        {
            const std::lock_guard<std::mutex> lock(looks->mutex);
            found = looks->found;
        }
        fillList(records, found);
    });
}

void ReportHistoryManageWidget::fillList(const QList<ReportRecentData>& records, const QList<int>& found)
{
    QListWidget* list = ui->historyReportListWidget;
    for (int index : found) {
        const ReportRecentData& record = records.at(index);
        auto* row = new ReportHistoryListWidget();
        m_rows.append(row);
        row->setReportInfo(record.report_format, record.local_path, record.actual_path);
        // Constructing the item with the list also appends it, so rows appear in the order of
        // found.
        auto* item = new QListWidgetItem(list);
        // The item has no text of its own to give it a height, so it takes the size of the row
        // drawn on it.
        item->setSizeHint(row->size());
        // Screen readers read the item, not the widget drawn on it.
        item->setData(Qt::AccessibleTextRole, row->accessibleName());
        item->setData(Qt::AccessibleDescriptionRole, row->accessibleDescription());
        list->setItemWidget(item, row);
    }
    if (list->count() > 0)
        list->setCurrentRow(0);
    // Emitted for an empty list too, so a listener always learns that the looks have ended.
    emit sigListed();
}

ReportHistoryListWidget* ReportHistoryManageWidget::rowOf(QListWidgetItem* item) const
{
    return item ? qobject_cast<ReportHistoryListWidget*>(ui->historyReportListWidget->itemWidget(item)) : nullptr;
}

void ReportHistoryManageWidget::onListItemChanged(QListWidgetItem* current, QListWidgetItem* previous)
{
    // Either item can be null, for example previous at the first selection; rowOf then returns
    // null and that side is skipped.
    if (ReportHistoryListWidget* row = rowOf(current))
        row->setSelected(true);
    if (ReportHistoryListWidget* row = rowOf(previous))
        row->setSelected(false);
}

void ReportHistoryManageWidget::onListItemDoubleClicked(QModelIndex)
{
    // The row is taken from the current item, which the first press of the double click has
    // already set.
    if (ReportHistoryListWidget* row = rowOf(ui->historyReportListWidget->currentItem()))
        emit signalLoadHistoryReport(row->getReportPath(), row->getCachePath());
    hide();
}

void ReportHistoryManageWidget::onInputImage()
{
    const QStringList files = FileDialogs::getOpenFileNames(
        this, translateKey("PUBLIC_MODULE_APP_OPEN"), QString(),
        OpenableFiles::instance().openFilter(OpeningPage::Picture, QStringLiteral("Image ")));
    // Cancelling the file dialog leaves this one open, so a report can still be chosen.
    if (files.isEmpty())
        return;
    emit signalLoadReportImage(files);
    hide();
}

void ReportHistoryManageWidget::onClose()
{
    // Hiding does not stop a listing under way; the next show replaces it.
    hide();
}

void ReportHistoryManageWidget::onPositionChanged(QPoint delta)
{
    // The frameless window has no system title bar, so the title widget reports each drag as an
    // offset from the present position.
    move(pos() + delta);
}
