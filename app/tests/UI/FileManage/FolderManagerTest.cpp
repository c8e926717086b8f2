// The folder tree on folders and a settings database made at test time: imports and the first
// set-up, the walk of a root, new folders, renames and deletes on disk with their guards, and the
// import roads through stand-ins for their dialogs.

#include "UI/FileManage/FolderManager.h"

#include "Common/AppPaths.h"
#include "Common/ConfigInfo.h"
#include "Common/PictureModel/ImageManagement.h"
#include "Common/PictureModel/InfraredImage.h"
#include "Common/PictureModel/PictureSnapshot.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserManagement.h"
#include "Database/tablefolderpath.h"
#include "UI/Common/FileDialogs.h"
#include "UI/Common/UrlOpener.h"
#include "UI/FileManage/FolderDiskOps.h"

#include "FileManagerTestSupport.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <memory>

using calorix::testsupport::DialogAnswerer;

namespace calorix::apptest {

namespace {

// Loads the rows from the database again first, so a test compares what was stored and not what
// the tree keeps in memory.
QStringList storedRoots()
{
    EXPECT_TRUE(tablefolderpath::loadData());
    QStringList paths;
    for (const FolderPathData& row : tablefolderpath::getFolderPathList())
        paths << row.folder_path;
    return paths;
}

QStringList topLevelTexts(const QTreeWidget* tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Counts the items at every depth, the roots included, whether or not their parents are expanded.
int itemCount(QTreeWidget* tree)
{
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

// The result starts as true, so a check that never ran cannot pass for a refusal in the tests that
// expect false. The lambda holds copies and a shared pointer, so it depends on nothing on this
// stack while it runs in the room.
bool isRemovableInRoom(const QString& path, const QString& root)
{
    auto removable = std::make_shared<bool>(true);
    EXPECT_EQ(runInRoom([=](RoomCall& call) { *removable = folderdisk::isRemovable(path, root, call); }),
              RoomOutcome::Done);
    return *removable;
}

// Walks the tree from the top, parents before children, and returns the first match. A folder
// shown under two roots therefore gives the item that comes first, and a path without an item
// gives null.
QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& path)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (FolderManager::itemPath(*it) == path)
            return *it;
    }
    return nullptr;
}

// Holds one tree at a time and works it through its slots and its name editor. Tests that check a
// restart call makeTree again, which builds a second tree from the stored rows.
class FolderManagerTest : public FileManagerTest {
protected:
    // A tree as the program builds it at start, from the rows stored so far.
    // Its roots show at once; their folders come when the room has listed them.
    FolderManager& makeTree()
    {
        EXPECT_TRUE(tablefolderpath::loadData());
        // A second call destroys the earlier tree, so references and items taken from it must not
        // be used afterwards; tests go on with m_tree or tree().
        m_tree = std::make_unique<FolderManager>();
        m_tree->resize(300, 600);
        m_tree->show();
        // Items below the roots exist only once the listing has ended, so looking for one before
        // this could miss it.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_tree->isListing(); }, 60000));
        return *m_tree;
    }
    // Rebuilds that follow a rename or a delete list in the room.
    void waitForListings()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_tree->isListing(); }, 60000));
    }
    QTreeWidget* tree() const { return m_tree->tree(); }
    // Makes the item current, which is what the rename, delete and open buttons act on. A failed
    // assertion here leaves only this helper, not the calling test.
    void select(const QString& path)
    {
        QTreeWidgetItem* item = findItem(tree(), path);
        ASSERT_NE(item, nullptr) << path.toStdString();
        tree()->setCurrentItem(item);
    }
    // Types a name into the open editor and confirms it, as a user does; the rebuild that a rename
    // queues runs before this returns.
    void typeName(const QString& name)
    {
        // Editors of earlier edits may linger until deleted later; the open one is visible.
        QLineEdit* editor = nullptr;
        for (QLineEdit* candidate : tree()->viewport()->findChildren<QLineEdit*>()) {
            if (candidate->isVisible())
                editor = candidate;
        }
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        editor->setText(name);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits in a queued call, and a rename queues the rebuild.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    // Destroyed before the base fixture's destructor runs, so the tree is gone when the database
    // connections are removed.
    std::unique_ptr<FolderManager> m_tree;
};

