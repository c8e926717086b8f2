/*
 * Binds the tool bar of the report page to the open reports. The constructor builds the save menu
 * and the sort list, translates the texts and makes the signal connections; after that the page
 * mostly forwards calls to the documents widget, whose signals feed the attribute panel directly.
 * The insert buttons share one path: a click settles which button is checked, then starts or
 * cancels adding an element, and the documents widget's signals release the button again. Requests
 * for new reports go through a queue of pictures that one running loop empties, so a request
 * arriving in the middle of that work is added to it.
 */
#include "UI/ReportEdit/ReportEditPage.h"

#include "Common/ConfigInfo.h"
#include "Common/EditionFeatures.h"
#include "Common/GlobalAttribute.h"
#include "Common/HotkeyText.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/TableShortcutsSetting.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "ReportDocument/ReportRecords.h"
#include "UI/Common/ProgressBox.h"
#include "UI/ReportEdit/ReportAttributesWidget.h"
#include "UI/ReportEdit/ReportDocumentsWidget.h"
#include "UI/ReportEdit/ReportElementBaseWidget.h"
#include "UI/ReportEdit/ReportFileManager.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportTemplateManageDialog.h"

#include "ui_ReportEditPage.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QtDebug>

namespace reporteditpage {

// The insert buttons with a shortcut: settings key, tool tip key.
struct ShortcutButton {
    const char* settingKey;
    const char* toolTipKey;
};

// The order is a contract: the combo box index is used both to look up the text here on a language
// change and as the sort order handed to the picture browser. Moving an entry changes what its
// index means to the browser.
const char* const kSortItems[] = {"FILE_MANAGER_SORT_NAME",  "FILE_MANAGER_SORT_SIZE",   "FILE_MANAGER_SORT_CTIME",
                                  "FILE_MANAGER_SORT_PTIME", "FILE_MANAGER_SORT_DEVICE", "FILE_MANAGER_SORT_COLLECT"};

} // namespace reporteditpage

// The order of the steps matters: setupUi makes the widgets, the menu actions and sort items must
// exist before retranslateTexts fills them in, and signals are connected last so that building the
// page does not trigger its own slots.
ReportEditPage::ReportEditPage(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ReportEditPage>())
{
    setObjectName(QStringLiteral("reportEditPage"));
    setStyleSheet(QString());
    // Besides creating the widgets, this connects the on_<object name>_clicked slots by name,
    // which is why they have no connect call below. Renaming a button in the form or a slot in the
    // class breaks that link without a compile error.
    ui->setupUi(this);

    m_saveMenu = new QMenu(ui->btnSaveReport);
    m_saveMenu->setToolTipsVisible(true);
    // Both actions start without text; retranslateTexts names them by their position in the menu,
    // so save has to be added before save as.
    QAction* saveAction = m_saveMenu->addAction(QString());
    QAction* saveAsAction = m_saveMenu->addAction(QString());
    ui->btnSaveReport->setMenu(m_saveMenu);

    // Filled before currentIndexChanged is connected: the first item added to an empty combo box
    // moves its index from -1 to 0, which would otherwise call onFileSortIndexChanged during
    // construction.
    for (const char* key : reporteditpage::kSortItems)
        ui->boxFileSort->addItem(translateKey(key));

    retranslateTexts();
    ui->leftShowWidget->hide();
    ui->rightShowWidget->hide();
    ui->btnInsertLogo->hide();
    ui->btnInsertNotes->hide();
    m_progressBox = new ProgressBox(this);
    if (!editionfeatures::showsSmartAnalysis(ConfigInfo::getVersionType()))
        ui->smartAnalyseWidget->hide();

    ReportDocumentsWidget* documents = ui->reportDocumentsWidget;
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this, &ReportEditPage::retranslateTexts);
    // The page templates are loaded anew after a language change. Passing this as context ends the
    // connection together with the page.
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            [] { ReportPageTemplateManager::loadPageTemplates(); });
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateShortcutEnable, this,
            &ReportEditPage::updateShortcuts);
    ReportAttributesWidget* attributes = ui->reportAttributesWidget;
    // Each side panel has a narrow counterpart: hiding the panel shows the widget holding its show
    // button, and that button reverses both steps. The two connections of a pair belong together,
    // or both or neither of the widgets would be visible.
    connect(attributes, &ReportAttributesWidget::sigWidgetHide, attributes, &QWidget::hide);
    connect(attributes, &ReportAttributesWidget::sigWidgetHide, ui->rightShowWidget, &QWidget::show);
    ReportFileManager* browser = ui->fileInfoWidget;
    connect(browser, &ReportFileManager::sigWidgetHide, browser, &QWidget::hide);
    connect(browser, &ReportFileManager::sigWidgetHide, ui->leftShowWidget, &QWidget::show);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->leftShowWidget, &QWidget::hide);
    connect(ui->btnLeftShow, &QPushButton::clicked, ui->fileInfoWidget, &QWidget::show);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->rightShowWidget, &QWidget::hide);
    connect(ui->btnRightShow, &QPushButton::clicked, ui->reportAttributesWidget, &QWidget::show);
    connect(ui->boxFileSort, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ReportEditPage::onFileSortIndexChanged);
    connect(ui->btnFileInput, &QPushButton::clicked, documents, &ReportDocumentsWidget::importImage);
    connect(ui->btnPrintReport, &QPushButton::clicked, documents, &ReportDocumentsWidget::printCurrentReportDocument);
    connect(saveAction, &QAction::triggered, documents, &ReportDocumentsWidget::saveCurrentReport);
    connect(saveAsAction, &QAction::triggered, documents, &ReportDocumentsWidget::saveCurrentReportAs);
    connect(documents, &ReportDocumentsWidget::sigAddReportElement, this,
            &ReportEditPage::resetInsertButtonsCheckState);
    connect(documents, &ReportDocumentsWidget::sigStopAddReportElement, this,
            &ReportEditPage::resetInsertButtonsCheckState);
    connect(documents, &ReportDocumentsWidget::sigAddReportTemplatePage, this, &ReportEditPage::onSelectTemplatePage);
    // These three connections bypass the page: the attribute panel follows the current document,
    // page and element straight from the documents widget.
    connect(documents, &ReportDocumentsWidget::sigCurrentReportDocumentChanged, attributes,
            &ReportAttributesWidget::setCurrentEditDocument);
    connect(documents, &ReportDocumentsWidget::sigSelectedPageChanged, attributes,
            &ReportAttributesWidget::setCurrentEditPage);
    connect(documents, &ReportDocumentsWidget::sigSelectedPageItemChanged, attributes,
            &ReportAttributesWidget::setCurrentReportElement);
    // Queued, so the emitter returns before any report is made; the slot can run for a long time
    // and shows a progress box.
    connect(ImageManagement::instance(), &ImageManagement::sigImageReport, this, &ReportEditPage::onCreateNewReports,
            Qt::QueuedConnection);
    // Comes after retranslateTexts because it replaces the plain tool tips of the insert buttons
    // with ones that also name the key.
    updateShortcuts(true);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
