#pragma once

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class CustomTipsBox;
class CustomWarningBox;
class OrvelReportDocument;
class ProgressBox;
class ReportPageManageWidget;
class ReportPageWidget;

namespace Ui {
class ReportDocumentWidget;
}

// The canvas of one report page as the document widget keeps it.
using ReportPageCanvas = ReportPageWidget;

// The absolute path of the cache file of the report at reportPath: the lower-case hexadecimal MD5 of
// the path's UTF-8 bytes (exactly as given) + ".ovc" in the "ReportCache" folder of the data folder,
// which is made when missing.
QString reportCacheFileName(const QString& reportPath);

// How a save ended.
enum class ReportSaveResult { Saved, Cancelled, Failed };

// One open report in its tab: one page canvas per page in a stack (one shown and current) with the
// page column beside it, and a hidden canvas at zoom 1 that renders pages for printing. It adds,
// deletes and selects pages, applies the zoom, forwards the tool bar's element commands to the
// current page, carries the page set-up between the page attributes panel and the document, fills
// free picture slots with imported pictures, and saves and prints (ReportDocumentSaving.cpp).
//
// The document is not owned: the documents widget deletes it after this widget. While a save or a
// print runs (its progress box lets events run), isBusy is true and the owner must neither delete
// this widget nor start other work on it. GUI thread only.
class ReportDocumentWidget : public QWidget {
    Q_OBJECT

public:
    explicit ReportDocumentWidget(QWidget* parent = nullptr);
    ~ReportDocumentWidget() override;

    // Shows document (null: none); the same document again does nothing.
    void setReportDocument(OrvelReportDocument* document);
    OrvelReportDocument* reportDocument() const { return m_document; }
    ReportPageCanvas* currentPage() const { return m_currentPage; }
    int currentPageIndex() const;
    QList<ReportPageCanvas*> pageCanvases() const { return m_pages; }
    float pageSizeScale() const { return m_zoom; }
    // The page column beside the pages: thumbnails, add and delete, zoom.
    ReportPageManageWidget* pageColumn() const;

    QString getReportFileName() const;
    QString getReportPath() const;
    bool isNewEmptyDocument() const;
    bool isModified() const;
    void setDocumentNumber(int number) { m_documentNumber = number; }
    int documentNumber() const { return m_documentNumber; }
    // What the tab shows: the file name, or the numbered new-report title.
    QString tabTitle() const;

    // The page set-up, or the defaults without a document.
    int pageHorizonMargin() const;
    int pageVerticalMargin() const;
    int headerLogoPosition() const;
    bool isShowPageNumber() const;
    bool isLogoEnabled() const;
    QImage logoImage() const;
    QString pageHeaderText() const;
    QString pageFooterText() const;

    // The page at pageIndex rendered for printing; null (logged) outside the pages.
    QImage pagePrintView(int pageIndex);

    // What sigSaveReportError says when the disk of the report's folder did not answer in time (the
    // old file as it was); the other codes are OrvelReportDocument::renderDocument's.
    static constexpr int kSaveStalled = -4;