// Follows the number of roots through the limit: site and the missing folder make 2, nineteen more
// make 21, and the next import is refused. The add button still makes a 22nd, and a new tree drops
// the missing one, which leaves 21.
TEST_F(FolderManagerTest, ImportsEndTheFirstSetUpOnceAndKeepRootsUniqueAndBounded)
{
    makeFolders({"site/a", "site/b"});
    FolderManager& folders = makeTree();
    QSignalSpy firstSetup(&folders, &FolderManager::sigFirstSetup);

    folders.importFolder(folderPath("site"));
    EXPECT_EQ(firstSetup.count(), 1);
    EXPECT_EQ(ConfigInfo::instance().getFirstSetup(), 1);
    EXPECT_EQ(topLevelTexts(tree()), QStringList{"site"});
    // The root and its two subfolders.
    EXPECT_EQ(itemCount(tree()), 3);
    EXPECT_TRUE(tree()->topLevelItem(0)->isExpanded());

    // Importing the same folder again must add neither a root nor a row.
    folders.importFolder(folderPath("site"));
    EXPECT_EQ(folders.rootPaths(), QStringList{folderPath("site")});
    EXPECT_EQ(storedRoots(), QStringList{folderPath("site")});

    // A missing folder is stored without an item, and later roots keep their own items.
    folders.importFolder(folderPath("gone"));
    for (int i = 0; i < 19; ++i)
        folders.importFolder(makeFolders({QStringLiteral("more%1").arg(i)}));
    EXPECT_EQ(folders.rootPaths().size(), 21);
    folders.importFolder(makeFolders({"one-too-many"}));
    // The refused folder exists on disk, so only the limit can have kept it out.
    EXPECT_EQ(folders.rootPaths().size(), 21);
    // Still one signal after all the imports, since only the first of them ended the set-up.
    EXPECT_EQ(firstSetup.count(), 1);
    EXPECT_EQ(findItem(tree(), folderPath("gone")), nullptr);
    // The last folder within the limit has its item although the missing root before it has none,
    // so items and roots are not matched by position.
    EXPECT_NE(findItem(tree(), folderPath("more18")), nullptr);

    // The add button is not bound by the limit and does not end a first set-up.
    folders.onAddFolderButtonClicked();
    typeName(QStringLiteral("Added"));
    EXPECT_EQ(folders.rootPaths().size(), 22);

    // The missing folder's row goes at the next construction.
    EXPECT_TRUE(storedRoots().contains(folderPath("gone")));
    makeTree();
    EXPECT_FALSE(m_tree->rootPaths().contains(folderPath("gone")));
    EXPECT_FALSE(storedRoots().contains(folderPath("gone")));
    EXPECT_EQ(m_tree->rootPaths().size(), 21);
}

// Checks the cap with one root that is too wide, and the filter with a small one that holds a
// hidden folder, a link and a plain folder.
TEST_F(FolderManagerTest, ARootShowsAtMostOneHundredAndOneFoldersWithoutHiddenOnesOrLinks)
{
    for (int i = 0; i < 150; ++i)
        makeFolders({QStringLiteral("wide/f%1").arg(i, 3, 10, QLatin1Char('0'))});
    makeFolders({"small/.hidden", "small/seen", "elsewhere/inside"});
    // The link points to a real folder with a subfolder, so it is left out for being a link and
    // not for leading nowhere.
    ASSERT_TRUE(QFile::link(folderPath("elsewhere"), folderPath("small/link")));
    FolderManager& folders = makeTree();
    folders.importFolder(folderPath("wide"));
    // The 150 folders and their root would make 151 items; the cap counts the root too.
    EXPECT_EQ(itemCount(tree()), FolderManager::kItemsPerRoot);
    folders.importFolder(folderPath("small"));
    QTreeWidgetItem* small = findItem(tree(), folderPath("small"));
    ASSERT_NE(small, nullptr);
    ASSERT_EQ(small->childCount(), 1);
    EXPECT_EQ(small->child(0)->text(0), "seen");
    EXPECT_EQ(FolderManager::itemPath(small->child(0)), folderPath("small/seen"));
    // The table name runs from the root's own folder name down, without the path above it.
    EXPECT_EQ(FolderManager::itemTableName(small->child(0)), "small/seen");
}