ReportEditPage::~ReportEditPage() = default;

ReportDocumentsWidget* ReportEditPage::documentsWidget() const
{
    return ui->reportDocumentsWidget;
}

bool ReportEditPage::hasUnsavedDocument() const
{
    return ui->reportDocumentsWidget->hasUnsavedDocument();
}

bool ReportEditPage::saveDocumentsBeforeClose()
{
    return ui->reportDocumentsWidget->saveDocumentsBeforeClose();
}

void ReportEditPage::setButtonTexts(QAbstractButton* button, const char* key)
{
    button->setText(translateKey(key));
    button->setToolTip(translateKey(key));
    button->setAccessibleName(button->text());
}

// Runs once from the constructor and again on each language change, so it must set texts on
// existing objects and add nothing.
void ReportEditPage::retranslateTexts()
{
    setButtonTexts(ui->btnFileInput, "REPORT_EDIT_FILE_INPUT");
    setButtonTexts(ui->btnPrintReport, "REPORT_EDIT_PRINT_REPORT");
    setButtonTexts(ui->btnSmartAnalyse, "FILE_MANAGER_SMART_ANALYSE");
    const QList<QAction*> actions = m_saveMenu->actions();
    const char* const actionKeys[] = {"REPORT_EDIT_SAVE_REPORT", "REPORT_EDIT_SAVEAS_REPORT"};
    // Pairs actions with keys by position; the second bound keeps the index inside the two-entry
    // key array should the menu grow.
    for (int index = 0; index < actions.size() && index < 2; ++index) {
        actions.at(index)->setText(translateKey(actionKeys[index]));
        actions.at(index)->setToolTip(translateKey(actionKeys[index]));
    }
    for (int index = 0; index < ui->boxFileSort->count(); ++index)
        ui->boxFileSort->setItemText(index, translateKey(reporteditpage::kSortItems[index]));
    // Read after the items were renamed. Renaming does not change the current index, so
    // onFileSortIndexChanged would not refresh this tool tip.
    ui->boxFileSort->setToolTip(ui->boxFileSort->currentText());
    const std::pair<QAbstractButton*, const char*> toolTips[] = {
        {ui->btnInsertImage, "REPORT_EDIT_INSERT_IMAGE"},   {ui->btnInsertText, "REPORT_EDIT_INSERT_TEXT"},
        {ui->btnInsertTable, "REPORT_EDIT_INSERT_TABLE"},   {ui->btnInsertArrow, "REPORT_EDIT_INSERT_ARROW"},
        {ui->btnHistogram, "IMAGE_ANALYSE_DATA_HISTOGRAM"}, {ui->btnDiagram, "IMAGE_ANALYSE_DATA_DIAGRAM"},
        {ui->btnObjectData, "IMAGE_ANALYSE_OBJECT_DATA"},   {ui->btnDeleteSelect, "REPORT_EDIT_DELETE_SELECT"},
        {ui->btnAddTemplate, "REPORT_EDIT_ADD_TEMPLATE"}};
    // These buttons get no text here, so the tool tip and the accessible name are what identify
    // them to the user and to screen readers.
    for (const auto& [button, key] : toolTips) {
        button->setToolTip(translateKey(key));
        button->setAccessibleName(translateKey(key));
    }
    ui->btnSaveReport->setAccessibleName(translateKey("REPORT_EDIT_SAVE_REPORT"));
}

