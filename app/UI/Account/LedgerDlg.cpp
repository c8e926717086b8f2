/*
 * Shows the stored tasks as checkable rows on page 0 of a stacked widget and edits one task at a
 * time on page 1. Rows and m_topLevelTasks are refilled together from the Task table after each
 * successful save and after a delete, and a row leads to its task through the Id it carries.
 * m_editMode decides how a save works, while m_currentTask and m_currentAlbums hold the state that
 * edits are compared with. Leaving a changed page through another row or the add buttons first
 * asks whether to save. Checked tasks go to m_upload, which turns them into records and sends
 * them.
 */
#include "UI/Account/LedgerDlg.h"

#include "Common/TranslateKey.h"
#include "Database/tablefolderpath.h"
#include "UI/Account/LedgerTaskStore.h"
#include "UI/Account/LedgerWidthRule.h"
#include "UI/Common/CustomLoadBox.h"
#include "UI/Common/CustomTipsBox.h"
#include "UI/Common/CustomWarningBox.h"
#include "UI/Common/DialogTitleBar.h"
#include "UI/Common/SelectConnectType.h"
#include "ui_LedgerDlg.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

namespace ledgerdlg {

const char kMessageTitle[] = "PUBLIC_MODULE_MESSAGE_TIPS";
const char kDateFormat[] = "yyyy-MM-dd";
// The Id of the task a row of the task list shows; empty for a new task not stored yet.
const int kTaskIdRole = Qt::UserRole;

// Text made only of whitespace counts as blank, so a name of three spaces is refused just like an
// empty one.
bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// Sets the edit's text, keeping the cursor where the user was typing.
void replaceEditText(QLineEdit* edit, const QString& text)
{
    // setText moves the cursor to the end, so the position is read first and then limited to the
    // new length: with the cursor at 12 and a text cut to 10 characters, it lands at 10.
    const int cursor = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(qMin(cursor, text.size()));
}

} // namespace ledgerdlg

// The order of the three steps matters: setupUi creates the widgets, initWidgets fills them and
// creates the message boxes, and initConnections comes last because it connects to both. Filling
// the widgets therefore runs none of the slots.
LedgerDlg::LedgerDlg(QString ip, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::LedgerDlg>()), m_ip(std::move(ip)),
      m_connectionChooser(&SelectConnectType::chooseAddress)
{
    // Before the widgets: a change of flags re-parents the dialog and restyles all it holds.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    initWidgets();
    initConnections();
}

// Defined here, where Ui::LedgerDlg is a complete type, as the unique_ptr holding it requires.
// deleteLater only posts the deletion; Qt drops the posted event if the object is destroyed
// earlier, so a box is not deleted twice.
LedgerDlg::~LedgerDlg()
{
    m_pTipsBox->deleteLater();
    m_pWarningBox->deleteLater();
    m_pLoadBox->deleteLater();
}

// The clock is read once per upload, when the records are collected, so a change takes effect with
// the next upload.
void LedgerDlg::setClock(std::function<QDateTime()> now)
{
    m_upload.setClock(std::move(now));
}

// Applied to the connection that each send creates, hence it counts from the next upload on.
void LedgerDlg::setReplyTimeoutMs(int timeoutMs)
{
    m_upload.setReplyTimeoutMs(timeoutMs);
}

void LedgerDlg::setConnectionChooser(ConnectionChooser chooser)
{
    m_connectionChooser = std::move(chooser);
}