// The first new root exists on disk when the second is asked for, so the second needs another
// name. Each one is stored when its editor closes, and a tree built afresh shows both.
TEST_F(FolderManagerTest, NewRootsTakeFreeDefaultNamesAndAreStoredWhenTheirEditorCloses)
{
    FolderManager& folders = makeTree();
    folders.onAddFolderButtonClicked();
    typeName(QStringLiteral("Add folder"));
    folders.onAddFolderButtonClicked();
    typeName(QStringLiteral("Add folder(1)"));
    // Roots made with the add button lie in this folder under the application data, not beside the
    // imported ones.
    const QString base = getAppDataPath() + QStringLiteral("/folder/");
    const QStringList expected{base + "Add folder", base + "Add folder(1)"};
    EXPECT_EQ(folders.rootPaths(), expected);
    EXPECT_EQ(storedRoots(), expected);
    EXPECT_TRUE(QFileInfo(expected.at(1)).isDir());

    makeTree();
    EXPECT_EQ(topLevelTexts(tree()), (QStringList{"Add folder", "Add folder(1)"}));
}

TEST_F(FolderManagerTest, RenamesMoveTheFolderAndWhatPointsIntoItAndRevertBadNames)
{
    // The name ab begins with a, so a rename that compared bare path prefixes would also move
    // roots/ab; sibling is there to be a name already taken.
    makeFolders({"roots/a/sub", "roots/a/sibling", "roots/ab"});
    const QString inside = writePicture("roots/a/sub/IRI_1.jpg");
    const QString beside = writePicture("roots/ab/IRI_2.jpg");
    // Both pictures are loaded before the rename, so the test can see whether these same objects
    // follow their files.
    InfraredImage* insidePicture = ImageManagement::instance()->getImage(inside);
    InfraredImage* besidePicture = ImageManagement::instance()->getImage(beside);
    // What the room read of a picture moves with it: a reopen reads no disk.
    const std::shared_ptr<const PictureSnapshot> read = PictureSnapshot::make(QByteArray("the picture's bytes"));
    ASSERT_TRUE(insidePicture->setFileSnapshot(inside, read));
    FolderManager& folders = makeTree();
    folders.importFolder(folderPath("roots/a"));
    folders.importFolder(folderPath("roots/ab"));

    // Names that are taken or are not one folder name come back, and nothing moves.
    for (const QString& name :
         {QStringLiteral("sibling"), QStringLiteral("x/y"), QStringLiteral(".."), QString(), QStringLiteral("a\\b")}) {
        SCOPED_TRACE(name.toStdString());
        // Chosen anew in each pass, so that each bad name is tried on the same folder.
        select(folderPath("roots/a/sub"));
        folders.onRenameFolderButtonClicked();
        typeName(name);
        EXPECT_EQ(tree()->currentItem()->text(0), "sub");
        EXPECT_TRUE(QFileInfo(folderPath("roots/a/sub")).isDir());
        // The editor must have closed even though the name was refused, or the next pass would
        // begin inside an open edit.
        EXPECT_FALSE(folders.isEditing());
    }

    select(folderPath("roots/a"));
    folders.onRenameFolderButtonClicked();
    typeName(QStringLiteral("renamed"));
    EXPECT_TRUE(QFileInfo(folderPath("roots/renamed/sub/IRI_1.jpg")).exists());
    // The tree keeps the renamed root in its place, while the stored rows list it after roots/ab,
    // so the two orders are checked apart.
    EXPECT_EQ(folders.rootPaths(), (QStringList{folderPath("roots/renamed"), folderPath("roots/ab")}));
    EXPECT_EQ(storedRoots(), (QStringList{folderPath("roots/ab"), folderPath("roots/renamed")}));
    EXPECT_EQ(insidePicture->getFilePath(), folderPath("roots/renamed/sub/IRI_1.jpg"));
    // Compares the shared pointers, so the picture must still hold the very snapshot it was given
    // and not an equal copy.
    EXPECT_EQ(insidePicture->fileSnapshot(), read);
    EXPECT_EQ(besidePicture->getFilePath(), beside);
    EXPECT_NE(findItem(tree(), folderPath("roots/renamed/sub")), nullptr);

    // A name the disk refuses leaves everything and says so.
    DialogAnswerer answerer;
    // Prepared before the rename, since the message is answered while it is open.
    answerer.clickButton(QStringLiteral("btnCWBConfirm"));
    select(folderPath("roots/renamed"));
    folders.onRenameFolderButtonClicked();
    // Passes the checks on a folder name but is longer than the 255 bytes that common file systems
    // allow, so it is the rename on disk that fails.
    typeName(QString(300, QLatin1Char('n')));
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).text("labelCWBText"), "The folder could not be renamed.");
    EXPECT_EQ(tree()->currentItem()->text(0), "renamed");
    EXPECT_TRUE(QFileInfo(folderPath("roots/renamed")).isDir());
    EXPECT_EQ(folders.rootPaths().first(), folderPath("roots/renamed"));
    // The picture manager is one instance for the whole program, so the pictures are taken out
    // here; the first is now known under its new path.
    ImageManagement::instance()->removeImage(insidePicture->getFilePath());
    ImageManagement::instance()->removeImage(beside);
}

