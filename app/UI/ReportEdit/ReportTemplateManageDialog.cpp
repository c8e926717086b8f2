/*
 * Lets the user pick a page template, or manage the templates, in two strips: covers and content
 * pages. The templates live in ReportPageTemplateManager; the dialog holds only items that carry a
 * template id and looks the template up again for each action. Deleting, importing and changing
 * the default go to the store and then rebuild both strips, which also drops the selection, while
 * adding inserts a single item. The mode decides what is shown and when confirming is possible, so
 * it has to be set before the dialog shows. File reads and writes run in the room.
 */
#include "UI/ReportEdit/ReportTemplateManageDialog.h"

#include "ui_ReportTemplateManageDialog.h"

#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Common/UserFiles/UserFileRoom.h"
#include "ReportDocument/OrvelReportPageTemplate.h"
#include "ReportDocument/ReportElementImage.h"
#include "ReportDocument/ReportFileWriter.h"
#include "ReportDocument/ReportPage.h"
#include "ReportDocument/ReportPageTemplateManager.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DisplayHelpers.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/RoomWait.h"
#include "UI/ReportEdit/ReportPageWidget.h"
#include "UI/ReportEdit/ReportTemplatePageItem.h"

#include <QDir>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyleOption>

#include <memory>

namespace reporttemplatedialog {

// Used by both the import and the export dialog. The suffix below goes on the suggested export
// name and, through withFileSuffix, on the chosen one.
const QString kTemplateFilter = QStringLiteral("Template file(*.ovtm)");
const QString kTemplateSuffix = QStringLiteral(".ovtm");
// As many characters as the name field takes.
const int kMaxNameLength = 16;
// Room kept beside a new item when its strip scrolls to it.
const int kScrollMargin = 50;

// Counters of new template names; they live for the run and never reuse a tried number.
int contentNameCounter = 1;
int coverNameCounter = 1;

// The next "<kind word>_<n>" that no template of the kind is named; the word is shortened when the
// name would not fit the name field.
QString nextTemplateName(int type)
{
    const bool isCover = type == ReportPageType::FrontCover;
    int& counter = isCover ? coverNameCounter : contentNameCounter;
    const QString word = translateKey(isCover ? "REPORT_TEMPLATE_COVER_PAGE" : "REPORT_TEMPLATE_CONTENT_PAGE");
    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    const QList<OrvelReportPageTemplate*> sameKind =
        isCover ? store->getCoverTemplates() : store->getContentTemplates();
    // Ends because the list of names is finite and the number rises with each try, taken or not.
    for (;;) {
        const QString suffix = QStringLiteral("_%1").arg(counter++);
        // The suffix is kept whole and the word gives way: with "_12" there is room for 13
        // characters, so a word of 20 is cut to 13 and the name is 16 long.
        const QString candidate = word.left(kMaxNameLength - int(suffix.size())) + suffix;
        const bool taken =
            std::any_of(sameKind.cbegin(), sameKind.cend(),
                        [&candidate](const OrvelReportPageTemplate* t) { return t->getTemplateName() == candidate; });
        if (!taken)
            return candidate;
    }
}

// name as a file's base name: no folder separators, no characters file systems refuse, no leading
// dots; "template" when nothing is left. Imported names come from outside.
QString safeBaseName(const QString& name)
{
    QString base;
    for (const QChar c : name) {
        const bool refused = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
        base.append(refused ? QLatin1Char('_') : c);
    }
    // Separators are already replaced here, so "../a" has become ".._a" and ends as "_a". Dots and
    // spaces are stripped in one loop because they can alternate, as in ". .a". A name of dots
    // alone ends up empty and takes the fallback.
    while (base.startsWith(QLatin1Char('.')) || base.startsWith(QLatin1Char(' ')))
        base.remove(0, 1);
    base = base.trimmed();
    return base.isEmpty() ? QStringLiteral("template") : base;
}

// Where an export is suggested: the documents folder, else the home folder.
QString exportFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

} // namespace reporttemplatedialog