// Turns the page's shortcuts on or off and rereads the insert keys from the settings table, so a
// changed key takes effect with the next call. The tool tips name the key in both states.
void ReportEditPage::updateShortcuts(bool enable)
{
    const std::pair<QAbstractButton*, reporteditpage::ShortcutButton> buttons[] = {
        {ui->btnInsertImage, {"shortcut_report_edit_insert_pic", "REPORT_EDIT_INSERT_IMAGE"}},
        {ui->btnInsertText, {"shortcut_report_edit_insert_text", "REPORT_EDIT_INSERT_TEXT"}},
        {ui->btnInsertTable, {"shortcut_report_edit_insert_excel", "REPORT_EDIT_INSERT_TABLE"}},
        {ui->btnInsertArrow, {"shortcut_report_edit_insert_arrow", "REPORT_EDIT_INSERT_ARROW"}},
        {ui->btnHistogram, {"shortcut_report_edit_insert_histogram", "IMAGE_ANALYSE_DATA_HISTOGRAM"}},
        {ui->btnDiagram, {"shortcut_report_edit_insert_graph", "IMAGE_ANALYSE_DATA_DIAGRAM"}},
        {ui->btnObjectData, {"shortcut_report_edit_insert_analyzeobj", "IMAGE_ANALYSE_OBJECT_DATA"}}};
    for (const auto& [button, entry] : buttons) {
        const QString keyText =
            TableShortcutsSetting::getSettingValue(QString::fromLatin1(entry.settingKey)).toString();
        button->setToolTip(hotkeytext::nameWithKey(translateKey(entry.toolTipKey), keyText));
        // An empty sequence removes the shortcut, which frees the key for whichever widget has the
        // focus.
        button->setShortcut(enable ? hotkeytext::keySequence(keyText) : QKeySequence());
    }
    // Delete is fixed and does not come from the settings. It has to be switched off with the
    // others, or the button would take the key away from a text being edited.
    ui->btnDeleteSelect->setShortcut(enable ? QKeySequence(QStringLiteral("Delete")) : QKeySequence());
}

// Keeps at most one insert button checked. It relies on sender(), so it has to run inside a slot
// that a button's signal called; called directly, sender() is null and no button is remembered.
// Example: with the image button checked, a click on the text button unchecks the image button and
// remembers the text button; a second click on the text button arrives with checked false and
// remembers none.
void ReportEditPage::resetCurrentButtonCheckState(bool checked)
{
    auto* sender = qobject_cast<QAbstractButton*>(QObject::sender());
    // setChecked emits toggled but not clicked, so unchecking the previous button does not run its
    // slot and cancel the element about to be started.
    if (m_checkedButton && m_checkedButton != sender)
        m_checkedButton->setChecked(false);
    m_checkedButton = checked ? sender : nullptr;
}

// Called when the documents widget reports that an element was added or that adding stopped. It
// needs no sender and leaves the documents widget alone, since the operation is already over
// there.
void ReportEditPage::resetInsertButtonsCheckState()
{
    if (m_checkedButton)
        m_checkedButton->setChecked(false);
    m_checkedButton = nullptr;
}

// Common path of the insert buttons. The buttons must be checkable in the form: a button that is
// not checkable reports checked as false with each click and would land in the cancel branch.
void ReportEditPage::insertElement(bool checked, int elementType)
{
    resetCurrentButtonCheckState(checked);
    if (checked)
        ui->reportDocumentsWidget->startAddReportElement(elementType);
    else
        ui->reportDocumentsWidget->cancelAddReportElement();
}

void ReportEditPage::on_btnSmartAnalyse_clicked(bool checked)
{
    insertElement(checked, ReportElementType::SmartAnalyze);
}

void ReportEditPage::on_btnInsertImage_clicked(bool checked)
{
    insertElement(checked, ReportElementType::IrImage);
}

void ReportEditPage::on_btnInsertLogo_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Logo);
}

void ReportEditPage::on_btnInsertNotes_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Notes);
}

