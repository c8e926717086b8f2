/*
 * Checks how the ledger's album tree builds itself from folders on disk and how its check boxes
 * drive the album list beside it. Folders are made and roots added before openLedger, because the
 * dialog reads them when it opens. From there the tests act through clicks and compare two views
 * of one choice: the checked tree items and the rows of the album list. The last test needs no
 * folders, since its albums come from stored records alone.
 */
#include "LedgerTestSupport.h"

#include "UI/Account/LedgerAlbumTree.h"

#include "calorix/testsupport/DialogAnswerer.h"

#include <QTreeWidgetItemIterator>

namespace ledgeralbumtreetest {

using calorix::apptest::LedgerTest;
using calorix::testsupport::DialogAnswerer;

int itemCount(QTreeWidget* tree)
{
    // The iterator runs depth first over collapsed items too, and yields null after the last one,
    // which ends the loop.
    int count = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        ++count;
    return count;
}

TEST(LedgerAlbumTreeTextTest, AnItemShowsTheLastPartOfItsPath)
{
    // A trailing slash is dropped before the last part is taken, so "D:/" gives "D:". The bare "/"
    // has no part left and is shown as it is.
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"/home/user/Pictures/Hall 2", "Hall 2"},
        {"D:/Inspections/2024", "2024"},
        {"D:/", "D:"},
        {"Relative", "Relative"},
        {"/", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LedgerAlbumTree::itemText(QLatin1String(c.path)), QString::fromUtf8(c.text)) << c.path;
}

TEST_F(LedgerTest, TheTreeShowsExistingRootsWithAtMostOneHundredAndOneItemsEach)
{
    QStringList many;
    // Zero padding to three digits makes name order equal number order, sub000 to sub149, so the
    // first child is predictable. 150 folders exceed the limit by 50.
    for (int n = 0; n < 150; ++n)
        many.append(QStringLiteral("Big/sub%1").arg(n, 3, 10, QLatin1Char('0')));
    makeFolders(many);
    makeFolders({QStringLiteral("Small/.hidden"), QStringLiteral("Small/Visible/Deeper")});
    addRoot(QStringLiteral("Big"));
    addRoot(QStringLiteral("Gone"));
    addRoot(QStringLiteral("Small"));
    openLedger();

    QTreeWidget* tree = albumTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2) << "the missing root is left out";
    QTreeWidgetItem* big = tree->topLevelItem(0);
    EXPECT_EQ(big->text(0), QStringLiteral("Big"));
    EXPECT_EQ(big->childCount(), 100) << "the root and the first 100 folders below it";
    EXPECT_EQ(big->child(0)->text(0), QStringLiteral("sub000"));
    QTreeWidgetItem* small = tree->topLevelItem(1);
    // Big with its 100 children makes 101; Small, Visible and Deeper make the other 3.
    EXPECT_EQ(itemCount(tree), 101 + 3) << "a hidden folder is not listed";
    ASSERT_EQ(small->childCount(), 1);
    EXPECT_EQ(small->child(0)->child(0)->text(0), QStringLiteral("Deeper"));
    EXPECT_TRUE(small->child(0)->isExpanded());
    EXPECT_TRUE(checkedTreeTexts().isEmpty()) << "every box starts unchecked";
}

TEST_F(LedgerTest, ClickingABoxChecksTheSubtreeAndListsEveryNameOnce)
{
    makeFolders({QStringLiteral("North/Trafo/Oil"), QStringLiteral("North/Kabel"), QStringLiteral("South/Trafo")});
    addRoot(QStringLiteral("North"));
    addRoot(QStringLiteral("South"));
    openLedger();
    click("btn_Add");

    clickCheckBox(treeItem(QStringLiteral("North")));
    EXPECT_EQ(checkedTreeTexts(), QStringList({QStringLiteral("North"), QStringLiteral("Kabel"),
                                               QStringLiteral("Trafo"), QStringLiteral("Oil")}));
    EXPECT_EQ(rowTexts(albumList()), checkedTreeTexts()) << "parents before children, top to bottom";

    // The index picks among items of equal text, counted from the top: 0 is the Trafo under North,
    // 1 the one under South.
    clickCheckBox(treeItem(QStringLiteral("Trafo"), 1));
    EXPECT_EQ(rowTexts(albumList()), QStringList({QStringLiteral("North"), QStringLiteral("Kabel"),
                                                  QStringLiteral("Trafo"), QStringLiteral("Oil")}))
        << "two folders of one name make one album";

    clickCheckBox(treeItem(QStringLiteral("North")));
    EXPECT_EQ(rowTexts(albumList()), QStringList{QStringLiteral("Trafo")}) << "South's Trafo stays";

    // A double click on a folder checks it alone, without a rebuild of the list.
    doubleClickItem(treeItem(QStringLiteral("North")));
    EXPECT_EQ(checkedTreeTexts(), QStringList({QStringLiteral("North"), QStringLiteral("Trafo")}));
    EXPECT_EQ(rowTexts(albumList()), QStringList{QStringLiteral("Trafo")});

    // A double click on an album unchecks every folder of its name (those alone) and removes it.
    clickCheckBox(treeItem(QStringLiteral("Trafo"), 0));
    // This click rebuilds the list from the whole tree, so North, checked by the double click but
    // not listed until now, appears as well.
    EXPECT_EQ(rowTexts(albumList()),
              QStringList({QStringLiteral("North"), QStringLiteral("Trafo"), QStringLiteral("Oil")}));
    doubleClickRow(albumList(), 1);
    EXPECT_EQ(rowTexts(albumList()), QStringList({QStringLiteral("North"), QStringLiteral("Oil")}));
    // Oil keeps its check mark although its parent Trafo has just lost its own.
    EXPECT_EQ(checkedTreeTexts(), QStringList({QStringLiteral("North"), QStringLiteral("Oil")}));
}

TEST_F(LedgerTest, FewerAlbumRowsThanRecordsCountsAsAChange)
{
    storeTask(QStringLiteral("Pumps"), QStringLiteral("2024-03-05"), QStringLiteral("West"),
              {QStringLiteral("Trafo"), QStringLiteral("Kabel")});
    storeTask(QStringLiteral("Valves"), QStringLiteral("2024-03-06"), QStringLiteral("East"));
    openLedger();
    clickRow(taskList(), 0);
    // Row 1 is Kabel. Removing it leaves one row against two stored album records, and that alone
    // makes the task count as edited.
    doubleClickRow(albumList(), 1);
    ASSERT_EQ(albumList()->count(), 1);

    DialogAnswerer answerer;
    // The answer must be queued before the click, because the question is opened and answered
    // before clickRow returns.
    answerer.clickButton(QStringLiteral("btnCTBCancel"));
    clickRow(taskList(), 1);
    ASSERT_EQ(answerer.seen().size(), 1);
    EXPECT_EQ(answerer.seen().at(0).dialogObjectName, QStringLiteral("CustomTipsBox"));
    EXPECT_EQ(rowTexts(albumList()), QStringList{QStringLiteral("Trafo")});
}

} // namespace ledgeralbumtreetest