void LedgerDlg::initWidgets()
{
    // The title bar moves the dialog; the dialog never refuses to close.
    new DialogTitleBar(this, ui->HeadWidget, nullptr);
    retranslate();

    ui->stackedWidget->setCurrentIndex(0);
    ui->line_Ip->setText(m_ip);
    ui->line_Ip->setEnabled(false);

    // The rows and m_topLevelTasks come from the same read, so the Id of each row added here can
    // be found again by taskOfId.
    TableTask::reloadData();
    m_topLevelTasks = TableTask::getTopLevelTasks();
    for (const TaskData& task : qAsConst(m_topLevelTasks))
        appendTaskRow(task.Name, task.Id);

    tablefolderpath::initTable();
    for (const FolderPathData& folder : tablefolderpath::getFolderPathList())
        m_albumRoots.append(folder.folder_path);
    // The tree helper works on a widget owned by ui. It is declared after ui in the class and so
    // is destroyed before it.
    m_albumTree = std::make_unique<LedgerAlbumTree>(ui->tree_Album);
    loadAlbumTree();

    ui->date_Time->setCalendarPopup(true);
    ui->tree_Album->setHeaderHidden(true);
    ui->line_SearchTask->hide();
    ui->line_SearchAlbum->hide();
    ui->btn_Refresh->hide();

    ui->line_Name->setPlaceholderText(translateKey("LEDGER_PLEASE_ENTER_TASK_NAME"));
    ui->line_Place->setPlaceholderText(translateKey("LEDGER_PLEASE_ENTER_TASK_LOCATION"));

    m_pTipsBox = new CustomTipsBox(this);
    m_pTipsBox->setTitle(QString::fromLatin1(ledgerdlg::kMessageTitle));
    m_pTipsBox->setText(QStringLiteral("SETTING_PAGE_TIPS_INFO_SAVING"));
    m_pWarningBox = new CustomWarningBox(this);
    m_pLoadBox = new CustomLoadBox(this);
}

void LedgerDlg::initConnections()
{
    connect(ui->btnClose, &QPushButton::clicked, this, &LedgerDlg::onCloseButtonClicked);
    connect(ui->btn_Cancel, &QPushButton::clicked, this, &LedgerDlg::onCloseButtonClicked);
    connect(ui->btn_Add, &QPushButton::clicked, this, &LedgerDlg::onAddTaskButtonClicked);
    connect(ui->btn_Add_Task, &QPushButton::clicked, this, &LedgerDlg::onAddTaskButtonClicked);
    connect(ui->list_Task, &QListWidget::itemClicked, this, &LedgerDlg::onTaskListItemClicked);
    // textEdited reports only the user's typing, not setText. The two slots set the text of the
    // very edit they listen to, which with textChanged would call them again.
    connect(ui->line_Name, &QLineEdit::textEdited, this, &LedgerDlg::onNameTextEdited);
    connect(ui->line_Place, &QLineEdit::textEdited, this, &LedgerDlg::onPlaceTextEdited);
    connect(ui->tree_Album, &QTreeWidget::itemClicked, this, &LedgerDlg::onItemClicked);
    connect(ui->tree_Album, &QTreeWidget::itemDoubleClicked, this, &LedgerDlg::onItemDoubleClicked);
    connect(ui->list_Album, &QListWidget::itemDoubleClicked, this, &LedgerDlg::onAlbumListItemDoubleClicked);
    connect(ui->btn_Save, &QPushButton::clicked, this, &LedgerDlg::onSaveButtonClicked);
    connect(ui->btn_TaskCancel, &QPushButton::clicked, this, &LedgerDlg::onTaskCancelButtonClicked);
    connect(ui->btn_SaveAndContinue, &QPushButton::clicked, this, &LedgerDlg::onSaveAndContinueButtonClicked);
    connect(ui->btn_Del, &QPushButton::clicked, this, &LedgerDlg::onDelButtonClicked);
    connect(ui->check_Task, &QCheckBox::stateChanged, this, &LedgerDlg::onStateChanged);
    connect(ui->btn_TaskUpload, &QPushButton::clicked, this, &LedgerDlg::onTaskUploadButtonClicked);
    connect(m_pTipsBox, &CustomTipsBox::sglSelectConfirm, this, &LedgerDlg::onSelectConfirm);
    connect(m_pTipsBox, &CustomTipsBox::sglSelectCancel, this, &LedgerDlg::onSelectCancel);
    // Closing the question counts as cancelling it: both end in the same slot and keep the edits.
    connect(m_pTipsBox, &CustomTipsBox::sglSelectClose, this, &LedgerDlg::onSelectCancel);
}

