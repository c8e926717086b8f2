/*
 * Keeps m_documents and the tabs in step: the report at index i of the list is the page of tab i
 * and the add tab comes after them, so an index found in one is used in the other. A report made
 * from templates or opened from the history replaces the current untouched empty one or gets a tab
 * from createDocumentWidget, which makeCurrent then shows and announces. Code that inserts,
 * removes or selects tabs blocks the tab widget's signals, so onCurrentTabChanged answers to the
 * user's clicks. Closing during a save or print goes to m_idleWork, which runIdleWork empties
 * afterwards.
 */
#include "UI/ReportEdit/ReportDocumentsWidget.h"

#include "Common/Modules/PluginModule.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileOperations.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "ReportDocument/OrvelReportDocument.h"
#include "ReportDocument/ReportWriters.h"
#include "UI/Common/CustomCloseBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/PagePrinting.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportElementImageWidget.h"
#include "UI/ReportEdit/ReportHistoryManageWidget.h"
#include "UI/ReportEdit/ReportPageWidget.h"

#include "ui_ReportDocumentsWidget.h"

#include "calorix/common/RegularFile.h"

#include <QEvent>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <QtDebug>

#include <atomic>
#include <memory>

namespace reportdocuments {

// Numbers the reports that have no file yet, across every documents widget of the process.
int g_nextDocumentNumber = 1;

constexpr int kFirstEmptyReportDelayMs = 100;

} // namespace reportdocuments

ReportDocumentsWidget::ReportDocumentsWidget(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ReportDocumentsWidget>())
{
    ui->setupUi(this);
    m_warningBox = new CustomWarningBox(this);
    m_tipsBox = new CustomTipsBox(this);
    m_closeBox = new CustomCloseBox(this);
    m_historyDialog = new ReportHistoryManageWidget(this);
    connect(m_historyDialog, &ReportHistoryManageWidget::signalLoadHistoryReport, this,
            &ReportDocumentsWidget::onLoadHistoryReport);
    connect(m_historyDialog, &ReportHistoryManageWidget::signalLoadReportImage, this,
            &ReportDocumentsWidget::onLoadReportImage);

    QTabWidget* tabs = ui->ReportDocumentsTabWidget;
    tabs->setTabsClosable(true);
    // The add tab is an empty plain widget. It is added before currentChanged is connected below:
    // as the first tab it becomes current at once, which must not reach onCurrentTabChanged.
    tabs->addTab(new QWidget, QString());
    // The style decides on which side a close button sits, so both sides are cleared: the add tab
    // cannot be closed.
    tabs->tabBar()->setTabButton(0, QTabBar::RightSide, nullptr);
    tabs->tabBar()->setTabButton(0, QTabBar::LeftSide, nullptr);
    tabs->tabBar()->installEventFilter(this);

    // Only when no report came first: a report asked for during start-up stays the one shown.
    QTimer::singleShot(reportdocuments::kFirstEmptyReportDelayMs, this,
                       &ReportDocumentsWidget::createReportDocumentOnAllClose);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportDocumentsWidget::retranslateTitles);
    // The capture must run while the old language still holds, because the program's texts are
    // recognised by it; rewriteProgramTexts then uses the capture once the new language is set.
    connect(&Translator::instance(), &Translator::sglLanguageAboutToChange, this,
            &ReportDocumentsWidget::captureProgramTexts);
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportDocumentsWidget::rewriteProgramTexts);
    // Queued, so that the tab bar has finished with the click on its close button before the tab
    // and its page are removed.
    connect(tabs, &QTabWidget::tabCloseRequested, this, &ReportDocumentsWidget::closeReportDocument,
            Qt::QueuedConnection);
    connect(tabs, &QTabWidget::currentChanged, this, &ReportDocumentsWidget::onCurrentTabChanged);
}