// With the link off, only the tree and the stored rows lose the folder and no question is asked.
// With it on, the answer decides whether the disk, the tree and the rows all lose it or all keep
// it.
TEST_F(FolderManagerTest, DeletesUnlinkOrRemoveOnlyTheChosenFolderAfterTheQuestion)
{
    struct Case {
        const char* name;
        bool linked;
        const char* answer; // the question's button; empty: no question
        bool goneFromDisk;
        bool goneFromTree;
    } cases[] = {
        {"link off", false, "", false, true},
        {"link on, cancelled", true, "btnCTBCancel", false, false},
        {"link on, confirmed", true, "btnCTBConfirm", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The returned path ends in /keep, five characters, so root.chopped(5) is the folder that
        // is imported and deleted: "link on, confirmed/root/keep" gives "link on, confirmed/root".
        const QString root =
            makeFolders({QStringLiteral("%1/root/keep").arg(c.name), QStringLiteral("%1/other").arg(c.name)});
        const QString other = folderPath(QStringLiteral("%1/other").arg(c.name));
        writeFile(root + "/IRI_1.jpg", "x");
        // Rows left by earlier cases are loaded here as well, which is why each case has folders
        // under its own name.
        FolderManager& folders = makeTree();
        folders.importFolder(root.chopped(5));
        folders.importFolder(other);
        folders.onUpdateDeleteFileLinkLocal(c.linked);
        QSignalSpy clearedFiles(&folders, &FolderManager::sigClearFileInfo);
        select(root.chopped(5));
        DialogAnswerer answerer;
        if (*c.answer)
            answerer.clickButton(QString::fromLatin1(c.answer));
        folders.onDeleteFolderButtonClicked();
        EXPECT_EQ(answerer.seen().size(), *c.answer ? 1 : 0);
        // Looks at the inner folder, which goes only if the chosen folder is removed with its
        // contents.
        EXPECT_EQ(QFileInfo(root).exists(), !c.goneFromDisk);
        EXPECT_EQ(folders.rootPaths().contains(root.chopped(5)), !c.goneFromTree);
        EXPECT_EQ(storedRoots().contains(root.chopped(5)), !c.goneFromTree);
        EXPECT_EQ(clearedFiles.count(), c.goneFromTree ? 1 : 0);
        // The neighbouring root must keep both its folder and its item, whatever the answer was.
        EXPECT_TRUE(QFileInfo(other).isDir());
        EXPECT_NE(findItem(tree(), other), nullptr);
    }
}

// Asks the guard directly and then goes through the tree with every dialog confirmed, so that a
// refusal comes from the guard and not from the user's answer.
TEST_F(FolderManagerTest, DeletesRefuseGuardedPlacesAndRemoveLinksAsLinks)
{
    const QString home = QDir::homePath();
    const QString data = getAppDataPath();
    const QString ancestor = folderdisk::parentPath(home);
    // Checked before the tree is asked, so a broken guard stops here and not on the disk.
    for (const QString& place : {QStringLiteral("/"), home, data, ancestor})
        ASSERT_FALSE(isRemovableInRoom(place, place)) << place.toStdString();
    // The path lies beside the given root and not in it, so it may not be removed on that root's
    // behalf.
    ASSERT_FALSE(isRemovableInRoom(folderPath("elsewhere"), folderPath("root")));

    FolderManager& folders = makeTree();
    folders.onUpdateDeleteFileLinkLocal(true);
    for (const QString& place : {QStringLiteral("/"), home, data, ancestor}) {
        SCOPED_TRACE(place.toStdString());
        folders.importFolder(place);
        select(place);
        DialogAnswerer answerer;
        answerer.clickButton(QStringLiteral("btnCTBConfirm")).clickButton(QStringLiteral("btnCWBConfirm"));
        folders.onDeleteFolderButtonClicked();
        // The question comes first and the message second; a refused delete shows both and changes
        // neither the disk, the tree nor the rows.
        ASSERT_EQ(answerer.seen().size(), 2);
        EXPECT_EQ(answerer.seen().at(1).text("labelCWBText"), "These could not be deleted:\n" + place);
        EXPECT_TRUE(QFileInfo(place).isDir());
        EXPECT_TRUE(folders.rootPaths().contains(place));
        EXPECT_TRUE(storedRoots().contains(place));
    }

    // A linked root goes as a link; its target and what is in it stay.
    const QString target = makeFolders({"target/inner"});
    // The target variable holds the path of the inner folder, so the picture lies one level below
    // the folder the link points to.
    writeFile(target + "/IRI_1.jpg", "x");
    ASSERT_TRUE(QFile::link(folderPath("target"), folderPath("link")));
    folders.importFolder(folderPath("link"));
    select(folderPath("link"));
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    folders.onDeleteFolderButtonClicked();
    // Asks about the link itself; exists() would follow it and answer for the target.
    EXPECT_FALSE(QFileInfo(folderPath("link")).isSymLink());
    EXPECT_TRUE(QFileInfo(folderPath("target/inner/IRI_1.jpg")).exists());
    EXPECT_FALSE(folders.rootPaths().contains(folderPath("link")));
}

// Once middle is gone, third moves from position 2 to 1. An operation that looked its root up by
// an old position would reach the wrong folder, so a click and a delete are both tried on third.
TEST_F(FolderManagerTest, ARootMissingInTheMiddleShiftsNoOperationOntoAnotherFolder)
{
    makeFolders({"first", "middle", "third/sub"});
    FolderManager& folders = makeTree();
    for (const char* name : {"first", "middle", "third"})
        folders.importFolder(folderPath(QString::fromLatin1(name)));
    // Removed on disk without telling the tree; the next tree finds out when it is built.
    ASSERT_TRUE(QDir(folderPath("middle")).removeRecursively());
    makeTree();
    EXPECT_EQ(topLevelTexts(tree()), (QStringList{"first", "third"}));

    QSignalSpy clicked(m_tree.get(), &FolderManager::sigItemClicked);
    m_tree->onItemClicked(findItem(tree(), folderPath("third/sub")), 0);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), folderPath("third/sub"));
    EXPECT_EQ(clicked.at(0).at(1).toString(), "third/sub");

    // The setting was never given to this second tree, so it is set before the delete that has to
    // reach the disk.
    m_tree->onUpdateDeleteFileLinkLocal(true);
    select(folderPath("third"));
    DialogAnswerer answerer;
    answerer.clickButton(QStringLiteral("btnCTBConfirm"));
    m_tree->onDeleteFolderButtonClicked();
    EXPECT_FALSE(QFileInfo::exists(folderPath("third")));
    // The delete of third must leave the root before it alone, on disk and in the list.
    EXPECT_TRUE(QFileInfo(folderPath("first")).isDir());
    EXPECT_EQ(m_tree->rootPaths(), QStringList{folderPath("first")});
}