// The captions have to be set first, because the accessible names further down are read back from
// the labels and the check box rather than translated again.
void LedgerDlg::retranslate()
{
    const QString title = translateKey("LEDGER_TITLE");
    setWindowTitle(title);
    ui->lbTitle->setText(title);
    setAccessibleName(ui->lbTitle->text());
    ui->check_Task->setText(translateKey("LEDGER_WAIT_SYNC_TASK"));
    ui->lab_Name->setText(translateKey("LEDGER_TASK_NAME"));
    ui->lab_Time->setText(translateKey("LEDGER_TASK_TIME"));
    ui->lab_Place->setText(translateKey("LEDGER_TASK_LOCATION"));
    ui->lab_List->setText(translateKey("LEDGER_TASK_ALBUM_LIST"));
    ui->lab_Album->setText(translateKey("LEDGER_PLEASE_SELECT_ALBUM"));
    ui->lab_SelectAlbum->setText(translateKey("LEDGER_SELECT_ALBUM"));

    // Buttons show their text as tool tip too; icon-only ones are named by it.
    const auto setButtonText = [](QPushButton* button, const char* key, bool showsText) {
        const QString text = translateKey(key);
        if (showsText)
            button->setText(text);
        button->setToolTip(text);
        button->setAccessibleName(text);
    };
    setButtonText(ui->btnClose, "PUBLIC_MODULE_APP_CLOSE", false);
    setButtonText(ui->btn_Add, "LEDGER_NEW_TASK", false);
    setButtonText(ui->btn_Refresh, "PUBLIC_MODULE_APP_REFRESH", false);
    setButtonText(ui->btn_Del, "REPORT_TEMPLATE_DELETE_PAGE", false);
    setButtonText(ui->btn_Add_Task, "LEDGER_ADD_TASK", true);
    setButtonText(ui->btn_SaveAndContinue, "LEDGER_SAVE_AND_CONTINUE", true);
    setButtonText(ui->btn_Save, "PUBLIC_MODULE_APP_SAVE", true);
    setButtonText(ui->btn_TaskCancel, "PUBLIC_MODULE_APP_CANCEL", true);
    setButtonText(ui->btn_TaskUpload, "LEDGER_SYNC_UPLOAD_TASK", true);
    setButtonText(ui->btn_Cancel, "PUBLIC_MODULE_APP_CANCEL", true);

    // Fields and lists are named by their captions.
    ui->line_Ip->setAccessibleName(ui->lab_Ip->text());
    ui->list_Task->setAccessibleName(ui->check_Task->text());
    ui->line_Name->setAccessibleName(ui->lab_Name->text());
    ui->date_Time->setAccessibleName(ui->lab_Time->text());
    ui->line_Place->setAccessibleName(ui->lab_Place->text());
    ui->tree_Album->setAccessibleName(ui->lab_Album->text());
    ui->list_Album->setAccessibleName(ui->lab_SelectAlbum->text());
    // A buddy links the caption to its field, so that a shortcut key in the caption's text moves
    // the focus there.
    ui->lab_Name->setBuddy(ui->line_Name);
    ui->lab_Time->setBuddy(ui->date_Time);
    ui->lab_Place->setBuddy(ui->line_Place);
}

bool LedgerDlg::isListingAlbums() const
{
    return m_albumTree->isListing();
}

void LedgerDlg::loadAlbumTree()
{
    m_albumTree->load(m_albumRoots);
}

// --- closing ---------------------------------------------------------------------------------

void LedgerDlg::onCloseButtonClicked()
{
    reject();
}

// --- the task list ---------------------------------------------------------------------------