// Taking a page out of the tab widget emits currentChanged, so the connection is cut first, and
// the list and the current report are emptied before anything is deleted. The model pointer is
// read before its widget goes, as the widget does not delete it.
ReportDocumentsWidget::~ReportDocumentsWidget()
{
    disconnect(ui->ReportDocumentsTabWidget, nullptr, this, nullptr);
    const QList<ReportDocumentWidget*> documents = m_documents;
    m_documents.clear();
    m_currentDocument = nullptr;
    for (ReportDocumentWidget* document : documents) {
        OrvelReportDocument* model = document->reportDocument();
        delete document;
        delete model;
    }
}

bool ReportDocumentsWidget::hasUnsavedDocument() const
{
    for (const ReportDocumentWidget* document : m_documents) {
        if (document->isModified())
            return true;
    }
    return false;
}

bool ReportDocumentsWidget::isBusy() const
{
    for (const ReportDocumentWidget* document : m_documents) {
        if (document->isBusy())
            return true;
    }
    return false;
}

// With no save or print running, work runs inside this call; otherwise it is kept in m_idleWork
// and the call returns before it has run.
void ReportDocumentsWidget::whenIdle(std::function<void()> work)
{
    if (isBusy())
        m_idleWork.append(std::move(work));
    else
        work();
}

// Runs the waiting work in the order it came. isBusy is asked before each piece, because one may
// start a save itself; the rest then waits for the next sigWorkFinished. Each piece leaves the
// list before it is called, so a nested run cannot take it twice.
void ReportDocumentsWidget::runIdleWork()
{
    while (!m_idleWork.isEmpty() && !isBusy())
        m_idleWork.takeFirst()();
}

// Builds the tab and wiring of document but does not make it current; the callers do that with
// makeCurrent. The signals are connected before setReportDocument, so nothing it emits is lost.
// Returns null for a null document, which lets callers pass on a failed creation unchecked.
ReportDocumentWidget* ReportDocumentsWidget::createDocumentWidget(OrvelReportDocument* document)
{
    if (!document)
        return nullptr;
    auto* widget = new ReportDocumentWidget;
    connect(widget, &ReportDocumentWidget::sigSelectedPageChanged, this,
            &ReportDocumentsWidget::sigSelectedPageChanged);
    connect(widget, &ReportDocumentWidget::sigSelectedPageItemChanged, this,
            &ReportDocumentsWidget::sigSelectedPageItemChanged);
    connect(widget, &ReportDocumentWidget::sigAddReportElement, this, &ReportDocumentsWidget::sigAddReportElement);
    connect(widget, &ReportDocumentWidget::sigAddReportTemplatePage, this,
            &ReportDocumentsWidget::sigAddReportTemplatePage);
    connect(widget, &ReportDocumentWidget::sigStopAddReportElement, this,
            &ReportDocumentsWidget::sigStopAddReportElement);
    connect(widget, &ReportDocumentWidget::sigSaveReportFinished, this, &ReportDocumentsWidget::onSaveReportFinished);
    connect(widget, &ReportDocumentWidget::sigSaveReportError, this, &ReportDocumentsWidget::onSaveReportError);
    connect(widget, &ReportDocumentWidget::sigPrintModuleMissing, this, [this] {
        showWarning("PUBLIC_MODULE_MESSAGE_WARN",
                    pluginModuleMissingText("REPORT_PRINT_MODULE_MISSING", kPagePrinterModule));
    });
    connect(widget, &ReportDocumentWidget::sigSaveReportCacheError, this,
            &ReportDocumentsWidget::onSaveReportCacheError);
    connect(widget, &ReportDocumentWidget::sigSavedWhenLanded, this, [this, widget] { retitle(widget); });
    connect(widget, &ReportDocumentWidget::sigIrImageDoubleClicked, this,
            &ReportDocumentsWidget::onIrImageDoubleClicked);
    // Queued, because the waiting work may close and delete the very widget that emits this
    // signal; by then its save or print function has returned.
    connect(widget, &ReportDocumentWidget::sigWorkFinished, this, &ReportDocumentsWidget::runIdleWork,
            Qt::QueuedConnection);

    // Only a report without a file uses up a number, and counting restarts when no report is open.
    // With reports 1 and 2 open the next one gets 3 and the counter goes to 4; after all are
    // closed the next one gets 1 and the counter goes to 2.
    if (document->getReportFileName().isEmpty()) {
        const int number = m_documents.isEmpty() ? 1 : reportdocuments::g_nextDocumentNumber;
        reportdocuments::g_nextDocumentNumber = number + 1;
        widget->setDocumentNumber(number);
    }
    m_documents.append(widget);
    QTabWidget* tabs = ui->ReportDocumentsTabWidget;
    // The place of the add tab: with two reports there are three tabs, so the new one goes in at 2
    // and the add tab moves to 3. That matches the report's index in m_documents, to which it was
    // just appended.
    const int index = tabs->count() - 1;
    {
        // Inserting before the add tab must not count as the user's tab change.
        const QSignalBlocker blocker(tabs);
        tabs->insertTab(index, widget, QString());
    }
    retitle(widget);
    // Null where the style puts close buttons on the left.
    if (QWidget* closeButton = tabs->tabBar()->tabButton(index, QTabBar::RightSide)) {
        closeButton->setToolTip(QString());
        // No tool tip, but screen readers still say what it does.
        closeButton->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    }
    widget->setReportDocument(document);
    return widget;
}