// The inner folder is both the first root and a child of the second, so the path alone does not
// tell which item was chosen.
TEST_F(FolderManagerTest, AFolderShownUnderTwoRootsIsTakenFromTheRootItWasChosenIn)
{
    makeFolders({"nest/inner"});
    FolderManager& folders = makeTree();
    folders.importFolder(folderPath("nest/inner"));
    folders.importFolder(folderPath("nest"));
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    // The child of the second root, not the first root, which is the same folder.
    QTreeWidgetItem* child = tree()->topLevelItem(1)->child(0);
    // Taken by position because findItem would return the first root, which has the same path.
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(FolderManager::itemPath(child), folderPath("nest/inner"));
    tree()->setCurrentItem(child);
    folders.onDeleteFolderButtonClicked();
    // Only the child goes; the root with the same path keeps its item, and both roots stay listed.
    EXPECT_EQ(tree()->topLevelItem(1)->childCount(), 0);
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    EXPECT_EQ(FolderManager::itemPath(tree()->topLevelItem(0)), folderPath("nest/inner"));
    EXPECT_EQ(folders.rootPaths(), (QStringList{folderPath("nest/inner"), folderPath("nest")}));
}

// The recorder catches the address instead of the desktop. The second click meets the same chosen
// item after its folder has gone, and the count must stay at one.
TEST_F(FolderManagerTest, OpenFolderHandsTheFolderToTheDesktopOnlyWhileItExists)
{
    makeFolders({"shown/sub"});
    FolderManager& folders = makeTree();
    folders.importFolder(folderPath("shown"));
    UrlOpenerRecorder opened;
    select(folderPath("shown/sub"));
    folders.onOpenFolderButtonClicked();
    ASSERT_EQ(opened.urls().size(), 1);
    EXPECT_EQ(opened.urls().at(0), QUrl::fromLocalFile(folderPath("shown/sub")));
    ASSERT_TRUE(QDir(folderPath("shown/sub")).removeRecursively());
    folders.onOpenFolderButtonClicked();
    EXPECT_EQ(opened.urls().size(), 1);
}