QListWidgetItem* LedgerDlg::appendTaskRow(const QString& text, const QString& id)
{
    // The row is complete, with check box and Id, before the list takes ownership of it. An empty
    // id marks the row of a task not stored yet.
    auto* item = new QListWidgetItem(text);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(ledgerdlg::kTaskIdRole, id);
    ui->list_Task->addItem(item);
    return item;
}

// A null item gives an empty Id, the same answer as an unsaved row, so callers need only one test
// for both.
QString LedgerDlg::rowTaskId(const QListWidgetItem* item)
{
    return item ? item->data(ledgerdlg::kTaskIdRole).toString() : QString();
}

// An empty Id matches nothing, otherwise a lookup without an Id would hit the row of an unsaved
// task. The result is -1 when no row fits.
int LedgerDlg::rowOfTask(const QString& id) const
{
    for (int row = 0; row < ui->list_Task->count(); ++row) {
        if (!id.isEmpty() && rowTaskId(ui->list_Task->item(row)) == id)
            return row;
    }
    return -1;
}

// Searches the tasks as of the last reload without asking the database. Gives a copy, which stays
// valid when reloadTasks replaces the list.
std::optional<TaskData> LedgerDlg::taskOfId(const QString& id) const
{
    for (const TaskData& task : m_topLevelTasks) {
        if (!id.isEmpty() && task.Id == id)
            return task;
    }
    return std::nullopt;
}

// Deleting an item also takes it out of its list widget. m_pCurrentItem is cleared first, so it
// does not point to a deleted row; rows should be deleted through here for that reason.
void LedgerDlg::removeTaskRow(QListWidgetItem* item)
{
    if (item == m_pCurrentItem)
        m_pCurrentItem = nullptr;
    delete item;
}

void LedgerDlg::reloadTasks(bool refreshTexts)
{
    TableTask::reloadData();
    m_topLevelTasks = TableTask::getTopLevelTasks();

    // Rows in table order, each kept with its text and check mark while its task is stored.
    QListWidgetItem* newTaskRow = nullptr;
    QHash<QString, QListWidgetItem*> rowsById;
    // takeItem hands the ownership over, so each row taken must either go back into the list or be
    // deleted. Rows are reused rather than rebuilt, which also keeps m_pCurrentItem valid. A
    // second row without an Id, or with an Id already seen, is deleted.
    while (ui->list_Task->count() > 0) {
        QListWidgetItem* item = ui->list_Task->takeItem(0);
        const QString id = rowTaskId(item);
        if (id.isEmpty() && !newTaskRow)
            newTaskRow = item;
        else if (!id.isEmpty() && !rowsById.contains(id))
            rowsById.insert(id, item);
        else
            removeTaskRow(item);
    }
    // With rows A, B and an unsaved one, and a table now holding B and C, the list becomes B, a
    // fresh row C and the unsaved row, while A is left in rowsById and deleted below.
    for (const TaskData& task : qAsConst(m_topLevelTasks)) {
        QListWidgetItem* item = rowsById.take(task.Id);
        if (!item) {
            appendTaskRow(task.Name, task.Id);
            continue;
        }
        if (refreshTexts)
            item->setText(task.Name);
        ui->list_Task->addItem(item);
    }
    for (QListWidgetItem* gone : qAsConst(rowsById))
        removeTaskRow(gone);
    if (newTaskRow)
        ui->list_Task->addItem(newTaskRow);
}

// Finds the first free name by comparing with the texts shown in the list, which include names not
// stored yet. If the base and the base with 1 are taken, the result is the base with 2.
QString LedgerDlg::makeNewTaskName() const
{
    const QString base = translateKey("LEDGER_NEW_TASK");
    QString name = base;
    int number = 0;
    for (int row = 0; row < ui->list_Task->count(); ++row) {
        if (ui->list_Task->item(row)->text() == name) {
            name = base + QString::number(++number);
            // The loop's increment turns this into row 0: the new candidate must be checked
            // against every row again, as an earlier row may already have that text.
            row = -1;
        }
    }
    return name;
}