// Sets the tab's text and its tool tip, which is the full path once the report has a file name. A
// report no longer in the list has no tab and is passed over.
void ReportDocumentsWidget::retitle(ReportDocumentWidget* document)
{
    const int index = int(m_documents.indexOf(document));
    if (index < 0)
        return;
    const QString path = document->getReportPath();
    const QString title = document->tabTitle();
    ui->ReportDocumentsTabWidget->setTabText(index, title);
    ui->ReportDocumentsTabWidget->setTabToolTip(index, document->getReportFileName().isEmpty() ? title : path);
}

// File names do not depend on the language, so only numbered titles are made again; the close
// buttons' names are translated for every report.
void ReportDocumentsWidget::retranslateTitles()
{
    QTabBar* bar = ui->ReportDocumentsTabWidget->tabBar();
    for (int index = 0; index < int(m_documents.size()); ++index) {
        ReportDocumentWidget* document = m_documents.at(index);
        if (document->getReportFileName().isEmpty())
            retitle(document);
        if (QWidget* closeButton = bar->tabButton(index, QTabBar::RightSide))
            closeButton->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    }
}

// Starts from an empty list, so captures from an announcement that no switch followed are dropped.
void ReportDocumentsWidget::captureProgramTexts()
{
    m_programTexts.clear();
    for (ReportDocumentWidget* document : qAsConst(m_documents)) {
        if (document->reportDocument() != nullptr)
            m_programTexts.append({document, ReportProgramTexts::capture(document->reportDocument()->getPages())});
    }
}

void ReportDocumentsWidget::rewriteProgramTexts()
{
    // Taken out of the member, so a capture serves one language switch only.
    const auto captured = std::move(m_programTexts);
    m_programTexts.clear();
    for (const auto& [document, texts] : captured) {
        // A document closed or replaced since the capture is not touched.
        if (document.isNull() || !m_documents.contains(document.data()))
            continue;
        // Not a change of the user's: the report stays as modified as it was.
        texts.rewrite();
    }
    // Every page is drawn again (a table without its own title shows the default of the new
    // language), and its thumbnail with it.
    for (ReportDocumentWidget* document : qAsConst(m_documents)) {
        for (ReportPageCanvas* canvas : document->pageCanvases()) {
            canvas->updateReportElements();
            emit canvas->sigRefreshPageContents();
        }
    }
}

// Sets m_currentDocument before the tab changes and sends the announcement itself, once, while the
// tab widget is blocked. Null is allowed: the tab stays as it is and listeners are told that no
// report is current, as when the last one closes.
void ReportDocumentsWidget::makeCurrent(ReportDocumentWidget* document, bool withReset)
{
    if (withReset && m_currentDocument && m_currentDocument != document)
        m_currentDocument->resetPageState();
    m_currentDocument = document;
    if (document) {
        const QSignalBlocker blocker(ui->ReportDocumentsTabWidget);
        ui->ReportDocumentsTabWidget->setCurrentWidget(document);
    }
    emit sigCurrentReportDocumentChanged(m_currentDocument);
}

