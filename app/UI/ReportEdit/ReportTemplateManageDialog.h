#pragma once

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>

class CustomWarningBox;
class QHBoxLayout;
class QScrollArea;
class ReportPageWidget;
class ReportTemplatePageItem;

namespace Ui {
class ReportTemplateManageDialog;
}

// The page-template dialog: every template as a thumbnail, covers in the upper strip and content
// pages in the lower one. In manage mode the user turns the page shown in the editor into a new
// template, renames, deletes, exports and imports user templates and picks the default of each
// kind; in select mode the user picks one template, which the caller reads after an accepted run.
// The templates belong to the template store; the dialog only calls it. Both strips are rebuilt
// each time the dialog is shown. GUI thread only.
class ReportTemplateManageDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kManageMode = 1;
    static constexpr int kSelectMode = 0;

    explicit ReportTemplateManageDialog(QWidget* parent = nullptr);
    ~ReportTemplateManageDialog() override;

    // Takes effect when the dialog is next shown; select mode also enables confirm only with a
    // selection.
    void setMode(int mode);
    int mode() const { return m_mode; }
    // The page canvas the two add entries turn into a template (not owned).
    void setPageWidget(ReportPageWidget* pageWidget);
    // The selected item's template id; empty without a selection.
    QString selectedTemplateId() const;
    ReportTemplatePageItem* selectedItem() const { return m_selectedItem; }
    // The items of each strip, in strip order.
    QList<ReportTemplatePageItem*> coverItems() const { return m_coverItems; }
    QList<ReportTemplatePageItem*> contentItems() const { return m_contentItems; }

    // New template names count from 1 for the whole run; tests start them again.
    static void resetNameCountersForTesting();

public slots:
    void onPageItemSelected(ReportTemplatePageItem* page_item);
    void onAddCoverTemplate();
    void onAddContentTemplate();
    void onDeleteSelectedTemplate();
    void onPositionChanged(QPoint delta);
    void onSetDefaultTemplate();
    void onImportTemplate();
    void onExportTemplate();

protected:
    void showEvent(QShowEvent* event) override;
    // Return and Enter end a rename, never the dialog; Escape rejects.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateWidgetsText();
    void updateTemplateList();
    void updateButtons();
    ReportTemplatePageItem* createItem(const QString& id);
    // Adds the canvas's page as a template of type (content or cover).
    void addPageAsTemplate(int type);
    void showWarning(const char* textKey);

    std::unique_ptr<Ui::ReportTemplateManageDialog> ui;
    CustomWarningBox* m_warningBox = nullptr;
    QPointer<ReportPageWidget> m_pageWidget;
    ReportTemplatePageItem* m_selectedItem = nullptr;
    QList<ReportTemplatePageItem*> m_coverItems;
    QList<ReportTemplatePageItem*> m_contentItems;
    int m_mode = kManageMode;
};
