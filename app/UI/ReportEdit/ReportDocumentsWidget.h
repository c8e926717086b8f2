#pragma once

#include "ReportDocument/ReportProgramTexts.h"
#include "UI/ReportEdit/ReportDocumentWidget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CustomCloseBox;
class CustomTipsBox;
class CustomWarningBox;
class ProgressBox;
class ReportHistoryManageWidget;

namespace Ui {
class ReportDocumentsWidget;
}

// The open reports of the report editor as tabs, one ReportDocumentWidget per open report, and a
// last fixed tab that opens a new empty report. There is always a report open: an empty one comes
// shortly after start and again whenever the last tab closed. It creates, opens, closes, saves and
// prints reports, knows the current one, forwards the tool bar's element commands to it, gathers
// the signals of all reports into its own, and asks before changes could be lost.
//
// Owns each report widget and its document and deletes both when the tab closes, the widget first.
// Whoever removes a report widget announces the new current one first. Work that arrives while a
// report is being saved or printed waits until that ends. GUI thread only.
class ReportDocumentsWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportDocumentsWidget(QWidget* parent = nullptr);
    ~ReportDocumentsWidget() override;

    ReportDocumentWidget* currentDocument() const { return m_currentDocument; }
    QList<ReportDocumentWidget*> documents() const { return m_documents; }
    bool hasUnsavedDocument() const;
    // Asks about every modified report at program close: false keeps the program open.
    bool saveDocumentsBeforeClose();
    // True while one of the reports is saved or printed.
    bool isBusy() const;
    // Runs work now, or once the running save or print ended.
    void whenIdle(std::function<void()> work);

signals:
    void sigCurrentReportDocumentChanged(ReportDocumentWidget* document);
    void sigSelectedPageChanged(ReportPageCanvas* page);
    void sigSelectedPageItemChanged(QWidget* elementWidget);
    void sigAddReportElement(QWidget* elementWidget);
    void sigAddReportTemplatePage();
    void sigStopAddReportElement();

public slots:
    void createReportDocumentOnAllClose();
    void createEmptyReportDocument();
    void createNewReportDocument(const QStringList& irImages, const QString& contentTemplateId,
                                 const QString& coverTemplateId = QString());
    void openReportDocument(const QString& reportPath, const QString& cachePath);
    void closeReportDocument(int reportDocumentIndex);
    void saveCurrentReport();
    void saveCurrentReportAs();
    void saveAllReports();
    void printReportDocument(int reportDocumentIndex);
    void printCurrentReportDocument();
    void importImage();
    void startAddReportElement(int reportElementType);
    void cancelAddReportElement();
    void deleteSelectedElement();
    void onSaveReportFinished();
    void onSaveReportError(int errorCode);
    void onSaveReportCacheError();
    void onLoadHistoryReport(const QString& reportPath, const QString& cachePath);
    void onLoadReportImage(const QStringList& imageList);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ReportDocumentWidget* createDocumentWidget(OrvelReportDocument* document);
    // Makes document current: its tab shown and the change announced; withReset first ends the
    // old current report's insert mode and selection.
    void makeCurrent(ReportDocumentWidget* document, bool withReset);
    // Puts document in place of the untouched empty report of the current tab.
    void replaceEmptyDocument(OrvelReportDocument* document);
    void onCurrentTabChanged(int index);
    void retitle(ReportDocumentWidget* document);
    void retranslateTitles();
    // Before and after a language switch: the texts the program wrote into the open reports (table
    // titles, labels, template texts) follow the new language; what the user typed stays.
    void captureProgramTexts();
    void rewriteProgramTexts();
    void onIrImageDoubleClicked(QWidget* elementWidget);
    void showWarning(const char* title, const char* text);
    void showWarning(const char* title, const QString& text);
    // The save question about document: true when it may go (saved, or "don't save").
    bool askAndSave(ReportDocumentWidget* document);
    void runIdleWork();

    std::unique_ptr<Ui::ReportDocumentsWidget> ui;
    QList<ReportDocumentWidget*> m_documents;
    ReportDocumentWidget* m_currentDocument = nullptr;
    CustomWarningBox* m_warningBox = nullptr;
    CustomTipsBox* m_tipsBox = nullptr;
    CustomCloseBox* m_closeBox = nullptr;
    ReportHistoryManageWidget* m_historyDialog = nullptr;
    // The picture element sent to analysis; it reloads its picture when this widget shows again.
    QPointer<QWidget> m_analysedElement;
    QList<std::function<void()>> m_idleWork;
    QList<std::pair<QPointer<ReportDocumentWidget>, ReportProgramTexts>> m_programTexts;
};