TEST_F(FolderManagerTest, ImportRoadsEndInTheTree)
{
    makeFolders({"chosen", "downloaded", "dropped", "fromcloud"});
    writeFile(folderPath("dropped/file.jpg"), "x");
    FolderManager& folders = makeTree();
    struct Calls {
        QStringList log;
    } calls;
    FolderImportRoads roads;
    roads.chooseConnection = [&](QWidget*) { return std::optional<QString>(QStringLiteral("127.0.0.9")); };
    roads.runFtpImport = [&](const QString& address, const QString& folder, QWidget*) {
        calls.log << "ftp " + address + " " + folder;
        return folder.isEmpty() ? folderPath("downloaded") : folder;
    };
    roads.runCloudImport = [&](const std::string& token, const QString& folder, QWidget*) {
        calls.log << "cloud " + QString::fromStdString(token) + " " + folder;
        return folder.isEmpty() ? folderPath("fromcloud") : folder;
    };
    roads.runLedger = [&](const QString& address, QWidget*) { calls.log << "ledger " + address; };
    folders.setImportRoads(roads);

    // Every road ends with its folder chosen and listed (the list's request is the tree's click).
    QSignalSpy shown(&folders, &FolderManager::sigItemClicked);
    // Gives the path of the latest click, or an empty string when there has been none since the
    // spy was cleared.
    const auto lastShown = [&]() { return shown.isEmpty() ? QString() : shown.last().at(0).toString(); };
    const auto current = [&]() { return FolderManager::itemPath(tree()->currentItem()); };

    // The picker.
    {
        FileDialogAnswers answers;
        answers.answer(folderPath("chosen"));
        folders.onInputDirButtonClicked();
        ASSERT_EQ(answers.requests().size(), 1);
        EXPECT_EQ(answers.requests().at(0).kind, FileDialogKind::Folder);
        EXPECT_EQ(answers.requests().at(0).caption, "Open");
    }
    EXPECT_EQ(current(), folderPath("chosen"));
    EXPECT_EQ(lastShown(), folderPath("chosen"));
    // The camera without a chosen folder: what it downloaded into becomes a root.
    tree()->setCurrentItem(nullptr);
    folders.onSpaceInputButtonClicked();
    EXPECT_EQ(current(), folderPath("downloaded"));
    EXPECT_EQ(lastShown(), folderPath("downloaded"));
    // The cloud needs a signed-in account with a token.
    QSignalSpy login(UserManagement::instance(), &UserManagement::sigShowLoginDialog);
    UserManagement::instance()->setUserInfo({QStringLiteral("me"), QString(), QString(), true});
    folders.onCloudImport();
    EXPECT_EQ(login.count(), 1);
    UserManagement::instance()->setUserInfo({QStringLiteral("me"), QString(), QStringLiteral("tok"), true});
    tree()->setCurrentItem(nullptr);
    folders.onCloudImport();
    EXPECT_EQ(current(), folderPath("fromcloud"));
    // Into the chosen folder: it is listed again, with what came.
    select(folderPath("chosen"));
    // Cleared so that the next check can only be met by a click this import causes, not by the one
    // left from the picker.
    shown.clear();
    folders.onCloudImport();
    EXPECT_EQ(lastShown(), folderPath("chosen"));
    shown.clear();
    folders.onSpaceInputButtonClicked();
    EXPECT_EQ(lastShown(), folderPath("chosen"));
    folders.onTaskButtonClicked();
    // The account is shared by the whole program, so it is signed out again for the tests that
    // follow.
    UserManagement::instance()->setUserInfo(CurrentUserInfo());
    // The whole log in order; an entry that ends in a space was called without a chosen folder.
    EXPECT_EQ(calls.log, (QStringList{"ftp 127.0.0.9 ", "cloud tok ", "cloud tok " + folderPath("chosen"),
                                      "ftp 127.0.0.9 " + folderPath("chosen"), "ledger 127.0.0.9"}));
    // A folder imported again is chosen again, and stays one root.
    shown.clear();
    folders.importFolder(folderPath("downloaded"));
    EXPECT_EQ(current(), folderPath("downloaded"));
    EXPECT_EQ(lastShown(), folderPath("downloaded"));

    // A drop takes its first address, and only a folder.
    dropUrls(&folders,
             {QUrl::fromLocalFile(folderPath("dropped/file.jpg")), QUrl::fromLocalFile(folderPath("fromcloud"))});
    // The only drop of the three whose first address is a folder, so the only one that adds a
    // root.
    dropUrls(&folders, {QUrl::fromLocalFile(folderPath("dropped"))});
    dropUrls(&folders, {});

    // Four roots in the order they came: the repeated import added none, and neither did the
    // dropped file or the empty drop.
    EXPECT_EQ(folders.rootPaths(), (QStringList{folderPath("chosen"), folderPath("downloaded"), folderPath("fromcloud"),
                                                folderPath("dropped")}));
}

} // namespace

} // namespace calorix::apptest