void LedgerDlg::onStateChanged(int state)
{
    // The partial state is treated like unchecked, so the rows only get one of two states.
    const Qt::CheckState rowState = state == Qt::Checked ? Qt::Checked : Qt::Unchecked;
    for (int row = 0; row < ui->list_Task->count(); ++row)
        ui->list_Task->item(row)->setCheckState(rowState);
}

void LedgerDlg::onDelButtonClicked()
{
    bool anyChecked = false;
    // Only the table is changed inside the loop. The rows go in reloadTasks afterwards, so the row
    // numbers stay valid while counting.
    for (int row = 0; row < ui->list_Task->count(); ++row) {
        const QListWidgetItem* item = ui->list_Task->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        anyChecked = true;
        // A task the table kept (the failure is logged) keeps its row, still checked.
        const QString id = rowTaskId(item);
        if (!id.isEmpty())
            LedgerTaskStore::remove(id);
    }
    if (!anyChecked)
        return;
    reloadTasks();
    ui->list_Task->setCurrentItem(nullptr);
    showStartPage();
}

// --- the edit page ---------------------------------------------------------------------------

void LedgerDlg::showStartPage()
{
    ui->stackedWidget->setCurrentIndex(0);
}

QString LedgerDlg::taskDate() const
{
    // QDate gives an empty text for an invalid date, in which case today's date is used instead.
    const QString date = ui->date_Time->date().toString(QString::fromLatin1(ledgerdlg::kDateFormat));
    return date.isEmpty() ? QDate::currentDate().toString(QString::fromLatin1(ledgerdlg::kDateFormat)) : date;
}

QStringList LedgerDlg::albumNames() const
{
    QStringList names;
    for (int row = 0; row < ui->list_Album->count(); ++row)
        names.append(ui->list_Album->item(row)->text());
    return names;
}

// Compares the edit page with m_currentTask and m_currentAlbums, which openTask fills. Because
// album order counts, a list of A, B that now reads B, A is a change.
bool LedgerDlg::isTaskModified() const
{
    if (ui->line_Name->text() != m_currentTask.Name || ui->line_Place->text() != m_currentTask.Place ||
        ui->date_Time->date().toString(QString::fromLatin1(ledgerdlg::kDateFormat)) != m_currentTask.Time)
        return true;
    // A list of another length is a change; rows are compared in order otherwise.
    if (ui->list_Album->count() != m_currentAlbums.size())
        return true;
    for (int row = 0; row < m_currentAlbums.size(); ++row) {
        if (ui->list_Album->item(row)->text() != m_currentAlbums.at(row).Name)
            return true;
    }
    return false;
}

bool LedgerDlg::resolveUnsavedChanges()
{
    // Only page 1 holds edits, so on the start page the interrupted action goes on without a
    // question.
    if (ui->stackedWidget->currentIndex() != 1 || !isTaskModified())
        return true;
    // Both results are reset before each question, otherwise an answer from an earlier one could
    // let this action pass.
    m_questionAnswer = QuestionAnswer::None;
    m_isConfirmedSaveStored = false;
    m_pTipsBox->exec();
    // The answer slots ran inside exec. Cancel and close keep the edits for the user to finish.
    return m_questionAnswer == QuestionAnswer::Confirmed && m_isConfirmedSaveStored;
}

// Keeps the answer and the outcome of the save apart: a confirmed save can still fail on a blank
// place or a failed write, and then the interrupted action must not go on.
void LedgerDlg::onSelectConfirm()
{
    m_questionAnswer = QuestionAnswer::Confirmed;
    m_isConfirmedSaveStored = saveTask();
}

void LedgerDlg::onSelectCancel()
{
    m_questionAnswer = QuestionAnswer::Cancelled;
}