void ReportEditPage::on_btnInsertText_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Text);
}

void ReportEditPage::on_btnInsertTable_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Table);
}

void ReportEditPage::on_btnInsertArrow_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Arrow);
}

void ReportEditPage::on_btnHistogram_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Histogram);
}

void ReportEditPage::on_btnDiagram_clicked(bool checked)
{
    insertElement(checked, ReportElementType::Diagram);
}

void ReportEditPage::on_btnObjectData_clicked(bool checked)
{
    insertElement(checked, ReportElementType::ObjectData);
}

void ReportEditPage::on_btnDeleteSelect_clicked()
{
    ui->reportDocumentsWidget->deleteSelectedElement();
}

void ReportEditPage::on_btnAddTemplate_clicked()
{
    ReportDocumentWidget* document = ui->reportDocumentsWidget->currentDocument();
    if (!document || !document->currentPage())
        return;
    // The dialog is made once and reused, so the page has to be handed over before each exec;
    // otherwise it would still refer to the page of the previous call.
    if (!m_templateManageDialog)
        m_templateManageDialog = new ReportTemplateManageDialog(this);
    m_templateManageDialog->setPageWidget(document->currentPage());
    m_templateManageDialog->exec();
}

// Lets the user pick a template and appends it as a page to the current report. Without an open
// report, on cancel or with an empty template id nothing is added.
void ReportEditPage::onSelectTemplatePage()
{
    ReportDocumentWidget* document = ui->reportDocumentsWidget->currentDocument();
    if (!document)
        return;
    // A separate dialog from the one for managing templates, so the select mode is set once and
    // need not be switched back.
    if (!m_templateSelectDialog) {
        m_templateSelectDialog = new ReportTemplateManageDialog(this);
        m_templateSelectDialog->setMode(ReportTemplateManageDialog::kSelectMode);
    }
    if (m_templateSelectDialog->exec() != QDialog::Accepted)
        return;
    const QString templateId = m_templateSelectDialog->selectedTemplateId();
    // The dialog ran its own loop: the report may have closed meanwhile.
    document = ui->reportDocumentsWidget->currentDocument();
    if (templateId.isEmpty() || !document)
        return;
    document->addTemplatePage(templateId);
    const OrvelReportPageTemplate* pageTemplate = ReportPageTemplateManager::instance()->getPageTemplate(templateId);
    // A cover never becomes the last used template.
    if (pageTemplate && pageTemplate->getTemplateType() == ReportPageType::ContentPage)
        ReportPageTemplateManager::instance()->setLastUsedTemplate(templateId);
}

// Makes one report per picture. While the documents widget is busy the whole request is postponed:
// the lambda holds its own copy of the list and enters here again, so the checks are repeated
// then. Without a default content template the request is dropped with a warning.
void ReportEditPage::onCreateNewReports(const QStringList& irImages)
{
    ReportDocumentsWidget* documents = ui->reportDocumentsWidget;
    if (documents->isBusy()) {
        documents->whenIdle([this, irImages] { onCreateNewReports(irImages); });
        return;
    }
    const OrvelReportPageTemplate* contentTemplate = ReportPageTemplateManager::instance()->getDefaultContentTemplate();
    if (!contentTemplate) {
        qWarning() << "can not find default page template";
        return;
    }
    // A request that arrives while the box lets events run joins the running one.
    m_pendingImages.append(irImages);
    // The outer call is still in its loop and will take the pictures just appended; a second loop
    // here would restart the same progress box.
    if (m_isCreatingReports)
        return;
    m_isCreatingReports = true;
    // Copies the id, so the loop does not have to touch the template object again while events
    // run.
    const QString contentTemplateId = contentTemplate->getTemplateId();
    m_progressBox->start(translateKey("REPORT_EDIT_NEW_REPORT"), int(m_pendingImages.size()));
    int done = 0;
    // The list is tested afresh in each round because it can grow during the body. The total is
    // recomputed for the same reason: after the first of three pictures the box gets step(1, 3),
    // and if two more have arrived by then it gets step(1, 5).
    while (!m_pendingImages.isEmpty()) {
        documents->createNewReportDocument(QStringList{m_pendingImages.takeFirst()}, contentTemplateId, QString());
        ++done;
        // A false result ends the run and also discards the pictures of requests that joined it;
        // left in the list, they would turn up in the next request.
        if (!m_progressBox->step(done, done + int(m_pendingImages.size()))) {
            m_pendingImages.clear();
            break;
        }
    }
    m_progressBox->finish();
    // Must be reset on the way out, or later requests would just be appended and wait forever.
    m_isCreatingReports = false;
}

void ReportEditPage::onFileSortIndexChanged(int index)
{
    ui->boxFileSort->setToolTip(ui->boxFileSort->currentText());
    ui->fileInfoWidget->onFileSortIndexChanged(index);
}