ReportTemplateManageDialog::ReportTemplateManageDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ReportTemplateManageDialog>())
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    m_warningBox = new CustomWarningBox(this);
    // Needs the widgets from setupUi and the mode. It runs again at each language change and each
    // rebuild of the list.
    updateWidgetsText();
    connect(&Translator::instance(), &Translator::sglLanguageChanged, this,
            &ReportTemplateManageDialog::updateWidgetsText);
    connect(ui->templateHeaderWidget, &CustomMoveable::sglPositionChanged, this,
            &ReportTemplateManageDialog::onPositionChanged);
    connect(ui->btn_template_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_template_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btn_add_cover_template, &QPushButton::clicked, this, &ReportTemplateManageDialog::onAddCoverTemplate);
    connect(ui->btn_add_content_template, &QPushButton::clicked, this,
            &ReportTemplateManageDialog::onAddContentTemplate);
    connect(ui->btn_template_delete, &QPushButton::clicked, this,
            &ReportTemplateManageDialog::onDeleteSelectedTemplate);
    connect(ui->btn_template_default, &QPushButton::clicked, this, &ReportTemplateManageDialog::onSetDefaultTemplate);
    connect(ui->btn_template_import, &QPushButton::clicked, this, &ReportTemplateManageDialog::onImportTemplate);
    connect(ui->btn_template_export, &QPushButton::clicked, this, &ReportTemplateManageDialog::onExportTemplate);
}

ReportTemplateManageDialog::~ReportTemplateManageDialog()
{
    m_warningBox->deleteLater();
}

// The counters belong to no dialog and outlive each one, so a test that expects certain numbers
// has to set them back.
void ReportTemplateManageDialog::resetNameCountersForTesting()
{
    reporttemplatedialog::contentNameCounter = 1;
    reporttemplatedialog::coverNameCounter = 1;
}

// Sets the texts for the current language and mode. setMode does not call it; a title for a new
// mode appears when showEvent rebuilds the list.
void ReportTemplateManageDialog::updateWidgetsText()
{
    ui->lbTitleTemplateManage->setText(
        translateKey(m_mode == kSelectMode ? "REPORT_TEMPLATE_SELECT" : "REPORT_TEMPLATE_MANAGE"));
    setAccessibleName(ui->lbTitleTemplateManage->text());
    setWindowTitle(ui->lbTitleTemplateManage->text());
    ui->label_cover_page->setText(translateKey("REPORT_TEMPLATE_COVER_PAGE"));
    ui->label_content_page->setText(translateKey("REPORT_TEMPLATE_CONTENT_PAGE"));
    const std::pair<QLabel*, QPushButton*> addEntries[] = {
        {ui->label_add_cover_template, ui->btn_add_cover_template},
        {ui->label_add_content_template, ui->btn_add_content_template}};
    const char* const addKeys[] = {"REPORT_TEMPLATE_ADD_COVER", "REPORT_TEMPLATE_ADD_CONTENT"};
    // The two arrays are matched by index. The label may be cut to fit, so the whole text goes
    // into the button's tooltip and accessible name.
    for (int index = 0; index < 2; ++index) {
        const QString text = translateKey(addKeys[index]);
        setElidedText(addEntries[index].first, text, 140);
        addEntries[index].second->setToolTip(text);
        addEntries[index].second->setAccessibleName(text);
    }
    const std::pair<QPushButton*, const char*> buttons[] = {{ui->btn_template_export, "REPORT_TEMPLATE_EXPORT"},
                                                            {ui->btn_template_import, "REPORT_TEMPLATE_IMPORT"},
                                                            {ui->btn_template_default, "REPORT_TEMPLATE_SET_DEFAULT"},
                                                            {ui->btn_template_delete, "REPORT_TEMPLATE_DELETE_PAGE"},
                                                            {ui->btn_template_confirm, "PUBLIC_MODULE_APP_CONFIRM"}};
    for (const auto& [button, key] : buttons) {
        // Only the visible text is shortened; the accessible name keeps all of it.
        setElidedText(button, translateKey(key), 90);
        button->setAccessibleName(translateKey(key));
    }
    ui->btn_template_close->setToolTip(translateKey("PUBLIC_MODULE_APP_CLOSE"));
    ui->btn_template_close->setAccessibleName(translateKey("PUBLIC_MODULE_APP_CLOSE"));
}

// Stores the mode and, for selecting, settles the confirm button. Title, visible buttons and
// editable items follow at the next updateTemplateList, which showEvent runs.
void ReportTemplateManageDialog::setMode(int mode)
{
    m_mode = mode;
    if (m_mode == kSelectMode)
        ui->btn_template_confirm->setEnabled(m_selectedItem != nullptr);
}