void LedgerDlg::startNewTaskRow()
{
    ui->lab_Head->setText(translateKey("LEDGER_NEW_TASK"));
    // The name is made before the row is added, because the search looks at all rows and would
    // otherwise find the new row itself.
    const QString name = makeNewTaskName();
    QListWidgetItem* item = appendTaskRow(name, QString());
    ui->list_Task->setCurrentItem(item);
    m_pCurrentItem = item;
    ui->line_Name->setText(name);
    ui->date_Time->setDate(QDate::currentDate());
    ui->line_Place->clear();
}

void LedgerDlg::onAddTaskButtonClicked()
{
    if (!resolveUnsavedChanges())
        return;
    m_editMode = NewTask;
    ui->line_Name->setReadOnly(false);
    // Delete, the list and the add button are locked while a new task is open, since its row has
    // no Id to return to. Saving and cancelling unlock them again.
    ui->btn_Del->setEnabled(false);
    ui->list_Task->setEnabled(false);
    ui->btn_Add->setEnabled(false);
    ui->btn_SaveAndContinue->show();
    ui->stackedWidget->setCurrentIndex(1);
    // The album selection stays: a new task starts with the albums chosen last.
    startNewTaskRow();
    ui->btn_TaskUpload->setEnabled(false);
    ui->line_Name->setFocus();
}

void LedgerDlg::onTaskListItemClicked(QListWidgetItem* item)
{
    if (!item || !item->isSelected())
        return;
    // Clicking the row already being edited does nothing, so its edits are neither questioned nor
    // overwritten by the stored values.
    if (ui->stackedWidget->currentIndex() == 1 && item == m_pCurrentItem)
        return;
    // The Id is copied before the question, because a confirmed save reloads the list and may
    // delete the clicked item.
    const QString id = rowTaskId(item);
    if (!resolveUnsavedChanges()) {
        // The edits stay: so does the mark on the row being edited.
        ui->list_Task->setCurrentItem(m_pCurrentItem);
        return;
    }
    // A confirmed save may have rebuilt the list: the clicked task is found again by its Id.
    const int row = rowOfTask(id);
    const std::optional<TaskData> task = taskOfId(id);
    if (row < 0 || !task)
        return;
    ui->list_Task->setCurrentRow(row);
    openTask(ui->list_Task->item(row), *task);
}

// Loads a stored task into the edit page and keeps it, with its albums, as the state that
// isTaskModified compares with. The name is read-only here, so a modified task keeps the name it
// was stored under.
void LedgerDlg::openTask(QListWidgetItem* item, const TaskData& task)
{
    m_editMode = ModifyTask;
    ui->line_Name->setReadOnly(true);
    ui->lab_Head->setText(translateKey("LEDGER_MODIFY_TASK"));
    ui->btn_SaveAndContinue->hide();
    ui->stackedWidget->setCurrentIndex(1);
    m_pCurrentItem = item;

    m_currentTask = task;
    ui->line_Name->setText(task.Name);
    ui->date_Time->setDate(QDate::fromString(task.Time, QString::fromLatin1(ledgerdlg::kDateFormat)));
    ui->line_Place->setText(task.Place);
    m_currentAlbums = TableTask::getChildTasks(task.Id);

    // The tree still shows the marks of the task edited before; they are cleared before this
    // task's albums are checked.
    m_albumTree->uncheckAll();
    ui->list_Album->clear();
    for (const TaskData& album : qAsConst(m_currentAlbums)) {
        ui->list_Album->addItem(album.Name);
        m_albumTree->setCheckStateOfText(album.Name, Qt::Checked);
    }
    ui->btn_TaskUpload->setEnabled(false);
}

void LedgerDlg::onNameTextEdited(QString text)
{
    const QString kept = LedgerWidthRule::cut(text);
    ledgerdlg::replaceEditText(ui->line_Name, kept);
    // The row in the task list follows the name as it is typed, already cut to the allowed width.
    if (m_pCurrentItem)
        m_pCurrentItem->setText(kept);
}