// Handles tab changes that did not come from makeCurrent. The index is compared with that of the
// current report, -1 standing for none.
void ReportDocumentsWidget::onCurrentTabChanged(int index)
{
    const int current = m_currentDocument ? int(m_documents.indexOf(m_currentDocument)) : -1;
    if (index == current)
        return;
    QTabWidget* tabs = ui->ReportDocumentsTabWidget;
    // With two reports, choosing tab 2 of 3 is the add tab, and a new report takes that place.
    // Without a current report the add tab creates nothing here; createReportDocumentOnAllClose
    // does it from its timer.
    if (index == tabs->count() - 1 && current != -1) {
        createEmptyReportDocument();
        return;
    }
    if (m_currentDocument)
        m_currentDocument->resetPageState();
    // The add tab's page is no ReportDocumentWidget, so the cast gives null for it.
    m_currentDocument = qobject_cast<ReportDocumentWidget*>(tabs->widget(index));
    emit sigCurrentReportDocumentChanged(m_currentDocument);
}

// Runs from timers, after start and after the last close. The list is tested again here, since a
// report may have been opened before the timer fired.
void ReportDocumentsWidget::createReportDocumentOnAllClose()
{
    if (m_documents.isEmpty())
        createEmptyReportDocument();
}

void ReportDocumentsWidget::createEmptyReportDocument()
{
    if (ReportDocumentWidget* widget = createDocumentWidget(OrvelReportDocument::createEmptyReport()))
        makeCurrent(widget, true);
}

// Needs a current report, which the callers have tested with isNewEmptyDocument. The widget and
// its tab stay, so no change of the current report is announced.
void ReportDocumentsWidget::replaceEmptyDocument(OrvelReportDocument* document)
{
    OrvelReportDocument* replaced = m_currentDocument->reportDocument();
    m_currentDocument->setReportDocument(document);
    // The canvases that showed the replaced document are deleted later; the document goes after them.
    QTimer::singleShot(0, [replaced] { delete replaced; });
}

// When the current tab holds an untouched empty report, the new one moves into it instead of
// leaving an empty tab behind.
void ReportDocumentsWidget::createNewReportDocument(const QStringList& irImages, const QString& contentTemplateId,
                                                    const QString& coverTemplateId)
{
    OrvelReportDocument* document = OrvelReportDocument::createReport(irImages, contentTemplateId, coverTemplateId);
    if (!document) {
        qWarning() << "fail to create new report";
        showWarning("PUBLIC_MODULE_MESSAGE_WARN", "REPORT_CREATE_REPORT_WARNING");
        return;
    }
    if (m_currentDocument && m_currentDocument->isNewEmptyDocument()) {
        replaceEmptyDocument(document);
        return;
    }
    if (ReportDocumentWidget* widget = createDocumentWidget(document))
        makeCurrent(widget, true);
}