void ReportTemplateManageDialog::setPageWidget(ReportPageWidget* pageWidget)
{
    // Only addPageAsTemplate uses it; without a page widget, adding a template does nothing.
    m_pageWidget = pageWidget;
}

// Empty when nothing is selected. Closing the dialog does not clear the selection, so the id can
// still be asked for after the dialog was accepted.
QString ReportTemplateManageDialog::selectedTemplateId() const
{
    return m_selectedItem ? m_selectedItem->templateId() : QString();
}

void ReportTemplateManageDialog::showEvent(QShowEvent* event)
{
    // Rebuilt at each show, so templates changed in the meantime appear and the dialog opens with
    // nothing selected.
    updateTemplateList();
    QDialog::showEvent(event);
    // An empty list is explained once the dialog shows.
    const QString problem = ReportPageTemplateManager::instance()->builtInTemplatesProblem();
    if (!problem.isEmpty())
        QMetaObject::invokeMethod(
            this,
            [this, problem] {
                m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
                m_warningBox->setText(problem);
                // By the time the queued call runs the dialog may be closed, or the box may
                // already be open from another warning.
                if (isVisible() && m_warningBox->isHidden())
                    m_warningBox->exec();
            },
            Qt::QueuedConnection);
}

// Swallows Enter, which QDialog would turn into a click on its default button. Other keys go on to
// QDialog, so Escape still rejects.
void ReportTemplateManageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReportTemplateManageDialog::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // Draws the background and border a style sheet gives the dialog.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QDialog::paintEvent(event);
}

// The item has no parent yet; the caller must put it into a strip's layout, which gives it one,
// and into the matching item list, from which updateTemplateList deletes it.
ReportTemplatePageItem* ReportTemplateManageDialog::createItem(const QString& id)
{
    auto* item = new ReportTemplatePageItem();
    connect(item, &ReportTemplatePageItem::sigPageItemSelected, this, &ReportTemplateManageDialog::onPageItemSelected);
    item->setTemplateId(id);
    return item;
}

// Throws away all items and builds both strips anew from the store. Do not call it from an item's
// own signal, as it deletes the sender at once.
void ReportTemplateManageDialog::updateTemplateList()
{
    // Deleting a widget also takes it out of its layout, so only the spacer and the add entry
    // remain in the strips.
    qDeleteAll(m_coverItems);
    qDeleteAll(m_contentItems);
    m_coverItems.clear();
    m_contentItems.clear();
    // It pointed to one of the items just deleted.
    m_selectedItem = nullptr;

    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    const bool isManaging = m_mode != kSelectMode;
    // The two strips differ only in these four values, so one loop fills both.
    const struct {
        QList<OrvelReportPageTemplate*> templates;
        const OrvelReportPageTemplate* defaultTemplate;
        QHBoxLayout* layout;
        QList<ReportTemplatePageItem*>* items;
    } strips[] = {
        {store->getCoverTemplates(), store->getDefaultCoverTemplate(), ui->layout_cover_pages, &m_coverItems},
        {store->getContentTemplates(), store->getDefaultContentTemplate(), ui->layout_content_pages, &m_contentItems}};
    for (const auto& strip : strips) {
        for (const OrvelReportPageTemplate* pageTemplate : strip.templates) {
            ReportTemplatePageItem* item = createItem(pageTemplate->getTemplateId());
            // Built-in templates are not editable in either mode, and the user's own only while
            // managing.
            item->setEditable(pageTemplate->isUserTemplate() && isManaging);
            // Compared by address: the default is one of the store's own template objects. With no
            // default, no item is marked.
            item->setDefault(pageTemplate == strip.defaultTemplate);
            // Before the end spacer: the add entry stays first, the spacer last.
            strip.layout->insertWidget(strip.layout->count() - 1, item);
            // Shown now, not from the event loop, so that the strip lays it out at once.
            item->show();
            strip.items->append(item);
        }
    }

    updateWidgetsText();
    for (QWidget* widget :
         {static_cast<QWidget*>(ui->btn_template_default), static_cast<QWidget*>(ui->btn_template_delete),
          static_cast<QWidget*>(ui->btn_template_import), static_cast<QWidget*>(ui->btn_template_export),
          ui->widget_add_cover_template, ui->widget_add_content_template})
        widget->setVisible(isManaging);
    // Comes last: with the selection gone, this disables export, delete and set default until an
    // item is chosen.
    updateButtons();
}

