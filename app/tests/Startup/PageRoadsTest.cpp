#include "Startup/PageRoads.h"
#include "UI/FileManage/FolderManager.h"

#include <gtest/gtest.h>

// The file manager reaches the import dialogs and the task ledger only through the roads the shell
// lays: before it, the connection choice alone is there and the other roads are empty (their
// buttons do nothing); after it, every road leads somewhere.
TEST(PageRoads, TheShellLaysEveryRoadOfTheFolderTree)
{
    FolderImportRoads::setDefaults({});
    const FolderImportRoads before = FolderImportRoads::defaults();
    EXPECT_TRUE(before.chooseConnection);
    EXPECT_FALSE(before.runFtpImport);
    EXPECT_FALSE(before.runCloudImport);
    EXPECT_FALSE(before.runLedger);

    registerPageRoads();
    const FolderImportRoads after = FolderImportRoads::defaults();
    EXPECT_TRUE(after.chooseConnection);
    EXPECT_TRUE(after.runFtpImport);
    EXPECT_TRUE(after.runCloudImport);
    EXPECT_TRUE(after.runLedger);
}
