#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QStringList>

#include <memory>

class CustomLoadBox;
struct RoomWrite;
class ImageItem;
class OrvelReportPageTemplate;
class PageItem;

namespace Ui {
class ReportWizardDlg;
}

// The quick-report wizard: an optional cover template, one content template and up to 100 pictures
// (ids of the picture registry, duplicates allowed) give one report of all pictures or one report
// per picture, as Word or PDF files. It writes no cache file and no recent-report record. Ends
// Accepted after an export attempt that got past the checks and the file chooser, Rejected by its
// close button. A report is made on the GUI thread and its file written whole in the room of users'
// files (Common/UserFiles/): a folder on a share that stops answering keeps a busy box with Cancel
// up, never the window. A write whose disk did not answer in time is said as such; one the user
// gave up is not said to be written; either leaves the old file whole and no temporary file once
// the disk answers. GUI thread only.
class ReportWizardDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kMaxPictures = 100;

    // Keeps the first 100 ids. Template ids that name no template of their kind are dropped; an
    // empty choice takes the default template of that kind.
    ReportWizardDlg(const QStringList& imageIds, const QString& coverTemplateId, const QString& contentTemplateId,
                    QWidget* parent = nullptr);
    ~ReportWizardDlg() override;

    void getSelectedTemplateIds(QString& coverTemplateId, QString& contentTemplateId) const;
    QStringList imageIds() const { return m_imageIds; }
    QList<PageItem*> coverItems() const { return m_coverItems.values(); }
    QList<PageItem*> contentItems() const { return m_contentItems.values(); }
    PageItem* pageItem(const QString& templateId) const;
    QList<ImageItem*> imageSlots() const { return m_imageSlots; }
    CustomLoadBox* busyBox() const { return m_loadBox; }

signals:
    // After each report of the per-picture export: done of total pictures.
    void pictureExportProgress(int done, int total);

public slots:
    void onCloseButtonClicked();
    void onImageLeftButtonClicked();
    void onImageRightButtonClicked();
    void onCoverPageLeftButtonClicked();
    void onCoverPageRightButtonClicked();
    void onContentPageLeftButtonClicked();
    void onContentPageRightButtonClicked();
    void onImportImageButtonClicked();
    void onCoverPageRadioClicked(QString id);
    void onContentPageRadioClicked(QString id);
    void onImageDelete(QString id);
    void onDeleteAllButtonClicked();
    void onExportButtonClicked();
    void onExportMoreButtonClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildTemplateRow(const QList<OrvelReportPageTemplate*>& templates, int pageKind);
    void fillImageSlots();
    void setTexts();
    // The two checks before any export; false (after telling the user) when one fails.
    bool readyToExport();
    // The save chooser in the format order of the settings; the chosen path with the selected
    // filter's suffix when it has neither (empty when cancelled).
    QString chooseReportPath();
    void showMessage(const char* titleKey, const QString& text);
    // The per-picture export, one report per event-loop turn, each written in the room under the
    // busy box while the window goes on (writeInRoom).
    void exportNextPicture();
    void pictureWritten(const QString& target, const RoomWrite& write);
    void finishPictureExport();

    std::unique_ptr<Ui::ReportWizardDlg> ui;
    QStringList m_imageIds;
    QString m_coverTemplateId;
    QString m_contentTemplateId;
    QMap<QString, PageItem*> m_coverItems;
    QMap<QString, PageItem*> m_contentItems;
    QList<ImageItem*> m_imageSlots;
    bool m_autoOpen = false;
    int m_reportFormat = 0;
    CustomLoadBox* m_loadBox = nullptr;

    // The per-picture export in progress.
    struct PictureExport {
        QStringList targets;
        int next = 0;
        QStringList written;
        QStringList failed;
        // Their disk did not answer in time: left behind in the room, not written.
        QStringList stalled;
        bool cancelled = false;
    };
    std::unique_ptr<PictureExport> m_pictureExport;

    bool m_isPressed = false;
    QPoint m_pressPosition;
};

// The file of picture number (from 1) of a per-picture export to chosen: the file name (never the
// folders) split at its last ".", the number put before it ("site.docx" -> "site-2.docx").
QString numberedReportPath(const QString& chosen, int number);

// Makes this dialog the file manager's quick-report wizard (start-up calls it once).
void registerQuickReportWizard();
