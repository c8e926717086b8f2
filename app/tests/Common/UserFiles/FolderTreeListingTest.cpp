// The trees of picture folders listed in the room: what a root shows, in which order, what is left
// out, and where the listing stops.

#include "Common/UserFiles/FolderTreeListing.h"
#include "Common/UserFiles/RoomJob.h"
#include "Common/UserFiles/UserFileRoom.h"

#include "calorix/testsupport/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace calorix::apptest {
namespace {

using namespace std::chrono_literals;

// Runs the listing as a room job and waits for its outcome. A job that does not end Done fails the
// test through EXPECT, yet the caller still gets whatever tree is there.
userfiles::FolderTree listed(const QString& root, int maxFolders, userfiles::TreeLinks links)
{
    // Shared with the job, which holds its own copy of the pointer: a wait can end before the work
    // returns, and the late write must still find a tree.
    auto tree = std::make_shared<userfiles::FolderTree>();
    EXPECT_EQ(runInRoom([=](RoomCall& call) { *tree = userfiles::listFolderTree(root, maxFolders, links, call); }),
              RoomOutcome::Done);
    return *tree;
}

// Each folder as its path below root, with the one above it ("" for the root).
QStringList shape(const userfiles::FolderTree& tree, const QString& root)
{
    QStringList lines;
    for (const userfiles::FolderTreeEntry& entry : tree.folders) {
        // parent is an index into tree.folders, negative for the root. Cutting root.size()
        // characters relies on each path beginning with root: root + "/A/inner" gives "/A/inner <-
        // /A".
        const QString above = entry.parent < 0 ? QString() : tree.folders.at(entry.parent).path.mid(root.size());
        lines << entry.path.mid(root.size()) + QStringLiteral(" <- ") + above;
    }
    return lines;
}

TEST(FolderTreeListing, ARootShowsItsFoldersDepthFirstByNameWithoutHiddenOnesFilesOrLeftOutLinks)
{
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.filePath("root"));
    // mkpath makes the folders between as well, so root/A comes with root/A/inner. elsewhere lies
    // beside root and can be reached only through the link made below.
    for (const char* folder : {"root/b", "root/A/inner", "root/c", "root/.hidden/x", "elsewhere/in"})
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dir.filePath(folder))));
    QFile file(root + QStringLiteral("/picture.jpg"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(QString::fromStdString(dir.filePath("elsewhere")), root + QStringLiteral("/link")));

    // 101 is far above the five folders expected, so the bound cuts nothing here.
    const userfiles::FolderTree plain = listed(root, 101, userfiles::TreeLinks::LeftOut);
    EXPECT_TRUE(plain.isFolder);
    EXPECT_EQ(shape(plain, root), (QStringList{" <- ", "/A <- ", "/A/inner <- /A", "/b <- ", "/c <- "}));

    const userfiles::FolderTree withLinks = listed(root, 101, userfiles::TreeLinks::Followed);
    EXPECT_EQ(shape(withLinks, root),
              (QStringList{" <- ", "/A <- ", "/A/inner <- /A", "/b <- ", "/c <- ", "/link <- ", "/link/in <- /link"}));

    // At most so many folders, the first met; the root counts.
    EXPECT_EQ(shape(listed(root, 3, userfiles::TreeLinks::LeftOut), root),
              (QStringList{" <- ", "/A <- ", "/A/inner <- /A"}));
    EXPECT_EQ(listed(root, 1, userfiles::TreeLinks::LeftOut).folders.size(), 1);

    // A loop of links ends at the bound.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/c/loop")));
    // The root, A, A/inner, b and c make five folders, and /c/loop begins the same five again, so
    // the 50th is met in the tenth round.
    EXPECT_EQ(listed(root, 50, userfiles::TreeLinks::Followed).folders.size(), 50);

    // No folder at the root: nothing listed.
    for (const QString& notFolder :
         {root + QStringLiteral("/picture.jpg"), root + QStringLiteral("/gone"), QString()}) {
        const userfiles::FolderTree none = listed(notFolder, 101, userfiles::TreeLinks::LeftOut);
        EXPECT_FALSE(none.isFolder) << notFolder.toStdString();
        EXPECT_TRUE(none.folders.isEmpty());
    }
}

TEST(FolderTreeListing, AListingGivenUpAnswersNothing)
{
    testsupport::TempDir dir;
    const QString root = QString::fromStdString(dir.filePath("root"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/a")));
    auto tree = std::make_shared<userfiles::FolderTree>();
    // Set beforehand so that the false expected at the end must come from the listing, not from a
    // fresh tree.
    tree->isFolder = true;
    RoomJob job = RoomJob::start([root, tree](RoomCall& call) {
        // Holds the listing back until the job sees it was given up, so that it starts with a call
        // already given up.
        while (!call.givesUp())
            std::this_thread::sleep_for(1ms);
        *tree = userfiles::listFolderTree(root, 101, userfiles::TreeLinks::LeftOut, call);
    });
    job.giveUp();
    EXPECT_EQ(job.wait(), RoomOutcome::GivenUp);
    // The GivenUp verdict can come while the job still runs. Only after its work has returned may
    // the tree be read without racing the write.
    ASSERT_TRUE(userfileroom::waitForJobs(60s));
    EXPECT_FALSE(tree->isFolder);
    EXPECT_TRUE(tree->folders.isEmpty());
}

} // namespace
} // namespace calorix::apptest
