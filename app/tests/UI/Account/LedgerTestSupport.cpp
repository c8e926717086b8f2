/*
 * Drives the ledger dialog in tests as a user would and reads back what it stored. The constructor
 * sets up resources, language and tables; after that a test stores tasks and roots, opens the
 * dialog, and then acts on it. The click, type and look helpers reach widgets through child, which
 * searches the dialog held in m_ledger, so openLedger has to come before them. Input goes in as
 * mouse and key events rather than setter calls, so hidden, disabled or read-only widgets react as
 * they would for a user. The stored... helpers go through the table class and need no dialog.
 */
#include "LedgerTestSupport.h"

#include "Common/AppResources.h"
#include "Common/TranslateKey.h"
#include "Common/Translator.h"
#include "Database/SettingsDatabase.h"
#include "Database/tablefolderpath.h"
#include "UI/Account/LedgerTaskStore.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidgetItemIterator>

namespace calorix::apptest {

// Resources come first, then the language, then the database, and the tables only once the
// database is open. The checks are EXPECT because a constructor cannot use gtest's ASSERT macros,
// which return from the function.
LedgerTest::LedgerTest()
{
    initAppResources();
    Translator::instance().loadLanguage(QStringLiteral("english"));
    EXPECT_TRUE(SettingsDatabase::openDatabase());
    EXPECT_TRUE(TableTask::initTable());
    EXPECT_TRUE(tablefolderpath::initTable());
}

LedgerTest::~LedgerTest()
{
    // As a member, the dialog would otherwise be destroyed only after this body, when the
    // connections are already removed.
    m_ledger.reset();
    SettingsDatabase::removeAllConnections();
}

QString LedgerTest::storeTask(const QString& name, const QString& date, const QString& place, const QStringList& albums)
{
    const std::optional<TaskData> task = LedgerTaskStore::store(name, date, place, albums);
    EXPECT_TRUE(task.has_value()) << name.toStdString();
    // A failed store is reported but does not stop the test; the caller then gets an empty Id.
    return task ? task->Id : QString();
}

QString LedgerTest::folderPath(const QString& relativePath) const
{
    return QString::fromStdString(m_folders.path()) + QLatin1Char('/') + relativePath;
}

void LedgerTest::makeFolders(const QStringList& relativePaths) const
{
    for (const QString& path : relativePaths)
        EXPECT_TRUE(QDir().mkpath(folderPath(path))) << path.toStdString();
}

void LedgerTest::addRoot(const QString& relativePath)
{
    EXPECT_TRUE(tablefolderpath::addFolderPath(folderPath(relativePath)));
    EXPECT_TRUE(tablefolderpath::initTable());
}

LedgerDlg& LedgerTest::openLedger(const QString& ip)
{
    // A second call builds the new dialog before the old one is destroyed. Widget and item
    // pointers taken from the old dialog are invalid afterwards.
    m_ledger = std::make_unique<LedgerDlg>(ip);
    m_ledger->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_ledger.get()));
    // The album folders are listed in the room and come a moment later.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_ledger->isListingAlbums(); }, 60000));
    return *m_ledger;
}

void LedgerTest::click(const char* buttonObjectName)
{
    auto* button = child<QPushButton>(buttonObjectName);
    // ASSERT leaves only this helper, so the calling test goes on after a failure.
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << buttonObjectName;
    QTest::mouseClick(button, Qt::LeftButton);
}