void LedgerDlg::onPlaceTextEdited(QString text)
{
    ledgerdlg::replaceEditText(ui->line_Place, LedgerWidthRule::cut(text));
}

// Nothing has to be undone in the table, as edits reach it only on saving. For a new task the
// unsaved row is removed and the controls locked by onAddTaskButtonClicked are released.
void LedgerDlg::onTaskCancelButtonClicked()
{
    showStartPage();
    if (m_editMode == NewTask) {
        ui->btn_Del->setEnabled(true);
        ui->btn_Add->setEnabled(true);
        ui->list_Task->setEnabled(true);
        if (m_pCurrentItem && rowTaskId(m_pCurrentItem).isEmpty())
            removeTaskRow(m_pCurrentItem);
        ui->list_Task->setCurrentItem(nullptr);
    }
    m_editMode = NoTask;
    ui->btn_TaskUpload->setEnabled(true);
}

// --- albums ----------------------------------------------------------------------------------

void LedgerDlg::rebuildAlbumList()
{
    ui->list_Album->clear();
    ui->list_Album->addItems(m_albumTree->checkedTexts());
}

void LedgerDlg::onItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // By the time of the click signal the item already has its new state, which is passed on to
    // all below it. The album list is then built afresh from the tree instead of being patched.
    const Qt::CheckState state = item->checkState(0);
    if (state == Qt::PartiallyChecked)
        return;
    LedgerAlbumTree::setCheckStateRecursive(state, item);
    rebuildAlbumList();
}

void LedgerDlg::onItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (item)
        item->setCheckState(0, Qt::Checked);
}

void LedgerDlg::onAlbumListItemDoubleClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    // The text is needed to find the album in the tree, so the tree is unchecked before the row is
    // deleted.
    m_albumTree->setCheckStateOfText(item->text(), Qt::Unchecked);
    delete item;
}

// --- saving ----------------------------------------------------------------------------------

void LedgerDlg::showMessage(const char* key)
{
    m_pWarningBox->setTitle(QString::fromLatin1(ledgerdlg::kMessageTitle));
    m_pWarningBox->setText(QString::fromLatin1(key));
    m_pWarningBox->exec();
}

bool LedgerDlg::checkPlace()
{
    if (!ledgerdlg::isBlank(ui->line_Place->text()))
        return true;
    showMessage("LEDGER_PLEASE_ENTER_TASK_LOCATION");
    return false;
}

// An exact, case-sensitive comparison with the tasks of the last reload. Only new tasks are
// checked, since a modified one would find its own name.
bool LedgerDlg::isNameTaken(const QString& name) const
{
    for (const TaskData& task : m_topLevelTasks) {
        if (task.Name == name)
            return true;
    }
    return false;
}

void LedgerDlg::onSaveButtonClicked()
{
    saveTask();
}