// Selecting needs an item before it can be confirmed, while managing can be confirmed at any time.
// Delete is enabled for built-in templates too; onDeleteSelectedTemplate refuses those with a
// warning.
void ReportTemplateManageDialog::updateButtons()
{
    const bool hasSelection = m_selectedItem != nullptr;
    if (m_mode == kSelectMode) {
        ui->btn_template_confirm->setEnabled(hasSelection);
        return;
    }
    ui->btn_template_export->setEnabled(hasSelection);
    ui->btn_template_delete->setEnabled(hasSelection);
    ui->btn_template_default->setEnabled(hasSelection);
    ui->btn_template_confirm->setEnabled(true);
}

void ReportTemplateManageDialog::onPageItemSelected(ReportTemplatePageItem* page_item)
{
    // Also ends a repeated signal: m_selectedItem is set before the item is marked, so a second
    // call for the same item stops here.
    if (page_item == m_selectedItem)
        return;
    if (m_selectedItem)
        m_selectedItem->setSelected(false);
    m_selectedItem = page_item;
    if (m_selectedItem)
        m_selectedItem->setSelected(true);
    updateButtons();
}

// Passes the box the text keys as they are, not translated text, and returns when the user has
// closed it.
void ReportTemplateManageDialog::showWarning(const char* textKey)
{
    m_warningBox->setTitle(QStringLiteral("PUBLIC_MODULE_MESSAGE_WARN"));
    m_warningBox->setText(QString::fromLatin1(textKey));
    m_warningBox->exec();
}

void ReportTemplateManageDialog::onAddCoverTemplate()
{
    addPageAsTemplate(ReportPageType::FrontCover);
}

void ReportTemplateManageDialog::onAddContentTemplate()
{
    addPageAsTemplate(ReportPageType::ContentPage);
}

// Turns the edited page into a user template of the given type, stores it, and shows it selected
// and ready for naming. Without a page it does nothing.
void ReportTemplateManageDialog::addPageAsTemplate(int type)
{
    if (!m_pageWidget || !m_pageWidget->getReportPage())
        return;
    const bool isCover = type == ReportPageType::FrontCover;
    const bool hasInfrared = !m_pageWidget->getReportPage()->getImageElements(ReportElementType::IrImage).isEmpty();
    // A content page needs a picture slot to fill; a cover must not have one.
    if (isCover == hasInfrared) {
        showWarning(isCover ? "REPORT_TEMPLATE_WARNING1" : "REPORT_TEMPLATE_WARNING2");
        return;
    }
    OrvelReportPageTemplate* pageTemplate = m_pageWidget->createPageTemplate();
    if (!pageTemplate)
        return;
    // Type, id and name are set before the store gets the template. The name is also chosen while
    // the new template is not yet among those it is compared with.
    pageTemplate->setTemplateType(type);
    pageTemplate->setTemplateId(createTemplateId());
    pageTemplate->setTemplateName(reporttemplatedialog::nextTemplateName(type));
    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    store->addPageTemplate(pageTemplate);
    // A failed write is logged by the store; the template stays listed for this run.
    store->saveUserTemplate(pageTemplate);

    ReportTemplatePageItem* item = createItem(pageTemplate->getTemplateId());
    // No check of the mode is needed: the add entries are visible only while managing, and the
    // template is the user's own.
    item->setEditable(true);
    QHBoxLayout* layout = isCover ? ui->layout_cover_pages : ui->layout_content_pages;
    // Inserted singly, before the spacer as in updateTemplateList, so the existing items stay as
    // they are.
    layout->insertWidget(layout->count() - 1, item);
    item->show();
    (isCover ? m_coverItems : m_contentItems).append(item);
    onPageItemSelected(item);

    // Lay the strip out now so that the new item has its place to scroll to.
    QScrollArea* area = isCover ? ui->coverScrollArea : ui->contentScrollArea;
    layout->activate();
    area->widget()->adjustSize();
    area->ensureWidgetVisible(item, reporttemplatedialog::kScrollMargin, 0);
    // Called last, when the item is laid out and scrolled into view.
    item->onEditTemplatePageName();
}