void LedgerTest::clickRow(QListWidget* list, int row)
{
    // visualItemRect is in viewport coordinates, so a row scrolled out of sight would give a point
    // outside the viewport.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void LedgerTest::doubleClickRow(QListWidget* list, int row)
{
    // The user's double click is a click followed by the double-click event.
    const QPoint centre = list->visualItemRect(list->item(row)).center();
    // There is no scrolling here as in clickRow: the row must already be in view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
}

void LedgerTest::clickCheckBox(QTreeWidgetItem* item)
{
    QTreeWidget* tree = albumTree();
    tree->scrollToItem(item);
    // Where the view's style puts the item's check box.
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    // The style reserves room only for the parts named here, so leaving one out could move the
    // computed box away from the drawn one.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay |
                      QStyleOptionViewItem::HasDecoration;
    option.decorationSize = tree->iconSize().isValid() ? tree->iconSize() : QSize(16, 16);
    const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
    // Kept so that a click beside the box fails here, not later as a puzzling wrong selection.
    const Qt::CheckState before = item->checkState(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    ASSERT_NE(item->checkState(0), before) << "the click missed the check box of " << item->text(0).toStdString();
}

void LedgerTest::doubleClickItem(QTreeWidgetItem* item)
{
    QTreeWidget* tree = albumTree();
    const QRect row = tree->visualItemRect(item);
    // On the text, past the check box and icon.
    const QPoint point(row.left() + 60, row.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, point);
}

void LedgerTest::typeInto(const char* editObjectName, const QString& text)
{
    auto* edit = child<QLineEdit>(editObjectName);
    // The old text is deleted first, so the typed text replaces it even when the new text is
    // empty.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    // One key event per character, whatever its script (a surrogate pair is one character).
    for (int index = 0; index < text.size();) {
        // For a letter followed by a surrogate pair, size is 3: index 0 sends one unit, index 1
        // sends two, and index 3 ends the loop. A high surrogate at the very end is sent alone,
        // which keeps mid within the text.
        const int length = text.at(index).isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text.mid(index, length));
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, text.mid(index, length));
        QApplication::sendEvent(edit, &release);
        index += length;
    }
}

void LedgerTest::pasteInto(const char* editObjectName, const QString& text)
{
    auto* edit = child<QLineEdit>(editObjectName);
    // Overwrites the clipboard of the whole application, so a test must not count on earlier
    // clipboard contents.
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

QTreeWidgetItem* LedgerTest::treeItem(const QString& text, int occurrence) const
{
    for (QTreeWidgetItemIterator it(albumTree()); *it; ++it) {
        // The count drops only on a matching text, because && skips the right side otherwise. With
        // occurrence 1, the first match compares 1 with 0 and leaves 0, and the second match is
        // returned.
        if ((*it)->text(0) == text && occurrence-- == 0)
            return *it;
    }
    ADD_FAILURE() << "no tree item " << text.toStdString();
    return nullptr;
}

QStringList LedgerTest::rowTexts(const QListWidget* list) const
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

QStringList LedgerTest::checkedTreeTexts() const
{
    QStringList texts;
    // Texts come in tree order, a parent before its children, not in the order they were checked.
    for (QTreeWidgetItemIterator it(albumTree(), QTreeWidgetItemIterator::Checked); *it; ++it)
        texts.append((*it)->text(0));
    return texts;
}

QList<TaskData> LedgerTest::storedTasks() const
{
    // Reloads before reading; storedTaskNames gets the same by calling this method.
    EXPECT_TRUE(TableTask::reloadData());
    return TableTask::getTopLevelTasks();
}

QStringList LedgerTest::storedAlbums(const QString& taskId) const
{
    TableTask::reloadData();
    QStringList names;
    for (const TaskData& album : TableTask::getChildTasks(taskId))
        names.append(album.Name);
    return names;
}

QStringList LedgerTest::storedTaskNames() const
{
    QStringList names;
    for (const TaskData& task : storedTasks())
        names.append(task.Name);
    return names;
}

void LedgerTest::expectModeLook(int mode) const
{
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    EXPECT_EQ(m_ledger->editMode(), mode);
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentIndex(), mode == LedgerDlg::NoTask ? 0 : 1);
    // NoTask shows page 0 with list and upload enabled. NewTask shows page 1 with list, add,
    // delete and upload disabled. ModifyTask shows page 1 with the list enabled but upload
    // disabled.
    const bool listEnabled = mode != LedgerDlg::NewTask;
    EXPECT_EQ(taskList()->isEnabled(), listEnabled);
    EXPECT_EQ(child<QPushButton>("btn_Add")->isEnabled(), listEnabled);
    EXPECT_EQ(child<QPushButton>("btn_Del")->isEnabled(), listEnabled);
    EXPECT_EQ(child<QPushButton>("btn_TaskUpload")->isEnabled(), mode == LedgerDlg::NoTask);
    // The remaining checks describe the editing page, which NoTask does not show.
    if (mode == LedgerDlg::NoTask)
        return;
    EXPECT_EQ(child<QLabel>("lab_Head")->text(),
              translateKey(mode == LedgerDlg::NewTask ? "LEDGER_NEW_TASK" : "LEDGER_MODIFY_TASK"));
    EXPECT_EQ(child<QPushButton>("btn_SaveAndContinue")->isVisible(), mode == LedgerDlg::NewTask);
    EXPECT_EQ(child<QLineEdit>("line_Name")->isReadOnly(), mode == LedgerDlg::ModifyTask);
}

} // namespace calorix::apptest