void ReportDocumentsWidget::openReportDocument(const QString& reportPath, const QString& cachePath)
{
    for (ReportDocumentWidget* document : qAsConst(m_documents)) {
        // The paths are compared exactly as given, and a report already open is shown without
        // touching the disk.
        if (document->getReportPath() == reportPath) {
            if (document != m_currentDocument)
                makeCurrent(document, true);
            return;
        }
    }
    // Both files are looked at and the cache read in the room: the data folder or the report's
    // folder may lie on a share that stopped answering. Shared with the job, which the user's Cancel
    // leaves behind.
    const UserFileRead cache = readInRoom<UserFileRead>(this, [reportPath, cachePath](RoomCall& call) {
        // The content comes from the cache, but the report's own file must still exist; otherwise
        // the cache is not even read.
        if (!userfiles::factsOf(reportPath, call).isFile)
            return UserFileRead();
        return readUserFile(cachePath, calorix::kLargestStillBytes, call.givesUpFunction());
    });
    // The user cancelled the wait, so no message follows.
    if (cache.result == ReadThroughResult::GivenUp)
        return;
    if (cache.result == ReadThroughResult::Stalled) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
        return;
    }
    OrvelReportDocument* document = cache.result == ReadThroughResult::Read
                                        ? OrvelReportDocument::fromHistoryCache(reportPath, cachePath, cache.bytes)
                                        : nullptr;
    if (!document) {
        qWarning().noquote() << "report not opened:" << reportPath << "- its file or cache cannot be read";
        showWarning("PUBLIC_MODULE_MESSAGE_WARN", "REPORT_IMPORT_HISTORY_WARNING");
        return;
    }
    if (m_currentDocument && m_currentDocument->isNewEmptyDocument()) {
        replaceEmptyDocument(document);
        // The reused tab still carries its numbered title; now it takes the file name.
        retitle(m_currentDocument);
        return;
    }
    if (ReportDocumentWidget* widget = createDocumentWidget(document))
        makeCurrent(widget, true);
}

// Closes in a fixed order: question, new current report, tab, widget, document. The index range
// leaves out the add tab: with two reports there are three tabs, and only 0 and 1 are accepted.
void ReportDocumentsWidget::closeReportDocument(int reportDocumentIndex)
{
    QTabWidget* tabs = ui->ReportDocumentsTabWidget;
    if (m_documents.isEmpty() || reportDocumentIndex < 0 || reportDocumentIndex >= tabs->count() - 1)
        return;
    ReportDocumentWidget* widget = m_documents.at(reportDocumentIndex);
    if (isBusy()) {
        // The tab closes once the running save or print ended, if it is still there.
        QPointer<ReportDocumentWidget> guarded(widget);
        // The index is looked up when the work runs, because tabs closed meanwhile shift it.
        m_idleWork.append([this, guarded] {
            if (guarded)
                closeReportDocument(int(m_documents.indexOf(guarded)));
        });
        return;
    }
    if (widget == m_currentDocument)
        widget->resetPageState();
    if (widget->isModified()) {
        // The report in question is brought to the front, so the user sees what is being asked
        // about; after a cancel it stays current.
        if (widget != m_currentDocument)
            makeCurrent(widget, false);
        if (!askAndSave(widget))
            return;
    }
    // The question and the save let events run, so the index passed in may no longer fit.
    const int index = int(m_documents.indexOf(widget));
    if (index < 0)
        return;
    if (widget == m_currentDocument) {
        ReportDocumentWidget* next = nullptr;
        // The right neighbour follows, or the left one for the last report: of three, closing 1
        // shows 2 and closing 2 shows 1. Closing the only report leaves null.
        if (m_documents.size() > 1)
            next = index + 1 < m_documents.size() ? m_documents.at(index + 1) : m_documents.at(index - 1);
        // Announced while the closing widget still exists, so listeners can let go of it before it
        // is deleted.
        makeCurrent(next, false);
    }
    m_documents.removeAt(index);
    {
        const QSignalBlocker blocker(tabs);
        // removeTab only takes the page out of the tab widget; the widget itself is deleted below.
        tabs->removeTab(index);
    }
    OrvelReportDocument* document = widget->reportDocument();
    delete widget;
    delete document;
    if (m_documents.isEmpty())
        QTimer::singleShot(0, this, &ReportDocumentsWidget::createReportDocumentOnAllClose);
}

void ReportDocumentsWidget::saveCurrentReport()
{
    if (!m_currentDocument)
        return;
    // Held in a local, because events run during the save and m_currentDocument may change. The
    // title is renewed only with a file name: a first save that was cancelled keeps its numbered
    // tab.
    ReportDocumentWidget* document = m_currentDocument;
    document->saveReport();
    if (!document->getReportFileName().isEmpty())
        retitle(document);
}