    // save and saveAs with how they ended.
    ReportSaveResult saveReport();
    ReportSaveResult saveReportAs();
    // The report's file as a save makes it (exportTo's steps, which the tests take too): document
    // rendered for path (the report path when empty; progress asked after each step, false cancels),
    // written whole in the room of users' files (the busy box over parent), and only then marked saved.
    // 0 saved; else renderDocument's codes (also -1 for a writer that threw), -1 not written, -2 the
    // user gave up waiting or the disk stopped answering during the rename (then landed, when given,
    // runs with the target and the document's changeCount() at its making if the file lands later),
    // kSaveStalled its disk did not answer. Whenever it is not 0 the document keeps its path and its
    // changes. GUI thread.
    static int saveDocument(QWidget* parent, OrvelReportDocument& document, const QString& path,
                            const std::function<bool(int step, int stepCount)>& progress,
                            const std::function<void(const QString& target, quint64 changes)>& landed = {});
    // True while a save or a print runs.
    bool isBusy() const { return m_isBusy; }

signals:
    void sigSelectedPageChanged(ReportPageCanvas* page);
    void sigSelectedPageItemChanged(QWidget* elementWidget);
    void sigAddReportElement(QWidget* elementWidget);
    void sigAddReportTemplatePage();
    void sigStopAddReportElement();
    void sigUpdatePageContents();
    void sigSaveReportFinished();
    void sigSaveReportError(int errorCode);
    // A save ended well, but the recent reports could not take it.
    void sigSaveReportCacheError();
    // A save whose rename the disk held landed later: the report now has its file's path.
    void sigSavedWhenLanded();
    // Nothing was printed: the printer's module cannot be loaded.
    void sigPrintModuleMissing();
    void sigPageAttributesChanged();
    void sigIrImageDoubleClicked(QWidget* elementWidget);
    // A save or a print ended (isBusy is false again).
    void sigWorkFinished();

public slots:
    void addEmptyReportPage();
    void addDefaultTemplatePage();
    void addLastTemplatePage();
    void addTemplatePage(const QString& pageTemplateId);
    void onDeletePage(int pageIndex);
    void deletePage(int pageIndex);
    void onSelectPage(int pageIndex);
    void startAddReportElement(int reportElementType);
    void cancelAddReportElement();
    void deleteSelectedElement();
    void resetPageState();
    void onAddReportElement(QWidget* elementWidget);
    void onSelectPageElement(QWidget* elementWidget);
    void setPageHorizonMargin(int margin);
    void setPageVerticalMargin(int margin);
    void setPageHeaderText(const QString& text);
    void setPageFooterText(const QString& text);
    void setLogoImage(const QImage& image);
    void setHeaderLogoPosition(int position);
    void setShowPageNumber(bool show);
    void setEnableLogo(bool enable);
    void importImage(const QStringList& imageList);
    void save();
    void saveAs();
    void print();
    // Kept for the tool bar; there is no edit history.
    void undo();
    void redo();
    void onPageContentsChanged();
    // The page column's zoom: every canvas takes it; the shown one is laid out at once, the others
    // from the event loop, and every thumbnail follows.
    void onPageSizeScaleChanged(float scale);
    // Tells the user why a click on a page placed nothing (a ReportPageWidget::PlacementRefusal).
    void onPlacementRefused(int refusal);

private:
    ReportPageCanvas* createPageWidget(class ReportPage* page);
    void addPageWidget(class ReportPage* page);
    void clearPageWidgets();
    void showCurrent(int index);
    // The header's (or footer's) text, its segment made on first use.
    void changeSegmentText(bool isHeader, const QString& text);
    // Changes the page set-up through edit when it changes anything.
    template <typename Edit> void changePageSetup(Edit edit);
    // The export and its follow-ups for save and saveAs; recordAlways: a recent row also for a
    // report saved before.
    ReportSaveResult exportTo(const QString& reportPath, const QString& cachePath, bool recordAlways);
    // The saved report's cache (what the history reopens) and, with record, its row among the recent
    // reports: false when either was not written.
    bool recordCache(const QString& reportPath, const QString& cachePath, bool record);
    // Says how many of the chosen pictures were placed and how many were left out, and why.
    void reportImportLeftOut(int placed, int unreadable, int withoutPlace);

    std::unique_ptr<Ui::ReportDocumentWidget> ui;
    QList<ReportPageCanvas*> m_pages;
    ReportPageCanvas* m_currentPage = nullptr;
    ReportPageCanvas* m_printCanvas = nullptr;
    float m_zoom = 1.0f;
    OrvelReportDocument* m_document = nullptr;
    CustomWarningBox* m_warningBox = nullptr;
    CustomTipsBox* m_tipsBox = nullptr;
    ProgressBox* m_progressBox = nullptr;
    int m_documentNumber = -1;
    // Counts the documents shown, so that a late callback knows its document is still the one.
    quint64 m_documentSerial = 0;
    bool m_isBusy = false;
};