void ReportTemplateManageDialog::onDeleteSelectedTemplate()
{
    if (!m_selectedItem)
        return;
    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    const OrvelReportPageTemplate* pageTemplate = store->getPageTemplate(m_selectedItem->templateId());
    // The item carries only an id, so the store may no longer know the template.
    if (!pageTemplate)
        return;
    if (!pageTemplate->isUserTemplate()) {
        showWarning("REPORT_TEMPLATE_WARNING3");
        return;
    }
    // Deletes from the store first, so the rebuild no longer lists the template. pageTemplate must
    // not be used after this.
    store->deletePageTemplate(m_selectedItem->templateId());
    updateTemplateList();
}

void ReportTemplateManageDialog::onSetDefaultTemplate()
{
    if (!m_selectedItem)
        return;
    ReportPageTemplateManager::instance()->setDefaultTemplate(m_selectedItem->templateId());
    // Moves the default mark to the new item; the selection is lost with the old items.
    updateTemplateList();
}

void ReportTemplateManageDialog::onExportTemplate()
{
    if (!m_selectedItem)
        return;
    ReportPageTemplateManager* store = ReportPageTemplateManager::instance();
    const QString id = m_selectedItem->templateId();
    const OrvelReportPageTemplate* pageTemplate = store->getPageTemplate(id);
    if (!pageTemplate)
        return;
    // The template name may hold characters a file name cannot, so it is cleaned before it becomes
    // part of the path.
    const QString suggested = QDir(reporttemplatedialog::exportFolder())
                                  .filePath(reporttemplatedialog::safeBaseName(pageTemplate->getTemplateName()) +
                                            reporttemplatedialog::kTemplateSuffix);
    const QString chosen = FileDialogs::getSaveFileName(this, translateKey("REPORT_TEMPLATE_EXPORT"), suggested,
                                                        reporttemplatedialog::kTemplateFilter);
    if (chosen.isEmpty())
        return;
    // Written in the room: the chosen folder may lie on a share that stopped answering. A folder
    // where the file should go refuses the rename, and the old file stays whatever happens.
    const QString path = withFileSuffix(chosen, reporttemplatedialog::kTemplateSuffix);
    // The bytes are taken from the store before the write starts, so the write itself works on
    // finished data.
    const RoomWrite write = writeInRoom(this, path, store->exportFileBytes(id), &ReportFileWriter::writer());
    if (write.isGivenUp() || write.isUnsettled())
        return; // the old file as it was, or the user told already
    // A disk that did not answer gets its own message and other failures the general one. Success
    // is silent.
    if (write.isStalled())
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_WRITE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
    else if (!write.isWritten())
        showWarning("REPORT_TEMPLATE_EXPORT_WARNING");
}

// Reads the chosen file in the room, hands its bytes to the store and rebuilds the strips if the
// store took them. Cancelling the file dialog or giving up the read ends it without a message.
void ReportTemplateManageDialog::onImportTemplate()
{
    const QString path = FileDialogs::getOpenFileName(this, translateKey("REPORT_TEMPLATE_IMPORT"), QString(),
                                                      reporttemplatedialog::kTemplateFilter);
    if (path.isEmpty())
        return;
    // Read in the room: the file may lie on a disk or share that stopped answering. Shared with the
    // job, which the user's Cancel leaves behind.
    const UserFileRead read = readInRoom<UserFileRead>(this, [path](RoomCall& call) {
        return readUserFile(path, ReportPageTemplateManager::kMaxExportFileSize, call.givesUpFunction());
    });
    if (read.result == ReadThroughResult::GivenUp)
        return;
    if (read.result == ReadThroughResult::Stalled) {
        tellDidNotAnswer(this, QStringLiteral("PUBLIC_FILE_STALLED"), "PUBLIC_MODULE_MESSAGE_WARN");
        return;
    }
    // A file larger than any export file is refused from its size, as one that is no template.
    const int result = read.result == ReadThroughResult::Read
                           ? ReportPageTemplateManager::instance()->importPageTemplateData(read.bytes)
                           : -2;
    // Tested before the general check for negative results, which would otherwise give this case
    // the wrong message.
    if (result == ReportPageTemplateManager::kImportNotStored) {
        // A good file the template folder could not take: asking for another file would mislead.
        showWarning("REPORT_TEMPLATE_IMPORT_STORE_WARNING");
        return;
    }
    if (result < 0) {
        showWarning("REPORT_TEMPLATE_IMPORT_WARNING");
        return;
    }
    updateTemplateList();
}

// The frameless window has no title bar to drag, so the header widget reports its movement here.
// The delta is relative: from 100,50 a delta of 5,-3 moves the dialog to 105,47.
void ReportTemplateManageDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}