void ReportDocumentsWidget::saveCurrentReportAs()
{
    if (!m_currentDocument)
        return;
    ReportDocumentWidget* document = m_currentDocument;
    document->saveReportAs();
    if (!document->getReportFileName().isEmpty())
        retitle(document);
}

// Goes through a copy of the list, so reports opened during a save do not join this round. A save
// that fails or is cancelled does not stop the others, and the last modified report ends up
// current.
void ReportDocumentsWidget::saveAllReports()
{
    const QList<ReportDocumentWidget*> documents = m_documents;
    for (ReportDocumentWidget* document : documents) {
        if (document->isModified()) {
            makeCurrent(document, false);
            document->saveReport();
        }
    }
}

void ReportDocumentsWidget::printReportDocument(int reportDocumentIndex)
{
    if (reportDocumentIndex >= 0 && reportDocumentIndex < m_documents.size())
        m_documents.at(reportDocumentIndex)->print();
}

void ReportDocumentsWidget::printCurrentReportDocument()
{
    if (m_currentDocument)
        m_currentDocument->print();
}

// Opens the history dialog. Its choice comes back through signals: a report goes to
// onLoadHistoryReport, pictures go to onLoadReportImage and from there into the current report.
void ReportDocumentsWidget::importImage()
{
    // Reports open here are not offered again.
    QStringList openReports;
    for (const ReportDocumentWidget* document : qAsConst(m_documents)) {
        if (!document->getReportPath().isEmpty())
            openReports << document->getReportPath();
    }
    m_historyDialog->setOpenReportPaths(openReports);
    m_historyDialog->exec();
}

void ReportDocumentsWidget::startAddReportElement(int reportElementType)
{
    if (m_currentDocument)
        m_currentDocument->startAddReportElement(reportElementType);
}

void ReportDocumentsWidget::cancelAddReportElement()
{
    if (m_currentDocument)
        m_currentDocument->cancelAddReportElement();
}

void ReportDocumentsWidget::deleteSelectedElement()
{
    if (m_currentDocument)
        m_currentDocument->deleteSelectedElement();
}

void ReportDocumentsWidget::onSaveReportFinished()
{
    showWarning("PUBLIC_MODULE_MESSAGE_TIPS", "REPORT_SAVE_DOCUMENT_TIP2");
}

