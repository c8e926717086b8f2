#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QMenu;
class ProgressBox;
class ReportDocumentsWidget;
class ReportTemplateManageDialog;

namespace Ui {
class ReportEditPage;
}

// Page 3 of the main window, where pictures become reports: the tool bar (save menu, import, print,
// the picture browser's sort order, smart analysis, the element insert buttons, delete, templates)
// above the picture browser, the open reports and the attribute panel. It owns no report data: it
// turns clicks and shortcuts into calls on the open reports, makes one report per picture when
// another page asks for a report, and answers the main window's two close-time questions.
// GUI thread only.
class ReportEditPage : public QWidget {
    Q_OBJECT

public:
    explicit ReportEditPage(QWidget* parent = nullptr);
    ~ReportEditPage() override;

    bool hasUnsavedDocument() const;
    // Asks about every modified report; false keeps the program open.
    bool saveDocumentsBeforeClose();
    ReportDocumentsWidget* documentsWidget() const;

    // The page-template dialogs, each made on first use (null before).
    ReportTemplateManageDialog* templateManageDialog() const { return m_templateManageDialog; }
    ReportTemplateManageDialog* templateSelectDialog() const { return m_templateSelectDialog; }

public slots:
    void on_btnSmartAnalyse_clicked(bool checked);
    void on_btnInsertImage_clicked(bool checked);
    void on_btnInsertLogo_clicked(bool checked);
    void on_btnInsertNotes_clicked(bool checked);
    void on_btnInsertText_clicked(bool checked);
    void on_btnInsertTable_clicked(bool checked);
    void on_btnInsertArrow_clicked(bool checked);
    void on_btnHistogram_clicked(bool checked);
    void on_btnDiagram_clicked(bool checked);
    void on_btnObjectData_clicked(bool checked);
    void on_btnDeleteSelect_clicked();
    void on_btnAddTemplate_clicked();
    void onSelectTemplatePage();
    void onCreateNewReports(const QStringList& irImages);
    void onFileSortIndexChanged(int index);
    void resetInsertButtonsCheckState();
    void resetCurrentButtonCheckState(bool checked);
    void updateShortcuts(bool enable);

private:
    void retranslateTexts();
    void insertElement(bool checked, int elementType);
    void setButtonTexts(QAbstractButton* button, const char* key);

    std::unique_ptr<Ui::ReportEditPage> ui;
    QMenu* m_saveMenu = nullptr;
    QAbstractButton* m_checkedButton = nullptr;
    ProgressBox* m_progressBox = nullptr;
    ReportTemplateManageDialog* m_templateManageDialog = nullptr;
    ReportTemplateManageDialog* m_templateSelectDialog = nullptr;
    // Pictures of report requests not yet made into reports.
    QStringList m_pendingImages;
    bool m_isCreatingReports = false;
};