// Validates, writes and only then changes the dialog's state: on each early return the edit page,
// the mode and the row stay as they were, so the user can correct the input and try again.
bool LedgerDlg::saveTask()
{
    if (m_editMode == NoTask)
        return false;
    const QString name = ui->line_Name->text();
    if (m_editMode == NewTask) {
        if (ledgerdlg::isBlank(name)) {
            showMessage("LEDGER_PLEASE_ENTER_TASK_NAME");
            return false;
        }
        if (!checkPlace())
            return false;
        if (isNameTaken(name)) {
            showMessage("LEDGER_TASK_NAME_REPEAT_TIPS");
            return false;
        }
    } else if (!checkPlace()) {
        // A stored task keeps its name (the edit is read-only): only the place is checked.
        return false;
    }

    // Modifying stores a new task and removes the one with this Id. For a new task the Id is empty
    // and nothing is removed.
    const QString replacedId = m_editMode == ModifyTask ? m_currentTask.Id : QString();
    const std::optional<TaskData> stored =
        LedgerTaskStore::store(name, taskDate(), ui->line_Place->text(), albumNames(), replacedId);
    if (!stored) {
        showMessage("LEDGER_TASK_SAVE_FAIL");
        return false;
    }
    const bool wasNewTask = m_editMode == NewTask;
    // The row must get its Id before reloadTasks, which would otherwise take it for a still
    // unsaved row and add a second one for the stored task.
    if (wasNewTask && m_pCurrentItem)
        m_pCurrentItem->setData(ledgerdlg::kTaskIdRole, stored->Id);
    showStartPage();
    // A modified task moves to the end under its new Id; the list then shows the stored names.
    reloadTasks(!wasNewTask);
    m_currentTask = *stored;
    m_editMode = NoTask;
    ui->btn_Del->setEnabled(true);
    ui->btn_Add->setEnabled(true);
    ui->list_Task->setEnabled(true);
    ui->btn_TaskUpload->setEnabled(true);
    return true;
}

void LedgerDlg::onSaveAndContinueButtonClicked()
{
    if (m_editMode != NewTask)
        return;
    QString name = ui->line_Name->text();
    // All whitespace is removed, inside the name too, so "Gate 4" is checked and stored as
    // "Gate4".
    name.remove(QRegularExpression(QStringLiteral("\\s")));
    if (name.isEmpty()) {
        showMessage("LEDGER_PLEASE_ENTER_TASK_NAME");
        return;
    }
    if (!checkPlace())
        return;
    if (isNameTaken(name)) {
        showMessage("LEDGER_TASK_NAME_REPEAT_TIPS");
        return;
    }
    const std::optional<TaskData> stored =
        LedgerTaskStore::store(name, taskDate(), ui->line_Place->text(), albumNames());
    if (!stored) {
        showMessage("LEDGER_TASK_SAVE_FAIL");
        return;
    }
    // The stored task's row keeps the text as typed; the edit page stays for the next task.
    if (m_pCurrentItem)
        m_pCurrentItem->setData(ledgerdlg::kTaskIdRole, stored->Id);
    reloadTasks();
    m_currentTask = *stored;
    // Moves m_pCurrentItem on to a fresh row, so further typing no longer changes the stored one.
    // The mode stays NewTask, and with it the locked controls.
    startNewTaskRow();
}

// --- upload ----------------------------------------------------------------------------------

void LedgerDlg::onTaskUploadButtonClicked()
{
    QList<TaskData> checkedTasks;
    for (int row = 0; row < ui->list_Task->count(); ++row) {
        const QListWidgetItem* item = ui->list_Task->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        // Rows whose Id is not among the loaded tasks, such as an unsaved one, are skipped even
        // when checked.
        if (const std::optional<TaskData> task = taskOfId(rowTaskId(item)))
            checkedTasks.append(*task);
    }
    if (checkedTasks.isEmpty()) {
        showMessage("LEDGER_PLEASE_SELECT_TASK_TIPS");
        return;
    }

    // The records are built from the tables before the loading box starts; send then takes them
    // over, so they cannot be used afterwards.
    std::vector<HttpTaskInfo> records = m_upload.collect(checkedTasks);
    m_pLoadBox->startLoading();
    const int result = m_upload.send(m_ip, std::move(records));
    m_pLoadBox->onCloseTimeOut();
    if (result == 0) {
        showMessage("LEDGER_TASK_UPLOAD_SUCCESS_TIPS");
        return;
    }
    showMessage("LEDGER_TASK_UPLOAD_FAIL_TIPS");
    // The user may choose another way to the camera; the upload waits for the next press.
    if (const std::optional<QString> address = m_connectionChooser(this)) {
        // The new address replaces the old one for later uploads from this dialog, and the field
        // shows it.
        m_ip = *address;
        ui->line_Ip->setText(m_ip);
    }
}