// A missing writer module and a disk that did not answer have messages of their own; every other
// code gets the general one.
void ReportDocumentsWidget::onSaveReportError(int errorCode)
{
    if (errorCode == OrvelReportDocument::kSaveWritersMissing)
        showWarning("PUBLIC_MODULE_MESSAGE_WARN",
                    pluginModuleMissingText("REPORT_EXPORT_MODULE_MISSING", reportwriters::kModule));
    else if (errorCode == ReportDocumentWidget::kSaveStalled)
        tellDidNotAnswer(this, QStringLiteral("REPORT_EXPORT_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    else
        showWarning("PUBLIC_MODULE_MESSAGE_WARN", "REPORT_SAVE_DOCUMENT_TIP3");
}

void ReportDocumentsWidget::onSaveReportCacheError()
{
    showWarning("PUBLIC_MODULE_MESSAGE_WARN", "REPORT_SAVE_CACHE_WARNING");
}

void ReportDocumentsWidget::showWarning(const char* title, const char* text)
{
    showWarning(title, QString::fromLatin1(text));
}

void ReportDocumentsWidget::showWarning(const char* title, const QString& text)
{
    m_warningBox->setTitle(QString::fromLatin1(title));
    m_warningBox->setText(text);
    m_warningBox->exec();
}

void ReportDocumentsWidget::onLoadHistoryReport(const QString& reportPath, const QString& cachePath)
{
    // An empty report path would match an open report that has no file yet in openReportDocument's
    // search.
    if (reportPath.isEmpty() || cachePath.isEmpty())
        return;
    // The room's wait shows its own box, with Cancel, while the files are read.
    openReportDocument(reportPath, cachePath);
}

void ReportDocumentsWidget::onLoadReportImage(const QStringList& imageList)
{
    if (m_currentDocument)
        m_currentDocument->importImage(imageList);
}

// Asks report by report and stops at the first cancel or unsuccessful save; those saved before
// stay saved. "Don't save" leaves its report modified and goes on. Nothing is closed here.
bool ReportDocumentsWidget::saveDocumentsBeforeClose()
{
    const QList<ReportDocumentWidget*> documents = m_documents;
    for (ReportDocumentWidget* document : documents) {
        if (!document->isModified())
            continue;
        if (document == m_currentDocument)
            document->resetPageState();
        else
            makeCurrent(document, false);
        // Only a report that is saved (or given up) lets the close go on; it stays current otherwise.
        if (!askAndSave(document))
            return false;
    }
    return true;
}

bool ReportDocumentsWidget::askAndSave(ReportDocumentWidget* document)
{
    m_closeBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_TIPS"));
    // Translated here because the report's title has to be filled in; the other texts are handed
    // over as keys.
    m_closeBox->setText(translateKey("REPORT_SAVE_DOCUMENT_TIP").arg(document->tabTitle()));
    m_closeBox->setSaveText(QStringLiteral("PUBLIC_MODULE_APP_SAVE"));
    m_closeBox->setUnSaveText(QStringLiteral("PUBLIC_MODULE_APP_UNSAVE"));
    m_closeBox->setCancelText(QStringLiteral("PUBLIC_MODULE_APP_CANCEL"));
    const int answer = m_closeBox->exec();
    if (answer == CustomCloseBox::UnSave)
        return true;
    // Any answer but the two buttons, such as Cancel, keeps the report.
    if (answer != CustomCloseBox::Save)
        return false;
    const ReportSaveResult result = document->saveReport();
    retitle(document);
    // A cancelled file choice or a failed save also counts as no, so the caller does not drop the
    // changes.
    return result == ReportSaveResult::Saved;
}

// QTabBar changes tabs with the wheel, and rolling on to the add tab would open a new report;
// swallowing the event prevents both.
bool ReportDocumentsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ReportDocumentsTabWidget->tabBar() && event->type() == QEvent::Wheel)
        return true;
    return QWidget::eventFilter(watched, event);
}

void ReportDocumentsWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The picture may have been changed on the image page meanwhile.
    if (auto* element = qobject_cast<ReportElementImageWidget*>(m_analysedElement.data()))
        element->reloadImage();
    // Forgotten after one reload, so later shows do not read the picture again.
    m_analysedElement.clear();
}

void ReportDocumentsWidget::onIrImageDoubleClicked(QWidget* elementWidget)
{
    QPointer<ReportElementImageWidget> element = qobject_cast<ReportElementImageWidget*>(elementWidget);
    if (!element || element->elementType() != ReportElementType::IrImage)
        return;
    const QString path = element->getImagePath();
    // Looked for in the room: the picture's folder may lie on a share that stopped answering.
    auto isFile = std::make_shared<std::atomic<bool>>(false);
    // An empty path is not looked for: it counts as done with no file found and ends in the
    // missing-picture warning.
    const RoomOutcome outcome = path.isEmpty() ? RoomOutcome::Done : waitInRoom(this, [isFile, path](RoomCall& call) {
        *isFile = userfiles::factsOf(path, call).isFile;
    });
    // The element may have gone with its page while the window waited.
    if (!element)
        return;
    if (outcome == RoomOutcome::Stalled)
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    // After a cancel nothing is said; a stalled disk was reported just above.
    if (outcome != RoomOutcome::Done)
        return;
    if (!*isFile) {
        showWarning("PUBLIC_MODULE_MESSAGE_WARN", "REPORT_IMPORT_IMAGE_WARNING3");
        return;
    }
    // Remembered before the signal goes out, so that showEvent finds the element when the user
    // comes back from the image page.
    m_analysedElement = element;
    InfraredImage* image = ImageManagement::instance()->getImage(path);
    // The main window shows the image page, which opens the picture.
    emit ImageManagement::instance()->sigImageSingleAnalysis(image->getImageId(), false);
}
